// The product's weight and the size limits of the whole product.
#include <cmath>

#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// The density of the interlayers against that of glass, per millimetre of interlayer.
constexpr double kZwischenschichtFaktor = 1.1;

// The aggregate's value takes the record's when the aggregate is not set, or when the record's is
// set and tighter; a record's 0.0 never replaces a set value.
void Merge(double& aggregat, double record, bool recordIstEnger) {
  // 0.0 stands for "not set". For a maximum, 3000 against a record's 2500 becomes 2500, and
  // against a record's 0.0 stays 3000; an unset aggregate takes whatever the record holds.
  if (aggregat == 0.0 || (record != 0.0 && recordIstEnger)) aggregat = record;
}

// A side ratio: the record's numerator and denominator when its ratio wins.
void MergeRatio(V_GlasMassgrenzen& aggregat, double aggregatRatio, double recordRatio, int zaehler, int nenner,
                void (V_GlasMassgrenzen::*set)(int, int)) {
  double wert = aggregatRatio;
  Merge(wert, recordRatio, recordRatio > aggregatRatio);
  // Numerator and denominator are written together and only when the record won, so the stored
  // pair always comes from a single record.
  if (wert != aggregatRatio) (aggregat.*set)(zaehler, nenner);
}

}  // namespace

double V_GlasProduktDataControler::CalcScheibeGewicht(double dicke, const V_GlasGlas* glas) {
  if (glas == nullptr) return 0.0;
  const double pure = glas->GetDickeListe().GetPureGlasDicke(dicke);
  double gewicht = pure * glas->GetGewicht();
  // The tolerance grows with the thickness, so a mere rounding difference is not taken for an
  // interlayer.
  if (glas->HasZwischenschichten() && std::fabs(dicke - pure) > (std::fabs(dicke) + 1.0) * 1e-13) {
    gewicht += (dicke - pure) * kZwischenschichtFaktor;
  }
  return gewicht;
}

// Sums the panes of the working product, so only changes made to it before the call count, and
// multiplies by the area.
bool V_GlasProduktDataControler::CalcProduktGewicht() {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  if (arbeit == nullptr) return false;
  double summe = 0.0;
  const int aufbau = arbeit->GetProduktAufbauArt();
  for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
    // Pane 1 counts whatever the build type; with build type 2 the loop ends at pane 3.
    if (nummer > 1 && aufbau < nummer) break;
    const V_GlasProduktScheibe* scheibe = arbeit->GetScheibe(nummer);
    const V_GlasGlas* glas = m_supplier != nullptr ? m_supplier->GetGlas(scheibe->GetIDGlas(), false) : nullptr;
    // A pane whose glass is not found adds nothing and does not fail the calculation.
    if (glas != nullptr) summe += CalcScheibeGewicht(scheibe->GetDicke(), glas);
  }
  // An area given in the request goes before the one from its geometry.
  const double flaeche = m_request->GetFlaeche() > 0.0 ? m_request->GetFlaeche() : m_request->GetGeomFlaeche();
  m_request->SetGewicht(flaeche * summe);
  return true;
}

// Adds to the members m_produktGewicht and m_massgrenzen without resetting them, so it is meant to
// run once per pane.
bool V_GlasProduktDataControler::AddScheibeWerte(const V_GlasProduktScheibe* scheibe, const V_GlasGlas* glas) {
  if (glas == nullptr || scheibe == nullptr) return false;
  m_produktGewicht += CalcScheibeGewicht(scheibe->GetDicke(), glas);
  const V_GlasDicke* eintrag = glas->GetDickeListe().GetElementByDicke(scheibe->GetDicke());
  // A thickness missing from the glass's list brings no limits and still succeeds, with its weight
  // already added.
  return eintrag == nullptr || MergeMassgrenzen(eintrag->GetMassgrenzen());
}

// Narrows the limits collected so far by one record, keeping the tighter value of each. An
// inactive record changes nothing.
bool V_GlasProduktDataControler::MergeMassgrenzen(const V_GlasMassgrenzen& record) {
  if (!record.IsAktiv()) return true;
  struct Grenze {
    double (V_GlasMassgrenzen::*get)() const;
    void (V_GlasMassgrenzen::*set)(double);
    bool kleinerIstEnger;  // a maximum: the smaller value wins; a minimum or threshold: the greater
  };
  static constexpr Grenze kGrenzen[] = {
      {&V_GlasMassgrenzen::GetMaxFlaeche, &V_GlasMassgrenzen::SetMaxFlaeche, true},
      {&V_GlasMassgrenzen::GetMinBreite, &V_GlasMassgrenzen::SetMinBreite, false},
      {&V_GlasMassgrenzen::GetMaxBreite, &V_GlasMassgrenzen::SetMaxBreite, true},
      {&V_GlasMassgrenzen::GetMinHoehe, &V_GlasMassgrenzen::SetMinHoehe, false},
      {&V_GlasMassgrenzen::GetMaxHoehe, &V_GlasMassgrenzen::SetMaxHoehe, true},
      {&V_GlasMassgrenzen::GetKantenLaenge, &V_GlasMassgrenzen::SetKantenLaenge, false},
  };
  V_GlasMassgrenzen& a = m_massgrenzen;
  a.SetAktiv(true);
  for (const Grenze& g : kGrenzen) {
    double wert = (a.*g.get)();
    const double neu = (record.*g.get)();
    // Minimum widths of 200 and 300 give 300, maximum widths of 3000 and 2500 give 2500.
    Merge(wert, neu, g.kleinerIstEnger ? neu < wert : neu > wert);
    (a.*g.set)(wert);
  }
  MergeRatio(a, a.GetSeitenVerhaeltnis1(), record.GetSeitenVerhaeltnis1(), record.GetSeitenVerhaeltnis1Zaehler(),
             record.GetSeitenVerhaeltnis1Nenner(), &V_GlasMassgrenzen::SetSeitenVerhaeltnis1);
  MergeRatio(a, a.GetSeitenVerhaeltnis2(), record.GetSeitenVerhaeltnis2(), record.GetSeitenVerhaeltnis2Zaehler(),
             record.GetSeitenVerhaeltnis2Nenner(), &V_GlasMassgrenzen::SetSeitenVerhaeltnis2);
  return true;
}
