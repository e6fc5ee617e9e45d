// The product data controller's core without a database: its fields after construction and after
// SetRequestProdukt, the reply tail and WriteErrorLog, the change record's tests and exchange form.
#include "controller/VGlasProduktDataControler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"

namespace {

// Lists the names of the direct children in their order, without going into nested items. The
// tests compare whole lists, so a missing, extra or moved key fails them.
std::vector<std::wstring> Keys(const V_ExchangeItemList& item) {
  std::vector<std::wstring> keys;
  for (int i = 0; i < item.GetCount(); ++i) keys.emplace_back(item.GetAt(i)->GetName().view());
  return keys;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing key is
// therefore reported once and read as false, and the test goes on without touching a null pointer.
bool BoolOf(const V_ExchangeItemClass& item, const wchar_t* key) {
  const V_ExchangeValue* v = item.GetItemValue(key);
  EXPECT_NE(v, nullptr) << std::wstring(key).size();
  EXPECT_TRUE(v == nullptr || v->GetDataType() == AT_Bool);
  return v != nullptr && v->GetBoolValue();
}

TEST(ProduktDataControler, FieldsStartEmptyAndEveryRequestResetsThem) {
  // No supplier is needed, because these tests never load anything from storage.
  V_GlasProduktDataControler controller(nullptr);
  EXPECT_EQ(controller.ClassName(), L"V_GlasProduktDataControler");
  EXPECT_EQ(controller.LowerClassName(), L"v_glasproduktdatacontroler");
  ASSERT_NE(controller.GetCheckUpControler(), nullptr);
  EXPECT_EQ(controller.GetCheckUpControler()->ClassName(), L"V_GlasProduktCheckUpControler");
  EXPECT_EQ(controller.GetCheckUpControler()->GetItemListe(), nullptr);
  // The check-up controller has no item list until this call. It keeps the one it hands out, as
  // the next check on the pointer shows.
  V_CheckupItemListe* liste = controller.GetCheckUpControler()->CreateItemListe();
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(controller.GetCheckUpControler()->GetItemListe(), liste);
  EXPECT_TRUE(liste->IsEmpty());
  EXPECT_EQ(controller.GetCheckUpControler()->GetRequestProdukt(), nullptr);
  EXPECT_EQ(controller.GetRequestProdukt(), nullptr);
  EXPECT_EQ(controller.GetProduktGewicht(), 0.0);
  EXPECT_TRUE(controller.GetMassgrenzen().Equals(V_GlasMassgrenzen()));
  EXPECT_EQ(controller.GetRandVariante(), 0);
  EXPECT_FALSE(controller.IsSandwich());
  // Has to answer false while there is no request to ask for its mode.
  EXPECT_FALSE(controller.IsAufrufModus(L"2"));

  controller.SetLieferantKurzBez(L"L");
  controller.SetProduktKurzBez(L"P");
  controller.SetProduktGewicht(12.5);
  controller.SetSortKennung(L"S");
  controller.SetRandVariante(3);
  // The getter gives access to the controller's own limits, so these two calls change the
  // controller and not a copy.
  controller.GetMassgrenzen().SetAktiv(true);
  controller.GetMassgrenzen().SetMaxBreite(2000.0);
  V_SandwichProdukt sandwich;
  sandwich.SetKurzBez(L"SW");
  // Every field was given a value other than its first one above, so the empty values checked
  // below can only come from this call.
  controller.SetRequestProdukt(&sandwich, nullptr);
  ASSERT_NE(controller.GetRequestProdukt(), nullptr);
  EXPECT_TRUE(controller.IsSandwich());
  EXPECT_TRUE(controller.GetLieferantKurzBez().IsEmpty());
  EXPECT_TRUE(controller.GetProduktKurzBez().IsEmpty());
  EXPECT_EQ(controller.GetProduktGewicht(), 0.0);
  EXPECT_TRUE(controller.GetSortKennung().IsEmpty());
  EXPECT_EQ(controller.GetRandVariante(), 0);
  EXPECT_TRUE(controller.GetMassgrenzen().Equals(V_GlasMassgrenzen()));
  // The request holds its own copy of the product.
  sandwich.SetKurzBez(L"changed");
  EXPECT_EQ(controller.GetRequestProdukt()->GetServiceProdukt()->GetProdukt()->GetKurzBez(), L"SW");

  V_GlasProduktVorlage vorlage;
  controller.GetRequestProdukt()->SetAufrufModus(L"2");
  EXPECT_TRUE(controller.IsAufrufModus(L"2"));
  // The sandwich is now the second argument and the answer turns to false, so the first argument
  // decides. The mode set above belonged to the earlier request and is gone with it.
  controller.SetRequestProdukt(&vorlage, &sandwich);
  EXPECT_FALSE(controller.IsSandwich());  // the stored product's answer
  EXPECT_TRUE(controller.GetRequestProdukt()->GetAufrufModus().IsEmpty());
}

struct TailCase {
  const char* what;
  // Written to the reply only when above 0, so both 0 and -1 leave the key out.
  int randVariante;
  int logEntries;
  bool valid;
  std::vector<std::wstring> keys;
};

TEST(ProduktDataControler, TheTailWritesItsKeysInOrder) {
  // The order is fixed: avarresult, with_error, errorlog, valid, return. The first and the third
  // are optional and independent of each other, which the last row shows with both present.
  const std::vector<TailCase> cases = {
      {"empty log", 0, 0, true, {L"with_error", L"valid", L"return"}},
      {"empty log, failed", 0, 0, false, {L"with_error", L"valid", L"return"}},
      {"edge variant 2", 2, 0, true, {L"avarresult", L"with_error", L"valid", L"return"}},
      {"edge variant 0 is left out", 0, 1, true, {L"with_error", L"errorlog", L"valid", L"return"}},
      {"edge variant -1 is left out", -1, 0, true, {L"with_error", L"valid", L"return"}},
      {"both", 26, 2, false, {L"avarresult", L"with_error", L"errorlog", L"valid", L"return"}},
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasProduktDataControler controller(nullptr);
    controller.SetRandVariante(c.randVariante);
    V_ErrorLog log;
    // Plain text entries are enough: with_error depends on whether the log has entries, not on
    // whether one of them is an error.
    for (int i = 0; i < c.logEntries; ++i) log.AddText(L"text");
    V_ExchangeItemClass reply(L"service_data");
    EXPECT_TRUE(controller.AddErrorLogToReply(&reply, log, c.valid));
    EXPECT_EQ(Keys(reply), c.keys);
    EXPECT_EQ(BoolOf(reply, L"with_error"), c.logEntries > 0);
    EXPECT_EQ(BoolOf(reply, L"valid"), c.valid);
    // Stays true even when valid is false, so a caller must read valid to learn whether the
    // product was accepted.
    EXPECT_TRUE(BoolOf(reply, L"return"));
    if (c.randVariante > 0) {
      EXPECT_EQ(reply.GetItemValue(L"avarresult")->GetInt32Value(), c.randVariante);
    }
    // May be absent without failing here, because the comparison of the keys above has already
    // settled whether it has to exist.
    if (const V_ExchangeItemSequence* errorlog = reply.GetItemSequence(L"errorlog")) {
      EXPECT_EQ(errorlog->GetCount(), c.logEntries);
    }
  }
}

TEST(ProduktDataControler, WriteErrorLogCopiesTheErrorAsOneEntry) {
  V_GlasProduktDataControler controller(nullptr);
  V_ExchangeItemClass empty(L"service_data");
  // An error without messages adds no errorlog and leaves with_error false, although valid is
  // false as well.
  EXPECT_TRUE(controller.WriteErrorLog(&empty, V_Error(), false));
  EXPECT_EQ(Keys(empty), (std::vector<std::wstring>{L"with_error", L"valid", L"return"}));
  EXPECT_FALSE(BoolOf(empty, L"with_error"));
  EXPECT_FALSE(BoolOf(empty, L"valid"));

  V_Error error;
  // Three messages, two with a key and one as free text. They become a single log entry whose
  // messages keep their order, each under key or text according to how it was added.
  error.AddTailErrKey(L"GLAS_ERR_PRODUKT_NOT_FOUND", V_LStringW());
  error.AddTailErrKey(L"APF_ERR_MISSING_XVALUE", L"likid");
  error.AddTailError(L"a text", 50);
  V_ExchangeItemClass full(L"service_data");
  EXPECT_TRUE(controller.WriteErrorLog(&full, error, false));
  EXPECT_EQ(Keys(full), (std::vector<std::wstring>{L"with_error", L"errorlog", L"valid", L"return"}));
  EXPECT_TRUE(BoolOf(full, L"with_error"));
  const V_ExchangeItemSequence* errorlog = full.GetItemSequence(L"errorlog");
  ASSERT_NE(errorlog, nullptr);
  ASSERT_EQ(errorlog->GetCount(), 1);
  const V_ExchangeItemClass* entry = errorlog->GetItemClassByIdx(0);
  EXPECT_EQ(entry->GetItemValue(L"kind")->GetStringValue(), L"error");
  const V_ExchangeItemSequence* messages = entry->GetItemSequence(L"messages");
  ASSERT_NE(messages, nullptr);
  ASSERT_EQ(messages->GetCount(), 3);
  EXPECT_EQ(messages->GetItemClassByIdx(0)->GetItemValue(L"key")->GetStringValue(), L"GLAS_ERR_PRODUKT_NOT_FOUND");
  EXPECT_EQ(messages->GetItemClassByIdx(1)->GetItemValue(L"key")->GetStringValue(), L"APF_ERR_MISSING_XVALUE");
  EXPECT_EQ(messages->GetItemClassByIdx(2)->GetItemValue(L"text")->GetStringValue(), L"a text");
}

TEST(ProduktDataControler, HelpersOfTheWriters) {
  EXPECT_FALSE(V_GlasProduktDataControler::IsStringDifferent(L"Abc", L"Abc"));
  EXPECT_TRUE(V_GlasProduktDataControler::IsStringDifferent(L"Abc", L"abc"));
  // Codes from 2 to 5 are kept and anything else becomes 1, including negative numbers and 6, the
  // first one above the range.
  for (int art : {0, 1, 6, -3}) EXPECT_EQ(V_GlasProduktDataControler::NormalizeArtCode(art), 1) << art;
  for (int art : {2, 3, 4, 5}) EXPECT_EQ(V_GlasProduktDataControler::NormalizeArtCode(art), art);
}

using F = V_GlasProduktChanges::Flag;

TEST(ProduktChanges, AFreshRecordIsUndeterminedAndWritesAnEmptySequence) {
  V_GlasProduktChanges changes;
  EXPECT_EQ(changes.ClassName(), L"V_GlasProduktChanges");
  // A flag has three states: undetermined, false and true. The three tests for changes read
  // undetermined as no change, so a fresh record reports none.
  for (int i = 0; i < V_GlasProduktChanges::kAnzahlFlags; ++i) EXPECT_TRUE(changes.GetFlag(static_cast<F>(i)).IsNull());
  EXPECT_FALSE(changes.HasScheibenaufbauChanges());
  EXPECT_FALSE(changes.HasRandverbundChanges());
  EXPECT_FALSE(changes.HasStufenglasChanges());
  V_ExchangeItemClass parent(L"produkt");
  // The sequence of layers is written even when it is empty, whereas the items for edge seal and
  // stepped glass are left out entirely.
  EXPECT_TRUE(changes.ToExchangeItem(&parent, true));
  EXPECT_EQ(Keys(parent), std::vector<std::wstring>{L"produktaufbau_changes"});
  EXPECT_EQ(parent.GetItemSequence(L"produktaufbau_changes")->GetCount(), 0);

  V_Error handler;
  // ToExchangeItem takes no error argument, so its message reaches handler only through this
  // cookie, which must exist before the call.
  V_ErrorHandlerCookie cookie(&handler);
  EXPECT_FALSE(changes.ToExchangeItem(nullptr, true));
  ASSERT_EQ(handler.GetCount(), 1u);
  EXPECT_EQ(handler.GetEntry(0).text, L"Produkt-ExchangeClass invalid!");
}

TEST(ProduktChanges, EachFlagCountsInItsOwnTest) {
  for (int i = 0; i < V_GlasProduktChanges::kAnzahlFlags; ++i) {
    SCOPED_TRACE(i);
    V_GlasProduktChanges changes;
    // All flags are determined first, so the getters below return a real false for the others
    // instead of an undetermined value.
    for (int j = 0; j < V_GlasProduktChanges::kAnzahlFlags; ++j) changes.SetFlag(static_cast<F>(j), false);
    changes.SetFlag(static_cast<F>(i), true);
    // The tests rely on the order of the enum: 0 to 11 are the layers, 12 and 13 the edge seal,
    // and 14 onwards the stepped glass. A flag inserted in between shifts these limits.
    EXPECT_EQ(changes.HasScheibenaufbauChanges(), i <= 11);
    EXPECT_EQ(changes.HasRandverbundChanges(), i == 12 || i == 13);
    EXPECT_EQ(changes.HasStufenglasChanges(), i >= 14);
    // The getters for panes 2 to 4 follow one flag each. Flag 3, for example, counts as a change
    // of the layers but leaves the getter of pane 2 false.
    EXPECT_EQ(changes.GetScheibe2Changed().ToBool(), i == 2);
    EXPECT_EQ(changes.GetScheibe3Changed().ToBool(), i == 4);
    EXPECT_EQ(changes.GetScheibe4Changed().ToBool(), i == 6);
  }
  V_GlasProduktChanges changes;
  changes.SetFlag(F::kScheibe1Glas, true);
  // Reset goes back to undetermined and not to false, which matters because the exchange form
  // leaves out what is undetermined.
  changes.Reset();
  EXPECT_TRUE(changes.GetFlag(F::kScheibe1Glas).IsNull());
}

// The layers of the exchange form: the values of each item, by name and in order.
std::vector<std::pair<std::wstring, std::vector<std::wstring>>> Layers(const V_ExchangeItemList& list) {
  std::vector<std::pair<std::wstring, std::vector<std::wstring>>> out;
  for (int i = 0; i < list.GetCount(); ++i) {
    const V_ExchangeItemClass* item = list.GetItemClassByIdx(i);
    // Children that are no item classes are skipped, so the result holds only the structured
    // items.
    if (item == nullptr) continue;
    std::vector<std::wstring> values;
    for (int j = 0; j < item->GetCount(); ++j) {
      const V_ExchangeValue* v = item->GetAt(j)->GetExchangeValue();
      values.push_back(std::wstring(v->GetName().view()) + L"=" + (v->GetBoolValue() ? L"1" : L"0"));
    }
    out.emplace_back(std::wstring(item->GetName().view()), values);
  }
  return out;
}

TEST(ProduktChanges, TheExchangeFormWithAndWithoutSteppedGlass) {
  V_GlasProduktChanges changes;
  // Every flag determined; odd ones true.
  for (int i = 0; i < V_GlasProduktChanges::kAnzahlFlags; ++i) changes.SetFlag(static_cast<F>(i), i % 2 == 1);
  for (bool mitStufenglas : {true, false}) {
    SCOPED_TRACE(mitStufenglas);
    V_ExchangeItemClass parent(L"produkt");
    ASSERT_TRUE(changes.ToExchangeItem(&parent, mitStufenglas));
    std::vector<std::wstring> keys = {L"produktaufbau_changes", L"randverbund_changes"};
    if (mitStufenglas) keys.push_back(L"stufenglas_changes");
    EXPECT_EQ(Keys(parent), keys);
    using Layer = std::pair<std::wstring, std::vector<std::wstring>>;
    // Panes and cavities alternate from pane 1 to pane 4. Only the first cavity carries a gas
    // value; the other two have just their thickness.
    const std::vector<Layer> layers = {
        {L"scheibe", {L"scheibe_changed=0", L"scheibe_dicke_changed=1"}},
        {L"szr", {L"szrgas_changed=0", L"szr_dicke_changed=1"}},
        {L"scheibe", {L"scheibe_changed=0", L"scheibe_dicke_changed=1"}},
        {L"szr", {L"szr_dicke_changed=0"}},
        {L"scheibe", {L"scheibe_changed=0", L"scheibe_dicke_changed=1"}},
        {L"szr", {L"szr_dicke_changed=1"}},
        {L"scheibe", {L"scheibe_changed=0", L"scheibe_dicke_changed=1"}},
    };
    EXPECT_EQ(Layers(*parent.GetItemSequence(L"produktaufbau_changes")), layers);
    V_ExchangeItemClass rest(L"rest");
    // Layers takes a list, so the single items are gathered in one. Clones are added, which leaves
    // the items of parent where they are.
    rest.AddItem(parent.GetItemClass(L"randverbund_changes")->Clone());
    if (mitStufenglas) rest.AddItem(parent.GetItemClass(L"stufenglas_changes")->Clone());
    std::vector<Layer> expected = {{L"randverbund_changes", {L"absthalter_changed=0", L"sekdichtung_changed=1"}}};
    if (mitStufenglas) {
      expected.push_back({L"stufenglas_changes",
                          {L"glasstufenverbund_changed=0", L"randeinfaerbung_changed=1", L"kantenbearbeitung_changed=0"}});
    }
    EXPECT_EQ(Layers(rest), expected);
  }
}

TEST(ProduktChanges, LayersBeyondTheBuildTypeAreLeftOut) {
  // What a double glazing determines: panes 1 and 2, cavity 1 and the components.
  V_GlasProduktChanges changes;
  // The flags set here are false and still count as determined, so their layers are written with
  // 0. Those not named, for panes 3 and 4 and cavities 2 and 3, stay undetermined and drop out.
  for (F f : {F::kScheibe1Glas, F::kScheibe1Dicke, F::kGasfuellung, F::kSZR1Dicke, F::kScheibe2Glas, F::kScheibe2Dicke,
              F::kAbstandshalter, F::kSekundaerDichtung, F::kGlasStufenVerbund, F::kRandeinfaerbung}) {
    changes.SetFlag(f, false);
  }
  changes.SetFlag(F::kScheibe2Dicke, true);
  V_ExchangeItemClass parent(L"produkt");
  ASSERT_TRUE(changes.ToExchangeItem(&parent, true));
  // The edge work is not determined, so no stepped-glass item.
  EXPECT_EQ(Keys(parent), (std::vector<std::wstring>{L"produktaufbau_changes", L"randverbund_changes"}));
  EXPECT_EQ(Keys(*parent.GetItemSequence(L"produktaufbau_changes")),
            (std::vector<std::wstring>{L"scheibe", L"szr", L"scheibe"}));
  // A changed thickness of pane 2 is enough, and the undetermined flags of the other layers do not
  // get in its way.
  EXPECT_TRUE(changes.HasScheibenaufbauChanges());
}

}  // namespace
