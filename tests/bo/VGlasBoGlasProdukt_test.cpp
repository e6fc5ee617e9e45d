// The glass product: its 72-column definition, the build-up flattened into pane and cavity columns
// and rebuilt from them, the sandwich column, SetEmpty, the exchange item with its short form and
// versions, the data object of each product class, the uniqueness probe, bad input, and a round
// trip through a real SQLite table. Expected values are the product's own tables, typed here.
#include "bo/product/VGlasBoGlasProdukt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoGolden.h"
#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "dbl/VGlobalDataContDefMap.h"
#include "panecore/VGlasProdukt.h"

namespace {

using BO = V_GlasBO_GlasProdukt;

// --- Golden data ---------------------------------------------------------------------------------------

using Col = GoldenColumn;

// The golden shape of GLAS_GLASPRODUKT (BoGolden.h): columns, indexes, column names, keys.
const Golden& kGolden = GoldenOf<BO>();
// These four references bind to members of kGolden, which is initialised before them because it is
// declared first in the same source file. Moving them above it would bind them to an object that
// is not yet built.
const std::vector<GoldenColumn>& kColumns = kGolden.columns;
const std::vector<GoldenIndex>& kIndexes = kGolden.indexes;
const std::vector<GoldenColName>& kColNames = kGolden.colNames;
const std::vector<GoldenKey>& kKeys = kGolden.keys;
// The short export is tested as a prefix of the full key list: the first 15 entries of kKeys in
// the same order, so a new key placed among them shifts this count.
constexpr std::size_t kShortKeyCount = 15;  // keys 1 to 13 and the two sub-items
constexpr wchar_t kInvalid[] = L"GlasProdukt-ExchangeClass invalid!";

// 0-based positions of columns in the row.
int Pos(const wchar_t* name) {
  // The search compares text, since the left side is wrapped in V_LStringW; two plain wchar_t
  // pointers would compare addresses. A name that is not found records a failure without ending
  // the test, and the caller gets -1.
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    if (V_LStringW(kColumns[i].name) == name) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no column " << V_LStringW(name).ToUtf8();
  return -1;
}
// A pane takes three columns and the cavity behind it two, which gives the step of 5. The whole
// block from PaneId(1) to PaneId(4) + 2 is 3 * 5 + 3 = 18 columns, that is 4 * 3 for the panes and
// 3 * 2 for the cavities.
int PaneId(int n) { return Pos(L"GGP_SCHEIBE1_ID") + 5 * (n - 1); }  // then _DICKE, _GEDREHT
int CavityId(int n) { return Pos(L"GGP_SZR1_ID") + 5 * (n - 1); }    // then _DICKE
// The sandwich column and the blob are the last two of the 72 columns, counted from 0. They are
// fixed numbers, so a column inserted before them means changing both.
const int kSandwich = 70;
const int kBlob = 71;

// --- Building rows and items -------------------------------------------------------------------------

// A row of the product table: sample values everywhere (the glass mode 1, the build-up kind 2),
// build-up columns null; Set overrides single columns.
class ProductRow {
 public:
  // Values are pushed in column order, so the index in m_values is the column position that Pos
  // returns. The seed is shifted by the position, which gives each sampled column its own
  // argument.
  explicit ProductRow(int seed = 1) {
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      const Col& c = kColumns[i];
      // The build-up block is tested before the type, so each of its columns starts as null
      // whatever type it has. Tests then set just the panes and cavities they need, and the rest
      // of the block counts as absent.
      if (i >= static_cast<std::size_t>(PaneId(1)) && i <= static_cast<std::size_t>(PaneId(4) + 2)) {
        m_values.push_back(Null(c.type));
      } else if (c.type == AT_Int32) {
        // Int32 columns hold flags, modes and kinds that the product interprets on reading, so
        // they get a plain 1 in place of a sampled number.
        m_values.push_back(std::make_unique<X_Int32>(1));
      } else {
        m_values.push_back(SampleValue(c.type, c.width, seed + static_cast<int>(i)));
      }
    }
    // These four replace the general values. The class name has to be one of the three product
    // classes, otherwise GetDataObject returns null for the row; 12 in the sandwich column stands
    // for 2 + 10.
    Set(L"GGP_CLASSNAME", X_String(V_GlasProduktVorlage::GetClassNameDef()));
    Set(L"GGP_PRODUKTAUFBAUART", X_Int32(2));
    Set(L"GGP_SANDWICH_AUSWERTUNGSART", X_Int32(12));
    Set(L"GGP_BLOB", X_Blob());
  }
  ProductRow& Set(const wchar_t* column, const X_DataType& value) { return Set(Pos(column), value); }
  ProductRow& Set(int i, const X_DataType& value) {
    // The row keeps its own clone, so callers can pass temporaries such as X_Int32(2). The
    // position must be one the constructor has already filled, as nothing is appended here.
    m_values[static_cast<std::size_t>(i)].reset(value.Clone());
    return *this;
  }
  // Sets all three columns of pane n, counted from 1. The turned flag goes in as the number 1 or
  // 0, while the row the product writes carries it as a yes/no value.
  ProductRow& Pane(int n, V_ID id, double dicke, bool gedreht) {
    Set(PaneId(n), X_Id(id));
    Set(PaneId(n) + 1, X_Double(dicke));
    return Set(PaneId(n) + 2, X_Int32(gedreht ? 1 : 0));
  }
  ProductRow& Cavity(int n, V_ID id, double dicke) {
    Set(CavityId(n), X_Id(id));
    return Set(CavityId(n) + 1, X_Double(dicke));
  }
  // AddValue appends, so the container's order is the order of m_values. Each call makes a new
  // container for the caller and leaves the builder as it was.
  std::unique_ptr<V_DataContainer> Build() const {
    auto row = std::make_unique<V_DataContainer>(L"GLAS_GLASPRODUKT");
    for (const auto& value : m_values) row->AddValue(*value);
    return row;
  }

 private:
  // The sample only supplies an object of the right type; its content is dropped by SetNull, so
  // width and seed can be 0. The row thus holds a null that still knows its column type.
  static std::unique_ptr<X_DataType> Null(AT_DataType type) {
    auto value = SampleValue(type, 0, 0);
    value->SetNull(true);
    return value;
  }
  std::vector<std::unique_ptr<X_DataType>> m_values;
};

// Builds a product through the database path, in contrast to FromItem, which takes the exchange
// path. The container is freed on return, so the product must hold everything it needs by itself.
// This path also makes the product drop a data object it built earlier.
std::unique_ptr<BO> FromRow(const ProductRow& row) {
  auto bo = std::make_unique<BO>();
  auto container = row.Build();
  bo->FromDataContainer(container.get());
  return bo;
}

// A build-up of n panes (glass 200 + k, thickness 4 + k, every second one turned) and the n - 1
// cavities between them (filling 300 + k, thickness 16 + k).
void FillBuildUp(V_GlasProduktElementListe& list, int panes) {
  // The list is cleared first, so it can be refilled between two checks. For three panes it gets
  // glass 200, filling 300, glass 201, filling 301, glass 202: five elements, or 2 * 3 - 1, with
  // thicknesses 4, 16, 5, 17 and 6 and only the middle pane turned.
  list.RemoveAll();
  for (int k = 0; k < panes; ++k) {
    list.AddScheibe(V_ID(200 + k), 4.0 + k, k % 2 == 1);
    if (k + 1 < panes) list.AddSZR(V_ID(300 + k), 16.0 + k);
  }
}

// A host's item of the product with every key but the sub-items; those are added by the caller.
std::unique_ptr<V_ExchangeItemClass> ProductItem(int version = 4) {
  // Each id has its own number, so two fields swapped in reading show up in the data object test.
  // No "archiv" value is added here; tests that need one add it, and without it the blob column is
  // null. A test that wants another value must remove the key before adding it, because with a
  // repeated name the first one counts.
  auto item = std::make_unique<V_ExchangeItemClass>(L"bo");
  item->AddVersionEntry(version);
  item->AddValue(L"kid", X_Id(V_ID(11)));
  item->AddValue(L"classname", X_String(V_SandwichProdukt::GetClassNameDef()));
  item->AddValue(L"id_lieferant", X_Id(V_ID(12)));
  item->AddValue(L"kurzbez", X_String(L"ISO 4-16-4"));
  item->AddValue(L"langbez", X_String(L"Isolierglas"));
  item->AddValue(L"bezeichnungt", X_String(L"Zweifach"));
  item->AddValue(L"aktiv", X_Bool(true));
  item->AddValue(L"id_produktgruppe", X_Id(V_ID(13)));
  // The kind stays 2 whatever number of panes AddSubItems adds. The product does not match the
  // two: a three-pane item still gives a data object of the kind Zweifach.
  item->AddValue(L"produktaufbauart", X_Int32(2));
  item->AddValue(L"gesamtdicke", X_Double(24.5));
  item->AddValue(L"produktaufbau", X_String(L"4/16/4"));
  item->AddValue(L"sortkennung", X_String(L"A1"));
  item->AddValue(L"lieferzeit", X_Int32(14));
  item->AddValue(L"id_drucktextaufbau", X_Id(V_ID(16)));
  item->AddValue(L"id_abstandshalter", X_Id(V_ID(17)));
  item->AddValue(L"id_sekundaerdichtung", X_Id(V_ID(18)));
  item->AddValue(L"id_stufenverbund", X_Id(V_ID(19)));
  item->AddValue(L"id_randeinfaerbung", X_Id(V_ID(20)));
  item->AddValue(L"id_kantenbearbeitung", X_Id(V_ID(21)));
  item->AddValue(L"id_rabattgruppe", X_Id(V_ID(22)));
  item->AddValue(L"bestellcode", X_String(L"B-7"));
  item->AddValue(L"id_folgeprodukt", X_Id(V_ID(24)));
  item->AddValue(L"preisaufanfrage", X_Bool(true));
  item->AddValue(L"pruefdokument", X_String(L"P.pdf"));
  item->AddValue(L"bearbeitung_gesperrt", X_Bool(false));
  // The two flags end up in one mode column: yes for glass and no for filling is stored as 1.
  item->AddValue(L"bmodusglas", X_Bool(true));
  item->AddValue(L"bmodusfuellung", X_Bool(false));
  item->AddValue(L"bmodusglasleiste", X_Bool(true));
  item->AddValue(L"bmodusglasdichtung", X_Bool(false));
  item->AddValue(L"id_preisgruppe", X_Id(V_ID(32)));
  item->AddValue(L"id_grundpreisermittlung", X_Id(V_ID(34)));
  item->AddValue(L"id_grundpreisermittlung_am", X_Id(V_ID(35)));
  item->AddValue(L"id_produktvorlage", X_Id(V_ID(36)));
  // Both sandwich values share one column, where 2 and 10 are stored as 12.
  item->AddValue(L"sandwich_auswertungsart", X_Int32(2));
  item->AddValue(L"sandwich_postextart", X_Int32(10));
  return item;
}

// Each sub-item is written by the data class that owns it, so key names and value types come from
// the product's own writers and are not repeated here. The sub-items go to the end of the item,
// not to their place in the key order, which is why tests on sent items look them up by name.
void AddSubItems(V_ExchangeItemClass& item, int panes) {
  // All ten set: a row reads an unset property back as no.
  V_GlasProduktEigenschaften eigenschaften;
  eigenschaften.SetDBWaermeschutz(true);
  eigenschaften.SetDBSonnenschutz(false);
  eigenschaften.SetDBSelbstreinigend(true);
  eigenschaften.SetDBEntspiegelt(false);
  eigenschaften.SetDBVerspiegelt(true);
  eigenschaften.SetDBSchallschutz(false);
  eigenschaften.SetDBDurchwurfhemmend(true);
  eigenschaften.SetDBDurchbruchhemmend(false);
  eigenschaften.SetDBUeberkopfAusstattung(true);
  eigenschaften.SetDBStufenglasZulassung(true);
  // The sub-item is filled first and then handed to its parent with AddItem; nothing here deletes
  // it.
  auto* e = new V_ExchangeItemClass(L"eigenschaften");
  eigenschaften.ToExchangeItem(e, nullptr);
  item.AddItem(e);
  V_GlasTechnischeWerte werte;
  // Three technical values are set and the others stay null. Unlike the properties, an unset
  // technical value is also null after a row has been read, which the data object test checks on
  // the G value.
  werte.SetDBTech_UG_Wert(X_Double(1.1));
  werte.SetDBTech_RW_Wert(X_Double(38.0));
  werte.SetDBWiderstandsKlasse(X_Int32(3));
  auto* t = new V_ExchangeItemClass(L"techwerte");
  werte.ToExchangeItem(t, nullptr);
  item.AddItem(t);
  V_GlasProduktElementListe list;
  FillBuildUp(list, panes);
  auto* l = new V_ExchangeItemClass(L"glasproduktelemente");
  list.ToExchangeItem(l, nullptr);
  item.AddItem(l);
}

// Builds a product the way a host sends it. Without a class name it stays the V_SandwichProdukt of
// ProductItem; any other text is put in unchecked, so tests can also send names that fit no
// product class.
std::unique_ptr<BO> FromItem(int panes, const wchar_t* className = nullptr) {
  auto item = ProductItem();
  AddSubItems(*item, panes);
  if (className != nullptr) {
    // Adding alone would leave two values named "classname", and the earlier one would be read.
    item->RemoveItem(L"classname");
    item->AddValue(L"classname", X_String(className));
  }
  auto bo = std::make_unique<BO>();
  // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
  // function that returns a pointer. The caller gets the product even after a failed read.
  EXPECT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
  return bo;
}

const V_ExchangeValue& ValueOf(const V_ExchangeItemClass& item, const wchar_t* key) {
  const V_ExchangeValue* value = item.GetItemValue(key);
  if (value == nullptr) {
    ADD_FAILURE() << "no value " << V_LStringW(key).ToUtf8();
    static const V_ExchangeValue none(L"none", X_Int32());
    return none;
  }
  return *value;
}

// --- Definition and names ------------------------------------------------------------------------------

TEST(GlasProdukt, DefinitionHasTheSeventyTwoColumnsThirtyIndexesAndVersionTen) {
  // The Create function gives the caller a definition of its own, hence the unique_ptr; the Get
  // function below returns a shared one that must not be deleted here.
  std::unique_ptr<V_DataContainerDef> def(BO::CreateStaticDataContainerDef());
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetTableName(), L"GLAS_GLASPRODUKT");
  EXPECT_TRUE(def->GetOwnerName().IsEmpty());
  EXPECT_FALSE(def->IsView());
  EXPECT_EQ(def->GetVersionNumber(), 10);
  // An ASSERT, because the loop uses the definition's size to index kColumns and a larger size
  // would run past its end.
  ASSERT_EQ(def->GetSize(), 72);
  int notNull = 0;
  for (int i = 0; i < def->GetSize(); ++i) {
    const Col& expected = kColumns[static_cast<std::size_t>(i)];
    const V_ColumnDef* column = def->GetColDef(i);
    SCOPED_TRACE(V_LStringW(expected.name).ToUtf8());
    EXPECT_EQ(column->GetColName(), expected.name);
    EXPECT_EQ(column->GetType(), expected.type);
    // The width is compared for text columns only; for the other types the golden table's width is
    // not checked.
    if (expected.type == AT_String) {
      EXPECT_EQ(column->GetWidth(), expected.width);
    }
    EXPECT_EQ(column->AllowsNull(), expected.allowsNull);
    // Counts the columns that refuse null. The total of 19 is checked on its own, so a golden
    // table and a definition that change together still have to agree with a number typed here.
    notNull += column->AllowsNull() ? 0 : 1;
  }
  EXPECT_EQ(notNull, 19);
  EXPECT_EQ(def->GetPrimaryKeyIndex(), 0);

  const V_IndexDefList& indexes = def->GetIndizes();
  // The index list is checked by position, so its order belongs to the expectation; the size must
  // match first, as the loop index also goes into kIndexes.
  ASSERT_EQ(indexes.GetAnzahl(), static_cast<int>(kIndexes.size()));
  for (int i = 0; i < indexes.GetAnzahl(); ++i) {
    const V_IndexDef* index = indexes.GetAt(i);
    SCOPED_TRACE(V_LStringW(kIndexes[static_cast<std::size_t>(i)].name).ToUtf8());
    EXPECT_EQ(index->GetIndexName(), kIndexes[static_cast<std::size_t>(i)].name);
    EXPECT_EQ(index->GetColName(), kIndexes[static_cast<std::size_t>(i)].column);
    EXPECT_FALSE(index->IsUnique());
    EXPECT_TRUE(index->IsAscending());
  }

  // Cached once; every Create makes a new one.
  EXPECT_EQ(BO::GetStaticDataContainerDef(), BO::GetStaticDataContainerDef());
  EXPECT_EQ(BO::GetStaticDataContainerDef(), GetGlobalDataContainerDefMap().GetDataContDef(L"GLAS_GLASPRODUKT"));
  EXPECT_EQ(BO::GetStaticDataContainerDef()->GetSize(), 72);
  // The first definition is still alive here, so two different addresses really mean two objects.
  std::unique_ptr<V_DataContainerDef> other(BO::CreateStaticDataContainerDef());
  EXPECT_NE(other.get(), def.get());
}

TEST(GlasProdukt, NamesColumnNameStaticsAndAccessors) {
  BO bo;
  EXPECT_EQ(bo.ClassName(), L"V_GlasBO_GlasProdukt");
  EXPECT_EQ(BO::StaticClassName(), L"V_GlasBO_GlasProdukt");
  EXPECT_EQ(BO::StaticClassString(), L"V_GlasBO_GlasProdukt");
  EXPECT_EQ(bo.LowerClassName(), L"v_glasbo_glasprodukt");
  EXPECT_EQ(bo.GetTableName(), L"GLAS_GLASPRODUKT");
  EXPECT_EQ(V_LStringW(BO::TableName()), L"GLAS_GLASPRODUKT");
  EXPECT_EQ(BO::GetStdFetchSize(), 100);
  EXPECT_TRUE(bo.NeedClassName());

  // There are 76 column names for 72 columns: the list also holds class-name columns that the
  // definition no longer lists.
  ASSERT_EQ(kColNames.size(), 76u);
  std::unique_ptr<V_DataContainerDef> def(BO::CreateStaticDataContainerDef());
  for (const auto& colName : kColNames) {
    const V_LStringW name = colName.get();
    EXPECT_EQ(name, colName.name);
    // GGP_CLASSNAME contains "_CLASSNAME" as well, but it is a real column and has to be excepted.
    // For every other name with that part GetColIndex must return a negative number, and for all
    // remaining names a valid position.
    const bool older = name.view().find(L"_CLASSNAME") != std::wstring::npos && name != L"GGP_CLASSNAME";
    EXPECT_EQ(def->GetColIndex(name) >= 0, !older) << name.ToUtf8();
  }

  bo.SetKurzBez(L"K");
  bo.SetLangBez(L"L");
  bo.SetBezeichnungT(L"B");
  bo.SetClassName(L"V_SandwichProdukt");
  bo.SetIdLieferant(V_ID(5));
  EXPECT_EQ(bo.GetKurzBez(), L"K");
  EXPECT_EQ(bo.GetLangBez(), L"L");
  EXPECT_EQ(bo.GetBezeichnungT(), L"B");
  // Class name and supplier are checked through the row that the product writes.
  auto row = RowOf(bo);
  EXPECT_EQ(FieldOf(*row, Pos(L"GGP_CLASSNAME"))->ToString(), L"V_SandwichProdukt");
  EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_IDLIEFERANT"))->Equals(X_Id(V_ID(5))));
}

// --- Row transfer -------------------------------------------------------------------------------------

TEST(GlasProdukt, RowHoldsSeventyTwoValuesOfTheColumnKindsWithTheSortContextOnTheShortName) {
  auto bo = FromItem(4);
  // The argument is the direction: false asks for descending order and does not switch sorting
  // off. The context of the short name is therefore a sort column and not ascending.
  bo->SetDefaultSortColumn(false);
  auto row = RowOf(*bo);
  EXPECT_EQ(row->GetTableName(), L"GLAS_GLASPRODUKT");
  ASSERT_EQ(row->GetCount(), 72);
  for (int i = 0; i < 72; ++i) {
    const Col& c = kColumns[static_cast<std::size_t>(i)];
    SCOPED_TRACE(V_LStringW(c.name).ToUtf8());
    const bool turned = V_LStringW(c.name).view().find(L"_GEDREHT") != std::wstring::npos;
    // RowOf takes the row the product writes itself, so this compares the types of written values
    // with the golden column types. The types hold for null values too, such as the blob, which no
    // test value fills here.
    EXPECT_EQ(row->GetType(i), turned ? AT_Bool : c.type);  // the turned flags travel as yes/no
    if (i == Pos(L"GGP_KURZBEZ")) {
      ASSERT_NE(row->GetContext(i), nullptr);
      EXPECT_TRUE(row->GetContext(i)->IsSortColumn());
      EXPECT_FALSE(row->GetContext(i)->IsAscending());
    } else {
      EXPECT_EQ(row->GetContext(i), nullptr);
    }
  }
  // Without SetDefaultSortColumn the short name still carries a (plain) context.
  BO plain;
  auto plainRow = RowOf(plain);
  ASSERT_NE(plainRow->GetContext(Pos(L"GGP_KURZBEZ")), nullptr);
  EXPECT_FALSE(plainRow->GetContext(Pos(L"GGP_KURZBEZ"))->IsSortColumn());
}

// One to four panes: the build-up's columns, null beyond it, and back.
TEST(GlasProdukt, BuildUpOfOneToFourPanesIsFlattenedAndRebuilt) {
  for (int panes = 1; panes <= 4; ++panes) {
    SCOPED_TRACE("panes " + std::to_string(panes));
    auto bo = FromItem(panes);
    // Panes and cavities alternate, so four panes give 2 * 4 - 1 = 7 elements and one pane gives
    // 1.
    ASSERT_EQ(bo->GetElementListe().GetCount(), 2 * panes - 1);
    auto row = RowOf(*bo);
    for (int n = 1; n <= 4; ++n) {
      const int k = n - 1;
      if (n <= panes) {
        EXPECT_TRUE(FieldOf(*row, PaneId(n))->Equals(X_Id(V_ID(200 + k))));
        EXPECT_TRUE(FieldOf(*row, PaneId(n) + 1)->Equals(X_Double(4.0 + k)));
        EXPECT_TRUE(FieldOf(*row, PaneId(n) + 2)->Equals(X_Bool(k % 2 == 1)));
      } else {
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(row->IsNull(PaneId(n) + c)) << "pane " << n;
      }
      // There is no cavity behind the fourth pane, so for n = 4 only the pane columns exist.
      if (n > 3) continue;
      // A cavity needs a pane on both sides. With two panes, cavity 1 is filled and cavity 2 is
      // null, although pane 2 itself is filled.
      if (n < panes) {
        EXPECT_TRUE(FieldOf(*row, CavityId(n))->Equals(X_Id(V_ID(300 + k))));
        EXPECT_TRUE(FieldOf(*row, CavityId(n) + 1)->Equals(X_Double(16.0 + k)));
      } else {
        EXPECT_TRUE(row->IsNull(CavityId(n)) && row->IsNull(CavityId(n) + 1)) << "cavity " << n;
      }
    }
    // The second half goes back from the row to a new product. Both the list and a second row are
    // compared, since the list alone would not show a change in the other columns.
    BO back;
    back.FromDataContainer(row.get());
    EXPECT_TRUE(back.GetElementListe().Equals(bo->GetElementListe()));
    ExpectSameFields(*row, *RowOf(back));
  }
}

// How a row's pane and cavity columns become a build-up: up to the first missing piece.
TEST(GlasProdukt, BuildUpIsRebuiltUpToTheFirstMissingPaneOneOrCavity) {
  // The flags say only which id columns are set; thickness and turned flag are filled for each
  // position, so a case shows what the ids alone decide.
  struct Case {
    const char* what;
    bool panes[4];     // id column set
    bool cavities[3];  // id column set
    int elements;
  };
  // With an id in pane 1, the count is 1 plus 2 for each cavity in the unbroken run from cavity 1.
  // Without cavity 3 that is 1 + 2 * 2 = 5, without cavity 2 it is 3, although cavity 3 is set.
  // Without pane 1 it is 0. Missing ids of later panes do not end the run.
  const Case cases[] = {
      {"all seven", {true, true, true, true}, {true, true, true}, 7},
      {"no pane 1: nothing, whatever the rest holds", {false, true, true, true}, {true, true, true}, 0},
      {"pane 1 and cavity 2 without cavity 1: pane 1 alone", {true, true, true, false}, {false, true, false}, 1},
      {"no cavity 3: pane 4 is dropped", {true, true, true, true}, {true, true, false}, 5},
      {"no cavity 2: panes 3 and 4 are dropped", {true, true, true, true}, {true, false, true}, 3},
      {"cavity 1 without pane 2: a pane of the null id", {true, false, false, false}, {true, false, false}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProductRow row;
    for (int n = 1; n <= 4; ++n) {
      // Thickness and turned flag are present even where the id is missing, so a pane is not taken
      // as present because of them.
      row.Set(PaneId(n) + 1, X_Double(4.0 + n)).Set(PaneId(n) + 2, X_Int32(n % 2));
      if (c.panes[n - 1]) row.Set(PaneId(n), X_Id(V_ID(200 + n)));
    }
    for (int n = 1; n <= 3; ++n) {
      row.Set(CavityId(n) + 1, X_Double(16.0 + n));
      if (c.cavities[n - 1]) row.Set(CavityId(n), X_Id(V_ID(300 + n)));
    }
    auto bo = FromRow(row);
    const V_GlasProduktElementListe& list = bo->GetElementListe();
    ASSERT_EQ(list.GetCount(), c.elements);
    for (int p = 0; p < list.GetCount(); ++p) {
      // List positions turn back into column numbers: position 4 is even and gives pane 4 / 2 + 1
      // = 3, position 3 is odd and gives cavity 3 / 2 + 1 = 2.
      const int n = p / 2 + 1;
      if (p % 2 == 0) {
        const V_GlasProduktScheibe* pane = list.GetScheibeAt(p);
        ASSERT_NE(pane, nullptr) << p;
        // In the last case pane 2 has no id, but cavity 1 calls for a pane behind it. It gets the
        // null id and still its own thickness 6.0 from the row.
        EXPECT_EQ(pane->GetIDGlas(), c.panes[n - 1] ? V_ID(200 + n) : V_ID());
        EXPECT_EQ(pane->GetDicke(), 4.0 + n);
        EXPECT_EQ(pane->IsGedreht(), n % 2 == 1);
      } else {
        const V_GlasProduktSZR* cavity = list.GetSZRAt(p);
        ASSERT_NE(cavity, nullptr) << p;
        EXPECT_EQ(cavity->GetIDGasFuellung(), V_ID(300 + n));
        EXPECT_EQ(cavity->GetDicke(), 16.0 + n);
      }
    }
  }
}

// An element of the other kind at a position is written as empty and copies nothing into the data
// object; elements after position 6 are not stored.
TEST(GlasProdukt, ElementsOfTheWrongKindCountAsAbsentAndAnEighthIsNotStored) {
  auto bo = FromItem(2);
  V_GlasProduktElementListe& list = bo->GetElementListe();
  list.RemoveAll();
  // Position in the list, not the kind of element, decides the columns: 0 is pane 1, 1 is cavity
  // 1, 2 is pane 2. Only the third element fits its place here, so glass 203 lands in pane 2 and
  // the first two leave nulls.
  list.AddSZR(V_ID(301), 16.0);           // position 0 wants a pane
  list.AddScheibe(V_ID(202), 6.0, true);  // position 1 wants a cavity
  list.AddScheibe(V_ID(203), 8.0, false);
  auto row = RowOf(*bo);
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(row->IsNull(PaneId(1) + c));
  EXPECT_TRUE(row->IsNull(CavityId(1)) && row->IsNull(CavityId(1) + 1));
  EXPECT_TRUE(FieldOf(*row, PaneId(2))->Equals(X_Id(V_ID(203))));

  // With true the data object is built anew from the product's present fields. An existing one
  // would not have followed the changes made to the list.
  const V_GlasProdukt* data = bo->GetDataObject(true);
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->GetScheibe(1)->GetIDGlas().IsValid());
  EXPECT_FALSE(data->GetSZR(1)->GetIDGasFuellung().IsValid());
  EXPECT_EQ(data->GetScheibe(2)->GetIDGlas(), V_ID(203));

  // Four panes fill the positions 0 to 6, so the two elements added next stand at 7 and 8, for
  // which the row has no columns. The row must keep its 72 values, as extra ones would shift the
  // columns that follow the build-up.
  FillBuildUp(list, 4);
  list.AddSZR(V_ID(999), 1.0);
  list.AddScheibe(V_ID(998), 1.0, true);
  auto longRow = RowOf(*bo);
  ASSERT_EQ(longRow->GetCount(), 72);
  EXPECT_TRUE(FieldOf(*longRow, PaneId(4))->Equals(X_Id(V_ID(203))));
  BO back;
  back.FromDataContainer(longRow.get());
  EXPECT_EQ(back.GetElementListe().GetCount(), 7);
}

TEST(GlasProdukt, SandwichSettingsArePackedIntoOneColumnAndSplitOnReading) {
  struct Write {
    // Serves only as a marker for whether the key is sent; the number itself comes from
    // auswertungValue.
    const wchar_t* auswertung;  // "sandwich_auswertungsart" sent, or null for none
    int auswertungValue;
    bool withPosText;
    int posTextValue;
    bool storedNull;
    int stored;
  };
  // The stored number is the sum of both settings, so 2 and 10 give 12. Values outside 1, 2 and 0,
  // 10 fall back: 3 with 5 is stored as 1. If either key is absent the column is null, even when
  // the other one was sent.
  const Write writes[] = {
      {L"1", 1, true, 0, false, 1},    {L"2", 2, true, 0, false, 2},    {L"1", 1, true, 10, false, 11},
      {L"2", 2, true, 10, false, 12},  {L"3", 3, true, 5, false, 1},    {L"2", 2, false, 0, true, 0},
      {nullptr, 0, true, 10, true, 0}, {nullptr, 0, false, 0, true, 0},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(testing::Message() << "auswertungsart " << (w.auswertung ? w.auswertungValue : -99) << " postextart "
                                    << (w.withPosText ? w.posTextValue : -99));
    auto item = ProductItem();
    // Both defaults are removed first, so that an absent key is really absent and a new value is
    // not hidden behind the earlier one.
    item->RemoveItem(L"sandwich_auswertungsart");
    item->RemoveItem(L"sandwich_postextart");
    if (w.auswertung != nullptr) item->AddValue(L"sandwich_auswertungsart", X_Int32(w.auswertungValue));
    if (w.withPosText) item->AddValue(L"sandwich_postextart", X_Int32(w.posTextValue));
    BO bo;
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    auto row = RowOf(bo);
    EXPECT_EQ(row->IsNull(kSandwich), w.storedNull);
    if (!w.storedNull) {
      EXPECT_TRUE(FieldOf(*row, kSandwich)->Equals(X_Int32(w.stored)));
    }
  }

  struct Read {
    bool null;
    int stored;
    int auswertungsArt;
    int posTextArt;
  };
  // The four valid numbers split into tens and units, so 12 gives 2 and 10. Any other number and
  // null read as 1 and 10, which is a different fallback from the one used for an exchange item.
  const Read reads[] = {{false, 1, 1, 0},  {false, 2, 2, 0},   {false, 11, 1, 10}, {false, 12, 2, 10},
                        {false, 3, 1, 10}, {false, -1, 1, 10}, {true, 0, 1, 10}};
  for (const Read& r : reads) {
    SCOPED_TRACE(testing::Message() << "stored " << (r.null ? "null" : std::to_string(r.stored)));
    ProductRow row;
    row.Set(kSandwich, r.null ? X_Int32() : X_Int32(r.stored));
    auto bo = FromRow(row);
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
    EXPECT_EQ(ValueOf(out, L"sandwich_auswertungsart").GetInt32Value(), r.auswertungsArt);
    EXPECT_EQ(ValueOf(out, L"sandwich_postextart").GetInt32Value(), r.posTextArt);
    // Writing the product again stores what was understood, not what was read: a row with 3, -1 or
    // null comes back as 1 + 10 = 11.
    EXPECT_TRUE(FieldOf(*RowOf(*bo), kSandwich)->Equals(X_Int32(r.auswertungsArt + r.posTextArt)));
  }
}

TEST(GlasProdukt, PropertyColumnsReadAsYesOrNoAndTechnicalValuesAsTheyAre) {
  ProductRow row;
  // The property columns lie next to each other, so one loop sets them all to null before two of
  // them get numbers. The three possible inputs are then covered: a number other than 0, 0 and
  // null.
  for (int i = Pos(L"GGP_WAERMESCHUTZ"); i <= Pos(L"GGP_STUFENGLASZULASSUNG"); ++i) row.Set(i, X_Int32());
  row.Set(L"GGP_WAERMESCHUTZ", X_Int32(7)).Set(L"GGP_SONNENSCHUTZ", X_Int32(0));
  row.Set(L"GGP_TECH_UG_WERT", X_Double(1.1)).Set(L"GGP_TECH_G_WERT", X_Double());
  row.Set(L"GGP_WIDERSTANDSKLASSE", X_Int32(4));
  auto stored = RowOf(*FromRow(row));
  // Any number other than 0 counts as yes and is written back as 1, so the 7 does not survive.
  EXPECT_TRUE(FieldOf(*stored, Pos(L"GGP_WAERMESCHUTZ"))->Equals(X_Int32(1)));
  EXPECT_TRUE(FieldOf(*stored, Pos(L"GGP_SONNENSCHUTZ"))->Equals(X_Int32(0)));
  EXPECT_TRUE(FieldOf(*stored, Pos(L"GGP_STUFENGLASZULASSUNG"))->Equals(X_Int32(0)));  // null read as no
  EXPECT_TRUE(FieldOf(*stored, Pos(L"GGP_TECH_UG_WERT"))->Equals(X_Double(1.1)));
  // A technical value keeps its null, because here an unknown value differs from a value of 0; a
  // property has only yes and no after a row read.
  EXPECT_TRUE(stored->IsNull(Pos(L"GGP_TECH_G_WERT")));
  EXPECT_TRUE(FieldOf(*stored, Pos(L"GGP_WIDERSTANDSKLASSE"))->Equals(X_Int32(4)));
}

TEST(GlasProdukt, SetEmptyKeepsClassNameKidAndDataObjectAndEmptiesTheRest) {
  ProductRow filled;
  filled.Pane(1, V_ID(201), 4.0, false).Cavity(1, V_ID(301), 16.0).Pane(2, V_ID(202), 4.0, true);
  filled.Set(kBlob, X_Blob(MakeArchive({1, 2, 3})));
  auto bo = FromRow(filled);
  // The data object is built before SetEmpty so that its address can be compared afterwards.
  // SetEmpty neither frees nor replaces it, so it may still hold the earlier product's values.
  const V_GlasProdukt* data = bo->GetDataObject(false);
  const auto before = RowOf(*bo);
  bo->SetEmpty();
  EXPECT_EQ(bo->GetDataObject(false), data);
  auto row = RowOf(*bo);
  for (int i = 0; i < 72; ++i) {
    const V_LStringW name = kColumns[static_cast<std::size_t>(i)].name;
    SCOPED_TRACE(name.ToUtf8());
    // The first three columns and the class name must equal the row taken before; each other
    // column must be null. This differs from a row read, where a null property becomes no.
    if (i < 3 || name == L"GGP_CLASSNAME") {
      EXPECT_TRUE(FieldOf(*row, i)->Equals(*FieldOf(*before, i)));
    } else {
      EXPECT_TRUE(row->IsNull(i));  // unset properties too: they go back as NULL
    }
  }
  EXPECT_EQ(bo->GetElementListe().GetCount(), 0);

  // Made with kid and workspace: SetEmpty ran; the kid is kept.
  BO made(V_ID(42), nullptr);
  auto madeRow = RowOf(made);
  EXPECT_EQ(made.GetKid(), V_ID(42));
  // The loop starts behind the three columns that SetEmpty leaves alone; the kid among them is
  // checked just above.
  for (int i = 3; i < 72; ++i) EXPECT_TRUE(madeRow->IsNull(i)) << i;
}

TEST(GlasProdukt, ARowOfAnotherTableOrNoRowChangesNothing) {
  auto bo = FromItem(3);
  const V_GlasProdukt* data = bo->GetDataObject(false);
  auto before = RowOf(*bo);
  // The second name differs only in its case, so the table name is compared exactly and such a row
  // is refused like one of another table.
  for (const wchar_t* table : {L"GLAS_GLASUSERPRODUKT", L"glas_glasprodukt"}) {
    auto row = ProductRow().Build();
    row->SetTableName(table);
    bo->FromDataContainer(row.get());
  }
  bo->FromDataContainer(nullptr);
  bo->ToDataContainer(nullptr);
  // An ignored row has to leave both the fields and the data object alone. Without the pointer
  // check below, a product that dropped its data object before testing the table name would pass.
  ExpectSameFields(*before, *RowOf(*bo));
  EXPECT_EQ(bo->GetDataObject(false), data);

  // Rows copy only between products.
  V_GlasBO_GlasStandardProdukt other;
  // SaveData copies this product into the one passed in, RejectData is its counterpart. A target
  // of another class or null gives false.
  EXPECT_FALSE(bo->SaveData(&other));
  EXPECT_FALSE(bo->RejectData(&other));
  EXPECT_FALSE(bo->SaveData(nullptr));
  BO copy;
  EXPECT_TRUE(bo->SaveData(&copy));
  ExpectSameFields(*before, *RowOf(copy));

  // A list answers only products.
  BO::Liste list(nullptr);
  EXPECT_EQ(list.GetMinMapSize(), 100);
  EXPECT_EQ(list.GetElement(0), nullptr);
}

// --- Exchange -----------------------------------------------------------------------------------------

TEST(GlasProdukt, FullExportHasThirtySixValuesAndThreeSubItemsInOrderStampedFour) {
  auto bo = FromItem(3);
  // None of the three asks for the short form: no info at all, the base class's info although its
  // flag is true, and the product's own info with false. Only the product's own info class with
  // true shortens the item.
  for (int kind = 0; kind < 3; ++kind) {
    V_ExchangeContainerInfo plain(true);  // the base's own flag asks for nothing
    V_GlasBoExchangeContainerInfo full(false);
    V_ExchangeContainerInfo* info = kind == 0   ? nullptr
                                    : kind == 1 ? &plain
                                                : static_cast<V_ExchangeContainerInfo*>(&full);
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, info));
    EXPECT_EQ(out.GetVersionEntry(), 4);
    // The names are compared as a list, so the order counts as well. The loop below depends on it,
    // because it pairs child i with key i.
    EXPECT_EQ(ChildNames(out), KeyNames(kKeys));
    int values = 0;
    for (int i = 0; i < out.GetCount(); ++i) {
      const GoldenKey& key = kKeys[static_cast<std::size_t>(i)];
      const V_ExchangeItem* child = out.GetAt(i);
      // In the golden key list AT_Unknown marks a sub-item, which has to be an item of its own and
      // has no value type. Three of the 39 keys are of this sort, which leaves the 36 values
      // counted at the end.
      if (key.type == AT_Unknown) {
        EXPECT_NE(child->GetExchangeItemClass(), nullptr) << V_LStringW(key.key).ToUtf8();
        continue;
      }
      ASSERT_NE(child->GetExchangeValue(), nullptr) << V_LStringW(key.key).ToUtf8();
      EXPECT_EQ(child->GetExchangeValue()->GetDataType(), key.type) << V_LStringW(key.key).ToUtf8();
      ++values;
    }
    EXPECT_EQ(values, 36);
  }
}

TEST(GlasProdukt, ShortExportEndsAfterTheTechnicalValues) {
  auto bo = FromItem(3);
  V_GlasBoExchangeContainerInfo shortened(true);
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, &shortened));
  // Cuts the first 15 keys from the full list, so the expected short form cannot drift away from
  // the full one. The version stamp is 4 in both forms.
  const std::vector<GoldenKey> shortKeys(kKeys.begin(), kKeys.begin() + kShortKeyCount);
  EXPECT_EQ(ChildNames(out), KeyNames(shortKeys));
  EXPECT_EQ(out.GetVersionEntry(), 4);
  EXPECT_NE(out.GetItemClass(L"techwerte"), nullptr);
}

TEST(GlasProdukt, ExchangeRoundTripKeepsEveryField) {
  auto item = ProductItem();
  AddSubItems(*item, 4);
  // This is the one value that ProductItem leaves out; with it and the sub-items the item holds
  // every key the export writes.
  item->AddValue(L"archiv", X_Blob(MakeArchive({9, 8, 7})));
  BO bo;
  ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  // The loop looks each sent entry up by name, since the test item has its sub-items at the end
  // while the export puts them at their place in the key order.
  for (int i = 0; i < item->GetCount(); ++i) {
    const V_ExchangeItem* sent = item->GetAt(i);
    const V_ExchangeItem* back = out.GetItem(sent->GetName());
    ASSERT_NE(back, nullptr) << sent->GetName().ToUtf8();
    EXPECT_TRUE(sent->Equals(*back)) << sent->GetName().ToUtf8();
  }
  BO again;
  ASSERT_TRUE(again.FromExchangeItem(&out, nullptr));
  ExpectSameFields(*RowOf(bo), *RowOf(again));
}

TEST(GlasProdukt, GlassModeTravelsAsTwoFlags) {
  struct Stored {
    // A mode of 0 gives two noes, 2 means filling, and any other number, such as 5, counts as
    // glass. Because only the two flags travel, the 5 comes back as 1.
    int mode;
    bool glas;
    bool fuellung;
    int readBack;
  };
  for (const Stored& s :
       {Stored{0, false, false, 0}, Stored{1, true, false, 1}, Stored{2, false, true, 2}, Stored{5, true, false, 1}}) {
    SCOPED_TRACE(s.mode);
    auto bo = FromRow(ProductRow().Set(L"GGP_BMODUSGLAS", X_Int32(s.mode)));
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
    EXPECT_EQ(ValueOf(out, L"bmodusglas").GetBoolValue(), s.glas);
    EXPECT_EQ(ValueOf(out, L"bmodusfuellung").GetBoolValue(), s.fuellung);
    BO back;
    ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
    EXPECT_TRUE(FieldOf(*RowOf(back), Pos(L"GGP_BMODUSGLAS"))->Equals(X_Int32(s.readBack)));
    // The data object must show the same two flags as the export, so both follow the same rule for
    // an odd mode like 5.
    const V_GlasProdukt* data = bo->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->IsBModusGlas(), s.glas);
    EXPECT_EQ(data->IsBModusFuellung(), s.fuellung);
  }

  struct Sent {
    int glas;  // -1 absent, 0 no, 1 yes
    int fuellung;
    bool null;
    int stored;
  };
  // Filling decides first: a yes there stores 2, whatever the glass flag says. Otherwise the glass
  // flag counts, with yes as 1 and no as 0, and if that flag is absent the column is null even
  // when filling was sent as no.
  for (const Sent& s : {Sent{1, 1, false, 2}, Sent{0, 0, false, 0}, Sent{-1, 0, true, 0}, Sent{1, -1, false, 1},
                        Sent{-1, 1, false, 2}, Sent{0, 1, false, 2}}) {
    SCOPED_TRACE(testing::Message() << "glas " << s.glas << " fuellung " << s.fuellung);
    auto item = ProductItem();
    item->RemoveItem(L"bmodusglas");
    item->RemoveItem(L"bmodusfuellung");
    if (s.glas >= 0) item->AddValue(L"bmodusglas", X_Bool(s.glas == 1));
    if (s.fuellung >= 0) item->AddValue(L"bmodusfuellung", X_Bool(s.fuellung == 1));
    BO bo;
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    auto row = RowOf(bo);
    EXPECT_EQ(row->IsNull(Pos(L"GGP_BMODUSGLAS")), s.null);
    if (!s.null) {
      EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_BMODUSGLAS"))->Equals(X_Int32(s.stored)));
    }
  }
}

TEST(GlasProdukt, BuildUpKindIsOneToFourOnReadingAndForTheDataObjectButExportedAsStored) {
  // Only 2, 3 and 4 pass unchanged; everything else, below or above the range, becomes 1. The
  // first pair names its type so that the bare braces after it are taken as pairs too.
  for (const auto& [sent, stored] : {std::pair{0, 1}, {1, 1}, {5, 1}, {-1, 1}, {2, 2}, {3, 3}, {4, 4}}) {
    SCOPED_TRACE(sent);
    auto item = ProductItem();
    item->RemoveItem(L"produktaufbauart");
    item->AddValue(L"produktaufbauart", X_Int32(sent));
    BO bo;
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    EXPECT_TRUE(FieldOf(*RowOf(bo), Pos(L"GGP_PRODUKTAUFBAUART"))->Equals(X_Int32(stored)));
  }
  // A row is not corrected on reading, so the 0 stays in the product and is exported as it is.
  // Only the data object turns it into the kind Einfach.
  auto bo = FromRow(ProductRow().Set(L"GGP_PRODUKTAUFBAUART", X_Int32(0)));
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  EXPECT_EQ(ValueOf(out, L"produktaufbauart").GetInt32Value(), 0);
  ASSERT_NE(bo->GetDataObject(false), nullptr);
  EXPECT_EQ(bo->GetDataObject(false)->GetProduktAufbauArt(), AT_ProduktAufbauArt_Einfach);
}

TEST(GlasProdukt, AbsentSubItemsEmptyTheirPartAbsentKidAndClassNameKeepTheirs) {
  // The product is filled before the second read on purpose: a new one could not show whether an
  // absent key empties its field or leaves the old content.
  auto bo = FromItem(3);
  ASSERT_EQ(bo->GetElementListe().GetCount(), 5);
  auto item = ProductItem(1);  // version 1 is read with the keys of version 4
  item->RemoveItem(L"kid");
  item->RemoveItem(L"classname");
  item->RemoveItem(L"kurzbez");
  item->AddValue(L"langbez", X_String(L"second"));  // a repeated name: the first counts
  ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
  auto row = RowOf(*bo);
  EXPECT_EQ(bo->GetKid(), V_ID(11));
  EXPECT_EQ(FieldOf(*row, Pos(L"GGP_CLASSNAME"))->ToString(), L"V_SandwichProdukt");
  EXPECT_TRUE(row->IsNull(Pos(L"GGP_KURZBEZ")));
  EXPECT_EQ(FieldOf(*row, Pos(L"GGP_LANGBEZ"))->ToString(), L"Isolierglas");
  EXPECT_EQ(bo->GetElementListe().GetCount(), 0);
  // These columns were filled by the sub-items of the first read. Absent sub-items leave them
  // null, not no, because the values were never read from a row.
  for (int i = Pos(L"GGP_WAERMESCHUTZ"); i <= Pos(L"GGP_WIDERSTANDSKLASSE"); ++i) EXPECT_TRUE(row->IsNull(i)) << i;
  EXPECT_TRUE(row->IsNull(kBlob));
}

TEST(GlasProdukt, ItemsOfAnotherVersionAreRefusedAndLeaveTheObjectAsItWas) {
  auto bo = FromItem(2);
  auto before = RowOf(*bo);
  // Refused are versions below 1 and above 4; the neighbouring tests read items with 1 and with 4.
  for (int version : {0, 5, -3}) {
    SCOPED_TRACE(version);
    // The capture lives for one pass of the loop, so each version has to cause its own report.
    ErrorCapture errors;
    auto item = ProductItem(version);
    item->RemoveItem(L"kid");
    // The item carries another kid, so a reader that stored the kid before checking the version
    // would be caught by the field comparison.
    item->AddValue(L"kid", X_Id(V_ID(99)));
    EXPECT_FALSE(bo->FromExchangeItem(item.get(), nullptr));
    EXPECT_GE(errors.Count(), 1u);
    EXPECT_TRUE(errors.Has(L"VGlasBoGlasProdukt"));
    ExpectSameFields(*before, *RowOf(*bo));
  }
  // An item without a version entry counts as version 1.
  auto unversioned = std::make_unique<V_ExchangeItemClass>(L"bo");
  unversioned->AddValue(L"kurzbez", X_String(L"ohne Version"));
  // This is the one item here that changes the product, so it comes after all comparisons with the
  // earlier row.
  EXPECT_TRUE(bo->FromExchangeItem(unversioned.get(), nullptr));
  EXPECT_EQ(bo->GetKurzBez(), L"ohne Version");
}

TEST(GlasProdukt, ItemsThatAreNoItemClassAreRefusedWithTheClassMessage) {
  auto bo = FromItem(2);
  auto before = RowOf(*bo);
  V_ExchangeItemSequence sequence(L"list");
  V_ExchangeValue value(L"bo", X_Int32(1));
  // Covers no item at all, a list of items and a single value under the expected name. The check
  // comes before any work in both directions, hence exactly two reports per pass, one for reading
  // and one for writing.
  for (V_ExchangeItem* item : std::initializer_list<V_ExchangeItem*>{nullptr, &sequence, &value}) {
    ErrorCapture errors;
    EXPECT_FALSE(bo->FromExchangeItem(item, nullptr));
    EXPECT_FALSE(bo->ToExchangeItem(item, nullptr));
    EXPECT_EQ(errors.Count(), 2u);
    EXPECT_TRUE(errors.Has(kInvalid));
  }
  // The refused export must not have put anything into the list it was given.
  EXPECT_EQ(sequence.GetCount(), 0);
  ExpectSameFields(*before, *RowOf(*bo));
}

// An item written by another class: the keys it shares are read, the others stay empty.
TEST(GlasProdukt, AnItemOfAForeignClassReadsOnlyTheKeysItShares) {
  V_GlasBO_GlasStandardProdukt standard;
  standard.SetKurzBez(L"Std");
  standard.SetLangBez(L"Standard");
  V_ExchangeItemClass foreign(L"bo");
  ASSERT_TRUE(standard.ToExchangeItem(&foreign, nullptr));
  auto bo = FromItem(3);
  ErrorCapture errors;
  ASSERT_TRUE(bo->FromExchangeItem(&foreign, nullptr));
  // Keys that are absent are no error, so nothing may be reported; only a key with a wrong type
  // is.
  EXPECT_EQ(errors.Count(), 0u);
  auto row = RowOf(*bo);
  EXPECT_EQ(bo->GetKurzBez(), L"Std");
  EXPECT_EQ(bo->GetLangBez(), L"Standard");
  EXPECT_EQ(FieldOf(*row, Pos(L"GGP_CLASSNAME"))->ToString(), L"V_SandwichProdukt");
  // This is 0 and not null, so the key is among those the other class writes, while delivery time
  // and supplier below are not and become null.
  EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_AKTIV"))->Equals(X_Int32(0)));
  EXPECT_TRUE(row->IsNull(Pos(L"GGP_LIEFERZEIT")));
  EXPECT_TRUE(row->IsNull(Pos(L"GGP_IDLIEFERANT")));
  EXPECT_EQ(bo->GetElementListe().GetCount(), 0);
}

// A key of the full item holding a value of another type (or, for a sub-item, a value in its place)
// makes the item unreadable: false, the object as it was, one report naming the key.
TEST(GlasProdukt, MistypedKeysAreRefusedAndLeaveTheObjectAsItWas) {
  auto bo = FromItem(3);
  auto before = RowOf(*bo);
  for (const GoldenKey& key : kKeys) {
    SCOPED_TRACE(V_LStringW(key.key).ToUtf8());
    auto item = ProductItem();
    AddSubItems(*item, 2);
    item->RemoveItem(key.key);
    // The wrong value is always one of two kinds: a number where text belongs, and text everywhere
    // else. The text "12" could be parsed as a number, so the test also shows that no conversion
    // is tried.
    const bool text = key.type == AT_String;
    if (text)
      item->AddValue(key.key, X_Int32(5));
    else
      item->AddValue(key.key, X_String(L"12"));
    ErrorCapture errors;
    EXPECT_FALSE(bo->FromExchangeItem(item.get(), nullptr));
    ExpectSameFields(*before, *RowOf(*bo));
    // The refused item has two panes, which would give three elements. Five means that the earlier
    // build-up of three panes is still there, even if the wrong key comes after the element list.
    EXPECT_EQ(bo->GetElementListe().GetCount(), 5);
    ASSERT_EQ(errors.Count(), 1u);
    // For a sub-item key the text reads "glasproduktelemente" is String, expected an item. The
    // other keys name the type of the golden key list in the last place.
    const std::wstring expected = std::wstring(L"\"") + key.key + L"\" is " + (text ? L"Int32" : L"String") +
                                  L", expected " +
                                  (key.type == AT_Unknown ? std::wstring(L"an item") : AT_DataTypeName(key.type));
    EXPECT_TRUE(errors.Has(expected.c_str())) << errors.Error().ToText().ToUtf8();
  }
}

// The values inside the sub-items are read by the data objects into stored columns: a value there of
// another type than its writer gives it is refused the same way, naming the sub-item and the key.
// Every value each sub-item's own writer wrote is tried (for the elements: those of the first pane
// and the first cavity).
TEST(GlasProdukt, MistypedValuesInsideTheSubItemsAreRefused) {
  auto bo = FromItem(3);
  auto before = RowOf(*bo);
  struct Place {
    const wchar_t* subItem;
    const wchar_t* element;  // null: a value of the sub-item itself
  };
  const Place places[] = {{L"eigenschaften", nullptr},
                          {L"techwerte", nullptr},
                          {L"glasproduktelemente", L"scheibe"},
                          {L"glasproduktelemente", L"szr"}};
  int tried = 0;
  for (const Place& place : places) {
    // This item is only a pattern to read key names and types from; the wrong values go into a new
    // item each time, so no pass sees the change made by an earlier one.
    auto written = ProductItem();
    AddSubItems(*written, 2);
    const V_ExchangeItemClass* sub = written->GetItemClass(place.subItem);
    ASSERT_NE(sub, nullptr);
    // Several panes share the name "scheibe", and this takes one of them, so the target chosen
    // below by the same call is its counterpart.
    if (place.element != nullptr) sub = sub->GetItemClass(place.element);
    ASSERT_NE(sub, nullptr);
    for (int i = 0; i < sub->GetCount(); ++i) {
      const V_ExchangeValue* value = sub->GetAt(i)->GetExchangeValue();
      if (value == nullptr) continue;
      const V_LStringW key = value->GetName();
      SCOPED_TRACE(V_LStringW(place.subItem).ToUtf8() + "/" + key.ToUtf8());
      const bool text = value->GetDataType() == AT_String;
      auto item = ProductItem();
      AddSubItems(*item, 2);
      V_ExchangeItemClass* target = item->GetItemClass(place.subItem);
      if (place.element != nullptr) target = target->GetItemClass(place.element);
      // The removal has to succeed: if the correct value stayed in place it would be read first,
      // and the mistyped one behind it would not be noticed.
      ASSERT_TRUE(target->RemoveItem(key));
      if (text)
        target->AddValue(key, X_Int32(5));
      else
        target->AddValue(key, X_String(L"x"));
      ErrorCapture errors;
      EXPECT_FALSE(bo->FromExchangeItem(item.get(), nullptr));
      ExpectSameFields(*before, *RowOf(*bo));
      ASSERT_EQ(errors.Count(), 1u) << errors.Error().ToText().ToUtf8();
      const std::wstring said = L"\"" + std::wstring(key.view()) + L"\" is " + (text ? L"Int32" : L"String") +
                                L", expected " + AT_DataTypeName(value->GetDataType());
      EXPECT_TRUE(errors.Has(said.c_str())) << errors.Error().ToText().ToUtf8();
      ++tried;
    }
  }
  // The loops skip whatever is not a value, so without this lower limit of 23 a writer that
  // produced no values would let the test pass with nothing tried.
  EXPECT_GE(tried, 10 + 8 + 3 + 2);  // ten properties, eight technical values, a pane's three, a cavity's two
}

// --- Data object --------------------------------------------------------------------------------------

TEST(GlasProdukt, DataObjectOfEachProductClassWithItsOwnIds) {
  struct Kind {
    V_LStringW className;
    bool vorlage, variante, sandwich;
  };
  const Kind kinds[] = {{V_GlasProduktVorlage::GetClassNameDef(), true, false, false},
                        {V_GlasProduktVariante::GetClassNameDef(), false, true, false},
                        {V_SandwichProdukt::GetClassNameDef(), false, false, true}};
  // The texts are typed out because they are what rows and items store. The second one lacks the
  // last letter of its C++ class name, so the class name cannot be used in its place.
  EXPECT_EQ(kinds[0].className, L"V_GlasProduktVorlage");
  EXPECT_EQ(kinds[1].className, L"V_GlasProduktVariant");
  EXPECT_EQ(kinds[2].className, L"V_SandwichProdukt");
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.className.ToUtf8());
    // Every kind gets the same full item, including keys that belong to the other classes; those
    // must not keep the data object from being built.
    auto bo = FromItem(3, kind.className.c_str());
    V_GlasProdukt* data = bo->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ClassName(), kind.className);
    EXPECT_EQ(data->IsVorlage(), kind.vorlage);
    EXPECT_EQ(data->IsVariante(), kind.variante);
    EXPECT_EQ(data->IsSandwich(), kind.sandwich);

    EXPECT_EQ(data->GetKid(), V_ID(11));
    EXPECT_EQ(data->GetIDLieferant(), V_ID(12));
    EXPECT_EQ(data->GetKurzBez(), L"ISO 4-16-4");
    EXPECT_EQ(data->GetLangBez(), L"Isolierglas");
    EXPECT_EQ(data->GetBezeichnungT(), L"Zweifach");
    EXPECT_TRUE(data->IsAktiv());
    EXPECT_EQ(data->GetIDProduktGruppe(), V_ID(13));
    EXPECT_EQ(data->GetProduktAufbauArt(), AT_ProduktAufbauArt_Zweifach);
    EXPECT_EQ(data->GetIDDruckTextaufbau(), V_ID(16));
    EXPECT_EQ(data->GetIDAbstandshalter(), V_ID(17));
    EXPECT_EQ(data->GetIDSekundaerDichtung(), V_ID(18));
    EXPECT_EQ(data->GetIDStufenVerbund(), V_ID(19));
    EXPECT_EQ(data->GetIDRandeinfaerbung(), V_ID(20));
    EXPECT_EQ(data->GetIDKantenbearbeitung(), V_ID(21));
    EXPECT_EQ(data->GetIDRabattgruppe(), V_ID(22));
    EXPECT_EQ(data->GetBestellcode(), L"B-7");
    EXPECT_EQ(data->GetLieferzeit(), 14);
    EXPECT_EQ(data->GetIDFolgeProdukt(), V_ID(24));
    EXPECT_TRUE(data->IsPreisAufAnfrage());
    EXPECT_EQ(data->GetPruefDokument(), L"P.pdf");
    EXPECT_FALSE(data->IsBearbeitungGesperrt());
    EXPECT_TRUE(data->IsBModusGlas());
    EXPECT_FALSE(data->IsBModusFuellung());
    EXPECT_TRUE(data->IsBModusGlasLeiste());
    EXPECT_FALSE(data->IsBModusGlasDichtung());
    EXPECT_EQ(data->GetGesamtDicke(), 24.5);
    EXPECT_EQ(data->GetProduktAufbau(), L"4/16/4");
    EXPECT_EQ(data->GetSortKennung(), L"A1");
    EXPECT_EQ(data->GetIDPreisgruppe(), V_ID(32));
    // The properties were set as yes and no but are held as the numbers 1 and 0, the form in which
    // they go into the row.
    EXPECT_TRUE(data->GetEigenschaften().GetDBWaermeschutz().Equals(X_Int32(1)));
    EXPECT_TRUE(data->GetEigenschaften().GetDBSchallschutz().Equals(X_Int32(0)));
    EXPECT_TRUE(data->GetEigenschaften().GetDBSonnenschutz().Equals(X_Int32(0)));
    EXPECT_TRUE(data->GetEigenschaften().GetDBStufenglasZulassung().Equals(X_Int32(1)));
    EXPECT_TRUE(data->GetTechnischeWerte().GetDBTech_UG_Wert().Equals(X_Double(1.1)));
    EXPECT_TRUE(data->GetTechnischeWerte().GetDBTech_G_Wert().IsNull());
    EXPECT_TRUE(data->GetTechnischeWerte().GetDBWiderstandsKlasse().Equals(X_Int32(3)));

    // Three elements: pane 1, cavity 1, pane 2 copied; the rest as made.
    EXPECT_TRUE(data->GetScheibe(1)->Equals(V_GlasProduktScheibe(V_ID(200), 4.0, false)));
    EXPECT_TRUE(data->GetSZR(1)->Equals(V_GlasProduktSZR(V_ID(300), 16.0)));
    EXPECT_TRUE(data->GetScheibe(2)->Equals(V_GlasProduktScheibe(V_ID(201), 5.0, true)));
    // FromItem(3) gives five elements, so the third pane is filled as well. Cavity 3 and pane 4
    // lie beyond the list and equal a newly made cavity and pane.
    EXPECT_TRUE(data->GetScheibe(3)->Equals(V_GlasProduktScheibe(V_ID(202), 6.0, false)));
    EXPECT_TRUE(data->GetSZR(3)->Equals(V_GlasProduktSZR()));
    EXPECT_TRUE(data->GetScheibe(4)->Equals(V_GlasProduktScheibe()));

    // The casts pick out the fields that only some classes have. The base price ids belong to the
    // template and the sandwich, the template id to the variant alone.
    if (auto* vorlage = dynamic_cast<V_GlasProduktVorlage*>(data)) {
      EXPECT_EQ(vorlage->GetIDGrundPreisErmittlung(), V_ID(34));
      EXPECT_EQ(vorlage->GetIDGrundPreisErmittlung_AM(), V_ID(35));
    }
    if (auto* variante = dynamic_cast<V_GlasProduktVariante*>(data)) {
      EXPECT_EQ(variante->GetIDProduktVorlage(), V_ID(36));
    }
    if (auto* sandwich = dynamic_cast<V_SandwichProdukt*>(data)) {
      // The product holds both settings in one number, 12 here, and splits it again for the data
      // object.
      EXPECT_EQ(sandwich->GetSandwichAuswertungsArt(), 2);
      EXPECT_EQ(sandwich->GetSandwichPosTextArt(), 10);
      EXPECT_EQ(sandwich->GetIDGrundPreisErmittlung(), V_ID(34));
      EXPECT_EQ(sandwich->GetIDGrundPreisErmittlung_AM(), V_ID(35));
    }
  }
}

TEST(GlasProdukt, ThreeElementsFillPaneOneCavityOneAndPaneTwoOnly) {
  auto bo = FromItem(2);
  const V_GlasProdukt* data = bo->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->GetScheibe(1)->Equals(V_GlasProduktScheibe(V_ID(200), 4.0, false)));
  EXPECT_TRUE(data->GetSZR(1)->Equals(V_GlasProduktSZR(V_ID(300), 16.0)));
  EXPECT_TRUE(data->GetScheibe(2)->Equals(V_GlasProduktScheibe(V_ID(201), 5.0, true)));
  // Two panes make three elements, so the copying must end after pane 2. The places behind it keep
  // the values of a newly made object.
  EXPECT_TRUE(data->GetSZR(2)->Equals(V_GlasProduktSZR()));
  EXPECT_TRUE(data->GetScheibe(3)->Equals(V_GlasProduktScheibe()));
}

TEST(GlasProdukt, AClassNameOfNoProductClassGivesNoDataObject) {
  // The name has to match exactly: other case, a trailing blank, the base class or the longer C++
  // name of the variant all give null. Callers must therefore test the result of GetDataObject,
  // with either argument.
  for (const wchar_t* name : {L"", L"V_GlasProduktVariante", L"v_glasproduktvorlage", L"V_GlasProdukt",
                              L"V_GlasBO_GlasProdukt", L"V_GlasProduktVorlage "}) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8());
    auto bo = FromItem(2, name);
    EXPECT_EQ(bo->GetDataObject(false), nullptr);
    EXPECT_EQ(bo->GetDataObject(true), nullptr);
  }
  BO none;  // no class name at all
  EXPECT_EQ(none.GetDataObject(false), nullptr);
}

TEST(GlasProdukt, DataObjectIsKeptAcrossExchangeReadsAndRebuiltAfterARowRead) {
  auto bo = FromItem(2);
  const V_GlasProdukt* first = bo->GetDataObject(false);
  ASSERT_NE(first, nullptr);
  auto item = ProductItem();
  item->RemoveItem(L"kurzbez");
  item->AddValue(L"kurzbez", X_String(L"neu"));
  ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
  // An exchange read changes the product's fields but leaves an existing data object alone, so the
  // same pointer still shows the old short name. Passing true to GetDataObject or reading a row
  // brings both together again.
  EXPECT_EQ(bo->GetDataObject(false), first);
  EXPECT_EQ(first->GetKurzBez(), L"ISO 4-16-4");
  auto row = RowOf(*bo);
  // From here on the earlier pointer is not used any more. The new object is recognised by its
  // content and not by its address, because memory that was freed can be given out again at the
  // same place.
  bo->FromDataContainer(row.get());
  const V_GlasProdukt* fresh = bo->GetDataObject(false);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetKurzBez(), L"neu");
}

TEST(GlasProdukt, ArchiveReachesTheDataObjectAndAMalformedOneIsReportedWithoutHarm) {
  V_GlasProduktVorlage source;
  source.SetArchivDaten({1, 2, 3, 4, 5});
  // Kept in a shared pointer for the whole test, because the bytes are used twice: copied into the
  // good row and, by reference, cut short for the last malformed case.
  auto archive = std::make_shared<V_Archive>();
  source.StoreToArchive(*archive);
  auto bo = FromRow(ProductRow().Set(kBlob, X_Blob(V_ArchiveRef(new V_Archive(archive->Bytes())))));
  const V_GlasProdukt* data = bo->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetArchivDaten(), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));

  std::vector<std::vector<std::uint8_t>> malformed = {
      {0x47}, {'G', 'P', 'R', 'D', 9, 1, 2}, {'X', 'X', 'X', 'X', 1, 0, 0, 0, 0}, std::vector<std::uint8_t>(64, 0xFF)};
  const std::vector<std::uint8_t>& good = archive->Bytes();
  // The valid archive without its last byte, which shows that the reader notices a missing end and
  // not only a wrong beginning.
  malformed.emplace_back(good.begin(), good.end() - 1);  // truncated
  for (const auto& bytes : malformed) {
    ErrorCapture errors;
    auto broken = FromRow(ProductRow().Set(kBlob, X_Blob(MakeArchive(bytes))));
    const V_GlasProdukt* brokenData = broken->GetDataObject(false);
    // A malformed archive costs only the archived values: the data object is still made, its
    // fields come from the row, and the problem is reported.
    ASSERT_NE(brokenData, nullptr);
    EXPECT_TRUE(brokenData->GetArchivDaten().empty());
    EXPECT_EQ(brokenData->GetKurzBez(), broken->GetKurzBez());
    EXPECT_GE(errors.Count(), 1u);
  }
}

// --- Uniqueness probe ---------------------------------------------------------------------------------

TEST(GlasProdukt, UniquenessProbeTakesSupplierFlagsComponentsAndTheBuildUpOfItsKind) {
  V_GlasProduktVorlage product;
  product.SetIDLieferant(V_ID(3));
  product.SetAktiv(true);
  product.SetIDAbstandshalter(V_ID(4));
  product.SetIDSekundaerDichtung(V_ID(5));
  // Set only to show that it is left out; a probe with the short name would no longer find the
  // same build-up under another name.
  product.SetKurzBez(L"nicht genommen");
  // All four panes and three cavities are filled for every kind, so the number of elements in the
  // probe can only come from the kind.
  for (int n = 1; n <= 4; ++n) *product.GetScheibe(n) = V_GlasProduktScheibe(V_ID(200 + n), 4.0, n == 2);
  for (int n = 1; n <= 3; ++n) *product.GetSZR(n) = V_GlasProduktSZR(V_ID(300 + n), 16.0);

  for (int art : {1, 2, 3, 4}) {
    SCOPED_TRACE(art);
    product.SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(art));
    // The probe starts as a full product of four panes. Anything FillForUniquenessCheck did not
    // clear would show up, while kid and class name stay as SetEmpty leaves them.
    auto probe = FromItem(4);
    probe->FillForUniquenessCheck(&product);
    EXPECT_EQ(probe->GetKid(), V_ID(11));
    auto row = RowOf(*probe);
    EXPECT_EQ(FieldOf(*row, Pos(L"GGP_CLASSNAME"))->ToString(), L"V_SandwichProdukt");
    EXPECT_TRUE(row->IsNull(Pos(L"GGP_KURZBEZ")));
    EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_IDLIEFERANT"))->Equals(X_Id(V_ID(3))));
    EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_AKTIV"))->Equals(X_Int32(1)));
    EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_PRODUKTAUFBAUART"))->Equals(X_Int32(art)));
    EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_IDABSTANDSHALTER"))->Equals(X_Id(V_ID(4))));
    EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_IDSEKUNDAERDICHTUNG"))->Equals(X_Id(V_ID(5))));
    EXPECT_TRUE(row->IsNull(Pos(L"GGP_IDDRUCKTEXTAUFBAU")));
    // Kind 3 gives 2 * 3 - 1 = 5 elements: panes 1 to 3 with the cavities 1 and 2.
    ASSERT_EQ(probe->GetElementListe().GetCount(), 2 * art - 1);
    for (int n = 1; n <= art; ++n) {
      EXPECT_TRUE(FieldOf(*row, PaneId(n))->Equals(X_Id(V_ID(200 + n))));
      EXPECT_TRUE(FieldOf(*row, PaneId(n) + 2)->Equals(X_Bool(n == 2)));
    }
    for (int n = 1; n < art; ++n) EXPECT_TRUE(FieldOf(*row, CavityId(n))->Equals(X_Id(V_ID(300 + n))));
  }

  auto probe = FromItem(2);
  auto before = RowOf(*probe);
  // Null must return before anything is cleared, or the probe would be emptied and would then
  // match every product.
  probe->FillForUniquenessCheck(nullptr);
  ExpectSameFields(*before, *RowOf(*probe));
}

// --- A real database ----------------------------------------------------------------------------------

TEST(GlasProdukt, ProductsOfOneToFourPanesRoundTripThroughSQLite) {
  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady()) << V_LStringW(errors.Text()).ToUtf8();
  // The definition has to be registered before the first insert, since the database works with the
  // table through it.
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(BO::GetStaticDataContainerDef()));
  std::vector<std::unique_ptr<V_DataContainer>> written;
  for (int panes = 1; panes <= 4; ++panes) {
    auto item = ProductItem();
    AddSubItems(*item, panes);
    item->RemoveItem(L"kid");
    item->AddValue(L"kid", X_Id(V_ID(500 + panes)));
    item->RemoveItem(L"produktaufbauart");
    // Here the kind follows the number of panes. The probe at the end cuts the build-up to the
    // kind, so with a fixed 2 it would not describe the longer products completely.
    item->AddValue(L"produktaufbauart", X_Int32(panes));
    item->AddValue(L"archiv", X_Blob(MakeArchive({static_cast<std::uint8_t>(panes), 0, 7})));
    // Made with plain new and handed to InsertAndCommit; the test does not delete it and does not
    // use it again. The row for the later comparison is therefore taken before the insert.
    auto* bo = new BO(&db.WorkSpace());
    ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
    written.push_back(RowOf(*bo));
    ASSERT_TRUE(db.InsertAndCommit(bo)) << V_LStringW(errors.Text()).ToUtf8();
  }
  // Reading goes through a second workspace, which did not insert the products itself, so that the
  // comparison covers what the table gives back.
  std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
  for (int panes = 1; panes <= 4; ++panes) {
    SCOPED_TRACE(panes);
    BO probe;
    probe.SetKid(V_ID(500 + panes));
    auto* found = dynamic_cast<BO*>(fresh->Find(&probe));
    ASSERT_NE(found, nullptr) << V_LStringW(errors.Text()).ToUtf8();
    EXPECT_EQ(found->GetElementListe().GetCount(), 2 * panes - 1);
    ExpectSameFields(*written[static_cast<std::size_t>(panes - 1)], *RowOf(*found), 3);
  }
  BO all;
  // An otherwise empty product sets no condition, so all four are found.
  all.SetDefaultSortColumn(true);
  std::unique_ptr<IStorableSequenz> list(fresh->MultiFind(&all));
  auto* typed = dynamic_cast<BO::Liste*>(list.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->GetAnzahl(), 4);

  // A probe of a stored build-up finds it.
  BO uniqueness;
  // All four products share one short name, so the sorting does not settle which of them is
  // element 2. The check at the end compares with the same element and holds for any of them.
  const V_GlasProdukt* data = typed->GetElement(2)->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  uniqueness.FillForUniquenessCheck(data);
  std::unique_ptr<IStorableSequenz> matches(fresh->MultiFind(&uniqueness));
  ASSERT_NE(matches, nullptr);
  // Kind and build-up differ among the four stored products, so exactly one may match. Fields the
  // probe leaves empty, such as the short name, do not narrow the search.
  ASSERT_EQ(matches->GetAnzahl(), 1);
  EXPECT_EQ(matches->GetElement(0)->GetKid(), typed->GetElement(2)->GetKid());
}

}  // namespace

// The data object's own writer writes the row's item: its keys in the row's order, version 4, and the
// row read back from it holds what it held, for every kind and pane count (a row that holds only the
// fields of its kind: the product of a kind has no fields of the others); a product with archived
// content writes it.
namespace {

TEST(GlasProdukt, TheDataObjectWritesTheItemItsRowReadsBack) {
  struct Case {
    const wchar_t* className;
    int panes;
    // These keys are removed from the item before it is read. Otherwise the row would hold values
    // that the data object has no place for, and they would be missing after the way through it.
    std::vector<const wchar_t*> otherKinds;  // keys of fields the kind does not have
  };
  const std::vector<const wchar_t*> sandwich = {L"sandwich_auswertungsart", L"sandwich_postextart"};
  const Case cases[] = {
      {L"V_GlasProduktVorlage", 1, {L"id_produktvorlage", sandwich[0], sandwich[1]}},
      {L"V_GlasProduktVariant", 2, {L"id_grundpreisermittlung", L"id_grundpreisermittlung_am", sandwich[0], sandwich[1]}},
      {L"V_SandwichProdukt", 3, {L"id_produktvorlage"}},
      {L"V_GlasProduktVorlage", 4, {L"id_produktvorlage", sandwich[0], sandwich[1]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.className).ToUtf8() + " with " + std::to_string(c.panes) + " panes");
    auto item = ProductItem();
    AddSubItems(*item, c.panes);
    item->RemoveItem(L"classname");
    item->AddValue(L"classname", X_String(c.className));
    for (const wchar_t* key : c.otherKinds) item->RemoveItem(key);
    auto bo = std::make_unique<BO>();
    ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
    // The kid is set before the data object is built, so the data object takes it over and writes
    // it into the item. Reading that item back must then give the same kid.
    bo->SetKid(V_ID(4711));
    const V_GlasProdukt* data = bo->GetDataObject(true);
    ASSERT_NE(data, nullptr);
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(data->ToExchangeItem(&out, nullptr));
    EXPECT_EQ(out.GetVersionEntry(), 4);
    // The writer produces the complete key list for each kind, so the keys of fields that a kind
    // lacks are written too, without breaking the order.
    EXPECT_EQ(ChildNames(out), KeyNames(kKeys));
    const auto before = RowOf(*bo);
    ASSERT_TRUE(bo->FromExchangeItem(&out, nullptr));
    EXPECT_EQ(bo->GetKid(), V_ID(4711));
    ExpectSameFields(*before, *RowOf(*bo));
  }
  auto bo = FromItem(2);
  // This changes the data object only. The product's own archive column follows when an item
  // written by the data object is read, which the second product shows.
  bo->GetDataObject(true)->SetArchivDaten({0xAB, 0xCD});
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->GetDataObject(false)->ToExchangeItem(&out, nullptr));
  BO again;
  ASSERT_TRUE(again.FromExchangeItem(&out, nullptr));
  EXPECT_EQ(again.GetDataObject(true)->GetArchivDaten(), (std::vector<std::uint8_t>{0xAB, 0xCD}));
}

// The values without a column travel in the archive: written by the data object, the row's next data
// object has them; a copy made before the rebuild lives on whole.
TEST(GlasProdukt, ArchivedValuesReachTheRowAndACopyOutlivesItsRebuild) {
  auto bo = FromItem(2);
  // The pointer is valid until the rebuild further down and is not used after it. All changes are
  // made through it before the copy and the export.
  V_GlasProdukt* data = bo->GetDataObject(true);
  data->GetDruckTexte().SetAt(L"de", L"Wärmedämmglas");
  data->GetProduktRegeln().Add(V_ID(77));
  data->SetFolgeGlasInaktiv(true);
  data->SetRandAustauschModus(2);
  data->GetMassgrenzen().SetAktiv(true);
  data->GetMassgrenzen().SetMaxFlaeche(5.5);
  // The copy is taken after the changes and before the rebuild, so it must hold the texts, rules
  // and limits itself and not point into the source.
  std::unique_ptr<V_GlasProdukt> copy(data->CreateCopy());
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(data->ToExchangeItem(&out, nullptr));
  // Reading the item puts the archive into the product, but the existing data object stays. Only
  // the forced rebuild that follows shows that the values can be restored from the archive.
  ASSERT_TRUE(bo->FromExchangeItem(&out, nullptr));
  const V_GlasProdukt* rebuilt = bo->GetDataObject(true);  // frees the object the copy came from
  ASSERT_NE(rebuilt, nullptr);
  // The cast gives both pointers the same type, which the braced list needs to work out its
  // element type.
  for (const V_GlasProdukt* p : {rebuilt, static_cast<const V_GlasProdukt*>(copy.get())}) {
    V_LStringW text;
    EXPECT_TRUE(p->GetDruckTexte().Lookup(L"de", text));
    EXPECT_EQ(text, L"Wärmedämmglas");
    ASSERT_EQ(p->GetProduktRegeln().GetCount(), 1);
    EXPECT_EQ(p->GetProduktRegeln()[0], V_ID(77));
    EXPECT_TRUE(p->IsFolgeGlasInaktiv());
    EXPECT_EQ(p->GetRandAustauschModus(), 2);
    EXPECT_EQ(p->GetMassgrenzen().GetMaxFlaeche(), 5.5);
  }
}

TEST(GlasProdukt, TheDataObjectsWriterStoresAClearedPrintLayoutAsZeroAndOtherUnsetIdsAsNull) {
  auto bo = FromItem(2);
  V_GlasProdukt* data = bo->GetDataObject(true);
  // An id of 0 is a set value and not the same as the null id made by V_ID(). For the print layout
  // the writer keeps this difference: 0 arrives in the row as 0, while the null id of the spacer
  // arrives as null.
  data->SetIDDruckTextaufbau(V_ID(0));
  data->SetIDAbstandshalter(V_ID());
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(data->ToExchangeItem(&out, nullptr));
  ASSERT_TRUE(bo->FromExchangeItem(&out, nullptr));
  auto row = RowOf(*bo);
  EXPECT_FALSE(FieldOf(*row, Pos(L"GGP_IDDRUCKTEXTAUFBAU"))->IsNull());
  EXPECT_EQ(FieldOf(*row, Pos(L"GGP_IDDRUCKTEXTAUFBAU"))->ToString(), V_ID(0).ToString());
  EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_IDABSTANDSHALTER"))->IsNull());
}

}  // namespace
