// The schema steps as a table of cases, one per table change of the step tables: a table at the
// expected version is changed to the layout of the next version, which is stored, keeping every
// row and value; a second run changes nothing; at any other version, or missing (whatever its
// version row says), nothing runs (the views still go where the step drops them); a view that
// reads the table and that the step does not drop still answers. Then the column tests, and
// failures in the middle of a step.
#include <gtest/gtest.h>

#include "UpgradeLayouts.h"
#include "UpgradeTestDatabase.h"
#include "dbl/VDbTestHooks.h"

namespace {

using upgrade_db::Snapshot;
using upgrade_layouts::ColumnNames;
using upgrade_layouts::LayoutAt;
using upgrade_layouts::Utf8;

struct TableChange {
  const wchar_t* step;
  const wchar_t* table;
  int from;
  int to;
  bool views;  // the step drops the overview views
};

const wchar_t* const kDescribedTables[] = {L"GLAS_ABSTANDSHALTER",
                                           L"GLAS_BESCHICHTUNG",
                                           L"GLAS_FARBBASIS",
                                           L"GLAS_GASFUELLUNG",
                                           L"GLAS_GLAS",
                                           L"GLAS_GLASPRODUKT",
                                           L"GLAS_GLASUSERPRODUKT",
                                           L"GLAS_GLASSTUFENVERBUND",
                                           L"GLAS_USERZEITTABELLE",
                                           L"GLAS_GRUNDPREISERMITTLUNG",
                                           L"GLAS_KANTENBEARBEITUNGEN",
                                           L"GLAS_KOMPONENTENBASIS",
                                           L"GLAS_LIEFERANT",
                                           L"GLAS_PREISGRUPPE",
                                           L"GLAS_PRODUKTREGEL",
                                           L"GLAS_RABATTGRUPPE",
                                           L"GLAS_RANDEINFAERBUNGEN",
                                           L"GLAS_SEKUNDAERDICHTUNG",
                                           L"GLAS_VERBUNDSTOFF"};
const int kDescribedFrom[] = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1};

std::vector<TableChange> AllTableChanges() {
  std::vector<TableChange> all = {
      {L"Upgrade_glas_DBVersion2000_2001", L"GLAS_ABSTANDSHALTER", 1, 2, false},
      {L"Upgrade_glas_DBVersion2001_2002", L"GLAS_SEKUNDAERDICHTUNG", 1, 2, false},
  };
  for (std::size_t i = 0; i < std::size(kDescribedTables); ++i)
    all.push_back(
        {L"Upgrade_glas_DBVersion2003_2004", kDescribedTables[i], kDescribedFrom[i], kDescribedFrom[i] + 1, false});
  const TableChange later[] = {
      {L"Upgrade_glas_DBVersion2004_2005", L"GLAS_USERZEITFILTER", 1, 2, false},
      {L"Upgrade_glas_DBVersion2005_2006", L"GLAS_GLASPRODUKT", 2, 3, false},
      {L"Upgrade_glas_DBVersion2006_2007", L"GLAS_GLASPRODUKT", 3, 4, false},
      {L"Upgrade_glas_DBVersion2009_2010", L"GLAS_GLASPRODUKT", 4, 5, false},
      {L"Upgrade_glas_DBVersion2009_2010", L"GLAS_GLAS", 2, 3, false},
      {L"Upgrade_glas_DBVersion2009_2010", L"GLAS_GASFUELLUNG", 2, 3, false},
      {L"Upgrade_glas_DBVersion2009_2010", L"GLAS_SEKUNDAERDICHTUNG", 3, 4, false},
      {L"Upgrade_glas_DBVersion2010_2011", L"GLAS_MAPPING_STANDARDGLAS", 1, 2, true},
      {L"Upgrade_glas_DBVersion2011_2012", L"GLAS_MAPPING_STANDARDGLAS", 2, 4, true},
      {L"Upgrade_glas_DBVersion2012_2013", L"GLAS_GLASPRODUKT", 5, 6, false},
      {L"Upgrade_glas_DBVersion2014_2015", L"GLAS_MAPPING_SONDERGLAS", 1, 2, true},
      {L"Upgrade_glas_DBVersion2015_2016", L"GLAS_MAPPING_ABSTANDHALTER", 1, 2, true},
      {L"Upgrade_glas_DBVersion2015_2016", L"GLAS_MAPPING_SPROSSE", 1, 2, true},
      {L"Upgrade_glas_DBVersion2017_2018", L"GLAS_LIEFERANTENEINSTELLUNGEN", 1, 2, true},
      {L"Upgrade_glas_DBVersion2019_2020", L"GLAS_LIEFERANTENEINSTELLUNGEN", 2, 3, true},
      {L"Upgrade_glas_DBVersion2020_2021", L"GLAS_LIEFERANTENEINSTELLUNGEN", 3, 4, true},
      {L"Upgrade_glas_DBVersion2200_2201", L"GLAS_GRUNDPREISERMITTLUNG", 2, 3, false},
      {L"Upgrade_glas_DBVersion2200_2201", L"GLAS_ABSTANDSHALTER", 3, 4, false},
      {L"Upgrade_glas_DBVersion2200_2201", L"GLAS_INSPROSSE", 1, 2, false},
      {L"Upgrade_glas_DBVersion2200_2201", L"GLAS_SEKUNDAERDICHTUNG", 4, 5, false},
      {L"Upgrade_glas_DBVersion2400_2401", L"GLAS_GLASPRODUKT", 6, 7, false},
      {L"Upgrade_glas_DBVersion2400_2401", L"GLAS_GLAS", 3, 4, false},
      {L"Upgrade_glas_DBVersion2400_2401", L"GLAS_GRUNDPREISERMITTLUNG", 3, 4, false},
      {L"Upgrade_glas_DBVersion2400_2401", L"GLAS_KOMPONENTENBASIS", 2, 3, false},
      {L"Upgrade_glas_DBVersion2400_2401", L"GLAS_FARBBASIS", 2, 3, false},
      {L"Upgrade_glas_DBVersion2450_2451", L"GLAS_GLASPRODUKT", 7, 8, true},
      {L"Upgrade_glas_DBVersion2451_2452", L"GLAS_MAPPING_STANDARDGLAS", 4, 5, false},
      {L"Upgrade_glas_DBVersion2550_2551", L"GLAS_GRUNDPREISERMITTLUNG", 4, 5, false},
      {L"Upgrade_glas_DBVersion2551_2552", L"GLAS_MAPPING_PROFILFARBE", 2, 3, false},
      {L"Upgrade_glas_DBVersion2600_2601", L"GLAS_MAPPING_SPROSSE", 2, 3, false},
      {L"Upgrade_glas_DBVersion3250_3251", L"GLAS_USERZEITFILTER", 2, 3, false},
      {L"Upgrade_glas_DBVersion3251_3252", L"GLAS_GLASPRODUKT", 8, 9, true},
      {L"Upgrade_glas_DBVersion3400_3401", L"GLAS_LIEFERANTENEINSTELLUNGEN", 4, 5, true},
      {L"Upgrade_glas_DBVersion3500_3501", L"GLAS_KANTENBEARBEITUNGEN", 2, 3, true},
      {L"Upgrade_glas_DBVersion3500_3501", L"GLAS_RANDEINFAERBUNGEN", 2, 3, true},
      {L"Upgrade_glas_DBVersion3500_3501", L"GLAS_GLASSTUFENVERBUND", 2, 3, true},
      {L"Upgrade_glas_DBVersion3501_3502", L"GLAS_GLASPRODUKT", 9, 10, true},
      {L"Upgrade_glas_DBVersion3502_3503", L"GLAS_RANDEINFAERBUNGEN", 3, 4, true},
      {L"Upgrade_glas_DBVersion3502_3503", L"GLAS_GLASSTUFENVERBUND", 3, 4, true},
      {L"Upgrade_glas_DBVersion3900_3901", L"GLAS_MAPPING_SONDERGLAS", 2, 3, true},
  };
  all.insert(all.end(), std::begin(later), std::end(later));
  return all;
}

std::string What(const TableChange& c) {
  return Utf8(V_LStringW(c.step)) + " " + Utf8(V_LStringW(c.table)) + " " + std::to_string(c.from) + "->" +
         std::to_string(c.to);
}

class SchemaStepCasesTest : public upgrade_db::UpgradeDbTest {
 protected:
  // The first of the overview views, made over the key of the case's table.
  void MakeView(const std::wstring& table) {
    const std::string key = LiveColumns(table).front();
    ASSERT_TRUE(
        db->ExecuteSQL(V_DbValueCodec::FromUtf8("CREATE VIEW \"dbo\".\"GLAS_GLASPRODUKTUEBERSICHT\" AS SELECT " + key +
                                                " AS X FROM \"dbo\".\"" + Utf8(table) + "\"")))
        << Utf8(error.ToText());
  }
  int ViewRows() {
    std::unique_ptr<V_DynamicDataObjectSequence> rows(
        ws->DynamicSQLFind(L"SELECT X FROM \"dbo\".\"GLAS_GLASPRODUKTUEBERSICHT\""));
    return rows == nullptr ? -1 : rows->GetAnzahl();
  }
  // The values before, kept in every column that is there after.
  static void ExpectKept(const Snapshot& before, const Snapshot& after) {
    for (const auto& [column, values] : before) {
      if (after.count(column) == 0) continue;
      EXPECT_EQ(after.at(column), values) << column;
    }
  }
};

TEST_P(SchemaStepCasesTest, ATableAtTheExpectedVersionGetsTheNextLayoutAndKeepsEveryValue) {
  const std::vector<TableChange> changes = AllTableChanges();
  ASSERT_EQ(changes.size(), 61u) << "the table changes of the step tables";
  for (const TableChange& c : changes) {
    SCOPED_TRACE(What(c));
    NewDatabase();
    MakeTable(V_GlasUpgradeHistory::CreateDefinition(c.table, c.from), 500);
    MakeView(c.table);
    Reopen();
    const Snapshot before = Values(c.table);
    ASSERT_TRUE(Step(c.step)) << Utf8(error.ToText());
    EXPECT_EQ(db->GetTableVersion(c.table), c.to);
    const std::vector<std::string> expected = ColumnNames(LayoutAt(c.table, c.to));
    EXPECT_EQ(LiveColumns(c.table), expected);
    EXPECT_EQ(IndexCount(c.table), static_cast<int>(LayoutAt(c.table, c.to).indexes.size()));
    const Snapshot after = Values(c.table);
    ExpectKept(before, after);
    for (const std::string& column : expected) {
      if (before.count(column) == 0) {
        EXPECT_EQ(after.at(column), std::vector<std::string>(kRows, "NULL")) << column;
      }
    }
    EXPECT_EQ(Exists(L"GLAS_GLASPRODUKTUEBERSICHT"), !c.views);
    if (!c.views) {
      EXPECT_EQ(ViewRows(), kRows) << "the view reads the changed table";
    }

    ASSERT_TRUE(Step(c.step)) << "second run: " << Utf8(error.ToText());
    EXPECT_EQ(db->GetTableVersion(c.table), c.to);
    EXPECT_EQ(LiveColumns(c.table), expected);
    EXPECT_EQ(Values(c.table), after);
  }
}

TEST_P(SchemaStepCasesTest, AtAnyOtherVersionOrMissingNothingRunsAndTheViewsStillGo) {
  for (const TableChange& c : AllTableChanges()) {
    SCOPED_TRACE(What(c));
    NewDatabase();
    // The layout of the expected version, stored under another number: passed over, nothing read.
    MakeTable(V_GlasUpgradeHistory::CreateDefinition(c.table, c.from), 500);
    ASSERT_TRUE(db->SetTableVersion(c.table, c.from + 100));
    MakeView(c.table);
    Reopen();
    const std::vector<std::string> columns = LiveColumns(c.table);
    const Snapshot before = Values(c.table);
    std::vector<V_LStringW> seen;
    V_GlasUpgradeAgent::SetStatementHook([&](const V_LStringW& text) { seen.push_back(text); });
    EXPECT_TRUE(Step(c.step)) << Utf8(error.ToText());
    V_GlasUpgradeAgent::SetStatementHook({});
    for (const V_LStringW& text : seen)
      EXPECT_EQ(Utf8(text).find(Utf8(V_LStringW(c.table)) + "\""), std::string::npos) << Utf8(text);
    EXPECT_EQ(db->GetTableVersion(c.table), c.from + 100);
    EXPECT_EQ(LiveColumns(c.table), columns);
    EXPECT_EQ(Values(c.table), before);
    EXPECT_EQ(Exists(L"GLAS_GLASPRODUKTUEBERSICHT"), !c.views);

    // Missing: nothing made.
    NewDatabase();
    EXPECT_TRUE(Step(c.step)) << Utf8(error.ToText());
    EXPECT_FALSE(Exists(c.table));
    // Missing while a version row left behind shows the expected version: missing all the same.
    ASSERT_TRUE(db->SetTableVersion(c.table, c.from));
    EXPECT_TRUE(Step(c.step)) << Utf8(error.ToText());
    EXPECT_FALSE(Exists(c.table));
    EXPECT_EQ(db->GetTableVersion(c.table), c.from);
  }
}

// A view made before the chain over columns that are not there yet (SQLite checks a view only when it
// is read; the server refuses such a view): the table list holds the tables all the same, so 2007_2008
// drops both old tables, and the view fails where it is read, naming what it lacks.
TEST_P(SchemaStepCasesTest, AViewThatCannotBeReadLeavesTheOldTablesToTheirDrop) {
  if (IsPg()) GTEST_SKIP() << "the server makes no view over a missing column";
  for (const wchar_t* old : {L"GLAS_INNENLIEGENDESPROSSEN", L"GLAS_SPROSSENFARBEN"}) {
    ASSERT_TRUE(db->ExecuteSQL(V_LStringW(L"CREATE TABLE \"dbo\".\"") + old + L"\" (X INTEGER)"));
  }
  ASSERT_TRUE(db->ExecuteSQL(L"CREATE VIEW \"dbo\".\"GLAS_EARLYVIEW\" AS SELECT X, NOT_YET FROM "
                             L"\"dbo\".\"GLAS_SPROSSENFARBEN\""))
      << Utf8(error.ToText());
  Reopen();
  EXPECT_TRUE(Step(L"Upgrade_glas_DBVersion2007_2008")) << Utf8(error.ToText());
  EXPECT_FALSE(Exists(L"GLAS_INNENLIEGENDESPROSSEN"));
  EXPECT_FALSE(Exists(L"GLAS_SPROSSENFARBEN"));
  EXPECT_TRUE(Exists(L"GLAS_EARLYVIEW"));
  error.RemoveAll();
  std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(L"SELECT * FROM \"dbo\".\"GLAS_EARLYVIEW\""));
  EXPECT_EQ(rows, nullptr);
  EXPECT_NE(Utf8(error.ToText()).find("GLAS_EARLYVIEW"), std::string::npos) << Utf8(error.ToText());
}

// 3500_3501 drops a column of three tables; the second has lost it behind the step's back: the
// first is changed, the second stays as it was at its old version, the third is not looked at and
// the views stay.
TEST_P(SchemaStepCasesTest, AFailureInTheMiddleOfAStepEndsItThere) {
  MakeTable(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_KANTENBEARBEITUNGEN", 2), 100);
  MakeTable(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_RANDEINFAERBUNGEN", 2), 200);
  MakeTable(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_GLASSTUFENVERBUND", 2), 300);
  ASSERT_TRUE(db->ExecuteSQL(L"ALTER TABLE \"dbo\".\"GLAS_RANDEINFAERBUNGEN\" DROP COLUMN GRE_EINFAERBUNGSBASIS"));
  MakeView(L"GLAS_GLASSTUFENVERBUND");
  Reopen();
  const std::vector<std::string> middle = LiveColumns(L"GLAS_RANDEINFAERBUNGEN");
  const Snapshot middleValues = Values(L"GLAS_RANDEINFAERBUNGEN");
  const std::vector<std::string> last = LiveColumns(L"GLAS_GLASSTUFENVERBUND");
  EXPECT_FALSE(Step(L"Upgrade_glas_DBVersion3500_3501"));
  EXPECT_EQ(db->GetTableVersion(L"GLAS_KANTENBEARBEITUNGEN"), 3);
  EXPECT_EQ(LiveColumns(L"GLAS_KANTENBEARBEITUNGEN"), ColumnNames(LayoutAt(L"GLAS_KANTENBEARBEITUNGEN", 3)));
  EXPECT_EQ(db->GetTableVersion(L"GLAS_RANDEINFAERBUNGEN"), 2);
  EXPECT_EQ(LiveColumns(L"GLAS_RANDEINFAERBUNGEN"), middle);
  EXPECT_EQ(Values(L"GLAS_RANDEINFAERBUNGEN"), middleValues);
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLASSTUFENVERBUND"), 2);
  EXPECT_EQ(LiveColumns(L"GLAS_GLASSTUFENVERBUND"), last);
  EXPECT_TRUE(Exists(L"GLAS_GLASPRODUKTUEBERSICHT")) << "a step that failed drops no view";
  EXPECT_FALSE(Exists(L"TEMP_GLAS_RANDEINFAERBUNGEN"));
}

// 2400_2401 when the eleventh product index can't be made (its column is gone): the product table
// keeps its old version and none of the step's indexes (the table change is one transaction), and the
// later tables are not looked at.
TEST_P(SchemaStepCasesTest, AnIndexThatCantBeMadeEndsTheIndexStep) {
  MakeTable(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_GLASPRODUKT", 6), 100);
  MakeTable(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_GLAS", 3), 200);
  ASSERT_TRUE(db->ExecuteSQL(L"ALTER TABLE \"dbo\".\"GLAS_GLASPRODUKT\" DROP COLUMN GGP_WAERMESCHUTZ"));
  Reopen();
  const int productIndexes = IndexCount(L"GLAS_GLASPRODUKT");
  std::vector<std::string> created;
  V_GlasUpgradeAgent::SetStatementHook([&](const V_LStringW& text) { created.push_back(Utf8(text)); });
  EXPECT_FALSE(Step(L"Upgrade_glas_DBVersion2400_2401"));
  V_GlasUpgradeAgent::SetStatementHook({});
  EXPECT_EQ(created.size(), 11u) << "ten indexes made, the eleventh tried";
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLASPRODUKT"), 6);
  EXPECT_EQ(IndexCount(L"GLAS_GLASPRODUKT"), productIndexes);
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLAS"), 3);
  EXPECT_EQ(IndexCount(L"GLAS_GLAS"), static_cast<int>(LayoutAt(L"GLAS_GLAS", 3).indexes.size()));
}

// The two steps that test for their first column: present, the version is stored and nothing else
// changes; absent, the columns are added.
TEST_P(SchemaStepCasesTest, TheColumnTestsPassOverAColumnThatIsThere) {
  const struct {
    const wchar_t* step;
    const wchar_t* table;
    int from;
    int to;
    int layoutWithColumn;
  } cases[] = {{L"Upgrade_glas_DBVersion2011_2012", L"GLAS_MAPPING_STANDARDGLAS", 2, 4, 4},
               {L"Upgrade_glas_DBVersion2014_2015", L"GLAS_MAPPING_SONDERGLAS", 1, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(V_LStringW(c.step)));
    NewDatabase();
    MakeTable(V_GlasUpgradeHistory::CreateDefinition(c.table, c.layoutWithColumn), 100);
    ASSERT_TRUE(db->SetTableVersion(c.table, c.from));
    Reopen();
    const std::vector<std::string> columns = LiveColumns(c.table);
    const Snapshot values = Values(c.table);
    std::vector<std::string> seen;
    V_GlasUpgradeAgent::SetStatementHook([&](const V_LStringW& text) { seen.push_back(Utf8(text)); });
    EXPECT_TRUE(Step(c.step)) << Utf8(error.ToText());
    V_GlasUpgradeAgent::SetStatementHook({});
    for (const std::string& text : seen) EXPECT_EQ(text.find("TEMP_"), std::string::npos) << text;
    EXPECT_EQ(db->GetTableVersion(c.table), c.to);
    EXPECT_EQ(LiveColumns(c.table), columns);
    EXPECT_EQ(Values(c.table), values);
  }
}

// A catalogue query that fails makes the step answer false, its table as it was: at the version
// the test runs from, every column and value kept.
TEST_P(SchemaStepCasesTest, AFailingCatalogueQueryFailsTheStepAndChangesNothing) {
  const struct {
    const wchar_t* step;
    const wchar_t* table;
    int version;
  } cases[] = {{L"Upgrade_glas_DBVersion2011_2012", L"GLAS_MAPPING_STANDARDGLAS", 2},
               {L"Upgrade_glas_DBVersion2014_2015", L"GLAS_MAPPING_SONDERGLAS", 1},
               {L"Upgrade_glas_DBVersion3501_3502", L"GLAS_GLASPRODUKT", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(V_LStringW(c.step)));
    NewDatabase();
    MakeTable(V_GlasUpgradeHistory::CreateDefinition(c.table, c.version), 100);
    Reopen();
    const std::vector<std::string> columns = LiveColumns(c.table);
    const Snapshot values = Values(c.table);
    int refused = 0;
    V_DbTestHooks::SetQueryVeto([&](const V_LStringW& query) {
      const bool catalogue = upgrade_db::Upper(Utf8(query)).find("INFORMATION_SCHEMA") != std::string::npos;
      refused += catalogue ? 1 : 0;
      return catalogue;
    });
    const bool answer = Step(c.step);
    V_DbTestHooks::SetQueryVeto(nullptr);
    EXPECT_FALSE(answer);
    EXPECT_EQ(refused, 1);
    EXPECT_NE(Utf8(error.ToText()).find("The query failed"), std::string::npos) << Utf8(error.ToText());
    EXPECT_EQ(db->GetTableVersion(c.table), c.version);
    EXPECT_EQ(LiveColumns(c.table), columns);
    EXPECT_EQ(Values(c.table), values);
    error.RemoveAll();
  }
}

// The separator of the supplier settings is added 5 wide and made again 6 wide (the class's width)
// by the copy to version 5, its values kept.
TEST_P(SchemaStepCasesTest, TheSeparatorIsAddedFiveWideAndMadeSixWideByTheLaterCopy) {
  auto width = [&]() {
    const V_LStringW query =
        IsPg() ? V_LStringW(
                     L"SELECT character_maximum_length AS W FROM information_schema.columns WHERE "
                     L"upper(table_name) = 'GLAS_LIEFERANTENEINSTELLUNGEN' AND upper(column_name) = "
                     L"'GLE_TRENNZEICHEN'")
               : V_LStringW(
                     L"SELECT type AS W FROM pragma_table_info('GLAS_LIEFERANTENEINSTELLUNGEN') WHERE "
                     L"upper(name) = 'GLE_TRENNZEICHEN'");
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(query));
    if (rows == nullptr || rows->GetAnzahl() != 1) return std::string("<none>");
    const std::string w = Utf8(rows->GetElement(0)->GetValueList().GetValueAt(0)->ToString());
    return IsPg() ? w : w.substr(w.find('(') + 1, w.find(')') - w.find('(') - 1);
  };
  MakeTable(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_LIEFERANTENEINSTELLUNGEN", 3), 100);
  Reopen();
  ASSERT_TRUE(Step(L"Upgrade_glas_DBVersion2020_2021")) << Utf8(error.ToText());
  EXPECT_EQ(width(), "5");
  ASSERT_TRUE(db->ExecuteSQL(L"UPDATE \"dbo\".\"GLAS_LIEFERANTENEINSTELLUNGEN\" SET GLE_TRENNZEICHEN = ' | ; '"));
  const Snapshot before = Values(L"GLAS_LIEFERANTENEINSTELLUNGEN");
  ASSERT_TRUE(Step(L"Upgrade_glas_DBVersion3400_3401")) << Utf8(error.ToText());
  EXPECT_EQ(db->GetTableVersion(L"GLAS_LIEFERANTENEINSTELLUNGEN"), 5);
  EXPECT_EQ(width(), "6");
  ExpectKept(before, Values(L"GLAS_LIEFERANTENEINSTELLUNGEN"));
  EXPECT_EQ(Values(L"GLAS_LIEFERANTENEINSTELLUNGEN").at("GLE_TRENNZEICHEN").front(), " | ; ");
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaStepCasesTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& p) { return p.param; });

}  // namespace
