// V_EvaluateMaterial: the amount of one surcharge object and the price lookups.
#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasPreisgruppe.h"
#include "supply/VGlasDataSupplier.h"

// The first entry that covers the unit and has a usable surcharge decides, so the order of the
// list matters. Without a list, an input or such an entry the result is 0.
double V_EvaluateMaterial::GroessenZuschlagErmitteln(const V_GlasGroessenZuschlagListe* liste, double basis) const {
  const V_EvaluationInputDaten* in = V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten();
  if (liste == nullptr || in == nullptr) return 0.0;
  for (int i = 0; i < liste->GetCount(); ++i) {
    const V_GlasGroessenZuschlag* e = liste->GetElementByIdx(i);
    // Both limits are inclusive: a unit of exactly the limit size still fits.
    if (e->GrenzeMass2 < in->Mass2 || e->GrenzeMass1 < in->Mass1) continue;
    const V_GlasZuschlag* z = e->Zuschlag.get();
    // An entry without a single price or percentage is passed over, so a later one can still
    // decide.
    if (z == nullptr || !(z->IsEinzelPreis() || z->IsProzentsatz())) continue;
    const double minimum = z->GetMindestZuschlagPreis().ToDouble();
    double x = 0.0;
    if (z->IsEinzelPreis()) {
      const auto* preis = dynamic_cast<const V_GlasPreis_EinzelPreis*>(z->GetPreis());
      if (preis == nullptr) return 0.0;
      x = preis->GetPreisValue().ToDouble();
    } else {
      // A basis of 200 at 5 percent gives 10; with a minimum of 15 the method then answers 15.
      x = basis * z->Prozentsatz / 100;
    }
    return minimum > x ? minimum : x;
  }
  return 0.0;
}

// The column is the first whose limit is not negative, the row the first whose limit reaches the
// billed area. Both count from 1, so that 0 can mean not found.
double V_EvaluateMaterial::PreislisteAuswerten(const V_GlasPreis_PreisTabelle* t) const {
  if (t == nullptr) return 0.0;
  const int spalten = static_cast<int>(t->Spalten.size());
  int c = 0;
  for (int i = 0; i < spalten && c == 0; ++i) {
    if (t->Spalten[static_cast<std::size_t>(i)].Grenze >= 0.0) c = i + 1;
  }
  int r = 0;
  for (std::size_t i = 0; i < t->Zeilen.size() && r == 0; ++i) {
    if (t->Zeilen[i].Grenze >= Output.AbrechnungsFlaeche) r = static_cast<int>(i) + 1;
  }
  // Without a column or a row there is no cell: the index would name another one.
  if (c == 0 || r == 0) return 0.0;
  // Cells lie row by row: with three columns, c = 1 and r = 2 give index 3, the first cell of the
  // second row.
  const long long index = (c - 1) + static_cast<long long>(spalten) * (r - 1);
  if (index < 0 || index >= static_cast<long long>(t->Werte.size())) return 0.0;
  return t->Werte[static_cast<std::size_t>(index)].GetPreis().ToDouble();
}

// The second billed dimension picks the column and the first one the row, each by the first limit
// not below it. With limits 500, 1000 and 1500 a dimension of 1000 takes index 1; one of 1600
// finds none and the price is 0.
double V_EvaluateMaterial::PreistabelleAuswerten(const V_GlasPreis_PreisTabelle* t) const {
  if (t == nullptr || t->Spalten.empty() || t->Zeilen.empty()) return 0.0;
  long long spalte = -1;
  for (std::size_t i = 0; i < t->Spalten.size() && spalte < 0; ++i) {
    if (t->Spalten[i].Grenze >= Output.AbrechnungsMass2) spalte = static_cast<long long>(i);
  }
  long long zeile = -1;
  for (std::size_t i = 0; i < t->Zeilen.size() && zeile < 0; ++i) {
    if (t->Zeilen[i].Grenze >= Output.AbrechnungsMass1) zeile = static_cast<long long>(i);
  }
  if (spalte < 0 || zeile < 0) return 0.0;
  const long long index = spalte + static_cast<long long>(t->Spalten.size()) * zeile;
  if (index >= static_cast<long long>(t->Werte.size())) return 0.0;
  return t->Werte[static_cast<std::size_t>(index)].GetPreis().ToDouble();
}

double V_EvaluateMaterial::PreisgruppenPreisErmitteln(const V_ID& preisgruppe) {
  if (DataSupplier == nullptr) return 0.0;
  const V_GlasPreisgruppe* gruppe = DataSupplier->GetPreisgruppe(preisgruppe, false);
  return gruppe != nullptr ? gruppe->GetPreis().ToDouble() : 0.0;
}

// Kinds 1 and 7 and unknown kinds set no amount of their own, but still pass through the minimum
// at the end.
V_Currency V_EvaluateMaterial::ZuschlagErmitteln(const V_GlasZuschlag* z, const V_Currency& basis, const double& menge) {
  if (z == nullptr) return V_Currency();
  V_Currency wert;
  bool mitMenge = true;
  switch (z->Art) {
    case 1:
    case 7:
      mitMenge = false;
      break;
    case 2:
      if (const auto* p = dynamic_cast<const V_GlasPreis_EinzelPreis*>(z->GetPreis())) wert = p->GetPreisValue();
      break;
    case 3:
      if (z->Preisgruppe.IsValid()) wert = V_Currency(PreisgruppenPreisErmitteln(z->Preisgruppe));
      break;
    case 4:
      if (const auto* t = dynamic_cast<const V_GlasPreis_PreisTabelle*>(z->GetPreis())) wert = V_Currency(PreislisteAuswerten(t));
      break;
    case 5:
      if (const auto* t = dynamic_cast<const V_GlasPreis_PreisTabelle*>(z->GetPreis())) wert = V_Currency(PreistabelleAuswerten(t));
      break;
    case 6:
      wert = basis * z->Prozentsatz / 100;
      // A percentage of the basis is already a whole amount, so the quantity must not multiply it
      // again.
      mitMenge = false;
      break;
    default:
      break;
  }
  if (mitMenge && (z->Einheit == 1 || z->Einheit == 2)) wert = wert * menge;
  // The minimum is compared after the quantity: a price of 2 times 3 is 6, and a minimum of 10
  // then answers 10.
  return wert < z->GetMindestZuschlagPreis() ? z->GetMindestZuschlagPreis() : wert;
}
