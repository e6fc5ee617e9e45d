// The user locks across processes: small hosts (user_lock_child) on one application directory and
// one database, driven over pipes, killed with SIGKILL; over each store (the lock file, the lock
// table on SQLite and, with ORVAN_TEST_PG, on PostgreSQL); and what a host sees after a call that
// waited on a busy store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../support/PipedChild.h"
#include "UserTestSupport.h"
#include "dbl/DBL.h"
#include "user/VGlasUserLockStorage.h"

using namespace user_test;

namespace {

// One small host process.
class Child : public orvantest::PipedChild {
 public:
  Child(const std::string& appPath, const std::string& conName) : PipedChild(USER_LOCK_CHILD, {appPath, conName}) {}
};

std::string UserRequest(std::int64_t kid) { return R"({"u_id": {"$kid": )" + std::to_string(kid) + "}}"; }

std::string InsertRequest(std::int64_t kid, const std::string& shortName) {
  return R"({"u_id": {"$kid": )" + std::to_string(kid) +
         R"(}, "technik_rights": [{"service_data": {"$version": 1, )"
         R"("shortname": ")" +
         shortName +
         R"(", "longname": "", "helplanguage": "de", "resource_usage": {"$int16": 0}, )"
         R"("modinfo_version": 0, "access_rights": {"$blob": ""}}}]})";
}

std::string Exclusive(std::int64_t kid, bool on) {
  return R"({"u_id": {"$kid": )" + std::to_string(kid) + R"(}, "u_exclusive": )" + (on ? "true" : "false") + "}";
}

class UserLockProcesses : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!TestDatabase::Available(IsPostgres())) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    db = std::make_unique<TestDatabase>(IsPostgres());
    if (!IsFile()) app.WriteSystemIni("[DBL]\nUseSqlLockStorage=1\n");
    auto first = Start();
    ASSERT_TRUE(first->Ready());
    for (int user = 1; user <= 4; ++user) ASSERT_TRUE(first->Ok(4, InsertRequest(user, "U" + std::to_string(user))));
  }
  bool IsFile() const { return GetParam() == "file"; }
  bool IsPostgres() const { return GetParam() == "postgres"; }
  std::unique_ptr<Child> Start() {
    auto child = std::make_unique<Child>(app.Path().string(), db->ConName().ToUtf8());
    EXPECT_TRUE(child->Ready());
    return child;
  }
  // Every stored lock entry, read as another process would.
  V_LockList Stored() {
    V_LockList all;
    V_Error error;
    std::unique_ptr<ILockStorage> storage;
    if (IsFile()) {
      storage = std::make_unique<V_GlasUserLockFileStorage>();
    } else {
      storage = std::make_unique<V_GlasUserLockSqlStorage>();
    }
    storage->Init(app.WPath(), db->ConName(), V_ID(999), &error);
    EXPECT_TRUE(storage->GetAllLocks(all)) << error.ToText().ToUtf8();
    return all;
  }

  AppDir app;
  std::unique_ptr<TestDatabase> db;
};

INSTANTIATE_TEST_SUITE_P(Stores, UserLockProcesses, LockStores(), [](const auto& store) { return store.param; });

}  // namespace

TEST_P(UserLockProcesses, TwoUsersShareAndOneIsRefusedWhileTheOtherIsExclusive) {
  auto a = Start();
  auto b = Start();
  ASSERT_TRUE(a->Ok(8, UserRequest(1)));
  ASSERT_TRUE(b->Ok(8, UserRequest(2)));
  EXPECT_EQ(Stored().GetAnzahl(), 2);
  EXPECT_FALSE(a->Ok(11, Exclusive(1, true))) << "user 2 holds a lock";
  EXPECT_NE(a->Call(13, UserRequest(1)).find(R"({"$kid":2})"), std::string::npos);
  ASSERT_TRUE(b->Ok(9, UserRequest(2)));
  ASSERT_TRUE(a->Ok(11, Exclusive(1, true)));
  const std::string refused = b->Call(8, UserRequest(2));
  EXPECT_EQ(refused.rfind("F ", 0), 0u) << refused;
  EXPECT_NE(refused.find(R"("shortname":"U1")"), std::string::npos) << "the holder's item: " << refused;
  ASSERT_TRUE(a->Ok(9, UserRequest(1)));
  EXPECT_TRUE(b->Ok(8, UserRequest(2)));
}

TEST_P(UserLockProcesses, OneUserInTwoProcesses) {
  auto a = Start();
  auto b = Start();
  ASSERT_TRUE(a->Ok(8, UserRequest(1)));
  ASSERT_TRUE(b->Ok(8, UserRequest(1))) << "the same user may share his lock";
  EXPECT_FALSE(a->Ok(11, Exclusive(1, true))) << "his other process holds a lock";
  ASSERT_TRUE(b->Ok(9, UserRequest(1)));
  ASSERT_TRUE(a->Ok(11, Exclusive(1, true)));
  const std::string refused = b->Call(8, UserRequest(1));
  EXPECT_EQ(refused.rfind("F ", 0), 0u);
  EXPECT_NE(refused.find(R"("shortname":"U1")"), std::string::npos) << "the user himself holds it: " << refused;
}

TEST_P(UserLockProcesses, AKilledHolderBlocksOthersUntilItsUserLocksAgain) {
  for (const bool exclusive : {false, true}) {
    SCOPED_TRACE(exclusive ? "killed holding an exclusive lock" : "killed holding a shared lock");
    auto holder = Start();
    ASSERT_TRUE(holder->Ok(8, UserRequest(1)));
    if (exclusive) {
      ASSERT_TRUE(holder->Ok(11, Exclusive(1, true)));
    }
    holder->Kill();
    auto other = Start();
    // Another user: blocked by a dead exclusive lock, not by a dead shared one; never exclusive
    // while the dead entry stands.
    EXPECT_EQ(other->Ok(8, UserRequest(2)), !exclusive);
    EXPECT_FALSE(other->Ok(11, Exclusive(2, true)));
    EXPECT_EQ(Stored().GetAnzahl(), exclusive ? 1 : 2);
    // The killed holder's user locks again: his dead entry goes.
    auto again = Start();
    ASSERT_TRUE(again->Ok(8, UserRequest(1)));
    ASSERT_TRUE(again->Ok(9, UserRequest(1)));
    EXPECT_EQ(Stored().GetAnzahl(), exclusive ? 0 : 1);
    EXPECT_TRUE(other->Ok(8, UserRequest(2)));
    EXPECT_TRUE(other->Ok(11, Exclusive(2, true)));
    ASSERT_TRUE(other->Ok(9, UserRequest(2)));
    EXPECT_EQ(Stored().GetAnzahl(), 0);
  }
}

TEST_P(UserLockProcesses, RacingProcessesNeverEndWithAnExclusiveLockBesideAnother) {
  constexpr int kProcesses = 4;
  std::vector<std::unique_ptr<Child>> children;
  for (int i = 0; i < kProcesses; ++i) children.push_back(Start());
  // On the lock file every collision costs a pause of a second: fewer rounds there.
  const int rounds = IsFile() ? 4 : 8;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < kProcesses; ++i) children[i]->Send("8 " + UserRequest(1 + i % 3));
    for (auto& child : children) child->ReadLine();
    for (int i = 0; i < kProcesses; ++i) children[i]->Send("11 " + Exclusive(1 + i % 3, true));
    int exclusive = 0;
    for (auto& child : children) exclusive += child->ReadLine().rfind("T ", 0) == 0 ? 1 : 0;
    const V_LockList stored = Stored();
    int writers = 0;
    for (int i = 0; i < stored.GetAnzahl(); ++i) writers += stored.GetAt(i)->IsWriteLock() ? 1 : 0;
    EXPECT_LE(exclusive, 1);
    EXPECT_EQ(writers, exclusive);
    if (writers > 0) {
      EXPECT_EQ(stored.GetAnzahl(), 1) << "an exclusive lock beside another holder's";
    }
    for (int i = 0; i < kProcesses; ++i) children[i]->Send("9 " + UserRequest(1 + i % 3));
    for (auto& child : children) child->ReadLine();
    EXPECT_EQ(Stored().GetAnzahl(), 0);
  }
}

TEST_P(UserLockProcesses, TheLockFileHeldByAnotherProcessFailsCleanly) {
  if (!IsFile()) GTEST_SKIP() << "the lock file only";
  auto a = Start();
  const int fd = ::open(app.LockFile().c_str(), O_RDWR | O_CREAT, 0660);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(a->Ok(8, UserRequest(1)));
  EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(4900)) << "six attempts, five pauses";
  struct stat st {};
  ASSERT_EQ(::fstat(fd, &st), 0);
  EXPECT_EQ(st.st_size, 0) << "nothing written";
  ::close(fd);
  EXPECT_TRUE(a->Ok(8, UserRequest(1)));
}

TEST_P(UserLockProcesses, AHolderKilledWhileItSavesLeavesAWholeFile) {
  if (!IsFile()) GTEST_SKIP() << "the lock file only";
  auto steady = Start();
  ASSERT_TRUE(steady->Ok(8, UserRequest(2)));
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    auto churn = Start();
    churn->Send("churn 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 40));
    churn->Kill();
    // Whatever the moment, the file reads whole: the steady holder's entry is there.
    const V_LockList stored = Stored();
    bool steadyThere = false;
    for (int i = 0; i < stored.GetAnzahl(); ++i) steadyThere |= stored.GetAt(i)->GetUserId() == V_ID(2);
    EXPECT_TRUE(steadyThere);
    EXPECT_LE(stored.GetAnzahl(), 2);
  }
  auto next = Start();
  EXPECT_TRUE(next->Ok(8, UserRequest(1)));
  EXPECT_TRUE(next->Ok(9, UserRequest(1)));
}

namespace {

std::string ProductRequest(const std::string& shortName) {
  return R"({"classnr": 22, "bo": {"kurzbez": ")" + shortName +
         R"(", "langbez": "Standardprodukt", "aktiv": true, "id_produktgruppe": {"$kid": 501}, )"
         R"("id_produktvorlage": {"$kid": 502}}})";
}

}  // namespace

// A call that waits on a store another process holds busy and fails leaves nothing open: the same
// process's later reads see what other processes commit afterwards (its list read again, a find by
// example, the reload check), and its next call of the same kind succeeds. The database's writer
// lock is held by a workspace of this test process (the host waits a busy timeout of 300 ms), the
// lock file by a plain lock of this process (the host tries it six times, a second apart).
TEST_P(UserLockProcesses, ACallThatWaitedOnABusyStoreLeavesLaterReadsSeeingOtherCommits) {
  enum Held { kDatabase, kLockFile };
  struct Case {
    const char* what;
    int service;
    std::string request;
    Held held;
  };
  const Case cases[] = {
      {"a user lock", 8, UserRequest(1), IsFile() ? kLockFile : kDatabase},
      {"an insert", 23, ProductRequest("WAITED"), kDatabase},
  };
  ::setenv("ORVAN_TEST_BUSY_TIMEOUT_MS", "300", 1);
  auto waiter = Start();
  ::unsetenv("ORVAN_TEST_BUSY_TIMEOUT_MS");
  auto other = Start();
  ASSERT_TRUE(waiter->Ok(23, ProductRequest("HERE")));
  ASSERT_TRUE(waiter->Ok(19, R"({"classnr": 22})"));
  ASSERT_TRUE(waiter->Ok(19, R"({"classnr": 22})"));  // the list is cached now
  waiter->Call(52, "{}");                              // the reload check's first look
  std::unique_ptr<IDataBase> database(VCreateDataBase());
  ASSERT_TRUE(database->Open(db->ConName(), app.WPath(), V_LStringW(), false));
  V_WorkSpace holder;
  holder.SetCurUser(V_ID(9));
  ASSERT_TRUE(holder.ConnectTo(database.get()));
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int file = c.held == kLockFile ? ::open(app.LockFile().c_str(), O_RDWR | O_CREAT, 0660) : -1;
    if (c.held == kLockFile) {
      ASSERT_GE(file, 0);
      ASSERT_EQ(::flock(file, LOCK_EX), 0);
    } else {
      ASSERT_TRUE(holder.Begin(V_LockList()));
    }
    const auto asked = std::chrono::steady_clock::now();
    const std::string refused = waiter->Call(c.service, c.request);
    EXPECT_EQ(refused.rfind("F ", 0), 0u) << refused;
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(250)) << "it waited";
    if (c.held == kLockFile) {
      ::close(file);
    } else {
      ASSERT_TRUE(holder.Rollback());
    }

    const std::string name = "THERE" + std::to_string(++round);
    ASSERT_TRUE(other->Ok(23, ProductRequest(name)));
    const std::string listed = waiter->Call(19, R"({"classnr": 22})");
    EXPECT_NE(listed.find("\"" + name + "\""), std::string::npos) << listed;
    const std::string found = waiter->Call(22, R"({"classnr": 22, "bo": {"kurzbez": ")" + name + R"("}})");
    EXPECT_EQ(found.rfind("T ", 0), 0u) << found;
    const std::string reload = waiter->Call(52, "{}");
    EXPECT_NE(reload.find(R"("reload":true)"), std::string::npos) << reload;
    EXPECT_TRUE(waiter->Ok(c.service, c.request)) << "the same call once the store is free";
  }
}
