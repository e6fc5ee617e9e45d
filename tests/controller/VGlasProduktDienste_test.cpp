// Services 36, 38 and 31 through the provider on stored master data: the failing tail of every early
// end ("likid" and "pdkid" missing, null, mistyped or naming nothing; "requestprodukt" missing or
// malformed; sizes the request refuses), the edge-seal default of service 36, a failing rule, and
// the construction's round trip 38 -> 31 -> 36 with the answered request going back unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../support/SelfChild.h"
#include "ProduktCheckTestSupport.h"
#include "panecore/VGlasFarbBasis.h"

namespace {

using namespace controller_test;

// "langbez CONNAME APPPATH KID TEXT": a host process that reads the product row (service 21) and
// stores it again with another long name (service 24).
int ChangeLangBez(const std::string& conName, const std::string& appPath, std::int64_t kid, const std::string& text) {
  return orvantest::RunHostSession(conName, appPath, [&](IOrvan& orvan, V_Error& error) {
    V_ExchangeItemClass get(L"request");
    get.AddValue(L"classnr", X_Int32(kGlasProdukt));
    get.AddValue(L"kid", X_Id(V_ID(kid)));
    std::unique_ptr<V_ExchangeItemClass> got(orvan.ExecuteService(21, &get, &error));
    const V_ExchangeItemClass* bo = got != nullptr ? got->GetItemClass(L"bo") : nullptr;
    if (bo == nullptr) return 12;
    auto* neu = new V_ExchangeItemClass(*bo);
    neu->RemoveItem(L"langbez");
    neu->AddValue(L"langbez", X_String(V_LStringW::FromUtf8(text)));
    V_ExchangeItemClass update(L"request");
    update.AddValue(L"classnr", X_Int32(kGlasProdukt));
    update.AddValue(L"kid", X_Id(V_ID(kid)));
    update.AddItem(neu);
    std::unique_ptr<V_ExchangeItemClass> updated(orvan.ExecuteService(24, &update, &error));
    return orvantest::ReplyCode(updated.get());
  });
}

constexpr const char* kChildVariable = "ORVAN_PRODUKTDIENSTE_CHILD";
[[maybe_unused]] ::testing::Environment* const kChildTask =
    ::testing::AddGlobalTestEnvironment(new orvantest::SelfChildEnvironment(kChildVariable, [](const auto& args) {
      return args.size() == 5 && args[0] == "langbez" ? ChangeLangBez(args[1], args[2], std::stoll(args[3]), args[4])
                                                      : 99;
    }));

using R = V_GlasRequestProdukt;

class ProduktDienste : public ProduktCheckServices {
 protected:
  void SetUp() override {
    ProduktCheckServices::SetUp();
    if (IsSkipped()) return;
    const V_ID ahBasis = StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB");
    const V_ID sdBasis = StoreBase<V_GlasDichtungBasis>(8, L"DB");
    farben = {{StoreBase<V_GlasProfilFarbe>(3, L"FB_W"), L"w", L"W"}};
    ausf = {{StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_S"), L"s", L"S"}};
    ah = StoreSpacer(L"AH", ahBasis, farben, {16.0});
    sd = StoreSeal(L"SD", sdBasis, ausf, {gasart});
    glas = StoreGlas(L"G", {{4.0, Weit()}, {6.0, Weit()}});
    // The product accepts nothing wider than 50 mm; its follow-up product accepts the sizes here.
    folge = Doppel(L"FOLGE", Weit());
    StoreProdukt(folge);
    eng = Doppel(L"ENG", Eng());
    eng.SetIDFolgeProdukt(folge.GetKid());
    StoreProdukt(eng);
    regel = Doppel(L"REGEL", Weit());
    regel.GetProduktRegeln().Add(V_ID(424242));  // a rule that is not stored
    StoreProdukt(regel);
  }
  V_GlasProduktVorlage Doppel(const wchar_t* name, const V_GlasMassgrenzen& grenzen) {
    V_GlasProduktVorlage p = Produkt(name, 2, {Pane{glas, 4.0}, Pane{glas, 4.0}}, grenzen);
    p.SetIDAbstandshalter(ah);
    p.SetIDSekundaerDichtung(sd);
    p.SetRandAustauschModus(1);
    breite += 0.5;  // each product a build-up of its own
    for (int n = 1; n <= 3; ++n) p.GetSZR(n)->SetDicke(breite);
    return p;
  }
  // "requestprodukt" of a request for the product: 3000 x 1000 mm, construction call or not, changed
  // as a case needs before it is written.
  static V_ExchangeItemClass* RequestItem(const V_GlasProdukt& p, bool konstruktion, double breite = 3000.0,
                                          const std::function<void(R&)>& anders = {}) {
    V_GlasRequestProdukt r(&p, nullptr);
    r.SetKonstruktion(X_Bool(konstruktion));
    r.SetBreite(breite);
    r.SetHoehe(1000.0);
    if (anders) anders(r);
    auto* item = new V_ExchangeItemClass(L"requestprodukt");
    EXPECT_TRUE(r.ToExchangeItem(item, nullptr));
    return item;
  }
  Request Ids(const V_GlasProdukt& p) const {
    Request r;
    r.Value(L"likid", X_Id(lieferant)).Value(L"pdkid", X_Id(p.GetKid()));
    return r;
  }
  static std::vector<std::wstring> Log(const Answer& answer) { return ReplyLog(answer); }
  static bool Flag(const Answer& answer, const wchar_t* key) { return SupplyServices::Flag(answer, key); }
  static int Int(const Answer& answer, const wchar_t* key) {
    const V_ExchangeValue* v = answer.reply ? answer.reply->GetItemValue(key) : nullptr;
    return v != nullptr ? v->GetInt32Value() : -1;
  }

  std::vector<Farbe> farben;
  std::vector<Ausfuehrung> ausf;
  V_ID ah, sd, glas;
  V_GlasProduktVorlage folge, eng, regel;
  double breite = 30.0;
};
BO_ON_BOTH_BACKENDS(ProduktDienste);

const std::vector<std::wstring> kTail = {L"with_error", L"errorlog", L"valid", L"return"};

TEST_P(ProduktDienste, EveryEarlyEndAnswersTheFailingTail) {
  X_Id nullKid;
  nullKid.SetNull(true);
  auto* kaputt = new V_ExchangeItemClass(L"requestprodukt");
  kaputt->AddValue(L"rqp_breite", X_String(L"breit"));
  struct Case {
    const char* what;
    std::function<void(Request&)> fill;
    std::vector<std::wstring> log;
  };
  const auto ids = [&](Request& r, const X_DataType& li, const X_DataType& pd) {
    r.Value(L"likid", li).Value(L"pdkid", pd).Item(RequestItem(folge, false));
  };
  const auto mit = [&](Request& r, V_ExchangeItem* item) {
    r.Value(L"likid", X_Id(lieferant)).Value(L"pdkid", X_Id(folge.GetKid()));
    if (item != nullptr) r.Item(item);
  };
  const X_Id li(lieferant), pd(folge.GetKid());
  const Case cases[] = {
      {"no likid",
       [&](Request& r) { r.Value(L"pdkid", pd).Item(RequestItem(folge, false)); },
       {L"APF_ERR_MISSING_XVALUE"}},
      {"a null likid", [&](Request& r) { ids(r, nullKid, pd); }, {L"APF_ERR_MISSING_XVALUE"}},
      {"a mistyped pdkid", [&](Request& r) { ids(r, li, X_Int32(5)); }, {L"APF_ERR_MISSING_XVALUE"}},
      {"a likid that names nothing",
       [&](Request& r) { ids(r, X_Id(V_ID(424243)), pd); },
       {L"GLAS_ERR_LIEFERANT_NOT_FOUND"}},
      {"a pdkid that names nothing",
       [&](Request& r) { ids(r, li, X_Id(V_ID(424244))); },
       {L"GLAS_ERR_PRODUKT_NOT_FOUND"}},
      {"a pdkid that names the supplier", [&](Request& r) { ids(r, li, li); }, {L"GLAS_ERR_PRODUKT_NOT_FOUND"}},
      {"no requestprodukt", [&](Request& r) { mit(r, nullptr); }, {}},
      {"a malformed requestprodukt", [&](Request& r) { mit(r, kaputt->Clone()); }, {}},
      {"a negative width", [&](Request& r) { mit(r, RequestItem(folge, false, -1.0)); }, {}},
      {"a width that is not finite",
       [&](Request& r) { mit(r, RequestItem(folge, false, std::numeric_limits<double>::quiet_NaN())); },
       {}},
      {"a huge width", [&](Request& r) { mit(r, RequestItem(folge, false, 1e300)); }, {}},
      {"a build type out of range",
       [&](Request& r) {
         mit(r, RequestItem(folge, false, 3000.0, [](R& q) {
               q.GetServiceProdukt()->GetArbeitsProdukt()->SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(5));
             }));
       },
       {}},
      {"a build type of 0",
       [&](Request& r) {
         mit(r, RequestItem(folge, false, 3000.0, [](R& q) {
               q.GetServiceProdukt()->GetArbeitsProdukt()->SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(0));
             }));
       },
       {}},
      {"a pane thickness out of range",
       [&](Request& r) { mit(r, RequestItem(folge, false, 3000.0, [](R& q) { q.GetScheibe(1)->SetDicke(1e5); })); },
       {}},
      {"a negative pane thickness",
       [&](Request& r) { mit(r, RequestItem(folge, false, 3000.0, [](R& q) { q.GetScheibe(2)->SetDicke(-4.0); })); },
       {}},
  };
  const std::vector<std::wstring> ohneLog = {L"with_error", L"valid", L"return"};
  for (int service : {36, 38, 31}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(service) + ": " + c.what);
      Request request;
      c.fill(request);
      Answer answer = Call(service, request);
      ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
      const std::vector<std::wstring> keys = Log(answer);
      // What the request reports of an item it refuses is PaneCore's: only the failing tail counts.
      EXPECT_EQ(answer.Keys(), keys.empty() ? ohneLog : kTail);
      if (!c.log.empty()) {
        EXPECT_EQ(keys, c.log);
      }
      EXPECT_FALSE(Flag(answer, L"valid"));
      EXPECT_TRUE(Flag(answer, L"return"));
    }
  }
  delete kaputt;
}

// Input the request reads: a zero size and keys nobody knows (in the input and in "requestprodukt")
// get the answers of a good request; a zero size from the construction breaks every limit, and
// service 38 still answers the completed request with the messages of its completion.
TEST_P(ProduktDienste, AZeroSizeAndForeignKeysGetTheAnswersOfAGoodRequest) {
  const auto fremd = [](V_ExchangeItemClass* item) {
    item->AddValue(L"rqp_unbekannt", X_String(L"x"));
    auto* sub = new V_ExchangeItemClass(L"fremd");
    sub->AddValue(L"wert", X_Int32(1));
    item->AddItem(sub);
    return item;
  };
  struct Case {
    const char* what;
    std::function<V_ExchangeItemClass*()> item;
    bool fremdeEingabe;  // foreign keys beside "likid" and "pdkid"
    std::vector<std::wstring> keys36, keys38, keys31;
    bool valid38;
    std::vector<std::wstring> log;  // the entries of "errorlog", the same for each service
  };
  // The reply's log entries as the controller's log would show them.
  const auto Eintraege = [](const Answer& answer) {
    std::vector<std::wstring> out;
    const V_ExchangeItemSequence* log = answer.reply->GetItemSequence(L"errorlog");
    for (int i = 0; log != nullptr && i < log->GetCount(); ++i) {
      const V_ExchangeItemClass* e = log->GetItemClassByIdx(i);
      std::wstring kind(e->GetItemValue(L"kind")->GetStringValue().view());
      if (kind == L"error") kind += L" " + std::to_wstring(e->GetItemValue(L"code")->GetInt32Value());
      out.push_back(kind + L": " + std::wstring(e->GetItemValue(L"text")->GetStringValue().view()));
    }
    return out;
  };
  // The width breaks the smallest width of the product, which has no follow-up product.
  const std::vector<std::wstring> zuSchmal = {
      ErrorEntry(10, T(L"GLAS_ERR_MINKONSTMASS_BREITE", {L"0.00", L"10.00", L"FOLGE"})),
      TextEntry(T(L"GLAS_ERR_FOLGEPRODUKT_NOT_FOUND"))};
  const std::vector<std::wstring> produkt = {L"produkt", L"with_error", L"valid", L"return"};
  const std::vector<std::wstring> tail = {L"with_error", L"valid", L"return"};  // valid or not
  const Case cases[] = {
      {"a zero width", [&] { return RequestItem(folge, false, 0.0); }, false, produkt, tail, tail, false, {}},
      {"a zero width and height", [&] { return RequestItem(folge, false, 0.0, [](R& q) { q.SetHoehe(0.0); }); },
       false, produkt, tail, tail, false, {}},
      {"foreign keys", [&] { return fremd(RequestItem(folge, false)); }, true, produkt, tail, tail, false, {}},
      {"a zero width from the construction",
       [&] { return RequestItem(folge, true, 0.0); },
       false,
       {L"produkt", L"with_error", L"errorlog", L"valid", L"return"},
       {L"requestprodukt", L"with_error", L"errorlog", L"valid", L"return"},
       {L"fpdaten", L"with_error", L"errorlog", L"valid", L"return"},
       true,
       zuSchmal},
      {"foreign keys from the construction", [&] { return fremd(RequestItem(folge, true, 1000.0)); }, true, produkt,
       {L"requestprodukt", L"with_error", L"valid", L"return"}, {L"fpdaten", L"with_error", L"valid", L"return"},
       true,
       {}},
  };
  for (const Case& c : cases) {
    for (int service : {36, 38, 31}) {
      SCOPED_TRACE(std::to_string(service) + ": " + c.what);
      Request request = Ids(folge);
      if (c.fremdeEingabe) request.Value(L"fremd", X_String(L"y")).Value(L"likey", X_Int32(3));
      V_ExchangeItemClass* item = c.item();
      item->AddValue(L"rqp_setrandvbvorgabe", X_Int32(0));
      Answer answer = Call(service, request.Item(item));
      ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
      const std::vector<std::wstring>& keys = service == 36 ? c.keys36 : service == 38 ? c.keys38 : c.keys31;
      EXPECT_EQ(answer.Keys(), keys) << answer.error.ToText().ToUtf8();
      EXPECT_EQ(Flag(answer, L"valid"), service != 38 || c.valid38);
      EXPECT_TRUE(Flag(answer, L"return"));
      EXPECT_EQ(Eintraege(answer), c.log);
    }
  }
}

TEST_P(ProduktDienste, Service36AnswersTheProductAndItsEdgeSealDefault) {
  struct Case {
    const char* what;
    const V_GlasProdukt* produkt;
    bool konstruktion;
    int vorgabe;  // -1: absent
    bool valid;
    std::vector<std::wstring> keys;
  };
  const Case cases[] = {
      {"without a default", &folge, false, -1, true, {L"produkt", L"with_error", L"valid", L"return"}},
      {"default 0", &folge, false, 0, true, {L"produkt", L"with_error", L"valid", L"return"}},
      {"default 1: the edge-seal exchange",
       &folge,
       false,
       1,
       true,
       {L"produkt", L"avardetail", L"avarresult", L"randvar", L"with_error", L"valid", L"return"}},
      {"default 2", &folge, false, 2, true, {L"produkt", L"avarresult", L"with_error", L"valid", L"return"}},
      {"default 5",
       &folge,
       false,
       5,
       true,
       {L"produkt", L"avardetail", L"avarresult", L"with_error", L"valid", L"return"}},
      {"a construction call: the construction data",
       &folge,
       true,
       -1,
       true,
       {L"produkt", L"with_error", L"valid", L"return"}},
      {"a rule that fails: no product, the failing tail",
       &regel,
       false,
       0,
       false,
       {L"with_error", L"valid", L"return"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass* item = RequestItem(*c.produkt, c.konstruktion, 1000.0);
    if (c.vorgabe >= 0) item->AddValue(L"rqp_setrandvbvorgabe", X_Int32(c.vorgabe));
    Answer answer = Call(36, Ids(*c.produkt).Item(item));
    ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(answer.Keys(), c.keys) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(Flag(answer, L"valid"), c.valid);
    if (c.vorgabe == 1) {
      EXPECT_EQ(Int(answer, L"avardetail"), 2);
      EXPECT_EQ(Int(answer, L"avarresult"), 1);
      EXPECT_EQ(Describe(*answer.reply->GetItemClass(L"randvar")), L"avarkey=AHB,afarbkey=FB_W,druckvarflag=0");
    }
    if (c.vorgabe == 2) {
      EXPECT_EQ(Int(answer, L"avarresult"), 2);
    }
    if (c.vorgabe == 5) {
      EXPECT_EQ(Int(answer, L"avardetail"), 5);
      EXPECT_EQ(Int(answer, L"avarresult"), 0);
    }
    // A missing default stays in the caller's error, not in the log.
    if (c.vorgabe < 0 && c.valid) {
      EXPECT_FALSE(Flag(answer, L"with_error"));
      EXPECT_EQ(answer.ErrorTexts(), std::vector<std::wstring>{L"APF_ERR_MISSING_XVALUE(rqp_setrandvbvorgabe)"});
    }
  }
}

TEST_P(ProduktDienste, TheConstructionsRoundTrip) {
  // Not a construction call: 38 answers the failing tail, 31 the tail alone.
  Answer keine38 = Call(38, Ids(eng).Item(RequestItem(eng, false)));
  EXPECT_EQ(keine38.Keys(), (std::vector<std::wstring>{L"with_error", L"valid", L"return"}));
  EXPECT_FALSE(Flag(keine38, L"valid"));
  Answer keine31 = Call(31, Ids(eng).Item(RequestItem(eng, false)));
  EXPECT_EQ(keine31.Keys(), (std::vector<std::wstring>{L"with_error", L"valid", L"return"}));
  EXPECT_TRUE(Flag(keine31, L"valid"));
  EXPECT_FALSE(Flag(keine31, L"with_error"));

  // 31 on the request that breaks the product's limits: the follow-up product takes it.
  Answer fp = Call(31, Ids(eng).Item(RequestItem(eng, true)));
  EXPECT_EQ(fp.Keys(), (std::vector<std::wstring>{L"fpdaten", L"with_error", L"valid", L"return"}));
  EXPECT_TRUE(Flag(fp, L"fpdaten"));
  EXPECT_TRUE(Flag(fp, L"valid"));

  // 38 completes it: the follow-up product is the working product.
  Answer completed = Call(38, Ids(eng).Item(RequestItem(eng, true)));
  ASSERT_NE(completed.reply, nullptr);
  EXPECT_EQ(completed.Keys(), (std::vector<std::wstring>{L"requestprodukt", L"with_error", L"valid", L"return"}));
  EXPECT_TRUE(Flag(completed, L"valid"));
  const V_ExchangeItemClass* antwort = completed.reply->GetItemClass(L"requestprodukt");
  ASSERT_NE(antwort, nullptr);
  V_GlasRequestProdukt gelesen(&eng, nullptr);
  ASSERT_TRUE(gelesen.FromExchangeItem(antwort, nullptr));
  EXPECT_EQ(gelesen.GetServiceProdukt()->GetArbeitsProdukt()->GetKid(), folge.GetKid());
  EXPECT_TRUE(gelesen.IsFolgeProdukt());

  // The answered request goes back unchanged into 31 and 36 and survives exactly.
  const std::wstring vorher = Describe(*antwort);
  Answer fp2 = Call(31, Ids(eng).Item(antwort->Clone()));
  EXPECT_TRUE(Flag(fp2, L"valid"));
  EXPECT_FALSE(Flag(fp2, L"fpdaten"));  // the follow-up product accepts at once
  Answer daten = Call(36, Ids(eng).Item(antwort->Clone()));
  EXPECT_EQ(daten.Keys(), (std::vector<std::wstring>{L"produkt", L"with_error", L"valid", L"return"}))
      << daten.error.ToText().ToUtf8();
  EXPECT_TRUE(Flag(daten, L"valid"));
  EXPECT_EQ(Describe(*antwort), vorher);
  // Once more through 38: the follow-up product stays, and now accepts at once.
  Answer again = Call(38, Ids(eng).Item(antwort->Clone()));
  ASSERT_NE(again.reply, nullptr);
  ASSERT_TRUE(gelesen.FromExchangeItem(again.reply->GetItemClass(L"requestprodukt"), nullptr));
  EXPECT_EQ(gelesen.GetServiceProdukt()->GetArbeitsProdukt()->GetKid(), folge.GetKid());
  EXPECT_FALSE(gelesen.IsFolgeProdukt());
}

// Another host process changes the product row while this one holds a request and the products its
// data supplier handed out: after service 51 reports the change, the supplier and service 36 read
// the new row, and what was handed out before stays usable.
TEST_P(ProduktDienste, AChangeByAnotherProcessReachesService36AfterTheCheck) {
  const auto pdbez = [](const Answer& answer) {
    const V_ExchangeItemClass* produkt = answer.reply ? answer.reply->GetItemClass(L"produkt") : nullptr;
    const V_ExchangeValue* v = produkt != nullptr ? produkt->GetItemValue(L"pdbez") : nullptr;
    return v != nullptr ? std::wstring(v->GetStringValue().view()) : std::wstring(L"<none>");
  };
  const auto ask = [&] {
    V_ExchangeItemClass* item = RequestItem(folge, false, 1000.0);
    item->AddValue(L"rqp_setrandvbvorgabe", X_Int32(0));
    return Call(36, Ids(folge).Item(item));
  };
  EXPECT_EQ(pdbez(ask()), L"Produkt FOLGE");
  EXPECT_FALSE(Flag(Call(51, Request()), L"reload"));
  // Held over the change: a request of this process and the product its supplier answered.
  R* held = Anfrage(folge.GetKid(), 3000.0, 1000.0);
  const V_GlasProdukt* answered = supplier->GetGlasProdukt(folge.GetKid(), false);
  ASSERT_NE(answered, nullptr);
  AwaitStampsInThePast();
  ASSERT_EQ(orvantest::RunSelfAsChild(kChildVariable, {"langbez", ConName(), AppPath(),
                                                       std::to_string(folge.GetKid().GetValue()), "von nebenan"}),
            0);
  EXPECT_TRUE(Flag(Call(51, Request()), L"reload"));
  // Service 36 reads the new row as its stored product; the description is that of the working
  // product, which the host's "requestprodukt" carries as it was.
  for (int i = 0; i < 2; ++i) {
    Answer after = ask();
    EXPECT_TRUE(Flag(after, L"valid")) << after.error.ToText().ToUtf8();
    EXPECT_EQ(pdbez(after), L"Produkt FOLGE");
  }
  // The supplier's product row reloads; what was handed out before is still whole.
  EXPECT_EQ(std::wstring(supplier->GetGlasProdukt(folge.GetKid(), false)->GetLangBez().view()), L"von nebenan");
  EXPECT_EQ(std::wstring(answered->GetLangBez().view()), L"Produkt FOLGE");
  V_Error error;
  V_ErrorLog log, folgeLog;
  EXPECT_TRUE(controller->CheckProdukt(nullptr, error, log, folgeLog));
  EXPECT_EQ(std::wstring(held->GetServiceProdukt()->GetArbeitsProdukt()->GetLangBez().view()), L"Produkt FOLGE");
}

}  // namespace
