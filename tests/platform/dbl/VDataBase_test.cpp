#include "dbl/VDataBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "DblTestSupport.h"

using dbltest::RawDb;
using dbltest::TempDir;
using dbltest::Utf8;

namespace {

// Collects what the database reports while it lives.
struct Errors {
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::string Text() const { return Utf8(error.ToText()); }
  bool Has(int code) const {
    for (const auto& e : error.Entries()) {
      if (e.code == code) return true;
    }
    return false;
  }
};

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
  EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_schema WHERE name IN ('DBL_TABLEVERSION', 'DBL_KIDSEQUENCE')"),
            "2");
  EXPECT_TRUE(db->Close());
  EXPECT_FALSE(db->Close());
  EXPECT_FALSE(db->IsOpen());
}

TEST(VDataBase, ConnectionNamesResolveToFilesOrAreRefused) {
  struct Case {
    const wchar_t* name;
    const wchar_t* appPath;
    const char* file;  // empty: refused
  };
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
  };
  for (const Case& k : cases) {
    V_Error error;
    EXPECT_EQ(V_DataBase::ResolveFileName(k.name, k.appPath, error), k.file) << Utf8(k.name);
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
  const Case cases[] = {
      {L"missing/sub/glas.db", true, "could not be opened"},
      {L"absent.db", false, "could not be opened"},
      {L"postgresql://server/glas", true, "PostgreSQL"},
  };
  for (const Case& k : cases) {
    Errors errors;
    std::unique_ptr<IDataBase> db(VCreateDataBase());
    EXPECT_FALSE(db->Open(k.name, dir.WPath(), L"", k.create)) << Utf8(k.name);
    EXPECT_FALSE(db->IsOpen());
    EXPECT_NE(errors.Text().find(k.mentions), std::string::npos) << errors.Text();
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("absent.db")));
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(db->Open(L"one.db", dir.WPath(), L"", true));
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
  const std::vector<std::vector<std::string>> expected = {
      {"TST_ID", "INTEGER", "1", "1"},          {"TST_MODDATE", "TEXT", "1", "0"},
      {"TST_MODUSER", "INTEGER", "1", "0"},     {"TST_KURZBEZ", "VARCHAR(20)", "1", "0"},
      {"TST_LANGBEZ", "VARCHAR(100)", "0", "0"}, {"TST_AKTIV", "INTEGER", "1", "0"},
      {"TST_WERT", "REAL", "0", "0"},           {"TST_PREIS", "INTEGER", "0", "0"},
      {"TST_IDLIEFERANT", "INTEGER", "0", "0"}, {"TST_GUELTIGAB", "TEXT", "0", "0"},
      {"TST_BLOB", "BLOB", "0", "0"},
  };
  EXPECT_EQ(raw.Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('TST_ITEM') ORDER BY cid"), expected);
  EXPECT_EQ(raw.Rows("SELECT name, tbl_name FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'TST_ITEM'"),
            (std::vector<std::vector<std::string>>{{"TST_ITEM__INDEX_TST_KURZBEZ_ASC", "TST_ITEM"}}));
  EXPECT_EQ(db->GetTableVersion(L"TST_ITEM"), 3);
}

TEST(VDataBase, ReusedLogicalIndexNamesWorkOnTwoTables) {
  TempDir dir;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  ASSERT_TRUE(db->Open(L"t.db", dir.WPath(), L"", true));
  std::unique_ptr<V_DataContainerDef> first(dbltest::V_TestItem::CreateStaticDataContainerDef(L"TST_ITEM"));
  std::unique_ptr<V_DataContainerDef> second(dbltest::V_TestItem::CreateStaticDataContainerDef(L"TST_OTHER"));
  ASSERT_TRUE(db->RegisterDataContainerDef(first.get()));
  ASSERT_TRUE(db->RegisterDataContainerDef(second.get()));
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
    item->UseTable(table);
    ASSERT_NE(ws.Insert(item), nullptr);
  }
  ASSERT_TRUE(ws.Commit());
  for (const wchar_t* table : {L"TST_ITEM", L"TST_OTHER"}) {
    dbltest::V_TestItem probe;
    probe.UseTable(table);
    probe.kurzBez = V_LStringW(L"in ") + table;
    EXPECT_NE(ws.Find(&probe), nullptr) << Utf8(table);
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
  view.AddIndex(V_IndexDef(L"INDEX_TST_KURZBEZ_ASC", L"TST_KURZBEZ", false, true));
  ASSERT_TRUE(db->RegisterDataContainerDef(&view));
  RawDb raw(dir.File("test.db"));
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'TST_ITEMVIEW%'"), "0");
  ASSERT_TRUE(db->ExecuteSQL(L"CREATE VIEW  \"dbo\".\"TST_ITEMVIEW\"  AS SELECT TST_ID AS ITEM, TST_KURZBEZ FROM "
                             L" \"dbo\".\"TST_ITEM\" "));
  EXPECT_EQ(raw.Scalar("SELECT type FROM sqlite_schema WHERE name = 'TST_ITEMVIEW'"), "view");
  EXPECT_EQ(raw.Scalar("SELECT instr(sql, 'dbo') FROM sqlite_schema WHERE name = 'TST_ITEMVIEW'"), "0");
}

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
  const std::wstring nasty[] = {L"x' OR '1'='1", L"'; DROP TABLE TST_RAW; --", L"a;b", L"/* c */",
                                std::wstring(L"nul\0inside", 10), L"\"dbo\".\"TST_RAW\""};
  int id = 0;
  for (const std::wstring& value : nasty) {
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

  errors.error.RemoveAll();
  EXPECT_FALSE(db->ExecuteSQL(L"DELETE FROM TST_RAW WHERE ID = 1; DROP TABLE TST_RAW"));
  EXPECT_NE(errors.Text().find("more than one statement"), std::string::npos) << errors.Text();
  EXPECT_EQ(raw.Scalar("SELECT count(*) FROM TST_RAW"), "7");
  errors.error.RemoveAll();
  EXPECT_FALSE(db->ExecuteSQL(L"DROP TABLE NO_SUCH_TABLE"));
  EXPECT_NE(errors.Text().find("no such table"), std::string::npos) << errors.Text();
  V_Error own;
  EXPECT_FALSE(db->ExecuteSQL(L"SELEC 1", &own));
  EXPECT_FALSE(own.IsEmpty());
}

TEST(VDataBase, TableVersionsAreKeptPerTableName) {
  TempDir dir;
  Errors errors;
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS"), -1);
  EXPECT_FALSE(db->SetTableVersion(L"GLAS_GLAS", 1));
  ASSERT_TRUE(db->Open(L"t.db", dir.WPath(), L"", true));
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS"), 0);
  EXPECT_TRUE(db->SetTableVersion(L"GLAS_GLAS", 5));
  EXPECT_TRUE(db->SetTableVersion(L"GLAS_GLAS'; --", 7));
  EXPECT_TRUE(db->SetTableVersion(L"GLAS_GLAS", 6));
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS"), 6);
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS'; --"), 7);
  EXPECT_EQ(db->GetTableVersion(L"glas_glas"), 0);
  db->Close();
  std::unique_ptr<IDataBase> again(VCreateDataBase());
  ASSERT_TRUE(again->Open(L"t.db", dir.WPath(), L"", false));
  EXPECT_EQ(again->GetTableVersion(L"GLAS_GLAS"), 6);
}

TEST(VDataBase, KidsComeFromTheDatabaseCounterWhileItIsOpen) {
  TempDir dir;
  const V_ID before = V_KidFactory::GetNewKid();
  EXPECT_GT(before.GetValue(), std::int64_t{1} << 40);  // the clock's kids
  {
    std::unique_ptr<IDataBase> db(VCreateDataBase());
    ASSERT_TRUE(db->Open(L"kids.db", dir.WPath(), L"", true));
    const V_ID first = V_KidFactory::GetNewKid();
    const V_ID second = V_KidFactory::GetNewKid();
    EXPECT_EQ(first.GetValue(), 1);
    EXPECT_EQ(second.GetValue(), 2);
    RawDb raw(dir.File("kids.db"));
    EXPECT_EQ(raw.Scalar("SELECT NEXTKID FROM DBL_KIDSEQUENCE"), "1025");  // a reserve of 1024
  }
  EXPECT_GT(V_KidFactory::GetNewKid().GetValue(), std::int64_t{1} << 40);
  std::unique_ptr<IDataBase> reopened(VCreateDataBase());
  ASSERT_TRUE(reopened->Open(L"kids.db", dir.WPath(), L"", false));
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 1025);  // never a kid twice
}
