// What the upgrade reads of the live database: the connection's list of tables and views, the
// column catalogue queried as the upgrade steps write their queries, and the fixed drop texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DblTestSupport.h"
#include "dbl/VDataContainerDefList.h"

using dbltest::Utf8;
using dbltest::V_TestItem;

namespace {

class CatalogueTest : public dbltest::WorkSpaceFixture {
 protected:
  void SetUp() override {
    WorkSpaceFixture::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(
        db->ExecuteSQL(L"CREATE VIEW  \"dbo\".\"TST_VIEW\"  AS SELECT TST_KURZBEZ, TST_AKTIV FROM "
                       L"\"dbo\".\"TST_ITEM\" "))
        << Text();
    // A table made behind the library's back: the list reads the database, not the registrations.
    ASSERT_TRUE(raw->Exec("CREATE TABLE TST_RAW (RAW_ID INTEGER, RAW_TEXT VARCHAR(5))"));
  }

  // The rows a catalogue query answers, or -1 when it answers none.
  int CatalogueRows(const V_LStringW& query) {
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(query, 10));
    if (rows == nullptr) return -1;
    EXPECT_EQ(rows->GetEstimatedAnzahl(), rows->GetAnzahl());
    return rows->GetAnzahl();
  }
};

TEST_P(CatalogueTest, TheListHoldsEveryLiveTableAndViewWithItsColumns) {
  std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
  ASSERT_NE(list, nullptr) << Text();
  const V_DataContainerDef* item = list->Find(L"TST_ITEM");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->IsView());
  std::vector<std::string> columns;
  for (int i = 0; i < item->GetSize(); ++i) columns.push_back(Utf8(item->GetColDef(i)->GetColName()));
  const std::vector<std::string> expected = {"TST_ID",          "TST_MODDATE",   "TST_MODUSER", "TST_KURZBEZ",
                                             "TST_LANGBEZ",     "TST_AKTIV",     "TST_WERT",    "TST_PREIS",
                                             "TST_IDLIEFERANT", "TST_GUELTIGAB", "TST_BLOB"};
  EXPECT_EQ(columns, expected) << "the registered definition's spelling";
  EXPECT_EQ(item->FindColDef(L"TST_KURZBEZ")->GetType(), AT_String);
  EXPECT_EQ(item->FindColDef(L"TST_KURZBEZ")->GetWidth(), 20);
  EXPECT_EQ(item->FindColDef(L"TST_WERT")->GetType(), AT_Double);
  const V_DataContainerDef* view = list->Find(L"tst_view");
  ASSERT_NE(view, nullptr) << "names are found without case";
  EXPECT_TRUE(view->IsView());
  EXPECT_EQ(view->GetSize(), 2);
  ASSERT_NE(list->Find(L"TST_RAW"), nullptr);
  EXPECT_EQ(list->Find(L"TST_RAW")->GetSize(), 2);
  EXPECT_EQ(list->Find(L"TST_NONE"), nullptr);
}

// SQLite checks a view only when it is read: one over a column its table lacks is listed without
// columns, beside every table, and fails where it is read. (The server refuses to make such a view.)
TEST_P(CatalogueTest, AViewThatCannotBeReadLeavesTheListWhole) {
  if (IsPostgres()) GTEST_SKIP() << "the server makes no view over a missing column";
  ASSERT_TRUE(raw->Exec("CREATE VIEW TST_EARLY AS SELECT TST_KURZBEZ, TST_NOT_YET FROM TST_ITEM"));
  std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
  ASSERT_NE(list, nullptr) << Text();
  EXPECT_TRUE(error.IsEmpty()) << Text();
  ASSERT_NE(list->Find(L"TST_ITEM"), nullptr);
  EXPECT_EQ(list->Find(L"TST_ITEM")->GetSize(), 11);
  ASSERT_NE(list->Find(L"TST_RAW"), nullptr);
  EXPECT_EQ(list->Find(L"TST_VIEW")->GetSize(), 2);
  const V_DataContainerDef* early = list->Find(L"TST_EARLY");
  ASSERT_NE(early, nullptr);
  EXPECT_TRUE(early->IsView());
  EXPECT_EQ(early->GetSize(), 0);
  EXPECT_EQ(CatalogueRows(L"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'TST_ITEM'"), 11);
  std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(L"SELECT * FROM \"dbo\".\"TST_EARLY\""));
  EXPECT_EQ(rows, nullptr);
  EXPECT_NE(Text().find("TST_NOT_YET"), std::string::npos) << Text();
}

TEST_P(CatalogueTest, NoListWithoutAnOpenDatabase) {
  std::unique_ptr<IDataBase> closed(VCreateDataBase());
  EXPECT_EQ(VCreateDataContainerDefList(closed.get()), nullptr);
  EXPECT_EQ(VCreateDataContainerDefList(nullptr), nullptr);
  EXPECT_TRUE(Has(DBL_ERR_NOT_OPEN));
}

// The two spellings the upgrade steps use, as they write them; the names compare without case.
TEST_P(CatalogueTest, TheColumnCatalogueAnswersTheStepsQueriesAsWritten) {
  struct Case {
    const wchar_t* query;
    int rows;
  };
  const Case cases[] = {
      {L"SELECT COLUMN_NAME FROM Information_Schema.Columns WHERE Table_Name = 'TST_ITEM' AND Column_Name = "
       L"'TST_LANGBEZ'",
       1},
      {L"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'TST_ITEM' AND COLUMN_NAME = "
       L"'TST_NONE'",
       0},
      {L"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'tst_item' AND COLUMN_NAME = "
       L"'tst_langbez'",
       1},
      {L"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'TST_VIEW'", 2},
      {L"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'TST_RAW' AND COLUMN_NAME = "
       L"'RAW_TEXT'",
       1},
      {L"SELECT NO_SUCH_COLUMN FROM INFORMATION_SCHEMA.COLUMNS", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.query));
    EXPECT_EQ(CatalogueRows(c.query), c.rows);
  }
  // A column added later is there at the next query.
  ASSERT_TRUE(db->ExecuteSQL(L"ALTER TABLE \"dbo\".\"TST_RAW\" ADD COLUMN RAW_NEU INTEGER"));
  EXPECT_EQ(CatalogueRows(L"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'TST_RAW'"), 3);
  if (IsPostgres()) return;  // the server keeps its catalogue view in a schema of its own
  // Nothing of the catalogue is in the file: a plain connection sees only the tables and the view.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM pragma_database_list"), "1");
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM sqlite_schema WHERE sql LIKE '%VIRTUAL%' OR name LIKE '%COLUMNS%'"), "0");
}

TEST_P(CatalogueTest, TheFixedDropTextsRunAsWritten) {
  EXPECT_TRUE(db->ExecuteSQL(L"DROP VIEW  \"dbo\".\"TST_VIEW\" ")) << Text();
  EXPECT_TRUE(db->ExecuteSQL(L"DROP TABLE  \"dbo\".\"TST_RAW\" ")) << Text();
  std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Find(L"TST_VIEW"), nullptr);
  EXPECT_EQ(list->Find(L"TST_RAW"), nullptr);
  EXPECT_FALSE(db->ExecuteSQL(L"DROP VIEW  \"dbo\".\"TST_VIEW\" ")) << "a view that is gone";
}

DBL_ON_BOTH_BACKENDS(CatalogueTest);

}  // namespace
