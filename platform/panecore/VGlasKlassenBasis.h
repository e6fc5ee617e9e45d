// V_GlasKlassenBasis: what the colour bases (V_GlasFarbBasis) and the component bases
// (V_GlasKomponentenBasis) share: rows of several kinds in one table, each kind a class of its own,
// chosen by the row's class name through the family list's CreateItemByClassName.
//
// The row gives kid, key, short, long and text name, the system flag and the active flag, through
// virtual setters in that order, then the archive. The archive of every kind of a family has the
// family's tag and holds the print texts and the further data of the kind, which the library keeps
// unread:
//   texts        V_GlasTextMap form
//   further      uint32 byte count (at most 8 MiB), bytes
// A kind's GetClassNameDef answers the name its rows store: the class name when it has at most 20
// characters (the class-name columns are that wide), else a shorter form (each family's header lists
// them). ClassName answers the same name.
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasLieferantenKomponente.h"

class PANECORE_API V_GlasKlassenBasis : public IGlasDataObject {
 public:
  static constexpr std::size_t kMaxClassNameLength = 20;

  ~V_GlasKlassenBasis() override;

  const V_ID& GetKid() const { return m_kid; }
  virtual void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetKey() const { return m_key; }
  virtual void SetKey(const V_LStringW& key) { m_key = key; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  virtual void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  virtual void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  virtual void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }
  // A base the system delivers (not one the user made).
  bool IsSystem() const { return m_system; }
  virtual void SetSystem(bool on) { m_system = on; }
  bool IsAktiv() const { return m_aktiv; }
  virtual void SetAktiv(bool active) { m_aktiv = active; }

  V_GlasTextMap& GetTexte() { return m_texte; }
  const V_GlasTextMap& GetTexte() const { return m_texte; }
  V_GlasWeitereDaten& GetWeitereDaten() { return m_weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_weitere; }

  // Texts and further data from the archive; empty after a null, empty or refused one (refusals
  // are reported, naming the kind, and answer false).
  virtual bool SetDataFromArchive(const V_ArchiveRef& archive);
  virtual void StoreToArchive(V_Archive& archive) const;

 protected:
  explicit V_GlasKlassenBasis(const V_GlasArchiveFormat& family) : m_family(family) {}
  V_GlasKlassenBasis(const V_GlasKlassenBasis&) = default;
  V_GlasKlassenBasis& operator=(const V_GlasKlassenBasis&) = default;

 private:
  V_GlasArchiveFormat m_family;  // tag and version of the family's archives
  V_ID m_kid;
  V_LStringW m_key;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
  bool m_system = false;
  bool m_aktiv = false;
  V_GlasTextMap m_texte;
  V_GlasWeitereDaten m_weitere;
};

// One kind of a family: its stored class name (Derived::kClassName), ClassName and deep copy.
template <class Derived, class Family>
class V_GlasBasisArt : public Family {
 public:
  static V_LStringW GetClassNameDef() { return Derived::kClassName; }
  V_LStringW ClassName() const override { return Derived::kClassName; }
  Family* CreateCopy() const override { return new Derived(static_cast<const Derived&>(*this)); }
};
