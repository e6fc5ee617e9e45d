// V_EvaluateMaterial: chargeable sizes and area, the area and ratio surcharges, discount and net
// price, energy and toll.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasDickeSandwich.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VStdRunderAufNkStellen.h"

namespace {

// Values up to this size count as zero, so rounding residue in a rate or dimension is not taken
// for a real value.
constexpr double kNull = 1e-13;
// Step counts beyond this are not held exactly by a 64-bit count.
constexpr double kMostSteps = 9.0e18;

// basis × percentage / 100, or 0 for a percentage of (about) zero.
V_Currency Prozent(const V_Currency& basis, double satz) {
  return std::fabs(satz) > kNull ? basis * satz / 100 : V_Currency();
}

}  // namespace

// Rounds up to the next multiple of step: 1001 with step 30 gives a quotient of 33.37 and becomes
// 34 × 30 = 1020. An excess of up to a thousandth of a step is dropped, so 990.02 becomes 990 and
// not 1020.
void V_EvaluateMaterial::RasterAufrunden(double& size, int step) {
  if (step < 1) return;
  const double q = size / step;
  // Converting a quotient outside the 64-bit range to an integer would be undefined behaviour, so
  // such sizes stay as they are.
  if (!std::isfinite(q) || std::fabs(q) >= kMostSteps) return;
  auto n = static_cast<std::int64_t>(q);  // toward zero
  if (std::fabs(q - static_cast<double>(n)) > 0.001) ++n;
  size = static_cast<double>(n) * step;
}

// The two dimensions may be swapped only if no sandwich article in the panes has an orientation. A
// pane without glass forbids the swap, while a thickness that is missing or not of the sandwich
// type is merely passed over.
bool V_EvaluateMaterial::SandwichMasseTauschbar() const {
  const V_EvaluationInputDaten* in = V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten();
  if (in == nullptr) return false;
  for (int i = 0; i < in->Scheiben.Anzahl(); ++i) {
    const V_EvaluationScheibe* scheibe = in->Scheiben.GetElementByIdx(i);
    if (scheibe == nullptr || scheibe->Glas == nullptr) return false;
    if (!scheibe->Glas->IsSandwich()) continue;
    const auto* dicke = dynamic_cast<const V_GlasDicke_Sandwich*>(scheibe->Glas->GetDickeListe().GetElementByDicke(scheibe->Dicke));
    if (dicke == nullptr) continue;
    const V_GlasSandwichArtikelListe& artikel = dicke->GetSandwichArtikelListe();
    for (int k = 0; k < artikel.GetCount(); ++k) {
      if (artikel.GetElementByIdx(k)->Ausrichtung != 0) return false;
    }
  }
  return true;
}

// Sides are first swapped, then raised to the minimum edge, then rounded to the grid, so a raised
// side also ends on the grid. A sandwich of 800 × 1203 with step 30 and no minimum becomes 1230 ×
// 810 if swapping is allowed. The area is derived last, from these final sizes.
void V_EvaluateMaterial::AbrechnungsMasseErmitteln() {
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr) return;
  double a = in->Mass1;
  double b = in->Mass2;
  const V_GlasProdukt* produkt = kd->GetProdukt();
  if (produkt != nullptr && produkt->IsSandwich() && SandwichMasseTauschbar() && b > a) std::swap(a, b);
  const double minKante = produkt != nullptr ? produkt->GetMindestKantenlaenge() : 0.0;
  if (minKante > a) a = minKante;
  if (minKante > b) b = minKante;
  int step = 0;
  // An existing base price determination decides the step even if it gives 0; the supplier's value
  // is used only when there is none.
  if (kd->GetGrundPreisErmittlung() != nullptr) {
    step = kd->GetGrundPreisErmittlung()->GetRastersprung();
  } else if (kd->GetLieferantenEinstellungen() != nullptr) {
    step = kd->GetLieferantenEinstellungen()->GetRastersprung();
  }
  if (step >= 1) {
    RasterAufrunden(a, step);
    RasterAufrunden(b, step);
  }
  Output.AbrechnungsMass1 = a;
  Output.AbrechnungsMass2 = b;
  KantenMenge = in->KantenMenge;
  FlaecheErmitteln();
}

// Keeps two areas: IstFlaeche stays the computed one, while AbrechnungsFlaeche is raised to the
// product's minimum. With 0.3 computed and a minimum of 0.5, prices use 0.5 but the area surcharge
// still looks up 0.3.
void V_EvaluateMaterial::FlaecheErmitteln() {
  double flaeche = (Output.AbrechnungsMass2 / 1000) * (Output.AbrechnungsMass1 / 1000);
  V_StdRunderAufNkStellen(2).Runde(flaeche);
  IstFlaeche = flaeche;
  Output.AbrechnungsFlaeche = flaeche;
  const V_GlasProdukt* produkt = V_EvaluationKonstruktionsDaten::Instance()->GetProdukt();
  if (produkt != nullptr && produkt->GetMindestFlaeche() > flaeche) Output.AbrechnungsFlaeche = produkt->GetMindestFlaeche();
}

bool V_EvaluateMaterial::FlaechenZuschlagErmitteln(const V_Currency& basis, const int& stufe) {
  double satz = 0.0;
  if (const V_GlasLieferantenEinstellungen* le = V_EvaluationKonstruktionsDaten::Instance()->GetLieferantenEinstellungen()) {
    const V_GlasFlaechenVerhaeltnisZuschlagListe& liste = le->GetFlaechenZuschlagListe();
    for (int i = 0; i < liste.GetCount(); ++i) {
      // There is no break, so the last entry whose limit is reached wins. With limits 2, 4 and 6
      // in rising order, an area of 5 takes the rate of 4; below the first limit the rate stays 0.
      const V_GlasFlaechenVerhaeltnisZuschlag* e = liste.GetElementByIdx(i);
      if (e->Flaeche <= IstFlaeche) satz = e->Prozentsatz;
    }
  }
  Output.FlaechenZuschlagStufe = stufe;
  Output.FlaechenZuschlagSatz = satz;
  Output.SetKalkGlasFlaechenZuschlagPreis(Prozent(basis, satz));
  return true;
}

bool V_EvaluateMaterial::VerhaeltnisZuschlagErmitteln(const V_Currency& basis, const int& stufe) {
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr) return false;
  // Uses the dimensions as entered, not the raised and rounded chargeable ones.
  const double gross = std::max(in->Mass1, in->Mass2);
  const double klein = std::min(in->Mass1, in->Mass2);
  if (std::fabs(gross) <= kNull) return false;
  const double verhaeltnis = klein / gross;
  double satz = 0.0;
  if (const V_GlasLieferantenEinstellungen* le = kd->GetLieferantenEinstellungen()) {
    const V_GlasFlaechenVerhaeltnisZuschlagListe& liste = le->GetVerhaeltnisZuschlagListe();
    // Searches from the end and stops at the first entry whose ratio is not below the pane's. With
    // entries 1:4, 1:6 and 1:10, a pane of 500 × 4000 has 0.125: 1:10 is too small, so 1:6
    // applies. The result depends on the list order.
    for (int i = liste.GetCount() - 1; i >= 0; --i) {
      const V_GlasFlaechenVerhaeltnisZuschlag* e = liste.GetElementByIdx(i);
      if (e->Nenner > 0 && static_cast<double>(e->Zaehler) / static_cast<double>(e->Nenner) >= verhaeltnis) {
        satz = e->Prozentsatz;
        break;
      }
    }
  }
  Output.VerhaeltnisZuschlagStufe = stufe;
  Output.VerhaeltnisZuschlagSatz = satz;
  Output.SetKalkVerhaeltnisZuschlagPreis(Prozent(basis, satz));
  return true;
}

// Splits the gross glass price and the price in KalkSprossenPreis into a part subject to the glass
// discount and a part that is not, then discounts only the first. It needs the gross glass price
// from GlasGrundpreisErmitteln.
bool V_EvaluateMaterial::RabattUndNettoPreisErmitteln() {
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  const int art = in != nullptr ? in->GlaspreisZuschlagArt : 0;
  const double rate = kd->GetRabattSatz();
  V_Currency rabattfaehig;
  V_Currency nichtRabattfaehig;
  // With these two kinds the gross glass price is exempt from the discount.
  if (art == 3 || art == 4) {
    nichtRabattfaehig = Output.GetKalkGlaspreis_Brutto();
  } else {
    rabattfaehig = Output.GetKalkGlaspreis_Brutto();
  }
  Output.GlasRabattSatz = rate;
  const V_Currency preis = Output.GetKalkSprossenPreis();
  const V_Currency& liste = SprossenListenPreis;
  const V_GlasLieferantenEinstellungen* le = kd->GetLieferantenEinstellungen();
  if (in != nullptr && in->SprossenPreisModus == 5) {
    nichtRabattfaehig += preis;
  } else if (le != nullptr && le->IsSprossenMitGlasRabatt()) {
    rabattfaehig += preis;
    // Expresses the whole reduction against the list price. For list 100, price 80 and a rate of
    // 10 %, it is 20 + 8 = 28, hence 28 %. The branch without glass discount yields 20 %.
    const V_Currency x = liste - preis + preis * rate / 100;
    Output.SprossenRabattSatz = liste > V_Currency() ? x.ToDouble() * 100 / liste.ToDouble() : Output.GlasRabattSatz;
  } else {
    nichtRabattfaehig += preis;
    const V_Currency x = liste - preis;
    if (liste > V_Currency()) Output.SprossenRabattSatz = x.ToDouble() * 100 / liste.ToDouble();
  }
  rabattfaehig = rabattfaehig - rabattfaehig * rate / 100;
  Output.SetKalkMaterialPreis_Netto(nichtRabattfaehig + rabattfaehig);
  Output.SetKalkMaterialRabatt(Output.GetKalkMaterialPreis_Brutto() - Output.GetKalkMaterialPreis_Netto());
  return true;
}

// Toll and energy are rates times one quantity, added after the discount and so not reduced by it:
// net 100, rates 0.5 and 1.2 and quantity 10 give 117. The net price must already be stored by
// RabattUndNettoPreisErmitteln.
bool V_EvaluateMaterial::EnergieUndMautZuschlagErmitteln() {
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  const double menge = in != nullptr ? in->EnergieMautMenge : 0.0;
  if (const V_GlasLieferantenEinstellungen* le = kd->GetLieferantenEinstellungen()) {
    Output.SetKalkZuschlag_Maut(le->GetPreisZuschlag_Maut() * menge);
    Output.SetKalkZuschlag_Energie(le->GetPreisZuschlag_Energie() * menge);
  }
  Output.SetKalkGesamtMaterialPreis(Output.GetKalkMaterialPreis_Netto() + Output.GetKalkZuschlag_Maut() +
                                    Output.GetKalkZuschlag_Energie());
  return true;
}
