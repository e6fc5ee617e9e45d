// The schema commands of the command builder, run by the backends against real tables: a table copy
// (indexes dropped, rename, create, insert-into, drop) keeps every row and value, a view over the
// table answers afterwards, index commands by logical names that several tables use, and refusals.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DblTestSupport.h"
#include "dbl/VSqlCommand.h"

using dbltest::Utf8;
using dbltest::V_TestItem;

namespace {

// Inserts and Rows() name the columns instead of using *, so neither depends on the column order,
// and a column that a test adds stays out of the before-and-after comparison.
const char* kColumns =
    "TST_ID, TST_MODDATE, TST_MODUSER, TST_KURZBEZ, TST_LANGBEZ, TST_AKTIV, TST_WERT, TST_PREIS, TST_IDLIEFERANT, "
    "TST_GUELTIGAB, TST_BLOB";

// Every test starts with the same two rows: 11 has a value in each column, 12 is NULL wherever the
// table allows it. Rows are written and checked with plain SQL through raw, so the checks do not
// lean on the command builder they judge.
class SchemaCommandsTest : public dbltest::WorkSpaceFixture {
 protected:
  void SetUp() override {
    WorkSpaceFixture::SetUp();
    // A skip in the base SetUp leaves only that function, so this one has to stop by itself before
    // it uses the database.
    if (IsSkipped()) return;
    def.reset(V_TestItem::CreateStaticDataContainerDef());
    // Pick takes the SQLite text first and the PostgreSQL text second. Both literals are the bytes
    // 00 FF 10; the leading zero byte would show a copy that treats the blob as text ending at
    // zero.
    const std::string blob = store->Pick("X'00FF10'", "'\\x00ff10'::bytea");
    // The doubled quotes store lang 'text' with single ones, and both dates carry milliseconds, so
    // a copy that loses quotes or fractions changes what Rows() prints.
    ASSERT_TRUE(raw->Exec("INSERT INTO TST_ITEM (" + std::string(kColumns) +
                          ") VALUES (11, '2026-01-02 03:04:05.678', 7, 'Alpha', 'lang ''text''', 1, 2.5, 12345, 99, "
                          "'2025-12-31 23:59:59.999', " +
                          blob + ")"));
    // TST_LANGBEZ and everything from TST_WERT on is NULL here; the tests with NOT NULL targets
    // depend on this row.
    ASSERT_TRUE(
        raw->Exec("INSERT INTO TST_ITEM (" + std::string(kColumns) +
                  ") VALUES (12, '2026-01-02 03:04:05.679', 7, 'Beta', NULL, 0, NULL, NULL, NULL, NULL, NULL)"));
  }

  std::string Rows(const std::string& table = "TST_ITEM") const {
    // The table becomes one printable string. ORDER BY makes it independent of the order in which
    // a copy wrote the rows.
    return testing::PrintToString(raw->Rows("SELECT " + std::string(kColumns) + " FROM " + table + " ORDER BY TST_ID"));
  }

  // Runs what the command built; false when it built nothing.
  bool Run(V_SqlCommand& cmd) { return !cmd.GetSqlCommand().IsEmpty() && db->ExecuteSQL(cmd.GetSqlCommand()); }

  // The stored index names of a table, lower case on PostgreSQL.
  std::vector<std::vector<std::string>> Indexes(const std::string& table) const {
    // Only indexes made by a CREATE INDEX count: SQLite keeps no sql text for the ones it makes
    // itself, and on PostgreSQL the primary key's index is left out by its name. The table name is
    // folded with lower() because PostgreSQL stores it that way.
    return raw->Rows(store->Pick(
        ("SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = '" + table + "' AND sql IS NOT NULL")
            .c_str(),
        ("SELECT indexname FROM pg_indexes WHERE schemaname = 'dbo' AND tablename = lower('" + table +
         "') AND indexname NOT LIKE '%pkey%'")
            .c_str()));
  }

  // The table copy as the upgrade runs it: every index dropped, the table renamed to TEMP_, made
  // again from `target`, the rows copied from TEMP_ and TEMP_ dropped.
  bool Copy(const V_DataContainerDef& source, const V_DataContainerDef& target) {
    // Indexes go first because they would follow the renamed table and keep their stored names.
    // Creating the target would then meet TST_ITEM__INDEX_TST_KURZBEZ_ASC a second time, and index
    // names are unique within a schema on both backends.
    for (int i = 0; i < source.GetIndizes().GetAnzahl(); ++i) {
      V_SqlCommand drop(db.get());
      // Each step builds and then runs, and the first failure ends the copy. Copy undoes nothing
      // itself, so a caller that gets false may find the table already renamed.
      if (!drop.BuildDropIndexCommand(&source, source.GetIndizes().GetIndexName(i)) || !Run(drop)) return false;
    }
    V_SqlCommand rename(db.get());
    if (!rename.BuildRenameTableCommand(&source, L"TEMP_" + source.GetTableName()) || !Run(rename)) return false;
    // The renamed table still has the source's columns, so a copy of the source definition under
    // the TEMP_ name describes it for the insert and the drop, and source itself stays unchanged.
    V_DataContainerDef old(source);
    old.SetTableName(L"TEMP_" + source.GetTableName());
    V_SqlCommand create(db.get());
    // This works only after the rename has freed the table name. The command also creates the
    // target's indexes, so no separate index step follows.
    if (!create.BuildCreateCommand(&target) || !Run(create)) return false;
    V_SqlCommand insert(db.get());
    if (!insert.BuildInsertIntoCommand(&old, &target) || !Run(insert)) return false;
    V_SqlCommand dropTable(db.get());
    // The drop has to stay last: until the insert has succeeded, TEMP_ holds the only copy of the
    // rows.
    return dropTable.BuildDropTableCommand(&old) && Run(dropTable);
  }

  // A stored name as the backend keeps it (lower case on PostgreSQL).
  std::string Stored(std::string name) const {
    if (IsPostgres()) {
      // tolower is undefined for negative values, which a plain char can have; hence the cast to
      // unsigned char.
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
  }

  // The layout the table starts with. Tests change copies of it, so that it still describes the
  // source when Copy runs.
  std::unique_ptr<V_DataContainerDef> def;
};

// The new column goes into the middle of the table, so an insert that matched columns by position
// would shift the values behind it.
TEST_P(SchemaCommandsTest, ACopyWithANewColumnKeepsEveryRowAndValueAndItsIndexes) {
  const std::string before = Rows();
  V_DataContainerDef target(*def);
  auto* added = new V_ColumnDef(L"TST_NEU", AT_String, 20);
  // The old rows have nothing for this column; being nullable, it comes out as NULL in both, as
  // checked below.
  added->SetAllowsNull(true);
  ASSERT_NE(target.InsertColumnAfter(L"TST_LANGBEZ", added), nullptr);
  ASSERT_TRUE(Copy(*def, target)) << Text();

  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(raw->Rows("SELECT TST_NEU FROM TST_ITEM ORDER BY TST_ID"),
            (std::vector<std::vector<std::string>>{{"NULL"}, {"NULL"}}));
  EXPECT_EQ(Indexes("TST_ITEM"), (std::vector<std::vector<std::string>>{{Stored("TST_ITEM__INDEX_TST_KURZBEZ_ASC")}}));
  // sqlite_schema lists indexes and views beside tables, so on SQLite a leftover index named TEMP_
  // would be counted too.
  EXPECT_EQ(raw->Scalar(store->Pick("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'TEMP_%'",
                                    "SELECT count(*) FROM pg_tables WHERE tablename LIKE 'temp_%'")),
            "0");
  // The new column sits where the definition put it.
  const std::string third = testing::PrintToString(
      raw->Rows(store->Pick("SELECT name FROM pragma_table_info('TST_ITEM') WHERE cid = 5",
                            "SELECT column_name FROM information_schema.columns WHERE table_schema = 'dbo' AND "
                            "table_name = 'tst_item' AND ordinal_position = 6")));
  // cid counts from 0 and ordinal_position from 1, so 5 and 6 both mean the sixth column, the
  // place right after the five columns from TST_ID to TST_LANGBEZ.
  EXPECT_EQ(third, "{ { \"" + Stored("TST_NEU") + "\" } }");
  // The workspace reads the table of the new layout.
  V_TestItem example(ws.get());
  std::unique_ptr<IStorableSequenz> all(ws->MultiFind(&example, 100, false));
  ASSERT_NE(all, nullptr) << Text();
  EXPECT_EQ(all->GetAnzahl(), 2);
}

TEST_P(SchemaCommandsTest, ACopyFillsNotNullTargetsFromNullSourcesWithTheKindsEmptyValue) {
  // A target that declares the nullable columns NOT NULL: texts, numbers and yes/no become empty.
  V_DataContainerDef target(L"TST_ITEM");
  // This definition is built from nothing, so it has no index and lacks TST_IDLIEFERANT,
  // TST_GUELTIGAB and TST_BLOB. The copy must also cope with columns that only the source has.
  target.AddKidColumnPrimaryKey(L"TST_ID");
  target.AddTimestampColumn(L"TST_MODDATE");
  target.AddKidColumn(L"TST_MODUSER");
  target.AddStringColumn(L"TST_KURZBEZ", 20);
  target.AddStringColumn(L"TST_LANGBEZ", 100);
  target.AddBoolColumn(L"TST_AKTIV");
  target.AddDoubleColumn(L"TST_WERT");
  target.AddCurrencyColumn(L"TST_PREIS");
  ASSERT_TRUE(Copy(*def, target)) << Text();
  // The CASE turns the floating-point zero into a word, so the result does not depend on how a
  // backend prints 0.0. A NULL would fail the comparison and come out as NULL.
  EXPECT_EQ(raw->Rows("SELECT TST_LANGBEZ, TST_AKTIV, CASE WHEN TST_WERT = 0 THEN 'zero' END, TST_PREIS FROM TST_ITEM "
                      "WHERE TST_ID = 12"),
            (std::vector<std::vector<std::string>>{{"", "0", "zero", "0"}}))
      << "NULL text, number and money become '', 0, 0.0 and 0";
  // Row 11 has real values in the same columns; they must arrive as they were and not be replaced
  // by the empty value.
  EXPECT_EQ(raw->Rows("SELECT TST_LANGBEZ, TST_AKTIV, TST_PREIS FROM TST_ITEM WHERE TST_ID = 11"),
            (std::vector<std::vector<std::string>>{{"lang 'text'", "1", "12345"}}));
}

// A kid gets no replacement for NULL, unlike texts and numbers. Row 12 has no supplier, so the
// insert fails on the constraint and Copy returns before it reaches the drop of TEMP_.
TEST_P(SchemaCommandsTest, ACopyIntoANotNullKidFromANullSourceFailsNamingTableAndColumn) {
  V_DataContainerDef target(*def);
  // The column returns under the same name and in the same place; only its being NOT NULL differs
  // from the source.
  target.RemoveColumn(L"TST_IDLIEFERANT");
  target.InsertColumnAfter(L"TST_PREIS", new V_ColumnDef(L"TST_IDLIEFERANT", AT_Kid));  // NOT NULL
  EXPECT_FALSE(Copy(*def, target));
  // The name comes from the backend's own constraint message: SQLite writes table.column,
  // PostgreSQL the column in lower case.
  EXPECT_NE(Text().find(store->Pick("TST_ITEM.TST_IDLIEFERANT", "tst_idlieferant")), std::string::npos) << Text();
}

// Two copies in a row: the first adds TST_CHANGED as a nullable yes/no column, the second turns it
// into a NOT NULL integer.
TEST_P(SchemaCommandsTest, AYesNoColumnCopiesIntoAnInt32Column) {
  V_DataContainerDef withBool(*def);
  withBool.AddBoolColumn(L"TST_CHANGED")->SetAllowsNull(true);
  V_SqlCommand dropIndex(db.get());
  // Copy drops the indexes that the source definition lists, so table and definition must agree.
  // The index is removed from the table here and from both definitions below.
  ASSERT_TRUE(dropIndex.BuildDropIndexCommand(def.get(), L"INDEX_TST_KURZBEZ_ASC") && Run(dropIndex));
  V_DataContainerDef noIndex(*def);
  noIndex.RemoveIndex(L"INDEX_TST_KURZBEZ_ASC");
  V_DataContainerDef boolTarget(withBool);
  boolTarget.RemoveIndex(L"INDEX_TST_KURZBEZ_ASC");
  ASSERT_TRUE(Copy(noIndex, boolTarget)) << Text();
  // The first copy left TST_CHANGED NULL in both rows. With row 11 set, the second copy meets one
  // true value and one NULL, which become 1 and 0.
  ASSERT_TRUE(raw->Exec("UPDATE TST_ITEM SET TST_CHANGED = 1 WHERE TST_ID = 11"));
  V_DataContainerDef intTarget(*def);
  intTarget.AddIntColumn(L"TST_CHANGED");
  ASSERT_TRUE(Copy(boolTarget, intTarget)) << Text();
  EXPECT_EQ(raw->Rows("SELECT TST_CHANGED FROM TST_ITEM ORDER BY TST_ID"),
            (std::vector<std::vector<std::string>>{{"1"}, {"0"}}));
}

// A view follows a table that is renamed: PostgreSQL ties it to the table itself, and SQLite
// normally rewrites the name inside the view. It would then read TEMP_TST_ITEM, which the copy
// drops at the end, so this test holds the copy to leaving the view on the new TST_ITEM.
TEST_P(SchemaCommandsTest, AViewOverTheCopiedTableAnswersAfterCopyRenameAndColumnDrop) {
  ASSERT_TRUE(
      db->ExecuteSQL(L"CREATE VIEW  \"dbo\".\"TST_VIEW\"  AS SELECT TST_KURZBEZ, TST_AKTIV FROM "
                     L"\"dbo\".\"TST_ITEM\" "))
      << Text();
  V_DataContainerDef target(*def);
  target.AddIntColumn(L"TST_NEU")->SetAllowsNull(true);
  ASSERT_TRUE(Copy(*def, target)) << Text();
  EXPECT_EQ(raw->Rows("SELECT TST_KURZBEZ FROM TST_VIEW ORDER BY TST_KURZBEZ"),
            (std::vector<std::vector<std::string>>{{"Alpha"}, {"Beta"}}));
  V_SqlCommand drop(db.get());
  // The drop is built from target because def does not know TST_NEU, and the builder refuses
  // columns its definition lacks. The view does not select the column, so it must go on answering.
  ASSERT_TRUE(drop.BuildDropColumnCommand(&target, target.FindColDef(L"TST_NEU")) && Run(drop)) << Text();
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_VIEW"), "2");
}

TEST_P(SchemaCommandsTest, IndexCommandsUseLogicalNamesThatSeveralTablesShare) {
  std::unique_ptr<V_DataContainerDef> other(V_TestItem::CreateStaticDataContainerDef(L"TST_OTHER"));
  ASSERT_TRUE(db->RegisterDataContainerDef(other.get())) << Text();
  const V_IndexDef wert(L"INDEX_TST_WERT_ASC", L"TST_WERT", false, true);
  // One logical index goes onto both tables. Without the table name in the stored name, the second
  // create would collide with the first.
  for (const V_DataContainerDef* d : {def.get(), other.get()}) {
    V_SqlCommand create(db.get());
    ASSERT_TRUE(create.BuildCreateIndexCommand(d, &wert) && Run(create)) << Text();
  }
  V_SqlCommand drop(db.get());
  // The name is given in lower case on purpose: the lookup ignores case. Both tables have an index
  // of this logical name, and only the one of TST_OTHER may go.
  ASSERT_TRUE(drop.BuildDropIndexCommand(other.get(), L"index_tst_kurzbez_asc") && Run(drop)) << Text();
  EXPECT_EQ(Indexes("TST_ITEM"), (std::vector<std::vector<std::string>>{{Stored("TST_ITEM__INDEX_TST_KURZBEZ_ASC")},
                                                                        {Stored("TST_ITEM__INDEX_TST_WERT_ASC")}}));
  EXPECT_EQ(Indexes("TST_OTHER"), (std::vector<std::vector<std::string>>{{Stored("TST_OTHER__INDEX_TST_WERT_ASC")}}));
}

TEST_P(SchemaCommandsTest, TheCreateCommandHoldsTheTableAndItsIndexesAndOtherTextsStayOneStatement) {
  V_DataContainerDef fresh(*def);
  fresh.SetTableName(L"TST_FRESH");
  // The copied definition already has the index on TST_KURZBEZ; this one is added behind it, and
  // the CREATE INDEX statements follow that order.
  fresh.AddIndex(V_IndexDef(L"INDEX_TST_AKTIV_ASC", L"TST_AKTIV", false, true));
  V_SqlCommand create(db.get());
  ASSERT_TRUE(create.BuildCreateCommand(&fresh));
  // The exact text is compared for SQLite only; on PostgreSQL the test relies on the command
  // running and on the index count.
  if (!IsPostgres()) {
    EXPECT_EQ(Utf8(create.GetSqlCommand()),
              "CREATE TABLE \"TST_FRESH\" (\"TST_ID\" INTEGER NOT NULL PRIMARY KEY, \"TST_MODDATE\" TEXT NOT NULL, "
              "\"TST_MODUSER\" INTEGER NOT NULL, \"TST_KURZBEZ\" VARCHAR(20) NOT NULL, \"TST_LANGBEZ\" VARCHAR(100), "
              "\"TST_AKTIV\" INTEGER NOT NULL, \"TST_WERT\" REAL, \"TST_PREIS\" INTEGER, \"TST_IDLIEFERANT\" INTEGER, "
              "\"TST_GUELTIGAB\" TEXT, \"TST_BLOB\" BLOB);\n"
              "CREATE INDEX \"TST_FRESH__INDEX_TST_KURZBEZ_ASC\" ON \"TST_FRESH\" (\"TST_KURZBEZ\" ASC);\n"
              "CREATE INDEX \"TST_FRESH__INDEX_TST_AKTIV_ASC\" ON \"TST_FRESH\" (\"TST_AKTIV\" ASC)");
  }
  ASSERT_TRUE(Run(create)) << Text();
  EXPECT_EQ(Indexes("TST_FRESH").size(), 2u);
  // The same text typed by hand is no built command: one statement per call.
  const V_LStringW twice = L"DELETE FROM \"dbo\".\"TST_ITEM\" WHERE TST_ID = 11; DELETE FROM \"dbo\".\"TST_ITEM\"";
  // The whole text must be refused, not just its second half: had the first DELETE run, one row
  // would be left instead of two.
  EXPECT_FALSE(db->ExecuteSQL(twice));
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "2");
}

// Each refusal: the builder answers false, builds no text, and names what it could not build.
TEST_P(SchemaCommandsTest, BuildersRefuseUnknownColumnsAndIndexesAndNamesOutsideThePlainSet) {
  V_DataContainerDef badTable(*def);
  badTable.SetTableName(L"TST_ITEM; DROP TABLE TST_ITEM");
  V_DataContainerDef badColumn(*def);
  badColumn.AddIntColumn(L"TST X");
  const V_ColumnDef unknown(L"TST_NONE", AT_Int32);
  const V_IndexDef onUnknown(L"INDEX_TST_NONE_ASC", L"TST_NONE", false, true);
  const V_IndexDef badIndex(L"INDEX\"TST", L"TST_AKTIV", false, true);
  struct Case {
    const char* what;
    std::function<bool(V_SqlCommand&)> build;
    // A part of the error text that shows which table, column or index was refused.
    const char* named;
  };
  const std::vector<Case> cases = {
      {"drop of an unknown column", [&](V_SqlCommand& c) { return c.BuildDropColumnCommand(def.get(), &unknown); },
       "TST_NONE"},
      {"drop of an unknown index", [&](V_SqlCommand& c) { return c.BuildDropIndexCommand(def.get(), L"INDEX_NONE"); },
       "INDEX_NONE"},
      {"index on an unknown column", [&](V_SqlCommand& c) { return c.BuildCreateIndexCommand(def.get(), &onUnknown); },
       "TST_NONE"},
      {"index name with a quote", [&](V_SqlCommand& c) { return c.BuildCreateIndexCommand(def.get(), &badIndex); },
       "INDEX\"TST"},
      {"table name with a statement", [&](V_SqlCommand& c) { return c.BuildDropTableCommand(&badTable); },
       "TST_ITEM; DROP"},
      {"rename to a name with a blank",
       [&](V_SqlCommand& c) { return c.BuildRenameTableCommand(def.get(), L"TEMP TST"); }, "TEMP TST"},
      {"create with a column name with a blank", [&](V_SqlCommand& c) { return c.BuildCreateCommand(&badColumn); },
       "TST X"},
      {"insert into a bad table", [&](V_SqlCommand& c) { return c.BuildInsertIntoCommand(def.get(), &badTable); },
       "DROP TABLE"},
      {"no definition", [&](V_SqlCommand& c) { return c.BuildCreateCommand(nullptr); }, "no definition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Errors of an earlier case must not satisfy a later one; two of the cases look for the same
    // TST_NONE.
    error.RemoveAll();
    V_SqlCommand cmd(db.get());
    EXPECT_FALSE(c.build(cmd));
    EXPECT_TRUE(cmd.GetSqlCommand().IsEmpty());
    EXPECT_NE(Text().find(c.named), std::string::npos) << Text();
  }
  // One of the refused names contains a DROP TABLE; both rows still being there shows that
  // building alone ran nothing.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "2");
}

DBL_ON_BOTH_BACKENDS(SchemaCommandsTest);

}  // namespace
