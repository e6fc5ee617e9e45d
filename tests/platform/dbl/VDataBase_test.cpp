/*
 * Drives a database object made by VCreateDataBase through opening, registering table definitions,
 * running statements, keeping table versions and handing out kids. Outcomes are mostly checked
 * over a second, plain connection (RawDb or store->Raw) on the same database, so a check sees what
 * was really committed and not just what the object under test answers. Plain TEST cases work on
 * SQLite files in a TempDir of their own; TEST_P cases run per backend and take names, raw
 * connections and SQL variants from the store. Failures are read from an Errors object, which has
 * to exist before the call it watches and gathers entries until RemoveAll. The later tests add a
 * V_WorkSpace on top, to show that reads and writes follow the state of the registered tables.
 */
#include "dbl/VDataBase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "DblTestSupport.h"

using dbltest::RawDb;
using dbltest::TempDir;
using dbltest::Utf8;

namespace {

// Collects what the database reports while it lives.
struct Errors {
  // Declared before the cookie, whose initializer takes its address: members are built in this
  // order and destroyed in reverse, so the cookie is gone before the error it points to.
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::string Text() const { return Utf8(error.ToText()); }
  // Searches whatever has gathered since the last RemoveAll, so a true answer does not say which
  // call reported the code. A test that judges a single step clears the entries first.
  bool Has(int code) const {
    for (const auto& e : error.Entries()) {
      if (e.code == code) return true;
    }
    return false;
  }
};

// A database test on one backend (the parameter): the database is store->Name() below
// store->AppPath(); on SQLite a file of the given name in dir, on PostgreSQL the store's database.
class DataBaseOnBackend : public ::testing::TestWithParam<std::string> {
 protected:
  // After a skip here googletest does not run the test body. That is why the bodies use store
  // without a null check, although it stays empty when the server is absent.
  void SetUp() override {
    if (!dbltest::TestStore::Available(GetParam())) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    store = std::make_unique<dbltest::TestStore>(GetParam(), dir);
  }
  // Lets one test body serve both backends. A test that opens its database a second time has to
  // pass the same file name again, since on SQLite another name is another database.
  bool Open(IDataBase& db, const std::string& file, bool create) {
    return db.Open(store->Name(file), store->AppPath(), L"", create);
  }

  // Must stay above store, which is built from it: in this order the store is destroyed while the
  // folder still exists.
  TempDir dir;
  std::unique_ptr<dbltest::TestStore> store;
};

// Supplies the parameter, a backend name, that SetUp hands to TestStore::Available. A TEST_P suite
// that is not instantiated has no cases to run.
DBL_ON_BOTH_BACKENDS(DataBaseOnBackend);

}  // namespace

TEST(VDataBase, OpenMakesAWalDatabaseFileBelowTheApplicationPath) {
  TempDir dir;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  EXPECT_FALSE(db->IsOpen());
  ASSERT_TRUE(db->Open(L"glas.db", dir.WPath(), L"", true));
  EXPECT_TRUE(db->IsOpen());
  EXPECT_EQ(db->GetConnectionName(), V_LStringW(L"glas.db"));
  ASSERT_TRUE(std::filesystem::exists(dir.File("glas.db")));
  RawDb raw(dir.File("glas.db"));
  // WAL mode is recorded in the database file itself, so a second connection reports it too. A
  // setting that held just for the connection of db would not show up here.
  EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
  // Both bookkeeping tables are there straight after Open, before any definition is registered.
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_schema WHERE name IN ('DBL_TABLEVERSION', 'DBL_KIDSEQUENCE')"),
            "2");
  EXPECT_TRUE(db->Close());
  // Close answers whether it ended an open connection, so the repeat answers false.
  EXPECT_FALSE(db->Close());
  EXPECT_FALSE(db->IsOpen());
}

TEST(VDataBase, ConnectionNamesResolveToFilesOrAreRefused) {
  struct Case {
    const wchar_t* name;
    const wchar_t* appPath;
    const char* file;  // empty: refused
  };
  // The rules, row by row: a relative name is joined to the application path with exactly one
  // slash, backslashes turn into slashes ("data\glas.db" below "C:\app" gives
  // "C:/app/data/glas.db"), and an absolute name ignores the application path. Server addresses
  // and key=value texts with host or dbname are refused, even with blanks around them, while
  // "file=x.db" is still a file name. SQLite recognises a URI by a leading "file:", so with an
  // empty application path the result gets "./" in front.
  const Case cases[] = {
      {L"glas.db", L"/opt/app", "/opt/app/glas.db"},
      {L"glas.db", L"/opt/app/", "/opt/app/glas.db"},
      {L"data\\glas.db", L"C:\\app", "C:/app/data/glas.db"},
      {L"/var/lib/glas.db", L"/opt/app", "/var/lib/glas.db"},
      {L"file=x.db", L"/a", "/a/file=x.db"},
      {L"", L"/opt/app", ""},
      {L"postgresql://user@server/glas", L"/opt/app", ""},
      {L"postgres://server", L"/opt/app", ""},
      {L"host=server dbname=glas", L"/opt/app", ""},
      {L"  dbname = glas", L"/opt/app", ""},
      // Never an SQLite URI: "file:" names and "?" stay part of a file name.
      {L"file:x.db?mode=ro", L"", "./file:x.db?mode=ro"},
      {L"file:/srv/x.db?vfs=unix-none&immutable=1", L"", "./file:/srv/x.db?vfs=unix-none&immutable=1"},
      {L"file:x.db?nolock=1", L"/opt/app", "/opt/app/file:x.db?nolock=1"},
      {L"x.db?mode=memory", L"/opt/app", "/opt/app/x.db?mode=memory"},
      {L":memory:", L"", ""},
      {L":memory:", L"/opt/app", ""},
  };
  for (const Case& k : cases) {
    V_Error error;
    EXPECT_EQ(V_DataBase::ResolveFileName(k.name, k.appPath, error), k.file) << Utf8(k.name);
    // Path and error must agree: a refusal has to give its reason, and a resolved name must not
    // leave an error behind.
    EXPECT_EQ(error.IsEmpty(), std::string(k.file) != "") << Utf8(k.name);
  }
}

TEST(VDataBase, OpenFailuresAnswerFalseWithAClearError) {
  TempDir dir;
  struct Case {
    const wchar_t* name;
    bool create;
    const char* mentions;
  };
  // The create flag makes a missing file but no missing folders, hence the failure of
  // "missing/sub/glas.db" although it is set. The server address is turned down because of its
  // form, so no server has to be reachable for this test.
  const Case cases[] = {
      {L"missing/sub/glas.db", true, "could not be opened"},
      {L"absent.db", false, "could not be opened"},
      {L"postgresql://server/glas", true, "PostgreSQL"},
  };
  for (const Case& k : cases) {
    // Made anew for each case, so that the text of an earlier failure cannot satisfy the search
    // below.
    Errors errors;
    std::unique_ptr<IDataBase> db(VCreateDataBase());
    EXPECT_FALSE(db->Open(k.name, dir.WPath(), L"", k.create)) << Utf8(k.name);
    EXPECT_FALSE(db->IsOpen());
    EXPECT_NE(errors.Text().find(k.mentions), std::string::npos) << errors.Text();
  }
  // An open without the create flag must not leave an empty file behind, or the next such open
  // would find a database there.
  EXPECT_FALSE(std::filesystem::exists(dir.File("absent.db")));
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(db->Open(L"one.db", dir.WPath(), L"", true));
  // One object holds one connection. A second Open while the first stands is a usage error, even
  // though the file named is a different one.
  EXPECT_FALSE(db->Open(L"two.db", dir.WPath(), L"", true));
  EXPECT_TRUE(errors.Has(DBL_ERR_USAGE));
}

TEST(VDataBase, RegisterMakesTheTableWithItsColumnsIndexesAndVersion) {
  TempDir dir;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(db->Open(L"t.db", dir.WPath(), L"", true));
  std::unique_ptr<V_DataContainerDef> def(dbltest::V_TestItem::CreateStaticDataContainerDef());
  ASSERT_TRUE(db->RegisterDataContainerDef(def.get()));
  const V_DataContainerDef* registered = db->GetRegisteredDataContainerDef(L"TST_ITEM");
  ASSERT_NE(registered, nullptr);
  EXPECT_NE(registered, def.get());  // a copy: the caller may drop its own
  RawDb raw(dir.File("t.db"));
  // Each row is column name, declared type, NOT NULL flag and place in the primary key, all as
  // text. TST_ID is the key and therefore reads "1", "1"; TST_LANGBEZ may be NULL and reads "0",
  // "0".
  const std::vector<std::vector<std::string>> expected = {
      {"TST_ID", "INTEGER", "1", "1"},
      {"TST_MODDATE", "TEXT", "1", "0"},
      {"TST_MODUSER", "INTEGER", "1", "0"},
      {"TST_KURZBEZ", "VARCHAR(20)", "1", "0"},
      {"TST_LANGBEZ", "VARCHAR(100)", "0", "0"},
      {"TST_AKTIV", "INTEGER", "1", "0"},
      {"TST_WERT", "REAL", "0", "0"},
      {"TST_PREIS", "INTEGER", "0", "0"},
      {"TST_IDLIEFERANT", "INTEGER", "0", "0"},
      {"TST_GUELTIGAB", "TEXT", "0", "0"},
      {"TST_BLOB", "BLOB", "0", "0"},
  };
  EXPECT_EQ(raw.Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('TST_ITEM') ORDER BY cid"), expected);
  EXPECT_EQ(raw.Rows("SELECT name, tbl_name FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'TST_ITEM'"),
            (std::vector<std::vector<std::string>>{{"TST_ITEM__INDEX_TST_KURZBEZ_ASC", "TST_ITEM"}}));
  // The version that the definition carries is stored when its table is made;
  // AnExistingTableIsLeftAsItIs relies on this 3 as its starting point.
  EXPECT_EQ(db->GetTableVersion(L"TST_ITEM"), 3);
}

// SQLite keeps index names in one namespace for the whole database, so two tables that both define
// INDEX_TST_KURZBEZ_ASC would collide. The stored name therefore puts the table and two
// underscores in front, as in TST_OTHER__INDEX_TST_KURZBEZ_ASC.
TEST(VDataBase, ReusedLogicalIndexNamesWorkOnTwoTables) {
  TempDir dir;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(db->Open(L"t.db", dir.WPath(), L"", true));
  std::unique_ptr<V_DataContainerDef> first(dbltest::V_TestItem::CreateStaticDataContainerDef(L"TST_ITEM"));
  std::unique_ptr<V_DataContainerDef> second(dbltest::V_TestItem::CreateStaticDataContainerDef(L"TST_OTHER"));
  ASSERT_TRUE(db->RegisterDataContainerDef(first.get()));
  ASSERT_TRUE(db->RegisterDataContainerDef(second.get()));
  // The prefix belongs to the database alone: the registered definition goes on answering the
  // short name.
  EXPECT_EQ(db->GetRegisteredDataContainerDef(L"TST_OTHER")->GetIndizes().GetAt(0)->GetName(),
            V_LStringW(L"INDEX_TST_KURZBEZ_ASC"));
  RawDb raw(dir.File("t.db"));
  EXPECT_EQ(raw.Rows("SELECT name, tbl_name FROM sqlite_schema WHERE type = 'index' AND name LIKE '%INDEX_TST%' "
                     "ORDER BY name"),
            (std::vector<std::vector<std::string>>{{"TST_ITEM__INDEX_TST_KURZBEZ_ASC", "TST_ITEM"},
                                                   {"TST_OTHER__INDEX_TST_KURZBEZ_ASC", "TST_OTHER"}}));
  // Both tables take rows and answer finds on the indexed column.
  V_WorkSpace ws;
  ws.SetCurUser(V_ID(1));
  ASSERT_TRUE(ws.ConnectTo(db.get()));
  ASSERT_TRUE(ws.Begin(V_LockList()));
  for (const wchar_t* table : {L"TST_ITEM", L"TST_OTHER"}) {
    dbltest::V_TestItem* item = dbltest::NewItem(&ws, V_LStringW(L"in ") + table);
    // Both tables come from the same class, so the item has to be pointed at its table before
    // Insert; the probe below needs the same before Find.
    item->UseTable(table);
    ASSERT_NE(ws.Insert(item), nullptr);
  }
  ASSERT_TRUE(ws.Commit());
  for (const wchar_t* table : {L"TST_ITEM", L"TST_OTHER"}) {
    dbltest::V_TestItem probe;
    probe.UseTable(table);
    probe.kurzBez = V_LStringW(L"in ") + table;
    EXPECT_NE(ws.Find(&probe), nullptr) << Utf8(table);
    // INDEXED BY makes SQLite reject the statement when the named index is missing or cannot serve
    // the condition. The answer "1" thus proves the index usable, where a plain query would fall
    // back to a table scan and pass anyway.
    EXPECT_EQ(raw.Scalar(std::string("SELECT count(*) FROM ") + Utf8(table) + " INDEXED BY " + Utf8(table) +
                         "__INDEX_TST_KURZBEZ_ASC WHERE TST_KURZBEZ = 'in " + Utf8(table) + "'"),
              "1");
  }
}

TEST(VDataBase, RegisteringAViewDefinitionMakesNoTable) {
  TempDir dir;
  std::unique_ptr<IDataBase> db(dbltest::OpenTestDb(dir));
  V_DataContainerDef view(L"TST_ITEMVIEW", L"");
  view.SetIsView(true);
  view.AddKidColumnPrimaryKey(L"ITEM");
  view.AddStringColumn(L"TST_KURZBEZ", 20);
  // SQLite cannot index a view, so registering has to pass over this entry instead of failing on
  // it.
  view.AddIndex(V_IndexDef(L"INDEX_TST_KURZBEZ_ASC", L"TST_KURZBEZ", false, true));
  ASSERT_TRUE(db->RegisterDataContainerDef(&view));
  RawDb raw(dir.File("test.db"));
  // The trailing % also catches an index, whose stored name would begin with TST_ITEMVIEW__, so
  // the count of 0 covers the table and its index at once.
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'TST_ITEMVIEW%'"), "0");
  ASSERT_TRUE(
      db->ExecuteSQL(L"CREATE VIEW  \"dbo\".\"TST_ITEMVIEW\"  AS SELECT TST_ID AS ITEM, TST_KURZBEZ FROM "
                     L" \"dbo\".\"TST_ITEM\" "));
  EXPECT_EQ(raw.Scalar("SELECT type FROM sqlite_schema WHERE name = 'TST_ITEMVIEW'"), "view");
  // instr answers 0 when the text is not found. The qualifier has to be gone from the stored view
  // text and not just from the outer CREATE, because each connection that reads the view runs that
  // text.
  EXPECT_EQ(raw.Scalar("SELECT instr(sql, 'dbo') FROM sqlite_schema WHERE name = 'TST_ITEMVIEW'"), "0");
}

// Registering a newer definition succeeds but alters nothing in the database: still 11 columns
// without TST_NEU, one index instead of two, and stored version 3. The registered definition
// meanwhile answers 4, and it is this gap between the two numbers that shows an upgrade is due.
TEST(VDataBase, AnExistingTableIsLeftAsItIs) {
  TempDir dir;
  std::unique_ptr<IDataBase> db(dbltest::OpenTestDb(dir));
  std::unique_ptr<V_DataContainerDef> newer(dbltest::V_TestItem::CreateStaticDataContainerDef());
  newer->SetVersionNumber(4);
  newer->AddIntColumn(L"TST_NEU");
  newer->AddIndex(V_IndexDef(L"INDEX_TST_NEU_ASC", L"TST_NEU", false, true));
  ASSERT_TRUE(db->RegisterDataContainerDef(newer.get()));
  RawDb raw(dir.File("test.db"));
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM pragma_table_info('TST_ITEM')"), "11");
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'TST_ITEM'"), "1");
  EXPECT_EQ(db->GetTableVersion(L"TST_ITEM"), 3);
  EXPECT_EQ(db->GetRegisteredDataContainerDef(L"TST_ITEM")->GetVersionNumber(), 4);
}

TEST(VDataBase, RegisterRefusesWhatItCannotUse) {
  TempDir dir;
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  V_DataContainerDef def(L"TST_A");
  def.AddKidColumnPrimaryKey(L"A_ID");
  EXPECT_FALSE(db->RegisterDataContainerDef(&def));  // not open
  EXPECT_TRUE(errors.Has(DBL_ERR_NOT_OPEN));
  ASSERT_TRUE(db->Open(L"t.db", dir.WPath(), L"", true));
  EXPECT_FALSE(db->RegisterDataContainerDef(nullptr));
  V_DataContainerDef badIndex(L"TST_B");
  badIndex.AddKidColumnPrimaryKey(L"B_ID");
  // The index names a column that the definition lacks. The table must not be left behind without
  // its index, hence the count of 0 at the end.
  badIndex.AddIndex(V_IndexDef(L"INDEX_B", L"B_MISSING", false, true));
  EXPECT_FALSE(db->RegisterDataContainerDef(&badIndex));
  EXPECT_NE(errors.Text().find("B_MISSING"), std::string::npos) << errors.Text();
  RawDb raw(dir.File("t.db"));
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'TST_B'"), "0");
}

TEST(VDataBase, StatementExecutionBindsValuesAndRunsOneStatement) {
  TempDir dir;
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(db->Open(L"t.db", dir.WPath(), L"", true));
  ASSERT_TRUE(db->ExecuteSQL(L"CREATE TABLE  \"dbo\".\"TST_RAW\"  (ID INTEGER PRIMARY KEY, TXT TEXT)"));
  // The entry with the zero character needs its explicit length of 10 (3 letters, the zero, 6
  // letters): built from the bare literal, the string would end after "nul" and test nothing.
  const std::wstring nasty[] = {L"x' OR '1'='1", L"'; DROP TABLE TST_RAW; --",     L"a;b",
                                L"/* c */",      std::wstring(L"nul\0inside", 10), L"\"dbo\".\"TST_RAW\""};
  int id = 0;
  for (const std::wstring& value : nasty) {
    // Values are bound in the order they are added, the first to ?1 and the second to ?2. The ids
    // run from 1 to 6, so ORDER BY ID below brings the rows back in the order of the array.
    V_SqlStatement insert(L"INSERT INTO  \"dbo\".\"TST_RAW\"  (ID, TXT) VALUES (?1, ?2)");
    insert.AddValue(V_SqlValue::Integer(++id));
    insert.AddValue(V_SqlValue::Text(V_LStringW(value)));
    ASSERT_TRUE(db->ExecuteStatement(insert)) << errors.Text();
  }
  RawDb raw(dir.File("t.db"));
  auto rows = raw.Rows("SELECT TXT FROM TST_RAW ORDER BY ID");
  ASSERT_EQ(rows.size(), std::size(nasty));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0], Utf8(V_LStringW(nasty[i])));

  // A literal that holds the qualifier stays as written.
  ASSERT_TRUE(db->ExecuteSQL(L"INSERT INTO \"dbo\".\"TST_RAW\" (ID, TXT) VALUES (99, 'see \"dbo\".\"X\"')"));
  EXPECT_EQ(raw.Scalar("SELECT TXT FROM TST_RAW WHERE ID = 99"), "see \"dbo\".\"X\"");

  // Cleared before each expected failure, so that the text found afterwards stems from that
  // statement.
  errors.error.RemoveAll();
  EXPECT_FALSE(db->ExecuteSQL(L"DELETE FROM TST_RAW WHERE ID = 1; DROP TABLE TST_RAW"));
  EXPECT_NE(errors.Text().find("more than one statement"), std::string::npos) << errors.Text();
  // Six rows from the loop and the one with ID 99 make 7. The text was refused as a whole: had its
  // first part run, the row with ID 1 would be missing and the count would be 6.
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM TST_RAW"), "7");
  errors.error.RemoveAll();
  EXPECT_FALSE(db->ExecuteSQL(L"DROP TABLE NO_SUCH_TABLE"));
  EXPECT_NE(errors.Text().find("no such table"), std::string::npos) << errors.Text();
  // A caller may pass an error object of its own, and the failure must then be found in it.
  V_Error own;
  EXPECT_FALSE(db->ExecuteSQL(L"SELEC 1", &own));
  EXPECT_FALSE(own.IsEmpty());
}

// A set of registrations makes its tables in one transaction: none is seen by another connection
// before the set ends, a table that fails is left out alone, and closing the database ends the set.
TEST_P(DataBaseOnBackend, RegistrationsOfASetMakeTheirTablesTogether) {
  // Opens a new raw connection at each call, so it counts committed tables and not those still
  // pending in the transaction of db. upper() makes the comparison independent of the case in
  // which the server stores unquoted names.
  const auto tableCount = [&](const char* table) {
    return store->Raw("t.db")->Scalar(
        std::string(store->Pick("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '",
                                "SELECT count(*) FROM information_schema.tables WHERE upper(table_name) = '")) +
        table + "'");
  };
  // Answers an empty text when the table has no version row, which is what TST_BAD is held against
  // below.
  const auto version = [&](const char* table) {
    return store->Raw("t.db")->Scalar(std::string("SELECT VERSION FROM DBL_TABLEVERSION WHERE upper(TABLENAME) = '") +
                                table + "'");
  };
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(Open(*db, "t.db", true));
  std::unique_ptr<V_DataContainerDef> first(dbltest::V_TestItem::CreateStaticDataContainerDef(L"TST_ITEM"));
  std::unique_ptr<V_DataContainerDef> second(dbltest::V_TestItem::CreateStaticDataContainerDef(L"TST_OTHER"));
  V_DataContainerDef badIndex(L"TST_BAD");
  badIndex.AddKidColumnPrimaryKey(L"B_ID");
  badIndex.AddIndex(V_IndexDef(L"INDEX_B", L"B_MISSING", false, true));

  db->BeginRegistrations();
  EXPECT_TRUE(db->RegisterDataContainerDef(first.get())) << errors.Text();
  // Placed between two good registrations on purpose: the failure must neither undo TST_ITEM
  // before it nor keep TST_OTHER after it from being made.
  EXPECT_FALSE(db->RegisterDataContainerDef(&badIndex));
  EXPECT_TRUE(db->RegisterDataContainerDef(second.get()));
  EXPECT_EQ(tableCount("TST_ITEM"), "0") << "not committed before the set ends";
  EXPECT_TRUE(db->EndRegistrations()) << errors.Text();
  EXPECT_EQ(tableCount("TST_ITEM"), "1");
  EXPECT_EQ(tableCount("TST_OTHER"), "1");
  EXPECT_EQ(tableCount("TST_BAD"), "0");
  EXPECT_EQ(version("TST_ITEM"), "3");
  EXPECT_EQ(version("TST_OTHER"), "3");
  EXPECT_EQ(version("TST_BAD"), "");
  EXPECT_TRUE(db->EndRegistrations()) << "ending no set does nothing";

  // A set whose tables all exist writes nothing; registering alone still commits at once.
  std::unique_ptr<V_DataContainerDef> third(dbltest::V_TestItem::CreateStaticDataContainerDef(L"TST_THIRD"));
  // TST_ITEM exists already, so this set has nothing to make. The registration of TST_THIRD after
  // it shows that the set has really ended: were it still open, the table would not yet be visible
  // to the raw connection.
  db->BeginRegistrations();
  EXPECT_TRUE(db->RegisterDataContainerDef(first.get()));
  EXPECT_TRUE(db->EndRegistrations());
  EXPECT_TRUE(db->RegisterDataContainerDef(third.get()));
  EXPECT_EQ(tableCount("TST_THIRD"), "1");

  // Rows go into the tables of a set as into any other.
  V_WorkSpace ws;
  ws.SetCurUser(V_ID(1));
  ASSERT_TRUE(ws.ConnectTo(db.get()));
  ASSERT_TRUE(ws.Begin(V_LockList()));
  dbltest::V_TestItem* item = dbltest::NewItem(&ws, L"in other");
  item->UseTable(L"TST_OTHER");
  ASSERT_NE(ws.Insert(item), nullptr);
  ASSERT_TRUE(ws.Commit());
  // Releases the workspace's hold on the database before the Close further down.
  ws.DisConnect();

  std::unique_ptr<V_DataContainerDef> fourth(dbltest::V_TestItem::CreateStaticDataContainerDef(L"TST_FOURTH"));
  db->BeginRegistrations();
  EXPECT_TRUE(db->RegisterDataContainerDef(fourth.get()));
  // Closing in the middle of a set commits it; a rollback would lose TST_FOURTH, whose
  // registration has already answered true.
  EXPECT_TRUE(db->Close());
  EXPECT_EQ(tableCount("TST_FOURTH"), "1") << "closing ends the set";
}

TEST_P(DataBaseOnBackend, TableVersionsAreKeptPerTableName) {
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  // Three answers to keep apart: -1 when the database is not open, 0 when it is open but holds no
  // entry for the name, otherwise the stored number.
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS"), -1);
  EXPECT_FALSE(db->SetTableVersion(L"GLAS_GLAS", 1));
  ASSERT_TRUE(Open(*db, "t.db", true));
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS"), 0);
  EXPECT_TRUE(db->SetTableVersion(L"GLAS_GLAS", 5));
  // The quote and the dashes are part of the name. It gets an entry of its own with 7, and neither
  // this call nor the next one touches the other's entry.
  EXPECT_TRUE(db->SetTableVersion(L"GLAS_GLAS'; --", 7));
  // Setting a version again replaces the entry, here 5 by 6.
  EXPECT_TRUE(db->SetTableVersion(L"GLAS_GLAS", 6));
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS"), 6);
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS'; --"), 7);
  // Table names compare with their case here, so the lower-case spelling has no entry and answers
  // 0.
  EXPECT_EQ(db->GetTableVersion(L"glas_glas"), 0);
  db->Close();
  std::unique_ptr<IDataBase> again(VCreateDataBase());
  ASSERT_TRUE(Open(*again, "t.db", false));
  EXPECT_EQ(again->GetTableVersion(L"GLAS_GLAS"), 6);
}

// GetNewKid takes no database argument: it draws from the counter of the open database and falls
// back to clock kids when none is open. The two kinds stay apart at 2 to the power of 40, a limit
// written with a 64-bit 1 because shifting a plain int that far is undefined.
TEST_P(DataBaseOnBackend, KidsComeFromTheDatabaseCounterWhileItIsOpen) {
  const V_ID before = V_KidFactory::GetNewKid();
  EXPECT_GT(before.GetValue(), std::int64_t{1} << 40);  // the clock's kids
  {
    std::unique_ptr<IDataBase> db(VCreateDataBase());
    ASSERT_TRUE(Open(*db, "kids.db", true));
    const V_ID first = V_KidFactory::GetNewKid();
    const V_ID second = V_KidFactory::GetNewKid();
    EXPECT_EQ(first.GetValue(), 1);
    EXPECT_EQ(second.GetValue(), 2);
    // The counter is moved past the whole block in advance: kids 1 to 1024 are reserved, so 1025
    // is stored although just two have been drawn.
    EXPECT_EQ(store->Raw("kids.db")->Scalar("SELECT NEXTKID FROM DBL_KIDSEQUENCE"), "1025");  // a reserve of 1024
  }
  EXPECT_GT(V_KidFactory::GetNewKid().GetValue(), std::int64_t{1} << 40);
  std::unique_ptr<IDataBase> reopened(VCreateDataBase());
  ASSERT_TRUE(Open(*reopened, "kids.db", false));
  // Closing gives up the rest of the block, here 3 to 1024. Gaps between kids are therefore
  // normal, and code must not count on consecutive numbers.
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 1025);  // never a kid twice
}

TEST(VDataBase, UriShapedNamesOpenFilesOfThatName) {
  TempDir dir;
  // Relative to the current folder (an empty application path), where SQLite would read a URI.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  // The current folder belongs to the whole process, so it must be put back even when an ASSERT
  // leaves the test early. Declared after dir, this object is destroyed first, and the process has
  // left the temporary folder before that is cleared away.
  struct Restore {
    std::filesystem::path path;
    ~Restore() { std::filesystem::current_path(path); }
  } restore{before};
  {
    Errors errors;
    std::unique_ptr<IDataBase> db(VCreateDataBase());
    ASSERT_TRUE(db->Open(L"file:u.db?immutable=1&nolock=1", L"", L"", true)) << errors.Text();
    std::unique_ptr<V_DataContainerDef> def(dbltest::V_TestItem::CreateStaticDataContainerDef());
    ASSERT_TRUE(db->RegisterDataContainerDef(def.get()));
    V_WorkSpace ws;
    ws.SetCurUser(V_ID(1));
    ASSERT_TRUE(ws.ConnectTo(db.get()));
    ASSERT_TRUE(ws.Begin(V_LockList()));
    ASSERT_NE(ws.Insert(dbltest::NewItem(&ws, L"written")), nullptr);  // an immutable file takes no writes
    ASSERT_TRUE(ws.Commit()) << errors.Text();
  }
  EXPECT_TRUE(std::filesystem::exists(dir.File("file:u.db?immutable=1&nolock=1")));
  // This is the file that would have appeared if SQLite had read the name as a URI and cut it at
  // the question mark.
  EXPECT_FALSE(std::filesystem::exists(dir.File("u.db")));
  RawDb raw(dir.File("file:u.db?immutable=1&nolock=1"));
  EXPECT_EQ(raw.Scalar("SELECT TST_KURZBEZ FROM TST_ITEM"), "written");

  // An absolute path behind "file:" names a folder "file:" below the current one, which is not there.
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  EXPECT_FALSE(db->Open(V_DbValueCodec::FromUtf8("file:" + dir.File("v.db") + "?vfs=unix-none"), L"", L"", true));
  EXPECT_NE(errors.Text().find("could not be opened"), std::string::npos) << errors.Text();
  EXPECT_FALSE(std::filesystem::exists(dir.File("v.db")));
}

TEST(VDataBase, AnInMemoryDatabaseIsRefused) {
  // Both paths matter: joined to "/tmp" the name would be an ordinary file path, "/tmp/:memory:",
  // yet it has to be refused just like the bare one.
  for (const wchar_t* appPath : {L"", L"/tmp"}) {
    Errors errors;
    std::unique_ptr<IDataBase> db(VCreateDataBase());
    EXPECT_FALSE(db->Open(L":memory:", appPath, L"", true));
    EXPECT_FALSE(db->IsOpen());
    EXPECT_TRUE(errors.Has(DBL_ERR_NOT_OPEN));
    EXPECT_NE(errors.Text().find(":memory:"), std::string::npos) << errors.Text();
    EXPECT_NE(errors.Text().find("file name"), std::string::npos) << errors.Text();
  }
}

// By default SQLite takes a double-quoted name that matches no column for a string literal. A
// misspelt column would then run without complaint, and the UPDATE below would write the text
// TST_NOSUCH into the row. SQLite switches this off separately for DML and for DDL, so both kinds
// of statement are tried.
TEST(VDataBase, DoubleQuotesNameColumnsOnlyOnEveryConnection) {
  TempDir dir;
  Errors errors;
  std::unique_ptr<IDataBase> db(dbltest::OpenTestDb(dir));
  V_WorkSpace ws;
  ws.SetCurUser(V_ID(1));
  ASSERT_TRUE(ws.ConnectTo(db.get()));
  ASSERT_TRUE(ws.Begin(V_LockList()));
  ASSERT_NE(ws.Insert(dbltest::NewItem(&ws, L"kept")), nullptr);
  ASSERT_TRUE(ws.Commit());
  // Each names a column the table lacks; read as a string literal, each would run.
  const wchar_t* statements[] = {
      L"UPDATE  \"dbo\".\"TST_ITEM\"  SET TST_KURZBEZ = \"TST_NOSUCH\"",                     // DML
      L"CREATE TABLE  \"dbo\".\"TST_NOSUCHCOPY\"  AS SELECT \"TST_NOSUCH\" FROM TST_ITEM",   // DML in DDL
      L"CREATE INDEX TST_NOSUCHINDEX ON TST_ITEM (TST_KURZBEZ) WHERE \"TST_NOSUCH\" = 'x'",  // DDL
  };
  for (const wchar_t* text : statements) {
    errors.error.RemoveAll();
    EXPECT_FALSE(db->ExecuteSQL(text)) << Utf8(text);
    EXPECT_NE(errors.Text().find("no such column: TST_NOSUCH"), std::string::npos) << errors.Text();
  }
  errors.error.RemoveAll();
  // The same rule has to hold for reads through the workspace, where the literal reading would
  // answer a row with the text TST_NOSUCH.
  EXPECT_EQ(ws.DynamicSQLFind(V_SqlStatement(L"SELECT \"TST_NOSUCH\" FROM TST_ITEM")), nullptr);
  EXPECT_NE(errors.Text().find("no such column: TST_NOSUCH"), std::string::npos) << errors.Text();
  RawDb raw(dir.File("test.db"));
  EXPECT_EQ(raw.Scalar("SELECT TST_KURZBEZ FROM TST_ITEM"), "kept");
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'TST_NOSUCH%'"), "0");
}

TEST_P(DataBaseOnBackend, ATableOlderThanItsDefinitionIsRefusedUntilUpgraded) {
  // Pick takes the SQLite text first and the PostgreSQL text second. Both describe the same nine
  // columns, which the nine values of the row below fill by position.
  const std::string table = store->Pick(
      "TST_ITEM (TST_ID INTEGER NOT NULL PRIMARY KEY, TST_MODDATE TEXT NOT NULL, "
      "TST_MODUSER INTEGER NOT NULL, TST_KURZBEZ VARCHAR(20) NOT NULL, TST_AKTIV INTEGER NOT NULL, "
      "TST_WERT REAL, TST_PREIS INTEGER, TST_IDLIEFERANT INTEGER, TST_GUELTIGAB TEXT)",
      "TST_ITEM (TST_ID BIGINT NOT NULL PRIMARY KEY, TST_MODDATE TEXT NOT NULL, "
      "TST_MODUSER BIGINT NOT NULL, TST_KURZBEZ VARCHAR(20) NOT NULL, TST_AKTIV INTEGER NOT NULL, "
      "TST_WERT DOUBLE PRECISION, TST_PREIS BIGINT, TST_IDLIEFERANT BIGINT, TST_GUELTIGAB TEXT)");
  const std::string row =
      "INSERT INTO TST_ITEM VALUES (42, '2025-01-01 00:00:00.000', 1, 'old', 1, NULL, NULL, NULL, NULL)";
  if (store->IsPostgres()) {
    // The layer's own tables and schema first, as a database the layer made before.
    std::unique_ptr<IDataBase> first(VCreateDataBase());
    ASSERT_TRUE(Open(*first, "old.db", true));
  }
  {
    // The stored table lacks TST_LANGBEZ and TST_BLOB of the definition.
    if (!store->IsPostgres()) {
      // Opening and closing a bare handle puts the file in place before the raw connection opens
      // it. The layer itself is kept out, so on SQLite the table is older than any bookkeeping.
      sqlite3* made = nullptr;
      ASSERT_EQ(sqlite3_open(dir.File("old.db").c_str(), &made), SQLITE_OK);
      sqlite3_close(made);
    }
    std::unique_ptr<RawDb> maker = store->Raw("old.db");
    ASSERT_TRUE(maker->Exec("CREATE TABLE " + table));
    ASSERT_TRUE(maker->Exec(row));
  }
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(Open(*db, "old.db", false));
  std::unique_ptr<V_DataContainerDef> def(dbltest::V_TestItem::CreateStaticDataContainerDef());
  EXPECT_TRUE(db->RegisterDataContainerDef(def.get())) << "the definition is known; the table waits for its upgrade";
  V_WorkSpace ws;
  ws.SetCurUser(V_ID(1));
  ASSERT_TRUE(ws.ConnectTo(db.get()));
  std::unique_ptr<RawDb> rawDb = store->Raw("old.db");
  const RawDb& raw = *rawDb;
  // Snapshot of the old row, compared after each refused use: an operation that fails must not
  // have written anything first.
  const auto stored = raw.Rows("SELECT * FROM TST_ITEM");

  dbltest::V_TestItem probe;
  probe.SetKid(V_ID(42));
  V_SqlStatement select(L"SELECT TST_ID, TST_KURZBEZ FROM TST_ITEM");
  // Each entry answers true if its operation went through, so the loop expects false throughout.
  // Sequences go into a unique_ptr so that they are released should one be answered after all. The
  // writing entries chain their steps with &&, which stops them at the first refusal, before
  // Commit.
  const std::vector<std::pair<const char*, std::function<bool()>>> uses = {
      {"Find", [&] { return ws.Find(&probe) != nullptr; }},
      {"FindAndReload", [&] { return ws.FindAndReload(&probe) != nullptr; }},
      {"MultiFind", [&] { return std::unique_ptr<IStorableSequenz>(ws.MultiFind(&probe)) != nullptr; }},
      {"SQLFind", [&] { return std::unique_ptr<IStorableSequenz>(ws.SQLFind(&probe, select)) != nullptr; }},
      {"Insert",
       [&] { return ws.Begin(V_LockList()) && ws.Insert(dbltest::NewItem(&ws, L"new")) != nullptr && ws.Commit(); }},
      {"Update",
       [&] {
         // Deleted by the test itself whatever Update answers, which is why the result is kept in
         // a variable before the return.
         auto* changed = new dbltest::V_TestItem(V_ID(42), &ws);
         changed->kurzBez = L"overwritten";
         changed->aktiv = 0;
         const bool ok = ws.Begin(V_LockList()) && ws.Update(changed) && ws.Commit();
         delete changed;
         return ok;
       }},
  };
  for (const auto& [what, use] : uses) {
    errors.error.RemoveAll();
    EXPECT_FALSE(use()) << what;
    EXPECT_TRUE(errors.Has(DBL_ERR_DEFINITION)) << what << ": " << errors.Text();
    for (const char* column : {"TST_LANGBEZ", "TST_BLOB", "older than its definition"}) {
      EXPECT_NE(errors.Text().find(column), std::string::npos) << what << ": " << errors.Text();
    }
    // The refused Insert and Update had begun a transaction, and the refusal must end it, or the
    // next entry would start inside a transaction left over from the last.
    EXPECT_FALSE(ws.IsInTransaction()) << what;
    EXPECT_EQ(raw.Rows("SELECT * FROM TST_ITEM"), stored) << what;
  }

  // The upgrade adds one column: the other is still missing. Then both: the row reads with NULLs.
  ASSERT_TRUE(db->ExecuteSQL(L"ALTER TABLE  \"dbo\".\"TST_ITEM\"  ADD COLUMN TST_LANGBEZ VARCHAR(100)"));
  errors.error.RemoveAll();
  // No new registration and no reopening lie between the ALTER and this Find, so the check has to
  // notice the changed table by itself. With TST_LANGBEZ added, the message may name TST_BLOB
  // alone.
  EXPECT_EQ(ws.Find(&probe), nullptr);
  EXPECT_NE(errors.Text().find("TST_BLOB"), std::string::npos) << errors.Text();
  EXPECT_EQ(errors.Text().find("TST_LANGBEZ"), std::string::npos) << errors.Text();
  // The column type has to be spelled per backend, as PostgreSQL has no BLOB type.
  ASSERT_TRUE(db->ExecuteSQL(store->IsPostgres() ? L"ALTER TABLE  \"dbo\".\"TST_ITEM\"  ADD COLUMN TST_BLOB BYTEA"
                                                 : L"ALTER TABLE  \"dbo\".\"TST_ITEM\"  ADD COLUMN TST_BLOB BLOB"));
  errors.error.RemoveAll();
  // The cast gives null both when nothing is found and when the object is of another class. Unlike
  // the sequences above, the object found is not deleted here.
  auto* found = dynamic_cast<dbltest::V_TestItem*>(ws.Find(&probe));
  ASSERT_NE(found, nullptr) << errors.Text();
  EXPECT_EQ(found->kurzBez.ToKString(), V_LStringW(L"old"));
  EXPECT_TRUE(found->langBez.IsNull());
  EXPECT_TRUE(found->blob.IsNull());
}
