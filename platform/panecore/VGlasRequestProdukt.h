// V_GlasRequestProdukt: one product request, what a product service works on: the service product
// (owned; it holds deep copies of the stored and the working product), the request's own values
// (call mode, size, languages, flags, step form, the follow-up state) and its own records of the
// build-up and the components the user asked for (panes 1 to 4, cavities 1 to 3, technical values,
// properties, components, the multiple-edge-seal record).
//
// The own records start from the working product, else from the stored product: the panes,
// cavities, technical values, properties and the five component kids the product holds. Keys, the
// colour and execution kids and every flag start empty.
//
// Two values are decided here and nowhere else:
// - IstAufrufAusKonstruktion: the explicit construction flag when one was set (SetKonstruktion, the
//   request item's "konstruktion"), else true exactly for the call mode "2" or "3" (without case),
//   judged when asked;
// - HasSondererlaubnis: true exactly when the permission stamp names a grantor ("permitted_by" not
//   empty). The library has no rights model; the host is trusted.
//
// The follow-up changed state collects bits (SetFolgeProduktChangedState adds to what is set): 1
// spacer or pressure compensation, 2 secondary seal, 4, 8, 16, 32 glass of pane 1 to 4, 64 gas of
// cavity 1, 128 spacer colour, 256 seal execution, stepped-glass compound, edge colouring and edge
// work (one bit for all four, so the three stepped-glass accessors read 256).
//
// Exchange form "requestprodukt": see platform/panecore/README.md. ToExchangeItem writes every value;
// FromExchangeItem reads it strictly into a copy of the request and takes the copy over only when the
// whole item was read: anything malformed answers false and leaves the request exactly as it was.
#pragma once

#include <memory>

#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktSZR.h"
#include "panecore/VGlasProduktScheibe.h"
#include "panecore/VGlasServiceProdukt.h"
#include "panecore/VGlasTechnischeWerte.h"

// The edge seal that a product with several edge seals asks for: its spacer, colour, seal and
// execution (kid and key each), the pressure-compensation flag, and per value whether it differs
// between the edge seals ("multiple"); present once the request item's "multi_randverbund" was read.
class PANECORE_API V_GlasMultiRandverbund : public IGlasDataObject {
 public:
  V_GlasMultiRandverbund() = default;
  V_GlasMultiRandverbund(const V_GlasMultiRandverbund&) = default;
  V_GlasMultiRandverbund& operator=(const V_GlasMultiRandverbund&) = default;
  ~V_GlasMultiRandverbund() override;

  V_LStringW ClassName() const override { return L"V_GlasMultiRandverbund"; }
  V_GlasMultiRandverbund* CreateCopy() const override { return new V_GlasMultiRandverbund(*this); }

  bool IsVorhanden() const { return m_vorhanden; }
  void SetVorhanden(bool on) { m_vorhanden = on; }

  const V_ID& GetKidAbstandshalter() const { return m_kids[0]; }
  void SetKidAbstandshalter(const V_ID& kid) { m_kids[0] = kid; }
  const V_LStringW& GetKeyAbstandshalter() const { return m_keys[0]; }
  void SetKeyAbstandshalter(const V_LStringW& key) { m_keys[0] = key; }
  const V_ID& GetKidAbstandshalterFarbe() const { return m_kids[1]; }
  void SetKidAbstandshalterFarbe(const V_ID& kid) { m_kids[1] = kid; }
  const V_LStringW& GetKeyAbstandshalterFarbe() const { return m_keys[1]; }
  void SetKeyAbstandshalterFarbe(const V_LStringW& key) { m_keys[1] = key; }
  const V_ID& GetKidSekundaerDichtung() const { return m_kids[2]; }
  void SetKidSekundaerDichtung(const V_ID& kid) { m_kids[2] = kid; }
  const V_LStringW& GetKeySekundaerDichtung() const { return m_keys[2]; }
  void SetKeySekundaerDichtung(const V_LStringW& key) { m_keys[2] = key; }
  const V_ID& GetKidDichtungsAusfuehrung() const { return m_kids[3]; }
  void SetKidDichtungsAusfuehrung(const V_ID& kid) { m_kids[3] = kid; }
  const V_LStringW& GetKeyDichtungsAusfuehrung() const { return m_keys[3]; }
  void SetKeyDichtungsAusfuehrung(const V_LStringW& key) { m_keys[3] = key; }
  bool IsDruckausgleich() const { return m_druckausgleich; }
  void SetDruckausgleich(bool on) { m_druckausgleich = on; }

  // The "multiple" flags: spacer, colour, seal, execution, pressure compensation.
  bool IsAbstandshalterMultiple() const { return m_multiple[0]; }
  void SetAbstandshalterMultiple(bool on) { m_multiple[0] = on; }
  bool IsAbstandshalterFarbeMultiple() const { return m_multiple[1]; }
  void SetAbstandshalterFarbeMultiple(bool on) { m_multiple[1] = on; }
  bool IsSekundaerDichtungMultiple() const { return m_multiple[2]; }
  void SetSekundaerDichtungMultiple(bool on) { m_multiple[2] = on; }
  bool IsDichtungsAusfuehrungMultiple() const { return m_multiple[3]; }
  void SetDichtungsAusfuehrungMultiple(bool on) { m_multiple[3] = on; }
  bool IsDruckausgleichMultiple() const { return m_multiple[4]; }
  void SetDruckausgleichMultiple(bool on) { m_multiple[4] = on; }

  bool Equals(const V_GlasMultiRandverbund& other) const;

 private:
  bool m_vorhanden = false;
  V_ID m_kids[4];
  V_LStringW m_keys[4];
  bool m_druckausgleich = false;
  bool m_multiple[5] = {false, false, false, false, false};
};

class PANECORE_API V_GlasRequestProdukt : public IGlasDataObject, public V_GlasKomponentenWahl {
 public:
  static constexpr int kExchangeVersion = 1;

  // The follow-up changed-state bits.
  static constexpr int kFolgeAbstandshalter = 1;
  static constexpr int kFolgeSekundaerdichtung = 2;
  static constexpr int kFolgeGlas1 = 4;
  static constexpr int kFolgeGasfuellung = 64;
  static constexpr int kFolgeAbstandshalterFarbe = 128;
  static constexpr int kFolgeRueckenabdeckung = 256;
  static constexpr int kFolgeAlle = 511;

  // Deep copies of both products are taken; a null working product stands for the stored one.
  V_GlasRequestProdukt(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt);
  V_GlasRequestProdukt(const V_GlasRequestProdukt& other);
  V_GlasRequestProdukt& operator=(const V_GlasRequestProdukt& other);
  V_GlasRequestProdukt(V_GlasRequestProdukt&&) noexcept = default;
  V_GlasRequestProdukt& operator=(V_GlasRequestProdukt&&) noexcept = default;
  ~V_GlasRequestProdukt() override;

  V_LStringW ClassName() const override { return L"V_GlasRequestProdukt"; }
  V_GlasRequestProdukt* CreateCopy() const override { return new V_GlasRequestProdukt(*this); }

  V_GlasServiceProdukt* GetServiceProdukt() { return m_serviceProdukt.get(); }
  const V_GlasServiceProdukt* GetServiceProdukt() const { return m_serviceProdukt.get(); }

  // Call mode ("param1") and the two decided values.
  const V_LStringW& GetAufrufModus() const { return m_aufrufModus; }
  void SetAufrufModus(const V_LStringW& modus) { m_aufrufModus = modus; }
  const X_Bool& GetKonstruktion() const { return m_konstruktion; }
  void SetKonstruktion(const X_Bool& konstruktion) { m_konstruktion = konstruktion; }
  bool IstAufrufAusKonstruktion() const;
  bool HasSondererlaubnis() const;
  const V_LStringW& GetPermittedBy() const { return m_permittedBy; }
  void SetPermittedBy(const V_LStringW& text) { m_permittedBy = text; }
  const V_LStringW& GetPermittedAt() const { return m_permittedAt; }
  void SetPermittedAt(const V_LStringW& text) { m_permittedAt = text; }

  const V_LStringW& GetDrucktextSprache1() const { return m_sprache1; }
  void SetDrucktextSprache1(const V_LStringW& sprache) { m_sprache1 = sprache; }
  const V_LStringW& GetDrucktextSprache2() const { return m_sprache2; }
  void SetDrucktextSprache2(const V_LStringW& sprache) { m_sprache2 = sprache; }

  // Width and height in mm; the geometric area (m²) follows from both on every set.
  double GetBreite() const { return m_breite; }
  void SetBreite(double breite);
  double GetHoehe() const { return m_hoehe; }
  void SetHoehe(double hoehe);
  double GetGeomFlaeche() const { return m_geomFlaeche; }
  double GetFlaeche() const { return m_flaeche; }
  void SetFlaeche(double flaeche) { m_flaeche = flaeche; }
  double GetGewicht() const { return m_gewicht; }
  void SetGewicht(double gewicht) { m_gewicht = gewicht; }
  int GetForm() const { return m_form; }
  void SetForm(int form) { m_form = form; }
  // The material kind: 1 none or other, 2 aluminium, 3 wood, 4 wood-aluminium, 5 plastic.
  int GetMaterialArt() const { return m_materialArt; }
  void SetMaterialArt(int art) { m_materialArt = art; }
  bool IsGedreht() const { return m_gedreht; }
  void SetGedreht(bool on) { m_gedreht = on; }

  bool IsErfassungsText() const { return m_flags[kErftext]; }
  void SetErfassungsText(bool on) { m_flags[kErftext] = on; }
  bool IsAuswertung() const { return m_flags[kAuswert]; }
  void SetAuswertung(bool on) { m_flags[kAuswert] = on; }
  bool IsSingle2D() const { return m_flags[kSingle2d]; }
  void SetSingle2D(bool on) { m_flags[kSingle2d] = on; }
  bool IsMultiFp() const { return m_flags[kMultifp]; }
  void SetMultiFp(bool on) { m_flags[kMultifp] = on; }
  bool IsRandverbundChanged() const { return m_flags[kRvChanged]; }
  void SetRandverbundChanged(bool on) { m_flags[kRvChanged] = on; }
  bool IsScheibenaufbauChanged() const { return m_flags[kSchChanged]; }
  void SetScheibenaufbauChanged(bool on) { m_flags[kSchChanged] = on; }
  bool IsTechWerteOutOfDate() const { return m_flags[kTwOutOfDate]; }
  void SetTechWerteOutOfDate(bool on) { m_flags[kTwOutOfDate] = on; }
  bool HasStufenglas() const { return m_flags[kHasStufenglas]; }
  void SetHasStufenglas(bool on) { m_flags[kHasStufenglas] = on; }
  bool IsStufenglasChanged() const { return m_flags[kStgChanged]; }
  void SetStufenglasChanged(bool on) { m_flags[kStgChanged] = on; }
  bool IsMultiRandverbundGelesen() const { return m_flags[kMultiGelesen]; }
  void SetMultiRandverbundGelesen(bool on) { m_flags[kMultiGelesen] = on; }
  // Set when a size check took a follow-up product or a thicker pane.
  bool IsFolgeProdukt() const { return m_flags[kFolgeProdukt]; }
  void SetFolgeProdukt(bool on) { m_flags[kFolgeProdukt] = on; }
  // The edge exchange's pressure-variant flag (the request's pressure compensation is another value).
  bool IsDruckVarFlag() const { return m_flags[kDruckVar]; }
  void SetDruckVarFlag(bool on) { m_flags[kDruckVar] = on; }

  int GetGlasStufenForm() const { return m_glasStufenForm; }
  void SetGlasStufenForm(int form) { m_glasStufenForm = form; }

  // Adds the bits to the follow-up changed state.
  void SetFolgeProduktChangedState(int bits) { m_folgeChanged |= bits; }
  void ResetFolgeProduktChangedState() { m_folgeChanged = 0; }
  int GetFolgeProduktChangedState() const { return m_folgeChanged; }
  bool GetFolgeProduktChangedState_Abstandshalter() const { return Bit(kFolgeAbstandshalter); }
  bool GetFolgeProduktChangedState_Sekundaerdichtung() const { return Bit(kFolgeSekundaerdichtung); }
  bool GetFolgeProduktChangedState_Glas1() const { return Bit(kFolgeGlas1); }
  bool GetFolgeProduktChangedState_Glas2() const { return Bit(kFolgeGlas1 << 1); }
  bool GetFolgeProduktChangedState_Glas3() const { return Bit(kFolgeGlas1 << 2); }
  bool GetFolgeProduktChangedState_Glas4() const { return Bit(kFolgeGlas1 << 3); }
  bool GetFolgeProduktChangedState_Gasfuellung() const { return Bit(kFolgeGasfuellung); }
  bool GetFolgeProduktChangedState_AbstandshalterFarbe() const { return Bit(kFolgeAbstandshalterFarbe); }
  bool GetFolgeProduktChangedState_Rueckenabdeckung() const { return Bit(kFolgeRueckenabdeckung); }
  bool GetFolgeProduktChangedState_GlasStufenVerbund() const { return Bit(kFolgeRueckenabdeckung); }
  bool GetFolgeProduktChangedState_Randeinfaerbung() const { return Bit(kFolgeRueckenabdeckung); }
  bool GetFolgeProduktChangedState_Kantenbearbeitung() const { return Bit(kFolgeRueckenabdeckung); }

  // Pane 1 to 4 and cavity 1 to 3 of the request; null for another number.
  V_GlasProduktScheibe* GetScheibe(int nummer);
  const V_GlasProduktScheibe* GetScheibe(int nummer) const;
  V_GlasProduktSZR* GetSZR(int nummer);
  const V_GlasProduktSZR* GetSZR(int nummer) const;
  V_GlasTechnischeWerte& GetTechnischeWerte() { return m_techWerte; }
  const V_GlasTechnischeWerte& GetTechnischeWerte() const { return m_techWerte; }
  // The psi value of a sandwich product's request ("tecw_psi"): the technical values' psi field.
  const X_Double& GetPsiWert() const { return m_techWerte.GetPSIWert(); }
  void SetPsiWert(const X_Double& psi) { m_techWerte.SetPSIWert(psi); }
  V_GlasProduktEigenschaften& GetEigenschaften() { return m_eigenschaften; }
  const V_GlasProduktEigenschaften& GetEigenschaften() const { return m_eigenschaften; }
  V_GlasMultiRandverbund& GetMultiRandverbund() { return m_multi; }
  const V_GlasMultiRandverbund& GetMultiRandverbund() const { return m_multi; }

  // "requestprodukt": written into / read from the given item class (its name is the caller's).
  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;
  bool FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo* info);

 private:
  enum Flag {
    kErftext,
    kAuswert,
    kSingle2d,
    kMultifp,
    kRvChanged,
    kSchChanged,
    kTwOutOfDate,
    kHasStufenglas,
    kStgChanged,
    kMultiGelesen,
    kFolgeProdukt,
    kDruckVar,
    kAnzahlFlags
  };
  friend class V_GlasRequestProduktExchange;

  bool Bit(int bit) const { return (m_folgeChanged & bit) != 0; }
  void UpdateGeomFlaeche() { m_geomFlaeche = m_breite / 1000.0 * (m_hoehe / 1000.0); }

  std::unique_ptr<V_GlasServiceProdukt> m_serviceProdukt;
  V_LStringW m_aufrufModus;
  X_Bool m_konstruktion;  // null: judged by the call mode
  V_LStringW m_permittedBy;
  V_LStringW m_permittedAt;
  V_LStringW m_sprache1;
  V_LStringW m_sprache2;
  double m_breite = 0.0;
  double m_hoehe = 0.0;
  double m_geomFlaeche = 0.0;
  double m_flaeche = 0.0;
  double m_gewicht = 0.0;
  int m_form = 0;
  int m_materialArt = 1;
  bool m_gedreht = false;
  bool m_flags[kAnzahlFlags] = {};
  int m_glasStufenForm = 0;
  int m_folgeChanged = 0;
  V_GlasProduktScheibe m_scheiben[V_GlasProdukt::kAnzahlScheiben];
  V_GlasProduktSZR m_szr[V_GlasProdukt::kAnzahlSZR];
  V_GlasTechnischeWerte m_techWerte;
  V_GlasProduktEigenschaften m_eigenschaften;
  V_GlasMultiRandverbund m_multi;
};
