// The change record determined against products stored through the generic services, on both
// backends: each pane, cavity and component changed alone, the sort-code override, a double glazing,
// a product not stored yet and one that is not found.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktDataControler.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;
using F = V_GlasProduktChanges::Flag;

// Each test starts with one supplier and three glasses in the store. Vierfach() puts glas[0] into
// its four panes, so glas[1] and glas[2] remain as replacement glasses that can be found.
class StoredChanges : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    // A fatal failure or skip in the base SetUp only returns from that function, so it has to be
    // asked for here; otherwise the inserts below would run without a prepared workspace.
    if (IsSkipped() || HasFatalFailure()) return;
    lieferant = Insert(kLieferant, SupplierBo(L"CHG"));
    for (const wchar_t* name : {L"G1", L"G2", L"G3"}) {
      V_ExchangeItemClass* bo = GlassBo(L"V_GlasEinfachGlas", lieferant, name);
      // Removed first so that the value added next is the one under this name. Each glass gets its
      // own code, such as sort-G2, which tells the sort-code test which pane supplied it.
      bo->RemoveItem(L"sortkennung");
      bo->AddValue(L"sortkennung", X_String(V_LStringW(L"sort-") + name));
      glas.push_back(Insert(kGlas, bo));
    }
  }

  // Panes share one glass and thickness, cavities one gas and width, so a test's change must pick
  // other values (5.0 instead of 4.0, 14.0 instead of 16.0) to count as a difference.
  Aufbau Vierfach() const {
    Aufbau a;
    a.art = 4;
    for (Pane& p : a.scheiben) p = Pane{glas[0], 4.0, false};
    for (Cavity& c : a.szr) c = Cavity{V_ID(4101), 16.0};
    a.abstandshalter = V_ID(4201);
    a.dichtung = V_ID(4202);
    a.stufenverbund = V_ID(4203);
    a.randeinfaerbung = V_ID(4204);
    a.kantenbearbeitung = V_ID(4205);
    return a;
  }

  // The flags after determining the changes of `change` applied to a copy of the stored product.
  struct Outcome {
    bool answer;
    // Position i holds the flag with enum value i; a null entry means undetermined, which is not
    // the same as false.
    std::vector<X_Bool> flags;
    std::wstring sortKennung;
    V_Error error;
  };
  // Compares the product as stored with a changed copy. The supplier and the copy are built anew
  // on each call, so cases run in a loop don't influence one another.
  Outcome Determine(const V_ID& produkt, const std::function<void(V_GlasProdukt&)>& change) {
    V_GlasDataSupplier supplier(Workspace());
    const V_GlasProdukt* stored = supplier.GetGlasProdukt(produkt, false);
    // ASSERT_NE would not compile in a function that returns a value, so the failure is recorded
    // here and the early return below avoids the null pointer.
    EXPECT_NE(stored, nullptr);
    Outcome out{false, {}, {}, {}};
    if (stored == nullptr) return out;
    // The controller receives this copy as a raw pointer. Declared before the controller, the copy
    // is destroyed after it.
    std::unique_ptr<V_GlasProdukt> working(stored->CreateCopy());
    change(*working);
    V_GlasProduktDataControler controller(&supplier);
    controller.SetRequestProdukt(stored, working.get());
    // The row is read again under the request: the request's products are its own.
    EXPECT_NE(supplier.GetGlasProdukt(produkt, true), nullptr);
    V_GlasProduktChanges changes;
    out.answer = controller.DetermineProduktChanges(&changes, out.error);
    for (int i = 0; i < V_GlasProduktChanges::kAnzahlFlags; ++i) out.flags.push_back(changes.GetFlag(static_cast<F>(i)));
    // Copied into a string of its own, because the outcome outlives the controller.
    out.sortKennung = std::wstring(controller.GetSortKennung().view());
    return out;
  }

  V_ID lieferant;
  // Ids in insertion order: index 0 is G1, 1 is G2, 2 is G3.
  std::vector<V_ID> glas;
};
BO_ON_BOTH_BACKENDS(StoredChanges);

struct ChangeCase {
  const char* what;
  std::function<void(V_GlasProdukt&)> change;
  // Numbers of the flags expected to be true; the remaining ones must be determined and false.
  std::set<int> changed;
};

// Pane n owns flags 2(n-1) for the glass and 2(n-1)+1 for the thickness, so pane 3 has 4 and 5.
// Flag 8 is the gas of cavity 1, 9 to 11 are the cavity widths and 12 to 16 the components.
TEST_P(StoredChanges, EachPaneCavityAndComponentSetsItsOwnFlag) {
  const V_ID produkt = Insert(kGlasProdukt, ProduktBo(lieferant, L"Q4", Vierfach(), true, L"V_GlasProduktVorlage", L"PS"));
  // A lambda cannot capture a member by name, so the id is copied into a local first.
  const V_ID g2 = glas[1];
  const std::vector<ChangeCase> cases = {
      {"nothing", [](V_GlasProdukt&) {}, {}},
      {"pane 1 glass", [g2](V_GlasProdukt& p) { p.GetScheibe(1)->SetIDGlas(g2); }, {0}},
      {"pane 1 thickness", [](V_GlasProdukt& p) { p.GetScheibe(1)->SetDicke(5.0); }, {1}},
      {"pane 2 glass", [g2](V_GlasProdukt& p) { p.GetScheibe(2)->SetIDGlas(g2); }, {2}},
      {"pane 2 thickness", [](V_GlasProdukt& p) { p.GetScheibe(2)->SetDicke(6.0); }, {3}},
      {"pane 3 glass", [g2](V_GlasProdukt& p) { p.GetScheibe(3)->SetIDGlas(g2); }, {4}},
      {"pane 3 thickness", [](V_GlasProdukt& p) { p.GetScheibe(3)->SetDicke(6.0); }, {5}},
      {"pane 4 glass", [g2](V_GlasProdukt& p) { p.GetScheibe(4)->SetIDGlas(g2); }, {6}},
      {"pane 4 thickness", [](V_GlasProdukt& p) { p.GetScheibe(4)->SetDicke(8.0); }, {7}},
      {"gas of cavity 1", [](V_GlasProdukt& p) { p.GetSZR(1)->SetIDGasFuellung(V_ID(4102)); }, {8}},
      {"cavity 1 thickness", [](V_GlasProdukt& p) { p.GetSZR(1)->SetDicke(14.0); }, {9}},
      {"cavity 2 thickness", [](V_GlasProdukt& p) { p.GetSZR(2)->SetDicke(14.0); }, {10}},
      {"cavity 3 thickness", [](V_GlasProdukt& p) { p.GetSZR(3)->SetDicke(14.0); }, {11}},
      {"gas of cavity 2 is not compared", [](V_GlasProdukt& p) { p.GetSZR(2)->SetIDGasFuellung(V_ID(4102)); }, {}},
      {"a turned pane is not compared", [](V_GlasProdukt& p) { p.GetScheibe(2)->SetGedreht(true); }, {}},
      {"spacer", [](V_GlasProdukt& p) { p.SetIDAbstandshalter(V_ID(1)); }, {12}},
      {"secondary seal", [](V_GlasProdukt& p) { p.SetIDSekundaerDichtung(V_ID(1)); }, {13}},
      {"stepped-glass compound", [](V_GlasProdukt& p) { p.SetIDStufenVerbund(V_ID(1)); }, {14}},
      {"edge colouring", [](V_GlasProdukt& p) { p.SetIDRandeinfaerbung(V_ID()); }, {15}},
      {"edge work", [](V_GlasProdukt& p) { p.SetIDKantenbearbeitung(V_ID(1)); }, {16}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome out = Determine(produkt, c.change);
    EXPECT_TRUE(out.answer);
    EXPECT_TRUE(out.error.IsEmpty());
    for (int i = 0; i < V_GlasProduktChanges::kAnzahlFlags; ++i) {
      // All layers exist in a fourfold product, so a flag left null fails here even where false is
      // expected.
      EXPECT_FALSE(out.flags[static_cast<std::size_t>(i)].IsNull()) << i;
      EXPECT_EQ(out.flags[static_cast<std::size_t>(i)].ToBool(), c.changed.count(i) == 1) << i;
    }
  }
}

TEST_P(StoredChanges, TheSortCodeComesFromTheFirstChangedPaneWhoseGlassIsFound) {
  const V_ID produkt = Insert(kGlasProdukt, ProduktBo(lieferant, L"Q4", Vierfach(), true, L"V_GlasProduktVorlage", L"PS"));
  const V_ID g2 = glas[1];
  const V_ID g3 = glas[2];
  struct SortCase {
    const char* what;
    std::function<void(V_GlasProdukt&)> change;
    std::wstring sort;
  };
  // Without a usable replacement glass the result is the working product's own code: "own" when
  // the case sets it, otherwise the stored "PS".
  const std::vector<SortCase> cases = {
      {"no glass changed: the working product's own", [](V_GlasProdukt& p) { p.SetSortKennung(L"own"); }, L"own"},
      {"pane 1", [g2](V_GlasProdukt& p) { p.GetScheibe(1)->SetIDGlas(g2); }, L"sort-G2"},
      {"pane 2 before pane 4",
       [g2, g3](V_GlasProdukt& p) {
         // Pane 4 is changed before pane 2 to show that the pane number decides, not the order of
         // the edits.
         p.GetScheibe(4)->SetIDGlas(g3);
         p.GetScheibe(2)->SetIDGlas(g2);
       },
       L"sort-G2"},
      {"a glass not found is passed over",
       [g3](V_GlasProdukt& p) {
         // No glass is stored under this id, so pane 1 counts as changed but yields no code and
         // the search goes on to pane 3.
         p.GetScheibe(1)->SetIDGlas(V_ID(987654));
         p.GetScheibe(3)->SetIDGlas(g3);
       },
       L"sort-G3"},
      {"only a glass not found", [](V_GlasProdukt& p) { p.GetScheibe(2)->SetIDGlas(V_ID(987654)); }, L"PS"},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome out = Determine(produkt, c.change);
    EXPECT_TRUE(out.answer);
    EXPECT_EQ(out.sortKennung, c.sort);
  }
}

TEST_P(StoredChanges, ADoubleGlazingLeavesTheLayersBeyondItUndetermined) {
  Aufbau a = Vierfach();
  // Only the kind is lowered; the structure still carries values for four panes and three
  // cavities.
  a.art = 2;
  const V_ID produkt = Insert(kGlasProdukt, ProduktBo(lieferant, L"D2", a));
  Outcome out = Determine(produkt, [](V_GlasProdukt& p) { p.GetScheibe(2)->SetDicke(5.0); });
  EXPECT_TRUE(out.answer);
  // Panes 1 and 2, cavity 1 and the five components. Flag 3 is missing because the thickness of
  // pane 2 goes from 4.0 to 5.0; flags 4 to 7, 10 and 11 must stay null.
  const std::set<int> determinedFalse = {0, 1, 2, 8, 9, 12, 13, 14, 15, 16};
  for (int i = 0; i < V_GlasProduktChanges::kAnzahlFlags; ++i) {
    SCOPED_TRACE(i);
    const X_Bool& flag = out.flags[static_cast<std::size_t>(i)];
    if (i == 3) {
      EXPECT_TRUE(!flag.IsNull() && flag.ToBool());
    } else if (determinedFalse.count(i) == 1) {
      EXPECT_TRUE(!flag.IsNull() && !flag.ToBool());
    } else {
      EXPECT_TRUE(flag.IsNull());
    }
  }
}

TEST_P(StoredChanges, AProductNotStoredYetOrNotFound) {
  const V_ID produkt = Insert(kGlasProdukt, ProduktBo(lieferant, L"Q4", Vierfach()));
  // Only the working copy loses its kid. With nothing stored to compare against, the call still
  // succeeds and leaves the flags null.
  Outcome fresh = Determine(produkt, [](V_GlasProdukt& p) { p.SetKid(V_ID()); });
  EXPECT_TRUE(fresh.answer);
  for (const X_Bool& flag : fresh.flags) EXPECT_TRUE(flag.IsNull());
  EXPECT_TRUE(fresh.sortKennung.empty());

  // A kid that is set but matches no row is an error, unlike the empty kid above.
  Outcome missing = Determine(produkt, [](V_GlasProdukt& p) { p.SetKid(V_ID(987654321)); });
  EXPECT_FALSE(missing.answer);
  for (const X_Bool& flag : missing.flags) EXPECT_TRUE(flag.IsNull());
  EXPECT_TRUE(missing.sortKennung.empty());
  // Fatal, because entry 0 is read next.
  ASSERT_EQ(missing.error.GetCount(), 1u);
  EXPECT_EQ(missing.error.GetEntry(0).key, L"GLAS_ERR_PRODUKT_NOT_FOUND");
  EXPECT_EQ(missing.error.GetEntry(0).params, std::vector<V_LStringW>{V_LStringW()});

  // Neither a supplier nor a request is given here, and the call must answer false.
  V_GlasProduktDataControler withoutRequest(nullptr);
  V_GlasProduktChanges changes;
  V_Error error;
  EXPECT_FALSE(withoutRequest.DetermineProduktChanges(&changes, error));
}

}  // namespace
