// V_EvaluateMaterial: the material evaluation of one insulating-glass unit (service 29) and the
// article prices of the business server (service 59). One object lives for one service call.
//
// Evaluate (service 29) reads the request, resolves the unit's master data through the construction
// data (V_EvaluationKonstruktionsDaten::Instance) and runs the price steps: the glass base price with
// its stage surcharges, the exchange and component surcharges (sandwich articles from the business
// server), muntins, the stage-4 surcharges, discount, energy and toll, the final rounding and the
// delivery time; it answers the output's export or its archive. A step whose master data are
// missing counts them as zero.
//
// EvaluateArtikelPreise reads the String "key" (an empty key is looked up like any other; a missing,
// null or mistyped one fails before any connection is made), fetches the article over its own
// article connection (LoadArtikelPreise) and adds "kurzbezeichnung" (String), "ekpreis" (Currency)
// and "verschnittsatz" (Double) to the result. On failure the messages go to the caller's log.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VCurrency.h"
#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VEvaluationInputDaten.h"
#include "panecore/VEvaluationOutputDaten.h"

#include <vector>

class V_EvaluationArtikel;
class V_GlasDataSupplier;
class V_GlasDicke_Sandwich;
class V_GlasGrundPreisErmittlung;
class V_GlasGroessenZuschlagListe;
class V_GlasPreis_PreisTabelle;
class V_GlasPreisermittlung;
class V_GlasInSprossenPreis;
class V_GlasModellZuschlag;
class V_GlasZuschlag;

class V_EvaluateMaterial : public IObject {
 public:
  V_EvaluateMaterial(V_GlasDataSupplier* dataSupplier, const V_LStringW& connectionString);
  ~V_EvaluateMaterial() override;
  V_LStringW ClassName() const override { return L"V_EvaluateMaterial"; }

  bool Evaluate(const V_ExchangeItemClass& input, V_ExchangeItemClass* result, V_ErrorLog& log);
  bool EvaluateArtikelPreise(const V_ExchangeItemClass& input, V_ExchangeItemClass* result, V_ErrorLog& log);
  // A new article filled by the business server, or null (the reasons are in Error).
  V_EvaluationArtikel* LoadArtikelPreise(const V_LStringW& key);
  void Reset();

  // Chargeable sizes and area, area and ratio surcharges, discount, energy and toll.
  void AbrechnungsMasseErmitteln();
  // Rounds size up to a multiple of step (step at least 1); a size at most a thousandth of a step
  // above a grid point becomes that point. The step count has 64 bits; a size whose count does not
  // fit stays as it is.
  static void RasterAufrunden(double& size, int step);
  bool SandwichMasseTauschbar() const;
  void FlaecheErmitteln();
  bool FlaechenZuschlagErmitteln(const V_Currency& basis, const int& stufe);
  bool VerhaeltnisZuschlagErmitteln(const V_Currency& basis, const int& stufe);
  bool RabattUndNettoPreisErmitteln();
  bool EnergieUndMautZuschlagErmitteln();

  // Muntin prices: the entry point and the operations it calls.
  bool SprossenPreisErmitteln();
  bool SprossenFeldUndVerbindungspreisErmitteln();
  bool SprossenProfilpreisErmitteln();
  bool SprossenVerbindungspreisErmitteln();
  bool SprossenZuschlagSatzErmitteln();
  bool SprossenFlaechenZuschlagErmitteln();
  void SprossenAnzahlenAddieren(const V_EvaluationSprosse& sprosse, bool mitFeldern);
  bool BasisFeldPreisErmitteln(const V_Currency& preis, double& rabattSatz);
  bool BasisVerbindungsPreisErmitteln(const V_Currency (&preise)[kSprossenArten - 1], double& rabattSatz);
  void SprossenMittelwerteBilden();
  void SprossenRabatteAnwenden(bool mitFeld);
  V_Currency SprossenModellZuschlagErmitteln();

  // Price lookups.
  V_Currency ZuschlagErmitteln(const V_GlasZuschlag* zuschlag, const V_Currency& basis, const double& menge);
  double GroessenZuschlagErmitteln(const V_GlasGroessenZuschlagListe* liste, double basis) const;
  double PreislisteAuswerten(const V_GlasPreis_PreisTabelle* tabelle) const;
  double PreistabelleAuswerten(const V_GlasPreis_PreisTabelle* tabelle) const;
  double PreisgruppenPreisErmitteln(const V_ID& preisgruppe);

  // Exchange and component surcharges: the exchange surcharges add to Zuschlag_Glas (false when a
  // pane is incomplete); the sandwich articles of a thickness entry are priced and summed into sum
  // (kept in the output's article list when keep is set); the component surcharges are returned.
  bool GlasAustauschZuschlagErmitteln();
  bool SandwichAustauschZuschlagErmitteln();
  bool SandwichArtikelAuswerten(V_GlasDicke_Sandwich* dicke, V_Currency& summe, bool behalten);
  V_Currency AbstandshalterZuschlagErmitteln();
  V_Currency GasFuellungZuschlagErmitteln();
  V_Currency SekundaerDichtungZuschlagErmitteln();
  V_Currency DruckAusgleichZuschlagErmitteln();
  bool StufenZuschlaegeErmitteln(V_Currency& stufenGlas, V_Currency& randEinfaerb, V_Currency& kantenBearb);

  // Glass base price: the glass price chain up to the gross glass price (false after a message),
  // the base price of the base price determinations, one determination's entry by area, and the
  // model surcharge on the glass price.
  bool GlasGrundpreisErmitteln();
  bool GrundpreisErmitteln();
  bool PreisermittlungAuswerten(V_GlasGrundPreisErmittlung* ermittlung, std::vector<double>& preise,
                                std::vector<double>& groessenZuschlaege, bool erste);
  V_Currency ModellZuschlagErmitteln();
  // The supplier's first model surcharge entry for a model number (numbers capped at 990), or null.
  static const V_GlasModellZuschlag* ModellEintragSuchen(int modellNummer);
  // The area and ratio surcharges of a stage on basis, each added to preis when the supplier's
  // stage for it is that stage.
  void StufenZuschlaegeAnwenden(int stufe, const V_Currency& basis, V_Currency& preis);

  V_EvaluationOutputDaten Output;
  V_Currency GlasBasisPreis;
  V_Currency ZuschlagBasis;
  V_Currency SprossenListenPreis;
  const V_GlasPreisermittlung* Preisermittlung = nullptr;  // not owned
  V_Error Error;
  double KantenMenge = 0.0;
  double IstFlaeche = 0.0;
  V_Currency SprossenPreise[kSprossenArten];
  V_Currency SprossenPreisSummen[kSprossenArten];
  int SprossenMittelAnzahlen[kSprossenArten] = {};
  int SprossenAnzahlen[kSprossenArten] = {};
  double SprossenRabattSaetze[kSprossenArten] = {};
  V_GlasDataSupplier* DataSupplier;  // not owned
  V_LStringW ConnectionString;

 private:
  // The walk over the muntins' colour prices of class Preis: handle(muntin, price, discount rate) for
  // each; begin(muntin) before each muntin. False after a message when a muntin's data are missing.
  template <class Preis, class Begin, class Handle>
  bool SprossenDurchlaufen(Begin&& begin, Handle&& handle);
  double SprossenRabattSatz(const V_GlasInSprossenPreis& preis);
  // Σ over the kinds from `from` of price × quantity, the prices as they stand.
  V_Currency SprossenSumme(int from) const;
  bool SprossenBasis(int art, const V_Currency& preis, double rabattSatz, const wchar_t* stelle);
};
