// The product overview: its view definition and statement, the 41-value row, the exchange item with
// its two sub-items, the build-up kind mapping, SetEmpty and the data object. The rows the view
// itself produces over a real database are in VGlasBoProduktViews_test.cpp.
#include "bo/product/VGlasBoGlasProduktUebersicht.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoGolden.h"
#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"
#include "bo/product/VGlasBoGlasProdukt.h"

namespace {

using BO = V_GlasBO_GlasProduktUebersicht;

using Col = GoldenColumn;

// The golden shape of GLAS_GLASPRODUKTUEBERSICHT (BoGolden.h): columns, indexes, column names, keys.
const Golden& kGolden = GoldenOf<BO>();
// These references bind to members of kGolden, which therefore has to be defined above them:
// initialisers within one source file run from top to bottom.
const std::vector<GoldenColumn>& kColumns = kGolden.columns;
const std::vector<GoldenIndex>& kIndexes = kGolden.indexes;
const std::vector<GoldenColName>& kColNames = kGolden.colNames;
const std::vector<GoldenKey>& kKeys = kGolden.keys;

// The expected statement, typed in its pieces; names quoted as blank, "dbo"."NAME", blank.
std::wstring Quoted(const std::wstring& name) { return L" \"dbo\".\"" + name + L"\" "; }
// The text is compared character by character, so the blanks count. Quoted() brings one on each
// side, which gives two blanks after CREATE VIEW and two before AS; before GP there are 12, one
// from Quoted() and 11 from the filler, and before UP and LI there are 7.
std::wstring ExpectedStatement() {
  return L"CREATE VIEW " + Quoted(L"GLAS_GLASPRODUKTUEBERSICHT") + L" " +
         L"AS SELECT GP.GGP_ID AS PRODUKT, GP.GGP_MODDATE, GP.GGP_MODUSER, GP.GGP_CLASSNAME, GP.GGP_IDLIEFERANT, "
         L"GP.GGP_KURZBEZ, GP.GGP_LANGBEZ, GP.GGP_BEZEICHNUNGT, GP.GGP_IDPRODUKTGRUPPE, GP.GGP_PRODUKTAUFBAUART, "
         L"GP.GGP_LIEFERZEIT, GP.GGP_GESAMTDICKE, GP.GGP_PRODUKTAUFBAU, GP.GGP_AKTIV, GP.GGP_IDABSTANDSHALTER, "
         L"GP.GGP_SCHEIBE1_ID, GP.GGP_SCHEIBE2_ID, GP.GGP_SCHEIBE3_ID, GP.GGP_SCHEIBE4_ID, GP.GGP_SZR1_ID, "
         L"GP.GGP_WAERMESCHUTZ, GP.GGP_SONNENSCHUTZ, GP.GGP_SREINIGEND, GP.GGP_ENTSPIEGELT, GP.GGP_VERSPIEGELT, "
         L"GP.GGP_SCHALLSCHUTZ, GP.GGP_DURCHWURFHEMMEND, GP.GGP_DURCHBRUCHHEMMEND, GP.GGP_UEBERKOPFAUSSTATTUNG, "
         L"GP.GGP_STUFENGLASZULASSUNG, GP.GGP_TECH_UG_WERT, GP.GGP_TECH_G_WERT, GP.GGP_TECH_TL_WERT, "
         L"GP.GGP_TECH_RL_WERT, GP.GGP_TECH_RA_WERT, GP.GGP_TECH_SC_WERT, GP.GGP_TECH_RW_WERT, "
         L"GP.GGP_WIDERSTANDSKLASSE, UP.GUP_KURZBEZ, UP.GUP_LANGBEZ, LI.GLI_KURZBEZ " +
         L" FROM " + Quoted(L"GLAS_GLASPRODUKT") + std::wstring(11, L' ') + L"GP " +  //
         L"FULL OUTER JOIN " + Quoted(L"GLAS_GLASUSERPRODUKT") + std::wstring(6, L' ') +
         L"UP ON GP.GGP_ID = UP.GUP_IDPRODUKTVORLAGE " +  //
         L"FULL OUTER JOIN " + Quoted(L"GLAS_LIEFERANT") + std::wstring(6, L' ') +
         L"LI ON GP.GGP_IDLIEFERANT = LI.GLI_ID ";
}

// Looks a column up by name so that the tests need no fixed numbers. An unknown name is recorded
// with ADD_FAILURE, because the fatal ASSERT macros cannot be used in a function that returns a
// value; the -1 is no valid position.
int Pos(const wchar_t* name) {
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    if (V_LStringW(kColumns[i].name) == name) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no column " << V_LStringW(name).ToUtf8();
  return -1;
}

// A row of the view with a sample value in every column (flags 1, build-up kind 3).
std::unique_ptr<V_DataContainer> ViewRow(int aktiv = 1, int aufbauArt = 3) {
  // Tests build their expected values from a second call, so two calls with the same arguments
  // must give equal rows.
  auto row = std::make_unique<V_DataContainer>(L"GLAS_GLASPRODUKTUEBERSICHT");
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const Col& c = kColumns[i];
    const V_LStringW name = c.name;
    if (name == L"GGP_AKTIV") {
      row->Add(X_Int32(aktiv));
    } else if (name == L"GGP_PRODUKTAUFBAUART") {
      row->Add(X_Int32(aufbauArt));
    } else if (c.type == AT_Int32) {
      // The remaining Int32 columns alternate by position, so that swapped neighbours are noticed:
      // GGP_WAERMESCHUTZ at 20 gets 0, GGP_SONNENSCHUTZ at 21 gets 1. The data object test repeats
      // this rule for its expectations.
      row->Add(X_Int32(static_cast<int>(i) % 2));
    } else {
      row->AddValue(*SampleValue(c.type, c.width, static_cast<int>(i)));
    }
  }
  return row;
}

// Takes the row over and lets it go on return, so whatever a test reads from the object later
// cannot depend on the row still being there. A test that needs the row for comparison makes
// another one.
std::unique_ptr<BO> FromRow(std::unique_ptr<V_DataContainer> row) {
  auto bo = std::make_unique<BO>();
  bo->FromDataContainer(row.get());
  return bo;
}

TEST(GlasProduktUebersicht, ViewDefinitionHasFortyOneColumnsFiveIndexesVersionThree) {
  // The created definition belongs to the caller, hence the unique_ptr. GetStaticDataContainerDef
  // further down hands out one and the same pointer on repeated calls and is not released here.
  std::unique_ptr<V_DataContainerDef> def(BO::CreateStaticDataContainerDef());
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetTableName(), L"GLAS_GLASPRODUKTUEBERSICHT");
  EXPECT_TRUE(def->GetOwnerName().IsEmpty());
  EXPECT_TRUE(def->IsView());
  EXPECT_EQ(def->GetVersionNumber(), 3);
  ASSERT_EQ(def->GetSize(), 41);
  for (int i = 0; i < def->GetSize(); ++i) {
    const Col& expected = kColumns[static_cast<std::size_t>(i)];
    SCOPED_TRACE(V_LStringW(expected.name).ToUtf8());
    const V_ColumnDef* column = def->GetColDef(i);
    EXPECT_EQ(column->GetColName(), expected.name);
    EXPECT_EQ(column->GetType(), expected.type);
    // The width is compared for text columns alone; for the other types the golden width is not
    // checked.
    if (expected.type == AT_String) {
      EXPECT_EQ(column->GetWidth(), expected.width);
    }
    EXPECT_EQ(column->AllowsNull(), expected.allowsNull);
  }
  // Position 0 is PRODUKT, the renamed GGP_ID of the product table.
  EXPECT_EQ(def->GetPrimaryKeyIndex(), 0);
  ASSERT_EQ(def->GetIndizes().GetAnzahl(), 5);
  for (int i = 0; i < 5; ++i) {
    const V_IndexDef* index = def->GetIndizes().GetAt(i);
    EXPECT_EQ(index->GetIndexName(), kIndexes[static_cast<std::size_t>(i)].name);
    EXPECT_EQ(index->GetColName(), kIndexes[static_cast<std::size_t>(i)].column);
    EXPECT_FALSE(index->IsUnique());
    EXPECT_TRUE(index->IsAscending());
  }
  EXPECT_EQ(BO::GetStaticDataContainerDef(), BO::GetStaticDataContainerDef());
  EXPECT_TRUE(BO::GetStaticDataContainerDef()->IsView());
}

TEST(GlasProduktUebersicht, StatementIsTheSameFixedTextForEveryNumber) {
  const std::wstring expected = ExpectedStatement();
  // The number passed has no influence on the text, not even a negative one.
  EXPECT_EQ(BO::GetCreateViewSqlCommand(0).view(), expected);
  EXPECT_EQ(BO::GetCreateViewSqlCommand(7).view(), expected);
  EXPECT_EQ(BO::GetCreateViewSqlCommand(-1).view(), expected);
}

TEST(GlasProduktUebersicht, NamesStaticsAndAccessors) {
  BO bo;
  EXPECT_EQ(bo.ClassName(), L"V_GlasBO_GlasProduktUebersicht");
  EXPECT_EQ(BO::StaticClassName(), L"V_GlasBO_GlasProduktUebersicht");
  EXPECT_EQ(BO::StaticClassString(), L"V_GlasBO_GlasProduktUebersicht");
  EXPECT_EQ(bo.LowerClassName(), L"v_glasbo_glasproduktuebersicht");
  EXPECT_EQ(bo.GetTableName(), L"GLAS_GLASPRODUKTUEBERSICHT");
  EXPECT_EQ(V_LStringW(BO::TableName()), L"GLAS_GLASPRODUKTUEBERSICHT");
  EXPECT_EQ(BO::GetStdFetchSize(), 100);
  EXPECT_TRUE(bo.NeedClassName());
  EXPECT_EQ(BO::Liste(nullptr).GetMinMapSize(), 100);
  // Each entry pairs a static column name function with the text it has to return.
  for (const auto& colName : kColNames) EXPECT_EQ(colName.get(), colName.name);

  bo.SetKurzBez(L"K");
  bo.SetLangBez(L"L");
  bo.SetClassName(L"V_GlasProduktVorlage");
  bo.SetIdLieferant(V_ID(8));
  EXPECT_EQ(bo.GetKurzBez(), L"K");
  EXPECT_EQ(bo.GetLangBez(), L"L");
  // The class name and the supplier kid are checked through the row the object writes, which also
  // proves that the setters reach the right columns.
  auto row = RowOf(bo);
  EXPECT_EQ(FieldOf(*row, Pos(L"GGP_CLASSNAME"))->ToString(), L"V_GlasProduktVorlage");
  EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_IDLIEFERANT"))->Equals(X_Id(V_ID(8))));
}

TEST(GlasProduktUebersicht, RowOfFortyOneValuesRoundTripsWithTheSortContextOnTheShortName) {
  auto row = ViewRow();
  auto bo = FromRow(ViewRow());
  // Without this call there would be no reason for a sort context; with it, GGP_KURZBEZ gets an
  // ascending one and the other 40 columns must have none.
  bo->SetDefaultSortColumn(true);
  auto back = RowOf(*bo);
  EXPECT_EQ(back->GetTableName(), L"GLAS_GLASPRODUKTUEBERSICHT");
  ASSERT_EQ(back->GetCount(), 41);
  ExpectSameFields(*row, *back);
  for (int i = 0; i < back->GetCount(); ++i) {
    EXPECT_EQ(back->GetType(i), kColumns[static_cast<std::size_t>(i)].type) << i;
    if (i == Pos(L"GGP_KURZBEZ")) {
      ASSERT_NE(back->GetContext(i), nullptr);
      EXPECT_TRUE(back->GetContext(i)->IsSortColumn());
      EXPECT_TRUE(back->GetContext(i)->IsAscending());
    } else {
      EXPECT_EQ(back->GetContext(i), nullptr) << i;
    }
  }
  // Null property columns read back as no.
  auto nulls = ViewRow();
  V_DataContainer withNulls(L"GLAS_GLASPRODUKTUEBERSICHT");
  for (int i = 0; i < nulls->GetCount(); ++i) {
    auto value = FieldOf(*nulls, i);
    // Nulls everything from position 20 to 40. FieldOf hands out a separate value, so the change
    // does not reach the source row and a second row has to be filled. SetNull leaves the type of
    // the field in place.
    if (i >= Pos(L"GGP_WAERMESCHUTZ")) value->SetNull(true);
    withNulls.AddValue(*value);
  }
  BO fromNulls;
  fromNulls.FromDataContainer(&withNulls);
  auto read = RowOf(fromNulls);
  // Two rules meet in one row: the ten properties at 20 to 29 turn null into 0, while the
  // technical values and the joined names from 30 on stay null.
  for (int i = Pos(L"GGP_WAERMESCHUTZ"); i <= Pos(L"GGP_STUFENGLASZULASSUNG"); ++i) {
    EXPECT_TRUE(FieldOf(*read, i)->Equals(X_Int32(0))) << i;
  }
  for (int i = Pos(L"GGP_TECH_UG_WERT"); i < 41; ++i) EXPECT_TRUE(read->IsNull(i)) << i;
}

TEST(GlasProduktUebersicht, ARowOfAnotherTableOrNoneChangesNothing) {
  auto bo = FromRow(ViewRow());
  auto before = RowOf(*bo);
  // The second name differs from the right one in case alone, so the table name must be compared
  // with case.
  for (const wchar_t* table : {L"GLAS_GLASPRODUKT", L"glas_glasproduktuebersicht"}) {
    // Active flag 0 and kind 1 differ from the 1 and 3 already loaded, so a row taken by mistake
    // would show in the comparison below.
    auto other = ViewRow(0, 1);
    other->SetTableName(table);
    bo->FromDataContainer(other.get());
  }
  bo->FromDataContainer(nullptr);
  ExpectSameFields(*before, *RowOf(*bo));
  V_GlasBO_GlasProdukt product;
  // Saving into an object of another class is refused by the return value.
  EXPECT_FALSE(bo->SaveData(&product));
}

TEST(GlasProduktUebersicht, ExchangeItemIsWrittenWholeInOrderWhateverTheContext) {
  auto bo = FromRow(ViewRow(2));
  V_GlasBoExchangeContainerInfo shortened(true);
  // The element type is spelled out because nullptr and a pointer to the derived class give no
  // common type to deduce. The shortened context has to yield the same full list of keys as no
  // context.
  for (V_ExchangeContainerInfo* info : std::initializer_list<V_ExchangeContainerInfo*>{nullptr, &shortened}) {
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, info));
    EXPECT_EQ(out.GetVersionEntry(), 1);
    EXPECT_EQ(ChildNames(out), KeyNames(kKeys));
    for (int i = 0; i < out.GetCount(); ++i) {
      const GoldenKey& key = kKeys[static_cast<std::size_t>(i)];
      // AT_Unknown marks a sub-item in the golden keys: it holds an item class of its own and no
      // value, so there is no data type to compare.
      if (key.type == AT_Unknown) {
        EXPECT_NE(out.GetAt(i)->GetExchangeItemClass(), nullptr);
      } else {
        ASSERT_NE(out.GetAt(i)->GetExchangeValue(), nullptr) << V_LStringW(key.key).ToUtf8();
        EXPECT_EQ(out.GetAt(i)->GetExchangeValue()->GetDataType(), key.type) << V_LStringW(key.key).ToUtf8();
      }
    }
    EXPECT_TRUE(out.GetItemValue(L"aktiv")->GetBoolValue());  // stored 2
    // The key speaks of the gas filling, but its value comes from the column GGP_SZR1_ID; the
    // expected value is taken from a fresh sample row.
    EXPECT_TRUE(out.GetItemValue(L"id_gasfuellung")->GetValue().Equals(*FieldOf(*ViewRow(), Pos(L"GGP_SZR1_ID"))));
    EXPECT_TRUE(
        out.GetItemValue(L"standardprodukt_kurzbez")->GetValue().Equals(*FieldOf(*ViewRow(), Pos(L"GUP_KURZBEZ"))));
  }
  // A new object has no active flag stored yet. The export writes false for it and not null, so a
  // reader always finds a plain yes or no under "aktiv".
  BO nullAktiv;
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(nullAktiv.ToExchangeItem(&out, nullptr));
  EXPECT_FALSE(out.GetItemValue(L"aktiv")->IsNull());
  EXPECT_FALSE(out.GetItemValue(L"aktiv")->GetBoolValue());
}

TEST(GlasProduktUebersicht, ExchangeRoundTripAndReadingRules) {
  auto bo = FromRow(ViewRow());
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  BO back;
  ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
  auto expected = RowOf(*bo);
  auto actual = RowOf(back);
  // Starts at 3 because the kid at 0 is compared through GetKid below, and GGP_MODDATE and
  // GGP_MODUSER at 1 and 2 are left out of the comparison.
  for (int i = 3; i < 41; ++i) EXPECT_TRUE(FieldOf(*expected, i)->Equals(*FieldOf(*actual, i))) << i;
  EXPECT_EQ(back.GetKid(), bo->GetKid());

  // Build-up kind: 2, 3, 4 stay, anything else is 1.
  for (const auto& [sent, stored] : {std::pair{0, 1}, {1, 1}, {5, 1}, {-1, 1}, {2, 2}, {3, 3}, {4, 4}}) {
    V_ExchangeItemClass item(L"bo");
    item.AddVersionEntry(1);
    item.AddValue(L"produktaufbauart", X_Int32(sent));
    // A new object for each case, so that no kind from the case before can remain and pass for the
    // result.
    BO read;
    ASSERT_TRUE(read.FromExchangeItem(&item, nullptr));
    EXPECT_TRUE(FieldOf(*RowOf(read), Pos(L"GGP_PRODUKTAUFBAUART"))->Equals(X_Int32(stored))) << sent;
  }

  // Absent sub-items empty their part; absent kid and class name keep what the object had; a null
  // short name stays null.
  auto kept = FromRow(ViewRow());
  // Differs from the sample's class name, so the later check proves that this very value was kept.
  kept->SetClassName(L"V_SandwichProdukt");
  V_ExchangeItemClass sparse(L"bo");
  sparse.AddVersionEntry(1);
  // The key is present with a null value here, which is a different case from the keys that are
  // missing altogether.
  sparse.AddValue(L"kurzbez", X_String());
  sparse.AddValue(L"aktiv", X_Bool(true));
  ASSERT_TRUE(kept->FromExchangeItem(&sparse, nullptr));
  auto row = RowOf(*kept);
  EXPECT_TRUE(FieldOf(*row, 0)->Equals(*FieldOf(*ViewRow(), 0)));
  EXPECT_EQ(FieldOf(*row, Pos(L"GGP_CLASSNAME"))->ToString(), L"V_SandwichProdukt");
  EXPECT_TRUE(row->IsNull(Pos(L"GGP_KURZBEZ")));
  EXPECT_TRUE(FieldOf(*row, Pos(L"GGP_AKTIV"))->Equals(X_Int32(1)));
  // Starts behind the class name at 3. The two skipped columns are the ones the item carries, and
  // both were checked above; for the rest a missing key has to end as null, even though the object
  // held sample values before.
  for (int i = Pos(L"GGP_IDLIEFERANT"); i < 41; ++i) {
    if (i == Pos(L"GGP_KURZBEZ") || i == Pos(L"GGP_AKTIV")) continue;
    EXPECT_TRUE(row->IsNull(i)) << i;  // the properties unset, the technical values null
  }
}

TEST(GlasProduktUebersicht, BadItemsAreRefusedAndLeaveTheObjectAsItWas) {
  auto bo = FromRow(ViewRow());
  auto before = RowOf(*bo);
  V_ExchangeItemSequence sequence(L"list");
  // A null pointer and an item of the wrong kind go the same way: reading and writing both fail,
  // and each adds one report, which makes the 2 counted per round.
  for (V_ExchangeItem* item : std::initializer_list<V_ExchangeItem*>{nullptr, &sequence}) {
    ErrorCapture errors;
    EXPECT_FALSE(bo->FromExchangeItem(item, nullptr));
    EXPECT_FALSE(bo->ToExchangeItem(item, nullptr));
    EXPECT_EQ(errors.Count(), 2u);
    EXPECT_TRUE(errors.Has(L"GlasProduktUebersicht-ExchangeClass invalid!"));
  }
  ErrorCapture errors;
  V_ExchangeItemClass version2(L"bo");
  // The export writes version 1, and 2 lies beyond what reading accepts. The new short name shows
  // whether anything was taken over before the refusal; the comparison with the earlier row must
  // find no trace of it.
  version2.AddVersionEntry(2);
  version2.AddValue(L"kurzbez", X_String(L"neu"));
  EXPECT_FALSE(bo->FromExchangeItem(&version2, nullptr));
  EXPECT_TRUE(errors.Has(L"VGlasBoGlasProduktUebersicht"));
  ExpectSameFields(*before, *RowOf(*bo));
}

// The same mapping is expected when an exchange item is read and when the data object is filled. A
// row read from the view and the export keep the number as it stands.
TEST(GlasProduktUebersicht, ToProduktAufbauArtKeepsTwoToFourAndMakesTheRestOne) {
  for (const auto& [in, out] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {-1, 1}, {12, 1}}) {
    EXPECT_EQ(static_cast<int>(BO::ToProduktAufbauArt(in)), out) << in;
  }
}

TEST(GlasProduktUebersicht, DataObjectGetsTheRowWithTheKindMappedAndActiveOnlyForOne) {
  // Kind 0 is chosen because it lies outside 2 to 4: the object stores 0, while the data object
  // must show 1, the simple build-up.
  auto bo = FromRow(ViewRow(1, 0));
  const V_GlasProduktUebersicht* data = bo->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  auto row = ViewRow(1, 0);
  auto text = [&](const wchar_t* column) { return FieldOf(*row, Pos(column))->ToString(); };
  auto kid = [&](const wchar_t* column) {
    auto value = FieldOf(*row, Pos(column));
    // The cast is not checked at run time, so this helper may be given id columns only. The local
    // value keeps the field alive until its kid has been read.
    return static_cast<X_Id&>(*value).ToKid();
  };
  EXPECT_EQ(data->GetKid(), kid(L"PRODUKT"));
  EXPECT_EQ(data->GetIDLieferant(), kid(L"GGP_IDLIEFERANT"));
  EXPECT_EQ(data->GetLieferantKurzBez(), text(L"GLI_KURZBEZ"));
  EXPECT_EQ(data->GetKurzBez(), text(L"GGP_KURZBEZ"));
  EXPECT_EQ(data->GetLangBez(), text(L"GGP_LANGBEZ"));
  EXPECT_EQ(data->GetBezeichnungT(), text(L"GGP_BEZEICHNUNGT"));
  EXPECT_EQ(data->GetStandardKurzBez(), text(L"GUP_KURZBEZ"));
  EXPECT_EQ(data->GetStandardLangBez(), text(L"GUP_LANGBEZ"));
  EXPECT_EQ(data->GetIDProduktGruppe(), kid(L"GGP_IDPRODUKTGRUPPE"));
  EXPECT_EQ(data->GetProduktAufbauArt(), AT_ProduktAufbauArt_Einfach);  // stored 0
  EXPECT_EQ(data->GetLieferzeit(), static_cast<X_Int32&>(*FieldOf(*row, Pos(L"GGP_LIEFERZEIT"))).ToInt32());
  EXPECT_EQ(data->GetGesamtDicke(), static_cast<X_Double&>(*FieldOf(*row, Pos(L"GGP_GESAMTDICKE"))).ToDouble());
  EXPECT_EQ(data->GetProduktAufbau(), text(L"GGP_PRODUKTAUFBAU"));
  EXPECT_TRUE(data->IsAktiv());
  EXPECT_EQ(data->GetIDAbstandshalter(), kid(L"GGP_IDABSTANDSHALTER"));
  EXPECT_EQ(data->GetIDScheibe(1), kid(L"GGP_SCHEIBE1_ID"));
  EXPECT_EQ(data->GetIDScheibe(4), kid(L"GGP_SCHEIBE4_ID"));
  EXPECT_EQ(data->GetIDGasFuellung(), kid(L"GGP_SZR1_ID"));
  for (int i = Pos(L"GGP_WAERMESCHUTZ"); i <= Pos(L"GGP_STUFENGLASZULASSUNG"); ++i) {
    SCOPED_TRACE(i);
    // The parity rule of ViewRow: odd positions hold 1, even ones 0.
    const bool yes = i % 2 == 1;
    const V_GlasProduktEigenschaften& e = data->GetEigenschaften();
    // The order of the getters must follow the columns from GGP_WAERMESCHUTZ to
    // GGP_STUFENGLASZULASSUNG, since the position picks the entry. For example, 23 minus 20 gives
    // entry 3, GetDBEntspiegelt, which has to be 1.
    const X_Int32 values[] = {e.GetDBWaermeschutz(),       e.GetDBSonnenschutz(),      e.GetDBSelbstreinigend(),
                              e.GetDBEntspiegelt(),        e.GetDBVerspiegelt(),       e.GetDBSchallschutz(),
                              e.GetDBDurchwurfhemmend(),   e.GetDBDurchbruchhemmend(), e.GetDBUeberkopfAusstattung(),
                              e.GetDBStufenglasZulassung()};
    EXPECT_TRUE(values[i - Pos(L"GGP_WAERMESCHUTZ")].Equals(X_Int32(yes ? 1 : 0)));
  }
  EXPECT_TRUE(data->GetTechnischeWerte().GetDBTech_UG_Wert().Equals(*FieldOf(*row, Pos(L"GGP_TECH_UG_WERT"))));
  EXPECT_TRUE(
      data->GetTechnischeWerte().GetDBWiderstandsKlasse().Equals(*FieldOf(*row, Pos(L"GGP_WIDERSTANDSKLASSE"))));

  // Exported as stored, so the kind 0 travels as 0 and back into a row as 0.
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  EXPECT_EQ(out.GetItemValue(L"produktaufbauart")->GetInt32Value(), 0);
  EXPECT_TRUE(FieldOf(*RowOf(*bo), Pos(L"GGP_PRODUKTAUFBAUART"))->Equals(X_Int32(0)));

  // Stored 2: exported as active, the data object not active.
  auto two = FromRow(ViewRow(2));
  // The data object compares with exactly 1, whereas the export counts the same 2 as yes.
  EXPECT_FALSE(two->GetDataObject(false)->IsAktiv());

  // A view keeps its data object when a row is read; a rebuild takes the new row.
  const V_GlasProduktUebersicht* first = two->GetDataObject(false);
  // The new row changes the flag from 2 to 1, so old and new contents can be told apart in the
  // data object.
  auto next = ViewRow(1);
  two->FromDataContainer(next.get());
  EXPECT_EQ(two->GetDataObject(false), first);
  // Read before the rebuild on the next line, because the earlier pointer need not stay valid once
  // the data object is built anew.
  EXPECT_FALSE(first->IsAktiv());
  EXPECT_TRUE(two->GetDataObject(true)->IsAktiv());
}

TEST(GlasProduktUebersicht, SetEmptyKeepsClassNameKidAndDataObject) {
  auto bo = FromRow(ViewRow());
  // Fetched before SetEmpty so that the data object exists and its address can be compared
  // afterwards.
  const V_GlasProduktUebersicht* data = bo->GetDataObject(false);
  auto before = RowOf(*bo);
  bo->SetEmpty();
  auto row = RowOf(*bo);
  EXPECT_EQ(bo->GetDataObject(false), data);
  for (int i = 0; i < 41; ++i) {
    // Kept are the kid, the change date and user at 0 to 2, and the class name at 3. Everything
    // else becomes null, the active flag and the properties included, so emptied properties are
    // not 0 as they are after reading a row with nulls.
    if (i < 3 || i == Pos(L"GGP_CLASSNAME")) {
      EXPECT_TRUE(FieldOf(*row, i)->Equals(*FieldOf(*before, i))) << i;
    } else {
      EXPECT_TRUE(row->IsNull(i)) << i;
    }
  }
}

}  // namespace
