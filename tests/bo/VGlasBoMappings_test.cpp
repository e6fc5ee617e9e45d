// What the mapping classes and their overviews do beyond the shared anatomy: the host numbers that
// SetEmpty makes 0, items of older versions, "stdverwendung" as a number and "glasprodukt_changed"
// as a flag, the hexadecimal code stored as given, the probe finds of the data supplier with codes
// holding quotes, wildcards and characters outside the BMP, and both overview views created from
// their classes' statements and read back through their classes over a fixture.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BoGolden.h"
#include "BoGoldenMappingClasses.h"
#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"

namespace {

std::string Utf8(const V_LStringW& text) { return text.ToUtf8(); }

// An item of the given version holding the kid and the given values.
std::unique_ptr<V_ExchangeItemClass> Item(int version, int kid,
                                          std::vector<std::pair<const wchar_t*, const X_DataType*>> values) {
  auto item = std::make_unique<V_ExchangeItemClass>(L"bo");
  item->AddVersionEntry(version);
  item->AddValue(L"kid", X_Id(V_ID(kid)));
  for (const auto& [key, value] : values) item->AddItem(new V_ExchangeValue(key, *value));
  return item;
}

// --- The host numbers ------------------------------------------------------------------------------

// The number of a number-keyed mapping, read from an item that lacks it, holds it null or holds 7.
template <class BO>
void ExpectNumberReadAsZeroWhenMissing(const wchar_t* key, int numberColumn) {
  SCOPED_TRACE(Utf8(GoldenOf<BO>().className));
  const X_Int32 nullNumber;
  const X_Int32 seven(7);
  struct Case {
    const char* name;
    const X_DataType* value;
    int expected;
  };
  for (const Case& c : {Case{"missing", nullptr, 0}, Case{"null", &nullNumber, 0}, Case{"given", &seven, 7}}) {
    SCOPED_TRACE(c.name);
    BO bo;
    auto item = c.value != nullptr ? Item(1, 5, {{key, c.value}}) : Item(1, 5, {});
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    auto row = RowOf(bo);
    ASSERT_FALSE(row->IsNull(numberColumn));
    EXPECT_TRUE(FieldOf(*row, numberColumn)->Equals(X_Int32(c.expected)));
  }
}

TEST(MappingNumbers, AMissingOrNullNumberIsReadAsZero) {
  ExpectNumberReadAsZeroWhenMissing<V_GlasBO_MappingAbstandhalter>(L"randverbundprofil", 3);
  ExpectNumberReadAsZeroWhenMissing<V_GlasBO_MappingProfilFarbe>(L"randprofilfarbe", 3);
  ExpectNumberReadAsZeroWhenMissing<V_GlasBO_MappingSprosse>(L"sprossennummer", 3);
}

// Items of the first version carry neither the names nor the remarks (nor the bar's inside and
// outside colours): read alike, those fields stay null and the data object says so.
TEST(MappingNumbers, FirstVersionItemsLeaveTheLaterColumnsNull) {
  const X_Int32 number(12);
  const X_Id kid{V_ID(900)};
  {
    V_GlasBO_MappingAbstandhalter bo;
    auto item = Item(1, 5, {{L"randverbundprofil", &number}, {L"id_abstandhalter", &kid}});
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    auto row = RowOf(bo);
    EXPECT_TRUE(row->IsNull(4));  // MAH_RANDPROFILBEZ
    EXPECT_TRUE(row->IsNull(6));  // MAH_BEMERKUNG
    const V_GlasMapping_Abstandhalter* data = bo.GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetRandverbundprofil(), 12);
    EXPECT_EQ(data->GetAbstandhalter(), V_ID(900));
    EXPECT_TRUE(data->GetRandverbundprofilBez().IsEmpty());
  }
  {
    V_GlasBO_MappingSprosse bo;
    const X_Id farbe{V_ID(901)};
    auto item = Item(1, 6, {{L"sprossennummer", &number}, {L"id_sprosse", &kid}, {L"id_sprossenfarbe", &farbe}});
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    auto row = RowOf(bo);
    for (int column : {4, 7, 8, 9}) EXPECT_TRUE(row->IsNull(column)) << column;
    const V_GlasMapping_Sprosse* data = bo.GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetSprossenFarbe(), V_ID(901));
    EXPECT_FALSE(data->GetSprossenFarbeInnen().IsValid());
  }
}

// The data supplier sets the number into an empty object before its find.
TEST(MappingNumbers, TheProbeNumberIsSetFromOutside) {
  V_GlasBO_MappingProfilFarbe bo;
  EXPECT_TRUE(bo.GetRandProfilfarbe().IsNull());
  bo.SetRandProfilfarbe(-3);
  EXPECT_TRUE(bo.GetRandProfilfarbe().Equals(X_Int32(-3)));
}

// --- Special and standard glass --------------------------------------------------------------------

// The standard use is a number: 2 travels as the Int32 2, null as a null Int32, and both read back.
TEST(MappingSonderglas, TheStandardUseTravelsAsANumber) {
  for (const X_Int32& use : {X_Int32(2), X_Int32()}) {
    SCOPED_TRACE(use.IsNull() ? "null" : "2");
    V_GlasBO_MappingSonderglas bo;
    auto in = Item(2, 8, {{L"stdverwendung", &use}});
    ASSERT_TRUE(bo.FromExchangeItem(in.get(), nullptr));
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
    const V_ExchangeValue* value = out.GetItemValue(L"stdverwendung");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetDataType(), AT_Int32);
    EXPECT_TRUE(value->GetValue().Equals(use));
    V_GlasBO_MappingSonderglas back;
    ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
    EXPECT_TRUE(FieldOf(*RowOf(back), 9)->Equals(use));
  }
}

TEST(MappingStandardglas, TheChangedFlagIsStoredAsOneAndAnyOtherNumberIsYes) {
  const X_Bool yes(true);
  V_GlasBO_MappingStandardglas bo;
  auto in = Item(4, 9, {{L"glasprodukt_changed", &yes}});
  ASSERT_TRUE(bo.FromExchangeItem(in.get(), nullptr));
  EXPECT_TRUE(FieldOf(*RowOf(bo), 7)->Equals(X_Int32(1)));

  auto row = SampleRow(GoldenOf<V_GlasBO_MappingStandardglas>(), 1);
  V_DataContainer five(L"GLAS_MAPPING_STANDARDGLAS");
  const X_Int32 flag(5);
  for (int i = 0; i < row->GetCount(); ++i) {
    auto value = FieldOf(*row, i);
    five.AddValue(i == 7 ? static_cast<const X_DataType&>(flag) : *value);
  }
  bo.FromDataContainer(&five);
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  EXPECT_TRUE(out.GetItemValue(L"glasprodukt_changed")->GetBoolValue());
  ASSERT_NE(bo.GetDataObject(false), nullptr);
  EXPECT_TRUE(bo.GetDataObject(false)->IsGlasproduktChanged());
}

// The class stores the hexadecimal code it is given and never computes it.
TEST(MappingStandardglas, TheHexCodeIsStoredAsGivenNeverComputed) {
  const X_String code(L"abc");
  const X_String foreign(L"00FF");
  for (const X_String* hex : {static_cast<const X_String*>(nullptr), &foreign}) {
    V_GlasBO_MappingStandardglas bo;
    auto in = hex != nullptr ? Item(4, 9, {{L"standardglas", &code}, {L"hexcode", hex}})
                             : Item(3, 9, {{L"standardglas", &code}});
    ASSERT_TRUE(bo.FromExchangeItem(in.get(), nullptr));
    EXPECT_TRUE(FieldOf(*RowOf(bo), 9)->Equals(hex != nullptr ? *hex : X_String()));
    EXPECT_EQ(bo.GetDataObject(false)->GetHexCode(), hex != nullptr ? L"00FF" : L"");
  }
  // The encoding the product mapping and the upgrade use: UTF-16LE code units, low byte first.
  EXPECT_EQ(V_GlasMapping_Standardglas::HexCodeOf(L"abc"), L"610062006300");
  EXPECT_EQ(V_GlasMapping_Standardglas::HexCodeOf(L"\U0001F600"), L"3DD800DE");
}

// --- Archives ---------------------------------------------------------------------------------------

// A malformed archive (as a host may send it) is kept in the row as given; the data object built from
// it holds no archived content, the refusal is reported, and nothing crashes.
template <class BO>
void ExpectMalformedArchiveKeptAndRefusedByTheDataObject(int archiveColumn) {
  SCOPED_TRACE(Utf8(GoldenOf<BO>().className));
  for (const std::vector<std::uint8_t>& bytes : {std::vector<std::uint8_t>{0xFF},
                                                 std::vector<std::uint8_t>{'G', 'M', 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
                                                 std::vector<std::uint8_t>(4096, 0xEE)}) {
    ErrorCapture errors;
    const X_Blob archiv(MakeArchive(bytes));
    BO bo;
    auto item = Item(1, 5, {{L"archiv", &archiv}});
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    EXPECT_TRUE(FieldOf(*RowOf(bo), archiveColumn)->Equals(archiv));
    ASSERT_NE(bo.GetDataObject(false), nullptr);
    EXPECT_TRUE(bo.GetDataObject(false)->GetArchivInhalt().GetBytes().empty());
    EXPECT_GT(errors.Count(), 0u);
  }
}

TEST(MappingArchives, AMalformedArchiveIsKeptButItsContentRefused) {
  ExpectMalformedArchiveKeptAndRefusedByTheDataObject<V_GlasBO_MappingAbstandhalter>(7);
  ExpectMalformedArchiveKeptAndRefusedByTheDataObject<V_GlasBO_MappingProfilFarbe>(9);
  ExpectMalformedArchiveKeptAndRefusedByTheDataObject<V_GlasBO_MappingSprosse>(10);
  ExpectMalformedArchiveKeptAndRefusedByTheDataObject<V_GlasBO_MappingSonderglas>(10);
  ExpectMalformedArchiveKeptAndRefusedByTheDataObject<V_GlasBO_MappingStandardglas>(10);
}

// --- The overviews' accessors and statements ----------------------------------------------------------

TEST(MappingOverviews, TheStatementIsTheSameForEveryNumber) {
  for (int number : {0, 1, 2, -1, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(V_GlasBO_MappingSonderglasUebersicht::GetCreateViewSqlCommand(number),
              GoldenSonderglasUebersichtStatement());
    EXPECT_EQ(V_GlasBO_MappingStandardglasUebersicht::GetCreateViewSqlCommand(number),
              GoldenStandardglasUebersichtStatement());
  }
  EXPECT_EQ(V_GlasBO_MappingSonderglasUebersicht::GetCreateViewSqlCommand(0).GetLength(), 474);
  EXPECT_EQ(V_GlasBO_MappingStandardglasUebersicht::GetCreateViewSqlCommand(0).GetLength(), 491);
}

TEST(MappingOverviews, TheSpecialGlassCodeIsWhatGetStandardglasAnswers) {
  V_GlasBO_MappingSonderglasUebersicht bo;
  bo.SetSonderglas(L"S-17");
  bo.SetGlaspreisliste(L"PL");
  EXPECT_EQ(bo.GetStandardglas(), L"S-17");
  EXPECT_EQ(bo.GetGlaspreisliste(), L"PL");
  bo.SetClassName(L"anything");  // no class-name column: nothing changes
  EXPECT_EQ(bo.GetStandardglas(), L"S-17");
  V_GlasBO_MappingStandardglasUebersicht std;
  std.SetStandardglas(L"ST-1");
  EXPECT_EQ(std.GetStandardglas(), L"ST-1");
  EXPECT_EQ(V_GlasBO_MappingSonderglasUebersicht::GetStdFetchSize(), 100);
  EXPECT_EQ(V_LStringW(V_GlasBO_MappingStandardglasUebersicht::StaticClassName()),
            L"V_GlasBO_MappingStandardglasUebersicht");
  EXPECT_EQ(V_LStringW(V_GlasBO_MappingSonderglasUebersicht::TableName()), L"GLAS_MAPPING_SONDERGLASUEBERSICHT");
}

// --- On a database -----------------------------------------------------------------------------------

// The fixture, on each backend:
//   suppliers 1 "LIEF-A", 2 "LIEF-B"
//   glasses 100 "FLOAT 4" (supplier 1), 101 "WAISE" (supplier 99, which does not exist)
//   products 300 "ISO-1" (supplier 2), 301 "W" (supplier 99)
//   special-glass mappings: the codes of kCodes on glass 100, and "S-WAISE" on 101, "S-LOS" on 999
//   standard-glass mappings: the codes of kCodes on product 300, and "WAISE" on 301, "LOS" on 999
// The codes hold quotes, wildcards, characters outside ASCII and the BMP; each is found exactly.
const std::vector<std::wstring> kCodes = {L"abc", L"O'Brien", L"%", L"a_c", L"b\"c", L"\u00C4\u20AC\U0001F600", L"*"};

class MappingStoreTest : public ::testing::TestWithParam<std::string> {
 protected:
  MappingStoreTest() : m_db(GetParam()) {}

  void SetUp() override {
    if (GetParam() == "postgres" && orvantest::PgTestServer() == nullptr) {
      GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    }
    ASSERT_TRUE(m_db.IsReady()) << m_errors.Text().size();
    // The glass table as far as the special-glass overview joins it.
    m_glas = std::make_unique<V_DataContainerDef>(L"GLAS_GLAS");
    m_glas->AddKidColumnPrimaryKey(L"GGL_ID");
    m_glas->AddKidColumn(L"GGL_IDLIEFERANT");
    m_glas->AddStringColumn(L"GGL_KURZBEZ", 20);
    m_glas->AddStringColumn(L"GGL_LANGBEZ", 100);
    IDataBase& db = m_db.DataBase();
    for (V_DataContainerDef* def :
         {V_GlasBoLieferant::GetStaticDataContainerDef(), V_GlasBO_GlasProdukt::GetStaticDataContainerDef(),
          m_glas.get(), V_GlasBO_MappingAbstandhalter::GetStaticDataContainerDef(),
          V_GlasBO_MappingProfilFarbe::GetStaticDataContainerDef(),
          V_GlasBO_MappingSprosse::GetStaticDataContainerDef(),
          V_GlasBO_MappingSonderglas::GetStaticDataContainerDef(),
          V_GlasBO_MappingStandardglas::GetStaticDataContainerDef(),
          V_GlasBO_MappingSonderglasUebersicht::GetStaticDataContainerDef(),
          V_GlasBO_MappingStandardglasUebersicht::GetStaticDataContainerDef()}) {
      ASSERT_TRUE(db.RegisterDataContainerDef(def)) << Utf8(def->GetTableName()) << Utf8(m_errors.Text());
    }
    ASSERT_TRUE(db.ExecuteSQL(V_GlasBO_MappingSonderglasUebersicht::GetCreateViewSqlCommand(0)))
        << Utf8(m_errors.Text());
    ASSERT_TRUE(db.ExecuteSQL(V_GlasBO_MappingStandardglasUebersicht::GetCreateViewSqlCommand(0)))
        << Utf8(m_errors.Text());

    for (auto [kid, name] : {std::pair{1, L"LIEF-A"}, std::pair{2, L"LIEF-B"}}) {
      ASSERT_TRUE(m_db.InsertAndCommit(new V_GlasBoLieferant(V_ID(kid), L"DG", name, name, L"")));
    }
    Glas(100, 1, L"FLOAT 4", L"Floatglas 4 mm");
    Glas(101, 99, L"WAISE", L"Waise");
    Produkt(300, 2, L"ISO-1", L"Isolierglas 1");
    Produkt(301, 99, L"W", L"W");
    int kid = 200;
    for (const std::wstring& code : kCodes) {
      Sonderglas(kid, L"PL1", code, 100);
      Standardglas(kid + 200, L"PL1", code, 300);
      ++kid;
    }
    Sonderglas(250, L"PL1", L"S-WAISE", 101);
    Sonderglas(251, L"PL1", L"S-LOS", 999);
    Standardglas(450, L"PL1", L"WAISE", 301);
    Standardglas(451, L"PL1", L"LOS", 999);
  }

  // A row of the class's golden shape: the seed's sample values but where given.
  template <class BO>
  void Store(std::map<int, const X_DataType*> values) {
    const Golden& g = GoldenOf<BO>();
    auto sample = SampleRow(g, 3);
    V_DataContainer row(g.tableName);
    for (int i = 0; i < sample->GetCount(); ++i) {
      auto given = values.find(i);
      row.AddValue(given != values.end() ? *given->second : *FieldOf(*sample, i));
    }
    auto* bo = new BO(&m_db.WorkSpace());
    bo->FromDataContainer(&row);
    ASSERT_TRUE(m_db.InsertAndCommit(bo)) << Utf8(g.tableName) << Utf8(m_errors.Text());
  }

  void Glas(int kid, int lieferant, const wchar_t* kurz, const wchar_t* lang) {
    IDataBase& db = m_db.DataBase();
    const V_SqlDialect& d = db.GetSqlDialect();
    V_SqlStatement statement(L"INSERT INTO  \"dbo\".\"GLAS_GLAS\"  (GGL_ID, GGL_IDLIEFERANT, GGL_KURZBEZ, "
                             L"GGL_LANGBEZ) VALUES (" +
                             d.Parameter(1) + L", " + d.Parameter(2) + L", " + d.Parameter(3) + L", " +
                             d.Parameter(4) + L")");
    statement.AddValue(V_SqlValue::Integer(kid));
    statement.AddValue(V_SqlValue::Integer(lieferant));
    statement.AddValue(V_SqlValue::Text(kurz));
    statement.AddValue(V_SqlValue::Text(lang));
    ASSERT_TRUE(db.ExecuteStatement(statement)) << Utf8(m_errors.Text());
  }

  void Produkt(int kid, int lieferant, const wchar_t* kurz, const wchar_t* lang) {
    const Golden& g = GoldenOf<V_GlasBO_GlasProdukt>();
    const X_Id id{V_ID(kid)};
    const X_Id idLieferant{V_ID(lieferant)};
    const X_String kurzBez(kurz);
    const X_String langBez(lang);
    Store<V_GlasBO_GlasProdukt>({{0, &id},
                                 {g.ColumnIndex(L"GGP_IDLIEFERANT"), &idLieferant},
                                 {g.ColumnIndex(L"GGP_KURZBEZ"), &kurzBez},
                                 {g.ColumnIndex(L"GGP_LANGBEZ"), &langBez}});
  }

  void Sonderglas(int kid, const wchar_t* liste, const std::wstring& code, int glas) {
    const X_Id id{V_ID(kid)};
    const X_String preisliste(liste);
    const X_String sonderglas(code);
    const X_Id idGlas{V_ID(glas)};
    const X_Int32 use(kid % 3);
    Store<V_GlasBO_MappingSonderglas>({{0, &id}, {3, &preisliste}, {4, &sonderglas}, {6, &idGlas}, {9, &use}});
  }

  void Standardglas(int kid, const wchar_t* liste, const std::wstring& code, int produkt) {
    const X_Id id{V_ID(kid)};
    const X_String preisliste(liste);
    const X_String standardglas(code);
    const X_Id idProdukt{V_ID(produkt)};
    const X_Int32 changed(kid % 2);
    const X_String hex(V_GlasMapping_Standardglas::HexCodeOf(code));
    Store<V_GlasBO_MappingStandardglas>(
        {{0, &id}, {3, &preisliste}, {4, &standardglas}, {6, &idProdukt}, {7, &changed}, {9, &hex}});
  }

  // The kids a probe finds (MultiFind), in the order found.
  std::vector<int> Found(IStorable& probe) {
    std::unique_ptr<IStorableSequenz> found(m_db.WorkSpace().MultiFind(&probe));
    std::vector<int> kids;
    if (found == nullptr) {
      ADD_FAILURE() << Utf8(m_errors.Text());
      return kids;
    }
    for (int i = 0; i < found->GetAnzahl(); ++i) {
      kids.push_back(static_cast<int>(found->GetElement(i)->GetKid().GetValue()));
    }
    return kids;
  }

  ErrorCapture m_errors;
  TempDatabase m_db;
  std::unique_ptr<V_DataContainerDef> m_glas;  // outlives the database's registration
};

INSTANTIATE_TEST_SUITE_P(Backends, MappingStoreTest, ::testing::Values(std::string("sqlite"), std::string("postgres")),
                         [](const auto& backend) { return backend.param; });

// The data supplier's finds: price list and code (special glass), price list and hexadecimal code
// (standard glass), each code found exactly and alone, wildcards matching nothing else.
TEST_P(MappingStoreTest, ProbesFindEachCodeExactly) {
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    SCOPED_TRACE(V_LStringW(kCodes[i]).ToUtf8());
    const int kid = 200 + static_cast<int>(i);
    V_GlasBO_MappingSonderglas sonder;
    sonder.SetGlaspreisliste(L"PL1");
    sonder.SetSonderglas(kCodes[i]);
    EXPECT_EQ(Found(sonder), std::vector<int>{kid});

    V_GlasBO_MappingStandardglas standard;
    standard.SetGlaspreisliste(L"PL1");
    standard.SetHexCode(V_GlasMapping_Standardglas::HexCodeOf(kCodes[i]));
    EXPECT_EQ(Found(standard), std::vector<int>{kid + 200});
    auto* found = dynamic_cast<V_GlasBO_MappingStandardglas*>(m_db.WorkSpace().Find(&standard));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetStandardglas(), kCodes[i]);
    EXPECT_EQ(found->GetDataObject(false)->GetStandardglas(), kCodes[i]);
  }
  V_GlasBO_MappingSonderglas byGlas;  // the supplier deletion's probe
  byGlas.SetGlas(V_ID(101));
  EXPECT_EQ(Found(byGlas), std::vector<int>{250});
  V_GlasBO_MappingStandardglas otherList;
  otherList.SetGlaspreisliste(L"PL2");
  EXPECT_TRUE(Found(otherList).empty());
}

// A code of 20 characters whose hexadecimal form is longer than its column is refused by the database,
// reported, and nothing is stored.
TEST_P(MappingStoreTest, AHexCodeOverItsColumnIsRefusedAndNothingIsStored) {
  const std::wstring code(20, L'\U0001F600');  // 40 code units, 160 digits
  const X_Id id{V_ID(499)};
  const X_String standardglas(code);
  const X_String hex(V_GlasMapping_Standardglas::HexCodeOf(code));
  ASSERT_EQ(hex.ToKString().GetLength(), 160);
  const Golden& g = GoldenOf<V_GlasBO_MappingStandardglas>();
  auto sample = SampleRow(g, 3);
  V_DataContainer row(g.tableName);
  for (int i = 0; i < sample->GetCount(); ++i) {
    row.AddValue(i == 0 ? static_cast<const X_DataType&>(id)
                 : i == 4 ? static_cast<const X_DataType&>(standardglas)
                 : i == 9 ? static_cast<const X_DataType&>(hex)
                          : *FieldOf(*sample, i));
  }
  auto* bo = new V_GlasBO_MappingStandardglas(&m_db.WorkSpace());
  bo->FromDataContainer(&row);
  const std::size_t before = m_errors.Count();
  EXPECT_FALSE(m_db.InsertAndCommit(bo));
  EXPECT_GT(m_errors.Count(), before);
  V_GlasBO_MappingStandardglas probe;
  probe.SetKid(V_ID(499));
  EXPECT_TRUE(Found(probe).empty());
}

// The number-keyed mappings are found by their number; the bar mapping's MPF_ columns come back.
TEST_P(MappingStoreTest, NumberKeyedMappingsAreFoundByTheirNumber) {
  for (int n : {0, 7, -2}) {
    const X_Id id{V_ID(600 + n)};
    const X_Int32 number(n);
    Store<V_GlasBO_MappingAbstandhalter>({{0, &id}, {3, &number}});
    Store<V_GlasBO_MappingSprosse>({{0, &id}, {3, &number}});
  }
  V_GlasBO_MappingAbstandhalter spacer;
  spacer.SetRandverbundprofil(7);
  EXPECT_EQ(Found(spacer), std::vector<int>{607});
  V_GlasBO_MappingSprosse bar;
  bar.SetSprossennummer(0);
  EXPECT_EQ(Found(bar), std::vector<int>{600});
  auto* found = dynamic_cast<V_GlasBO_MappingSprosse*>(m_db.WorkSpace().Find(&bar));
  ASSERT_NE(found, nullptr);
  const V_GlasMapping_Sprosse* data = found->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->GetSprossenFarbeInnen().IsValid());
  EXPECT_TRUE(data->GetSprossenFarbeAussen().IsValid());
  EXPECT_NE(data->GetSprossenFarbeInnen(), data->GetSprossenFarbeAussen());
}

// Inner joins: a mapping whose glass is missing, or whose glass has no supplier, has no row; the
// glass's names travel under "standardprodukt_kurzbez" and "standardprodukt_langbez".
TEST_P(MappingStoreTest, SpecialGlassOverviewListsTheJoinedRowsThroughItsClass) {
  V_GlasBO_MappingSonderglasUebersicht all;
  std::unique_ptr<IStorableSequenz> found(m_db.WorkSpace().MultiFind(&all));
  auto* list = dynamic_cast<V_GlasBO_MappingSonderglasUebersichtListe*>(found.get());
  ASSERT_NE(list, nullptr) << Utf8(m_errors.Text());
  ASSERT_EQ(list->GetAnzahl(), static_cast<int>(kCodes.size()));
  for (int i = 0; i < list->GetAnzahl(); ++i) {
    V_GlasBO_MappingSonderglasUebersicht* row = list->GetElement(i);
    const int kid = static_cast<int>(row->GetKid().GetValue());
    ASSERT_GE(kid, 200);
    ASSERT_LT(kid, 200 + static_cast<int>(kCodes.size()));
    EXPECT_EQ(row->GetStandardglas(), kCodes[static_cast<std::size_t>(kid - 200)]);
    V_ExchangeItemClass out(L"bo");
    V_GlasBoExchangeContainerInfo shortExport;
    shortExport.SetShortened(true);
    ASSERT_TRUE(row->ToExchangeItem(&out, &shortExport));
    EXPECT_EQ(out.GetItemValue(L"lieferant_kurzbez")->GetStringValue(), L"LIEF-A");
    EXPECT_EQ(out.GetItemValue(L"standardprodukt_kurzbez")->GetStringValue(), L"FLOAT 4");
    EXPECT_EQ(out.GetItemValue(L"standardprodukt_langbez")->GetStringValue(), L"Floatglas 4 mm");
    EXPECT_EQ(out.GetItemValue(L"stdverwendung")->GetInt32Value(), kid % 3);
    const V_GlasMappingSonderglasUebersicht* data = row->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetKid(), V_ID(kid));
    EXPECT_EQ(data->GetGlas(), V_ID(100));
    EXPECT_EQ(data->GetGlasKurzBez(), L"FLOAT 4");
    EXPECT_EQ(data->GetStdVerwendung(), kid % 3);
  }
}

TEST_P(MappingStoreTest, StandardGlassOverviewListsTheJoinedRowsThroughItsClass) {
  V_GlasBO_MappingStandardglasUebersicht all;
  std::unique_ptr<IStorableSequenz> found(m_db.WorkSpace().MultiFind(&all));
  auto* list = dynamic_cast<V_GlasBO_MappingStandardglasUebersichtListe*>(found.get());
  ASSERT_NE(list, nullptr) << Utf8(m_errors.Text());
  ASSERT_EQ(list->GetAnzahl(), static_cast<int>(kCodes.size()));
  for (int i = 0; i < list->GetAnzahl(); ++i) {
    V_GlasBO_MappingStandardglasUebersicht* row = list->GetElement(i);
    const int kid = static_cast<int>(row->GetKid().GetValue());
    ASSERT_GE(kid, 400);
    ASSERT_LT(kid, 400 + static_cast<int>(kCodes.size()));
    EXPECT_EQ(row->GetStandardglas(), kCodes[static_cast<std::size_t>(kid - 400)]);
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(row->ToExchangeItem(&out, nullptr));
    EXPECT_EQ(out.GetItemValue(L"lieferant_kurzbez")->GetStringValue(), L"LIEF-B");
    EXPECT_EQ(out.GetItemValue(L"standardprodukt_kurzbez")->GetStringValue(), L"ISO-1");
    EXPECT_EQ(out.GetItemValue(L"standardprodukt_langbez")->GetStringValue(), L"Isolierglas 1");
    EXPECT_EQ(out.GetItemValue(L"glasprodukt_changed")->GetBoolValue(), kid % 2 == 1);
    EXPECT_EQ(out.GetItemValue(L"hexcode"), nullptr);
    const V_GlasMappingStandardglasUebersicht* data = row->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetGlasprodukt(), V_ID(300));
    EXPECT_EQ(data->IsGlasproduktChanged(), kid % 2 == 1);
  }
}

}  // namespace
