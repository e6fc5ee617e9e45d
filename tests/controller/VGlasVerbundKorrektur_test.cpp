// Service 58 through the provider on a real database (both backends): every laminated glass's
// layers corrected to its own supplier's glasses and interlayers, the messages in repair order, the
// glasses that need nothing left untouched, the change time of GLAS_GLAS recorded only with a commit
// that changed glasses; and the transaction ended on every path: a Begin, an update or a commit that
// fails, no rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "bo/component/VGlasBoGlas.h"
#include "dbl/VDbTestHooks.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;

constexpr int kVerbundstoff = 4;

// A layer as the tests give it: glass, thickness, interlayer (invalid: none).
struct Schicht {
  V_ID glas;
  double dicke;
  V_ID stoff;
};

class VerbundKorrektur : public SupplyServices {
 protected:
  void TearDown() override {
    V_DbTestHooks::SetBeginVeto(nullptr);
    V_DbTestHooks::SetUpdateVeto(nullptr);
    V_DbTestHooks::SetCommitVeto(nullptr);
    SupplyServices::TearDown();
  }

  // A glass of the class with plain thicknesses and, when schichten is not empty, a laminated
  // thickness of verbund mm with those layers (kids 1, 2, ...).
  V_ID Glas(const V_ID& lieferant, const wchar_t* kurzBez, const std::vector<double>& dicken,
            const wchar_t* className = L"V_GlasEinfachGlas", double verbund = 0.0,
            const std::vector<Schicht>& schichten = {}) {
    V_GlasVerbundGlas daten;
    for (double d : dicken) daten.GetDickeListe().AddTail(new V_GlasDicke(d));
    if (!schichten.empty()) {
      auto* vsg = new V_GlasDicke_Verbund(verbund);
      for (std::size_t i = 0; i < schichten.size(); ++i) {
        vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(
            V_ID(static_cast<std::int64_t>(i + 1)), schichten[i].glas, schichten[i].dicke, schichten[i].stoff));
      }
      daten.GetDickeListe().AddTail(vsg);
    }
    V_ExchangeItemClass* bo = GlassBo(className, lieferant, kurzBez);
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return Insert(kGlas, bo);
  }
  V_ID Stoff(const V_ID& lieferant, const wchar_t* kurzBez) {
    V_ExchangeItemClass* stoff = ComponentBo(lieferant, kurzBez, L"Folie ");
    stoff->AddValue(L"dicke", X_Double(0.76));
    return Insert(kVerbundstoff, stoff);
  }

  // The layers of the glass's laminated thickness as a fresh workspace reads them: "glass|thickness|
  // interlayer" with the kids' names from the map, "-" for none.
  std::vector<std::wstring> Schichten(const V_ID& glas) {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    V_GlasDataSupplier supplier(reader.get());
    const V_GlasGlas* g = supplier.GetGlas(glas, true);
    std::vector<std::wstring> out;
    if (g == nullptr) return {L"<no glass>"};
    for (int d = 0; d < g->GetDickeListe().GetCount(); ++d) {
      const auto* vsg = dynamic_cast<const V_GlasDicke_Verbund*>(g->GetDickeListe().GetElementByIdx(d));
      if (vsg == nullptr) continue;
      for (int i = 0; i < vsg->GetVerbundElementListe().GetCount(); ++i) {
        const V_GlasVerbundElement* e = vsg->GetVerbundElementListe().GetElementByIdx(i);
        wchar_t mm[32];
        swprintf(mm, 32, L"%g", e->GetDicke());
        out.push_back(Name(e->GetIDGlas()) + L"|" + mm + L"|" + Name(e->GetIDVerbundstoff()));
      }
    }
    return out;
  }
  std::wstring Name(const V_ID& kid) const {
    if (!kid.IsValid()) return L"-";
    for (const auto& [k, name] : names) {
      if (k == kid) return name;
    }
    return std::wstring(kid.ToString().view());
  }
  // The stored modification date of the glass row, as text.
  std::wstring Stamp(const V_ID& glas) {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    V_GlasBO_Glas probe;
    probe.SetKid(glas);
    IStorable* row = reader->FindAndReload(&probe);
    return row != nullptr ? std::wstring(X_DateTime(row->GetTimestamp()).ToString().view()) : L"<none>";
  }
  static const V_ExchangeItemSequence* Liste(const Answer& a) {
    return a.reply ? a.reply->GetItemSequence(L"glas_verbundaufbau_meldung_liste") : nullptr;
  }

  // Two suppliers: A, whose laminated glasses name B's glasses and interlayers, and B.
  void StoreSample() {
    a = Insert(kLieferant, SupplierBo(L"«A» \"%1\""));
    b = Insert(kLieferant, SupplierBo(L"B"));
    const auto named = [&](const V_ID& kid, const wchar_t* name) {
      names.emplace_back(kid, name);
      return kid;
    };
    const V_ID aF4 = named(Glas(a, L"F4", {4.0, 6.0}), L"A.F4");
    const V_ID aF8 = named(Glas(a, L"F8 %1", {10.0, 12.0}), L"A.F8");
    const V_ID aLeer = named(Glas(a, L"LEER", {}), L"A.LEER");
    const V_ID bF4 = named(Glas(b, L"F4", {4.0}), L"B.F4");
    const V_ID bF8 = named(Glas(b, L"F8 %1", {8.0}), L"B.F8");
    const V_ID bNur = named(Glas(b, L"NUR-B", {4.0}), L"B.NUR");
    const V_ID bLeer = named(Glas(b, L"LEER", {4.0}), L"B.LEER");
    const V_ID aPvb = named(Stoff(a, L"PVB"), L"A.PVB");
    const V_ID bPvb = named(Stoff(b, L"PVB"), L"B.PVB");
    const V_ID bEva = named(Stoff(b, L"EVA"), L"B.EVA");
    const wchar_t* vsg = L"V_GlasVerbundGlas";
    ok = Glas(a, L"OK", {}, vsg, 8.76, {{aF4, 4.0, V_ID()}, {aF4, 4.0, aPvb}});
    scheibe = Glas(a, L"SCHEIBE", {}, vsg, 8.76, {{aF4, 4.0, V_ID()}, {bF4, 4.0, aPvb}});
    dicke = Glas(a, L"DICKE", {6.0}, vsg, 8.76, {{bF8, 8.0, V_ID()}});
    weg = Glas(a, L"WEG", {}, vsg, 8.76, {{aF4, 4.0, V_ID()}, {bNur, 4.0, bEva}});
    erste = Glas(a, L"ERSTE", {}, vsg, 8.76, {{aF4, 4.0, aPvb}, {aF4, 4.0, aPvb}});
    drei = Glas(a, L"DREI", {}, vsg, 12.76, {{bNur, 4.0, V_ID()}, {bF4, 4.0, bPvb}, {aF4, 4.0, bEva}});
    leer = Glas(a, L"LEERER", {}, vsg, 4.76, {{bLeer, 4.0, V_ID()}});
    ornament = Glas(a, L"ORN", {}, L"V_GlasOrnamentVerbun", 8.76, {{aF4, 4.0, V_ID()}, {bF4, 4.0, bPvb}});
    einfach = Glas(a, L"EINFACH", {}, L"V_GlasEinfachGlas", 8.76, {{aF4, 4.0, V_ID()}, {bF4, 4.0, bPvb}});
    ornamentGlas = Glas(a, L"ORN-G", {}, L"V_GlasOrnamentGlas", 8.76, {{aF4, 4.0, V_ID()}, {bF4, 4.0, bPvb}});
    eigenes = Glas(b, L"B-VSG", {}, vsg, 8.76, {{bF4, 4.0, V_ID()}, {bF4, 4.0, bPvb}});
    (void)aF8;
    (void)aLeer;
  }

  V_ID a, b, ok, scheibe, dicke, weg, erste, drei, leer, ornament, einfach, ornamentGlas, eigenes;
  std::vector<std::pair<V_ID, std::wstring>> names;
  CurrentLanguage english{L"en"};  // the message texts in English
};
BO_ON_BOTH_BACKENDS(VerbundKorrektur);

TEST_P(VerbundKorrektur, EachLayerTakesItsSuppliersGlassAndInterlayer) {
  StoreSample();
  const std::vector<V_ID> untouched = {ok, einfach, ornamentGlas, eigenes};
  std::vector<std::wstring> stamps;
  for (const V_ID& kid : untouched) stamps.push_back(Stamp(kid));
  AwaitStampsInThePast();
  const std::wstring before = StampText(L"GLAS_GLAS");

  Answer answer = Call(58, Request());
  ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
  EXPECT_EQ(answer.Keys(),
            (std::vector<std::wstring>{L"glas_verbundaufbau_meldung_liste", L"with_error", L"valid", L"return"}));
  EXPECT_TRUE(Flag(answer, L"valid"));
  EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
  const std::wstring l = L"«A» \"%1\"|";
  const std::wstring scheibeText = L"was replaced by the supplier's glass of the same short name.";
  EXPECT_EQ(Rows(Liste(answer)),
            (std::vector<std::wstring>{
                l + L"SCHEIBE|8.76|The layer glass \"F4\" " + scheibeText,
                l + L"DICKE|8.76|The layer glass \"F8 %1\" " + scheibeText,
                l + L"DICKE|8.76|The supplier's glass \"F8 %1\" is not made in 8.00 mm: the layer takes its thickness "
                    L"10.00 mm.",
                l + L"WEG|8.76|The supplier has no glass \"NUR-B\": the layer was removed.",
                // from the last layer to the first
                l + L"DREI|12.76|The supplier has no interlayer \"EVA\": the layer was removed.",
                l + L"DREI|12.76|The layer glass \"F4\" " + scheibeText,
                l + L"DREI|12.76|The interlayer \"PVB\" was replaced by the supplier's interlayer of the same short "
                    L"name.",
                l + L"DREI|12.76|The supplier has no glass \"NUR-B\": the layer was removed.",
                l + L"LEERER|4.76|The layer glass \"LEER\" " + scheibeText,
                l + L"ORN|8.76|The layer glass \"F4\" " + scheibeText,
                l + L"ORN|8.76|The interlayer \"PVB\" was replaced by the supplier's interlayer of the same short "
                    L"name.",
            }));
  const V_ExchangeItemClass* first = Liste(answer)->GetItemClassByIdx(0);
  std::vector<std::wstring> keys;
  for (int i = 0; i < first->GetCount(); ++i) keys.emplace_back(first->GetAt(i)->GetName().view());
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"lieferant_kurzbez", L"gvm_glas_key", L"gvm_glas_dicke",
                                             L"gvm_glas_meldung"}));

  using V = std::vector<std::wstring>;
  EXPECT_EQ(Schichten(ok), (V{L"A.F4|4|-", L"A.F4|4|A.PVB"}));
  EXPECT_EQ(Schichten(scheibe), (V{L"A.F4|4|-", L"A.F4|4|A.PVB"}));
  EXPECT_EQ(Schichten(dicke), (V{L"A.F8|10|-"}));
  EXPECT_EQ(Schichten(weg), (V{L"A.F4|4|-"}));
  EXPECT_EQ(Schichten(erste), (V{L"A.F4|4|-", L"A.F4|4|A.PVB"}));  // the first layer's interlayer cleared
  EXPECT_EQ(Schichten(drei), (V{L"A.F4|4|-"}));                     // the middle one, now first
  EXPECT_EQ(Schichten(leer), (V{L"A.LEER|4|-"}));                   // no thickness to take: kept
  EXPECT_EQ(Schichten(ornament), (V{L"A.F4|4|-", L"A.F4|4|A.PVB"}));
  EXPECT_EQ(Schichten(einfach), (V{L"A.F4|4|-", L"B.F4|4|B.PVB"}));
  EXPECT_EQ(Schichten(ornamentGlas), (V{L"A.F4|4|-", L"B.F4|4|B.PVB"}));
  EXPECT_EQ(Schichten(eigenes), (V{L"B.F4|4|-", L"B.F4|4|B.PVB"}));
  for (std::size_t i = 0; i < untouched.size(); ++i) EXPECT_EQ(Stamp(untouched[i]), stamps[i]) << i;
  const std::wstring after = StampText(L"GLAS_GLAS");
  EXPECT_NE(after, before) << "the change of GLAS_GLAS is recorded";
  EXPECT_FALSE(Workspace()->IsInTransaction());

  // Again: nothing left to correct, no update, the change time stays.
  AwaitStampsInThePast();
  Answer again = Call(58, Request());
  EXPECT_EQ(Rows(Liste(again)), std::vector<std::wstring>{});
  EXPECT_TRUE(Flag(again, L"valid"));
  EXPECT_EQ(StampText(L"GLAS_GLAS"), after);
}

// A failing Begin: the empty list with "valid" false and the reason; no rows: the empty list, valid.
TEST_P(VerbundKorrektur, ABeginThatFailsAndNoRows) {
  Answer none = Call(58, Request());
  EXPECT_EQ(none.Keys(),
            (std::vector<std::wstring>{L"glas_verbundaufbau_meldung_liste", L"with_error", L"valid", L"return"}));
  EXPECT_EQ(Rows(Liste(none)), std::vector<std::wstring>{});
  EXPECT_TRUE(Flag(none, L"valid"));
  EXPECT_FALSE(Workspace()->IsInTransaction()) << "ended: the empty transaction committed";
  EXPECT_EQ(StampText(L"GLAS_GLAS"), L"");

  StoreSample();
  const std::vector<std::wstring> before = Schichten(scheibe);
  V_DbTestHooks::SetBeginVeto([] { return true; });
  Answer refused = Call(58, Request());
  V_DbTestHooks::SetBeginVeto(nullptr);
  EXPECT_EQ(refused.Keys(), (std::vector<std::wstring>{L"glas_verbundaufbau_meldung_liste", L"with_error",
                                                       L"errorlog", L"valid", L"return"}));
  EXPECT_EQ(Rows(Liste(refused)), std::vector<std::wstring>{});
  EXPECT_FALSE(Flag(refused, L"valid"));
  EXPECT_TRUE(Flag(refused, L"return"));
  bool reason = false;
  for (const V_ErrorEntry& e : refused.error.Entries()) reason = reason || e.key == L"GLAS_ERR_CORRECT_VERBUNDGLASAUFBAU_BEGIN";
  EXPECT_TRUE(reason) << refused.error.ToText().ToUtf8();
  EXPECT_EQ(Schichten(scheibe), before);
}

// An update or a commit that fails: neither list nor tail, every glass as it was, the change time
// not moved, and the transaction ended (another writer gets the database at once, and the next run
// corrects everything).
TEST_P(VerbundKorrektur, AFailingUpdateOrCommitLeavesEveryGlassAsItWas) {
  StoreSample();
  const std::vector<V_ID> glasses = {scheibe, dicke, weg, erste, drei, leer, ornament};
  std::vector<std::vector<std::wstring>> before;
  for (const V_ID& kid : glasses) before.push_back(Schichten(kid));
  AwaitStampsInThePast();
  const std::wstring stamp = StampText(L"GLAS_GLAS");
  for (int failing = 0; failing < 3; ++failing) {
    SCOPED_TRACE(failing);
    int updates = 0;
    if (failing == 0) V_DbTestHooks::SetUpdateVeto([&] { return ++updates == 1; });  // the first update
    if (failing == 1) V_DbTestHooks::SetUpdateVeto([&] { return ++updates == 4; });  // a later one
    if (failing == 2) V_DbTestHooks::SetCommitVeto([] { return true; });
    Answer answer = Call(58, Request());
    V_DbTestHooks::SetUpdateVeto(nullptr);
    V_DbTestHooks::SetCommitVeto(nullptr);
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{});
    EXPECT_FALSE(Workspace()->IsInTransaction());
    for (std::size_t i = 0; i < glasses.size(); ++i) EXPECT_EQ(Schichten(glasses[i]), before[i]) << i;
    EXPECT_EQ(StampText(L"GLAS_GLAS"), stamp);
    std::unique_ptr<IWorkSpace> other(Workspace()->CreateCopy());
    ASSERT_TRUE(other->Begin(V_LockList()));
    EXPECT_TRUE(other->Commit());
  }
  Answer answer = Call(58, Request());
  EXPECT_EQ(Rows(Liste(answer)).size(), 11u);
  EXPECT_EQ(Schichten(drei), (std::vector<std::wstring>{L"A.F4|4|-"}));
}

}  // namespace
