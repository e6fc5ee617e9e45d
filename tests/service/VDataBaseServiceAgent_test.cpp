// Services 14, 15 and 16 through the provider's dispatch as a host calls them, on both backends:
// opening, closing, the required values, the version id, the connection log. On SQLite files only:
// the file made, reopening while open and the provider's end (seen in the WAL file), the log's
// password masking and failed opens (connection names of their own), and a log that can't be written.
#include "service/VDataBaseServiceAgent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BoServiceTestSupport.h"
#include "dbl/IWorkSpace.h"
#include "service/Orvan.h"
#include "service/VBOServiceAgent.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "service/dispatch/VOrvanServiceProvider.h"

namespace fs = std::filesystem;

namespace {

struct Answer {
  std::unique_ptr<V_ExchangeItemClass> reply;
  V_Error error;
};

std::vector<std::string> ReadLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The provider without an open database, on the backend the parameter names.
class DataBaseServices : public bo_test::BoServices {
 protected:
  DataBaseServices() { openOnSetUp = false; }

  Answer Call(int service, V_ExchangeItemClass* request) {
    Answer answer;
    answer.reply.reset(provider->ExecuteService(service, request, &answer.error));
    return answer;
  }

  // A complete open request of user 5 for the connection name below the folder.
  std::unique_ptr<V_ExchangeItemClass> OpenRequest(const std::wstring& name, const std::string& appPath) {
    auto request = std::make_unique<V_ExchangeItemClass>(L"request");
    request->AddValue(L"s_conname", X_String(V_LStringW(name)));
    request->AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(appPath)));
    request->AddValue(L"u_id", X_Id(V_ID(5)));
    return request;
  }
  // The same for the file `name` in the folder.
  std::unique_ptr<V_ExchangeItemClass> OpenRequest(const std::wstring& name) {
    return OpenRequest(name, folder.string());
  }
  // The same for the test's database.
  std::unique_ptr<V_ExchangeItemClass> OpenRequest() {
    return OpenRequest(std::wstring(V_LStringW::FromUtf8(ConName()).view()), AppPath());
  }

  static bool Result(const Answer& a) {
    EXPECT_NE(a.reply, nullptr);
    if (a.reply == nullptr) return false;
    EXPECT_EQ(a.reply->GetName(), L"service_data");
    const V_ExchangeValue* ret = a.reply->GetItemValue(L"b_ret");
    EXPECT_NE(ret, nullptr);
    return ret != nullptr && ret->GetBoolValue();
  }

  fs::path LogFile() const { return folder / "logs" / "OrvanLog.txt"; }
};

// The tests that look at SQLite's files or name connections of their own.
class DataBaseFiles : public DataBaseServices {};

TEST_P(DataBaseServices, OpenAcknowledgeCloseOnANewDatabase) {
  EXPECT_EQ(provider->GetWorkSpace(), nullptr);
  auto request = OpenRequest();
  Answer opened = Call(14, request.get());
  EXPECT_TRUE(Result(opened));
  EXPECT_EQ(opened.reply->GetCount(), 1);
  EXPECT_TRUE(opened.error.IsEmpty()) << opened.error.ToText().ToUtf8();
  ASSERT_NE(provider->GetWorkSpace(), nullptr);
  EXPECT_EQ(provider->GetWorkSpace()->GetCurUser(), V_ID(5));
  EXPECT_NE(provider->DatabaseMember(), nullptr);
  if (!IsPostgres()) {
    EXPECT_TRUE(fs::exists(folder / "bo.db"));
    EXPECT_EQ(ReadAll(folder / "bo.db").substr(0, 16), std::string("SQLite format 3\0", 16));
  }

  EXPECT_TRUE(Result(Call(16, nullptr)));

  Answer closed = Call(15, nullptr);
  EXPECT_TRUE(Result(closed));
  EXPECT_TRUE(closed.error.IsEmpty());
  EXPECT_EQ(provider->GetWorkSpace(), nullptr);
  EXPECT_EQ(provider->DatabaseMember(), nullptr);
  EXPECT_FALSE(fs::exists(LogFile()));  // not asked for

  // Closing again: false, nothing changes.
  Answer again = Call(15, nullptr);
  EXPECT_FALSE(Result(again));
  EXPECT_TRUE(again.error.IsEmpty());
  EXPECT_EQ(provider->GetWorkSpace(), nullptr);
}

TEST_P(DataBaseServices, ServicesThatNeedTheDatabaseRefuseAfterClose) {
  auto request = OpenRequest();
  ASSERT_TRUE(Result(Call(14, request.get())));
  ASSERT_TRUE(Result(Call(15, nullptr)));
  Answer refused = Call(19, nullptr);
  EXPECT_FALSE(Result(refused));
  ASSERT_EQ(refused.error.GetCount(), 1u);
  EXPECT_EQ(refused.error.GetEntry(0).text, L"no database open");
}

// Each required value missing, null, mistyped, and for "u_id" an invalid kid: only "b_ret" false,
// one missing-value key naming it, nothing opened, the version id as it was.
TEST_P(DataBaseServices, MissingRequiredValuesOpenNothing) {
  struct Case {
    const char* what;
    const wchar_t* name;
    std::function<void(V_ExchangeItemClass&)> spoil;
  };
  auto replace = [](const wchar_t* name, const X_DataType& value) {
    return [name, &value](V_ExchangeItemClass& r) {
      r.RemoveItem(name);
      r.AddValue(name, value);
    };
  };
  static const X_Int32 anInt(7);
  static const X_String aString(L"5");
  static const X_String nullString;
  static const X_Id nullKid;
  static const X_Id invalidKid{V_ID()};
  const std::vector<Case> cases = {
      {"s_conname absent", L"s_conname", [](V_ExchangeItemClass& r) { r.RemoveItem(L"s_conname"); }},
      {"s_conname null", L"s_conname", replace(L"s_conname", nullString)},
      {"s_conname as Int32", L"s_conname", replace(L"s_conname", anInt)},
      {"s_apppath absent", L"s_apppath", [](V_ExchangeItemClass& r) { r.RemoveItem(L"s_apppath"); }},
      {"s_apppath as Int32", L"s_apppath", replace(L"s_apppath", anInt)},
      {"u_id absent", L"u_id", [](V_ExchangeItemClass& r) { r.RemoveItem(L"u_id"); }},
      {"u_id null", L"u_id", replace(L"u_id", nullKid)},
      {"u_id as String", L"u_id", replace(L"u_id", aString)},
      {"u_id invalid kid", L"u_id", replace(L"u_id", invalidKid)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    provider->VersionIdMember() = L"kept";
    auto request = OpenRequest(L"never.db");
    request->AddValue(L"s_versionid", X_String(L"new"));
    c.spoil(*request);
    Answer a = Call(14, request.get());
    EXPECT_FALSE(Result(a));
    EXPECT_EQ(a.reply->GetCount(), 1);
    ASSERT_EQ(a.error.GetCount(), 1u);
    EXPECT_EQ(a.error.GetEntry(0).key, L"APF_ERR_MISSING_XVALUE");
    EXPECT_EQ(a.error.GetEntry(0).params, std::vector<V_LStringW>{c.name});
    EXPECT_EQ(a.error.GetHandleCount(), 1);
    EXPECT_EQ(provider->GetWorkSpace(), nullptr);
    EXPECT_EQ(provider->VersionIdMember(), L"kept");
    EXPECT_FALSE(fs::exists(folder / "never.db"));
  }
}

TEST_P(DataBaseServices, VersionIdIsTakenFromEveryReadRequest) {
  auto request = OpenRequest();
  request->AddValue(L"s_versionid", X_String(L"server-1"));
  ASSERT_TRUE(Result(Call(14, request.get())));
  EXPECT_EQ(provider->VersionIdMember(), L"server-1");
  // Without "s_versionid" it becomes empty, also when a connection was open.
  auto without = OpenRequest();
  ASSERT_TRUE(Result(Call(14, without.get())));
  EXPECT_TRUE(provider->VersionIdMember().IsEmpty());
  ASSERT_TRUE(Result(Call(15, nullptr)));
  // A failing open still takes it.
  auto failing = OpenRequest(L"postgresql://someone@nowhere/db");
  failing->AddValue(L"s_versionid", X_String(L"server-2"));
  EXPECT_FALSE(Result(Call(14, failing.get())));
  EXPECT_EQ(provider->VersionIdMember(), L"server-2");
}

TEST_P(DataBaseFiles, FailedOpenLeavesNoConnection) {
  for (const wchar_t* name : {L"postgresql://someone@nowhere/db", L"no/such/folder/x.db"}) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8());
    auto request = OpenRequest(name);
    Answer a = Call(14, request.get());
    EXPECT_FALSE(Result(a));
    EXPECT_EQ(a.reply->GetCount(), 1);
    EXPECT_EQ(provider->GetWorkSpace(), nullptr);
    EXPECT_EQ(provider->DatabaseMember(), nullptr);
    EXPECT_FALSE(Result(Call(15, nullptr)));
  }
}

// Opening while a connection is open closes the old one first, with the list cache emptied.
TEST_P(DataBaseFiles, OpenWhileOpenClosesTheOldConnectionFirst) {
  auto first = OpenRequest(L"first.db");
  ASSERT_TRUE(Result(Call(14, first.get())));
  V_BOServiceAgent::ReleaseInstance(false);
  auto second = OpenRequest(L"second.db");
  ASSERT_TRUE(Result(Call(14, second.get())));
  EXPECT_TRUE(V_BOServiceAgent::HasInstance());  // its list cache was emptied
  EXPECT_TRUE(fs::exists(folder / "second.db"));
  EXPECT_FALSE(fs::exists(folder / "first.db-wal"));  // the first file is closed
  EXPECT_TRUE(Result(Call(15, nullptr)));
  EXPECT_FALSE(Result(Call(15, nullptr)));  // only one connection was left to close
}

// A refused reopen request leaves the open connection alone.
TEST_P(DataBaseServices, RefusedOpenKeepsTheOpenConnection) {
  auto request = OpenRequest();
  ASSERT_TRUE(Result(Call(14, request.get())));
  IWorkSpace* workspace = provider->GetWorkSpace();
  auto bad = OpenRequest(L"other.db");
  bad->RemoveItem(L"u_id");
  EXPECT_FALSE(Result(Call(14, bad.get())));
  EXPECT_EQ(provider->GetWorkSpace(), workspace);
  EXPECT_TRUE(Result(Call(16, nullptr)));
  EXPECT_TRUE(Result(Call(15, nullptr)));
}

// The last ReleaseOrvan with a connection still open closes it as service 15 does.
TEST_P(DataBaseFiles, DestroyingTheProviderClosesAnOpenConnection) {
  auto request = OpenRequest();
  ASSERT_TRUE(Result(Call(14, request.get())));
  EXPECT_TRUE(fs::exists(folder / "bo.db-wal"));
  V_BOServiceAgent::ReleaseInstance(false);
  ReleaseOrvan();
  provider = nullptr;
  EXPECT_FALSE(V_OrvanServiceImpl::HasInstance());
  EXPECT_TRUE(V_BOServiceAgent::HasInstance());
  EXPECT_FALSE(fs::exists(folder / "bo.db-wal"));  // the last connection to the file is gone
}

std::string WithoutTimeStamp(const std::string& line) {
  // "YYYY-MM-DD HH:MM:SS.mmm " before every line.
  return line.size() >= 24 ? line.substr(24) : line;
}

TEST_P(DataBaseServices, ConnectionLogHasTheSixLinesAndNoVersionId) {
  auto request = OpenRequest();
  request->AddValue(L"s_versionid", X_String(L"secret-business-server"));
  request->AddValue(L"b_logservices", X_Bool(true));
  Answer a = Call(14, request.get());
  ASSERT_TRUE(Result(a));
  const std::vector<std::string> lines = ReadLines(LogFile());
  ASSERT_EQ(lines.size(), 6u);
  const std::string first = WithoutTimeStamp(lines[0]);
  const std::string prefix = "V_DataBaseServiceAgent::OpenDatabase() at ";
  ASSERT_EQ(first.substr(0, prefix.size()), prefix);
  EXPECT_EQ(first.size(), prefix.size() + 23) << first;  // the date and time
  EXPECT_EQ(WithoutTimeStamp(lines[1]), "  CONNECTIONNAME = " + ConName());
  EXPECT_EQ(WithoutTimeStamp(lines[2]), "  APPLICATIONPATH = " + AppPath());
  EXPECT_EQ(WithoutTimeStamp(lines[3]), "  USERID = 5");
  EXPECT_EQ(WithoutTimeStamp(lines[4]), "  SAVEMODE = True");
  EXPECT_EQ(WithoutTimeStamp(lines[5]), "  LOGINASADMIN = False");
  EXPECT_EQ(ReadAll(LogFile()).find("secret-business-server"), std::string::npos);
  EXPECT_EQ(a.error.ToText().ToUtf8().find("secret-business-server"), std::string::npos);

  // The next logged open appends.
  ASSERT_TRUE(Result(Call(14, request.get())));
  EXPECT_EQ(ReadLines(LogFile()).size(), 12u);
}

TEST_P(DataBaseServices, LogOnlyForATrueBool) {
  struct Case {
    const char* what;
    std::function<void(V_ExchangeItemClass&)> set;
  };
  const std::vector<Case> cases = {
      {"absent", [](V_ExchangeItemClass&) {}},
      {"false", [](V_ExchangeItemClass& r) { r.AddValue(L"b_logservices", X_Bool(false)); }},
      {"null", [](V_ExchangeItemClass& r) { r.AddValue(L"b_logservices", X_Bool()); }},
      {"the String true", [](V_ExchangeItemClass& r) { r.AddValue(L"b_logservices", X_String(L"true")); }},
      {"the Int32 1", [](V_ExchangeItemClass& r) { r.AddValue(L"b_logservices", X_Int32(1)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = OpenRequest();
    c.set(*request);
    Answer a = Call(14, request.get());
    EXPECT_TRUE(Result(a));
    EXPECT_TRUE(a.error.IsEmpty());
    EXPECT_FALSE(fs::exists(LogFile()));
  }
}

TEST_P(DataBaseFiles, PasswordInTheConnectionNameIsMaskedInTheLog) {
  auto request = OpenRequest(L"host=dbserver user=glas password=hunter2 dbname=glas");
  request->AddValue(L"b_logservices", X_Bool(true));
  EXPECT_FALSE(Result(Call(14, request.get())));  // no such server; the log is written first
  const std::string log = ReadAll(LogFile());
  EXPECT_NE(log.find("  CONNECTIONNAME = host=dbserver user=glas password=*** dbname=glas"), std::string::npos) << log;
  EXPECT_EQ(log.find("hunter2"), std::string::npos);
}

// The log never follows a link, and a log that cannot be written does not stop the open.
TEST_P(DataBaseFiles, UnwritableOrLinkedLogIsIgnored) {
  fs::create_directories(folder / "logs");
  const fs::path target = folder / "elsewhere.txt";
  { std::ofstream(target) << "untouched\n"; }
  fs::create_symlink(target, LogFile());
  auto request = OpenRequest();
  request->AddValue(L"b_logservices", X_Bool(true));
  Answer a = Call(14, request.get());
  EXPECT_TRUE(Result(a));
  EXPECT_TRUE(a.error.IsEmpty()) << a.error.ToText().ToUtf8();
  EXPECT_EQ(ReadAll(target), "untouched\n");
  ASSERT_TRUE(Result(Call(15, nullptr)));

  fs::remove_all(folder / "logs");
  { std::ofstream(folder / "logs") << "a file where the folder should be\n"; }
  Answer b = Call(14, request.get());
  EXPECT_TRUE(Result(b));
  EXPECT_TRUE(b.error.IsEmpty());
}

BO_ON_BOTH_BACKENDS(DataBaseServices);
INSTANTIATE_TEST_SUITE_P(Backends, DataBaseFiles, ::testing::Values(std::string("sqlite")),
                         [](const auto& backend) { return backend.param; });

TEST(MaskConnectionName, HidesPasswordsAndNothingElse) {
  const std::vector<std::pair<std::wstring, std::wstring>> cases = {
      {L"quickstart.db", L"quickstart.db"},
      {L"/data/password.db", L"/data/password.db"},
      {L"host=db1 user=me password=secret dbname=x", L"host=db1 user=me password=*** dbname=x"},
      {L"Server=s;Uid=u;Pwd=secret;Database=d", L"Server=s;Uid=u;Pwd=***;Database=d"},
      {L"PASSWORD = 'a b;c' port=5", L"PASSWORD = *** port=5"},
      {L"password='it\\'s' port=5", L"password=*** port=5"},
      {L"Pwd={x;y}}z};Uid=u", L"Pwd=***;Uid=u"},
      {L"password=", L"password=***"},
      {L"oldpwd=1 mypassword=2", L"oldpwd=1 mypassword=2"},
      {L"postgresql://user:secret@host:5432/db?sslmode=require", L"postgresql://user:***@host:5432/db?sslmode=require"},
      {L"postgres://user:p%40ss@host/db", L"postgres://user:***@host/db"},
      {L"postgresql://host/db?user=u&password=secret&x=1", L"postgresql://host/db?user=u&password=***&x=1"},
      {L"postgresql://user@host/db", L"postgresql://user@host/db"},
      {L"postgresql://host:5432/db", L"postgresql://host:5432/db"},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(V_DataBaseServiceAgent::MaskConnectionName(in).view(), out) << V_LStringW(in).ToUtf8();
  }
}

}  // namespace
