// V_EvaluateMaterial: the glass price from the base price determination through the product,
// exchange, component, model and percentage surcharges to the gross glass price.
#include <algorithm>
#include <numeric>
#include <vector>

#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasProdukt.h"

namespace {

constexpr const wchar_t* kGrundpreisFailed = L"Glasgrundpreis-Ermittlung failed!";
constexpr const wchar_t* kMittelFailed = L"Ermittlung des arithmetischen Mittel failed!";
constexpr const wchar_t* kAustauschFailed = L"Austauschzuschlag-Ermittlung failed!";
// An entry whose area limit lies this far or farther above the area is never chosen.
constexpr double kGroessteDifferenz = 9999.0;
// Model numbers from here on all meet the first entry numbered so or higher.
constexpr int kGroessteModellNummer = 990;

}  // namespace

// The number sought and each entry's number are both capped at 990 before they are compared. Model
// 995 and an entry numbered 1000 therefore match, while model 120 needs an entry numbered exactly
// 120. Null means either no supplier settings or no matching entry, and ModellZuschlagErmitteln
// turns both into a zero surcharge.
const V_GlasModellZuschlag* V_EvaluateMaterial::ModellEintragSuchen(int modellNummer) {
  const V_GlasLieferantenEinstellungen* le = V_EvaluationKonstruktionsDaten::Instance()->GetLieferantenEinstellungen();
  if (le == nullptr) return nullptr;
  const V_GlasModellZuschlagListe& liste = le->GetModellZuschlagListe();
  const int modell = std::min(modellNummer, kGroessteModellNummer);
  for (int i = 0; i < liste.GetCount(); ++i) {
    const V_GlasModellZuschlag* e = liste.GetElementByIdx(i);
    if (e != nullptr && std::min(e->GetForm(), kGroessteModellNummer) == modell) return e;
  }
  return nullptr;
}

// Both surcharges are worked out on basis, not on the price as it grows: with basis 100, 10 % for
// area and 5 % for ratio, the price rises from 100 to 115, not to 115.5. Callers must therefore
// pass preis as a separate object from basis. The settings give each surcharge one stage number,
// so across the calls with 1, 2 and 3 it is added at most once.
void V_EvaluateMaterial::StufenZuschlaegeAnwenden(int stufe, const V_Currency& basis, V_Currency& preis) {
  const V_GlasLieferantenEinstellungen* le = V_EvaluationKonstruktionsDaten::Instance()->GetLieferantenEinstellungen();
  if (le == nullptr) return;
  if (le->GetFlaechenZuschlagStufe() == stufe) {
    FlaechenZuschlagErmitteln(basis, stufe);
    preis += Output.GetKalkGlasFlaechenZuschlagPreis();
  }
  if (le->GetVerhaeltnisZuschlagStufe() == stufe) {
    VerhaeltnisZuschlagErmitteln(basis, stufe);  // a zero dimension leaves the reset price 0
    preis += Output.GetKalkVerhaeltnisZuschlagPreis();
  }
}

// Builds the price in three rounds. Each round forms a basis, stores it, applies the area and
// ratio surcharges assigned to its stage and stores the result in Output. The helpers for
// components and model read those stored prices back instead of taking them as arguments, so the
// order of the setters matters as much as the arithmetic.
bool V_EvaluateMaterial::GlasGrundpreisErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr) return false;
  const V_GlasProdukt* produkt = kd->GetProdukt();
  const V_GlasLieferantenEinstellungen* le = kd->GetLieferantenEinstellungen();
  // Decides where the spacer surcharge joins the price: before the model surcharge when false,
  // after it when true.
  const bool abstandshalterAuswertung = le != nullptr && le->IsAbstandshalterAuswertung();

  if (!GrundpreisErmitteln()) {
    Error.AddTailDetailError(kGrundpreisFailed, 0);
    return false;
  }
  const V_Currency ermittlung = Output.GetKalkGrundpreis_Ermittlung();
  Output.SetKalkZuschlag_Produkt(
      ZuschlagErmitteln(produkt != nullptr ? produkt->GetProduktZuschlag() : nullptr, ermittlung, Output.AbrechnungsFlaeche));
  // Holds the determined price plus the product surcharge; the exchange surcharge joins only
  // later, in glasBasis.
  ZuschlagBasis = ermittlung + Output.GetKalkZuschlag_Produkt();

  const bool austausch = kd->IsSandwichProdukt() ? SandwichAustauschZuschlagErmitteln() : GlasAustauschZuschlagErmitteln();
  if (!austausch) {
    Error.AddTailDetailError(kAustauschFailed, 0);
    return false;
  }

  const V_Currency glasBasis = ermittlung + Output.GetKalkZuschlag_Produkt() + Output.GetKalkZuschlag_Glas();
  Output.SetKalkGrundpreis_Glas_Basis(glasBasis);
  // A copy is needed because StufenZuschlaegeAnwenden changes its third argument while still
  // calculating from its second.
  V_Currency grundpreisGlas = glasBasis;
  StufenZuschlaegeAnwenden(1, glasBasis, grundpreisGlas);
  if (in->GlaspreisZuschlagArt == 1) {
    Output.SetKalkZuschlag_Fix(in->GetGlaspreisZuschlag());
    grundpreisGlas += Output.GetKalkZuschlag_Fix();
  }
  // Must be stored before the component block below, since the spacer, gas, seal and step
  // surcharges read this value as their percentage basis.
  Output.SetKalkGrundpreis_Glas(grundpreisGlas);

  // A single pane has no cavity, so the component surcharges are determined only from two panes
  // on.
  if (in->Scheiben.Anzahl() > 1) {
    Output.SetKalkZuschlag_DruckAusgleich(DruckAusgleichZuschlagErmitteln());
    Output.SetKalkZuschlag_Absthalter(AbstandshalterZuschlagErmitteln());
    Output.SetKalkZuschlag_SekDichtung(SekundaerDichtungZuschlagErmitteln());
    Output.SetKalkZuschlag_GasFuellung(GasFuellungZuschlagErmitteln());
    V_Currency stufenGlas, randEinfaerb, kantenBearb;
    StufenZuschlaegeErmitteln(stufenGlas, randEinfaerb, kantenBearb);
    Output.SetKalkZuschlag_StufenGlas(stufenGlas);
    Output.SetKalkZuschlag_RandEinfaerb(randEinfaerb);
    Output.SetKalkZuschlag_KantenBearb(kantenBearb);
  }

  V_Currency glasPreisBasis = grundpreisGlas + Output.GetKalkZuschlag_SekDichtung() + Output.GetKalkZuschlag_GasFuellung() +
                              Output.GetKalkZuschlag_DruckAusgleich() + Output.GetKalkZuschlag_RandEinfaerb() +
                              Output.GetKalkZuschlag_StufenGlas() + Output.GetKalkZuschlag_KantenBearb();
  // The spacer surcharge counts once, here or in bruttoBasis. Take a price of 200, a spacer
  // surcharge of 20 and a model rate of 10 %. Added here, the model rate applies to 220 and gives
  // 242; added later, it applies to 200 and gives 240.
  if (!abstandshalterAuswertung) glasPreisBasis += Output.GetKalkZuschlag_Absthalter();
  Output.SetKalkGlasPreis_Basis(glasPreisBasis);
  V_Currency glasPreis = glasPreisBasis;
  StufenZuschlaegeAnwenden(2, glasPreisBasis, glasPreis);
  // ModellZuschlagErmitteln reads this price from Output, so it has to be stored first.
  Output.SetKalkGlasPreis(glasPreis);

  Output.SetKalkZuschlag_Modell(ModellZuschlagErmitteln());
  V_Currency bruttoBasis = glasPreis + Output.GetKalkZuschlag_Modell();
  if (abstandshalterAuswertung) bruttoBasis += Output.GetKalkZuschlag_Absthalter();
  // Kind 1 was a fixed amount added in the first round. Kind 2 is a percentage of everything
  // gathered so far, including model and spacer: 5 % on 240 adds 12.
  if (in->GlaspreisZuschlagArt == 2) {
    Output.SetKalkZuschlag_Prozentual(bruttoBasis * in->GlaspreisZuschlagSatz / 100);
    bruttoBasis += Output.GetKalkZuschlag_Prozentual();
  }
  Output.SetKalkGlaspreis_Brutto_Basis(bruttoBasis);
  V_Currency brutto = bruttoBasis;
  StufenZuschlaegeAnwenden(3, bruttoBasis, brutto);
  Output.SetKalkGlaspreis_Brutto(brutto);
  return true;
}

// Averages the prices of the main determination and the optional second one. With prices 40 and 50
// and a single size surcharge of 6, GlasBasisPreis becomes 45 and the stored base price (40 + 50 +
// 6) / 2 = 48. Without a main determination it succeeds and changes neither value.
bool V_EvaluateMaterial::GrundpreisErmitteln() {
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  V_GlasGrundPreisErmittlung* ermittlung = kd->GetGrundPreisErmittlung();
  if (ermittlung == nullptr) return true;
  std::vector<double> preise;
  std::vector<double> groessenZuschlaege;
  if (!PreisermittlungAuswerten(ermittlung, preise, groessenZuschlaege, true)) {
    Error.AddTailDetailError(kGrundpreisFailed, 0);
    return false;
  }
  if (V_GlasGrundPreisErmittlung* mittel = kd->GetArithmetischesMittel()) {
    if (!PreisermittlungAuswerten(mittel, preise, groessenZuschlaege, false)) {
      Error.AddTailDetailError(kMittelFailed, 0);
      return false;
    }
  }
  double a = std::accumulate(preise.begin(), preise.end(), 0.0);
  double b = a + std::accumulate(groessenZuschlaege.begin(), groessenZuschlaege.end(), 0.0);
  // The divisor is the number of prices, not of surcharges. With no price found, both sums stay 0
  // and no division by zero arises.
  if (preise.size() > 1) {
    a /= static_cast<double>(preise.size());
    b /= static_cast<double>(preise.size());
  }
  GlasBasisPreis = V_Currency(a);
  Output.SetKalkGrundpreis_Ermittlung(V_Currency(b));
  return true;
}

// Appends at most one price and one size surcharge to the vectors, so two calls can fill them for
// one average. It picks the entry with the smallest area limit that still covers the chargeable
// area: for 2.5 and limits 2, 3 and 5 it takes 3.
bool V_EvaluateMaterial::PreisermittlungAuswerten(V_GlasGrundPreisErmittlung* ermittlung, std::vector<double>& preise,
                                                  std::vector<double>& groessenZuschlaege, bool erste) {
  if (ermittlung == nullptr) return false;
  const V_GlasPreisermittlungListe& liste = ermittlung->GetPreisermittlungen();
  if (liste.GetCount() == 0) return true;
  const double flaeche = Output.AbrechnungsFlaeche;
  double besteDifferenz = kGroessteDifferenz;
  int gewaehlt = -1;
  for (int i = 0; i < liste.GetCount(); ++i) {
    const V_GlasPreisermittlung* e = liste.GetElementByIdx(i);
    // The negated comparison also drops a limit that is not a number, which a plain "less than"
    // would let through.
    if (e == nullptr || !(e->FlaechenGrenze >= flaeche)) continue;
    const double d = e->FlaechenGrenze - flaeche;
    // Strictly smaller, so the first of several entries with the same limit wins.
    if (d < besteDifferenz) {
      besteDifferenz = d;
      gewaehlt = i;
    }
  }
  // No fitting entry counts as success without a price, so it does not enter the average, unlike a
  // price of 0.
  if (gewaehlt < 0) return true;
  const V_GlasPreisermittlung* eintrag = liste.GetElementByIdx(gewaehlt);
  if (eintrag == nullptr) return false;
  // Only the main determination sets this member; the averaging one leaves it alone.
  if (erste) Preisermittlung = eintrag;
  double wert = 0.0;
  const V_GlasPreis* preis = eintrag->Preis.get();
  if (eintrag->IstEinzelPreis()) {
    if (const auto* p = dynamic_cast<const V_GlasPreis_EinzelPreis*>(preis)) wert = p->GetPreisValue().ToDouble();
  } else if (eintrag->IstPreisliste()) {
    wert = PreislisteAuswerten(dynamic_cast<const V_GlasPreis_PreisTabelle*>(preis));
  } else if (eintrag->IstPreistabelle()) {
    wert = PreistabelleAuswerten(dynamic_cast<const V_GlasPreis_PreisTabelle*>(preis));
  }
  // Unit 1 is a price per area: 30 at an area of 2 becomes 60. This comes before the size
  // surcharge, which is thus calculated on the scaled price.
  if (eintrag->Einheit == 1) wert *= flaeche;
  preise.push_back(wert);
  if (eintrag->MitGroessenZuschlag && ermittlung->GetGroessenZuschlaege().GetCount() > 0) {
    groessenZuschlaege.push_back(GroessenZuschlagErmitteln(&ermittlung->GetGroessenZuschlaege(), wert));
  }
  return true;
}

// A rate given in the input takes precedence over the supplier's table, which is searched only
// when that rate is 0 and a model number is set. On a glass price of 200, a rate of 5 gives 10.
V_Currency V_EvaluateMaterial::ModellZuschlagErmitteln() {
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr) return V_Currency();
  const V_Currency& glasPreis = Output.GetKalkGlasPreis();
  if (in->ModellZuschlagSatz != 0.0) return glasPreis * in->ModellZuschlagSatz / 100;
  if (in->ModellNummer == 0) return V_Currency();
  const V_GlasModellZuschlag* eintrag = ModellEintragSuchen(in->ModellNummer);
  if (eintrag == nullptr) return V_Currency();
  const double satz = kd->IsSandwichProdukt() ? eintrag->GetSandwichZuschlagSatz() : eintrag->GetGlasZuschlagSatz();
  return glasPreis * satz / 100;
}
