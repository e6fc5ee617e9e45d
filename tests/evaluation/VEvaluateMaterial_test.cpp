// The article prices (service 59) against the stand-in business server: the evaluation itself and
// the whole call through the provider.
#include "evaluation/VEvaluateMaterial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EvaluationTestSupport.h"
#include "kernel/VKernel.h"
#include "server/PxsArticles.h"
#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "service/dispatch/VOrvanServiceProvider.h"

namespace {

using orvantest::ArticleServer;
using orvantest::kConnectionMarker;

// Comparing the written text checks item names, their order and the value types in one step: a
// double appears as 5.0 and a price as {"$currency":"12.5000"}.
std::string Write(const V_ExchangeItem& item) { return V_ExchangeText::Write(item); }

// The enclosing sequence is made here, so an empty log still reads {"errorlog":[]} and can be
// compared like a filled one.
std::string LogText(const V_ErrorLog& log) {
  V_ExchangeItemSequence errorlog(L"errorlog");
  log.ToExchangeItem(errorlog, nullptr);
  return Write(errorlog);
}

class ArticlePrices : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp keeps the test body from running, so no test asks a server that did
  // not start.
  void SetUp() override { ASSERT_TRUE(m_server.Process().Ready()); }
  // GoogleTest builds a new fixture for each test, so the recorded requests of one test are not
  // counted in another.
  ArticleServer m_server;
};

// Success fills the result and leaves the log empty; failure leaves the result as an empty
// "service_data" and puts the reasons into the log. The request count separates keys refused
// beforehand from those the server itself refused.
TEST_F(ArticlePrices, AddsTheThreeValuesOrHandsTheReasonsToTheLog) {
  struct Case {
    const char* what;
    std::function<void(V_ExchangeItemClass&)> request;
    bool answer;
    std::string result;  // the result item's text
    std::string log;     // the log's exchange form
    bool asked;          // whether the server was asked
  };
  // Shared by the absent, the null and the wrongly typed key, which must be indistinguishable in
  // the log. The first piece needs the delimiter j because its text contains a closing parenthesis
  // followed by a quote, which would end a plain raw string.
  const std::string missingKey =
      R"j({"errorlog":[{"entry":{"$version":1,"kind":"error","text":"APF_ERR_MISSING_XVALUE(key)","code":0,)j"
      R"("messages":[{"message":{"kind":"key","key":"APF_ERR_MISSING_XVALUE","param":"key","detail":false}}]}}]})";
  // An empty key is a valid key and goes to the server, while a null one counts as missing. For
  // FAIL the entry's text joins both messages with a line break and its code 3 equals that of the
  // first message; the second is marked as detail.
  const std::vector<Case> cases = {
      {"an article", [](V_ExchangeItemClass& r) { r.AddValue(L"key", X_String(L"FLOAT-4")); }, true,
       R"({"service_data":{"kurzbezeichnung":"Float 4 mm","ekpreis":{"$currency":"12.5000"},"verschnittsatz":5.0}})",
       R"({"errorlog":[]})", true},
      {"the empty key", [](V_ExchangeItemClass& r) { r.AddValue(L"key", X_String(L"")); }, true,
       R"({"service_data":{"kurzbezeichnung":"Leerer Schluessel","ekpreis":{"$currency":"1.0000"},)"
       R"("verschnittsatz":0.0}})",
       R"({"errorlog":[]})", true},
      {"a server failure", [](V_ExchangeItemClass& r) { r.AddValue(L"key", X_String(L"FAIL")); }, false,
       R"({"service_data":{}})",
       R"j({"errorlog":[{"entry":{"$version":1,"kind":"error","text":"Artikel gesperrt\nPXS_ERR_LOCKED(FAIL)",)j"
       R"("code":3,"messages":[{"message":{"kind":"text","text":"Artikel gesperrt","code":3,"detail":false}},)"
       R"({"message":{"kind":"key","key":"PXS_ERR_LOCKED","param":"FAIL","detail":true}}]}}]})",
       true},
      {"no key", [](V_ExchangeItemClass&) {}, false, R"({"service_data":{}})", missingKey, false},
      {"a null key", [](V_ExchangeItemClass& r) { r.AddValue(L"key", X_String()); }, false, R"({"service_data":{}})",
       missingKey, false},
      {"a key of another type", [](V_ExchangeItemClass& r) { r.AddValue(L"key", X_Int32(4)); }, false,
       R"({"service_data":{}})", missingKey, false},
  };
  for (const Case& c : cases) {
    // The server and its records are shared by all cases, so the check below uses the growth since
    // this point and not the total.
    const std::size_t recorded = m_server.RecordLines().size();
    V_ExchangeItemClass request(L"request");
    c.request(request);
    V_ExchangeItemClass result(L"service_data");
    V_ErrorLog log;
    V_EvaluateMaterial material(nullptr, kConnectionMarker);
    EXPECT_EQ(material.EvaluateArtikelPreise(request, &result, log), c.answer) << c.what;
    EXPECT_EQ(Write(result), c.result) << c.what;
    EXPECT_EQ(LogText(log), c.log) << c.what;
    // A refused article counts as asked too: FAIL adds one record although the evaluation returns
    // false.
    EXPECT_EQ(m_server.RecordLines().size(), recorded + (c.asked ? 1 : 0)) << c.what;
  }
}

// The provider of a host: a new SQLite database opened with the connection text as "s_versionid".
class ArticlePricesService : public ArticlePrices {
 protected:
  // Instances left over from earlier tests are released first, so InitOrvan starts from none. The
  // provider is fetched only after InitOrvan succeeded, and service 14 must open the database
  // before a test calls another service.
  void SetUp() override {
    ArticlePrices::SetUp();
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
    V_Error error;
    ASSERT_TRUE(InitOrvan(error));
    m_provider = VGetOrvanServiceProvider();
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(L"prices.db"));
    open.AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(m_folder.Path())));
    open.AddValue(L"s_versionid", X_String(kConnectionMarker));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    // The request is a local object and stays with the caller; the reply is owned here and freed
    // by the unique_ptr.
    std::unique_ptr<V_ExchangeItemClass> opened(m_provider->ExecuteService(14, &open, &error));
    ASSERT_NE(opened, nullptr) << error.ToText().ToUtf8();
    // A reply alone does not mean that the database was opened; that answer is in "b_ret".
    ASSERT_TRUE(opened->GetItemValue(L"b_ret")->GetBoolValue()) << error.ToText().ToUtf8();
  }
  // Service 15 runs while the provider still exists, and only then are the instances released. Its
  // reply is not checked, but is held so that it is freed.
  void TearDown() override {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> closed(m_provider->ExecuteService(15, nullptr, &error));
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
  }
  // As a member it is destroyed after TearDown, so the database is closed before the folder object
  // goes.
  orvantest::TempFolder m_folder;
  IOrvan* m_provider = nullptr;
};

TEST_F(ArticlePricesService, Service59AnswersFromTheServerAnd29ReadsItsOwnRequest) {
  // Created before the call so that it collects the debugger output of the whole service run,
  // which is later searched for the connection text.
  V_DebugOutputCapture capture;
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"key", X_String(L"FLOAT-6"));
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(m_provider->ExecuteService(59, &request, &error));
  ASSERT_NE(reply, nullptr) << error.ToText().ToUtf8();
  // The first three values come from the evaluation; "with_error", "valid" and "return" are absent
  // from the evaluation's own result in the test above and appear only through the service.
  EXPECT_EQ(Write(*reply), R"({"service_data":{"kurzbezeichnung":"Float 6 mm","ekpreis":{"$currency":"18.7500"},)"
                           R"("verschnittsatz":7.5,"with_error":false,"valid":true,"return":true}})");
  EXPECT_TRUE(error.IsEmpty());
  // "s_versionid" reached the server in the envelope, and only there.
  const auto records = m_server.Records();
  ASSERT_EQ(records.size(), 1u);
  // The record holds a hash of the connection text, so the expected value is computed from the
  // same UTF-8 bytes.
  EXPECT_EQ(records[0]->GetItemValue(L"connection_sha256")->GetStringValue().ToUtf8(),
            PxsSha256Hex(V_LStringW(kConnectionMarker).ToUtf8()));
  EXPECT_EQ(capture.Joined().find(kConnectionMarker), std::wstring::npos);

  // Service 29 answers now, and refuses the article request as an evaluation request.
  V_Error refused;
  std::unique_ptr<V_ExchangeItemClass> evaluation(m_provider->ExecuteService(29, &request, &refused));
  ASSERT_NE(evaluation, nullptr) << refused.ToText().ToUtf8();
  const std::string written = Write(*evaluation);
  // "return" stays true even though "valid" is false, so a caller has to read "valid" to learn of
  // the refusal.
  EXPECT_NE(written.find(R"("valid":false,"return":true}})"), std::string::npos) << written;
  EXPECT_NE(written.find(R"(TakeExchangeItemData: \"lieferant\" missing!)"), std::string::npos) << written;
  EXPECT_EQ(m_server.Records().size(), 1u);  // no article was asked for
}

TEST_F(ArticlePricesService, Service59WithoutAServerAnswersInvalidWithTheConnectionMessages) {
  // The server dies only after SetUp has opened the database, so the failure can come from the
  // article request alone.
  m_server.Process().Kill();
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"key", X_String(L"FLOAT-6"));
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(m_provider->ExecuteService(59, &request, &error));
  ASSERT_NE(reply, nullptr);
  // Even without a server there is a reply: the reasons travel in its "errorlog", the connection
  // failure marked as detail, and "return" is still true.
  EXPECT_EQ(Write(*reply),
            R"({"service_data":{"with_error":true,"errorlog":[{"entry":{"$version":1,"kind":"error",)"
            R"("text":"Service returned nullptr\nCreateIPCClientConnection to pxssrv failed","code":0,)"
            R"("messages":[{"message":{"kind":"text","text":"Service returned nullptr","code":0,"detail":false}},)"
            R"({"message":{"kind":"text","text":"CreateIPCClientConnection to pxssrv failed","code":0,)"
            R"("detail":true}}]}}],"valid":false,"return":true}})");
  EXPECT_EQ(Write(*reply).find(V_LStringW(kConnectionMarker).ToUtf8()), std::string::npos);
}

}  // namespace
