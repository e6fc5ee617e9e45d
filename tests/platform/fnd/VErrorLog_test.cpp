// V_ErrorLog: entry kinds, counting, the exchange form and writing the log to a file.
#include "fnd/VErrorLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

V_Error TextError(const wchar_t* text, int code) {
  V_Error e;
  e.AddTailError(text, code);
  return e;
}

const V_ExchangeValue* Value(const V_ExchangeItemClass& item, const wchar_t* name) {
  const V_ExchangeValue* v = item.GetItemValue(name);
  EXPECT_NE(v, nullptr) << name;
  return v;
}

// Collects the names in stored order and keeps duplicates, so a test can check the sequence and a
// repeated name, which a lookup by name would not show.
std::vector<std::wstring> ValueNames(const V_ExchangeItemClass& item) {
  std::vector<std::wstring> names;
  for (int i = 0; i < item.GetCount(); ++i) names.push_back(std::wstring(item.GetAt(i)->GetName().view()));
  return names;
}

}  // namespace

TEST(VErrorLog, KindsAndCounting) {
  V_ErrorLog log;
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_FALSE(log.AddError(V_Error())) << "an empty error adds nothing";
  EXPECT_TRUE(log.IsEmpty());

  log.AddText(L"MeldungsText nicht gefunden!");
  log.AddNote(L"width 1200 above 1000");
  log.AddHint(L"check the spacer");
  EXPECT_FALSE(log.IsEmpty());
  EXPECT_EQ(log.GetNbrOfErrors(), 0) << "text, note and hint entries are no errors";

  // Two messages in one V_Error make one log entry. With the three entries above and the single
  // rule message below, the log holds 5 entries, of which 2 are errors, not 3.
  V_Error two;
  two.AddTailErrKey(L"GLAS_ERR_MAXKONSTMASS_BREITE", L"1200.00", L"1000.00");
  two.AddTailError(L"second", 11);
  EXPECT_TRUE(log.AddError(two));
  EXPECT_TRUE(log.AddError(TextError(L"rule message", 1)));
  EXPECT_EQ(log.GetCount(), 5);
  EXPECT_EQ(log.GetNbrOfErrors(), 2);

  const V_ErrorLog::Entry* e = log.GetAt(3);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, V_ErrorLog::Kind::Error);
  ASSERT_EQ(e->messages.size(), 2u) << "one entry holds every message of its error";
  EXPECT_EQ(e->messages[0].key, L"GLAS_ERR_MAXKONSTMASS_BREITE");
  // The entry's text is the display form of each message, joined by line feeds. Its code comes
  // from the first message alone: a key message has code 0, so the 11 of the second one does not
  // show up here.
  EXPECT_EQ(e->text, L"GLAS_ERR_MAXKONSTMASS_BREITE(1200.00, 1000.00)\nsecond");
  EXPECT_EQ(e->code, 0) << "the first message's code";
  EXPECT_EQ(log.GetAt(4)->code, 1);
  EXPECT_EQ(log.GetAt(1)->kind, V_ErrorLog::Kind::Note);
  EXPECT_EQ(log.GetAt(2)->kind, V_ErrorLog::Kind::Hint);
  // Five entries have the indices 0 to 4. An index past either end gives null instead of throwing.
  EXPECT_EQ(log.GetAt(5), nullptr);
  EXPECT_EQ(log.GetAt(-1), nullptr);
}

TEST(VErrorLog, ExchangeFormKeepsOrderKindTextCodeAndMessages) {
  V_ErrorLog log;
  log.AddNote(L"note text");
  V_Error error;
  error.AddTailErrKey(L"GLAS_MSG_X", L"a", L"b");
  error.AddTailDetailError(L"detail text", 7);
  log.AddError(error);
  log.AddHint(L"hint text");
  log.AddText(L"plain text", 3);

  V_ExchangeItemSequence into(L"errorlog");
  ASSERT_TRUE(log.ToExchangeItem(into, nullptr));
  ASSERT_EQ(into.GetCount(), 4);

  // The three arrays run parallel and are indexed by the position in the log. The error at index 1
  // has code 0 although its second message carries 7, because the first message decides. It is
  // also the only entry with a messages sequence.
  const wchar_t* kinds[] = {L"note", L"error", L"hint", L"text"};
  const wchar_t* texts[] = {L"note text", L"GLAS_MSG_X(a, b)\ndetail text", L"hint text", L"plain text"};
  const int codes[] = {0, 0, 0, 3};
  for (int i = 0; i < 4; ++i) {
    const V_ExchangeItemClass* entry = into.GetItemClassByIdx(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetName(), L"entry");
    EXPECT_EQ(entry->GetVersion(), 1);
    EXPECT_EQ(Value(*entry, L"kind")->GetStringValue(), kinds[i]);
    EXPECT_EQ(Value(*entry, L"text")->GetStringValue(), texts[i]);
    EXPECT_EQ(Value(*entry, L"code")->GetInt32Value(), codes[i]);
    EXPECT_EQ(entry->GetItemSequence(L"messages") != nullptr, i == 1) << i;
  }

  const V_ExchangeItemSequence* messages = into.GetItemClassByIdx(1)->GetItemSequence(L"messages");
  ASSERT_NE(messages, nullptr);
  ASSERT_EQ(messages->GetCount(), 2);
  const V_ExchangeItemClass* key = messages->GetItemClassByIdx(0);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetName(), L"message");
  // Parameters are all stored under the same name, so their order is the only thing that tells
  // them apart. That is why they are read by index 2 and 3 below instead of by name. A key message
  // has no code value, while a text message has one.
  EXPECT_EQ(ValueNames(*key), (std::vector<std::wstring>{L"kind", L"key", L"param", L"param", L"detail"}));
  EXPECT_EQ(key->GetAt(2)->GetExchangeValue()->GetStringValue(), L"a");
  EXPECT_EQ(key->GetAt(3)->GetExchangeValue()->GetStringValue(), L"b");
  EXPECT_EQ(Value(*key, L"key")->GetStringValue(), L"GLAS_MSG_X");
  EXPECT_FALSE(Value(*key, L"detail")->GetBoolValue());
  const V_ExchangeItemClass* text = messages->GetItemClassByIdx(1);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(ValueNames(*text), (std::vector<std::wstring>{L"kind", L"text", L"code", L"detail"}));
  EXPECT_EQ(Value(*text, L"text")->GetStringValue(), L"detail text");
  EXPECT_EQ(Value(*text, L"code")->GetInt32Value(), 7);
  EXPECT_TRUE(Value(*text, L"detail")->GetBoolValue());

  // An empty log is not a failure: the call succeeds and leaves the sequence empty.
  V_ExchangeItemSequence none(L"errorlog");
  EXPECT_TRUE(V_ErrorLog().ToExchangeItem(none, nullptr));
  EXPECT_EQ(none.GetCount(), 0);
}

// --- ToFile --------------------------------------------------------------------

class ErrorLogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the string
    // holds the real folder name only after the call. Each test gets a folder of its own, so files
    // and links left by one cannot affect another.
    std::string pattern = (fs::temp_directory_path() / "orvan-errorlog-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
  }
  void TearDown() override { fs::remove_all(m_root); }

  // The connection log's six lines.
  static V_ErrorLog ConnectionLog() {
    V_ErrorLog log;
    log.AddText(L"V_DataBaseServiceAgent::OpenDatabase() at 2024-05-01 10:00:05.000");
    log.AddText(L"  CONNECTIONNAME = orvan.db");
    log.AddText(L"  APPLICATIONPATH = /opt/app");
    log.AddText(L"  USERID = 42");
    log.AddText(L"  SAVEMODE = True");
    log.AddText(L"  LOGINASADMIN = False");
    return log;
  }
  // getline drops the line feed, so this comparison does not notice whether the last line ends
  // with one. Content returns the raw bytes for tests that care about that.
  static std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The connection log's file name: application path, then its folder changed to it plus "\logs".
  V_FileName LogFile(const fs::path& appPath) const {
    const V_LStringW app = V_LStringW::FromUtf8(appPath.string());
    V_FileName file(app, L"OrvanLog", L"txt");
    // The folder is given with a backslash, yet the tests look for the result under logs with the
    // platform's own separator. For the path app the file must end up as app/logs/OrvanLog.txt,
    // not as a file with a backslash in its name.
    file.ChangeDir(app + L"\\logs");
    return file;
  }

  fs::path m_root;
};

TEST_F(ErrorLogFile, WritesEveryEntryAsALineCreatingTheFolder) {
  const fs::path app = m_root / "app";
  const V_FileName file = LogFile(app);
  const std::vector<std::string> six = {"V_DataBaseServiceAgent::OpenDatabase() at 2024-05-01 10:00:05.000",
                                        "  CONNECTIONNAME = orvan.db",
                                        "  APPLICATIONPATH = /opt/app",
                                        "  USERID = 42",
                                        "  SAVEMODE = True",
                                        "  LOGINASADMIN = False"};
  V_Error error;
  // After the flags, the first bool chooses appending over replacing and the second turns time
  // stamps on. The folder app does not exist yet either, so two levels have to be created here.
  ASSERT_TRUE(ConnectionLog().ToFile(file, error, V_ErrorLog::kCreateFolders, true, false)) << error.ToText().ToUtf8();
  EXPECT_TRUE(error.IsEmpty());
  const fs::path written = app / "logs" / "OrvanLog.txt";
  EXPECT_TRUE(fs::is_directory(app / "logs"));
  EXPECT_EQ(Lines(written), six);

  // Appending keeps what is there; replacing does not.
  ASSERT_TRUE(ConnectionLog().ToFile(file, error, V_ErrorLog::kCreateFolders, true, false));
  std::vector<std::string> twelve = six;
  twelve.insert(twelve.end(), six.begin(), six.end());
  EXPECT_EQ(Lines(written), twelve);
  ASSERT_TRUE(ConnectionLog().ToFile(file, error, V_ErrorLog::kCreateFolders, false, false));
  EXPECT_EQ(Lines(written), six);

  // With time stamps every line starts with the local date and time.
  ASSERT_TRUE(ConnectionLog().ToFile(file, error, V_ErrorLog::kCreateFolders, false, true));
  const std::vector<std::string> stamped = Lines(written);
  ASSERT_EQ(stamped.size(), 6u);
  // The pattern takes exactly one space after the stamp, and the group catches the rest. A line
  // such as "  USERID = 42" must therefore keep its own two leading spaces to match the expected
  // text.
  const std::regex stamp(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (.*)$)");
  for (std::size_t i = 0; i < 6; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(stamped[i], m, stamp)) << stamped[i];
    EXPECT_EQ(m[1].str(), six[i]);
  }
}

TEST_F(ErrorLogFile, LinesOfEveryKindInUtf8OneLinePerEntry) {
  V_ErrorLog log;
  log.AddText(L"Gr\u00F6\u00DFe \u20AC");
  log.AddNote(L"two\nlines\r\tand a tab");
  log.AddHint(L"hint");
  V_Error error;
  error.AddTailErrKey(L"GLAS_ERR_X", L"p");
  error.AddTailError(L"text", 2);
  log.AddError(error);
  log.AddError(TextError(L"coded", 1));

  V_Error writeError;
  const V_FileName file(V_LStringW::FromUtf8(m_root.string()), L"kinds", L"log");
  ASSERT_TRUE(log.ToFile(file, writeError, 0, false, false));
  // Line feed, carriage return and tab each become one space, which is why "lines" is followed by
  // two. The messages of one error are joined by "; ", and the code appears after "Error" only
  // when it is not 0. The literal is split before the "e" because a hex escape would otherwise
  // take that letter as another digit.
  EXPECT_EQ(Content(m_root / "kinds.log"),
            "Gr\xC3\xB6\xC3\x9F"
            "e \xE2\x82\xAC\n"
            "Note: two lines  and a tab\n"
            "Hint: hint\n"
            "Error: GLAS_ERR_X(p); text\n"
            "Error 1: coded\n");
}

TEST_F(ErrorLogFile, AMissingFolderIsCreatedOnlyWhenAskedFor) {
  const fs::path app = m_root / "app";
  V_Error error;
  // The flags are 0 here, so the missing folder makes the call fail. Nothing is created on the
  // way, not even the application folder, and the single error entry names the log file.
  EXPECT_FALSE(ConnectionLog().ToFile(LogFile(app), error, 0, true, true));
  EXPECT_FALSE(fs::exists(app));
  ASSERT_EQ(error.GetCount(), 1u);
  EXPECT_NE(error.GetEntry(0).text.Find(L"OrvanLog.txt"), -1) << error.ToText().ToUtf8();
}

TEST_F(ErrorLogFile, ASymbolicLinkAtTheFileIsRefusedAndItsTargetUntouched) {
  const fs::path logs = m_root / "logs";
  fs::create_directories(logs);
  const fs::path target = m_root / "precious.txt";
  { std::ofstream(target) << "keep me\n"; }
  fs::create_symlink(target, logs / "OrvanLog.txt");

  // Both modes are tried because each would change the target in its own way if the link were
  // followed: appending would add lines to it, replacing would wipe its content.
  for (bool append : {true, false}) {
    V_Error error;
    EXPECT_FALSE(ConnectionLog().ToFile(LogFile(m_root), error, V_ErrorLog::kCreateFolders, append, true));
    ASSERT_EQ(error.GetCount(), 1u);
    EXPECT_NE(error.GetEntry(0).text.Find(L"symbolic link"), -1) << error.ToText().ToUtf8();
    EXPECT_EQ(Content(target), "keep me\n");
  }

  // A dangling link: nothing is created at the place it points to.
  fs::remove(logs / "OrvanLog.txt");
  // Opening a dangling link for writing with creation allowed would normally make the file it
  // names, so the absence of this path afterwards shows that the link was not followed.
  const fs::path elsewhere = m_root / "elsewhere.txt";
  fs::create_symlink(elsewhere, logs / "OrvanLog.txt");
  V_Error error;
  EXPECT_FALSE(ConnectionLog().ToFile(LogFile(m_root), error, V_ErrorLog::kCreateFolders, true, false));
  EXPECT_FALSE(fs::exists(elsewhere));
}

TEST_F(ErrorLogFile, ASymbolicLinkAsTheLogFolderIsRefused) {
  const fs::path other = m_root / "other";
  fs::create_directories(other);
  // The link takes the place of the logs folder itself and points to a folder that exists, so a
  // plain check for a directory would accept it. The empty target afterwards shows that no log
  // file was written through it.
  fs::create_symlink(other, m_root / "logs");
  V_Error error;
  EXPECT_FALSE(ConnectionLog().ToFile(LogFile(m_root), error, V_ErrorLog::kCreateFolders, true, false));
  EXPECT_NE(error.ToText().Find(L"symbolic link"), -1) << error.ToText().ToUtf8();
  EXPECT_TRUE(fs::is_empty(other));

  // A link further up the path (the host's own choice of application path) is followed.
  fs::create_symlink(other, m_root / "applink");
  V_Error ok;
  // Here the link stands one level above logs, and logs is created as a real folder behind it. The
  // file therefore turns up in other/logs, with all six lines.
  EXPECT_TRUE(ConnectionLog().ToFile(LogFile(m_root / "applink"), ok, V_ErrorLog::kCreateFolders, true, false))
      << ok.ToText().ToUtf8();
  EXPECT_EQ(Lines(other / "logs" / "OrvanLog.txt").size(), 6u);
}

TEST_F(ErrorLogFile, OnlyRegularFilesAreWritten) {
  const fs::path logs = m_root / "logs";
  fs::create_directories(logs / "OrvanLog.txt");  // a folder in the file's place
  V_Error error;
  EXPECT_FALSE(ConnectionLog().ToFile(LogFile(m_root), error, V_ErrorLog::kCreateFolders, true, false));
  EXPECT_FALSE(error.IsEmpty());

  // The folder is empty, so remove can delete it and free the name for the pipe.
  fs::remove(logs / "OrvanLog.txt");
  // Opening a pipe for writing normally blocks until some process opens it for reading. No reader
  // exists here, so a blocking open would hang the test run instead of failing it.
  ASSERT_EQ(::mkfifo((logs / "OrvanLog.txt").c_str(), 0600), 0);  // must not wait for a reader
  V_Error fifo;
  EXPECT_FALSE(ConnectionLog().ToFile(LogFile(m_root), fifo, V_ErrorLog::kCreateFolders, true, false));
  EXPECT_FALSE(fifo.IsEmpty());

  V_Error noName;
  // The folder exists and needs no creating, so it is the empty name and extension that make this
  // call fail.
  EXPECT_FALSE(
      ConnectionLog().ToFile(V_FileName(V_LStringW::FromUtf8(m_root.string()), L"", L""), noName, 0, true, false));
  EXPECT_FALSE(noName.IsEmpty());
}
