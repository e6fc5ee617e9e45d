// V_GlasAbstandshalter: a supplier's spacer bar (the data object of V_GlasBO_Abstandshalter), with
// its colour list (V_GlasSZRFarbeListe), its psi values (V_GlasPSIWertListe) and its cavity widths
// (V_GlasSZRDickeListe).
//
// The row gives the two kids, the texts (short, long, text name, standard-colour key, thickness
// text) and the plain values: active flag, spacer-base kid, standard-colour kid, height, pressure-
// equalisation flag, delivery time and price reference (kept as given; the business object maps it
// to 1, 2, 3 or 4). The archive (column GAH_BLOB) gives the print texts, the colour list, the psi
// list, the cavity widths with their colour prices, the flag that permits a pressure variant
// ("druckvarflag") and the further data, which the library keeps unread.
//
// Archive, tag "GAHS", version 2 (V_GlasArchive envelope); version 1 still reads:
//   texts        V_GlasTextMap form
//   colours      uint32 count (at most 4096), then per colour:
//                  int64 kid, int64 colour-base kid, text colour text, text designation,
//                  text RAL colour, uint32 colour value (0xRRGGBBAA),
//                  (version 2) its print texts (V_GlasTextMap form), int64 price-group kid
//   psi values   uint32 count (at most 4096), then per entry:
//                  int32 material kind, int32 build-up kind, double psi value
//   widths       uint32 count (at most 4096), then per entry:
//                  double cavity width,
//                  colour prices (version 2): uint32 count (at most 4096), per price int64 kid of
//                    the colour (an entry of the colour list), text order code,
//                  uint32 byte count (at most 1 MiB) and bytes of its other prices (in version 1
//                    all of its prices): a block in the form of VGlasSZRPreise.h (pressure-
//                    equalisation price, the colours' surcharges and delivery times) is read and
//                    refuses the archive when it does not read; a block in another form is kept unread
//   mark         (version 2) the pressure variant may be asked for (0 or 1)
//   further      uint32 byte count (at most 8 MiB), bytes
//
// ToExchangeItem writes the business object's item (version 3) so that V_GlasBO_Abstandshalter can
// read the row back from it: "kid", "id_lieferant", "kurzbez", "langbez", "aktiv", "id_absthalterbasis",
// "id_absthalterfarbbasis", "key_absthalterfarbbasis", "hoehe", "druckausgleichaktiv", "lieferzeit",
// "dickentext", "preisbezug", "bezeichnungt", "archiv" (always: the exchange context is not looked at).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/ATMaterialArtDef.h"
#include "panecore/ATProduktAufbauArtDef.h"
#include "panecore/VGlasFarbPreis.h"
#include "panecore/VGlasLieferantenKomponente.h"
#include "panecore/VGlasSZRPreise.h"
#include "panecore/VRGBAValue.h"

// One colour of a spacer bar.
class PANECORE_API V_GlasSZRFarbe : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 8 + 4 + 4 + 4 + 4;

  V_GlasSZRFarbe() = default;
  V_GlasSZRFarbe(const V_GlasSZRFarbe&) = default;
  V_GlasSZRFarbe& operator=(const V_GlasSZRFarbe&) = default;
  ~V_GlasSZRFarbe() override;

  V_LStringW ClassName() const override { return L"V_GlasSZRFarbe"; }
  V_GlasSZRFarbe* CreateCopy() const override { return new V_GlasSZRFarbe(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  // The colour base this colour stands for.
  const V_ID& GetIDAbstHalterFarbBasis() const { return m_idFarbBasis; }
  void SetIDAbstHalterFarbBasis(const V_ID& kid) { m_idFarbBasis = kid; }
  // The colour's key: the text a product or request names the colour by.
  const V_LStringW& GetFarbText() const { return m_farbText; }
  void SetFarbText(const V_LStringW& text) { m_farbText = text; }
  const V_LStringW& GetBezeichnung() const { return m_bezeichnung; }
  void SetBezeichnung(const V_LStringW& text) { m_bezeichnung = text; }
  const V_LStringW& GetRALFarbe() const { return m_ralFarbe; }
  void SetRALFarbe(const V_LStringW& text) { m_ralFarbe = text; }
  std::uint32_t GetFarbWert() const { return m_farbWert; }
  void SetFarbWert(std::uint32_t rgba) { m_farbWert = rgba; }
  V_RGBA_Value GetFarbe() const { return V_RGBA_Value::FromUInt32(m_farbWert); }
  V_GlasTextMap& GetTexte() { return m_texte; }
  const V_GlasTextMap& GetTexte() const { return m_texte; }
  const V_ID& GetIDPreisgruppe() const { return m_idPreisgruppe; }
  void SetIDPreisgruppe(const V_ID& kid) { m_idPreisgruppe = kid; }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader, std::uint8_t version);
  bool Equals(const V_GlasSZRFarbe& other) const;

 private:
  V_ID m_kid;
  V_ID m_idFarbBasis;
  V_LStringW m_farbText;
  V_LStringW m_bezeichnung;
  V_LStringW m_ralFarbe;
  std::uint32_t m_farbWert = 0;
  V_GlasTextMap m_texte;
  V_ID m_idPreisgruppe;
};

class PANECORE_API V_GlasSZRFarbeListe : public V_GlasKomponentenListe<V_GlasSZRFarbe, 4096> {
 public:
  // By the colour's own kid, by its colour base, by its colour text (exact); null when none.
  const V_GlasSZRFarbe* GetElementByKid(const V_ID& kid) const;
  const V_GlasSZRFarbe* GetElementByAbstHalterFarbeKid(const V_ID& idFarbBasis) const;
  const V_GlasSZRFarbe* GetElementByKey(const V_LStringW& farbText) const;
};

// The psi value of a spacer bar for one material kind and one build-up kind.
class PANECORE_API V_GlasPSIWert : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 4 + 4 + 8;

  V_GlasPSIWert() = default;
  V_GlasPSIWert(AT_MaterialArtDef materialArt, AT_ProduktAufbauArtDef aufbauArt, double psi)
      : m_materialArt(materialArt), m_aufbauArt(aufbauArt), m_psiWert(psi) {}
  V_GlasPSIWert(const V_GlasPSIWert&) = default;
  V_GlasPSIWert& operator=(const V_GlasPSIWert&) = default;
  ~V_GlasPSIWert() override;

  V_LStringW ClassName() const override { return L"V_GlasPSIWert"; }
  V_GlasPSIWert* CreateCopy() const override { return new V_GlasPSIWert(*this); }

  AT_MaterialArtDef GetMaterialArt() const { return m_materialArt; }
  void SetMaterialArt(AT_MaterialArtDef art) { m_materialArt = art; }
  AT_ProduktAufbauArtDef GetProduktAufbauArt() const { return m_aufbauArt; }
  void SetProduktAufbauArt(AT_ProduktAufbauArtDef art) { m_aufbauArt = art; }
  double GetPSIWert() const { return m_psiWert; }
  void SetPSIWert(double psi) { m_psiWert = psi; }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasPSIWert& other) const;

 private:
  AT_MaterialArtDef m_materialArt = AT_MaterialArt_1;
  AT_ProduktAufbauArtDef m_aufbauArt = AT_ProduktAufbauArt_Einfach;
  double m_psiWert = 0.0;
};

class PANECORE_API V_GlasPSIWertListe : public V_GlasKomponentenListe<V_GlasPSIWert, 4096> {
 public:
  // The entry of that material kind and build-up kind ("pattern"), or null.
  const V_GlasPSIWert* GetElementByMuster(AT_MaterialArtDef materialArt, AT_ProduktAufbauArtDef aufbauArt) const;
};

// The order code of one colour of a spacer bar in one cavity width (the colour: V_GlasSZRFarbe::GetKid).
class PANECORE_API V_GlasSZRFarbPreis : public V_GlasFarbPreis {
 public:
  V_GlasSZRFarbPreis() = default;
  V_GlasSZRFarbPreis(V_ID idFarbe, V_LStringW bestellcode) : V_GlasFarbPreis(idFarbe, std::move(bestellcode)) {}
  V_GlasSZRFarbPreis(const V_GlasSZRFarbPreis&) = default;
  V_GlasSZRFarbPreis& operator=(const V_GlasSZRFarbPreis&) = default;
  ~V_GlasSZRFarbPreis() override;

  V_LStringW ClassName() const override { return L"V_GlasSZRFarbPreis"; }
  V_GlasSZRFarbPreis* CreateCopy() const override { return new V_GlasSZRFarbPreis(*this); }
};

class PANECORE_API V_GlasSZRFarbPreisListe : public V_GlasFarbPreisListe<V_GlasSZRFarbPreis> {};

// One cavity width a spacer bar is made for, with its prices.
class PANECORE_API V_GlasSZRDicke : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 4;
  static constexpr std::size_t kMaxPreisBytes = 1u << 20;

  V_GlasSZRDicke() = default;
  V_GlasSZRDicke(const V_GlasSZRDicke&) = default;
  V_GlasSZRDicke& operator=(const V_GlasSZRDicke&) = default;
  ~V_GlasSZRDicke() override;

  V_LStringW ClassName() const override { return L"V_GlasSZRDicke"; }
  V_GlasSZRDicke* CreateCopy() const override { return new V_GlasSZRDicke(*this); }

  double GetDicke() const { return m_dicke; }
  void SetDicke(double dicke) { m_dicke = dicke; }
  // The prices of the colours in this width, with their order codes.
  V_GlasSZRFarbPreisListe& GetSZRFarbPreisListe() { return m_farbPreise; }
  const V_GlasSZRFarbPreisListe& GetSZRFarbPreisListe() const { return m_farbPreise; }
  // The width's other prices in their own archive form. A block in the form of VGlasSZRPreise.h is
  // read (false, the prices empty, when it does not read); a block in another form is kept unread.
  const std::vector<std::uint8_t>& GetPreisDaten() const { return m_preise; }
  bool SetPreisDaten(std::vector<std::uint8_t> bytes);
  // The prices the block holds (empty for a block in another form); SetPreise writes them into it.
  const V_GlasSZRPreise& GetPreise() const { return m_preisDaten; }
  void SetPreise(const V_GlasSZRPreise& preise);
  // The pressure-equalisation price of this width.
  const V_Currency& GetDruckausgleichPreis() const { return m_preisDaten.Druckausgleich; }
  // The surcharge and delivery time of the colour with that kid in this width, or null.
  const V_GlasSZRZuschlagPreis* GetFarbZuschlag(const V_ID& idFarbe) const {
    return m_preisDaten.FarbZuschlaege.GetElementByKid(idFarbe);
  }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader, std::uint8_t version);
  bool Equals(const V_GlasSZRDicke& other) const;

 private:
  double m_dicke = 0.0;
  V_GlasSZRFarbPreisListe m_farbPreise;
  std::vector<std::uint8_t> m_preise;
  V_GlasSZRPreise m_preisDaten;  // read from m_preise
};

class PANECORE_API V_GlasSZRDickeListe : public V_GlasKomponentenListe<V_GlasSZRDicke, 4096> {
 public:
  // The entry of exactly that width, or null.
  const V_GlasSZRDicke* GetElementByDicke(double dicke) const;
  // The entry to use for a width: the entry of that width when there is one, else the nearest
  // listed width (the larger of two equally near ones); null for an empty list or a width that is
  // not a number.
  const V_GlasSZRDicke* GetElementBySaveDicke(double dicke) const;
};

class PANECORE_API V_GlasAbstandshalter : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasAbstandshalter", MakeGlasArchiveTag('G', 'A', 'H', 'S'),
                                                      2};
  static constexpr int kExchangeVersion = 3;

  explicit V_GlasAbstandshalter(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasAbstandshalter(const V_GlasAbstandshalter&) = default;
  V_GlasAbstandshalter& operator=(const V_GlasAbstandshalter&) = default;
  ~V_GlasAbstandshalter() override;

  V_LStringW ClassName() const override { return L"V_GlasAbstandshalter"; }
  V_GlasAbstandshalter* CreateCopy() const override { return new V_GlasAbstandshalter(*this); }

  const V_ID& GetIDAbstHalterBasis() const { return m_idBasis; }
  void SetIDAbstHalterBasis(const V_ID& kid) { m_idBasis = kid; }
  // The standard colour: its kid (an entry of the colour list) and its key.
  const V_ID& GetIDAbstHalterFarbBasis() const { return m_idStandardFarbe; }
  void SetIDAbstHalterFarbBasis(const V_ID& kid) { m_idStandardFarbe = kid; }
  // The colour base of the colour with that kid (of the standard colour for an invalid kid); an
  // invalid kid when the colour list has no such colour.
  V_ID GetIDAbstHalterFarbBasis(const V_ID& farbKid) const;
  const V_LStringW& GetKeyAbstHalterStandardFarbe() const { return m_keyStandardFarbe; }
  void SetKeyAbstHalterStandardFarbe(const V_LStringW& key) { m_keyStandardFarbe = key; }
  double GetHoehe() const { return m_hoehe; }
  void SetHoehe(double hoehe) { m_hoehe = hoehe; }
  // Pressure equalisation is offered for the bar (a column of the row).
  bool IsDruckausgleichAktiv() const { return m_druckausgleich; }
  void SetDruckausgleichAktiv(bool on) { m_druckausgleich = on; }
  // An edge-seal exchange may ask for the pressure variant ("druckvarflag") with this bar (archived).
  bool IsDruckVarErlaubt() const { return m_inhalt.druckVarErlaubt; }
  void SetDruckVarErlaubt(bool on) { m_inhalt.druckVarErlaubt = on; }
  const V_LStringW& GetDickenText() const { return m_dickenText; }
  void SetDickenText(const V_LStringW& text) { m_dickenText = text; }
  int GetPreisbezug() const { return m_preisbezug; }
  void SetPreisbezug(int preisbezug) { m_preisbezug = preisbezug; }

  V_GlasSZRFarbeListe& GetSZRFarbeListe() { return m_inhalt.farben; }
  const V_GlasSZRFarbeListe& GetSZRFarbeListe() const { return m_inhalt.farben; }
  V_GlasPSIWertListe& GetPSIWertListe() { return m_inhalt.psiWerte; }
  const V_GlasPSIWertListe& GetPSIWertListe() const { return m_inhalt.psiWerte; }
  V_GlasSZRDickeListe& GetSZRDickeListe() { return m_inhalt.dicken; }
  const V_GlasSZRDickeListe& GetSZRDickeListe() const { return m_inhalt.dicken; }
  V_GlasWeitereDaten& GetWeitereDaten() { return m_inhalt.weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_inhalt.weitere; }

  // Texts and lists from the archive; all empty after a null, empty or refused one (refusals are
  // reported and answer false).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;

 private:
  struct Inhalt {
    V_GlasSZRFarbeListe farben;
    V_GlasPSIWertListe psiWerte;
    V_GlasSZRDickeListe dicken;
    bool druckVarErlaubt = false;
    V_GlasWeitereDaten weitere;
    void Store(V_Archive& archive) const;
    bool Load(V_ArchiveReader& reader, std::uint8_t version);
  };

  V_ID m_idBasis;
  V_ID m_idStandardFarbe;
  V_LStringW m_keyStandardFarbe;
  double m_hoehe = 0.0;
  bool m_druckausgleich = false;
  V_LStringW m_dickenText;
  int m_preisbezug = 3;
  Inhalt m_inhalt;
};
