// The prices of one cavity width of a spacer bar: the pressure-equalisation price and, per colour of
// the bar, a surcharge and a delivery time (V_GlasSZRZuschlagPreis; the colour by its kid, an entry of
// the bar's colour list).
//
// The cavity width keeps them in its price block. A block in this form begins with the tag "GSZP"
// and a version byte (1), then int64 pressure-equalisation price (ten-thousandths), uint32 count (at
// most 4096) and per colour int64 colour kid, int32 delivery time (days) and the optional surcharge
// (VGlasPreis.h); nothing after the last price. A block without the tag (an older one) is kept as it
// is and prices nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VId.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasLieferantenKomponente.h"
#include "panecore/VGlasPreis.h"

class PANECORE_API V_GlasSZRZuschlagPreis : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 4 + 1;

  V_GlasSZRZuschlagPreis() = default;
  V_GlasSZRZuschlagPreis(const V_GlasSZRZuschlagPreis&) = default;
  V_GlasSZRZuschlagPreis& operator=(const V_GlasSZRZuschlagPreis&) = default;
  ~V_GlasSZRZuschlagPreis() override;

  V_LStringW ClassName() const override { return L"V_GlasSZRZuschlagPreis"; }
  V_GlasSZRZuschlagPreis* CreateCopy() const override { return new V_GlasSZRZuschlagPreis(*this); }

  // The kid of the colour this price is for.
  const V_ID& GetKid() const { return IDFarbe; }
  V_GlasZuschlag* GetZuschlag() const { return Zuschlag.Get(); }
  std::int32_t GetLieferzeit() const { return Lieferzeit; }

  V_ID IDFarbe;
  std::int32_t Lieferzeit = 0;
  V_GlasZuschlagWert Zuschlag;

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasSZRZuschlagPreis& other) const;
};

class PANECORE_API V_GlasSZRZuschlagPreisListe : public V_GlasKomponentenListe<V_GlasSZRZuschlagPreis, 4096> {
 public:
  // The price of the colour with that kid, or null.
  const V_GlasSZRZuschlagPreis* GetElementByKid(const V_ID& idFarbe) const {
    return FindFirst([&](const V_GlasSZRZuschlagPreis& p) { return p.GetKid() == idFarbe; });
  }
};

struct PANECORE_API V_GlasSZRPreise {
  static constexpr std::uint8_t kVersion = 1;

  V_Currency Druckausgleich;
  V_GlasSZRZuschlagPreisListe FarbZuschlaege;

  bool IsEmpty() const { return Druckausgleich == V_Currency() && FarbZuschlaege.IsEmpty(); }
  // The block form (tag, version, prices).
  std::vector<std::uint8_t> ToBlock() const;
  // Whether bytes begin with the tag of the block form.
  static bool IsBlock(const std::vector<std::uint8_t>& bytes);
  // Reads a block of the form; false (the prices unchanged) on any fault.
  bool FromBlock(const std::vector<std::uint8_t>& bytes);
  bool operator==(const V_GlasSZRPreise& o) const {
    return Druckausgleich == o.Druckausgleich && FarbZuschlaege.ElementsEqual(o.FarbZuschlaege);
  }
};
