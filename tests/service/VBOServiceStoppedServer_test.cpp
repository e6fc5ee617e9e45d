// The generic services when the PostgreSQL server stops under a running host (pg_ctl stop, fast or
// immediate) and starts again: while it is down every call answers "b_ret" false with the server's
// error and nothing crashes; once it is back, service 14 connects again, the calls work and every
// insert that was answered true is there; the host program `orvan` too, with the server stopped in
// the middle of its script. The server is a private one in a folder of the test's own
// (scripts/pg-server.sh), so that the shared test server keeps running.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BoServiceTestSupport.h"
#include "dbl/DBL.h"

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

// The host program runs a script whose middle call meets the stop: its insert waits for the
// database's writer lock, which this test holds, and the server stops meanwhile. That call and the
// ones after it answer "b_ret" false with the server's error, the host ends normally, and what its
// first script stored is there when the server is back.
TEST_P(StoppedServer, TheHostsScriptGoesOnWithFalseAnswersAfterTheCallThatMetTheStop) {
  const std::string conninfo = server->ConnInfo();
  auto open = [&](const char* comment) {
    return nlohmann::json{
        {"comment", comment},
        {"service", 14},
        {"request", {{"s_conname", conninfo}, {"s_apppath", folder.string()}, {"u_id", {{"$kid", 7}}}}}};
  };
  auto call = [](int service, nlohmann::json request) {
    return nlohmann::json{{"service", service}, {"request", std::move(request)}};
  };
  auto supplier = [](const char* kurzBez, std::int64_t kid) {
    return nlohmann::json{
        {"classnr", 2},
        {"bo", {{"kid", {{"$kid", kid}}}, {"datengeber", "DG"}, {"kurzbez", kurzBez}, {"langbez", "L"}}}};
  };
  const nlohmann::json first = {open("first"), call(17, nlohmann::json::object()), call(23, supplier("A", 900001))};
  const nlohmann::json second = {open("second"), call(17, nlohmann::json::object()), call(23, supplier("B", 900002)),
                                 call(19, {{"classnr", 2}}), call(21, {{"classnr", 2}, {"kid", {{"$kid", 900001}}}})};
  auto run = [&](const char* name, const nlohmann::json& script) {
    std::ofstream(folder / (std::string(name) + ".json")) << script.dump();
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int out = ::open((folder / (std::string(name) + ".out")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(out, 1);
      ::execl(ORVAN_HOST_PROGRAM, "orvan", "run", (folder / (std::string(name) + ".json")).c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  };
  auto finish = [&](pid_t pid, const char* name) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the host did not end normally: status " << status;
    std::ifstream in(folder / (std::string(name) + ".out"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return nlohmann::json::parse(text, nullptr, false);
  };
  auto answered = [](const nlohmann::json& result) { return result["reply"]["service_data"]["b_ret"] == true; };

  const nlohmann::json done = finish(run("first", first), "first");
  ASSERT_EQ(done.size(), 3u) << done.dump();
  for (const auto& result : done) ASSERT_TRUE(answered(result)) << result.dump();

  // This process holds the writer lock: the host's insert waits for it.
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(db->Open(V_LStringW::FromUtf8(conninfo), L"", L"", false));
  V_WorkSpace holder;
  ASSERT_TRUE(holder.ConnectTo(db.get()));
  ASSERT_TRUE(holder.Begin(V_LockList()));
  const pid_t host = run("second", second);
  bool waiting = false;
  for (int i = 0; i < 400 && !waiting; ++i) {
    waiting = server->Scalar("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'advisory'") == "1";
    if (!waiting) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(waiting) << "the host's insert never waited for the lock";
  ASSERT_TRUE(server->Halt(GetParam()));
  const nlohmann::json results = finish(host, "second");
  holder.Rollback();

  ASSERT_EQ(results.size(), 5u) << results.dump();
  EXPECT_TRUE(answered(results[0])) << results[0].dump();
  EXPECT_TRUE(answered(results[1])) << results[1].dump();
  for (size_t i = 2; i < results.size(); ++i) {
    SCOPED_TRACE(results[i].dump());
    EXPECT_FALSE(answered(results[i]));
    const std::string errors = results[i]["errors"].dump();
    EXPECT_TRUE(errors.find("terminating connection") != std::string::npos ||
                errors.find("server closed the connection") != std::string::npos ||
                errors.find("connection to server") != std::string::npos);
  }
  ASSERT_TRUE(server->Resume());
  EXPECT_EQ(server->Scalar("SELECT string_agg(gli_kurzbez, ',' ORDER BY gli_kurzbez) FROM dbo.glas_lieferant"), "A");
}

INSTANTIATE_TEST_SUITE_P(Modes, StoppedServer, ::testing::Values(std::string("fast"), std::string("immediate")),
                         [](const auto& mode) { return mode.param; });

}  // namespace
