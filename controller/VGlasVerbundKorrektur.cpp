// Service 58: the laminate build-ups of all stored glasses corrected, so that every layer of a
// laminated (or laminated ornament) glass names a glass and an interlayer of the glass's own
// supplier.
//
// Every glass row is visited in the find's order. A glass is corrected on a copy of its data object:
// for each laminated thickness its layers from the last to the first, each by its glass (another
// supplier's glass: that supplier's glass of the same short name, with the layer's thickness when
// it offers it, else its first thickness; none of that name: the layer is removed) and then, unless
// removed, by its interlayer (likewise by short name, or removed); then the first layer's interlayer
// is cleared (it has none). A replacement glass without thicknesses leaves the layer's thickness as
// it is. A changed glass goes back to its row through the row's exchange item and is updated at
// once. Each repair adds one message, in the order the repairs happen.
//
// Everything runs in one transaction, which ends on every path: a Begin that fails answers the empty
// list with "valid" false and the reason; a find that answers no list: rolled back, the empty list;
// no rows: the empty transaction committed, the empty list; a failed update:
// rolled back, and the reply holds neither list nor tail (the answer false); a failed commit has
// ended the transaction itself, answered the same way. When glasses were updated, the change time
// of GLAS_GLAS is recorded in the same transaction, so that list caches and the reload agent of every
// process see the correction with it. No rights are checked; the input is not read.
#include <memory>

#include "bo/component/VGlasBoGlas.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "controller/VGlasProduktDataControler.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VWorkSpace.h"
#include "fnd/VEvaluateString.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasVerbundstoff.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace {

// The glass under correction and where its messages go.
struct Korrektur {
  V_GlasDataSupplier& supplier;
  const V_GlasGlas& glas;
  V_LStringW lieferantKurzBez;
  double dicke = 0.0;  // of the laminated thickness being repaired
  V_ExchangeItemSequence& meldungen;
  bool changed = false;

  void Melde(const wchar_t* key, const V_LStringW& p1, const V_LStringW& p2 = {}, const V_LStringW& p3 = {}) {
    const V_LStringW text = V_GlasResource::Instance()->GetText(key);
    V_LStringW filled;
    EvaluateString(filled, text, p1, p2, p3, NoError());
    auto* item = new V_ExchangeItemClass(L"gvm_glas_verbundaufbau_meldung");
    item->AddValue(L"lieferant_kurzbez", X_String(lieferantKurzBez));
    item->AddValue(L"gvm_glas_key", X_String(glas.GetKurzBez()));
    item->AddValue(L"gvm_glas_dicke", X_Double(dicke));
    item->AddValue(L"gvm_glas_meldung", X_String(filled));
    meldungen.AddItem(item);
  }

  // The layer's glass; true when the layer was removed.
  bool SchichtGlas(V_GlasVerbundElementListe& schichten, int index) {
    V_GlasVerbundElement& schicht = *schichten.GetElementByIdx(index);
    if (!schicht.GetIDGlas().IsValid()) return false;
    const V_GlasGlas* schichtGlas = supplier.GetGlas(schicht.GetIDGlas(), false);
    if (schichtGlas == nullptr || schichtGlas->GetIDLieferant() == glas.GetIDLieferant()) return false;
    const V_LStringW kurzBez = schichtGlas->GetKurzBez();
    const V_GlasGlas* ersatz = supplier.GetGlasByKurzBez(glas.GetIDLieferant(), kurzBez, false);
    changed = true;
    if (ersatz == nullptr) {
      schichten.RemoveAt(index);
      Melde(L"GLAS_CORRECT_VERBUNDGLASAUFBAU_SCHEIBE_DELETE", kurzBez);
      return true;
    }
    schicht.SetIDGlas(ersatz->GetKid());
    Melde(L"GLAS_CORRECT_VERBUNDGLASAUFBAU_SCHEIBE", kurzBez);
    const V_GlasDickeListe& dicken = ersatz->GetDickeListe();
    if (dicken.GetElementByDicke(schicht.GetDicke()) == nullptr && dicken.GetCount() > 0) {
      const double neu = dicken.GetElementByIdx(0)->GetDicke();
      Melde(L"GLAS_CORRECT_VERBUNDGLASAUFBAU_SCHEIBE_DICKE", MakeString(schicht.GetDicke(), 2, true), kurzBez,
            MakeString(neu, 2, true));
      schicht.SetDicke(neu);
    }
    return false;
  }

  void SchichtVerbundstoff(V_GlasVerbundElementListe& schichten, int index) {
    V_GlasVerbundElement& schicht = *schichten.GetElementByIdx(index);
    if (!schicht.GetIDVerbundstoff().IsValid()) return;
    const V_GlasVerbundstoff* stoff = supplier.GetVerbundstoff(schicht.GetIDVerbundstoff(), false);
    if (stoff == nullptr || stoff->GetIDLieferant() == glas.GetIDLieferant()) return;
    const V_LStringW kurzBez = stoff->GetKurzBez();
    const V_GlasVerbundstoff* ersatz = supplier.GetVerbundstoffByKurzBez(glas.GetIDLieferant(), kurzBez, false);
    changed = true;
    if (ersatz != nullptr) {
      schicht.SetIDVerbundstoff(ersatz->GetKid());
      Melde(L"GLAS_CORRECT_VERBUNDGLASAUFBAU_VERBUNDSTOFF", kurzBez);
    } else {
      schichten.RemoveAt(index);
      Melde(L"GLAS_CORRECT_VERBUNDGLASAUFBAU_VERBUNDSTOFF_DELETE", kurzBez);
    }
  }

  void Dicke(V_GlasDicke_Verbund& verbund) {
    dicke = verbund.GetDicke();
    V_GlasVerbundElementListe& schichten = verbund.GetVerbundElementListe();
    for (int i = schichten.GetCount() - 1; i >= 0; --i) {
      if (schichten.GetElementByIdx(i) == nullptr) continue;
      if (!SchichtGlas(schichten, i)) SchichtVerbundstoff(schichten, i);
    }
    V_GlasVerbundElement* erste = schichten.GetElementByIdx(0);
    if (erste != nullptr && erste->GetIDVerbundstoff().IsValid()) {
      erste->SetIDVerbundstoff(V_ID());
      changed = true;
    }
  }
};

// Writes the corrected glass into its row; false when the update failed.
bool Zurueckschreiben(const V_GlasGlas& glas, V_GlasBO_Glas& row, IWorkSpace& ws) {
  V_ExchangeItemClass item(L"bo");
  glas.ToExchangeItem(&item, nullptr);
  row.FromExchangeItem(&item, nullptr);
  return ws.Update(&row);
}

}  // namespace

bool V_GlasProduktDataControler::CorrectVerbundglasAufbau(V_ExchangeItemClass* /*input*/, V_ExchangeItemClass* reply,
                                                          V_Error& error, IWorkSpace** workspace) {
  if (reply == nullptr) return false;
  IWorkSpace* ws = workspace != nullptr ? *workspace : nullptr;
  auto meldungen = std::make_unique<V_ExchangeItemSequence>(L"glas_verbundaufbau_meldung_liste");
  if (ws == nullptr || m_supplier == nullptr || !ws->Begin(V_LockList())) {
    error.AddTailErrKey(L"GLAS_ERR_CORRECT_VERBUNDGLASAUFBAU_BEGIN");
    reply->AddItem(meldungen.release());
    return WriteErrorLog(reply, error, false);
  }
  V_GlasBO_Glas probe;
  std::unique_ptr<IStorableSequenz> found(ws->MultiFind(&probe, 50, false));
  auto* rows = dynamic_cast<V_GlasBO_GlasListe*>(found.get());
  if (rows == nullptr) {
    ws->Rollback();  // nothing was changed
    reply->AddItem(meldungen.release());
    return WriteErrorLog(reply, error, true);
  }
  bool updated = false;
  for (int i = 0; i < rows->GetAnzahl(); ++i) {
    V_GlasBO_Glas* row = rows->GetElement(i);
    const V_GlasGlas* stored = row != nullptr ? m_supplier->GetGlas(row->GetKid(), true) : nullptr;
    if (stored == nullptr || !(stored->IsVerbundGlas() || stored->IsOrnamentVerbundGlas())) continue;
    // The copy is corrected: the row's own object may be rebuilt by the look-ups below.
    std::unique_ptr<V_GlasGlas> glas(stored->CreateCopy());
    const V_GlasLieferant* lieferant = m_supplier->GetLieferant(glas->GetIDLieferant(), false);
    Korrektur korrektur{*m_supplier, *glas, lieferant != nullptr ? lieferant->GetKurzBez() : V_LStringW(), 0.0,
                        *meldungen};
    V_GlasDickeListe& dicken = glas->GetDickeListe();
    for (int d = 0; d < dicken.GetCount(); ++d) {
      if (auto* verbund = dynamic_cast<V_GlasDicke_Verbund*>(dicken.GetElementByIdx(d))) korrektur.Dicke(*verbund);
    }
    if (!korrektur.changed) continue;
    if (!Zurueckschreiben(*glas, *row, *ws)) {
      if (ws->IsInTransaction()) ws->Rollback();
      return false;
    }
    updated = true;
  }
  // The change time goes with the corrected glasses; a record that fails leaves them to commit, and
  // its error reaches the log.
  if (updated) V_GlasBO_TableTimeStamp::RecordTableChange(L"GLAS_GLAS", V_WorkSpace::GetStampClock(), ws);
  if (!ws->Commit()) return false;  // a failed commit has ended the transaction
  reply->AddItem(meldungen.release());
  return WriteErrorLog(reply, error, true);
}
