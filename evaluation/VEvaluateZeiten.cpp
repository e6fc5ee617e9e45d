/*
 * Collects the time tables of all filters that fit a unit, then turns each table entry into a time
 * and workplace item whose quantity comes from a formula. Evaluate drives the run: FilterPasst
 * selects, ZeitenErmitteln fills the list held in m_zeitenListe, and MengenformelAuswerten
 * supplies each quantity. The list is handed over only when every formula has succeeded. Messages
 * gather in m_error and reach the log through one common failure path.
 */
#include "evaluation/VEvaluateZeiten.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bo/prices/VGlasBoGlasUserZeitFilter.h"
#include "fnd/IFormularInterpreter.h"
#include "fnd/XValues.h"
#include "panecore/VGlasUserZeitFilter.h"
#include "panecore/VGlasUserZeitTabelle.h"
#include "supply/VGlasDataSupplier.h"

namespace {

constexpr const char* kSourceFile = "VEvaluateZeiten";
constexpr int kLineEvaluate = 98;

// Dimensions are in mm: 1200 by 800 gives 1.2 * 0.8 = 0.96 m².
double FlaecheQm(const V_EvaluateZeitenEinheit& e) { return (e.masse1 / 1000.0) * (e.masse2 / 1000.0); }

// 1 matches anything; another value must equal the unit's.
bool Passt(int filterWert, int einheitWert) { return filterWert == 1 || filterWert == einheitWert; }

}  // namespace

// Evaluate clears the pointer on its returns, so a list is left here mainly after a direct call of
// ZeitenErmitteln.
V_EvaluateZeiten::~V_EvaluateZeiten() { delete m_zeitenListe; }

bool V_EvaluateZeiten::FilterPasst(const V_GlasUserZeitFilter& f, const V_EvaluateZeitenEinheit& e) {
  const int fuellung = f.GetFuellungsTyp();
  if (!(fuellung == 1 || (fuellung == 2 && !e.sandwich) || (fuellung == 3 && e.sandwich))) return false;
  if (!Passt(f.GetMaterialArt(), e.materialArt)) return false;
  if (!Passt(f.GetMontageArt(), e.montageArt)) return false;
  if (!Passt(f.GetFensterForm(), e.fensterForm)) return false;
  // The flags work one way: a set flag demands the property, an unset one accepts units with and
  // without it.
  if (f.IsFIB() && !e.fib) return false;
  if (f.IsStufenglas() && !e.stufenglas) return false;
  double v = 0.0;
  switch (f.GetZeitFilter()) {
    case 2: v = FlaecheQm(e); break;
    case 3: v = e.energieMautMenge; break;
    case 4: v = std::max(e.masse1, e.masse2); break;
    case 5: v = std::min(e.masse1, e.masse2); break;
    default: return true;  // kinds 1 and 6: no measure
  }
  // The lower limit is exclusive and the upper inclusive, so adjoining ranges do not overlap: with
  // 0 to 1 and 1 to 2, a value of exactly 1 fits the first alone.
  return f.GetFilterWertVon() < v && v <= f.GetFilterWertBis();
}

bool V_EvaluateZeiten::Evaluate(const V_EvaluateZeitenEinheit& einheit, V_ExchangeItemClass* reply, V_ErrorLog* log) {
  const auto fail = [&] {
    if (log != nullptr) log->AddError(m_error);
    return false;
  };
  try {
    V_Kid_Array tabellen;
    std::unique_ptr<V_GlasBO_GlasUserZeitFilterListe> filter(
        m_dataSupplier != nullptr ? m_dataSupplier->GetGlasUserZeitFilterListe() : nullptr);
    if (filter == nullptr) {
      m_error.AddTailDetailError(L"EvaluateZeiten: Load GlasUserZeitFilterListe failed!");
      return fail();
    }
    for (int i = 0; i < filter->GetAnzahl(); ++i) {
      V_GlasBO_GlasUserZeitFilter* bo = filter->GetElement(i);
      const V_GlasUserZeitFilter* daten = bo != nullptr ? bo->GetDataObject(true) : nullptr;
      if (daten != nullptr && FilterPasst(*daten, einheit) && daten->GetZeitTabelle().IsValid()) {
        tabellen.Add(daten->GetZeitTabelle());
      }
    }
    filter.reset();

    // A direct call of ZeitenErmitteln may have left a list behind; without this its items would
    // leak or mix with the new ones.
    delete m_zeitenListe;
    m_zeitenListe = new V_ExchangeItemSequence(L"zeitenliste");
    if (!ZeitenErmitteln(einheit, tabellen)) {
      // Items built before the failing formula go with the list, so the reply never gets a partial
      // result.
      delete m_zeitenListe;
      m_zeitenListe = nullptr;
      return fail();
    }
    if (reply != nullptr) {
      reply->AddItem(m_zeitenListe);
    } else {
      delete m_zeitenListe;
    }
    // The list now belongs to the reply or is already deleted; a pointer kept here would be
    // deleted a second time by the next run or the destructor.
    m_zeitenListe = nullptr;
    return true;
  } catch (...) {
    V_Error report(m_error);
    FND_ReportUncaughtException(report.MitSammelModus(), L"...", kSourceFile, kLineEvaluate);
    delete m_zeitenListe;
    m_zeitenListe = nullptr;
    return fail();
  }
}

bool V_EvaluateZeiten::ZeitenErmitteln(const V_EvaluateZeitenEinheit& einheit, const V_Kid_Array& tabellen) {
  if (m_zeitenListe == nullptr) m_zeitenListe = new V_ExchangeItemSequence(L"zeitenliste");
  for (int t = 0; t < tabellen.GetCount(); ++t) {
    const V_ID& id = tabellen.GetAt(t);
    // Invalid ids and unknown tables are skipped, not treated as failures.
    if (!id.IsValid() || m_dataSupplier == nullptr) continue;
    const V_GlasUserZeitTabelle* tabelle = m_dataSupplier->GetGlasUserZeitTabelle(id, false);
    if (tabelle == nullptr) continue;
    const V_GlasUserZeitEntryListe& entries = tabelle->GetEntryListe();
    for (int i = 0; i < entries.Anzahl(); ++i) {
      const V_GlasUserZeitEntry& entry = *entries.GetElementByIdx(i);
      double menge = 0.0;
      // Evaluated before the item is created, so a refused formula leaves no loose item to free.
      if (!MengenformelAuswerten(einheit, entry.GetFormel(), menge)) return false;
      auto* zeit = new V_ExchangeItemClass(L"glaszeit");
      // An entry time of 5 with the formula G03 on 0.96 m² gives 4.8.
      zeit->AddValue(L"zeit", X_Double(entry.GetZeit() * menge));
      zeit->AddValue(L"platz", X_Int32(entry.GetPlatz()));
      m_zeitenListe->AddItem(zeit);
    }
  }
  return true;
}

bool V_EvaluateZeiten::MengenformelAuswerten(const V_EvaluateZeitenEinheit& einheit, const V_LStringW& formel,
                                             double& menge) {
  // Set first, so the caller reads 0 when the formula is refused.
  menge = 0.0;
  V_FormularValueVarList variablen;
  variablen.Add(L"G01", V_FormularValue(1.0, V_LStringW()));
  variablen.Add(L"G02", V_FormularValue(einheit.kantenlaenge, V_LStringW()));
  variablen.Add(L"G03", V_FormularValue(FlaecheQm(einheit), V_LStringW()));
  std::unique_ptr<IFormularInterpreter> interpreter(IFormularInterpreter::CreateInstance());
  interpreter->SetDecimalPoint(L'.');
  V_FormularValue ergebnis;
  V_FormularError fehler;
  if (!interpreter->Evaluate(formel, variablen, ergebnis, fehler)) {
    m_error.AddTailDetailError(L"Mengenformel auswerten failed!");
    m_error.AddTailDetailError(fehler.GetError());
    return false;
  }
  // The magnitude is tested, so negative quantities pass through. A result that is not a number
  // fails the comparison and counts as 0.
  if (std::fabs(ergebnis.GetValue()) > 1e-13) menge = ergebnis.GetValue();
  return true;
}
