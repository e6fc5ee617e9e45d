// Several processes on one database file: a writer killed while it commits, two writers at once,
// two processes drawing kids at once, eight processes opening a new file at once, kids given in one
// process and generated in another, opens while eight processes insert. The children are forked from the test; each opens the
// database itself (no connection crosses a fork) and ends with _exit.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DblTestSupport.h"

using dbltest::NewItem;
using dbltest::RawDb;
using dbltest::TempDir;
using dbltest::V_TestItem;

namespace {

constexpr int kRowsPerTransaction = 3;

// Makes the database with TST_ITEM, then closes it, so that no connection is open at a fork.
void MakeDatabase(const dbltest::TestStore& store) {
  std::unique_ptr<IDataBase> db(dbltest::OpenTestDb(store));
  db->Close();
}

struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(fd), 0); }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  void CloseRead() {
    if (fd[0] >= 0) ::close(fd[0]);
    fd[0] = -1;
  }
  void CloseWrite() {
    if (fd[1] >= 0) ::close(fd[1]);
    fd[1] = -1;
  }
};

// In a child: waits until the parent closes the start pipe.
void AwaitStart(Pipe& start) {
  start.CloseWrite();
  char c;
  while (::read(start.fd[0], &c, 1) > 0) {
  }
}

// In a child: writes `transactions` transactions (all of them when negative, until killed) of
// kRowsPerTransaction rows each: short name "<writer>-<n>", long name "<n>"; with callerKids the
// first row of each carries a kid of the writer's own (CallerKid). After each commit that
// succeeded it writes n to `report` (when >= 0). Answers the exit code: 0 when every transaction
// committed.
std::int64_t CallerKid(int writer, std::int32_t n) { return 1000000 + writer * 100000 + n; }

int WriteTransactions(const dbltest::TestStore& store, int writer, int transactions, int report,
                      bool callerKids = false) {
  dbltest::ProcessSession session(store, "test.db", false, writer);
  if (!session.ok) return 10 + session.step;
  V_WorkSpace& ws = session.ws;
  for (std::int32_t n = 0; transactions < 0 || n < transactions; ++n) {
    if (!ws.Begin(V_LockList())) return 14;
    for (int r = 0; r < kRowsPerTransaction; ++r) {
      V_TestItem* item = NewItem(&ws, V_LStringW(std::to_wstring(writer) + L"-" + std::to_wstring(n)));
      item->langBez = V_LStringW(std::to_wstring(n));
      if (callerKids && r == 0) item->SetKid(V_ID(CallerKid(writer, n)));
      if (ws.Insert(item) == nullptr) return 15;
    }
    if (!ws.Commit()) return 16;
    if (report >= 0 && ::write(report, &n, sizeof n) != sizeof n) return 17;
  }
  return 0;
}

std::map<std::string, int> RowsPerTransaction(const RawDb& raw) {
  std::map<std::string, int> counts;
  for (const auto& row : raw.Rows("SELECT TST_KURZBEZ, count(*) FROM TST_ITEM GROUP BY TST_KURZBEZ")) {
    counts[row[0]] = std::stoi(row[1]);
  }
  return counts;
}

// The tests on one backend (the parameter): processes forked from the test on one database.
class VDataBaseProcesses : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!dbltest::TestStore::Available(GetParam())) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    store = std::make_unique<dbltest::TestStore>(GetParam(), dir);
  }

  TempDir dir;
  std::unique_ptr<dbltest::TestStore> store;
};

DBL_ON_BOTH_BACKENDS(VDataBaseProcesses);

}  // namespace

TEST_P(VDataBaseProcesses, AWriterKilledWhileCommittingLosesNothingItReported) {
  MakeDatabase(*store);
  // Writers in turn, each killed at another moment (after so many reported commits, then after a
  // pause that lands anywhere: while opening, inserting or committing); each continues the file of
  // the one before. Every other writer gives one kid of each transaction itself.
  struct Kill {
    int afterReports;
    int pauseUs;
  };
  const Kill kills[] = {{20, 0}, {57, 0}, {133, 0}, {0, 2000}, {0, 15000}, {5, 700}, {11, 3100}};
  for (int round = 0; round < static_cast<int>(std::size(kills)); ++round) {
    SCOPED_TRACE(round);
    const Kill& kill = kills[round];
    Pipe reports;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      reports.CloseRead();
      ::_exit(WriteTransactions(*store, 100 + round, -1, reports.fd[1], round % 2 == 1));
    }
    reports.CloseWrite();
    std::vector<std::int32_t> mine;
    std::int32_t n = 0;
    while (static_cast<int>(mine.size()) < kill.afterReports && ::read(reports.fd[0], &n, sizeof n) == sizeof n) {
      mine.push_back(n);
    }
    ASSERT_EQ(static_cast<int>(mine.size()), kill.afterReports) << "the writer stopped early";
    std::this_thread::sleep_for(std::chrono::microseconds(kill.pauseUs));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    while (::read(reports.fd[0], &n, sizeof n) == sizeof n) mine.push_back(n);  // reported before it died

    std::unique_ptr<RawDb> rawDb = store->Raw();
    const RawDb& raw = *rawDb;
    if (!store->IsPostgres()) {
      EXPECT_EQ(raw.Scalar("PRAGMA integrity_check"), "ok");
    }
    const auto counts = RowsPerTransaction(raw);
    for (std::int32_t k : mine) {
      const std::string name = std::to_string(100 + round) + "-" + std::to_string(k);
      auto it = counts.find(name);
      ASSERT_NE(it, counts.end()) << "reported committed, but missing: " << name;
    }
    for (const auto& [name, count] : counts) EXPECT_EQ(count, kRowsPerTransaction) << "partial: " << name;
    // At most the one transaction whose report the kill cut off is there unreported.
    int unreported = 0;
    for (const auto& [name, count] : counts) {
      if (name.rfind(std::to_string(100 + round) + "-", 0) == 0) ++unreported;
    }
    unreported -= static_cast<int>(mine.size());
    EXPECT_GE(unreported, 0);
    EXPECT_LE(unreported, 1);
    // Every stored kid lies below the counter: its reservation was committed with the row.
    if (!counts.empty()) {
      EXPECT_GT(std::stoll(raw.Scalar("SELECT NEXTKID FROM DBL_KIDSEQUENCE")),
                std::stoll(raw.Scalar("SELECT max(TST_ID) FROM TST_ITEM")));
    }
  }
  // The file opens again through the library, and writes go on.
  std::unique_ptr<IDataBase> db(dbltest::OpenTestDb(*store));
  V_WorkSpace ws;
  ws.SetCurUser(V_ID(1));
  ASSERT_TRUE(ws.ConnectTo(db.get()));
  ASSERT_TRUE(ws.Begin(V_LockList()));
  ASSERT_NE(ws.Insert(NewItem(&ws, L"after")), nullptr);
  EXPECT_TRUE(ws.Commit());
}

TEST_P(VDataBaseProcesses, TwoWritersAtOnceLoseNoCommit) {
  MakeDatabase(*store);
  constexpr int kTransactions = 60;
  Pipe start;
  std::vector<pid_t> children;
  for (int writer = 1; writer <= 2; ++writer) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      AwaitStart(start);
      ::_exit(WriteTransactions(*store, writer, kTransactions, -1));
    }
    children.push_back(child);
  }
  start.CloseWrite();  // both go
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a writer failed (exit code names the step)";
  }
  std::unique_ptr<RawDb> rawDb = store->Raw();
  const RawDb& raw = *rawDb;
  if (!store->IsPostgres()) {
    EXPECT_EQ(raw.Scalar("PRAGMA integrity_check"), "ok");
  }
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM TST_ITEM"), std::to_string(2 * kTransactions * kRowsPerTransaction));
  const auto counts = RowsPerTransaction(raw);
  EXPECT_EQ(counts.size(), static_cast<size_t>(2 * kTransactions));
  for (const auto& [name, count] : counts) EXPECT_EQ(count, kRowsPerTransaction) << name;
  EXPECT_EQ(raw.Scalar("SELECT count(DISTINCT TST_ID) FROM TST_ITEM"), raw.Scalar("SELECT count(*) FROM TST_ITEM"));
}

TEST_P(VDataBaseProcesses, TwoProcessesDrawingKidsAtOnceGetDisjointKids) {
  MakeDatabase(*store);
  constexpr int kKids = 5000;
  Pipe start;
  std::vector<pid_t> children;
  for (int drawer = 0; drawer < 2; ++drawer) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::unique_ptr<IDataBase> db(VCreateDataBase());
      if (!db->Open(store->Name(), store->AppPath(), L"", false)) ::_exit(10);
      AwaitStart(start);
      std::ofstream out(dir.File("kids" + std::to_string(drawer)), std::ios::binary);
      for (int i = 0; i < kKids; ++i) {
        const std::int64_t kid = V_KidFactory::GetNewKid().GetValue();
        out.write(reinterpret_cast<const char*>(&kid), sizeof kid);
      }
      out.close();
      ::_exit(out ? 0 : 11);
    }
    children.push_back(child);
  }
  start.CloseWrite();
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }
  std::set<std::int64_t> all;
  for (int drawer = 0; drawer < 2; ++drawer) {
    std::ifstream in(dir.File("kids" + std::to_string(drawer)), std::ios::binary);
    std::int64_t kid = 0;
    int n = 0;
    while (in.read(reinterpret_cast<char*>(&kid), sizeof kid)) {
      EXPECT_GT(kid, 0);
      EXPECT_LT(kid, std::int64_t{1} << 40) << "a clock kid, not one of the database's counter";
      EXPECT_TRUE(all.insert(kid).second) << "kid " << kid << " handed out twice";
      ++n;
    }
    EXPECT_EQ(n, kKids);
  }
}

TEST_P(VDataBaseProcesses, EightProcessesOpeningOneNewFileAtOnceLoseNothing) {
  constexpr int kProcesses = 8;
  constexpr int kRounds = 15;
  constexpr int kGenerated = 5;  // and one row with a kid of the process's own
  constexpr std::int64_t kOwnKidStep = 1000000000;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const std::string name = "new" + std::to_string(round) + ".db";
    const dbltest::TestStore fresh(GetParam(), dir);  // a new database each round (on SQLite the file name)
    Pipe start;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        AwaitStart(start);
        V_Error error;
        V_ErrorHandlerCookie cookie(&error);
        dbltest::ProcessSession session(fresh, name, true, p + 1);
        V_WorkSpace& ws = session.ws;
        if (!session.ok || !ws.Begin(V_LockList())) {
          std::fprintf(stderr, "open: %s\n", dbltest::Utf8(error.ToText()).c_str());
          ::_exit(10 + session.step);
        }
        V_TestItem* own = NewItem(&ws, V_LStringW(L"own"));
        own->SetKid(V_ID((p + 1) * kOwnKidStep));  // free: the counter's blocks never reach the next one
        if (ws.Insert(own) == nullptr) {
          std::fprintf(stderr, "insert: %s\n", dbltest::Utf8(error.ToText()).c_str());
          ::_exit(14);
        }
        for (int i = 0; i < kGenerated; ++i) {
          if (ws.Insert(NewItem(&ws, V_LStringW(std::to_wstring(p)))) == nullptr) ::_exit(15);
        }
        if (!ws.Commit()) ::_exit(16);
        ::_exit(0);
      }
      children.push_back(child);
    }
    start.CloseWrite();  // all open the file that does not exist yet
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0) << "a process failed (the exit code names the step)";
    }
    std::unique_ptr<RawDb> rawDb = fresh.Raw(name);
    const RawDb& raw = *rawDb;
    if (!store->IsPostgres()) {
      EXPECT_EQ(raw.Scalar("PRAGMA integrity_check"), "ok");
      EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
    }
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM TST_ITEM"), std::to_string(kProcesses * (kGenerated + 1)));
    EXPECT_EQ(raw.Scalar("SELECT count(DISTINCT TST_ID) FROM TST_ITEM"), raw.Scalar("SELECT count(*) FROM TST_ITEM"));
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM TST_ITEM WHERE TST_KURZBEZ = 'own' AND TST_ID % " +
                         std::to_string(kOwnKidStep) + " = 0"),
              std::to_string(kProcesses));
    EXPECT_EQ(raw.Scalar("SELECT count(*) FROM DBL_KIDSEQUENCE"), "1");
  }
}

TEST_P(VDataBaseProcesses, AnotherProcessGeneratesAboveAKidGivenHere) {
  MakeDatabase(*store);
  {
    dbltest::ProcessSession session(*store, "test.db", false, 1);
    ASSERT_TRUE(session.ok) << session.step;
    V_WorkSpace& ws = session.ws;
    ASSERT_TRUE(ws.Begin(V_LockList()));
    V_TestItem* given = NewItem(&ws, L"given");
    given->SetKid(V_ID(5000));  // above the block this process reserved
    ASSERT_NE(ws.Insert(given), nullptr);
    ASSERT_TRUE(ws.Commit());
  }
  Pipe kids;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    kids.CloseRead();
    std::unique_ptr<IDataBase> db(VCreateDataBase());
    if (!db->Open(store->Name(), store->AppPath(), L"", false)) ::_exit(10);
    for (int i = 0; i < 3; ++i) {
      const std::int64_t kid = V_KidFactory::GetNewKid().GetValue();
      if (::write(kids.fd[1], &kid, sizeof kid) != sizeof kid) ::_exit(11);
    }
    ::_exit(0);
  }
  kids.CloseWrite();
  std::int64_t kid = 0;
  int n = 0;
  while (::read(kids.fd[0], &kid, sizeof kid) == sizeof kid) {
    EXPECT_GT(kid, 5000);
    ++n;
  }
  EXPECT_EQ(n, 3);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_P(VDataBaseProcesses, KidsGivenInsideAnotherProcesssBlockDoNotFailItsInserts) {
  MakeDatabase(*store);
  constexpr int kGenerated = 60;
  Pipe ready;
  Pipe go;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ready.CloseRead();
    dbltest::ProcessSession session(*store, "test.db", false, 2);
    if (!session.ok) ::_exit(10 + session.step);
    V_WorkSpace& ws = session.ws;
    V_TestItem* first = NewItem(&ws, L"B");  // this process now holds the counter's first block
    ready.CloseWrite();
    AwaitStart(go);
    if (!ws.Begin(V_LockList()) || ws.Insert(first) == nullptr) ::_exit(13);
    for (int i = 0; i < kGenerated; ++i) {
      if (ws.Insert(NewItem(&ws, L"B")) == nullptr) ::_exit(14);
    }
    ::_exit(ws.Commit() ? 0 : 15);
  }
  ready.CloseWrite();
  char c;
  while (::read(ready.fd[0], &c, 1) > 0) {
  }
  {
    // This process gives kids that lie in the other's block, between the kid it drew and the next.
    dbltest::ProcessSession session(*store, "test.db", false, 1);
    ASSERT_TRUE(session.ok) << session.step;
    V_WorkSpace& ws = session.ws;
    ASSERT_TRUE(ws.Begin(V_LockList()));
    for (std::int64_t kid = 2; kid <= 40; ++kid) {
      V_TestItem* given = NewItem(&ws, L"A");
      given->SetKid(V_ID(kid));
      ASSERT_NE(ws.Insert(given), nullptr) << kid;
    }
    ASSERT_TRUE(ws.Commit());
  }
  go.CloseWrite();
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "an insert failed (the exit code names the step)";
  std::unique_ptr<RawDb> rawDb = store->Raw();
  const RawDb& raw = *rawDb;
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM TST_ITEM WHERE TST_KURZBEZ = 'A' AND TST_ID BETWEEN 2 AND 40"), "39");
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM TST_ITEM WHERE TST_KURZBEZ = 'B'"), std::to_string(kGenerated + 1));
  EXPECT_EQ(raw.Scalar("SELECT count(DISTINCT TST_ID) FROM TST_ITEM"), raw.Scalar("SELECT count(*) FROM TST_ITEM"));
  EXPECT_GT(std::stoll(raw.Scalar("SELECT NEXTKID FROM DBL_KIDSEQUENCE")),
            std::stoll(raw.Scalar("SELECT max(TST_ID) FROM TST_ITEM")));
}

// Eight processes insert, one row per transaction and as fast as they can, while three others open
// the database again and again as a host opens it (a missing file made, the table registered, a
// workspace connected, a read): every open, every insert and every commit succeeds. Opening a
// database that exists needs no write lock, and a writer that waits gets its turn within the busy
// timeout.
TEST_P(VDataBaseProcesses, OpensAndInsertsAllSucceedWhileEightProcessesInsert) {
  MakeDatabase(*store);
  constexpr int kInserters = 8;
  constexpr int kOpeners = 3;
  constexpr int kOpens = 25;
  Pipe start;
  Pipe stop;    // the inserters go on until it is closed
  Pipe counts;  // each inserter's count of committed rows
  std::vector<pid_t> inserters;
  for (int writer = 1; writer <= kInserters; ++writer) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      stop.CloseWrite();
      counts.CloseRead();
      V_Error error;
      V_ErrorHandlerCookie cookie(&error);
      dbltest::ProcessSession session(*store, "test.db", false, writer);
      if (!session.ok) ::_exit(10 + session.step);
      AwaitStart(start);
      std::int32_t committed = 0;
      for (pollfd p{stop.fd[0], POLLIN, 0}; ::poll(&p, 1, 0) == 0; p.revents = 0) {
        V_WorkSpace& ws = session.ws;
        const bool ok = ws.Begin(V_LockList()) && ws.Insert(NewItem(&ws, V_LStringW(std::to_wstring(writer)))) &&
                        ws.Commit();
        if (!ok) {
          std::fprintf(stderr, "inserter %d: %s\n", writer, dbltest::Utf8(error.ToText()).c_str());
          ::_exit(14);
        }
        ++committed;
      }
      ::_exit(::write(counts.fd[1], &committed, sizeof committed) == sizeof committed ? 0 : 15);
    }
    inserters.push_back(child);
  }
  std::vector<pid_t> openers;
  for (int p = 0; p < kOpeners; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      AwaitStart(start);
      for (int i = 0; i < kOpens; ++i) {
        V_Error error;
        V_ErrorHandlerCookie cookie(&error);
        dbltest::ProcessSession session(*store, "test.db", true, 100 + p);
        V_TestItem example;
        std::unique_ptr<IStorableSequenz> rows(session.ok ? session.ws.MultiFind(&example, 100, false) : nullptr);
        if (rows == nullptr) {
          std::fprintf(stderr, "open %d of opener %d: %s\n", i, p, dbltest::Utf8(error.ToText()).c_str());
          ::_exit(session.ok ? 14 : 10 + session.step);
        }
      }
      ::_exit(0);
    }
    openers.push_back(child);
  }
  stop.CloseRead();
  counts.CloseWrite();
  start.CloseWrite();  // all go
  for (pid_t child : openers) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "an open failed (the exit code names the step)";
  }
  stop.CloseWrite();
  std::int64_t committed = 0;
  for (std::int32_t n = 0; ::read(counts.fd[0], &n, sizeof n) == sizeof n;) committed += n;
  for (pid_t child : inserters) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "an insert failed (the exit code names the step)";
  }
  std::unique_ptr<RawDb> raw = store->Raw();
  EXPECT_GT(committed, kInserters) << "the inserters wrote while the others opened";
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), std::to_string(committed));
}
