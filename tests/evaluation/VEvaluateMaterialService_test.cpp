// Service 29 through the provider on the evaluation master data: the glass-price surcharge kinds,
// stage-4 surcharges, discount, rounding, delivery time, the binary and the exported reply, refused
// requests and failed resolutions, with "valid", "errorlog" and the working times on every path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../service/BoPriceItems.h"
#include "EvaluationMasterData.h"
#include "evaluation/VEvaluateMaterial.h"
#include "kernel/VKernel.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasUserZeitTabelle.h"
#include "fnd/VExchangeText.h"
#include "panecore/VEvaluationOutputDaten.h"

namespace {

using evaluation_test::Request2;

V_Currency Cur(const wchar_t* text) {
  V_Currency c;
  EXPECT_TRUE(c.FromString(text));
  return c;
}

void Replace(V_ExchangeItemClass& r, const wchar_t* key, const X_DataType& value) {
  r.RemoveItem(key);
  r.AddValue(key, value);
}

class MaterialService : public evaluation_test::EvaluationMasterData {
 protected:
  // Service 29's "service_data", or null (the test then fails).
  std::unique_ptr<V_ExchangeItemClass> Evaluate(V_ExchangeItemClass& request) {
    bo_test::Answer answer = Call(29, &request);
    EXPECT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
    EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
    return std::move(answer.reply);
  }
  static V_Currency Price(const V_ExchangeItemClass& r, const wchar_t* key) {
    const V_ExchangeValue* v = r.GetItemValue(key);
    EXPECT_NE(v, nullptr) << V_LStringW(key).ToUtf8();
    return v != nullptr ? v->GetCurrencyValue() : V_Currency();
  }
  static bool Flag(const V_ExchangeItemClass& r, const wchar_t* key) {
    const V_ExchangeValue* v = r.GetItemValue(key);
    EXPECT_NE(v, nullptr) << V_LStringW(key).ToUtf8();
    return v != nullptr && v->GetBoolValue();
  }
  // The status values every written reply ends with.
  static void ExpectTail(const V_ExchangeItemClass& r, bool valid) {
    const int n = r.GetCount();
    ASSERT_GE(n, 3);
    EXPECT_EQ(r.GetAt(n - 1)->GetName(), V_LStringW(L"return"));
    EXPECT_TRUE(Flag(r, L"return"));
    EXPECT_EQ(r.GetAt(n - 2)->GetName(), V_LStringW(L"valid"));
    EXPECT_EQ(Flag(r, L"valid"), valid);
    EXPECT_EQ(Flag(r, L"with_error"), !valid);
    EXPECT_EQ(r.GetItemSequence(L"errorlog") != nullptr, !valid);
  }
  static std::string LogText(const V_ExchangeItemClass& r) {
    const V_ExchangeItemSequence* log = r.GetItemSequence(L"errorlog");
    return log != nullptr ? V_ExchangeText::Write(*log) : std::string();
  }
};

// Kinds 3 to 6 do not reach the glass base price: their whole chain follows from the request. EV-2
// at 1000 x 800 mm: grid 100, area 0.80 m2, discount 10 %, area surcharge 5 % at stage 4, ratio
// surcharge none, energy 0.25 and toll 1.50 per unit of quantity.
TEST_P(MaterialService, GlassPriceSurchargeKindsGivenWithTheRequest) {
  struct Case {
    const char* what;
    int art;
    const wchar_t* zuschlag;
    int nachkomma;
    double energieMaut;
    const wchar_t *brutto, *materialBrutto, *netto, *rabatt, *gesamt;
  };
  const Case cases[] = {
      {"kind 3: per m2, not discounted", 3, L"50", 2, 0.0, L"40", L"42", L"40", L"2", L"40"},
      {"kind 4 likewise, with energy and toll", 4, L"50", 2, 2.0, L"40", L"42", L"40", L"2", L"43.5"},
      {"kind 5: the whole price, rounded", 5, L"100.456", 2, 2.0, L"0", L"0", L"0", L"0", L"100.46"},
      {"kind 6 at no decimals", 6, L"100.5", 0, 0.0, L"0", L"0", L"0", L"0", L"101"},
      {"kind 3 rounded to one decimal", 3, L"50.06", 1, 0.0, L"40.048", L"42.0504", L"40.048", L"2.0024", L"40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = Request2();
    Replace(*request, L"glaspreiszuschlagart", X_Int32(c.art));
    Replace(*request, L"glaspreiszuschlag", X_Currency(Cur(c.zuschlag)));
    Replace(*request, L"nachkommastellen", X_Int32(c.nachkomma));
    Replace(*request, L"energiemautmenge", X_Double(c.energieMaut));
    auto reply = Evaluate(*request);
    ASSERT_NE(reply, nullptr);
    ExpectTail(*reply, true);
    EXPECT_EQ(Price(*reply, L"grundpreis_ermittlung"), V_Currency());
    EXPECT_EQ(Price(*reply, L"glaspreis_brutto"), Cur(c.brutto));
    EXPECT_EQ(Price(*reply, L"materialpreis_brutto"), Cur(c.materialBrutto));
    EXPECT_EQ(Price(*reply, L"materialpreis_netto"), Cur(c.netto));
    EXPECT_EQ(Price(*reply, L"materialrabatt"), Cur(c.rabatt));
    EXPECT_EQ(Price(*reply, L"gesamtmaterialpreis"), Cur(c.gesamt));
    EXPECT_EQ(reply->GetItemValue(L"abrechnungsflaeche")->GetDoubleValue(), 0.8);
    EXPECT_EQ(reply->GetItemValue(L"lieferzeit")->GetInt32Value(), 20);  // the spacer's
    EXPECT_EQ(reply->GetItemValue(L"flaechenzuschlagstufe")->GetInt32Value(), c.art <= 4 ? 4 : 0);
    EXPECT_EQ(reply->GetItemValue(L"bindata"), nullptr);
    EXPECT_NE(reply->GetItemSequence(L"zeitenliste"), nullptr);
  }
}

// The glass base price of EV-2: the mean of its two determinations (80 and 240, with size surcharges
// 15 and 24) is 179.50; kind 1 adds its amount to the glass base price, kind 2 its percentage of the
// gross basis. Whatever the exchange and component surcharges add, the differences are these.
TEST_P(MaterialService, GlassPriceSurchargeKindsOnTheBasePrice) {
  auto run = [&](int art, const wchar_t* zuschlag, double satz) {
    auto request = Request2();
    Replace(*request, L"glaspreiszuschlagart", X_Int32(art));
    Replace(*request, L"glaspreiszuschlag", X_Currency(Cur(zuschlag)));
    Replace(*request, L"glaspreiszuschlagsatz", X_Double(satz));
    Replace(*request, L"nachkommastellen", X_Int32(4));
    auto reply = Evaluate(*request);
    EXPECT_NE(reply, nullptr);
    if (reply != nullptr) ExpectTail(*reply, true);
    return reply;
  };
  auto plain = run(0, L"0", 0.0);
  auto fix = run(1, L"20", 0.0);
  auto percent = run(2, L"0", 10.0);
  ASSERT_TRUE(plain && fix && percent);
  EXPECT_EQ(Price(*plain, L"grundpreis_ermittlung"), Cur(L"179.5"));
  EXPECT_EQ(Price(*plain, L"zuschlag_produkt"), V_Currency());
  EXPECT_EQ(Price(*plain, L"zuschlag_fix"), V_Currency());
  EXPECT_EQ(Price(*fix, L"zuschlag_fix"), Cur(L"20"));
  EXPECT_EQ(Price(*fix, L"grundpreis_glas") - Price(*plain, L"grundpreis_glas"), Cur(L"20"));
  EXPECT_EQ(Price(*fix, L"glaspreis_brutto") - Price(*plain, L"glaspreis_brutto"), Cur(L"20"));
  EXPECT_EQ(Price(*percent, L"zuschlag_prozentual"), Price(*plain, L"glaspreis_brutto_basis") * 0.1);
  EXPECT_EQ(Price(*percent, L"glaspreis_brutto"),
            Price(*plain, L"glaspreis_brutto") + Price(*percent, L"zuschlag_prozentual"));
  for (const auto* reply : {plain.get(), fix.get(), percent.get()}) {
    const V_Currency brutto = Price(*reply, L"glaspreis_brutto");
    // Stage 4: 5 % on the material price, outside the net price; discount 10 % on the glass price.
    EXPECT_EQ(Price(*reply, L"materialpreis_brutto_basis"), brutto);
    EXPECT_EQ(Price(*reply, L"glasflaechenzuschlagpreis"), brutto * 0.05);
    EXPECT_EQ(Price(*reply, L"materialpreis_brutto"), brutto + brutto * 0.05);
    EXPECT_EQ(Price(*reply, L"materialpreis_netto"), brutto - brutto * 0.1);
    EXPECT_EQ(Price(*reply, L"gesamtmaterialpreis"), brutto - brutto * 0.1);
    EXPECT_EQ(Price(*reply, L"verhaeltniszuschlagpreis"), V_Currency());
  }
}

TEST_P(MaterialService, BinaryReplyHoldsTheExportedValues) {
  auto request = Request2();
  Replace(*request, L"glaspreiszuschlagart", X_Int32(3));
  Replace(*request, L"glaspreiszuschlag", X_Currency(Cur(L"50")));
  auto exported = Evaluate(*request);
  Replace(*request, L"bindata", X_Bool(true));
  auto binary = Evaluate(*request);
  ASSERT_TRUE(exported && binary);
  ExpectTail(*binary, true);
  EXPECT_TRUE(Flag(*binary, L"bindata"));
  EXPECT_EQ(binary->GetItemValue(L"gesamtmaterialpreis"), nullptr);
  EXPECT_EQ(exported->GetItemValue(L"binarchive"), nullptr);
  const V_ExchangeValue* blob = binary->GetItemValue(L"binarchive");
  ASSERT_NE(blob, nullptr);
  ASSERT_EQ(blob->GetDataType(), AT_Blob);
  const V_ArchiveRef archive = blob->GetBlobValue();
  ASSERT_NE(archive.Get(), nullptr);
  V_EvaluationOutputDaten output;
  ASSERT_TRUE(output.LoadFromArchive(*archive.Get()));
  for (int i = 0; i < V_EvaluationOutputDaten::kPreisAnzahl; ++i) {
    const auto& p = V_EvaluationOutputDaten::kPreise[i];
    EXPECT_EQ(output.GetKalk(static_cast<V_EvaluationOutputDaten::Preis>(i)), Price(*exported, p.key))
        << V_LStringW(p.name).ToUtf8();
  }
  EXPECT_EQ(output.Lieferzeit, 20);
  EXPECT_EQ(output.AbrechnungsFlaeche, 0.8);
  // Both replies end with the working times and the status.
  EXPECT_NE(binary->GetItemSequence(L"zeitenliste"), nullptr);
}

// A refused request and a failed resolution: no evaluation values, no working times, the messages
// in "errorlog", "valid" false.
TEST_P(MaterialService, RefusedRequestsAndFailedResolutions) {
  struct Case {
    const char* what;
    std::function<void(V_ExchangeItemClass&)> change;
    std::string message;
  };
  const Case cases[] = {
      {"no product", [](V_ExchangeItemClass& r) { r.RemoveItem(L"produkt"); },
       "TakeExchangeItemData: \\\"produkt\\\" missing!"},
      {"a mistyped size", [](V_ExchangeItemClass& r) { Replace(r, L"mass1", X_String(L"1000")); },
       "TakeExchangeItemData: \\\"mass1\\\" is not a Double!"},
      {"an unknown product", [](V_ExchangeItemClass& r) { Replace(r, L"produkt", X_String(L"NIX")); },
       "KonstruktionsDatenErmitteln: Glasprodukt not found!"},
      {"an unknown glass",
       [](V_ExchangeItemClass& r) {
         auto* s = static_cast<V_ExchangeItemClass*>(r.GetItemSequence(L"scheiben")->GetAt(0));
         Replace(*s, L"glas", X_String(L"NIX"));
       },
       "KonstruktionsDatenErmitteln: Glas not found!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = Request2();
    c.change(*request);
    auto reply = Evaluate(*request);
    ASSERT_NE(reply, nullptr);
    ExpectTail(*reply, false);
    EXPECT_EQ(reply->GetCount(), 4) << V_ExchangeText::Write(*reply);  // with_error, errorlog, valid, return
    EXPECT_NE(LogText(*reply).find(c.message), std::string::npos) << LogText(*reply);
  }
}

// The working times follow a successful material price on the same unit (1000 x 800 mm: area
// 0.80 m2); a failing quantity formula leaves the prices in the reply, drops the list and makes the
// reply invalid.
TEST_P(MaterialService, WorkingTimesAfterTheMaterialPrice) {
  int count = 0;
  auto store = [&](const std::vector<V_GlasUserZeitEntry>& entries) {
    V_GlasUserZeitTabelle tabelle;
    for (const V_GlasUserZeitEntry& e : entries) tabelle.GetEntryListe().AddTail(new V_GlasUserZeitEntry(e));
    auto* tab = bo_test::PriceBo(23, V_ID(), L"ZT" + std::to_wstring(++count));
    tab->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(tabelle)));
    const V_ID id = Insert(23, tab);
    auto* filter = bo_test::PriceBo(25, V_ID(), L"ZF" + std::to_wstring(count));
    filter->RemoveItem(L"zeitfilter");
    filter->AddValue(L"zeitfilter", X_Int32(1));
    filter->RemoveItem(L"zeittabelle");
    filter->AddValue(L"zeittabelle", X_Id(id));
    Insert(25, filter);
  };
  auto request = Request2();
  Replace(*request, L"glaspreiszuschlagart", X_Int32(3));
  Replace(*request, L"glaspreiszuschlag", X_Currency(Cur(L"50")));
  store({{L"10*G03", 1.0, 3}, {L"2*G01", 1.5, 4}});
  auto reply = Evaluate(*request);
  ASSERT_NE(reply, nullptr);
  ExpectTail(*reply, true);
  const V_ExchangeItemSequence* zeiten = reply->GetItemSequence(L"zeitenliste");
  ASSERT_NE(zeiten, nullptr);
  ASSERT_EQ(zeiten->GetCount(), 2);
  const auto row = [&](int i) {
    const auto* item = static_cast<const V_ExchangeItemClass*>(zeiten->GetAt(i));
    return std::make_pair(item->GetItemValue(L"zeit")->GetDoubleValue(), item->GetItemValue(L"platz")->GetInt32Value());
  };
  EXPECT_EQ(row(0), std::make_pair(8.0, 3));
  EXPECT_EQ(row(1), std::make_pair(3.0, 4));

  store({{L"1/0", 1.0, 5}});
  auto failed = Evaluate(*request);
  ASSERT_NE(failed, nullptr);
  ExpectTail(*failed, false);
  EXPECT_EQ(Price(*failed, L"gesamtmaterialpreis"), Cur(L"40"));
  EXPECT_EQ(failed->GetItemSequence(L"zeitenliste"), nullptr);
  EXPECT_NE(LogText(*failed).find("Mengenformel auswerten failed!"), std::string::npos) << LogText(*failed);
}

// Muntins join the material price: the muntin price is added to the gross glass price before the
// stage-4 surcharge and discounted by the muntins' own rules.
TEST_P(MaterialService, MuntinsJoinTheMaterialPrice) {
  auto request = Request2();
  Replace(*request, L"glaspreiszuschlagart", X_Int32(3));
  Replace(*request, L"glaspreiszuschlag", X_Currency(Cur(L"50")));
  auto* seq = static_cast<V_ExchangeItemSequence*>(request->AddItem(new V_ExchangeItemSequence(L"sprossen")));
  auto* s = static_cast<V_ExchangeItemClass*>(seq->AddItem(new V_ExchangeItemClass(L"sprosse")));
  s->AddValue(L"sprosse", X_String(L"SPR18"));
  s->AddValue(L"farbe", X_String(L"WEISS"));
  auto* dicken = static_cast<V_ExchangeItemSequence*>(s->AddItem(new V_ExchangeItemSequence(L"dicken")));
  dicken->AddValue(L"dicke", X_Double(18.0));
  s->AddValue(L"anzahl_felder", X_Int32(4));
  auto reply = Evaluate(*request);
  ASSERT_NE(reply, nullptr);
  ExpectTail(*reply, true);
  const V_Currency sprossen = Price(*reply, L"sprossenpreis");
  EXPECT_GT(sprossen, V_Currency());
  EXPECT_EQ(Price(*reply, L"materialpreis_brutto_basis"), Cur(L"40") + sprossen);
  EXPECT_EQ(Price(*reply, L"glasflaechenzuschlagpreis"), (Cur(L"40") + sprossen) * 0.05);
  EXPECT_EQ(reply->GetItemValue(L"lieferzeit")->GetInt32Value(), 25);  // the muntin price's
}

// Stepped glass on EV-2 (two panes): a compound whose form 1 is charged 3.00 per unit of quantity
// (delivery 30 days) and form 2 10 % of the glass base price (delivery 22 days). The step amount is
// the last step's, taken from the step's first quantity in mode 2 and its second in mode 1; it joins
// the glass price basis; every step raises the delivery time.
TEST_P(MaterialService, SteppedGlassTheLastStepDeciding) {
  struct Step {
    int form;
    double menge1, menge2;
  };
  struct Case {
    const char* what;
    int modus;
    std::vector<Step> steps;
    const wchar_t* fix;  // the amount when the last step is of form 1, else empty: 10 % of the base price
    int lieferzeit;
  };
  const Case cases[] = {
      {"mode 2, form 1 last: 3.00 x 2.5", 2, {{2, 2.0, 5.0}, {1, 2.5, 7.0}}, L"7.5", 30},
      {"mode 1, form 1 last: 3.00 x 7", 1, {{2, 2.0, 5.0}, {1, 2.5, 7.0}}, L"21", 30},
      {"form 2 last: its percentage, the earlier step's delivery time", 2, {{1, 2.5, 7.0}, {2, 2.0, 5.0}}, L"", 30},
      {"form 2 alone", 2, {{2, 2.0, 5.0}}, L"", 22},
      {"form 0 reads form 1", 2, {{0, 4.0, 1.0}}, L"12", 30},
  };
  auto plain = Evaluate(*Request2());
  ASSERT_NE(plain, nullptr);
  ExpectTail(*plain, true);
  EXPECT_EQ(Price(*plain, L"zuschlag_stufenglas"), V_Currency());
  int count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring verbund = L"STUFE-P" + std::to_wstring(++count);
    LoadText("[{\"service\": 23, \"request\": {\"classnr\": 17, \"bo\": {\"kid\": {\"$kid\": " +
             std::to_string(9940 + count) + "}, \"id_lieferant\": {\"$kid\": 9001}, \"kurzbez\": \"" +
             V_LStringW(verbund).ToUtf8() +
             "\", \"langbez\": \"Stufenglas mit Preisen\", \"aktiv\": true, \"archiv\": {\"weiteredaten\": "
             "{\"klasse\": \"V_GlasGlasStufenVerbund\", \"stufen\": ["
             "{\"stufe\": {\"stufenform\": 1, \"bezeichnung\": \"Form 1\", \"lieferzeit\": 30, \"zuschlag\": "
             "{\"art\": 2, \"einheit\": 1, \"einzelpreis\": {\"preis\": {\"$currency\": \"3\"}}}}}, "
             "{\"stufe\": {\"stufenform\": 2, \"bezeichnung\": \"Form 2\", \"lieferzeit\": 22, \"zuschlag\": "
             "{\"art\": 6, \"einheit\": 0, \"prozentsatz\": {\"$double\": 10.0}}}}], \"mengenmodus\": " +
             std::to_string(c.modus) + "}}}}}]");
    auto request = Request2();
    Replace(*request, L"glasstufenverbund", X_String(V_LStringW(verbund)));
    Replace(*request, L"stufenglas", X_Bool(true));
    auto* seq = static_cast<V_ExchangeItemSequence*>(request->AddItem(new V_ExchangeItemSequence(L"stufen")));
    for (const Step& st : c.steps) {
      auto* e = static_cast<V_ExchangeItemClass*>(seq->AddItem(new V_ExchangeItemClass(L"stufe")));
      e->AddValue(L"stufenform", X_Int32(st.form));
      e->AddValue(L"stufenglasmenge1", X_Double(st.menge1));
      e->AddValue(L"stufenglasmenge2", X_Double(st.menge2));
    }
    auto reply = Evaluate(*request);
    ASSERT_NE(reply, nullptr);
    ExpectTail(*reply, true);
    const V_Currency expected =
        c.fix[0] != L'\0' ? Cur(c.fix) : Price(*reply, L"grundpreis_glas") * 0.1;
    EXPECT_GT(expected, V_Currency());
    EXPECT_EQ(Price(*reply, L"zuschlag_stufenglas"), expected);
    EXPECT_EQ(Price(*reply, L"grundpreis_glas"), Price(*plain, L"grundpreis_glas"));
    EXPECT_EQ(Price(*reply, L"glaspreis_basis") - Price(*plain, L"glaspreis_basis"), expected);
    EXPECT_EQ(reply->GetItemValue(L"lieferzeit")->GetInt32Value(), c.lieferzeit);
  }
}

// An exception that leaves the steps (here thrown by the construction data's read protocol, which the
// resolution calls before each look-up by key) is caught by the material price: the answer is false,
// no value is added, and one report on the debugger output names the place and the exception. The
// log receives the evaluator's own error, not the report's copy; nothing had been added to it, so
// service 29 answers "valid" false with an empty log and runs no working times.
TEST_P(MaterialService, AnExceptionLeavingTheStepsIsReported) {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  int reads = 0;
  kd->SetLeseProtokoll([&reads](const V_LStringW&) {
    ++reads;
    throw std::runtime_error("read protocol broke");
  });
  // The protocol goes however the test ends, so that no later test meets it.
  const std::unique_ptr<V_EvaluationKonstruktionsDaten, void (*)(V_EvaluationKonstruktionsDaten*)> restore(
      kd, [](V_EvaluationKonstruktionsDaten* data) { data->SetLeseProtokoll(nullptr); });
  const auto expectReport = [](const V_DebugOutputCapture& capture) {
    ASSERT_EQ(capture.Texts().size(), 1u) << V_LStringW(capture.Joined()).ToUtf8();
    EXPECT_NE(capture.Joined().find(L"VEvaluateMaterial line 264: read protocol broke"), std::wstring::npos)
        << V_LStringW(capture.Joined()).ToUtf8();
  };
  auto request = Request2();
  {
    V_DebugOutputCapture capture;
    V_EvaluateMaterial material(supplier.get(), V_LStringW());
    V_ExchangeItemClass result(L"service_data");
    V_ErrorLog log;
    EXPECT_FALSE(material.Evaluate(*request, &result, log));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(result.GetCount(), 0);
    EXPECT_TRUE(log.IsEmpty());
    expectReport(capture);
  }
  {
    V_DebugOutputCapture capture;
    auto reply = Evaluate(*request);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reads, 2);
    ASSERT_EQ(reply->GetCount(), 3) << V_ExchangeText::Write(*reply);
    EXPECT_FALSE(Flag(*reply, L"with_error"));
    EXPECT_FALSE(Flag(*reply, L"valid"));
    EXPECT_TRUE(Flag(*reply, L"return"));
    expectReport(capture);
  }
}

BO_ON_BOTH_BACKENDS(MaterialService);

}  // namespace
