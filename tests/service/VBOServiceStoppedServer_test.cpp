// The generic services when the PostgreSQL server stops under a running host (pg_ctl stop, fast or
// immediate) and starts again: while it is down every call answers "b_ret" false with the server's
// error and nothing crashes; once it is back, service 14 connects again, the calls work and every
// insert that was answered true is there. The server is a private one in a folder of the test's own
// (scripts/pg-server.sh), so that the shared test server keeps running.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BoServiceTestSupport.h"

namespace {

using namespace bo_test;

// A server of its own in a temporary folder; commits wait for their WAL (ORVAN_PG_DURABLE), so that
// an immediate stop loses nothing that was reported committed.
class PrivateServer {
 public:
  PrivateServer() {
    char pattern[] = "/tmp/orvan-pgstop-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    m_dir = pattern;
    m_conninfo = Script("ORVAN_PG_DURABLE=1 ", "start", "");
  }
  ~PrivateServer() {
    if (!m_dir.empty()) Script("", "stop", "");
  }
  PrivateServer(const PrivateServer&) = delete;
  PrivateServer& operator=(const PrivateServer&) = delete;

  const std::string& ConnInfo() const { return m_conninfo; }
  bool Halt(const std::string& mode) { return Run("", "halt", mode); }
  bool Resume() { return Run("", "resume", ""); }

  // The first value of a query, read with libpq itself; "<error>" when it fails.
  std::string Scalar(const char* sql) const {
    PGconn* c = PQconnectdb(m_conninfo.c_str());
    std::string out = "<error>";
    if (PQstatus(c) == CONNECTION_OK) {
      PGresult* r = PQexec(c, sql);
      if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) out = PQgetvalue(r, 0, 0);
      PQclear(r);
    }
    PQfinish(c);
    return out;
  }

 private:
  std::string Command(const char* env, const char* verb, const std::string& extra) const {
    return std::string(env) + "bash " ORVAN_PG_SERVER_SCRIPT " " + verb + " '" + m_dir + "' " + extra;
  }
  std::string Script(const char* env, const char* verb, const std::string& extra) const {
    std::string out;
    FILE* p = ::popen(Command(env, verb, extra).c_str(), "r");
    if (p == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
    const int status = ::pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return status == 0 ? out : std::string();
  }
  bool Run(const char* env, const char* verb, const std::string& extra) const {
    return std::system((Command(env, verb, extra) + " >/dev/null").c_str()) == 0;
  }

  std::string m_dir;
  std::string m_conninfo;
};

class StoppedServer : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (orvantest::PgTestServer() == nullptr) GTEST_SKIP() << "no PostgreSQL tests (ORVAN_TEST_PG)";
    server = std::make_unique<PrivateServer>();
    ASSERT_FALSE(server->ConnInfo().empty()) << "the private server did not start";
    char pattern[] = "/tmp/orvan-pgstop-app-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    V_Error error;
    ASSERT_TRUE(InitOrvan(error)) << error.ToText().ToUtf8();
    orvan = VGetOrvanServiceProvider();
  }
  void TearDown() override {
    if (orvan != nullptr) ReleaseOrvan();
    server.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  Answer Call(int service, const Request& request) {
    Answer answer;
    answer.reply.reset(orvan->ExecuteService(service, request.get(), &answer.error));
    return answer;
  }
  // Services 14 and 17 as the host runs them.
  Answer OpenAndRegister() {
    Request open;
    open.Value(L"s_conname", X_String(V_LStringW::FromUtf8(server->ConnInfo())))
        .Value(L"s_apppath", X_String(V_LStringW::FromUtf8(folder.string())))
        .Value(L"u_id", X_Id(V_ID(7)));
    Answer opened = Call(14, open);
    if (!opened.Ok()) return opened;
    return Call(17, Request());
  }
  // Service 23 with a kid of the caller's; answers the call's "b_ret".
  bool Insert(const wchar_t* kurzBez, V_Error* errorOut = nullptr, V_ID* kid = nullptr) {
    const V_ID given = V_KidFactory::GetNewKid();
    if (kid != nullptr) *kid = given;
    Answer inserted = Call(23, Request(kLieferant).Item(SupplierBo(kurzBez, given)));
    if (errorOut != nullptr) *errorOut = inserted.error;
    return inserted.Ok();
  }
  static bool SaysTheServerIsGone(const V_Error& error) {
    const std::string text = error.ToText().ToUtf8();
    return text.find("terminating connection") != std::string::npos ||
           text.find("server closed the connection") != std::string::npos ||
           text.find("connection to server") != std::string::npos;
  }

  std::unique_ptr<PrivateServer> server;
  fs::path folder;
  IOrvan* orvan = nullptr;
};

TEST_P(StoppedServer, CallsAnswerFalseWhileItIsDownAndServiceFourteenConnectsAgain) {
  Answer opened = OpenAndRegister();
  ASSERT_TRUE(opened.Ok()) << opened.error.ToText().ToUtf8();
  std::vector<std::wstring> committed;
  V_ID firstKid;
  for (const wchar_t* name : {L"A", L"B", L"C"}) {
    ASSERT_TRUE(Insert(name, nullptr, committed.empty() ? &firstKid : nullptr));
    committed.push_back(name);
  }
  ASSERT_TRUE(Call(19, Request(kLieferant)).Ok());  // the list is cached when the server stops

  ASSERT_TRUE(server->Halt(GetParam()));
  // The list first (cached before the stop, then again), an insert, a find of a stored row.
  for (const int service : {19, 23, 21, 19, 23}) {
    SCOPED_TRACE(testing::Message() << "service " << service);
    Request request(kLieferant);
    if (service == 23) request.Item(SupplierBo(L"DOWN", V_KidFactory::GetNewKid()));
    if (service == 21) request.Kid(firstKid);
    Answer answer = Call(service, request);
    EXPECT_FALSE(answer.Ok()) << answer.error.ToText().ToUtf8();
    EXPECT_TRUE(SaysTheServerIsGone(answer.error)) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(answer.Liste(), nullptr);
    EXPECT_EQ(answer.Bo(), nullptr);
  }

  ASSERT_TRUE(server->Resume());
  Answer again = OpenAndRegister();
  ASSERT_TRUE(again.Ok()) << again.error.ToText().ToUtf8();
  EXPECT_TRUE(again.error.IsEmpty()) << again.error.ToText().ToUtf8();
  Answer listed = Call(19, Request(kLieferant));
  ASSERT_TRUE(listed.Ok()) << listed.error.ToText().ToUtf8();
  EXPECT_EQ(listed.ListeTexts(L"kurzbez"), committed);
  V_Error error;
  EXPECT_TRUE(Insert(L"D", &error)) << error.ToText().ToUtf8();
  EXPECT_EQ(server->Scalar("SELECT string_agg(gli_kurzbez, ',' ORDER BY gli_kurzbez) FROM dbo.glas_lieferant"),
            "A,B,C,D");
}

INSTANTIATE_TEST_SUITE_P(Modes, StoppedServer, ::testing::Values(std::string("fast"), std::string("immediate")),
                         [](const auto& mode) { return mode.param; });

}  // namespace
