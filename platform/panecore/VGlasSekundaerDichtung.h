// V_GlasSekundaerDichtung: a supplier's secondary seal (the data object of V_GlasBO_SekundaerDichtung),
// with its list of surcharges per seal execution (V_GlasDichtungZuschlagListe) and the gas kinds it
// permits.
//
// The row gives the two kids, the texts (short, long, text name, standard-surcharge key) and the
// plain values: active flag, seal-base kid, UV-protection flag, delivery time, standard-surcharge
// kid and price-group kid. The archive (column GSD_BLOB) gives the print texts, the surcharge list,
// the permitted gas kinds and the further data, which the library keeps unread.
//
// Archive, tag "GSDS", version 2 (V_GlasArchive envelope); version 1 still reads:
//   texts        V_GlasTextMap form
//   surcharges   uint32 count (at most 4096), then per entry:
//                  int64 kid, int64 execution-base kid, text execution key, text execution
//                  designation, text order code, (version 2) doubles extra dimension, smallest and
//                  largest cavity width, then uint32 byte count (at most 1 MiB) and bytes of the
//                  surcharge's own form (kept unread)
//   gas kinds    uint32 count (at most 4096), int64 kid each (kids of gas-kind bases)
//   further      uint32 byte count (at most 8 MiB), bytes
//
// ToExchangeItem writes the business object's item (version 2) so that V_GlasBO_SekundaerDichtung
// can read the row back from it: "kid", "id_lieferant", "kurzbez", "langbez", "aktiv",
// "id_dichtungbasis", "lieferzeit", "id_standardzuschlag", "key_standardzuschlag", "bezeichnungt",
// "uvschutz", "id_preisgruppe", "archiv" (always: the exchange context is not looked at).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VKidArray.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasLieferantenKomponente.h"
#include "panecore/VGlasPreis.h"

// The surcharge of one seal execution.
class PANECORE_API V_GlasDichtungZuschlag : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 8 + 4 + 4 + 4 + 4;
  static constexpr std::size_t kMaxZuschlagBytes = 1u << 20;

  V_GlasDichtungZuschlag() = default;
  V_GlasDichtungZuschlag(const V_GlasDichtungZuschlag&) = default;
  V_GlasDichtungZuschlag& operator=(const V_GlasDichtungZuschlag&) = default;
  ~V_GlasDichtungZuschlag() override;

  V_LStringW ClassName() const override { return L"V_GlasDichtungZuschlag"; }
  V_GlasDichtungZuschlag* CreateCopy() const override { return new V_GlasDichtungZuschlag(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  // The seal-execution base this entry prices.
  const V_ID& GetIDDichtungZuschlagBasis() const { return m_idAusfBasis; }
  void SetIDDichtungZuschlagBasis(const V_ID& kid) { m_idAusfBasis = kid; }
  const V_LStringW& GetKeyDichtungsAusf() const { return m_keyAusf; }
  void SetKeyDichtungsAusf(const V_LStringW& key) { m_keyAusf = key; }
  const V_LStringW& GetBezDichtungsAusf() const { return m_bezAusf; }
  void SetBezDichtungsAusf(const V_LStringW& text) { m_bezAusf = text; }
  const V_LStringW& GetBestellcode() const { return m_bestellcode; }
  void SetBestellcode(const V_LStringW& text) { m_bestellcode = text; }
  // The extra dimension the execution adds to the edge seal (mm; "damass", the edge recess), and the
  // smallest and largest cavity width it is made for.
  double GetMass() const { return m_mass; }
  void SetMass(double mass) { m_mass = mass; }
  double GetMinSZR() const { return m_minSZR; }
  void SetMinSZR(double v) { m_minSZR = v; }
  double GetMaxSZR() const { return m_maxSZR; }
  void SetMaxSZR(double v) { m_maxSZR = v; }
  // The surcharge in its own archive form. A block that begins with the tag "GSDZ" is read: tag,
  // version byte 1, the optional surcharge (VGlasPreis.h), nothing after it; such a block that does
  // not read answers false (no surcharge). A block in another form is kept unread.
  const std::vector<std::uint8_t>& GetZuschlagDaten() const { return m_zuschlag; }
  bool SetZuschlagDaten(std::vector<std::uint8_t> bytes);
  // The surcharge the block holds, or null; SetZuschlag writes it into the block.
  V_GlasZuschlag* GetZuschlag() const { return m_zuschlagWert.Get(); }
  void SetZuschlag(const V_GlasZuschlagWert& zuschlag);

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader, std::uint8_t version);
  bool Equals(const V_GlasDichtungZuschlag& other) const;

 private:
  V_ID m_kid;
  V_ID m_idAusfBasis;
  V_LStringW m_keyAusf;
  V_LStringW m_bezAusf;
  V_LStringW m_bestellcode;
  double m_mass = 0.0;
  double m_minSZR = 0.0;
  double m_maxSZR = 0.0;
  std::vector<std::uint8_t> m_zuschlag;
  V_GlasZuschlagWert m_zuschlagWert;  // read from m_zuschlag
};

class PANECORE_API V_GlasDichtungZuschlagListe : public V_GlasKomponentenListe<V_GlasDichtungZuschlag, 4096> {
 public:
  // By the entry's own kid, by its execution base, by its execution key (exact); null when none.
  const V_GlasDichtungZuschlag* GetElementByKid(const V_ID& kid) const;
  const V_GlasDichtungZuschlag* GetElementByDichtungsAusfKid(const V_ID& idAusfBasis) const;
  const V_GlasDichtungZuschlag* GetElementByKey(const V_LStringW& keyAusf) const;
};

class PANECORE_API V_GlasSekundaerDichtung : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasSekundaerDichtung",
                                                      MakeGlasArchiveTag('G', 'S', 'D', 'S'), 2};
  static constexpr int kExchangeVersion = 2;
  static constexpr std::uint32_t kMaxGasarten = 4096;

  explicit V_GlasSekundaerDichtung(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasSekundaerDichtung(const V_GlasSekundaerDichtung&) = default;
  V_GlasSekundaerDichtung& operator=(const V_GlasSekundaerDichtung&) = default;
  ~V_GlasSekundaerDichtung() override;

  V_LStringW ClassName() const override { return L"V_GlasSekundaerDichtung"; }
  V_GlasSekundaerDichtung* CreateCopy() const override { return new V_GlasSekundaerDichtung(*this); }

  const V_ID& GetIDDichtungBasis() const { return m_idBasis; }
  void SetIDDichtungBasis(const V_ID& kid) { m_idBasis = kid; }
  bool IsUVSchutz() const { return m_uvSchutz; }
  void SetUVSchutz(bool on) { m_uvSchutz = on; }
  // The standard surcharge: its kid (an entry of the surcharge list) and its execution key.
  const V_ID& GetIDStandardDichtungZuschlag() const { return m_idStandardZuschlag; }
  void SetIDStandardDichtungZuschlag(const V_ID& kid) { m_idStandardZuschlag = kid; }
  // The execution base of the surcharge with that kid (of the standard surcharge for an invalid
  // kid); an invalid kid when the surcharge list has no such entry.
  V_ID GetIDDichtungZuschlagBasis(const V_ID& zuschlagKid) const;
  const V_LStringW& GetKeyStandardDichtungZuschlag() const { return m_keyStandardZuschlag; }
  void SetKeyStandardDichtungZuschlag(const V_LStringW& key) { m_keyStandardZuschlag = key; }
  const V_ID& GetIDPreisgruppe() const { return m_idPreisgruppe; }
  void SetIDPreisgruppe(const V_ID& kid) { m_idPreisgruppe = kid; }

  V_GlasDichtungZuschlagListe& GetDichtungZuschlagListe() { return m_inhalt.zuschlaege; }
  const V_GlasDichtungZuschlagListe& GetDichtungZuschlagListe() const { return m_inhalt.zuschlaege; }
  // The kids of the gas-kind bases the seal permits.
  V_Kid_Array& GetGasarten() { return m_inhalt.gasarten; }
  const V_Kid_Array& GetGasarten() const { return m_inhalt.gasarten; }
  V_GlasWeitereDaten& GetWeitereDaten() { return m_inhalt.weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_inhalt.weitere; }

  // Texts, lists and gas kinds from the archive; all empty after a null, empty or refused one
  // (refusals are reported and answer false).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;

 private:
  struct Inhalt {
    V_GlasDichtungZuschlagListe zuschlaege;
    V_Kid_Array gasarten;
    V_GlasWeitereDaten weitere;
    void Store(V_Archive& archive) const;
    bool Load(V_ArchiveReader& reader, std::uint8_t version);
  };

  V_ID m_idBasis;
  bool m_uvSchutz = false;
  V_ID m_idStandardZuschlag;
  V_LStringW m_keyStandardZuschlag;
  V_ID m_idPreisgruppe;
  Inhalt m_inhalt;
};
