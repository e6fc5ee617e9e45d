// The construction data on real master data (the controllers' fixture and the evaluation's own,
// tests/fixtures/evaluation.json, stored through the generic services): one case per message and the
// edge cases of the resolution, the keys read, the states after SetInputDaten, DeleteInputDaten,
// Release and service 15, and service 51 after a change dropping the input.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../support/PipedChild.h"
#include "EvaluationMasterData.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "fnd/VExchangeText.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using evaluation_test::Request2;

// Removes the key before adding it, so the request ends up with the new value alone and the test
// does not depend on what AddValue does with a key that is already there.
void Replace(V_ExchangeItemClass& r, const wchar_t* key, const X_DataType& value) {
  r.RemoveItem(key);
  r.AddValue(key, value);
}
// Appends to the list "scheiben", which the request must already have, since it is dereferenced
// unchecked. Request2 brings two panes, so one call makes three.
void AddPane(V_ExchangeItemClass& r, const wchar_t* glas) {
  auto* s = static_cast<V_ExchangeItemClass*>(r.GetItemSequence(L"scheiben")->AddItem(new V_ExchangeItemClass(L"scheibe")));
  s->AddValue(L"glas", X_String(glas));
  s->AddValue(L"dicke", X_Double(4.0));
}
void AddMuntin(V_ExchangeItemClass& r, const wchar_t* key) {
  // Creates the list on the first bar, so repeated calls append to the same one.
  if (r.GetItemSequence(L"sprossen") == nullptr) r.AddItem(new V_ExchangeItemSequence(L"sprossen"));
  auto* s = static_cast<V_ExchangeItemClass*>(r.GetItemSequence(L"sprossen")->AddItem(new V_ExchangeItemClass(L"sprosse")));
  s->AddValue(L"sprosse", X_String(key));
  s->AddValue(L"farbe", X_String(L"WEISS"));
}
// Steps of the forms on the compound (STUFE: forms 2 and 5; STUFE-R: 1, 2, 3, 8, 9 and 20).
void AddSteps(V_ExchangeItemClass& r, std::initializer_list<int> forms, const wchar_t* verbund = L"STUFE") {
  // Sets the compound key itself, so a test that wants another compound must either pass it or
  // replace the key after this call. The list "stufen" is created anew here, so it is meant to be
  // called once per request.
  Replace(r, L"glasstufenverbund", X_String(verbund));
  Replace(r, L"stufenglas", X_Bool(true));
  auto* seq = static_cast<V_ExchangeItemSequence*>(r.AddItem(new V_ExchangeItemSequence(L"stufen")));
  for (int f : forms) {
    static_cast<V_ExchangeItemClass*>(seq->AddItem(new V_ExchangeItemClass(L"stufe")))->AddValue(L"stufenform", X_Int32(f));
  }
}

// Runs resolutions on the process-wide construction data object with the fixture's supplier and
// records the keys the resolution looks up. The object is shared, so its getters show the state of
// the latest Resolve or of whatever a test did to it since.
class KonstruktionsDaten : public evaluation_test::EvaluationMasterData {
 protected:
  // Resolves the request; answers the messages added (empty on success).
  std::vector<std::wstring> Resolve(const V_ExchangeItemClass& request, bool* ok = nullptr) {
    // Handed over by raw pointer to the construction data, which keeps it as its current input and
    // drops it in SetInputDaten, DeleteInputDaten or at the end of the workspace. The test does
    // not delete it.
    auto* input = new V_EvaluationInputDaten;
    V_Error error;
    EXPECT_TRUE(input->TakeExchangeItemData(request, error)) << error.ToText().ToUtf8();
    V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
    kd->SetInputDaten(input);
    // Cleared for each resolution, so WasRead and Reads speak about the last one alone even when a
    // test resolves several requests.
    read.clear();
    // An entry is the getter's name, a colon and the key looked up, as in "GetGlasByKurzBez:EVF4".
    // An empty key would leave the name and the bare colon.
    kd->SetLeseProtokoll([this](const V_LStringW& key) { read.emplace_back(key.view()); });
    const bool resolved = kd->KonstruktionsDatenErmitteln(*supplier, error);
    if (ok != nullptr) *ok = resolved;
    std::vector<std::wstring> texts;
    for (const V_ErrorEntry& e : error.Entries()) texts.emplace_back(e.text.view());
    // The return value and the messages must agree: true comes with no entry at all, false with at
    // least one. The same error object also took the reading of the request, so a message from
    // there would show up here too.
    EXPECT_EQ(resolved, texts.empty());
    return texts;
  }
  bool WasRead(const std::wstring& key) const { return std::find(read.begin(), read.end(), key) != read.end(); }
  int Reads(const std::wstring& key) const { return static_cast<int>(std::count(read.begin(), read.end(), key)); }

  std::vector<std::wstring> read;
};

TEST_P(KonstruktionsDaten, OneCasePerMessage) {
  // A case changes one thing in a fresh Request2, so a message can be traced to that change. The
  // first case changes nothing and proves that the unchanged request resolves; without it, a
  // broken fixture could look like a failing lookup.
  struct Case {
    const wchar_t* message;  // empty: resolved
    std::function<void(V_ExchangeItemClass&)> change;
  };
  // Captures the pointer by value and not the text; that is enough because the cases pass string
  // literals.
  const auto produkt = [](const wchar_t* p) {
    return [p](V_ExchangeItemClass& r) { Replace(r, L"produkt", X_String(p)); };
  };
  const Case cases[] = {
      {L"", [](V_ExchangeItemClass&) {}},
      {L"KonstruktionsDatenErmitteln: Lieferant not found!", [](V_ExchangeItemClass& r) { Replace(r, L"lieferant", X_String(L"NIX")); }},
      {L"KonstruktionsDatenErmitteln: Lieferanteneinstellung not found!", [](V_ExchangeItemClass& r) { Replace(r, L"lieferant", X_String(L"OHNE")); }},
      {L"KonstruktionsDatenErmitteln: Glasprodukt not found!", produkt(L"NIX")},
      {L"KonstruktionsDatenErmitteln: ProduktVorlage not found!", produkt(L"EV-VAR")},
      {L"KonstruktionsDatenErmitteln: GrundpreisErmittlung not found!", produkt(L"EV-NOGPE")},
      {L"KonstruktionsDatenErmitteln: ArithmetischesMittel not found!", produkt(L"EV-NOAM")},
      {L"KonstruktionsDatenErmitteln: Rabattgruppe not found!", produkt(L"EV-NORB")},
      {L"KonstruktionsDatenErmitteln: Glas not found!", [](V_ExchangeItemClass& r) { AddPane(r, L"NIX"); }},
      {L"KonstruktionsDatenErmitteln: ProduktVorlage-Glas not found!", produkt(L"EV-TGL")},
      {L"KonstruktionsDatenErmitteln: GasF\u00fcllung not found!", [](V_ExchangeItemClass& r) { Replace(r, L"gasfuellung", X_String(L"NIX")); }},
      {L"KonstruktionsDatenErmitteln: ProduktVorlage-GasF\u00fcllung not found!", produkt(L"EV-TGAS")},
      {L"KonstruktionsDatenErmitteln: Abstandshalter not found!", [](V_ExchangeItemClass& r) { Replace(r, L"abstandshalter", X_String(L"NIX")); }},
      {L"KonstruktionsDatenErmitteln: Abstandshalterfarbe not found!", [](V_ExchangeItemClass& r) { Replace(r, L"abstandshalterfarbe", X_String(L"ROT")); }},
      {L"KonstruktionsDatenErmitteln: ProduktVorlage-Abstandshalter not found!", produkt(L"EV-TAH")},
      {L"KonstruktionsDatenErmitteln: ProduktVorlage-Abstandshalterfarbe not found!", produkt(L"EV-TAHF")},
      {L"KonstruktionsDatenErmitteln: Sekundaerdichtung not found!", [](V_ExchangeItemClass& r) { Replace(r, L"sekundaerdichtung", X_String(L"NIX")); }},
      {L"KonstruktionsDatenErmitteln: R\u00fcckenabdeckung not found!", [](V_ExchangeItemClass& r) { Replace(r, L"dichtungsart", X_String(L"NIX")); }},
      {L"KonstruktionsDatenErmitteln: ProduktVorlage-Sekundaerdichtung not found!", produkt(L"EV-TSD")},
      {L"KonstruktionsDatenErmitteln: ProduktVorlage-R\u00fcckenabdeckung not found!", produkt(L"EV-TSDZ")},
      {L"KonstruktionsDatenErmitteln: GlasStufenVerbund not found!", [](V_ExchangeItemClass& r) { Replace(r, L"glasstufenverbund", X_String(L"NIX")); }},
      {L"KonstruktionsDatenErmitteln: Sprosse not found!", [](V_ExchangeItemClass& r) { AddMuntin(r, L"NIX"); }},
      {L"KonstruktionsDatenErmitteln: GlasStufenForm is not valid", [](V_ExchangeItemClass& r) { AddSteps(r, {2, 5}); }},
      {L"KonstruktionsDatenErmitteln: GlasStufenZuschlag not found", [](V_ExchangeItemClass& r) { AddSteps(r, {0}); }},
  };
  // A new request in each round, because the changes alter it in place and would otherwise pile up
  // from case to case. The last two show the step messages: with forms 2 and 5 on two panes, 2
  // passes and 5 belongs to three panes; form 0 is looked up as form 1, which STUFE does not list.
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.message).ToUtf8());
    auto request = Request2();
    c.change(*request);
    const std::vector<std::wstring> messages = Resolve(*request);
    if (c.message[0] == L'\0') {
      EXPECT_TRUE(messages.empty());
    } else {
      // Compares the whole list, so a failure must answer exactly one message. With the supplier
      // "NIX", for instance, the missing supplier is reported and nothing about its settings
      // follows.
      EXPECT_EQ(messages, std::vector<std::wstring>{c.message});
    }
  }
}

// Follows one successful resolution through its results: the objects taken over from the template,
// the lookups saved by sharing, and the delivery time as a maximum over the parts.
TEST_P(KonstruktionsDaten, ResolvedTwoPanesWithDeliveryTimesAndTemplate) {
  auto request = Request2();
  // The bar has the longest delivery time of the parts, 21 against the spacer's 20, so it decides
  // the total checked below.
  AddMuntin(*request, L"SPR18");
  ASSERT_TRUE(Resolve(*request).empty());
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  EXPECT_EQ(kd->GetProdukt()->GetKurzBez(), V_LStringW(L"EV-2"));
  // EV-2 is its own template. The comparisons of gas, spacer and seal below are on pointers too:
  // the template's part must be the very object resolved for the request, not an equal second one.
  EXPECT_EQ(kd->GetProduktVorlage(), kd->GetProdukt());
  ASSERT_NE(kd->GetGrundPreisErmittlung(), nullptr);
  EXPECT_EQ(kd->GetGrundPreisErmittlung()->GetPreisermittlungen().GetCount(), 1);
  EXPECT_EQ(kd->GetArithmetischesMittel()->GetKurzBez(), V_LStringW(L"GPE-AM"));
  EXPECT_EQ(kd->GetRabattSatz(), 10.0);
  EXPECT_EQ(kd->GetLieferantenEinstellungen()->GetFlaechenZuschlagStufe(), 4);
  EXPECT_EQ(kd->GetVorlageGasFuellung(), kd->GetGasFuellung());
  EXPECT_EQ(kd->GetVorlageAbstandshalter(), kd->GetAbstandshalter());
  EXPECT_EQ(kd->GetVorlageSekundaerDichtung(), kd->GetSekundaerDichtung());
  EXPECT_FALSE(kd->IsSandwichProdukt());
  // Glasses shared between panes: looked up once, the second pane takes the first's.
  EXPECT_EQ(Reads(L"GetGlasByKurzBez:EVF4"), 1);
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  // Pointer equality again: both panes and the template pane hold one glass object, which fits the
  // single lookup counted above.
  EXPECT_EQ(in->Scheiben.GetElementByIdx(0)->Glas, in->Scheiben.GetElementByIdx(1)->Glas);
  EXPECT_EQ(in->Scheiben.GetElementByIdx(1)->VorlageGlas, in->Scheiben.GetElementByIdx(0)->Glas);
  EXPECT_EQ(in->Scheiben.GetElementByIdx(1)->VorlageDicke, 4.0);
  EXPECT_EQ(in->Sprossen.GetElementByIdx(0)->InSprosse->GetKurzBez(), V_LStringW(L"SPR18"));
  // Product 10; glass 5 plus shape addition 2 (7, model 80): 12; gas 3; spacer 20; seal 4; bar 21.
  EXPECT_EQ(kd->GetLieferzeit(), 21);
  // An equal value changes nothing and only a larger one raises the time, so the order in which
  // the parts report theirs does not matter.
  V_EvaluationKonstruktionsDaten::Instance()->RaiseMaximum(21);
  EXPECT_EQ(kd->GetLieferzeit(), 21);
  V_EvaluationKonstruktionsDaten::Instance()->RaiseMaximum(22);
  EXPECT_EQ(kd->GetLieferzeit(), 22);
  // The stepped-glass key is empty: none of the three is looked at.
  EXPECT_FALSE(WasRead(L"GetGlasStufenVerbundByKurzBez:"));
  EXPECT_EQ(kd->GetGlasStufenVerbund(), nullptr);
}

TEST_P(KonstruktionsDaten, DeliveryTimesByShapeModel) {
  struct Case {
    int modell;
    int lieferzeit;
  };
  // Product 10, glass 5 plus its shape additions 2, 7, 9; gas 3, spacer 20, seal 4: the spacer's 20
  // unless the glass's is larger.
  for (const Case& c : {Case{0, 20}, Case{10, 20}, Case{80, 20}, Case{990, 20}, Case{5, 20}}) {
    auto request = Request2();
    Replace(*request, L"modellnummer", X_Int32(c.modell));
    ASSERT_TRUE(Resolve(*request).empty());
    EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetLieferzeit(), c.lieferzeit) << c.modell;
  }
  // One pane: the glass's time with its addition decides against the product's 10.
  for (const Case& c : {Case{0, 10}, Case{10, 10}, Case{80, 12}, Case{990, 14}, Case{999, 10}}) {
    auto request = Request2();
    Replace(*request, L"modellnummer", X_Int32(c.modell));
    request->GetItemSequence(L"scheiben")->RemoveItem(L"scheibe");
    ASSERT_TRUE(Resolve(*request).empty());
    EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetLieferzeit(), c.lieferzeit) << c.modell;
  }
}

TEST_P(KonstruktionsDaten, OnePaneReadsNoComponentKeys) {
  auto request = Request2();
  request->GetItemSequence(L"scheiben")->RemoveItem(L"scheibe");
  // This key would fail the resolution of two panes with the gas message; here it must go
  // unnoticed.
  Replace(*request, L"gasfuellung", X_String(L"NIX"));
  // STUFE has no form 1, so with two panes this step would end in the message about the missing
  // surcharge. With one pane the compound is not read, and the step passes without being checked.
  AddSteps(*request, {1});
  ASSERT_TRUE(Resolve(*request).empty());
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  for (const wchar_t* getter : {L"GetGasFuellungByKurzBez:NIX", L"GetAbstandshalterByKurzBez:EVAL",
                                L"GetSekundaerDichtungByKurzBez:EVPU", L"GetGlasStufenVerbundByKurzBez:STUFE"}) {
    EXPECT_FALSE(WasRead(getter)) << V_LStringW(getter).ToUtf8();
  }
  EXPECT_EQ(kd->GetGasFuellung(), nullptr);
  EXPECT_EQ(kd->GetAbstandshalter(), nullptr);
  EXPECT_EQ(kd->GetSekundaerDichtung(), nullptr);
  EXPECT_EQ(kd->GetGlasStufenVerbund(), nullptr);
  EXPECT_EQ(kd->GetVorlageGasFuellung(), nullptr);
  EXPECT_EQ(kd->GetVorlageAbstandshalter(), nullptr);
  EXPECT_EQ(kd->GetVorlageSekundaerDichtung(), nullptr);
  // The step itself stays in the input; it is just left without a surcharge, so code that walks
  // the steps of a single pane must expect null here.
  EXPECT_EQ(kd->GetInputDaten()->Stufen.GetElementByIdx(0)->StufenZuschlag, nullptr);
}

TEST_P(KonstruktionsDaten, FifthPaneAndStepForms) {
  // Three panes of EV-3 and two more: the fifth has no template pane.
  auto five = Request2();
  Replace(*five, L"produkt", X_String(L"EV-4"));
  // Request2's two panes and these three make five, one more than the four panes with which EV-4
  // is used below. The glass EVF4 itself is known, so the message is about the template's pane and
  // not about the glass.
  for (int i = 0; i < 3; ++i) AddPane(*five, L"EVF4");
  EXPECT_EQ(Resolve(*five), std::vector<std::wstring>{L"KonstruktionsDatenErmitteln: ProduktVorlage-Glas not found!"});

  struct Case {
    const wchar_t* produkt;
    int panes;
    std::initializer_list<int> forms;
    const wchar_t* message;
  };
  // The surcharge is looked up before the form is checked against the number of panes. Form 25 on
  // two panes shows it: it is looked up as form 1, STUFE lacks that, and the message names the
  // surcharge. Form 5 is in STUFE, so it passes the lookup and fails at the form check for two and
  // four panes.
  const Case cases[] = {
      {L"EV-2", 2, {2}, L""},
      {L"EV-2", 2, {5}, L"KonstruktionsDatenErmitteln: GlasStufenForm is not valid"},
      {L"EV-2", 2, {25}, L"KonstruktionsDatenErmitteln: GlasStufenZuschlag not found"},  // form 1 is not in the list
      {L"EV-3", 3, {5}, L""},
      {L"EV-3", 3, {2}, L"KonstruktionsDatenErmitteln: GlasStufenForm is not valid"},
      {L"EV-4", 4, {5}, L"KonstruktionsDatenErmitteln: GlasStufenForm is not valid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.produkt).ToUtf8() + " " + std::to_string(*c.forms.begin()));
    auto request = Request2();
    Replace(*request, L"produkt", X_String(c.produkt));
    // Starts at 2 because Request2 already carries two panes; EV-3 gets one more and EV-4 two. The
    // pane count has to match the product, or the case would fail at the panes before it reaches
    // the steps.
    for (int i = 2; i < c.panes; ++i) AddPane(*request, L"EVF4");
    AddSteps(*request, c.forms);
    const std::vector<std::wstring> messages = Resolve(*request);
    if (c.message[0] == L'\0') {
      EXPECT_TRUE(messages.empty());
      const auto& stufe = *V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten()->Stufen.GetElementByIdx(0);
      ASSERT_NE(stufe.StufenZuschlag, nullptr);
    } else {
      EXPECT_EQ(messages, std::vector<std::wstring>{c.message});
    }
  }
  // Unknown edge-colouring and edge-work keys: no message, nothing resolved.
  auto request = Request2();
  AddSteps(*request, {2});
  Replace(*request, L"randeinfaerbung", X_String(L"NIX"));
  // Of the two keys only the colouring names nothing; KGS is found, so the edge work is expected
  // to be set. A missing colouring must not keep the edge work from being resolved.
  Replace(*request, L"kantenbearbeitung", X_String(L"KGS"));
  ASSERT_TRUE(Resolve(*request).empty());
  EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetRandeinfaerbungen(), nullptr);
  EXPECT_NE(V_EvaluationKonstruktionsDaten::Instance()->GetKantenbearbeitungen(), nullptr);
  // A product without discount group and base price determination: rate 0, both null.
  auto ohne = Request2();
  // Differs from EV-NOGPE and EV-NORB, which fail with a message: this product resolves, and
  // whoever reads the results must cope with null for the price determination and the mean.
  Replace(*ohne, L"produkt", X_String(L"EV-OHNE"));
  ASSERT_TRUE(Resolve(*ohne).empty());
  EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetRabattSatz(), 0.0);
  EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetGrundPreisErmittlung(), nullptr);
  EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetArithmetischesMittel(), nullptr);
}

// The form number looks up its surcharge as itself from 2 to 20 and as form 1 otherwise; the form
// check by the product's pane count takes the number as given (forms 1 and 2 for two panes, 3 to 8
// for three, 9 to 20 for four).
TEST_P(KonstruktionsDaten, StepFormsAtTheirBoundsAndOutsideTheirRange) {
  const wchar_t* const kForm = L"KonstruktionsDatenErmitteln: GlasStufenForm is not valid";
  struct Case {
    const wchar_t* produkt;
    int panes;
    int form;
    int found;  // the form of the surcharge taken; 0: the form check fails
  };
  // Form 0 passes for two panes and forms 21 and 25 pass for four, each with the surcharge of form
  // 1. So the looked-up form is not what the check compares: form 25 fails for two panes although
  // its surcharge of form 1 would suit them, and form 0 fails for four.
  const Case cases[] = {
      {L"EV-2", 2, 0, 1},  {L"EV-2", 2, 25, 0}, {L"EV-2", 2, 1, 1},  {L"EV-2", 2, 2, 2},  {L"EV-2", 2, 3, 0},
      {L"EV-3", 3, 3, 3},  {L"EV-3", 3, 8, 8},  {L"EV-3", 3, 2, 0},  {L"EV-3", 3, 9, 0},  {L"EV-3", 3, 0, 0},
      {L"EV-3", 3, 25, 0}, {L"EV-4", 4, 9, 9},  {L"EV-4", 4, 20, 20}, {L"EV-4", 4, 8, 0}, {L"EV-4", 4, 25, 1},
      {L"EV-4", 4, 21, 1}, {L"EV-4", 4, 0, 0},  {L"EV-4", 4, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.produkt).ToUtf8() + " form " + std::to_string(c.form));
    auto request = Request2();
    Replace(*request, L"produkt", X_String(c.produkt));
    for (int i = 2; i < c.panes; ++i) AddPane(*request, L"EVF4");
    AddSteps(*request, {c.form}, L"STUFE-R");
    const std::vector<std::wstring> messages = Resolve(*request);
    if (c.found == 0) {
      // The exact message matters: a failed lookup would answer the one about the surcharge, so
      // this proves that the surcharge was found and the form check refused the number.
      EXPECT_EQ(messages, std::vector<std::wstring>{kForm});
      continue;
    }
    EXPECT_TRUE(messages.empty());
    const auto* stufe = V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten()->Stufen.GetElementByIdx(0);
    ASSERT_NE(stufe->StufenZuschlag, nullptr);
    EXPECT_EQ(stufe->StufenZuschlag->GetStufenform(), c.found);
  }
}

// The edge colouring and the edge work are looked at only with a stepped-glass compound; a key that
// names nothing leaves its object null without a message.
TEST_P(KonstruktionsDaten, EdgeKeysWithAndWithoutAStepCompound) {
  const auto resolveWith = [this](const wchar_t* verbund, const wchar_t* rand, const wchar_t* kante) {
    auto request = Request2();
    AddSteps(*request, {2});
    // Has to follow AddSteps, which writes the compound key itself; the other way round the empty
    // key of the second call would be overwritten with STUFE.
    Replace(*request, L"glasstufenverbund", X_String(verbund));
    Replace(*request, L"randeinfaerbung", X_String(rand));
    Replace(*request, L"kantenbearbeitung", X_String(kante));
    EXPECT_TRUE(Resolve(*request).empty());
  };
  // Taken once for both resolutions: SetInputDaten resets the contents but the object stays the
  // same until Release.
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();

  resolveWith(L"STUFE", L"RE", L"NIX");
  // The lookup did take place, so the null below means "not found" and not "not asked for". In the
  // second half it is the reverse: the keys exist, but nothing asks for them.
  EXPECT_TRUE(WasRead(L"GetKantenbearbeitungenByKurzBez:NIX"));
  EXPECT_EQ(kd->GetKantenbearbeitungen(), nullptr);
  ASSERT_NE(kd->GetRandeinfaerbungen(), nullptr);
  EXPECT_EQ(kd->GetRandeinfaerbungen()->GetKurzBez(), V_LStringW(L"RE"));
  EXPECT_NE(kd->GetInputDaten()->Stufen.GetElementByIdx(0)->StufenZuschlag, nullptr);

  // An empty compound key: no compound, no edge objects, no step surcharges, whatever the keys say.
  resolveWith(L"", L"RE", L"KGS");
  for (const wchar_t* getter : {L"GetGlasStufenVerbundByKurzBez:", L"GetRandeinfaerbungenByKurzBez:RE",
                                L"GetKantenbearbeitungenByKurzBez:KGS"}) {
    EXPECT_FALSE(WasRead(getter)) << V_LStringW(getter).ToUtf8();
  }
  EXPECT_EQ(kd->GetGlasStufenVerbund(), nullptr);
  EXPECT_EQ(kd->GetRandeinfaerbungen(), nullptr);
  EXPECT_EQ(kd->GetKantenbearbeitungen(), nullptr);
  // Neither a message nor a surcharge, although the request still has its step of form 2: the
  // compound key alone decides whether steps are looked at.
  EXPECT_EQ(kd->GetInputDaten()->Stufen.GetElementByIdx(0)->StufenZuschlag, nullptr);
}

TEST_P(KonstruktionsDaten, StatesAfterSetDeleteReleaseAndWorkspaceEnd) {
  auto request = Request2();
  ASSERT_TRUE(Resolve(*request).empty());
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  // Kept as a copy, to compare after the resolved state has been dropped.
  const V_ID lieferant = kd->GetLieferantKid();
  EXPECT_TRUE(lieferant.IsValid());
  // The resolved objects outlive the supplier that answered them.
  supplier.reset();
  EXPECT_EQ(kd->GetProdukt()->GetKurzBez(), V_LStringW(L"EV-2"));
  EXPECT_EQ(kd->GetInputDaten()->Scheiben.GetElementByIdx(0)->Glas->GetKurzBez(), V_LStringW(L"EVF4"));

  // An empty input is enough: setting it already clears what was resolved from the previous one,
  // before any new resolution runs. The supplier's id is the exception.
  kd->SetInputDaten(new V_EvaluationInputDaten);
  EXPECT_EQ(kd->GetProdukt(), nullptr);
  EXPECT_EQ(kd->GetLieferantenEinstellungen(), nullptr);
  EXPECT_EQ(kd->GetLieferzeit(), 0);
  EXPECT_EQ(kd->GetRabattSatz(), 0.0);
  EXPECT_EQ(kd->GetLieferantKid(), lieferant);  // kept until the next resolution
  ASSERT_NE(kd->GetInputDaten(), nullptr);

  // Resolve dereferences the supplier, so it has to exist again before the next resolution.
  supplier = std::make_unique<V_GlasDataSupplier>(Workspace());
  ASSERT_TRUE(Resolve(*request).empty());
  kd->DeleteInputDaten();
  EXPECT_EQ(kd->GetInputDaten(), nullptr);
  EXPECT_EQ(kd->GetProdukt(), nullptr);
  EXPECT_EQ(kd->GetAbstandshalter(), nullptr);

  // Service 15 ends the workspace: the input and what it resolved are dropped.
  ASSERT_TRUE(Resolve(*request).empty());
  // The supplier was made on the workspace, so it goes before service 15 closes it.
  supplier.reset();
  bo_test::Answer closed = Call(15, bo_test::Request());
  ASSERT_TRUE(closed.Ok()) << closed.error.ToText().ToUtf8();
  EXPECT_EQ(kd->GetInputDaten(), nullptr);
  EXPECT_EQ(kd->GetProdukt(), nullptr);

  // After this kd is no longer used, because the next Instance() makes a new object, which starts
  // without an input.
  V_EvaluationKonstruktionsDaten::Release(false);
  EXPECT_FALSE(V_EvaluationKonstruktionsDaten::HasInstance());
  EXPECT_NE(V_EvaluationKonstruktionsDaten::Instance(), nullptr);
  EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten(), nullptr);
}

TEST_P(KonstruktionsDaten, Service51DropsTheInputAfterAChange) {
  auto request = Request2();
  ASSERT_TRUE(Resolve(*request).empty());
  ASSERT_NE(V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten(), nullptr);
  // Nothing changed: the input stays.
  bo_test::Answer unchanged = Call(51, bo_test::Request());
  ASSERT_TRUE(unchanged.reply != nullptr);
  ASSERT_NE(V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten(), nullptr);
  // Marks the product table as changed without altering a product, which is enough: the service
  // drops the input because of the stamp and does not compare contents.
  Stamp(L"GLAS_GLASPRODUKT");
  bo_test::Answer changed = Call(51, bo_test::Request());
  ASSERT_TRUE(changed.reply != nullptr);
  EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten(), nullptr);
  EXPECT_EQ(V_EvaluationKonstruktionsDaten::Instance()->GetProdukt(), nullptr);
}

// Another host process changes the product; after service 51 has found the change, the input and
// everything resolved from it are gone, and a new resolution reads the changed product.
TEST_P(KonstruktionsDaten, AnotherProcessChangesTheProduct) {
  auto request = Request2();
  AddMuntin(*request, L"SPR18");
  ASSERT_TRUE(Resolve(*request).empty());
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  // The starting value. With the bar in the request the total is 21, so the product's 10 does not
  // decide it yet.
  EXPECT_EQ(kd->GetProdukt()->GetLieferzeit(), 10);

  bo_test::Request get(bo_test::kGlasProdukt);
  get.Kid(V_ID(9990));
  bo_test::Answer stored = Call(21, get);
  ASSERT_TRUE(stored.Ok());
  // A copy, because the answer keeps its own object; the copy goes into the update request, which
  // takes it over by release().
  std::unique_ptr<V_ExchangeItemClass> bo(static_cast<V_ExchangeItemClass*>(stored.Bo()->Clone()));
  bo->RemoveItem(L"lieferzeit");
  bo->AddValue(L"lieferzeit", X_Int32(40));
  bo_test::Request update(bo_test::kGlasProdukt);
  update.Kid(V_ID(9990)).Item(bo.release());
  std::string content = V_ExchangeText::Write(*update.get());
  // The child wants only the inner object. Cutting after the first colon and dropping the last
  // brace turns text of the form {"name":{...}} into {...}.
  content = content.substr(content.find(':') + 1);  // the request's content
  content.pop_back();
  // The first check takes note of the present state, so that the second one below can find the
  // child's change and nothing older. The input must survive it, or the later null would prove
  // nothing.
  ASSERT_NE(Call(51, bo_test::Request()).reply, nullptr);  // the check's starting point
  ASSERT_NE(kd->GetInputDaten(), nullptr);
  AwaitStampsInThePast();
  {
    orvantest::PipedChild child(EVALUATION_CHANGE_CHILD, {AppPath(), ConName()});
    ASSERT_TRUE(child.Ready());
    EXPECT_EQ(child.Call(24, content), "T");
  }
  bo_test::Answer checked = Call(51, bo_test::Request());
  ASSERT_NE(checked.reply, nullptr);
  EXPECT_EQ(kd->GetInputDaten(), nullptr);
  EXPECT_EQ(kd->GetProdukt(), nullptr);
  EXPECT_EQ(kd->GetGrundPreisErmittlung(), nullptr);

  // A supplier made after the change, so the new resolution cannot answer with something the
  // earlier one had read.
  supplier = std::make_unique<V_GlasDataSupplier>(Workspace());
  ASSERT_TRUE(Resolve(*request).empty());
  EXPECT_EQ(kd->GetProdukt()->GetLieferzeit(), 40);
  // The product's 40 now exceeds the bar's 21 and becomes the total, which shows that the changed
  // value went through the maximum as well.
  EXPECT_EQ(kd->GetLieferzeit(), 40);
}

// Parameterised tests run only when instantiated; this runs each of them once per backend.
BO_ON_BOTH_BACKENDS(KonstruktionsDaten);

}  // namespace
