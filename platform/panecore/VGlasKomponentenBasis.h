// V_GlasKomponentenBasis: a base component (the data object of V_GlasBO_KomponentenBasis), one of
// the kinds of V_GlasKlassenBasis; the rows of GLAS_KOMPONENTENBASIS name their kind in
// GKB_CLASSNAME (20 characters wide, so three kinds store a shorter name than their class's):
//   V_GlasDichtungAusfBasis    "V_GlasDichtungAusfBa"  a seal-execution base
//   V_GlasGasartBasis          "V_GlasGasartBasis"     a gas-type base
//   V_GlasOrnamentBasis        "V_GlasOrnamentBasis"   an ornament base
//   V_GlasDichtungBasis        "V_GlasDichtungBasis"   a seal base
//   V_GlasSprossenBasis        "V_GlasSprossenBasis"   a glazing-bar base
//   V_GlasSprossenParamBasis   "V_GlasSprossenParamB"  a glazing-bar parameter base (bar position)
//   V_GlasAbstandshalterBasis  "V_GlasAbstHalterBas"   a spacer base (cut to 20 characters its name
//                                                      would be that of the spacer bar, V_GlasAbstandshalter)
// V_GlasKomponentenBasisListe::CreateItemByClassName makes a base from such a name through a closed
// registry; any other name (unknown, empty, over 20 characters, another case) answers null.
// Archive of every kind: tag "GKBS", version 1 (layout in VGlasKlassenBasis.h). The spacer base and
// the seal base write version 2, which carries whether the edge seal of their components may be
// exchanged (no column holds it):
//   texts        V_GlasTextMap form
//   exchange     bool (one byte, 0 or 1): edge exchange allowed
//   further      uint32 byte count (at most 8 MiB), bytes
// They read version 1 as well, as not allowed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "panecore/VGlasKlassenBasis.h"
#include "panecore/VGlasObjectList.h"

class PANECORE_API V_GlasKomponentenBasis : public V_GlasKlassenBasis {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasKomponentenBasis",
                                                      MakeGlasArchiveTag('G', 'K', 'B', 'S'), 1};

  ~V_GlasKomponentenBasis() override;
  V_GlasKomponentenBasis* CreateCopy() const override = 0;

 protected:
  V_GlasKomponentenBasis() : V_GlasKlassenBasis(kArchiveFormat) {}
  V_GlasKomponentenBasis(const V_GlasKomponentenBasis&) = default;
  V_GlasKomponentenBasis& operator=(const V_GlasKomponentenBasis&) = default;
};

class PANECORE_API V_GlasDichtungAusfBasis : public V_GlasBasisArt<V_GlasDichtungAusfBasis, V_GlasKomponentenBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasDichtungAusfBa";
};

class PANECORE_API V_GlasGasartBasis : public V_GlasBasisArt<V_GlasGasartBasis, V_GlasKomponentenBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasGasartBasis";
};

class PANECORE_API V_GlasOrnamentBasis : public V_GlasBasisArt<V_GlasOrnamentBasis, V_GlasKomponentenBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasOrnamentBasis";
};

// A kind whose components' edge seal may be exchanged or not: the flag and its archive (version 2).
template <class Derived>
class V_GlasRandAustauschBasisArt : public V_GlasBasisArt<Derived, V_GlasKomponentenBasis> {
 public:
  static constexpr std::uint8_t kArchiveVersion = 2;

  bool IsRandAustauschErlaubt() const { return m_randAustauschErlaubt; }
  void SetRandAustauschErlaubt(bool allowed) { m_randAustauschErlaubt = allowed; }

  // A refused, empty or null archive leaves texts, flag and further data at their defaults.
  bool SetDataFromArchive(const V_ArchiveRef& archive) override {
    V_GlasArchiveFormat format = Format();
    format.className = Derived::kClassName;
    V_GlasTextMap texte;
    bool allowed = false;
    V_GlasWeitereDaten weitere;
    const auto result = V_GlasArchive::Read(archive, format, [&](V_ArchiveReader& reader, std::uint8_t version) {
      return texte.Load(reader) && (version < 2 || reader.LoadBool(allowed)) && weitere.Load(reader);
    });
    if (result != V_GlasArchive::Result::Loaded) {
      texte = V_GlasTextMap();
      allowed = false;
      weitere = V_GlasWeitereDaten();
    }
    this->GetTexte() = std::move(texte);
    m_randAustauschErlaubt = allowed;
    this->GetWeitereDaten() = std::move(weitere);
    return result != V_GlasArchive::Result::Refused;
  }
  void StoreToArchive(V_Archive& archive) const override {
    V_GlasArchive::WriteHeader(archive, Format());
    this->GetTexte().Store(archive);
    archive.StoreBool(m_randAustauschErlaubt);
    this->GetWeitereDaten().Store(archive);
  }

 private:
  static constexpr V_GlasArchiveFormat Format() {
    return {V_GlasKomponentenBasis::kArchiveFormat.className, V_GlasKomponentenBasis::kArchiveFormat.tag,
            kArchiveVersion};
  }
  bool m_randAustauschErlaubt = false;
};

class PANECORE_API V_GlasDichtungBasis : public V_GlasRandAustauschBasisArt<V_GlasDichtungBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasDichtungBasis";
};

class PANECORE_API V_GlasSprossenBasis : public V_GlasBasisArt<V_GlasSprossenBasis, V_GlasKomponentenBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasSprossenBasis";
};

class PANECORE_API V_GlasSprossenParamBasis
    : public V_GlasBasisArt<V_GlasSprossenParamBasis, V_GlasKomponentenBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasSprossenParamB";
};

class PANECORE_API V_GlasAbstandshalterBasis : public V_GlasRandAustauschBasisArt<V_GlasAbstandshalterBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasAbstHalterBas";
};

class PANECORE_API V_GlasKomponentenBasisListe : public V_GlasObjectList<V_GlasKomponentenBasis> {
 public:
  // A new base of the named kind, owned by the caller; null for any other name.
  static std::unique_ptr<V_GlasKomponentenBasis> CreateItemByClassName(const V_LStringW& className);
  static bool IsKnownClassName(const V_LStringW& className);
  // The kinds' names in registration order.
  static std::vector<V_LStringW> GetClassNames();
};
