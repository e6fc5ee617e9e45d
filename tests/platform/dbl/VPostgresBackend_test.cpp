// What only the PostgreSQL backend has: connection strings, a server that drops the session, and
// names that the server folds to lower case. Skipped when no test server is named (ORVAN_TEST_PG).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DblTestSupport.h"
#include "dbl/VDbError.h"
#include "dbl/VDbTestHooks.h"

using dbltest::NewItem;
using dbltest::RawDb;
using dbltest::TempDir;
using dbltest::Utf8;
using dbltest::V_TestItem;

namespace {

// Errors of the database and the workspace reach the fixture through the cookie, which is tied to
// the error object, so the tests read them with Text() and Has() after a call fails. Destruction
// runs from the bottom up: the workspace goes before the database it is connected to, and the
// cookie before its error object.
class PostgresBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!dbltest::TestStore::Available("postgres")) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    store = std::make_unique<dbltest::TestStore>("postgres", dir);
    db.reset(dbltest::OpenTestDb(*store));
    ws.SetCurUser(V_ID(3));
    ASSERT_TRUE(ws.ConnectTo(db.get()));
    // A direct connection beside the tested classes, used to look at what the server really holds.
    raw = store->Raw();
  }
  std::string Text() const { return Utf8(error.ToText()); }
  bool Has(int code) const {
    for (const auto& e : error.Entries()) {
      if (e.code == code) return true;
    }
    return false;
  }
  // Ends every other session on the test database, as a server restart does.
  void DropSessions() {
    // The raw connection leaves itself out by pg_backend_pid(), so it can go on checking the
    // tables after the others are cut. The sessions of both the workspace and the database object
    // are ended.
    ASSERT_TRUE(
        raw->Exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                  "AND pid <> pg_backend_pid()"));
  }

  TempDir dir;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::unique_ptr<dbltest::TestStore> store;
  std::unique_ptr<IDataBase> db;
  V_WorkSpace ws;
  std::unique_ptr<RawDb> raw;
};

TEST_F(PostgresBackend, TablesAndColumnsLiveInSchemaDboInLowerCase) {
  EXPECT_EQ(raw->Rows("SELECT table_name FROM information_schema.tables WHERE table_schema = 'dbo' ORDER BY 1"),
            (std::vector<std::vector<std::string>>{{"dbl_kidsequence"}, {"dbl_tableversion"}, {"tst_item"}}));
  // Sorted by ordinal_position, so the order of the columns is checked along with their types and
  // whether they take NULL.
  EXPECT_EQ(raw->Rows("SELECT column_name, data_type, is_nullable FROM information_schema.columns "
                      "WHERE table_schema = 'dbo' AND table_name = 'tst_item' ORDER BY ordinal_position"),
            (std::vector<std::vector<std::string>>{{"tst_id", "bigint", "NO"},
                                                   {"tst_moddate", "text", "NO"},
                                                   {"tst_moduser", "bigint", "NO"},
                                                   {"tst_kurzbez", "character varying", "NO"},
                                                   {"tst_langbez", "character varying", "YES"},
                                                   {"tst_aktiv", "integer", "NO"},
                                                   {"tst_wert", "double precision", "YES"},
                                                   {"tst_preis", "bigint", "YES"},
                                                   {"tst_idlieferant", "bigint", "YES"},
                                                   {"tst_gueltigab", "text", "YES"},
                                                   {"tst_blob", "bytea", "YES"}}));
  // The primary key brings an index of its own; with that filtered out, the one left is the index
  // on the short name.
  EXPECT_EQ(raw->Scalar("SELECT indexname FROM pg_indexes WHERE schemaname = 'dbo' AND tablename = 'tst_item' "
                        "AND indexname <> 'tst_item_pkey'"),
            "tst_item__index_tst_kurzbez_asc");
}

// A view written as the system writes them: the tables quoted with their owner, the columns
// unquoted; read back under the definitions' spelling.
TEST_F(PostgresBackend, ViewsNamingColumnsUnquotedReachTheTablesOfTheDefinitions) {
  ASSERT_TRUE(ws.Begin(V_LockList()));
  V_TestItem* supplier = NewItem(&ws, L"Supplier");
  ASSERT_NE(ws.Insert(supplier), nullptr);
  V_TestItem* part = NewItem(&ws, L"Part");
  // The part points to the supplier's key, which the view joins on; the supplier itself points to
  // nothing.
  part->idLieferant = supplier->GetKid();
  ASSERT_NE(ws.Insert(part), nullptr);
  ASSERT_TRUE(ws.Commit());
  ASSERT_TRUE(
      db->ExecuteSQL(L"CREATE VIEW  \"dbo\".\"TST_PARTS\"  AS SELECT P.TST_ID, P.TST_KURZBEZ, "
                     L"S.TST_KURZBEZ AS SUPPLIER, MAX(P.TST_MODDATE) AS NEWEST FROM  \"dbo\".\"TST_ITEM\"  P "
                     L"JOIN  \"dbo\".\"TST_ITEM\"  S ON S.TST_ID = P.TST_IDLIEFERANT "
                     L"GROUP BY P.TST_ID, P.TST_KURZBEZ, S.TST_KURZBEZ"))
      << Text();
  std::unique_ptr<V_DynamicDataObjectSequence> rows(ws.DynamicSQLFind(L"SELECT * FROM  \"dbo\".\"TST_PARTS\" "));
  ASSERT_NE(rows, nullptr) << Text();
  // Two items are stored, but the inner join drops the supplier, which has no supplier of its own,
  // so one row is left.
  ASSERT_EQ(rows->GetAnzahl(), 1);
  // A reference into rows, valid only as long as that sequence lives.
  const X_DataTypeKeyList& row = rows->GetElement(0)->GetValueList();
  // PostgreSQL folds unquoted names to lower case and reports tst_id; the lookup with capitals
  // works because the spelling of the definitions is put back.
  EXPECT_EQ(row.GetKid(L"TST_ID"), part->GetKid());
  EXPECT_EQ(row.GetString(L"TST_KURZBEZ"), V_LStringW(L"Part"));
  EXPECT_EQ(row.GetString(L"SUPPLIER"), V_LStringW(L"Supplier"));
  EXPECT_NE(row.GetAt(L"NEWEST"), nullptr);
  // A name spelled in the statement comes back as spelled there.
  std::unique_ptr<V_DynamicDataObjectSequence> spelled(
      ws.DynamicSQLFind(L"SELECT tst_kurzbez AS Short_Name FROM  \"dbo\".\"TST_PARTS\" "));
  ASSERT_NE(spelled, nullptr) << Text();
  EXPECT_EQ(spelled->GetElement(0)->GetValueList().GetString(L"Short_Name"), V_LStringW(L"Part"));
}

TEST_F(PostgresBackend, ConnectionNamesAreUrisOrKeyValuePairsAndThePasswordIsNeverShown) {
  const std::string conninfo = Utf8(store->Name());  // "host=<folder> dbname=... user=... dbname=<test db>"
  // Cuts one value out of the string. dbname occurs twice and the later one counts, so last
  // searches from the end. For the final pair no space follows: find returns npos, the length
  // becomes huge and substr stops at the end of the string.
  auto value = [&conninfo](const std::string& key, bool last) {
    const size_t at = last ? conninfo.rfind(" " + key + "=") : conninfo.find(key + "=");
    if (at == std::string::npos) return std::string();
    const size_t from = conninfo.find('=', at) + 1;
    return conninfo.substr(from, conninfo.find(' ', from) - from);
  };
  const std::string folder = value("host", false);
  const std::string database = value("dbname", true);
  const std::string user = value("user", false);
  std::string encoded;  // the folder, percent-encoded for the URI's query
  // A slash becomes %2F, so "/tmp/pg" turns into "%2Ftmp%2Fpg"; other characters are copied as
  // they are.
  for (char c : folder) encoded += c == '/' ? std::string("%2F") : std::string(1, c);
  // Nothing stands between the second and third slash, so the URI names no host there; the socket
  // folder goes into the query instead.
  const std::string uri = "postgresql:///" + database + "?host=" + encoded + (user.empty() ? "" : "&user=" + user);
  for (const std::string& name : {uri, conninfo}) {
    SCOPED_TRACE(name);
    std::unique_ptr<IDataBase> other(VCreateDataBase());
    ASSERT_TRUE(other->Open(V_DbValueCodec::FromUtf8(name), L"", L"", false)) << Text();
    V_WorkSpace reader;
    ASSERT_TRUE(reader.ConnectTo(other.get()));
    // Opening alone doesn't show which database was reached; the count succeeds only where
    // TST_ITEM exists.
    std::unique_ptr<V_DynamicDataObjectSequence> rows(reader.DynamicSQLFind(L"SELECT count(*) AS N FROM TST_ITEM"));
    ASSERT_NE(rows, nullptr) << Text();
  }
  struct Case {
    std::wstring name;
    std::wstring password;
  };
  // The password comes in three ways: as a pair in the name, inside a URI, and as an argument of
  // its own.
  const Case failing[] = {
      {L"host=/no/such/folder dbname=x user=u password=hunter2", L""},
      {L"postgresql://u:hunter2@/x?host=/no/such/folder", L""},
      {L"host=/no/such/folder dbname=x", L"hunter2"},
  };
  for (const Case& k : failing) {
    error.RemoveAll();
    std::unique_ptr<IDataBase> other(VCreateDataBase());
    EXPECT_FALSE(other->Open(k.name, L"", k.password, false));
    EXPECT_FALSE(other->IsOpen());
    EXPECT_TRUE(Has(DBL_ERR_NOT_OPEN)) << Text();
    // The folder has to appear in the text, so hiding the password by dropping the whole name
    // wouldn't pass.
    EXPECT_NE(Text().find("/no/such/folder"), std::string::npos) << Text();
    EXPECT_EQ(Text().find("hunter2"), std::string::npos) << Text();
  }
}

// The server ends the session (a restart, a network cut): the call that finds it answers false with
// the server's text; nothing crashes; the next call connects again. An open transaction is reported
// lost and nothing of it is stored.
TEST_F(PostgresBackend, ALostSessionIsAnErrorAndTheNextCallConnectsAgain) {
  const auto stored = NewItem(&ws, L"Stored");
  ASSERT_TRUE(ws.Begin(V_LockList()));
  ASSERT_NE(ws.Insert(stored), nullptr);
  ASSERT_TRUE(ws.Commit());
  // A search pattern that is never inserted; its short name picks out the stored item.
  V_TestItem probe;
  probe.kurzBez = L"Stored";

  DropSessions();
  std::unique_ptr<IStorableSequenz> lost(ws.MultiFind(&probe));
  EXPECT_EQ(lost, nullptr);
  // The stem matches both "terminating" and "terminated", as the wording can differ.
  EXPECT_NE(Text().find("terminat"), std::string::npos) << Text();
  error.RemoveAll();
  std::unique_ptr<IStorableSequenz> again(ws.MultiFind(&probe));
  ASSERT_NE(again, nullptr) << Text();
  EXPECT_EQ(again->GetAnzahl(), 1);

  ASSERT_TRUE(ws.Begin(V_LockList()));
  ASSERT_NE(ws.Insert(NewItem(&ws, L"Unfinished")), nullptr);
  DropSessions();
  error.RemoveAll();
  // The loss may show up at the insert or at the commit, and either will do. If the insert returns
  // null, && skips the commit.
  EXPECT_FALSE(ws.Insert(NewItem(&ws, L"Later")) != nullptr && ws.Commit());
  EXPECT_FALSE(error.IsEmpty());
  // The transaction is over without a call to roll it back; otherwise the Begin below would meet
  // one still open.
  EXPECT_FALSE(ws.IsInTransaction());
  // Only "Stored" is there: "Unfinished" went with its session, and "Later" was never committed.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "1");
  error.RemoveAll();
  ASSERT_TRUE(ws.Begin(V_LockList())) << Text();
  ASSERT_NE(ws.Insert(NewItem(&ws, L"After")), nullptr) << Text();
  ASSERT_TRUE(ws.Commit()) << Text();
  // "Stored" and "After" make two.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "2");
  // The database's own connection finds its session lost on its next use, and then works again.
  EXPECT_FALSE(db->SetTableVersion(L"TST_ITEM", 9));
  EXPECT_NE(Text().find("server closed the connection"), std::string::npos) << Text();
  EXPECT_TRUE(db->SetTableVersion(L"TST_ITEM", 9)) << Text();
  EXPECT_EQ(db->GetTableVersion(L"TST_ITEM"), 9);
}

TEST_F(PostgresBackend, TheServersErrorTextsReachTheCaller) {
  struct Case {
    const wchar_t* statement;
    const char* says;
  };
  // The last statement must be refused as a whole. If its parts ran one by one, the table would be
  // emptied and dropped, which the check after the loop would notice.
  const Case cases[] = {
      {L"DROP TABLE NO_SUCH_TABLE", "does not exist"},
      {L"SELEC 1", "syntax error"},
      {L"DELETE FROM TST_ITEM; DROP TABLE TST_ITEM", "multiple commands"},
  };
  for (const Case& k : cases) {
    error.RemoveAll();
    EXPECT_FALSE(db->ExecuteSQL(k.statement)) << Utf8(k.statement);
    EXPECT_NE(Text().find(k.says), std::string::npos) << Text();
  }
  // The name is in lower case because the catalog keeps it as the server folded it.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM information_schema.tables WHERE table_name = 'tst_item'"), "1");
}

}  // namespace

// A machine without the PostgreSQL client library: SQLite files open as ever, a PostgreSQL name is
// refused with an error that says what is missing (and never shows the password); no server needed.
TEST(PostgresClientLibrary, AMissingLibraryRefusesPostgresNamesWithAClearError) {
  // Set before the first Open of this test, so the attempt to load the library goes to a path that
  // doesn't exist.
  V_DbTestHooks::SetPqLibraryName("/no/such/folder/libpq.so.5");
  // The destructor resets the hook however the test ends, so the changed name doesn't carry over
  // to later tests in the same process. Declared first, it runs last, after the databases of this
  // test are gone.
  struct Restore {
    ~Restore() { V_DbTestHooks::SetPqLibraryName(""); }
  } restore;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  for (const std::wstring name : {L"host=/tmp dbname=x user=u password=hunter2", L"postgresql://u:hunter2@/x"}) {
    SCOPED_TRACE(Utf8(V_LStringW(name)));
    error.RemoveAll();
    std::unique_ptr<IDataBase> db(VCreateDataBase());
    EXPECT_FALSE(db->Open(name, L"", L"", false));
    EXPECT_FALSE(db->IsOpen());
    const std::string text = Utf8(error.ToText());
    EXPECT_NE(text.find("PostgreSQL client library (libpq"), std::string::npos) << text;
    // The path that was tried has to be in the message, so that the reader can see where the
    // library was looked for.
    EXPECT_NE(text.find("/no/such/folder/libpq.so.5"), std::string::npos) << text;
    EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
  }
  // The hook is still in force here, so this shows that a SQLite file opens without the PostgreSQL
  // library.
  TempDir dir;
  std::unique_ptr<IDataBase> file(VCreateDataBase());
  EXPECT_TRUE(file->Open(L"plain.db", V_DbValueCodec::FromUtf8(dir.Path()), L"", true)) << Utf8(error.ToText());
}
