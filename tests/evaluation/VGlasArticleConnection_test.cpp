// The article connection against the stand-in business server as a process of its own.
#include "evaluation/VGlasArticleConnection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EvaluationTestSupport.h"
#include "fnd/VHighResTimer.h"
#include "kernel/VKernel.h"
#include "panecore/VEvaluationArtikel.h"
#include "server/PxsArticles.h"

namespace {

using orvantest::ArticleServer;
using orvantest::kConnectionMarker;

// Hashes the UTF-8 bytes of the text. The server's record holds the connection as such a hash, so
// the tests can compare it without the marker appearing in the record.
std::string PxsSha256(const wchar_t* text) { return PxsSha256Hex(V_LStringW(text).ToUtf8()); }

std::vector<std::string> Messages(const V_Error& error) {
  std::vector<std::string> out;
  for (const V_ErrorEntry& e : error.Entries()) out.push_back(e.Display().ToUtf8());
  return out;
}

// Tells two states apart: "none" is an article whose list was never set, while an article found
// without times has an empty list.
std::string Times(const V_EvaluationArtikel& article) {
  return article.ZeitenListe != nullptr ? V_ExchangeText::Write(*article.ZeitenListe) : "none";
}

// One lookup on a connection of its own, as the article prices make it.
struct Lookup {
  bool found = false;
  std::vector<std::string> messages;
  std::wstring debug;
  double ms = 0;
  std::unique_ptr<V_EvaluationArtikel> article;
};

// Takes everything a test compares out of the connection before it is destroyed: the messages are
// copied as text and the article belongs to the result.
Lookup LookUp(const V_LStringW& key) {
  Lookup out;
  V_DebugOutputCapture capture;
  out.article = std::make_unique<V_EvaluationArtikel>(key);
  V_HighResTimer timer;
  timer.Start();
  {
    V_GlasArticleConnection connection(kConnectionMarker, L"VArticleConnection");
    EXPECT_TRUE(connection.StartConnection());
    out.found = connection.GetArtikel(key, out.article.get());
    out.messages = Messages(connection.GetError());
  }
  timer.Stop();
  out.ms = timer.GetElapsedMs();
  out.debug = capture.Joined();
  return out;
}

// The two lines tell whether the round trip brought an answer, not whether the article was found:
// "FAIL" and "NO-SUCH" are refused by the server and still end in the success line.
const wchar_t* const kSuccessLine = L"\nSuccess... TotalClientLoadTime [ms]: ";
const wchar_t* const kErrorLine = L"\nError... TotalClientLoadTime [ms]: ";

// Each test gets a server process of its own, so records and a killed server do not carry over
// into the next test.
class ArticleConnection : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_server.Process().Ready()); }
  ArticleServer m_server;
};

TEST_F(ArticleConnection, AnswersEveryKindOfReplyAsTheProtocolSays) {
  const std::string none = R"({"zeitenliste":[]})";
  struct Case {
    const wchar_t* key;
    bool found;
    std::vector<std::string> messages;
    const wchar_t* debugLine;
    const char* bezeichnung;  // the article's short text ("" when untouched)
    std::string times;
  };
  // A refused or incomplete reply leaves the article without text and times: with "NOPRICE" the
  // missing price is reported and the short text stays empty. Times are treated more leniently:
  // "BADTIME" still counts as found, keeps its two readable times and adds a message for each
  // value it could not read. "NOOKFAIL" and "NOBASIS" show that false can come without any
  // message, and "GARBAGE" that an unreadable answer is no answer to the caller, although the
  // round trip succeeded.
  const std::vector<Case> cases = {
      {L"FLOAT-4", true, {}, kSuccessLine, "Float 4 mm",
       R"({"zeitenliste":[{"glaszeit":{"zeit":1.5,"platz":4}},{"glaszeit":{"zeit":0.25,"platz":7}}]})"},
      {L"FLOAT-6", true, {}, kSuccessLine, "Float 6 mm", none},
      {L"", true, {}, kSuccessLine, "Leerer Schluessel", none},
      {L"FAIL", false, {"Artikel gesperrt", "PXS_ERR_LOCKED(FAIL)"}, kSuccessLine, "", "none"},
      {L"NO-SUCH", false, {"pxssrv: article not found: NO-SUCH"}, kSuccessLine, "", "none"},
      {L"NOOKFAIL", false, {}, kSuccessLine, "", "none"},
      {L"NORESULT", false, {"Missing result class: XC_CLA_SERVICE_RESULT_DATA"}, kSuccessLine, "", "none"},
      {L"NOBASIS", false, {}, kSuccessLine, "", "none"},
      {L"NOPRICE", false, {"APF_ERR_MISSING_XVALUE(ekpreis)"}, kSuccessLine, "", "none"},
      {L"BADPRICE", false, {"APF_ERR_MISSING_XVALUE(ekpreis)"}, kSuccessLine, "", "none"},
      {L"NULLPRICE", false, {"APF_ERR_MISSING_XVALUE(ekpreis)"}, kSuccessLine, "", "none"},
      {L"NOTEXT", false, {"APF_ERR_MISSING_XVALUE(einheit)"}, kSuccessLine, "", "none"},
      {L"NULLTEXT", false, {"APF_ERR_MISSING_XVALUE(einheit)"}, kSuccessLine, "", "none"},
      {L"BADDOUBLE", false, {"APF_ERR_MISSING_XVALUE(gewicht)"}, kSuccessLine, "", "none"},
      {L"BADTIME", true,
       {"APF_ERR_MISSING_XVALUE(platz)", "APF_ERR_MISSING_XVALUE(platz)", "APF_ERR_MISSING_XVALUE(zeit)"},
       kSuccessLine, "Zeiten teils falsch",
       R"({"zeitenliste":[{"glaszeit":{"zeit":2.0,"platz":2}},{"glaszeit":{"zeit":5.5,"platz":5}}]})"},
      {L"GARBAGE", false, {"Service returned nullptr"}, kSuccessLine, "", "none"},
      {L"DROP", false, {"Service returned nullptr"}, kErrorLine, "", "none"},
      {L"SLOW", false, {"Service returned nullptr"}, kErrorLine, "", "none"},
      {L"SILENT", false, {"Service returned nullptr"}, kErrorLine, "", "none"},
  };
  for (const Case& c : cases) {
    const std::string key = V_LStringW(c.key).ToUtf8();
    // Counted before the lookup, since the server's records grow over all cases of this test.
    const std::size_t recorded = m_server.RecordLines().size();
    const Lookup got = LookUp(c.key);
    EXPECT_EQ(got.found, c.found) << key;
    EXPECT_EQ(got.messages, c.messages) << key;
    EXPECT_EQ(got.article->GetBezeichnung().ToUtf8(), c.bezeichnung) << key;
    EXPECT_EQ(Times(*got.article), c.times) << key;
    // rfind with position 0 tests for a prefix; the rest of the line is the measured time, which
    // differs from run to run.
    EXPECT_EQ(got.debug.rfind(c.debugLine, 0), 0u) << key << ": " << V_LStringW(got.debug.c_str()).ToUtf8();
    EXPECT_EQ(got.debug.back(), L'\n') << key;
    EXPECT_EQ(got.debug.find(kConnectionMarker), std::wstring::npos) << key;
    // The server saw one request: the envelope and the body as the protocol says.
    const auto records = m_server.Records();
    // One more record and no second one: a failed lookup, even one that is dropped or times out,
    // is not repeated.
    ASSERT_EQ(records.size(), recorded + 1) << key;
    const std::string record = V_ExchangeText::Write(*records.back());
    // The body grows with the key's UTF-8 bytes: 87 for the empty key, 87 + 7 = 94 for "FLOAT-4".
    EXPECT_EQ(record, R"({"request":{"sender":"orvan","target":"artvw","connection_sha256":")" +
                          PxsSha256(kConnectionMarker) +
                          R"(","service":"$PXS_FILL_BASISARTIKEL_FT_STANDARD","numbers":[{"n":2},{"n":0},{"n":0},)"
                          R"({"n":4}],"body_bytes":)" + std::to_string(87 + key.size()) +
                          R"(,"params":{"key":")" + key + R"(","service":"$PXS_FILL_BASISARTIKEL_FT_STANDARD"}}})")
        << key;
  }
  // The connection text must not turn up in any record, not even in those of the failed requests;
  // the hash is what stands in for it.
  for (const std::string& line : m_server.RecordLines())
    EXPECT_EQ(line.find(V_LStringW(kConnectionMarker).ToUtf8()), std::string::npos);
}

TEST_F(ArticleConnection, FillsEveryValueOfTheArticle) {
  const Lookup got = LookUp(L"FLOAT-4");
  ASSERT_TRUE(got.found);
  const V_EvaluationArtikel& a = *got.article;
  EXPECT_EQ(a.GetBezeichnung(), V_LStringW(L"Float 4 mm"));
  EXPECT_EQ(a.GetEinheit(), V_LStringW(L"m2"));
  EXPECT_EQ(a.GetSortKennung(), V_LStringW(L"GL"));
  EXPECT_EQ(a.GetWarengruppe(), V_LStringW(L"Glas"));
  EXPECT_EQ(a.GetBestellcode(), V_LStringW(L"B-Float 4 mm"));
  EXPECT_EQ(a.Gewicht, 10.0);
  EXPECT_EQ(a.Stangenlaenge, 0.0);
  EXPECT_EQ(a.GetPreisModus(), V_LStringW(L"m2"));
  EXPECT_EQ(a.GetArtNrIntern(), V_LStringW(L"N-Float 4 mm"));
  EXPECT_EQ(a.GetPreis().GetUnits(), 125000);
  EXPECT_EQ(a.Verschnittsatz, 5.0);
  EXPECT_EQ(a.GetLangtext(), V_LStringW(L"Artikel Float 4 mm"));
}

// The second lookup must neither append to the first article's times nor hand it the second
// reply's: the first is compared after both have run.
TEST_F(ArticleConnection, TwoLookupsOnOneConnectionEachGetTheirOwnTimes) {
  V_GlasArticleConnection connection(kConnectionMarker, L"VArticleConnection");
  ASSERT_TRUE(connection.StartConnection());
  ASSERT_TRUE(connection.StartConnection()) << "a second start answers true";
  V_EvaluationArtikel first(L"FLOAT-4");
  V_EvaluationArtikel second(L"FLOAT-6");
  EXPECT_TRUE(connection.GetArtikel(L"FLOAT-4", &first));
  EXPECT_TRUE(connection.GetArtikel(L"FLOAT-6", &second));
  EXPECT_EQ(Times(first), R"({"zeitenliste":[{"glaszeit":{"zeit":1.5,"platz":4}},{"glaszeit":{"zeit":0.25,"platz":7}}]})");
  EXPECT_EQ(Times(second), R"({"zeitenliste":[]})");
}

// Covers both ways of having no worker. Stopping is final, so a caller who wants to go on needs a
// new connection object. The unchanged record count proves that neither call reached the server.
TEST_F(ArticleConnection, WithoutAStartedWorkerAnswersFalseAtOnce) {
  const std::size_t recorded = m_server.RecordLines().size();
  V_GlasArticleConnection never(kConnectionMarker, L"VArticleConnection");
  V_EvaluationArtikel article(L"FLOAT-4");
  EXPECT_FALSE(never.GetArtikel(L"FLOAT-4", &article));
  V_GlasArticleConnection stopped(kConnectionMarker, L"VArticleConnection");
  ASSERT_TRUE(stopped.StartConnection());
  stopped.StopConnection();
  EXPECT_FALSE(stopped.StartConnection()) << "a stopped worker never starts again";
  EXPECT_FALSE(stopped.GetArtikel(L"FLOAT-4", &article));
  EXPECT_EQ(m_server.RecordLines().size(), recorded);
}

// A connection whose idle wait is short and that finds a request pending.
class BusyConnection : public V_GlasArticleConnection {
 public:
  BusyConnection() : V_GlasArticleConnection(kConnectionMarker, L"VArticleConnection") {}
  // Resets the event that GetArtikel waits for, as if a request were under way. Nothing sets it
  // again here, so the wait has to run out.
  void MarkBusy() { Request().idle.Reset(); }

 protected:
  std::uint32_t IdleWaitMs() const override { return 100; }
};

TEST_F(ArticleConnection, AConnectionThatStaysBusyAnswersFalseAfterTheIdleWaitWithoutARequest) {
  const std::size_t recorded = m_server.RecordLines().size();
  BusyConnection connection;
  ASSERT_TRUE(connection.StartConnection());
  connection.MarkBusy();
  V_EvaluationArtikel article(L"FLOAT-4");
  V_HighResTimer timer;
  timer.Start();
  EXPECT_FALSE(connection.GetArtikel(L"FLOAT-4", &article));
  timer.Stop();
  // One millisecond less than the wait of 100, to allow for the timer's and the wait's rounding.
  // The upper bound shows that the shortened wait was used and no reply limit was added to it.
  EXPECT_GE(timer.GetElapsedMs(), 99.0);
  EXPECT_LT(timer.GetElapsedMs(), 1000.0);
  // Giving up on a busy connection leaves no message, so the caller has the return value alone to
  // go by.
  EXPECT_TRUE(connection.GetError().IsEmpty());
  EXPECT_EQ(m_server.RecordLines().size(), recorded);
}

TEST_F(ArticleConnection, ThreadsLookingUpAtOnceEachGetTheirOwnArticles) {
  std::atomic<int> right{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) threads.emplace_back([&right, i] {
      for (int k = 0; k < 5; ++k) {
        // Neighbouring threads start with different articles and each alternates, so different
        // requests overlap and a reply given to the wrong thread would be noticed.
        const bool four = (i + k) % 2 == 0;
        const Lookup got = LookUp(four ? L"FLOAT-4" : L"FLOAT-6");
        // Text and price are both compared, so an article mixed from two replies does not count.
        // Four threads with five lookups each make the 20 expected below.
        if (got.found && got.article->GetBezeichnung() == (four ? L"Float 4 mm" : L"Float 6 mm") &&
            got.article->GetPreis().GetUnits() == (four ? 125000 : 187500))
          ++right;
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(right.load(), 20);
}

// The server waits 300 ms before each answer to "LATE" and serves connections at once: lookups of
// three threads take three times that, because the process lets one request through at a time.
TEST_F(ArticleConnection, OneRequestAtATimeInTheProcess) {
  std::atomic<int> right{0};
  V_HighResTimer timer;
  timer.Start();
  std::vector<std::thread> threads;
  for (int i = 0; i < 3; ++i) threads.emplace_back([&right] {
      if (LookUp(L"LATE").found) ++right;
    });
  for (std::thread& t : threads) t.join();
  timer.Stop();
  EXPECT_EQ(right.load(), 3);
  // One at a time takes at least 3 * 300 = 900 ms; requests running side by side would be done
  // after little more than 300.
  EXPECT_GE(timer.GetElapsedMs(), 3 * 300.0);
}

TEST_F(ArticleConnection, StoppingAConnectionWaitsForTheRoundTripOfAnother) {
  // Written by the thread and read here only after join, so it needs no lock.
  Lookup late;
  std::thread looking([&late] { late = LookUp(L"LATE"); });
  // Let the other connection reach its round trip (the server waits 300 ms before it answers).
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  {
    V_GlasArticleConnection other(kConnectionMarker, L"VArticleConnection");
    ASSERT_TRUE(other.StartConnection());
    other.StopConnection();  // releases the shared connection, but not in the middle of the round trip
  }
  looking.join();
  EXPECT_TRUE(late.found);
  EXPECT_EQ(late.article->GetBezeichnung(), V_LStringW(L"Spaet"));
}

TEST_F(ArticleConnection, EveryFailureEndsWithinTheLimitLeavesNothingBehindAndTheNextLookupSucceeds) {
  // Has to come before the counting: otherwise what this lookup creates for the rest of the
  // process would look like a leak in the first comparison.
  LookUp(L"FLOAT-4");  // the first lookup makes what stays for the process (the transfer service)
  const int descriptors = orvantest::OpenDescriptors();
  const int threads = orvantest::RunningThreads();
  const double limit = ArticleServer::kReplyLimitMs;
  const double margin = 400;
  for (const wchar_t* key : {L"SILENT", L"SLOW"}) {
    const Lookup got = LookUp(key);
    EXPECT_FALSE(got.found);
    // The lower bound shows that the lookup really used up the limit and did not fail early for
    // another reason; the one millisecond allows for rounding.
    EXPECT_GE(got.ms, limit - 1);
    EXPECT_LE(got.ms, limit + margin) << V_LStringW(key).ToUtf8();
    EXPECT_EQ(orvantest::OpenDescriptors(), descriptors);
    EXPECT_EQ(orvantest::RunningThreads(), threads);
    // A failed lookup must not leave the shared connection unusable or a late answer waiting to be
    // taken for the next one.
    EXPECT_TRUE(LookUp(L"FLOAT-4").found);
  }

  // The server killed in the middle of a request.
  std::thread killer([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    m_server.Process().Kill();
  });
  const Lookup killed = LookUp(L"SILENT");
  killer.join();
  EXPECT_FALSE(killed.found);
  EXPECT_EQ(killed.messages, std::vector<std::string>{"Service returned nullptr"});
  EXPECT_LE(killed.ms, limit + margin);

  // No server: the connection's own message, no round trip and no debugger line.
  const Lookup absent = LookUp(L"FLOAT-4");
  EXPECT_FALSE(absent.found);
  EXPECT_EQ(absent.messages,
            (std::vector<std::string>{"Service returned nullptr", "CreateIPCClientConnection to pxssrv failed"}));
  EXPECT_EQ(absent.debug, L"");
  EXPECT_LE(absent.ms, margin);

  // Back again: the first lookup succeeds.
  ASSERT_TRUE(m_server.Process().Start());
  EXPECT_TRUE(LookUp(L"FLOAT-4").found);
  // Equal to the counts taken before the failures, so neither the killed server nor the refused
  // connection has left anything open.
  EXPECT_EQ(orvantest::OpenDescriptors(), descriptors);
  EXPECT_EQ(orvantest::RunningThreads(), threads);
}

// Needs no server: the conversion is static and works on the list alone.
TEST(ArticleTimes, TheTimeListTravelsAsGlaszeitItems) {
  V_GlasArtikelZeitListe list;
  EXPECT_EQ(list.GetListType(), 17);
  // The list owns its entries, which is why the times below are added with new and not deleted
  // here.
  EXPECT_TRUE(list.IsOwner());
  list.Add(new V_GlasArtikelZeit{1.25, 3});
  list.Add(new V_GlasArtikelZeit{0.5, 1});
  // The conversion hands a new object to the caller, who has to delete it. The entries come out in
  // the order in which they were added.
  std::unique_ptr<V_ExchangeItemSequence> item(V_GlasArticleConnection::ZeitenListeToExchangeItem(list));
  EXPECT_EQ(V_ExchangeText::Write(*item),
            R"({"zeitenliste":[{"glaszeit":{"zeit":1.25,"platz":3}},{"glaszeit":{"zeit":0.5,"platz":1}}]})");
}

}  // namespace
