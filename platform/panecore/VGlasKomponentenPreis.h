// The price data of a component whose archive is its print texts and further data alone (gas
// fillings, edge works): a price unit (gas fillings: 4 per volume, else per area) and an optional
// surcharge. From version 2 of such an archive they stand before the further data: int32 unit, then
// the optional surcharge (VGlasPreis.h); an archive without price data is written in version 1.
#pragma once

#include <cstdint>

#include "fnd/VArchive.h"
#include "panecore/VGlasLieferantenKomponente.h"
#include "panecore/VGlasPreis.h"

struct PANECORE_API V_GlasKomponentenPreis {
  std::int32_t einheit = 0;
  V_GlasZuschlagWert zuschlag;

  bool IsEmpty() const { return einheit == 0 && zuschlag.Get() == nullptr; }
  friend bool operator==(const V_GlasKomponentenPreis&, const V_GlasKomponentenPreis&) = default;
};

// The archived content: the price data (from version 2) and the further data.
struct PANECORE_API V_GlasPreisUndWeitereDaten {
  V_GlasKomponentenPreis preis;
  V_GlasWeitereDaten weitere;

  // The format version its content needs: 1 without price data, else 2.
  std::uint8_t Version() const { return preis.IsEmpty() ? 1 : 2; }
  void Store(V_Archive& archive) const {
    if (!preis.IsEmpty()) {
      archive.StoreInt32(preis.einheit);
      preis.zuschlag.Store(archive);
    }
    weitere.Store(archive);
  }
  bool Load(V_ArchiveReader& reader, std::uint8_t version) {
    if (version >= 2 && !(reader.LoadInt32(preis.einheit) && preis.zuschlag.Load(reader))) return false;
    return weitere.Load(reader);
  }
  friend bool operator==(const V_GlasPreisUndWeitereDaten&, const V_GlasPreisUndWeitereDaten&) = default;
};

// The archived content and the accessors of a component with price data (gas fillings, edge works).
class PANECORE_API V_GlasMitKomponentenPreis {
 public:
  V_GlasWeitereDaten& GetWeitereDaten() { return m_inhalt.weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_inhalt.weitere; }
  // The price unit (gas fillings: 4 per volume) and the surcharge (may be null).
  int GetPreisEinheit() const { return m_inhalt.preis.einheit; }
  void SetPreisEinheit(int einheit) { m_inhalt.preis.einheit = einheit; }
  V_GlasZuschlag* GetZuschlag() const { return m_inhalt.preis.zuschlag.Get(); }
  V_GlasZuschlagWert& GetZuschlagWert() { return m_inhalt.preis.zuschlag; }

 protected:
  // The archive format of this content: the version-1 one without price data.
  const V_GlasArchiveFormat& FormatOf(const V_GlasArchiveFormat& ohne, const V_GlasArchiveFormat& mit) const {
    return m_inhalt.Version() == 1 ? ohne : mit;
  }
  V_GlasPreisUndWeitereDaten m_inhalt;
};
