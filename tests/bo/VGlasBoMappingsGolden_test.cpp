// The golden shapes of the mappings and their two overviews: the rules they share and where each
// departs from them, the view statements against the shapes (select list in definition order, inner
// joins of the named tables), the standard-glass mapping's own exchange writer, and both views
// created from their statements on a real database of each backend and read back over a fixture,
// with every definition registered first (the overview definitions reuse the tables' index names).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BoGolden.h"
#include "BoGoldenMappings.h"
#include "BoGoldenPrices.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "dbl/VDynamicDataObjectSequence.h"
#include "panecore/VGlasMapping.h"

namespace {

std::string Utf8(const std::wstring& text) { return V_LStringW(text).ToUtf8(); }

// The columns a view statement selects, in order, each without its table alias ("MG.MSO_ID AS
// MAPPINGGLAS" gives "MAPPINGGLAS").
std::vector<std::wstring> SelectedColumns(const std::wstring& statement) {
  const std::size_t from = statement.find(L"SELECT ") + 7;
  const std::size_t to = statement.find(L" FROM ");
  std::vector<std::wstring> columns;
  std::wstring list = statement.substr(from, to - from);
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(L", ", start);
    if (end == std::wstring::npos) end = list.size();
    std::wstring item = list.substr(start, end - start);
    while (!item.empty() && item.back() == L' ') item.pop_back();
    const std::size_t as = item.find(L" AS ");
    if (as != std::wstring::npos) item = item.substr(as + 4);
    const std::size_t dot = item.find(L'.');
    if (dot != std::wstring::npos) item = item.substr(dot + 1);
    columns.push_back(item);
    start = end + 2;
  }
  return columns;
}

const GoldenColumn* ColumnOf(const Golden& g, const wchar_t* name) {
  const int i = g.ColumnIndex(name);
  return i >= 0 ? &g.columns[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

TEST(MappingGolden, ShapesAgreeWithThemselves) {
  std::set<int> classNrs;
  for (const GoldenMappingShape& s : GoldenMappingShapes()) {
    SCOPED_TRACE(s.name);
    ExpectShapeFollowsRules(s.golden, s.component, s.irregular);
    if (s.component.classNr != 0) {
      EXPECT_TRUE(classNrs.insert(s.component.classNr).second);
    }
  }
  EXPECT_EQ(classNrs, (std::set<int>{26, 27, 28, 29, 33}));
}

// The three number-keyed mappings give their number 0 when emptied; every other own column of a
// mapping becomes null.
TEST(MappingGolden, EmptiedNumbersAreZero) {
  std::vector<std::wstring> zero;
  for (const GoldenMappingShape& s : GoldenMappingShapes()) {
    for (const GoldenColumn& c : s.golden.columns) {
      if (c.onEmpty == 'E') {
        EXPECT_EQ(c.type, AT_Int32) << Utf8(c.name);
        zero.emplace_back(c.name);
      }
    }
  }
  EXPECT_EQ(zero, (std::vector<std::wstring>{L"MAH_RANDVERBUNDPROFIL", L"MPF_RANDPROFILFARBE", L"MSP_SPROSSENNUMMER"}));
}

// Each overview is its mapping's row with the joined names: every mapping column it shows has the
// mapping's type and width (the view lets a few more of them be null), and the joined names have
// their tables' types and widths.
TEST(MappingGolden, OverviewColumnsAreTheirTablesColumns) {
  struct Case {
    const Golden& view;
    const Golden& mapping;
    std::vector<const wchar_t*> nullableOnlyInView;
  };
  const Case cases[] = {
      {GoldenMappingSonderglasUebersicht(), GoldenMappingSonderglas(), {L"MSO_GLAS"}},
      {GoldenMappingStandardglasUebersicht(),
       GoldenMappingStandardglas(),
       {L"MST_GLASPRODUKT", L"MST_GLASPRODUKT_CHANGED"}},
  };
  const Golden& lieferant = GoldenOf<V_GlasBoLieferant>();
  const Golden& glas = GoldenGlas();
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.view.tableName));
    std::set<std::wstring> nullableOnlyInView;
    for (std::size_t i = 1; i < c.view.columns.size(); ++i) {
      const GoldenColumn& v = c.view.columns[i];
      SCOPED_TRACE(Utf8(v.name));
      const GoldenColumn* t = ColumnOf(c.mapping, v.name);
      if (t == nullptr) t = ColumnOf(lieferant, v.name);
      if (t == nullptr) t = ColumnOf(glas, v.name);
      if (t == nullptr) {
        // The product's names: the product table's golden is not here; its widths are its short
        // and long name's.
        EXPECT_TRUE(V_LStringW(v.name) == L"GGP_KURZBEZ" || V_LStringW(v.name) == L"GGP_LANGBEZ");
        EXPECT_EQ(v.width, V_LStringW(v.name) == L"GGP_KURZBEZ" ? 20 : 100);
        continue;
      }
      EXPECT_EQ(v.type, t->type);
      EXPECT_EQ(v.width, t->width);
      if (v.allowsNull != t->allowsNull) {
        EXPECT_TRUE(v.allowsNull);
        nullableOnlyInView.insert(v.name);
      }
    }
    std::set<std::wstring> expected(c.nullableOnlyInView.begin(), c.nullableOnlyInView.end());
    EXPECT_EQ(nullableOnlyInView, expected);
    // The mapping's kid is the view's key.
    EXPECT_EQ(std::wstring(c.view.columns[0].name), L"MAPPINGGLAS");
  }
}

TEST(MappingGolden, ViewStatementsSelectTheDefinitionsColumnsOverInnerJoins) {
  struct Case {
    const Golden& view;
    std::wstring statement;
    std::size_t length;
    std::vector<std::wstring> tables;  // in the order they are named
  };
  const Case cases[] = {
      {GoldenMappingSonderglasUebersicht(),
       GoldenSonderglasUebersichtStatement(),
       474,
       {L"GLAS_MAPPING_SONDERGLASUEBERSICHT", L"GLAS_MAPPING_SONDERGLAS", L"GLAS_GLAS", L"GLAS_LIEFERANT"}},
      {GoldenMappingStandardglasUebersicht(),
       GoldenStandardglasUebersichtStatement(),
       491,
       {L"GLAS_MAPPING_STANDARDGLASUEBERSICHT", L"GLAS_MAPPING_STANDARDGLAS", L"GLAS_GLASPRODUKT", L"GLAS_LIEFERANT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.view.tableName));
    EXPECT_EQ(c.statement.size(), c.length);
    EXPECT_EQ(c.statement.rfind(L"CREATE VIEW  \"dbo\".\"", 0), 0u);
    EXPECT_EQ(c.statement.back(), L' ');
    std::vector<std::wstring> names;
    for (const GoldenColumn& col : c.view.columns) names.emplace_back(col.name);
    EXPECT_EQ(SelectedColumns(c.statement), names);
    std::vector<std::wstring> tables;
    for (std::size_t at = c.statement.find(L"\"dbo\".\""); at != std::wstring::npos;
         at = c.statement.find(L"\"dbo\".\"", at + 1)) {
      const std::size_t begin = at + 7;
      tables.push_back(c.statement.substr(begin, c.statement.find(L'"', begin) - begin));
    }
    EXPECT_EQ(tables, c.tables);
    for (const wchar_t* outer : {L"LEFT", L"RIGHT", L"OUTER", L"FULL"}) {
      EXPECT_EQ(c.statement.find(outer), std::wstring::npos) << Utf8(outer);
    }
    EXPECT_EQ(c.statement.find(L"  AS SELECT "), c.statement.find(L"\" ") + 1);
  }
}

// A mapping that a step changed goes back to its row through an item: the data object writes the
// row's full form, its keys, order and types.
TEST(MappingGolden, StandardGlassDataObjectWritesTheRowsFullForm) {
  const Golden& g = GoldenMappingStandardglas();
  V_GlasMapping_Standardglas mapping(V_ID(41));
  mapping.SetGlaspreisliste(L"PL1");
  mapping.SetStandardglas(L"a'b%");
  mapping.SetHexCode(V_GlasMapping_Standardglas::HexCodeOf(L"a'b%"));
  mapping.SetGlasproduktChanged(true);
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(mapping.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(item.CheckVersionRange(g.exchangeVersion, g.exchangeVersion, "test", __LINE__), g.exchangeVersion);
  EXPECT_EQ(WrittenKeys(item), GoldenKeyTypes(g.keys));
  EXPECT_EQ(item.GetItemValue(L"kid")->GetKidValue(), V_ID(41));
  EXPECT_TRUE(item.GetItemValue(L"id_glasprodukt")->IsNull());  // an invalid kid goes as null
  EXPECT_TRUE(item.GetItemValue(L"glasprodukt_changed")->GetBoolValue());
  EXPECT_EQ(item.GetItemValue(L"standardglas")->GetStringValue(), L"a'b%");
  EXPECT_EQ(item.GetItemValue(L"hexcode")->GetStringValue(), L"6100270062002500");

  V_Error error;
  V_ErrorHandlerCookie cookie(&error);
  EXPECT_FALSE(mapping.ToExchangeItem(nullptr, nullptr));
  EXPECT_EQ(error.GetCount(), 1u);
}

// --- The views on a real database --------------------------------------------------------------------

namespace {

// A definition built from a golden shape, as the classes will build theirs.
std::unique_ptr<V_DataContainerDef> DefinitionOf(const Golden& g, bool view) {
  auto def = std::make_unique<V_DataContainerDef>(g.tableName);
  def->SetVersionNumber(g.tableVersion);
  def->SetIsView(view);
  for (std::size_t i = 0; i < g.columns.size(); ++i) {
    const GoldenColumn& c = g.columns[i];
    V_ColumnDef* column = nullptr;
    switch (c.type) {
      case AT_Kid: column = i == 0 ? def->AddKidColumnPrimaryKey(c.name) : def->AddKidColumn(c.name); break;
      case AT_DateTime: column = def->AddTimestampColumn(c.name); break;
      case AT_Int32: column = def->AddIntColumn(c.name); break;
      case AT_Double: column = def->AddDoubleColumn(c.name); break;
      case AT_Currency: column = def->AddCurrencyColumn(c.name); break;
      case AT_String: column = def->AddStringColumn(c.name, c.width); break;
      case AT_Blob: column = def->AddBlobColumn(c.name); break;
      default: ADD_FAILURE() << "no column kind for " << Utf8(c.name); continue;
    }
    if (c.allowsNull) column->SetAllowsNull(true);
  }
  for (const GoldenIndex& index : g.indexes) {
    def->AddIndex(new V_IndexDef(index.name, index.column, index.unique, index.ascending));
  }
  return def;
}

struct Value {
  const wchar_t* column;
  V_SqlValue value;
};

V_SqlValue Int(std::int64_t v) { return V_SqlValue::Integer(v); }
V_SqlValue Text(const wchar_t* t) { return V_SqlValue::Text(t); }

class MappingViewsTest : public ::testing::TestWithParam<std::string> {
 protected:
  MappingViewsTest() : m_db(GetParam()) {}

  void SetUp() override {
    if (GetParam() == "postgres" && orvantest::PgTestServer() == nullptr) {
      GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    }
    ASSERT_TRUE(m_db.IsReady()) << Utf8(m_errors.Text());
    m_defs.push_back(DefinitionOf(GoldenGlas(), false));
    m_defs.push_back(DefinitionOf(GoldenBeschichtung(), false));
    m_defs.push_back(DefinitionOf(GoldenLieferantenEinstellungen(), false));  // the coating's index name
    for (const GoldenMappingShape& s : GoldenMappingShapes()) {
      m_defs.push_back(DefinitionOf(s.golden, !s.irregular.hasBlob));  // the overviews have no blob
    }
    IDataBase& db = m_db.DataBase();
    ASSERT_TRUE(db.RegisterDataContainerDef(V_GlasBoLieferant::GetStaticDataContainerDef())) << Utf8(m_errors.Text());
    ASSERT_TRUE(db.RegisterDataContainerDef(V_GlasBO_GlasProdukt::GetStaticDataContainerDef()))
        << Utf8(m_errors.Text());
    for (const auto& def : m_defs) {
      ASSERT_TRUE(db.RegisterDataContainerDef(def.get())) << def->GetTableName().ToUtf8() << Utf8(m_errors.Text());
    }
    ASSERT_TRUE(db.ExecuteSQL(GoldenSonderglasUebersichtStatement())) << Utf8(m_errors.Text());
    ASSERT_TRUE(db.ExecuteSQL(GoldenStandardglasUebersichtStatement())) << Utf8(m_errors.Text());

    Insert(L"GLAS_LIEFERANT", {{L"GLI_ID", Int(1)}, {L"GLI_KURZBEZ", Text(L"LIEF-A")}});
    Insert(L"GLAS_LIEFERANT", {{L"GLI_ID", Int(2)}, {L"GLI_KURZBEZ", Text(L"LIEF-B")}});
    Insert(L"GLAS_GLAS", {{L"GGL_ID", Int(100)},
                          {L"GGL_IDLIEFERANT", Int(1)},
                          {L"GGL_KURZBEZ", Text(L"FLOAT 4")},
                          {L"GGL_LANGBEZ", Text(L"Floatglas 4 mm")}});
    Insert(L"GLAS_GLAS", {{L"GGL_ID", Int(101)}, {L"GGL_IDLIEFERANT", Int(99)}, {L"GGL_KURZBEZ", Text(L"WAISE")}});
    Sonderglas(200, L"PL1", L"S1", 100, V_SqlValue::Integer(2));
    Sonderglas(201, L"PL1", L"O'Brien %_", 100, V_SqlValue());        // quotes and wildcards, no standard use
    Sonderglas(202, L"PL0", L"\u00C4\u20AC\U0001F600", 100, Int(0));  // outside ASCII and the BMP
    Sonderglas(203, L"PL1", L"S-WAISE", 101, Int(1));                 // its glass has no supplier
    Sonderglas(204, L"PL1", L"S-LOS", 999, Int(1));                   // no such glass
    Insert(L"GLAS_GLASPRODUKT", {{L"GGP_ID", Int(300)},
                                 {L"GGP_IDLIEFERANT", Int(2)},
                                 {L"GGP_KURZBEZ", Text(L"ISO-1")},
                                 {L"GGP_LANGBEZ", Text(L"Isolierglas 1")}});
    Insert(L"GLAS_GLASPRODUKT", {{L"GGP_ID", Int(301)}, {L"GGP_IDLIEFERANT", Int(99)}, {L"GGP_KURZBEZ", Text(L"W")}});
    Standardglas(400, L"PL1", L"abc", 300, 1);
    Standardglas(401, L"PL1", L"WAISE", 301, 0);  // its product has no supplier
    Standardglas(402, L"PL1", L"LOS", 999, 0);    // no such product
    Standardglas(403, L"PL0", L"b\"c", 300, 0);
  }

  // Inserts one row: the given values, and for every other column null where it may be, else the
  // kind's plain value (so a fixture names only what it is about).
  void Insert(const wchar_t* table, std::vector<Value> values) {
    IDataBase& db = m_db.DataBase();
    const V_DataContainerDef* def = db.GetRegisteredDataContainerDef(table);
    ASSERT_NE(def, nullptr) << Utf8(table);
    V_LStringW names, markers;
    V_SqlStatement statement;
    for (int i = 0; i < def->GetSize(); ++i) {
      const V_ColumnDef* column = def->GetColDef(i);
      auto given =
          std::find_if(values.begin(), values.end(), [&](const Value& v) { return column->GetColName() == v.column; });
      V_SqlValue value;
      if (given != values.end()) {
        value = given->value;
      } else if (!column->AllowsNull()) {
        switch (column->GetType()) {
          case AT_String: value = Text(L"x"); break;
          case AT_DateTime: value = Text(L"2024-01-01 00:00:00.000"); break;
          case AT_Double: value = V_SqlValue::Real(0.0); break;
          default: value = Int(1); break;
        }
      }
      if (i > 0) {
        names += L", ";
        markers += L", ";
      }
      names += column->GetColName();
      markers += db.GetSqlDialect().Parameter(i + 1);
      statement.AddValue(value);
    }
    statement.SetText(V_LStringW(L"INSERT INTO  \"dbo\".\"") + table + L"\"  (" + names + L") VALUES (" + markers +
                      L")");
    ASSERT_TRUE(db.ExecuteStatement(statement)) << Utf8(table) << Utf8(m_errors.Text());
  }

  void Sonderglas(int kid, const wchar_t* liste, const wchar_t* code, int glas, V_SqlValue stdVerwendung) {
    Insert(L"GLAS_MAPPING_SONDERGLAS", {{L"MSO_ID", Int(kid)},
                                        {L"MSO_GLASPREISLISTE", Text(liste)},
                                        {L"MSO_SONDERGLAS", Text(code)},
                                        {L"MSO_GLAS", Int(glas)},
                                        {L"MSO_GLASDICKE", V_SqlValue::Real(4.0 + kid % 10)},
                                        {L"MSO_STDVERWENDUNG", stdVerwendung}});
  }

  void Standardglas(int kid, const wchar_t* liste, const wchar_t* code, int produkt, int changed) {
    Insert(L"GLAS_MAPPING_STANDARDGLAS",
           {{L"MST_ID", Int(kid)},
            {L"MST_GLASPREISLISTE", Text(liste)},
            {L"MST_STANDARDGLAS", Text(code)},
            {L"MST_GLASPRODUKT", Int(produkt)},
            {L"MST_GLASPRODUKT_CHANGED", Int(changed)},
            {L"MST_STANDARDGLAS_HEX", V_SqlValue::Text(V_GlasMapping_Standardglas::HexCodeOf(code))}});
  }

  // The view's rows, ordered by price list and code, as "a|b|c" texts of the columns ("-" for null).
  std::vector<std::wstring> Rows(const Golden& view, const std::vector<const wchar_t*>& columns) {
    const V_LStringW order = V_LStringW(view.columns[3].name) + L", " + view.columns[4].name;
    std::unique_ptr<V_DynamicDataObjectSequence> rows(m_db.WorkSpace().DynamicSQLFind(
        V_LStringW(L"SELECT * FROM  \"dbo\".\"") + view.tableName + L"\"  ORDER BY " + order));
    std::vector<std::wstring> out;
    if (rows == nullptr) {
      ADD_FAILURE() << Utf8(m_errors.Text());
      return out;
    }
    for (int i = 0; i < rows->GetAnzahl(); ++i) {
      std::wstring line;
      for (const wchar_t* column : columns) {
        const X_DataType* value = rows->GetElement(i)->GetAt(column);
        if (!line.empty()) line += L"|";
        line += value == nullptr ? L"?" : value->IsNull() ? L"-" : value->ToString().view();
      }
      out.push_back(line);
    }
    return out;
  }

  ErrorCapture m_errors;
  TempDatabase m_db;
  std::vector<std::unique_ptr<V_DataContainerDef>> m_defs;  // outlive the database's registrations
};

INSTANTIATE_TEST_SUITE_P(Backends, MappingViewsTest, ::testing::Values(std::string("sqlite"), std::string("postgres")),
                         [](const auto& backend) { return backend.param; });

}  // namespace

// Inner joins: a mapping whose glass is missing, or whose glass has no supplier, has no row; texts
// with quotes, wildcards and characters outside the BMP come back exactly.
TEST_P(MappingViewsTest, SpecialGlassOverviewJoinsGlassAndSupplier) {
  const Golden& view = GoldenMappingSonderglasUebersicht();
  EXPECT_EQ(Rows(view, {L"MAPPINGGLAS", L"MSO_GLASPREISLISTE", L"MSO_SONDERGLAS", L"GLI_KURZBEZ", L"GGL_KURZBEZ",
                        L"GGL_LANGBEZ", L"MSO_GLAS", L"MSO_STDVERWENDUNG"}),
            (std::vector<std::wstring>{
                L"202|PL0|\u00C4\u20AC\U0001F600|LIEF-A|FLOAT 4|Floatglas 4 mm|100|0",
                L"201|PL1|O'Brien %_|LIEF-A|FLOAT 4|Floatglas 4 mm|100|-",
                L"200|PL1|S1|LIEF-A|FLOAT 4|Floatglas 4 mm|100|2",
            }));
}

TEST_P(MappingViewsTest, StandardGlassOverviewJoinsProductAndSupplier) {
  const Golden& view = GoldenMappingStandardglasUebersicht();
  EXPECT_EQ(Rows(view, {L"MAPPINGGLAS", L"MST_GLASPREISLISTE", L"MST_STANDARDGLAS", L"GLI_KURZBEZ", L"GGP_KURZBEZ",
                        L"GGP_LANGBEZ", L"MST_GLASPRODUKT", L"MST_GLASPRODUKT_CHANGED"}),
            (std::vector<std::wstring>{
                L"403|PL0|b\"c|LIEF-B|ISO-1|Isolierglas 1|300|0",
                L"400|PL1|abc|LIEF-B|ISO-1|Isolierglas 1|300|1",
            }));
  // The view selects no hexadecimal code; the table keeps it.
  std::unique_ptr<V_DynamicDataObjectSequence> hex(m_db.WorkSpace().DynamicSQLFind(
      L"SELECT MST_STANDARDGLAS_HEX FROM  \"dbo\".\"GLAS_MAPPING_STANDARDGLAS\"  WHERE MST_ID = 400"));
  ASSERT_NE(hex, nullptr);
  ASSERT_EQ(hex->GetAnzahl(), 1);
  EXPECT_EQ(hex->GetElement(0)->GetAt(L"MST_STANDARDGLAS_HEX")->ToString(), L"610062006300");
}

// Views are recreated by dropping and running the statement again; a view definition created nothing
// of its own when it was registered.
TEST_P(MappingViewsTest, ViewsCanBeDroppedAndCreatedAgain) {
  IDataBase& db = m_db.DataBase();
  for (const wchar_t* statement : {GoldenSonderglasUebersichtStatement(), GoldenStandardglasUebersichtStatement()}) {
    const std::wstring text(statement);
    const std::size_t begin = text.find(L"\"dbo\".\"") + 7;
    const std::wstring name = text.substr(begin, text.find(L'"', begin) - begin);
    SCOPED_TRACE(Utf8(name));
    ASSERT_TRUE(db.ExecuteSQL(V_LStringW(L"DROP VIEW  \"dbo\".\"") + name + L"\" ")) << Utf8(m_errors.Text());
    EXPECT_FALSE(db.ExecuteSQL(L"SELECT * FROM  \"dbo\".\"" + name + L"\" "));  // gone
    ASSERT_TRUE(db.ExecuteSQL(statement)) << Utf8(m_errors.Text());
  }
  EXPECT_EQ(Rows(GoldenMappingSonderglasUebersicht(), {L"MAPPINGGLAS"}).size(), 3u);
  EXPECT_EQ(Rows(GoldenMappingStandardglasUebersicht(), {L"MAPPINGGLAS"}).size(), 2u);
}

// Two tables whose definitions name one index alike (the coating's and the supplier settings' index
// on their supplier column) both stand, each with its rows.
TEST_P(MappingViewsTest, TablesSharingAnIndexNameBothStand) {
  Insert(L"GLAS_BESCHICHTUNG", {{L"GBS_ID", Int(500)}, {L"GBS_IDLIEFERANT", Int(1)}});
  Insert(L"GLAS_LIEFERANTENEINSTELLUNGEN",
         {{L"GLE_ID", Int(600)}, {L"GLE_IDLIEFERANT", Int(1)}, {L"GLE_TRENNZEICHEN", Text(L"abcd #")}});  // six: marked
  for (const wchar_t* table : {L"GLAS_BESCHICHTUNG", L"GLAS_LIEFERANTENEINSTELLUNGEN"}) {
    std::unique_ptr<V_DynamicDataObjectSequence> rows(
        m_db.WorkSpace().DynamicSQLFind(V_LStringW(L"SELECT * FROM  \"dbo\".\"") + table + L"\" "));
    ASSERT_NE(rows, nullptr) << Utf8(table);
    EXPECT_EQ(rows->GetAnzahl(), 1) << Utf8(table);
  }
}
