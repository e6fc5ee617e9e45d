// The system settings: V_GlasSystemEinstellung, the base of every typed setting kept in
// GLAS_SYSTEMEINSTELLUNG (the data object of V_GlasBO_SystemEinstellung), its kinds, and
// V_GlasSystemEinstellungListe, whose closed registry makes a setting from the class name a row
// stores (column GSY_CLASSNAME, 20 characters wide). Each kind is stored under the name its
// GetClassNameDef answers, and ClassName answers the same:
//   V_GlasTextWiderstandsklasse  "V_GlasTextWiderstand"  the print texts of the resistance classes
//                                                        (its class name, 27 characters, cut to the
//                                                        column's 20)
//   V_GlasSystemDaten            "V_GlasSystemDaten"     a setting whose data only the host reads
// Any other name, the empty one included, makes no setting.
//
// A setting takes its values through three virtual operations, in this order: SetKid, SetKey,
// SetDataFromArchive; each kind reads its own data from the archive. Defaults: an invalid kid, an
// empty key, empty data.
//
// Archives (column GSY_BLOB): "GTWK" version 1 for the resistance-class texts (seven text maps,
// class 1 first), the opaque form "GSYD" version 1 for V_GlasSystemDaten. Layout and limits:
// platform/panecore/README.md.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchivInhalt.h"
#include "panecore/VGlasTextMap.h"

class PANECORE_API V_GlasSystemEinstellung : public IGlasDataObject {
 public:
  ~V_GlasSystemEinstellung() override;
  V_GlasSystemEinstellung* CreateCopy() const override = 0;

  const V_ID& GetKid() const { return m_kid; }
  virtual void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetKey() const { return m_key; }
  virtual void SetKey(const V_LStringW& key) { m_key = key; }

  // Restores the kind's own data; a null or empty archive empties it (true), a refused one too
  // (false, reported naming the kind).
  virtual bool SetDataFromArchive(const V_ArchiveRef& archive) = 0;
  virtual void StoreToArchive(V_Archive& archive) const = 0;

  // Same class and same values.
  virtual bool Equals(const V_GlasSystemEinstellung& other) const;

 protected:
  V_GlasSystemEinstellung() = default;
  V_GlasSystemEinstellung(const V_GlasSystemEinstellung&) = default;
  V_GlasSystemEinstellung& operator=(const V_GlasSystemEinstellung&) = default;

 private:
  V_ID m_kid;
  V_LStringW m_key;
};

// The print texts of the resistance classes 1 to 7, one text map (by print language) per class. The
// row that holds them has the fixed kid GetWirderstandsklasseKid (spelled so).
class PANECORE_API V_GlasTextWiderstandsklasse : public V_GlasSystemEinstellung {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasTextWiderstand";
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasTextWiderstandsklasse",
                                                      MakeGlasArchiveTag('G', 'T', 'W', 'K'), 1};
  static constexpr int kAnzahlKlassen = 7;

  static V_LStringW GetClassNameDef() { return kClassName; }
  // The kid of the one row that holds these texts: fixed, negative, and so never one that the kid
  // factory hands out.
  static V_ID GetWirderstandsklasseKid();

  V_GlasTextWiderstandsklasse() = default;
  V_GlasTextWiderstandsklasse(const V_GlasTextWiderstandsklasse&) = default;
  V_GlasTextWiderstandsklasse& operator=(const V_GlasTextWiderstandsklasse&) = default;
  ~V_GlasTextWiderstandsklasse() override;

  V_LStringW ClassName() const override { return kClassName; }
  V_GlasTextWiderstandsklasse* CreateCopy() const override { return new V_GlasTextWiderstandsklasse(*this); }

  // The texts of resistance class 1 to 7; null for another class.
  V_GlasTextMap* GetTexte(int klasse);
  const V_GlasTextMap* GetTexte(int klasse) const;

  bool SetDataFromArchive(const V_ArchiveRef& archive) override;
  void StoreToArchive(V_Archive& archive) const override;
  bool Equals(const V_GlasSystemEinstellung& other) const override;

 private:
  std::array<V_GlasTextMap, kAnzahlKlassen> m_texte;
};

// A setting whose data the library keeps without reading them: the host stores and reads them.
class PANECORE_API V_GlasSystemDaten : public V_GlasSystemEinstellung {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasSystemDaten";
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasSystemDaten", MakeGlasArchiveTag('G', 'S', 'Y', 'D'), 1};

  static V_LStringW GetClassNameDef() { return kClassName; }

  V_GlasSystemDaten() = default;
  V_GlasSystemDaten(const V_GlasSystemDaten&) = default;
  V_GlasSystemDaten& operator=(const V_GlasSystemDaten&) = default;
  ~V_GlasSystemDaten() override;

  V_LStringW ClassName() const override { return kClassName; }
  V_GlasSystemDaten* CreateCopy() const override { return new V_GlasSystemDaten(*this); }

  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }

  bool SetDataFromArchive(const V_ArchiveRef& archive) override { return m_archiv.Load(archive); }
  void StoreToArchive(V_Archive& archive) const override { m_archiv.Store(archive); }
  bool Equals(const V_GlasSystemEinstellung& other) const override;

 private:
  V_GlasArchivInhalt m_archiv{kArchiveFormat};
};

// The closed registry of the setting kinds.
class PANECORE_API V_GlasSystemEinstellungListe {
 public:
  static constexpr std::size_t kMaxClassNameLength = 20;

  // A new, empty setting of the named kind, owned by the caller; null for a name that is not one of
  // the kinds' GetClassNameDef (unknown, empty, over-long, or spelled in another case).
  static std::unique_ptr<V_GlasSystemEinstellung> CreateItemByClassName(const V_LStringW& className);
  static bool IsKnownClassName(const V_LStringW& className);
  // The stored names of the kinds, in registration order.
  static std::vector<V_LStringW> GetClassNames();
};
