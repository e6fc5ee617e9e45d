// Services 1 to 13 through the provider's dispatch, on a real database of each backend (an SQLite
// file, or a database on the PostgreSQL test server); the locks in the lock file of the test's
// application directory.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../service/BoServiceTestSupport.h"
#include "UserTestSupport.h"
#include "user/VGlasUserLockCtrl.h"
#include "user/VGlasUserServiceAgent.h"

using bo_test::Answer;
using bo_test::Request;

namespace {

namespace fs = std::filesystem;

// A user item as the host sends it; `skip` leaves a key out.
V_ExchangeItemSequence* UserItem(const wchar_t* shortName, const wchar_t* skip = L"") {
  // The item has the nesting the services expect: a sequence "technik_rights" whose first entry is
  // an item class with the user's values. The tests hand the returned pointer straight to a
  // request and don't delete it themselves.
  auto* values = new V_ExchangeItemClass(L"service_data");
  values->AddVersionEntry(1);
  // Copied into a std::wstring so that the comparisons below compare text; two wchar_t pointers
  // would compare addresses.
  const std::wstring s = skip;
  if (s != L"shortname") values->AddValue(L"shortname", X_String(V_LStringW(shortName)));
  if (s != L"longname") values->AddValue(L"longname", X_String(V_LStringW(L"Long ") + shortName));
  if (s != L"helplanguage") values->AddValue(L"helplanguage", X_String(L"en"));
  if (s != L"resource_usage") values->AddValue(L"resource_usage", X_Int16(std::int16_t{3}));
  if (s != L"modinfo_version") values->AddValue(L"modinfo_version", X_Int32(4));
  // Added last on purpose of the update test: an item without this key still holds the other
  // values before it. The single byte 7 is what that test later expects to find unchanged in the
  // stored row.
  if (s != L"access_rights")
    values->AddValue(L"access_rights", X_Blob(V_ArchiveRef(std::make_shared<V_Archive>(std::vector<std::uint8_t>{7}))));
  auto* sequence = new V_ExchangeItemSequence(L"technik_rights");
  sequence->AddItem(values);
  return sequence;
}

// Looks for both the error key and the name of the missing value anywhere in the error's text, so
// it doesn't require them to stand in the same entry.
bool Names(const V_Error& error, const wchar_t* key) {
  return error.ToText().view().find(L"APF_ERR_MISSING_XVALUE") != std::wstring::npos &&
         error.ToText().view().find(key) != std::wstring::npos;
}

// Whether the error says that the lock storage could not be used, naming it `storage` when given.
bool NamesUnusableStorage(const V_Error& error, const std::wstring& storage = L"") {
  // An entry counts when it is a key entry with exactly one parameter, the storage's name. That
  // name is compared whole, so a test must give the full path for a lock file.
  for (const V_ErrorEntry& e : error.Entries()) {
    if (e.kind == V_ErrorEntry::Kind::Key && e.key == V_LStringW(L"DBL32_ERR_LOCKSTORAGE") && e.params.size() == 1 &&
        (storage.empty() || e.params[0] == V_LStringW(storage))) {
      return true;
    }
  }
  return false;
}

// Whether a detail entry of the error holds the text.
bool HasDetail(const V_Error& error, const std::wstring& text) {
  // Entries without the detail mark are passed over, so a text found only in a main message does
  // not satisfy the check.
  for (const V_ErrorEntry& e : error.Entries()) {
    if (e.detail && e.text.view().find(text) != std::wstring::npos) return true;
  }
  return false;
}

// Null when there is no reply or the reply has no "technik_rights" sequence. The pointer leads
// into the answer's reply, so the answer has to stay alive while it is used.
const V_ExchangeItemClass* UserValues(const Answer& answer) {
  const V_ExchangeItemSequence* item = answer.reply ? answer.reply->GetItemSequence(L"technik_rights") : nullptr;
  return item != nullptr ? item->GetItemClassByIdx(0) : nullptr;
}

// A missing reply and a missing "id_list" both give an empty vector. An empty result alone
// therefore doesn't prove that a list was answered, and a test that expects one also checks the
// reply's keys.
std::vector<V_ID> IdList(const Answer& answer) {
  V_Kid_Array ids;
  const V_ExchangeItemClass* list = answer.reply ? answer.reply->GetItemClass(L"id_list") : nullptr;
  if (list != nullptr) ids.FromExchangeItem(list);
  return ids.Kids();
}

// A built request handed on (requests are not copied).
Request Moved(Request& request) { return std::move(request); }

// Adds the application directory to the database setup of the base fixture, because the user locks
// are kept below that directory. The helpers build the requests that several tests share.
class UserServices : public bo_test::BoServices {
 protected:
  void SetUp() override {
    BoServices::SetUp();
    // The base setup can skip the test, but a skip leaves just the function it stands in, so this
    // one has to ask before it goes on.
    if (IsSkipped()) return;
    V_Application::SetAppPath(V_LStringW::FromUtf8(AppPath()));
  }
  // The application path is set through a static call and would outlast the fixture, so it is
  // reset after the base has finished its own cleanup.
  void TearDown() override {
    BoServices::TearDown();
    V_Application::SetAppPath(V_LStringW());
  }

  // Stores the user through service 4, as a host does, so the rows the other services work on come
  // from the code under test.
  Answer Insert(std::int64_t kid, const wchar_t* shortName) {
    return Call(4, Request().Value(L"u_id", X_Id(V_ID(kid))).Item(UserItem(shortName)));
  }
  Request LockRequest(std::int64_t kid) const { return LockRequest(kid, ConName()); }
  // The connection name can be given separately for the test that points the lock table at a
  // database which can't be opened; the other calls use the fixture's own connection.
  Request LockRequest(std::int64_t kid, const std::string& conName) const {
    Request r;
    r.Value(L"s_conname", X_String(V_LStringW::FromUtf8(conName)))
        .Value(L"s_apppath", X_String(V_LStringW::FromUtf8(AppPath())))
        .Value(L"u_id", X_Id(V_ID(kid)));
    return r;
  }
  // Asked after writes that succeed, fail or find no row, since a service that returned early
  // could leave its transaction open for the next call.
  bool OpenTransaction() const { return Workspace()->IsInTransaction(); }
};

BO_ON_BOTH_BACKENDS(UserServices);

}  // namespace

// One user, kid 10 with the name TAKEN, is stored first. Each case then has to be refused with an
// error and leave exactly that one row, with no transaction open.
TEST_P(UserServices, InsertRefusesBadItemsAndWritesNothing) {
  struct Case {
    const char* what;
    // A function instead of a finished request, because requests are moved and not copied; the
    // request and its item are built when the case runs.
    std::function<Request()> request;
    const wchar_t* missing;  // the key the error names, or null
  };
  // A null item leaves "technik_rights" out of the request altogether, which is a case of its own
  // beside an item of the wrong shape.
  const auto withItem = [](std::int64_t kid, V_ExchangeItem* item) {
    Request r;
    r.Value(L"u_id", X_Id(V_ID(kid)));
    if (item != nullptr) r.Item(item);
    return r;
  };
  // The last three cases have well-formed items and fail on their values: "SEVEN77" has seven
  // characters where six are allowed, TAKEN repeats the stored name under kid 12, and kid 10
  // repeats the stored kid under another name.
  const Case cases[] = {
      {"no u_id", [&] { return Moved(Request().Item(UserItem(L"A"))); }, L"u_id"},
      {"an invalid u_id", [&] { return withItem(0, UserItem(L"A")); }, L"u_id"},
      {"u_id of another type", [&] { return Moved(Request().Value(L"u_id", X_Int32(5)).Item(UserItem(L"A"))); },
       L"u_id"},
      {"no technik_rights", [&] { return withItem(11, nullptr); }, L"technik_rights"},
      {"technik_rights no sequence", [&] { return withItem(11, new V_ExchangeItemClass(L"technik_rights")); },
       L"technik_rights"},
      {"technik_rights a value",
       [&] { return Moved(Request().Value(L"u_id", X_Id(V_ID(11))).Value(L"technik_rights", X_String(L"x"))); },
       L"technik_rights"},
      {"no helplanguage", [&] { return withItem(11, UserItem(L"A", L"helplanguage")); }, L"helplanguage"},
      {"no access_rights", [&] { return withItem(11, UserItem(L"A", L"access_rights")); }, L"access_rights"},
      {"a short name over 6 characters", [&] { return withItem(11, UserItem(L"SEVEN77")); }, nullptr},
      {"a short name already taken", [&] { return withItem(12, UserItem(L"TAKEN")); }, nullptr},
      {"a kid already taken", [&] { return withItem(10, UserItem(L"OTHER")); }, nullptr},
  };
  // The duplicate cases need this row to collide with. It is also the one row that the count after
  // each case expects.
  ASSERT_TRUE(Insert(10, L"TAKEN").Ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = Call(4, c.request());
    EXPECT_FALSE(answer.Ok());
    if (c.missing != nullptr) {
      EXPECT_TRUE(Names(answer.error, c.missing)) << answer.error.ToText().ToUtf8();
    } else {
      EXPECT_FALSE(answer.error.IsEmpty()) << "a clear error";
    }
    EXPECT_EQ(CountRows(L"GLAS_USER"), 1) << "nothing written";
    EXPECT_FALSE(OpenTransaction());
  }
}

// The steps build on one another: 21 is renamed from ANNA to ANNE and stays to the end, 22 stays
// untouched until it is deleted. Moving a step changes what the later ones find.
TEST_P(UserServices, ReadListUpdateAndDelete) {
  ASSERT_TRUE(Insert(21, L"ANNA").Ok());
  ASSERT_TRUE(Insert(22, L"BERT").Ok());

  Answer unknown = Call(1, Request().Value(L"u_name", X_String(L"NOBODY")));
  EXPECT_FALSE(unknown.Ok());
  // A user that isn't found yields the result flag alone, without an empty "technik_rights" that a
  // host might take for a user.
  EXPECT_EQ(unknown.Keys(), (std::vector<std::wstring>{L"b_ret"}));
  Answer byName = Call(1, Request().Value(L"u_name", X_String(L"ANNA")));
  ASSERT_TRUE(byName.Ok());
  EXPECT_EQ(byName.Keys(), (std::vector<std::wstring>{L"b_ret", L"technik_rights"}));
  const V_ExchangeItemClass* anna = UserValues(byName);
  ASSERT_NE(anna, nullptr);
  std::vector<std::wstring> keys;
  // Collected in reply order and compared as a list, so the test fixes the order of the values as
  // well as their names.
  for (int i = 0; i < anna->GetCount(); ++i) keys.push_back(std::wstring(anna->GetAt(i)->GetName().view()));
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"id", L"shortname", L"longname", L"helplanguage", L"resource_usage",
                                             L"modinfo_version", L"access_rights"}));
  // The item sent on insert has no "id"; the value can only come from the request's "u_id".
  EXPECT_EQ(anna->GetItemValue(L"id")->GetKidValue(), V_ID(21));
  EXPECT_FALSE(Call(1, Request()).Ok());

  struct ById {
    const char* what;
    std::function<Request()> request;
    bool found;
  };
  const ById byId[] = {
      {"a stored kid", [] { return Moved(Request().Value(L"u_id", X_Id(V_ID(22)))); }, true},
      {"an unknown kid", [] { return Moved(Request().Value(L"u_id", X_Id(V_ID(99)))); }, false},
      {"an invalid kid", [] { return Moved(Request().Value(L"u_id", X_Id(V_ID()))); }, false},
      {"no kid", [] { return Request(); }, false},
      {"a null kid", [] { return Moved(Request().Value(L"u_id", X_Id())); }, false},
  };
  // EXPECT and not ASSERT, so one wrong case doesn't hide the others; the label tells which one
  // failed.
  for (const ById& c : byId) EXPECT_EQ(Call(2, c.request()).Ok(), c.found) << c.what;

  Answer list = Call(3, Request());
  ASSERT_TRUE(list.Ok());
  EXPECT_EQ(IdList(list), (std::vector<V_ID>{V_ID(21), V_ID(22)}));

  // An item without "access_rights" still updates what it holds before it.
  auto* partial = UserItem(L"ANNE", L"access_rights");
  // A partial update answers true and still reports the missing key, so the flag and the error are
  // checked separately.
  Answer updated = Call(5, Request().Value(L"u_id", X_Id(V_ID(21))).Item(partial));
  EXPECT_TRUE(updated.Ok());
  EXPECT_TRUE(Names(updated.error, L"access_rights"));
  EXPECT_FALSE(OpenTransaction());
  // The old name must no longer lead to the user, neither in the database nor through a user
  // remembered from an earlier call.
  EXPECT_FALSE(Call(1, Request().Value(L"u_name", X_String(L"ANNA"))).Ok());
  Answer anne = Call(2, Request().Value(L"u_id", X_Id(V_ID(21))));
  ASSERT_TRUE(anne.Ok());
  EXPECT_EQ(UserValues(anne)->GetItemValue(L"shortname")->GetStringValue(), L"ANNE");
  // The update didn't send the rights, so the byte stored by the insert has to be there still.
  EXPECT_EQ(UserValues(anne)->GetItemValue(L"access_rights")->GetBlobValue()->Bytes(), (std::vector<std::uint8_t>{7}));

  // A refused update leaves the row and the found user as they were.
  Answer tooLong = Call(5, Request().Value(L"u_id", X_Id(V_ID(21))).Item(UserItem(L"SEVEN77")));
  EXPECT_FALSE(tooLong.Ok());
  EXPECT_FALSE(OpenTransaction());
  EXPECT_EQ(UserValues(Call(2, Request().Value(L"u_id", X_Id(V_ID(21)))))->GetItemValue(L"shortname")->GetStringValue(),
            L"ANNE");

  // Update and delete of an unknown kid answer true and leave no transaction open.
  EXPECT_TRUE(Call(5, Request().Value(L"u_id", X_Id(V_ID(98))).Item(UserItem(L"X"))).Ok());
  EXPECT_FALSE(OpenTransaction());
  EXPECT_TRUE(Call(6, Request().Value(L"u_id", X_Id(V_ID(98)))).Ok());
  EXPECT_FALSE(OpenTransaction());
  // A request with no "u_id" is refused, unlike the unknown kid above, which counts as done.
  EXPECT_FALSE(Call(6, Request()).Ok());
  EXPECT_FALSE(Call(5, Request().Value(L"u_id", X_Id(V_ID(22)))).Ok()) << "no technik_rights";

  ASSERT_TRUE(Call(6, Request().Value(L"u_id", X_Id(V_ID(22)))).Ok());
  EXPECT_FALSE(OpenTransaction());
  EXPECT_FALSE(Call(2, Request().Value(L"u_id", X_Id(V_ID(22)))).Ok());
  EXPECT_EQ(IdList(Call(3, Request())), (std::vector<V_ID>{V_ID(21)}));
  EXPECT_EQ(CountRows(L"GLAS_USER"), 1);
}

// Follows one user through the lock's states. Service 8 takes a shared lock, 11 turns it exclusive
// and 9 releases it; between these steps 10 answers whether the lock is held and 12 whether it is
// exclusive.
TEST_P(UserServices, LockServicesTakeTestChangeAndReleaseTheLock) {
  ASSERT_TRUE(Insert(31, L"LOCK").Ok());
  EXPECT_FALSE(Call(7, LockRequest(77)).Ok()) << "no such user and none before";
  EXPECT_FALSE(Call(10, LockRequest(31)).Ok());
  EXPECT_FALSE(Call(11, LockRequest(31).Value(L"u_exclusive", X_Bool(true))).Ok()) << "exclusive before any lock";
  EXPECT_TRUE(Call(11, LockRequest(31).Value(L"u_exclusive", X_Bool(false))).Ok()) << "shared: the kind it has";
  EXPECT_TRUE(Call(7, LockRequest(31)).Ok());

  ASSERT_TRUE(Call(8, LockRequest(31)).Ok());
  EXPECT_TRUE(Call(10, LockRequest(31)).Ok());
  EXPECT_FALSE(Call(12, LockRequest(31)).Ok());
  Answer holders = Call(13, LockRequest(31));
  ASSERT_TRUE(holders.Ok());
  EXPECT_EQ(holders.Keys(), (std::vector<std::wstring>{L"b_ret", L"id_list"}));
  EXPECT_TRUE(IdList(holders).empty()) << "the caller's own lock is not listed";
  Answer noFlag = Call(11, LockRequest(31));
  EXPECT_FALSE(noFlag.Ok());
  EXPECT_TRUE(Names(noFlag.error, L"u_exclusive"));
  // The flag has to be a Bool; an Int32 of 1 is not converted to true.
  EXPECT_FALSE(Call(11, LockRequest(31).Value(L"u_exclusive", X_Int32(1))).Ok());
  // From here 12 answers true where it answered false just after the lock was taken.
  ASSERT_TRUE(Call(11, LockRequest(31).Value(L"u_exclusive", X_Bool(true))).Ok());
  EXPECT_TRUE(Call(12, LockRequest(31)).Ok());
  ASSERT_TRUE(Call(9, LockRequest(31)).Ok());
  EXPECT_FALSE(Call(10, LockRequest(31)).Ok());
  EXPECT_FALSE(Call(12, LockRequest(31)).Ok());
  EXPECT_FALSE(Call(13, Request()).Ok());

  // A missing key leaves the current user; a user that is not stored takes it away.
  Request noConName;
  // Built by hand because LockRequest always adds the connection name that has to be missing here.
  noConName.Value(L"s_apppath", X_String(V_LStringW::FromUtf8(AppPath()))).Value(L"u_id", X_Id(V_ID(31)));
  // User 31 is still the current one, so the call answers true while its error names the missing
  // key.
  Answer kept = Call(7, noConName);
  EXPECT_TRUE(kept.Ok());
  EXPECT_TRUE(Names(kept.error, L"s_conname"));
  EXPECT_FALSE(Call(7, LockRequest(78)).Ok());
  EXPECT_EQ(V_GlasUserServiceAgent::Instance()->GetCurrentUser(), nullptr);
  // The same request as before now fails: after the unknown kid 78 there is no current user left
  // to fall back on.
  EXPECT_FALSE(Call(7, noConName).Ok());
}

// Puts a write lock of user 42 into the lock file with a foreign holder, then asks for the lock as
// user 41.
TEST_P(UserServices, LockRefusedWhileAnotherUserHoldsTheWriteLockNamesThatUser) {
  ASSERT_TRUE(Insert(41, L"ME").Ok());
  ASSERT_TRUE(Insert(42, L"HOLDER").Ok());
  user_test::Sleeper other;
  {
    // Written through the storage class itself, which plants the lock without going through the
    // services. The block ends the storage's life before service 8 opens the file.
    V_GlasUserLockFileStorage store;
    V_Error error;
    store.Init(L"", L"", V_ID(42), &error);
    V_LockList list;
    list.Add(user_test::MakeLock(true, 42, other.AsHolder()));
    ASSERT_TRUE(store.DoLocks(list)) << error.ToText().ToUtf8();
  }
  Answer refused = Call(8, LockRequest(41));
  EXPECT_FALSE(refused.Ok());
  EXPECT_FALSE(NamesUnusableStorage(refused.error)) << "a conflict, not a storage that can't be used";
  ASSERT_NE(UserValues(refused), nullptr) << "the holder's item follows";
  EXPECT_EQ(UserValues(refused)->GetItemValue(L"shortname")->GetStringValue(), L"HOLDER");
  // User 42 is listed because the lock belongs to another holder; in the test above the caller's
  // own lock gave an empty list.
  EXPECT_EQ(IdList(Call(13, LockRequest(41))), (std::vector<V_ID>{V_ID(42)}));
}

// The user is read after service 15 and before the database is opened again, so the agent must
// hold it independently of the workspace.
TEST_P(UserServices, CurrentUserOutlivesTheWorkspace) {
  ASSERT_TRUE(Insert(51, L"STAY").Ok());
  ASSERT_TRUE(Call(8, LockRequest(51)).Ok());
  ASSERT_TRUE(Call(15, Request()).Ok());
  const V_GlasUser* current = V_GlasUserServiceAgent::Instance()->GetCurrentUser();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->GetShortName(), L"STAY");
  Open();
  EXPECT_TRUE(Call(10, LockRequest(51)).Ok()) << "the lock is the process's, not the workspace's";
  EXPECT_TRUE(Call(9, LockRequest(51)).Ok());
}

// A lock store that can't be used refuses the lock with an error that names the store and why, at
// once (no pause for another holder to let go), and leaves the store as it was; the lock file's
// place taken by a link, by a folder, or by a file with more entries than a lock file may hold, and
// a lock table whose database can't be opened.
TEST_P(UserServices, AnUnusableLockStoreAnswersAnErrorThatNamesIt) {
  ASSERT_TRUE(Insert(61, L"STORE").Ok());
  const fs::path app = AppPath();
  // The spoiled path has to be the very name the lock storage uses, or the cases would spoil a
  // file that nobody opens.
  const fs::path lockFile = app / "UserLck_STDGLAS";
  std::string tooMany = "ORVAN-USERLOCKS 1\n";
  // The "<=" gives one entry more than allowed: with a limit of 3, i runs from 0 to 3 and four
  // lines are written.
  for (std::size_t i = 0; i <= V_LockFileStorage::kMaxEntries; ++i) tooMany += "GLAS\tR\t9\t" + std::to_string(i + 1) + "\th\tb\t5\n";
  struct Case {
    const char* what;
    // Run after the cleanup of the case before, so each function can assume that the lock file's
    // place is free.
    std::function<void()> spoil;
    std::wstring storage;   // the name the error gives
    std::wstring reason;    // in a detail entry
    bool sql;
  };
  const std::wstring file(V_LStringW::FromUtf8(lockFile.string()).view());
  const Case cases[] = {
      {"a link", [&] { fs::create_symlink(app / "elsewhere", lockFile); }, file, L"can't be opened", false},
      {"a folder", [&] { fs::create_directory(lockFile); }, file, L"can't be opened", false},
      {"too many entries", [&] { std::ofstream(lockFile, std::ios::binary) << tooMany; }, file, L"too many entries",
       false},
      {"a lock table whose database can't be opened", [&] { fs::create_directory(app / "locks.db"); }, L"UserLck",
       L"lock table", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The controller keeps the store it has chosen, so it is dropped before the files change and
    // the next one chooses under this case's conditions.
    V_GlasUserLockCtrl::DeleteInstance();
    std::error_code ec;
    // The case before may have left a link, a folder or a file here. For a link this removes the
    // link itself, not its target.
    fs::remove_all(lockFile, ec);
    fs::remove(app / "system.ini", ec);
    // The temporary stream is closed at the end of the statement, so the setting is on disk before
    // the service looks for it.
    if (c.sql) std::ofstream(app / "system.ini") << "[DBL]\nUseSqlLockStorage=1\n";
    c.spoil();
    const Request request = c.sql ? LockRequest(61, "locks.db") : LockRequest(61);
    // A steady clock, since a change of the system time would distort the measured wait.
    const auto begin = std::chrono::steady_clock::now();
    Answer refused = Call(8, request);
    const auto waited = std::chrono::steady_clock::now() - begin;
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_TRUE(NamesUnusableStorage(refused.error, c.storage)) << refused.error.ToText().ToUtf8();
    EXPECT_TRUE(HasDetail(refused.error, c.reason)) << refused.error.ToText().ToUtf8();
    // Less than a single pause has gone by, so the service can't have waited and tried again.
    EXPECT_LT(waited, std::chrono::milliseconds(V_LockFileStorage::kOpenPauseMs)) << "no pause";
    if (!c.sql) {
      EXPECT_FALSE(fs::exists(app / "elsewhere")) << "nothing written through the link";
      // True only for the file with too many entries: the link leads nowhere and the folder is no
      // file. An unchanged size shows that the refused call neither shortened nor extended it.
      if (fs::is_regular_file(lockFile)) {
        EXPECT_EQ(fs::file_size(lockFile), tooMany.size());
      }
    }
    EXPECT_FALSE(Call(10, LockRequest(61)).Ok());
  }
  // The controller outlives the test: the next one chooses its store again.
  fs::remove(app / "system.ini");
  V_GlasUserLockCtrl::DeleteInstance();
}

// A lock taken while the store was usable: changing its kind once the store can't be used answers
// the same error.
TEST_P(UserServices, ChangingTheKindOnAnUnusableLockFileAnswersTheError) {
  ASSERT_TRUE(Insert(62, L"KIND").Ok());
  // The lock is taken while the file is still good, so the refusal further down can only come from
  // the change of kind.
  ASSERT_TRUE(Call(8, LockRequest(62)).Ok());
  const fs::path lockFile = fs::path(AppPath()) / "UserLck_STDGLAS";
  fs::remove(lockFile);
  // The link's target doesn't exist, so the storage finds a link in place of the file it wrote
  // before.
  fs::create_symlink(fs::path(AppPath()) / "elsewhere", lockFile);
  Answer refused = Call(11, LockRequest(62).Value(L"u_exclusive", X_Bool(true)));
  EXPECT_FALSE(refused.Ok());
  EXPECT_TRUE(NamesUnusableStorage(refused.error, std::wstring(V_LStringW::FromUtf8(lockFile.string()).view())))
      << refused.error.ToText().ToUtf8();
  EXPECT_FALSE(Call(12, LockRequest(62)).Ok()) << "the kind stays";
}
