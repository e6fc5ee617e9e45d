// Service 29 through the provider for a sandwich unit whose articles come from the stand-in business
// server as a process of its own, while the server fails one article, answers late, too late or never,
// is killed in the middle of a request or is down: what it does not deliver is left out of the price
// and of the article list, its messages reach "errorlog" only when the evaluation fails afterwards,
// the call ends within the transfer limits and leaves no thread behind.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EvaluationMasterData.h"
#include "EvaluationTestSupport.h"
#include "fnd/VExchangeText.h"

namespace {

using evaluation_test::Cur;
using orvantest::ArticleServer;

// A sandwich glass of FIXGLAS whose thickness 24 is a bill of materials of these articles, two pieces
// each, in the readable form of a host script.
std::string SandwichGlas(int kid, const std::string& name, const std::vector<std::string>& keys) {
  std::string artikel;
  for (const std::string& key : keys) {
    artikel += std::string(artikel.empty() ? "" : ", ") + R"({"artikel": {"kurzbez": ")" + key + R"(", "anzahl": 2}})";
  }
  return R"([{"service": 23, "request": {"classnr": 13, "bo": {"$version": 3, "kid": {"$kid": )" + std::to_string(kid) +
         R"(}, "classname": "V_GlasSandwich", "id_lieferant": {"$kid": 9001}, "kurzbez": ")" + name +
         R"(", "langbez": ")" + name +
         R"(", "aktiv": true, "eigenschaften": {"$version": 1, "waermeschutz": false, "sonnenschutz": false,
         "selbstreinigend": false, "entspiegelt": false, "verspiegelt": false}, "gewicht": {"$double": 15.0},
         "sortkennung": "SAND", "skizzennr": "S-1", "lieferzeit": 7, "id_folgeglas": {"$kid": 9201},
         "archiv": {"weiteredaten": {"klasse": "V_GlasGlas", "dicken": [{"dicke": {"dicke": {"$double": 24.0},
         "zuschlag": {"art": 7, "einheit": 1}, "sandwichartikel": [)" +
         artikel + "]}}]}}}}}]";
}

// A sandwich product of two panes of the fixture's sandwich glass EVSW 24 (a one-pane unit is EV-SW).
const char* const kZweiScheiben = R"([{"service": 23, "request": {"classnr": 20, "bo": {"$version": 4,
    "kid": {"$kid": 9968}, "classname": "V_SandwichProdukt", "id_lieferant": {"$kid": 9001}, "kurzbez": "EV-SW2",
    "langbez": "Bewertung EV-SW2", "aktiv": true, "produktaufbauart": 2, "gesamtdicke": {"$double": 64.0},
    "sortkennung": "EV", "lieferzeit": 10, "id_abstandshalter": {"$kid": 9987}, "id_sekundaerdichtung": {"$kid": 9988},
    "bestellcode": "EV-SW2", "preisaufanfrage": false, "pruefdokument": "P", "bearbeitung_gesperrt": false,
    "bmodusglas": true, "bmodusglasleiste": false, "bmodusglasdichtung": false, "glasproduktelemente": {
    "scheibe": {"id_glas": {"$kid": 9970}, "dicke": {"$double": 24.0}, "gedreht": false},
    "szr": {"id_gasfuellung": {"$kid": 9986}, "dicke": {"$double": 16.0}},
    "scheibe": {"id_glas": {"$kid": 9970}, "dicke": {"$double": 24.0}, "gedreht": false}},
    "sandwich_auswertungsart": 2, "sandwich_postextart": 10}}}])";

// A 1000 x 400 mm unit of the glass at thickness 24 (the two-pane request's component keys).
// `scheitert`: a second pane of a thickness the glass does not have, so that the exchange surcharge
// fails after the first pane's articles.
std::unique_ptr<V_ExchangeItemClass> Request(const std::string& glas, bool scheitert) {
  auto r = evaluation_test::Request2();
  r->RemoveItem(L"produkt");
  r->AddValue(L"produkt", X_String(scheitert ? L"EV-SW2" : L"EV-SW"));
  r->RemoveItem(L"mass2");
  r->AddValue(L"mass2", X_Double(400.0));
  r->RemoveItem(L"modellnummer");
  r->RemoveItem(L"scheiben");
  auto* scheiben = static_cast<V_ExchangeItemSequence*>(r->AddItem(new V_ExchangeItemSequence(L"scheiben")));
  for (double dicke : scheitert ? std::vector<double>{24.0, 99.0} : std::vector<double>{24.0}) {
    auto* s = static_cast<V_ExchangeItemClass*>(scheiben->AddItem(new V_ExchangeItemClass(L"scheibe")));
    s->AddValue(L"glas", X_String(V_LStringW::FromUtf8(glas)));
    s->AddValue(L"dicke", X_Double(dicke));
  }
  return r;
}

class SandwichService : public evaluation_test::EvaluationMasterData {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_server.Process().Ready());
    EvaluationMasterData::SetUp();
    LoadText(kZweiScheiben);
  }

  // Waits (at most 5 s) until the server has received a request for the key beyond the first `seen`
  // records, then kills it.
  void KillDuring(const std::string& key, std::size_t seen) {
    const std::string marker = "\"key\":\"" + key + "\"";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      const std::vector<std::string> lines = m_server.RecordLines();
      for (std::size_t i = seen; i < lines.size(); ++i) {
        if (lines[i].find(marker) != std::string::npos) {
          m_server.Process().Kill();
          return;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  ArticleServer m_server;
};

// The server's articles (examples/articles.json): FLOAT-4 12.50 with 5 % waste, FLOAT-6 and LATE
// (answered after 300 ms) 18.75 with 7.5 %; two pieces each: 26.25 and 40.3125. FAIL is refused,
// SLOW answered after 3 s and SILENT never, both beyond the reply limit of 500 ms.
TEST_P(SandwichService, ArticlesTheServerDoesNotDeliverAreLeftOut) {
  enum class Server { kUp, kKilledDuring, kDown };
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    Server server;
    std::vector<std::string> geliefert;  // the article list's keys
    const wchar_t* summe;                // the glass exchange surcharge: the delivered articles' prices
    std::size_t anfragen;                // requests that reached the server
    int ablauf;                          // lookups that wait out the reply limit
    std::string meldungen;               // the lookups' messages, in order, one per line
  };
  const std::string keineVerbindung = "Service returned nullptr\nCreateIPCClientConnection to pxssrv failed";
  const Case cases[] = {
      {"every article delivered, one late within the limit", {"FLOAT-4", "LATE", "FLOAT-6"}, Server::kUp,
       {"FLOAT-4", "LATE", "FLOAT-6"}, L"106.875", 3, 0, ""},
      {"one article refused", {"FLOAT-4", "FAIL", "FLOAT-6"}, Server::kUp, {"FLOAT-4", "FLOAT-6"}, L"66.5625", 3, 0,
       "Artikel gesperrt\nPXS_ERR_LOCKED(FAIL)"},
      {"one article too slow", {"FLOAT-4", "SLOW", "FLOAT-6"}, Server::kUp, {"FLOAT-4", "FLOAT-6"}, L"66.5625", 3, 1,
       "Service returned nullptr"},
      {"one article never answered", {"FLOAT-4", "SILENT", "FLOAT-6"}, Server::kUp, {"FLOAT-4", "FLOAT-6"},
       L"66.5625", 3, 1, "Service returned nullptr"},
      {"the server killed while it holds the second request", {"FLOAT-4", "SILENT", "FLOAT-6"},
       Server::kKilledDuring, {"FLOAT-4"}, L"26.25", 2, 0, "Service returned nullptr\n" + keineVerbindung},
      {"the server down", {"FLOAT-4", "FLOAT-6"}, Server::kDown, {}, L"0", 0, 0,
       keineVerbindung + "\n" + keineVerbindung},
  };
  {
    // The first evaluation with a lookup makes what stays for the process (the transfer service).
    LoadText(SandwichGlas(9970100, "SW-VORAB", {"FLOAT-4"}));
    bo_test::Answer vorab = Call(29, Request("SW-VORAB", false).get());
    ASSERT_NE(vorab.reply, nullptr);
  }
  const int threads = orvantest::RunningThreads();
  int n = 0;
  for (const Case& c : cases) {
    const std::string glas = "SW-" + std::to_string(++n);
    LoadText(SandwichGlas(9970100 + n, glas, c.keys));
    for (const bool scheitert : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (scheitert ? ", the evaluation failing afterwards" : ""));
      if (!m_server.Process().Ready()) {
        ASSERT_TRUE(m_server.Process().Start());
      }
      if (c.server == Server::kDown) m_server.Process().Kill();
      const std::size_t recorded = m_server.RecordLines().size();
      std::thread killer;
      if (c.server == Server::kKilledDuring) killer = std::thread([&] { KillDuring(c.keys[1], recorded); });
      auto request = Request(glas, scheitert);
      const auto start = std::chrono::steady_clock::now();
      bo_test::Answer answer = Call(29, request.get());
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (killer.joinable()) killer.join();

      ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
      const V_ExchangeItemClass& reply = *answer.reply;
      EXPECT_EQ(m_server.RecordLines().size(), recorded + c.anfragen);
      EXPECT_LE(ms, c.ablauf * ArticleServer::kReplyLimitMs + 2500.0);
      EXPECT_EQ(orvantest::RunningThreads(), threads);
      const V_ExchangeValue* valid = reply.GetItemValue(L"valid");
      ASSERT_NE(valid, nullptr);
      EXPECT_EQ(valid->GetBoolValue(), !scheitert) << V_ExchangeText::Write(reply);
      const V_ExchangeItemSequence* log = reply.GetItemSequence(L"errorlog");
      const V_ExchangeValue* summe = reply.GetItemValue(L"zuschlag_glas");
      if (!scheitert) {
        EXPECT_EQ(log, nullptr) << V_ExchangeText::Write(reply);
        ASSERT_NE(summe, nullptr);
        EXPECT_EQ(summe->GetCurrencyValue(), Cur(c.summe));
        std::vector<std::string> geliefert;
        const V_ExchangeItemSequence* liste = reply.GetItemSequence(L"artikelliste");
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < liste->GetCount(); ++i) {
          const V_ExchangeValue* key = liste->GetItemClassByIdx(i)->GetItemValue(L"kurzbezeichnung");
          geliefert.push_back(key != nullptr ? key->GetStringValue().ToUtf8() : "?");
        }
        EXPECT_EQ(geliefert, c.geliefert);
        continue;
      }
      // Failed: no evaluation values; the log holds the lookups' messages before the failure's.
      EXPECT_EQ(summe, nullptr);
      ASSERT_NE(log, nullptr);
      ASSERT_EQ(log->GetCount(), 1) << V_ExchangeText::Write(*log);
      const V_ExchangeValue* text = log->GetItemClassByIdx(0)->GetItemValue(L"text");
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->GetStringValue().ToUtf8(),
                (c.meldungen.empty() ? "" : c.meldungen + "\n") + "Austauschzuschlag-Ermittlung failed!");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, SandwichService, ::testing::Values(std::string("sqlite")),
                         [](const auto& backend) { return backend.param; });

}  // namespace
