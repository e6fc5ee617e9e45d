// The user lock controller in one process, over each store: the lock file, the lock table on SQLite
// and on PostgreSQL. Entries of other processes are written as those processes would have left them.
#include "user/VGlasUserLockCtrl.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "UserTestSupport.h"

using namespace user_test;

namespace {

// Runs the user lock controller as user 5 and checks both its answers and the entries left in the
// store. SetUp gives each test a fresh directory and database, writes system.ini and only then
// builds the controller, because the store is chosen at construction. Tests call the controller
// for the user's own lock, put foreign entries straight into its storage through Store, and read
// everything back with All. The two plain tests use no fixture: one covers the choice of store,
// the other drives the file storage alone.
class UserLockCtrl : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!TestDatabase::Available(IsPostgres())) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    db = std::make_unique<TestDatabase>(IsPostgres());
    if (GetParam() != "file") app.WriteSystemIni("[DBL]\nUseSqlLockStorage=1\n");
    V_GlasUserLockCtrl::DeleteInstance();
    ctrl = V_GlasUserLockCtrl::Instance();
    InitFor(5);
  }
  // The controller is one per process, so it is dropped here; otherwise the next test would go on
  // with this test's store. This also runs after a skipped SetUp.
  void TearDown() override { V_GlasUserLockCtrl::DeleteInstance(); }
  bool IsPostgres() const { return GetParam() == "postgres"; }

  // The controller and self must carry the same user id, since the tests lock with self and unlock
  // by id.
  void InitFor(std::int64_t user) {
    ctrl->Init(app.WPath(), db->ConName(), V_ID(user), V_LockFactory::GetProcessID());
    self = std::make_unique<V_GlasUser>(V_ID(user), L"U" + std::to_wstring(user), L"", L"de", L"de");
  }
  // Writes past the controller, so no grant check is made. The lock's update mode decides what
  // happens: MakeLock's default kNew adds the entry, kRemove takes away the one with the same user
  // and holder.
  void Store(V_Lock* lock) {
    V_LockList list;
    list.Add(lock);
    ASSERT_TRUE(ctrl->GetLockStorage()->DoLocks(list)) << ctrl->GetError().ToText().ToUtf8();
  }
  // Includes the caller's own entry. The check is an EXPECT because a fatal assertion cannot be
  // used in a function that returns a value.
  V_LockList All() {
    V_LockList all;
    EXPECT_TRUE(ctrl->GetLockStorage()->GetAllLocks(all));
    return all;
  }

  // Declared first and so destroyed last: the directory is removed only after the database object
  // is gone.
  AppDir app;
  std::unique_ptr<TestDatabase> db;
  // Not owned; valid from SetUp until DeleteInstance, and null in a skipped test.
  V_GlasUserLockCtrl* ctrl = nullptr;
  std::unique_ptr<V_GlasUser> self;
};

INSTANTIATE_TEST_SUITE_P(Stores, UserLockCtrl, LockStores(), [](const auto& store) { return store.param; });

}  // namespace

TEST(UserLockStorageChoice, SystemIniChoosesOnceAtConstruction) {
  struct Case {
    const char* ini;  // null: no file
    bool sql;
  };
  // A non-zero number turns the SQL store on, so 2 counts like 1. Text, an empty value, a missing
  // file and a key in another section all give the file store. Section and key match in either
  // case.
  const Case cases[] = {
      {nullptr, false},
      {"[DBL]\nUseSqlLockStorage=1\n", true},
      {"[DBL]\nUseSqlLockStorage=2\n", true},
      {"[DBL]\nUseSqlLockStorage=0\n", false},
      {"[DBL]\nUseSqlLockStorage=abc\n", false},
      {"[DBL]\nUseSqlLockStorage=\n", false},
      {"[dbl]\nusesqllockstorage=1\n", true},
      {"[OTHER]\nUseSqlLockStorage=1\n", false},
      {"\x01\x02garbage\xff", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini == nullptr ? "no system.ini" : c.ini);
    AppDir app;
    if (c.ini != nullptr) app.WriteSystemIni(c.ini);
    EXPECT_EQ(V_GlasUserLockCtrl::GetSystemIniPath(), app.WPath() + L"/system.ini");
    EXPECT_EQ(V_GlasUserLockCtrl::UseSqlLockStorage(), c.sql);
    // The static question above reads the file anew, but an existing controller keeps its store,
    // so each case needs a new one.
    V_GlasUserLockCtrl::DeleteInstance();
    V_GlasUserLockCtrl* ctrl = V_GlasUserLockCtrl::Instance();
    EXPECT_EQ(ctrl->UsesSqlStorage(), c.sql);
    EXPECT_EQ(dynamic_cast<V_GlasUserLockSqlStorage*>(ctrl->GetLockStorage()) != nullptr, c.sql);
    EXPECT_EQ(dynamic_cast<V_GlasUserLockFileStorage*>(ctrl->GetLockStorage()) != nullptr, !c.sql);
    // Changing the file afterwards changes nothing for the made controller.
    app.WriteSystemIni(c.sql ? "[DBL]\nUseSqlLockStorage=0\n" : "[DBL]\nUseSqlLockStorage=1\n");
    EXPECT_EQ(ctrl->UsesSqlStorage(), c.sql);
    V_GlasUserLockCtrl::DeleteInstance();
  }
}

TEST_P(UserLockCtrl, LockIsSharedThenExclusiveAndUnlockRemovesIt) {
  EXPECT_FALSE(ctrl->HasLocks());
  EXPECT_FALSE(ctrl->SetExclusive(V_ID(5), true)) << "no lock to make exclusive";
  EXPECT_TRUE(ctrl->SetExclusive(V_ID(5), false)) << "the kind it already has";
  // Starts at 99 so that the 0 checked below proves that Lock wrote it; 0 means nobody stood in
  // the way.
  V_ID owner(99);
  ASSERT_TRUE(ctrl->Lock(self.get(), &owner, false)) << ctrl->GetError().ToText().ToUtf8();
  EXPECT_EQ(owner, V_ID(0));
  EXPECT_TRUE(ctrl->HasLocks());
  EXPECT_FALSE(ctrl->IsWriteLocked());
  ASSERT_EQ(All().GetAnzahl(), 1);
  EXPECT_TRUE(ctrl->IsOwnLockStored());
  V_Kid_Array holders(true);
  ctrl->GetLockedUserIds(&holders);
  EXPECT_EQ(holders.GetCount(), 0) << "the caller's own lock is not listed";

  // The stored entry changes its kind in place: the count stays 1 in both directions.
  ASSERT_TRUE(ctrl->SetExclusive(V_ID(5), true));
  EXPECT_TRUE(ctrl->IsWriteLocked());
  V_LockList all = All();
  ASSERT_EQ(all.GetAnzahl(), 1);
  EXPECT_TRUE(all.GetAt(0)->IsWriteLock());
  ASSERT_TRUE(ctrl->SetExclusive(V_ID(5), false));
  EXPECT_FALSE(All().GetAt(0)->IsWriteLock());

  ASSERT_TRUE(ctrl->Unlock(V_ID(5)));
  EXPECT_FALSE(ctrl->HasLocks());
  EXPECT_EQ(All().GetAnzahl(), 0);
  EXPECT_TRUE(ctrl->Unlock(V_ID(5))) << "without a lock";
}

TEST_P(UserLockCtrl, OtherHoldersDecideWhetherALockIsGranted) {
  Sleeper other;
  struct Case {
    const char* what;
    bool write;
    std::int64_t user;
    bool live;
    bool granted;
    // The user whose entry caused the refusal, 0 when granted.
    std::int64_t owner;
    int left;  // entries afterwards, the own lock included
  };
  // Only a write entry blocks a shared lock, and another user's does so even when its process has
  // ended. Dead entries of the same user are dropped instead. So "left" is 2 for a foreign read
  // plus the own lock, 1 for a refusal (the blocker alone), and 1 when the own lock replaced a
  // dead entry.
  const Case cases[] = {
      {"another user's read", false, 6, true, true, 0, 2},
      {"another user's write", true, 6, true, false, 6, 1},
      {"another user's write of an ended process", true, 6, false, false, 6, 1},
      {"this user's read in another running process", false, 5, true, true, 0, 2},
      {"this user's write in another running process", true, 5, true, false, 5, 1},
      {"this user's write of an ended process", true, 5, false, true, 0, 1},
      {"this user's read of an ended process", false, 5, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A process id that is no number can match no running process, which makes this holder an
    // ended one on this host.
    Store(MakeLock(c.write, c.user, c.live ? other.AsHolder() : Holder(L"not-a-number", 0)));
    V_ID owner(99);
    EXPECT_EQ(ctrl->Lock(self.get(), &owner, false), c.granted);
    EXPECT_EQ(owner, V_ID(c.owner));
    EXPECT_EQ(All().GetAnzahl(), c.left) << "a stale entry of this user is removed by the lock";
    // Also fine after a refusal, as unlocking without a lock succeeds. What remains is then
    // removed, so that the next case starts with an empty store.
    ctrl->Unlock(V_ID(5));
    V_LockList rest = All();
    for (int i = 0; i < rest.GetAnzahl(); ++i) rest.GetAt(i)->SetUpdateMode(V_Lock::kRemove);
    ASSERT_TRUE(ctrl->GetLockStorage()->DoLocks(rest));
  }
}

TEST_P(UserLockCtrl, ExclusiveOnlyWhileNobodyElseHoldsALock) {
  ASSERT_TRUE(ctrl->Lock(self.get(), nullptr, false));
  Sleeper other;
  Store(MakeLock(false, 6, other.AsHolder()));
  V_Kid_Array holders(true);
  ctrl->GetLockedUserIds(&holders);
  ASSERT_EQ(holders.GetCount(), 1);
  EXPECT_EQ(holders[0], V_ID(6));
  EXPECT_FALSE(ctrl->SetExclusive(V_ID(5), true));
  EXPECT_FALSE(ctrl->IsWriteLocked()) << "the kind stays";
  // A holder on another machine counts as running too.
  Store(MakeLock(false, 6, other.AsHolder(), V_Lock::kRemove));
  // The named host also gets a boot id of its own, so process id 1 here does not mean process 1 of
  // this machine.
  Store(MakeLock(false, 7, Holder(L"1", 1, L"far-away")));
  EXPECT_FALSE(ctrl->SetExclusive(V_ID(5), true));
  Store(MakeLock(false, 7, Holder(L"1", 1, L"far-away"), V_Lock::kRemove));
  EXPECT_TRUE(ctrl->SetExclusive(V_ID(5), true));
  ctrl->GetLockedUserIds(nullptr);  // reads, appends nothing
}

TEST_P(UserLockCtrl, PrepareLocalTableLockModesAndRefusal) {
  ASSERT_TRUE(ctrl->Lock(self.get(), nullptr, false));
  struct Case {
    const char* what;
    std::int64_t user;
    bool write;
    bool ok;
    // The update mode expected afterwards; -1 means the call left it untouched.
    int mode;
  };
  // The listed lock is user 5's shared one and stays so through all cases, since preparing a lock
  // does not alter it. That is why user 6 still fits as a reader in the third case, after user 5
  // asked for a write lock in the second.
  const Case cases[] = {
      {"the listed lock, same kind", 5, false, true, V_Lock::kNothing},
      {"the listed lock, other kind", 5, true, true, V_Lock::kChangeKind},
      {"another user's lock of the covered table, same kind", 6, false, true, V_Lock::kNew},
      {"another user's lock of the covered table, other kind", 6, true, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_TableLock lock(L"GLAS", c.write, V_ID(c.user), V_LockHolder::ThisProcess());
    lock.SetUpdateMode(-1);
    bool changed = false;
    // Errors add up in the controller; without this the count of 1 below could include an earlier
    // one.
    ctrl->GetError().RemoveAll();
    EXPECT_EQ(ctrl->PrepareLocalTableLock(lock, changed), c.ok);
    EXPECT_EQ(lock.GetUpdateMode(), c.mode);
    EXPECT_EQ(lock.IsWriteLock(), c.write);
    if (!c.ok) {
      ASSERT_EQ(ctrl->GetError().GetCount(), 1u);
      EXPECT_NE(ctrl->GetError().ToText().view().find(L"DBL32_ERR_LOCKERROR"), std::wstring::npos);
    }
    EXPECT_EQ(ctrl->IsGlobalLockNeeded(lock), c.mode != V_Lock::kNothing);
  }
  // The same user and kind were refused on GLAS just above; here the table differs, so nothing
  // conflicts.
  V_TableLock other(L"OTHER", true, V_ID(6), V_LockHolder::ThisProcess());
  bool changed = false;
  EXPECT_TRUE(ctrl->PrepareLocalTableLock(other, changed));
  EXPECT_EQ(other.GetUpdateMode(), V_Lock::kNew) << "a lock of no listed table";
  EXPECT_TRUE(changed);
}

TEST_P(UserLockCtrl, IsLockStoredLooksAtTheInstalledStore) {
  ASSERT_TRUE(ctrl->Lock(self.get(), nullptr, false));
  EXPECT_TRUE(ctrl->IsOwnLockStored());
  // Another process takes the entry away.
  V_LockList all = All();
  // The removal goes through the storage, so the controller is not told and still takes its lock
  // as held.
  ASSERT_EQ(all.GetAnzahl(), 1);
  all.GetAt(0)->SetUpdateMode(V_Lock::kRemove);
  ASSERT_TRUE(ctrl->GetLockStorage()->DoLocks(all));
  // The table is always taken as holding it; the file is read again once it changed.
  EXPECT_EQ(ctrl->IsOwnLockStored(), GetParam() != "file");
  // Editing system.ini afterwards does not change which store answers; an unchanged file is taken
  // as still holding the lock, as when it was first seen.
  app.WriteSystemIni(GetParam() == "file" ? "[DBL]\nUseSqlLockStorage=1\n" : "[DBL]\nUseSqlLockStorage=0\n");
  EXPECT_TRUE(ctrl->IsOwnLockStored());
  EXPECT_EQ(ctrl->UsesSqlStorage(), GetParam() != "file");
  ctrl->Unlock(V_ID(5));
}

TEST(UserLockFile, ChangeIsSeenToTheNanosecondSizeAndIdentity) {
  AppDir app;
  V_GlasUserLockFileStorage storage;
  V_Error error;
  storage.Init(L"/elsewhere", L"x.db", V_ID(5), &error);
  EXPECT_EQ(storage.GetLockFilePath(), app.WPath() + L"/UserLck_STDGLAS") << "never the folder of the request";
  EXPECT_FALSE(storage.HasLockFileChanged()) << "no file";
  V_LockList list;
  // Saving this entry creates the lock file, which did not exist until now.
  list.Add(MakeLock(false, 5, V_LockHolder::ThisProcess()));
  ASSERT_TRUE(storage.DoLocks(list)) << error.ToText().ToUtf8();
  // The call remembers the state it saw, so one change is reported once and the next call answers
  // false.
  EXPECT_TRUE(storage.HasLockFileChanged()) << "first seen";
  EXPECT_FALSE(storage.HasLockFileChanged());
  // Same size and modification time, another file: seen by its identity.
  const V_FSOInfo before = V_FSOInfo::Of(storage.GetLockFilePath());
  // Both files exist at the same time, so the copy has another inode, and the rename then puts it
  // in the lock file's place.
  const std::string copy = app.LockFile() + ".copy";
  fs::copy_file(app.LockFile(), copy);
  fs::rename(copy, app.LockFile());
  // Access time, then modification time, each split into seconds and nanoseconds:
  // 1500000000123456789 becomes 1500000000 and 123456789.
  struct timespec times[2] = {{before.modifiedNs / 1000000000, before.modifiedNs % 1000000000},
                              {before.modifiedNs / 1000000000, before.modifiedNs % 1000000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, app.LockFile().c_str(), times, 0), 0);
  EXPECT_TRUE(storage.HasLockFileChanged());
  // Same file, a nanosecond later.
  times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
  // The modulo keeps the field in the range utimensat accepts: 999999999 becomes 0, not
  // 1000000000, and still differs from before.
  ASSERT_EQ(::utimensat(AT_FDCWD, app.LockFile().c_str(), times, 0), 0);
  EXPECT_TRUE(storage.HasLockFileChanged());
  EXPECT_FALSE(storage.HasLockFileChanged());

  // GetOtherLocks opens and closes the file when it is not open.
  V_LockList others;
  // The file holds this process's own entry for user 5, which is left out, hence the count of 0.
  EXPECT_TRUE(storage.GetOtherLocks(others));
  EXPECT_EQ(others.GetAnzahl(), 0);
  EXPECT_FALSE(storage.IsLockTextFileOpen());
}
