// The lock framework's storages and its controller, on each storage: the lock file, the lock table
// on SQLite and on PostgreSQL (when ORVAN_TEST_PG names a server). Entries of other machines and of
// ended processes are written by hand, as another machine or a crashed process would have left them.
#include "dbl/VLockStorage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "../../support/SleeperProcess.h"
#include "DblTestSupport.h"
#include "dbl/VLockCtrl.h"
#include "kernel/VKernel.h"

using dbltest::TempDir;

namespace {

// Builds the holder of an entry that this process didn't write. A host or boot id left out is
// taken from this process, so a holder given just an id and a start time counts as a process on
// this machine since the current boot.
V_LockHolder Holder(const std::wstring& pid, std::int64_t start, const std::wstring& host = L"",
                    const std::wstring& boot = L"") {
  const V_LockHolder self = V_LockHolder::ThisProcess();
  V_LockHolder h;
  h.processId = V_LStringW(pid);
  h.startTime = start;
  h.hostName = host.empty() ? self.hostName : V_LStringW(host);
  h.bootId = boot.empty() ? self.bootId : V_LStringW(boot);
  return h;
}

// Returns a new object that the caller has to place: the tests put it in a unique_ptr or add it to
// a V_LockList. The mode says what DoLocks does with the entry, and the default writes it as new.
V_Lock* MakeLock(bool write, std::int64_t user, const V_LockHolder& holder, int mode = V_Lock::kNew,
                 const wchar_t* domain = L"GLAS") {
  auto* lock = new V_TableLock(domain, write, V_ID(user), holder);
  lock->SetUpdateMode(mode);
  return lock;
}

using orvantest::Sleeper;

// Runs each test once per storage kind. The tests talk to the storage through ILockStorage and
// cast to V_LockSqlStorage just where they need something that only the lock table has.
class LockStorages : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The skip returns from SetUp before a storage is made, and googletest then leaves out the
    // test body, so no test meets the null pointer.
    if (GetParam() == "postgres" && !dbltest::TestStore::Available("postgres"))
      GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    if (GetParam() != "file") store = std::make_unique<dbltest::TestStore>(GetParam(), dir);
    // User 5 is the fixture's own user; the tests use user 6 as the other one.
    storage = Make(5);
  }
  bool IsFile() const { return GetParam() == "file"; }
  bool IsPostgres() const { return GetParam() == "postgres"; }

  // Each call gives a further storage on the same lock file or lock table, so two of them see each
  // other's entries. Both report into the fixture's error. The file gets its folder and name
  // before Init, the lock table its name after Init, once the database is known.
  std::unique_ptr<ILockStorage> Make(std::int64_t user) {
    if (IsFile()) {
      auto file = std::make_unique<V_LockFileStorage>();
      file->SetLockFileDir(dir.WPath());
      file->SetLockFileName(L"UserLck_TEST");
      EXPECT_TRUE(file->Init(L"/ignored", L"ignored.db", V_ID(user), &error));
      return file;
    }
    auto sql = std::make_unique<V_LockSqlStorage>();
    EXPECT_TRUE(sql->Init(store->AppPath(), store->Name(), V_ID(user), &error)) << dbltest::Utf8(error.ToText());
    EXPECT_TRUE(sql->SetLockName(L"UserLck"));
    return sql;
  }

  // Writes the locks with their update modes.
  bool Write(std::initializer_list<V_Lock*> locks) {
    // The locks go into one list, so a single DoLocks call handles them all.
    V_LockList list;
    for (V_Lock* lock : locks) list.Add(lock);
    return storage->DoLocks(list);
  }
  V_LockList All() {
    V_LockList all;
    EXPECT_TRUE(storage->GetAllLocks(all)) << dbltest::Utf8(error.ToText());
    return all;
  }

  // Members are destroyed from the bottom up: the storage goes before the store it works on and
  // before the error object whose address it was given, and the folder goes last.
  TempDir dir;
  V_Error error;
  std::unique_ptr<dbltest::TestStore> store;
  std::unique_ptr<ILockStorage> storage;
};

// The backend's name becomes the suffix of the test's name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Storages, LockStorages,
                         ::testing::Values(std::string("file"), std::string("sqlite"), std::string("postgres")),
                         [](const auto& backend) { return backend.param; });

}  // namespace

TEST_P(LockStorages, UpdateModesWriteReplaceAndRemoveEntriesWithTheirHolders) {
  const V_LockHolder self = V_LockHolder::ThisProcess();
  const V_LockHolder remote = Holder(L"4242", 99, L"other-machine", L"other-boot");
  ASSERT_TRUE(Write({MakeLock(false, 5, self), MakeLock(true, 6, remote), MakeLock(true, 7, self, V_Lock::kNothing)}))
      << dbltest::Utf8(error.ToText());
  V_LockList all = All();
  ASSERT_EQ(all.GetAnzahl(), 2) << "mode 3 writes nothing";
  // These are keys for the lookups below. GetLock finds an entry whatever its kind: own is a read
  // lock, yet it still finds the entry after that has become a write lock.
  std::unique_ptr<V_Lock> own(MakeLock(false, 5, self));
  std::unique_ptr<V_Lock> theirs(MakeLock(true, 6, remote));
  ASSERT_NE(all.GetLock(*own), nullptr);
  EXPECT_TRUE(*all.GetLock(*own) == *own) << "kind, user and the whole holder come back";
  ASSERT_NE(all.GetLock(*theirs), nullptr);
  EXPECT_TRUE(*all.GetLock(*theirs) == *theirs);
  EXPECT_EQ(all.GetLock(*theirs)->GetHolder().hostName, L"other-machine");
  EXPECT_EQ(all.GetLock(*theirs)->GetHolder().startTime, 99);

  // Mode 1 changes the kind of the one entry; mode 0 of a stored lock replaces it (no second entry).
  ASSERT_TRUE(Write({MakeLock(true, 5, self, V_Lock::kChangeKind)}));
  ASSERT_TRUE(Write({MakeLock(true, 5, self, V_Lock::kNew)}));
  all = All();
  EXPECT_EQ(all.GetAnzahl(), 2);
  EXPECT_TRUE(all.GetLock(*own)->IsWriteLock());

  // Others' view: the storage's user in this process is left out; another user's storage sees it.
  V_LockList others;
  // Two entries are stored, and user 5's comes from this process, so one is left.
  ASSERT_TRUE(storage->GetOtherLocks(others));
  ASSERT_EQ(others.GetAnzahl(), 1);
  EXPECT_EQ(others.GetAt(0)->GetUserId(), V_ID(6));
  // This storage belongs to user 6 but runs in this process. User 6's entry names a holder on
  // another machine, so it isn't taken for the storage's own and both entries are listed.
  std::unique_ptr<ILockStorage> second = Make(6);
  // The list still holds one entry from the call above and ends with two, not three: the call
  // replaces the contents and doesn't append.
  ASSERT_TRUE(second->GetOtherLocks(others));
  EXPECT_EQ(others.GetAnzahl(), 2) << "user 6's entry is another process's";
  EXPECT_EQ(second->GetOwner(*own), V_LStringW(L"5")) << "user 5 holds a write lock in another process";
  // GLAS now has write entries of users 5 and 6. For the same key each storage names the other
  // user, not its own.
  EXPECT_EQ(storage->GetOwner(*own), V_LStringW(L"6"));

  // A user's entries by domain.
  ASSERT_TRUE(Write({MakeLock(false, 5, self, V_Lock::kNew, L"OTHER")}));
  ASSERT_TRUE(storage->AccessLockStorage());
  // GetUserLocks is called between AccessLockStorage and FreeLockStorage, while the other reads in
  // this test are called without that bracket.
  V_LockList mine;
  ASSERT_TRUE(storage->GetUserLocks(L"5", mine, L""));
  EXPECT_EQ(mine.GetAnzahl(), 2);
  // User 5 has one entry in GLAS and one in OTHER; the domain leaves one, and again the list is
  // refilled, not extended.
  ASSERT_TRUE(storage->GetUserLocks(L"5", mine, L"glas"));
  EXPECT_EQ(mine.GetAnzahl(), 1) << "the domain compared without case";
  ASSERT_TRUE(storage->FreeLockStorage());

  // Both stored GLAS entries are write locks by now, but the locks passed here are read locks: a
  // removal goes by domain, user and holder, not by kind. Of three entries the one in OTHER
  // remains.
  ASSERT_TRUE(Write({MakeLock(false, 5, self, V_Lock::kRemove), MakeLock(false, 6, remote, V_Lock::kRemove)}));
  all = All();
  ASSERT_EQ(all.GetAnzahl(), 1);
  EXPECT_EQ(all.GetAt(0)->GetDomain(), L"OTHER");
}

TEST_P(LockStorages, LivenessOfHolders) {
  const V_LockHolder self = V_LockHolder::ThisProcess();
  // Each Sleeper is a real child process, so the operating system answers for real ids and start
  // times.
  Sleeper live;
  Sleeper zombie;
  // Killed but not waited for, the child stays in the process table as a zombie. Its id still
  // exists, so a check for the id alone would take it for running.
  zombie.Kill(false);
  Sleeper reaped;
  // Copied before the kill, so the case doesn't depend on what Kill leaves in the object.
  const std::int64_t reapedStart = reaped.start;
  const pid_t reapedPid = reaped.pid;
  reaped.Kill(true);
  Sleeper reused;
  struct Case {
    const char* what;
    V_LockHolder holder;
    bool running;
  };
  // A holder counts as running if id, start time and boot all match a live process on this host.
  // The start is shifted by 1 to imitate a reused id without waiting for the system to hand one
  // out again. An entry of another host can't be checked from here and counts as running, so its
  // lock isn't given away.
  const Case cases[] = {
      {"this process", self, true},
      {"a live holder", Holder(std::to_wstring(live.pid), live.start), true},
      {"a zombie", Holder(std::to_wstring(zombie.pid), zombie.start), false},
      {"a killed and reaped holder", Holder(std::to_wstring(reapedPid), reapedStart), false},
      {"a reused id with another start time", Holder(std::to_wstring(reused.pid), reused.start + 1), false},
      {"an id that is no number", Holder(L"abc", 0), false},
      {"id 0", Holder(L"0", 0), false},
      {"a negative id", Holder(L"-7", 0), false},
      {"this host at an earlier boot",
       Holder(std::wstring(self.processId.view()), self.startTime, L"", L"earlier-boot"), false},
      {"another host", Holder(L"1", 1, L"far-away", L"its-boot"), true},
  };
  for (const Case& c : cases) {
    // The lock is never stored: the answer comes from the holder it carries, not from an entry in
    // the storage.
    std::unique_ptr<V_Lock> lock(MakeLock(true, 8, c.holder));
    EXPECT_EQ(storage->IsHolderRunning(*lock), c.running) << c.what;
  }
}

TEST_P(LockStorages, ControllerRefusesConflictsInsideTheWriteAndUnlocksOnlyThisProcess) {
  struct Ctrl : V_LockCtrl {
    explicit Ctrl(ILockStorage* s) { SetLockStorage(s); }
  };
  // With release() the test gives up its ownership, and from here on it reaches the storage only
  // through the controller.
  Ctrl ctrl(Make(5).release());
  ASSERT_TRUE(ctrl.Init(L"", IsFile() ? V_LStringW(L"x") : store->Name(), V_ID(5), V_LockFactory::GetProcessID()));
  // The SQL storage is initialised again with the store's path and the controller's own error
  // object, because Make had pointed it at the fixture's error. The lock name is then set once
  // more.
  if (!IsFile()) {
    auto* sql = dynamic_cast<V_LockSqlStorage*>(ctrl.GetLockStorage());
    ASSERT_TRUE(sql->Init(store->AppPath(), store->Name(), V_ID(5), &ctrl.GetError()));
    ASSERT_TRUE(sql->SetLockName(L"UserLck"));
  }
  Sleeper other;
  const V_LockHolder otherHolder = Holder(std::to_wstring(other.pid), other.start);
  // An id that is no number can't belong to a process, so this holder counts as ended without a
  // child having to be killed.
  const V_LockHolder deadHolder = Holder(L"abc", 0);

  struct Case {
    const char* what;
    bool storedWrite;
    std::int64_t storedUser;
    bool storedLive;
    bool wantWrite;
    bool granted;
  };
  // The controller runs for user 5. A wanted write is refused beside each kind of stored entry
  // tried here, even this user's own ended read. A wanted read is refused only beside a write, and
  // the one write it may pass is this user's own from an ended process; another user's write
  // blocks even when its holder has ended.
  const Case cases[] = {
      {"read beside another user's read", false, 6, true, false, true},
      {"read beside another user's write", true, 6, true, false, false},
      {"read beside another user's write of an ended holder", true, 6, false, false, false},
      {"read beside this user's write in another live process", true, 5, true, false, false},
      {"read beside this user's write of an ended process", true, 5, false, false, true},
      {"write beside another user's read", false, 6, true, true, false},
      {"write beside this user's read in another process", false, 5, true, true, false},
      {"write beside this user's ended read", false, 5, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const V_LockHolder& holder = c.storedLive ? otherHolder : deadHolder;
    V_LockList stored;
    stored.Add(MakeLock(c.storedWrite, c.storedUser, holder));
    ASSERT_TRUE(ctrl.GetLockStorage()->DoLocks(stored));
    V_LockList wanted;
    wanted.Add(VGetLockFactory()->CreateLock(L"GLAS", c.wantWrite));
    EXPECT_EQ(ctrl.Lock(wanted), c.granted);
    EXPECT_FALSE(ctrl.HasStorageFailed()) << "a refusal for another holder's lock is no storage failure";
    V_LockList all;
    ASSERT_TRUE(ctrl.GetLockStorage()->GetAllLocks(all));
    // A granted lock adds one entry to the stored one, which makes two. That also holds beside
    // this user's ended write: the old entry is passed over, not removed.
    EXPECT_EQ(all.GetAnzahl(), c.granted ? 2 : 1) << "a refused lock writes nothing";
    EXPECT_EQ(ctrl.GetProcessLockList().GetAnzahl(), c.granted ? 1 : 0);
    // This runs after a refusal too, so giving up a lock that was never granted has to succeed.
    ASSERT_TRUE(ctrl.Unlock(wanted));
    // All cases share one storage, so the stored entry is taken out again through the same list;
    // left in, it would change the counts and conflicts of the next case.
    stored.GetAt(0)->SetUpdateMode(V_Lock::kRemove);
    ASSERT_TRUE(ctrl.GetLockStorage()->DoLocks(stored));
    EXPECT_EQ(ctrl.GetProcessLockList().GetAnzahl(), 0);
  }

  // The user's entries of another process stay when this process gives its own up.
  V_LockList locks;
  locks.Add(MakeLock(false, 5, otherHolder));
  ASSERT_TRUE(ctrl.GetLockStorage()->DoLocks(locks));
  V_LockList mine;
  mine.Add(VGetLockFactory()->CreateLock(L"GLAS", false));
  ASSERT_TRUE(ctrl.Lock(mine));
  ASSERT_TRUE(ctrl.UnlockUserLocks(L"5", L"", false));
  V_LockList all;
  ASSERT_TRUE(ctrl.GetLockStorage()->GetAllLocks(all));
  ASSERT_EQ(all.GetAnzahl(), 1);
  // User and domain are the same for both entries, so only the holder tells them apart; what is
  // left must be the other process's.
  EXPECT_TRUE(all.GetAt(0)->GetHolder().SameProcess(otherHolder));
  EXPECT_TRUE(ctrl.GetProcessLockList().IsEmpty());
}

// A storage that can't be used (a lock file in no folder, a lock table without its database) fails
// every operation as such, which the controller tells from a conflict.
TEST_P(LockStorages, ControllerTellsAStorageThatCantBeUsed) {
  struct Ctrl : V_LockCtrl {
    explicit Ctrl(ILockStorage* s) { SetLockStorage(s); }
  };
  // For the file the folder is missing; the lock table has had no Init. Making either object
  // succeeds, and the failure shows up only when an operation needs the storage.
  std::unique_ptr<ILockStorage> unusable;
  if (IsFile()) {
    auto file = std::make_unique<V_LockFileStorage>();
    file->SetLockFileDir(dir.WPath() + L"/missing");
    file->SetLockFileName(L"UserLck_TEST");
    unusable = std::move(file);
  } else {
    unusable = std::make_unique<V_LockSqlStorage>();  // never given a database
  }
  Ctrl ctrl(unusable.release());
  V_LockList wanted;
  wanted.Add(VGetLockFactory()->CreateLock(L"GLAS", false));
  EXPECT_FALSE(ctrl.Lock(wanted));
  EXPECT_TRUE(ctrl.HasStorageFailed());
  EXPECT_FALSE(ctrl.GetError().IsEmpty());
  EXPECT_FALSE(ctrl.UnlockUserLocks(L"5", L"", false));
  EXPECT_TRUE(ctrl.HasStorageFailed());
  // IsLocked answers false both for a free lock and for a storage it can't read. Only
  // HasStorageFailed tells the two apart, so a caller has to ask it before relying on the answer.
  EXPECT_FALSE(ctrl.IsLocked(*wanted.GetAt(0)));
  EXPECT_TRUE(ctrl.HasStorageFailed());
  EXPECT_FALSE(ctrl.Unlock(wanted));
  EXPECT_TRUE(ctrl.HasStorageFailed());
  // With nothing to unlock the call succeeds even on this storage, and it clears the failure left
  // by the call before.
  V_LockList none;
  EXPECT_TRUE(ctrl.Unlock(none));
  EXPECT_FALSE(ctrl.HasStorageFailed()) << "each operation says it anew";
}

// On PostgreSQL the server tells whether a holder on another machine still runs: by its session.
TEST_P(LockStorages, ServerSessionDecidesForHoldersOnOtherMachines) {
  if (!IsPostgres()) GTEST_SKIP() << "only the lock table on PostgreSQL knows the sessions of other machines";
  // The session belongs to V_LockSqlStorage and isn't part of ILockStorage, hence the cast.
  auto* sql = dynamic_cast<V_LockSqlStorage*>(storage.get());
  ASSERT_NE(sql, nullptr);
  ASSERT_FALSE(sql->GetSession().IsEmpty());
  // A second storage has a server session of its own, which the test can end by destroying the
  // storage.
  std::unique_ptr<ILockStorage> second = Make(6);
  const V_LStringW liveSession = dynamic_cast<V_LockSqlStorage*>(second.get())->GetSession();
  // Id 11 on another host means nothing on this machine; the session copied into the holder is
  // what the server can be asked about.
  V_LockHolder remoteLive = Holder(L"11", 1, L"far-away", L"b");
  remoteLive.session = liveSession;
  V_LockHolder remoteEnded = Holder(L"12", 1, L"far-away", L"b");
  remoteEnded.session = liveSession;
  std::unique_ptr<V_Lock> live(MakeLock(true, 6, remoteLive));
  EXPECT_TRUE(storage->IsHolderRunning(*live));
  second.reset();  // its session ends
  bool ended = false;
  // The server notices a closed connection a little later, so the check is repeated: up to 100
  // times with pauses of 20 ms, about two seconds in all.
  for (int i = 0; i < 100 && !ended; ++i) {
    ended = !storage->IsHolderRunning(*live);
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(ended) << "a holder whose server session ended counts as ended";
}

namespace {

// Holds the concrete V_LockFileStorage, because the tests below call its open methods directly and
// put bytes into the file behind its back.
class LockFile : public ::testing::Test {
 protected:
  void SetUp() override {
    storage.SetLockFileDir(dir.WPath());
    storage.SetLockFileName(L"UserLck_TEST");
    storage.Init(L"", L"", V_ID(5), &error);
  }
  std::string Path() const { return dir.File("UserLck_TEST"); }
  // Replaces the whole content. The temporary stream is closed at the end of the statement, so the
  // bytes are in the file before the storage reads it.
  void Put(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
  // Read in binary, so sizes and bytes compare exactly; a file that can't be opened gives an empty
  // string.
  std::string Content() const {
    std::ifstream in(Path(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TempDir dir;
  V_Error error;
  V_LockFileStorage storage;
};

}  // namespace

TEST_F(LockFile, MadeWithMode0660AndReadBackWhole) {
  V_LockList list;
  list.Add(MakeLock(true, 5, V_LockHolder::ThisProcess()));
  ASSERT_TRUE(storage.DoLocks(list)) << dbltest::Utf8(error.ToText());
  struct stat st {};
  ASSERT_EQ(::stat(Path().c_str(), &st), 0);
  // A common umask of 022 would cut 0660 down to 0640, so the exact comparison also covers the
  // group's right to write.
  EXPECT_EQ(st.st_mode & 0777, 0660u);
  const std::string content = Content();
  // rfind from position 0 tests for a prefix. The comparison stops after the user because the
  // fields that follow differ from run to run.
  EXPECT_EQ(content.rfind("ORVAN-USERLOCKS 1\nGLAS\tW\t5\t", 0), 0u) << content;
  V_LockList all;
  ASSERT_TRUE(storage.GetAllLocks(all));
  EXPECT_EQ(all.GetAnzahl(), 1);
}

TEST_F(LockFile, MalformedContentsAreSkippedOrRefusedWithoutACrash) {
  // Seven fields separated by tabs and closed by a newline: domain, kind (R or W) and user come
  // first, the start time last.
  const std::string good = "GLAS\tR\t9\t123\th\tb\t5\n";
  struct Case {
    const char* what;
    std::string bytes;
    bool reads;
    int entries;
  };
  // A bad line costs only itself, and good entries beside it still count. Without the header no
  // line counts, not even a well-formed one. The last case has 2u << 20 = 2097152 filler bytes and
  // is refused as a whole, which is a failed read and not an empty list.
  const Case cases[] = {
      {"empty", "", true, 0},
      {"only the header", "ORVAN-USERLOCKS 1\n", true, 0},
      {"one good entry", "ORVAN-USERLOCKS 1\n" + good, true, 1},
      {"a truncated last line", "ORVAN-USERLOCKS 1\n" + good + "GLAS\tW\t8\t12", true, 1},
      {"no header", good, true, 0},
      {"another kind", "ORVAN-USERLOCKS 1\nGLAS\tX\t9\t1\th\tb\t5\n" + good, true, 1},
      {"too few fields", "ORVAN-USERLOCKS 1\nGLAS\tR\t9\n" + good, true, 1},
      {"a start time that is no number", "ORVAN-USERLOCKS 1\nGLAS\tR\t9\t1\th\tb\tx\n", true, 0},
      {"an over-long field", "ORVAN-USERLOCKS 1\nGLAS\tR\t" + std::string(300, '9') + "\t1\th\tb\t5\n", true, 0},
      {"random bytes", std::string("\x01\xff\n\t\t\t\t\t\t\n\x80\x90", 12), true, 0},
      {"huge", "ORVAN-USERLOCKS 1\n" + std::string(2u << 20, 'x') + "\n", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(c.bytes);
    // Emptied for each case, so that an error found below comes from this read.
    error.RemoveAll();
    V_LockList all;
    EXPECT_EQ(storage.GetAllLocks(all), c.reads);
    EXPECT_EQ(all.GetAnzahl(), c.entries);
    if (!c.reads) {
      EXPECT_FALSE(error.IsEmpty());
      EXPECT_EQ(Content().size(), c.bytes.size()) << "nothing written";
      // A write must fail as well: replacing a file that couldn't be read with just the new entry
      // would lose the locks of other holders.
      V_LockList add;
      add.Add(MakeLock(false, 5, V_LockHolder::ThisProcess()));
      EXPECT_FALSE(storage.DoLocks(add));
      EXPECT_EQ(Content().size(), c.bytes.size());
    }
  }
}

// A file that can't be used is refused as such (-1), and an access gives up at once: no pause would
// make it usable.
TEST_F(LockFile, ALinkOrAFolderInItsPlaceIsRefused) {
  // The target is an ordinary file that could be opened, so the refusal is due to the link itself.
  const std::string target = dir.File("elsewhere");
  std::ofstream(target) << "x";
  ASSERT_EQ(::symlink(target.c_str(), Path().c_str()), 0);
  V_LockList all;
  EXPECT_EQ(storage.OpenLockTextFile(), -1);
  EXPECT_FALSE(error.IsEmpty());
  // Less than one pause must pass, which shows that no second attempt was waited for.
  auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(storage.GetAllLocks(all));
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(V_LockFileStorage::kOpenPauseMs));
  ::unlink(Path().c_str());
  ASSERT_EQ(::mkdir(Path().c_str(), 0700), 0);
  EXPECT_EQ(storage.OpenLockTextFile(), -1);
  begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(storage.OpenLockTextFileWithRetries());
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(V_LockFileStorage::kOpenPauseMs));
  V_LockFileStorage relative;
  relative.SetLockFileDir(L"relative/folder");
  relative.SetLockFileName(L"UserLck_TEST");
  EXPECT_EQ(relative.OpenLockTextFile(), -1);
  V_LockFileStorage withSeparator;
  withSeparator.SetLockFileDir(dir.WPath());
  // A separator in the name would lead out of the lock folder, so the name is refused even though
  // the folder exists.
  withSeparator.SetLockFileName(L"../UserLck_TEST");
  EXPECT_EQ(withSeparator.OpenLockTextFile(), -1);
  V_LockFileStorage noFolder;
  noFolder.SetLockFileDir(dir.WPath() + L"/missing");
  noFolder.SetLockFileName(L"UserLck_TEST");
  EXPECT_EQ(noFolder.OpenLockTextFile(), -1);
}

TEST_F(LockFile, AFileHeldByAnotherProcessFailsAfterSixAttemptsAndNothingIsWritten) {
  Put("ORVAN-USERLOCKS 1\n");
  // The pipe tells the parent when the child holds the lock; without it the parent could open the
  // file first and find it free.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  // The child leaves by _exit or by the signal, so it never runs the fixture's destructors, which
  // would otherwise work on the parent's folder.
  if (holder == 0) {
    const int fd = ::open(Path().c_str(), O_RDWR);
    ::flock(fd, LOCK_EX);
    ::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char c;
  // Blocks until the child has written its byte, which it does after flock.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(storage.OpenLockTextFile(), 0) << "not now: it may be let go";
  V_LockList add;
  add.Add(MakeLock(true, 5, V_LockHolder::ThisProcess()));
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(storage.DoLocks(add));
  const auto waited = std::chrono::steady_clock::now() - begin;
  // Six attempts have five pauses between them. The 100 ms taken off allow for inexact timing, yet
  // the bound stays close to five full pauses.
  EXPECT_GE(waited, std::chrono::milliseconds(5 * V_LockFileStorage::kOpenPauseMs - 100)) << "five pauses";
  EXPECT_EQ(Content(), "ORVAN-USERLOCKS 1\n");
  ::kill(holder, SIGKILL);
  // The wait makes sure that the child is gone and its descriptors are closed; SIGKILL alone
  // returns earlier, and the lock could still be held.
  int status = 0;
  ::waitpid(holder, &status, 0);
  // The kernel dropped the dead holder's OS lock.
  EXPECT_TRUE(storage.DoLocks(add)) << dbltest::Utf8(error.ToText());
  ::close(ready[0]);
  ::close(ready[1]);
}
