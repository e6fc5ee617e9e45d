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
// Archive of every kind: tag "GKBS", version 1 (layout in VGlasKlassenBasis.h). Four kinds write
// version 2, which carries values of their own between the texts and the further data (no column
// holds them); they read version 1 as well, with those values at their defaults:
//   texts        V_GlasTextMap form
//   own values   spacer base, seal base: bool (one byte, 0 or 1) edge exchange allowed (default no);
//                glazing-bar base: double width; bar position: double clearance, int32 cavity code
//                for two cavities, int32 cavity code for three cavities (defaults 0)
//   further      uint32 byte count (at most 8 MiB), bytes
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

// A kind whose archive carries values of its own (Daten::Store / Daten::Load) between the print
// texts and the further data, from version 2 on; version 1 still reads, with Daten's defaults.
template <class Derived, class Daten>
class V_GlasBasisArtMitDaten : public V_GlasBasisArt<Derived, V_GlasKomponentenBasis> {
 public:
  static constexpr std::uint8_t kArchiveVersion = 2;

  // A refused, empty or null archive leaves texts, values and further data at their defaults.
  bool SetDataFromArchive(const V_ArchiveRef& archive) override {
    V_GlasArchiveFormat format = Format();
    format.className = Derived::kClassName;
    V_GlasTextMap texte;
    Daten daten;
    V_GlasWeitereDaten weitere;
    const auto result = V_GlasArchive::Read(archive, format, [&](V_ArchiveReader& reader, std::uint8_t version) {
      return texte.Load(reader) && (version < 2 || daten.Load(reader)) && weitere.Load(reader);
    });
    if (result != V_GlasArchive::Result::Loaded) {
      texte = V_GlasTextMap();
      daten = Daten();
      weitere = V_GlasWeitereDaten();
    }
    this->GetTexte() = std::move(texte);
    m_daten = daten;
    this->GetWeitereDaten() = std::move(weitere);
    return result != V_GlasArchive::Result::Refused;
  }
  void StoreToArchive(V_Archive& archive) const override {
    V_GlasArchive::WriteHeader(archive, Format());
    this->GetTexte().Store(archive);
    m_daten.Store(archive);
    this->GetWeitereDaten().Store(archive);
  }

 protected:
  Daten& GetDaten() { return m_daten; }
  const Daten& GetDaten() const { return m_daten; }

 private:
  static constexpr V_GlasArchiveFormat Format() {
    return {V_GlasKomponentenBasis::kArchiveFormat.className, V_GlasKomponentenBasis::kArchiveFormat.tag,
            kArchiveVersion};
  }
  Daten m_daten;
};

// Whether the edge seal of a kind's components may be exchanged: one bool.
struct V_GlasRandAustauschDaten {
  bool erlaubt = false;
  void Store(V_Archive& archive) const { archive.StoreBool(erlaubt); }
  bool Load(V_ArchiveReader& reader) { return reader.LoadBool(erlaubt); }
};

// A kind whose components' edge seal may be exchanged or not: the flag and its archive (version 2).
template <class Derived>
class V_GlasRandAustauschBasisArt : public V_GlasBasisArtMitDaten<Derived, V_GlasRandAustauschDaten> {
 public:
  bool IsRandAustauschErlaubt() const { return this->GetDaten().erlaubt; }
  void SetRandAustauschErlaubt(bool allowed) { this->GetDaten().erlaubt = allowed; }
};

// A system bar's width: one double.
struct V_GlasSprossenBasisDaten {
  double breite = 0.0;
  void Store(V_Archive& archive) const { archive.StoreDouble(breite); }
  bool Load(V_ArchiveReader& reader) { return reader.LoadDouble(breite); }
};

// A bar position's clearance and its cavity codes for units with two and with three cavities.
struct V_GlasSprossenParamDaten {
  double freimass = 0.0;
  std::int32_t szrCode2 = 0;
  std::int32_t szrCode3 = 0;
  void Store(V_Archive& archive) const {
    archive.StoreDouble(freimass);
    archive.StoreInt32(szrCode2);
    archive.StoreInt32(szrCode3);
  }
  bool Load(V_ArchiveReader& reader) {
    return reader.LoadDouble(freimass) && reader.LoadInt32(szrCode2) && reader.LoadInt32(szrCode3);
  }
};

class PANECORE_API V_GlasDichtungBasis : public V_GlasRandAustauschBasisArt<V_GlasDichtungBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasDichtungBasis";
};

class PANECORE_API V_GlasSprossenBasis
    : public V_GlasBasisArtMitDaten<V_GlasSprossenBasis, V_GlasSprossenBasisDaten> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasSprossenBasis";

  // The width of the system bar (mm).
  double GetBreite() const { return GetDaten().breite; }
  void SetBreite(double breite) { GetDaten().breite = breite; }
};

// A bar position. The cavity codes name the cavities that take a bar: 1 cavity 1, 2 cavity 2,
// 3 cavity 3, 4 cavities 1 and 2, 5 cavities 1 and 3, 6 cavities 2 and 3, 7 all three (kept as given).
class PANECORE_API V_GlasSprossenParamBasis
    : public V_GlasBasisArtMitDaten<V_GlasSprossenParamBasis, V_GlasSprossenParamDaten> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasSprossenParamB";

  // The length the bar's thickness must leave free in the cavity (mm).
  double GetFreimass() const { return GetDaten().freimass; }
  void SetFreimass(double freimass) { GetDaten().freimass = freimass; }
  int GetSZRCode2() const { return GetDaten().szrCode2; }
  void SetSZRCode2(int code) { GetDaten().szrCode2 = code; }
  int GetSZRCode3() const { return GetDaten().szrCode3; }
  void SetSZRCode3(int code) { GetDaten().szrCode3 = code; }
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
