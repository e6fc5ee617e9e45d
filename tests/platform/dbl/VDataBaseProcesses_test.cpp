// Several processes on one database file: a writer killed while it commits, two writers at once,
// two processes drawing kids at once. The children are forked from the test; each opens the
// database itself (no connection crosses a fork) and ends with _exit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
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

// Makes the database file with TST_ITEM, then closes it, so that no connection is open at a fork.
void MakeDatabase(const TempDir& dir) {
  std::unique_ptr<IDataBase> db(dbltest::OpenTestDb(dir));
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
// kRowsPerTransaction rows each: short name "<writer>-<n>", long name "<n>". After each commit
// that succeeded it writes n to `report` (when >= 0). Answers the exit code: 0 when every
// transaction committed.
int WriteTransactions(const TempDir& dir, int writer, int transactions, int report) {
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  if (!db->Open(L"test.db", dir.WPath(), L"", false)) return 10;
  std::unique_ptr<V_DataContainerDef> def(V_TestItem::CreateStaticDataContainerDef());
  if (!db->RegisterDataContainerDef(def.get())) return 16;
  V_WorkSpace ws;
  ws.SetCurUser(V_ID(writer));
  if (!ws.ConnectTo(db.get())) return 11;
  for (std::int32_t n = 0; transactions < 0 || n < transactions; ++n) {
    if (!ws.Begin(V_LockList())) return 12;
    for (int r = 0; r < kRowsPerTransaction; ++r) {
      V_TestItem* item = NewItem(&ws, V_LStringW(std::to_wstring(writer) + L"-" + std::to_wstring(n)));
      item->langBez = V_LStringW(std::to_wstring(n));
      if (ws.Insert(item) == nullptr) return 13;
    }
    if (!ws.Commit()) return 14;
    if (report >= 0 && ::write(report, &n, sizeof n) != sizeof n) return 15;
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

}  // namespace

TEST(VDataBaseProcesses, AWriterKilledWhileCommittingLosesNothingItReported) {
  TempDir dir;
  MakeDatabase(dir);
  std::set<std::int32_t> reported;
  // Three writers in turn, each killed at another moment; each continues the file of the one before.
  const int killAfterReports[] = {20, 57, 133};
  for (int round = 0; round < 3; ++round) {
    Pipe reports;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      reports.CloseRead();
      ::_exit(WriteTransactions(dir, 100 + round, -1, reports.fd[1]));
    }
    reports.CloseWrite();
    std::vector<std::int32_t> mine;
    std::int32_t n = 0;
    while (static_cast<int>(mine.size()) < killAfterReports[round] && ::read(reports.fd[0], &n, sizeof n) == sizeof n) {
      mine.push_back(n);
    }
    ASSERT_EQ(static_cast<int>(mine.size()), killAfterReports[round]) << "the writer stopped early";
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    while (::read(reports.fd[0], &n, sizeof n) == sizeof n) mine.push_back(n);  // reported before it died

    RawDb raw(dir.File("test.db"));
    EXPECT_EQ(raw.Scalar("PRAGMA integrity_check"), "ok");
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
  }
  // The file opens again through the library, and writes go on.
  std::unique_ptr<IDataBase> db(dbltest::OpenTestDb(dir));
  V_WorkSpace ws;
  ws.SetCurUser(V_ID(1));
  ASSERT_TRUE(ws.ConnectTo(db.get()));
  ASSERT_TRUE(ws.Begin(V_LockList()));
  ASSERT_NE(ws.Insert(NewItem(&ws, L"after")), nullptr);
  EXPECT_TRUE(ws.Commit());
}

TEST(VDataBaseProcesses, TwoWritersAtOnceLoseNoCommit) {
  TempDir dir;
  MakeDatabase(dir);
  constexpr int kTransactions = 60;
  Pipe start;
  std::vector<pid_t> children;
  for (int writer = 1; writer <= 2; ++writer) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      AwaitStart(start);
      ::_exit(WriteTransactions(dir, writer, kTransactions, -1));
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
  RawDb raw(dir.File("test.db"));
  EXPECT_EQ(raw.Scalar("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM TST_ITEM"), std::to_string(2 * kTransactions * kRowsPerTransaction));
  const auto counts = RowsPerTransaction(raw);
  EXPECT_EQ(counts.size(), static_cast<size_t>(2 * kTransactions));
  for (const auto& [name, count] : counts) EXPECT_EQ(count, kRowsPerTransaction) << name;
  EXPECT_EQ(raw.Scalar("SELECT count(DISTINCT TST_ID) FROM TST_ITEM"), raw.Scalar("SELECT count(*) FROM TST_ITEM"));
}

TEST(VDataBaseProcesses, TwoProcessesDrawingKidsAtOnceGetDisjointKids) {
  TempDir dir;
  MakeDatabase(dir);
  constexpr int kKids = 5000;
  Pipe start;
  std::vector<pid_t> children;
  for (int drawer = 0; drawer < 2; ++drawer) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::unique_ptr<IDataBase> db(VCreateDataBase());
      if (!db->Open(L"test.db", dir.WPath(), L"", false)) ::_exit(10);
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
