// The golden shapes of the glass and the coating, checked where they meet what exists already: the
// glass data-object classes that GGL_CLASSNAME selects, and the statements of the shape that must
// agree with each other (marked column and sort number, keys and their columns, flag keys on flag
// columns, the shortened export as a prefix of the full one).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoGoldenComponents.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasGlas.h"

namespace {

struct Shape {
  const char* name;
  const Golden& golden;
  const GoldenComponent& component;
};

std::vector<Shape> Shapes() {
  return {{"glass", GoldenGlas(), GoldenGlasComponent()},
          {"coating", GoldenBeschichtung(), GoldenBeschichtungComponent()}};
}

}  // namespace

TEST(ComponentGolden, ShapesAgreeWithThemselves) {
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.name);
    const Golden& g = s.golden;
    // The sort number is the marked column's position, counted from the kid column at 0.
    EXPECT_EQ(g.ColumnIndex(g.markedColumn), s.component.sortNumber);
    for (const GoldenIndex& index : g.indexes) {
      EXPECT_GE(g.ColumnIndex(index.column), 3) << V_LStringW(index.column).ToUtf8();
      EXPECT_EQ(V_LStringW(index.name), V_LStringW(L"INDEX_") + index.column + L"_ASC");
    }
    for (const GoldenColNameText& c : s.component.colNameStatics) EXPECT_GE(g.ColumnIndex(c.column), 0) << c.function;

    ASSERT_EQ(s.component.keyColumns.size(), g.keys.size());
    std::set<std::wstring> columnsWithKey;
    for (std::size_t i = 0; i < g.keys.size(); ++i) {
      const GoldenKey& key = g.keys[i];
      const GoldenKeyColumn& kc = s.component.keyColumns[i];
      SCOPED_TRACE(V_LStringW(key.key).ToUtf8());
      EXPECT_EQ(V_LStringW(kc.key), key.key);
      if (kc.column == nullptr) {
        EXPECT_EQ(key.type, AT_Unknown);  // a sub-item
        continue;
      }
      const int column = g.ColumnIndex(kc.column);
      ASSERT_GE(column, 0);
      EXPECT_TRUE(columnsWithKey.insert(kc.column).second) << "a column with two keys";
      // A flag kept in an Int32 column travels as a Bool; every other key has its column's type.
      const AT_DataType stored = g.columns[static_cast<std::size_t>(column)].type;
      EXPECT_EQ(key.type == AT_Bool ? AT_Int32 : key.type, stored);
    }
    EXPECT_EQ(std::wstring(g.keys.back().key), L"archiv");
    ASSERT_LT(g.shortKeys.size(), g.keys.size());
    for (std::size_t i = 0; i < g.shortKeys.size(); ++i) EXPECT_EQ(V_LStringW(g.shortKeys[i]), g.keys[i].key);
    EXPECT_EQ(s.component.refusedVersion, g.exchangeVersion + 1);
    EXPECT_EQ(s.component.readVersions.back(), g.exchangeVersion);
  }
}

TEST(ComponentGolden, GlassColumnsWithoutKeyAreTheProtectionColumnsAndTheStorableOnes) {
  const Golden& g = GoldenGlas();
  std::set<std::wstring> withKey;
  for (const GoldenKeyColumn& kc : GoldenGlasComponent().keyColumns) {
    if (kc.column != nullptr) withKey.insert(kc.column);
  }
  std::set<std::wstring> without;
  for (const GoldenColumn& c : g.columns) {
    if (withKey.count(c.name) == 0) without.insert(c.name);
  }
  std::set<std::wstring> expected = {L"GGL_MODDATE", L"GGL_MODUSER"};
  for (const wchar_t* c : GoldenGlasProtectionColumns()) expected.insert(c);
  EXPECT_EQ(without, expected);
}

// GGL_CLASSNAME selects the data object: every glass class the library makes fits the column, and
// the ornament data go exactly to the kinds the shape names.
TEST(ComponentGolden, GlassClassNamesFitTheColumnAndNameTheOrnamentKinds) {
  const Golden& g = GoldenGlas();
  const int width = g.columns[static_cast<std::size_t>(g.ColumnIndex(L"GGL_CLASSNAME"))].width;
  std::set<std::wstring> ornament(GoldenGlasOrnamentClassNames().begin(), GoldenGlasOrnamentClassNames().end());
  const auto names = V_GlasGlasListe::GetClassNames();
  ASSERT_EQ(names.size(), 7u);
  std::set<std::wstring> ornamentMade;
  for (const V_LStringW& name : names) {
    SCOPED_TRACE(name.ToUtf8());
    EXPECT_LE(name.GetLength(), width);
    auto glas = V_GlasGlasListe::CreateItemByClassName(name);
    ASSERT_NE(glas, nullptr);
    const bool isOrnament = glas->IsOrnamentGlas() || glas->IsOrnamentESGlas() || glas->IsOrnamentVerbundGlas();
    EXPECT_EQ(isOrnament, dynamic_cast<V_GlasOrnamentGlas*>(glas.get()) != nullptr);
    if (isOrnament) ornamentMade.insert(std::wstring(name.view()));
  }
  EXPECT_EQ(ornamentMade, ornament);
}

// A glass that a controller changed goes back to its row through an item: the data object writes
// the row's full form, its keys, order and types; a glass that is no ornament kind writes the four
// ornament keys as null values.
TEST(ComponentGolden, GlassDataObjectWritesTheRowsFullForm) {
  const Golden& g = GoldenGlas();
  const std::set<std::wstring> ornamentKeys = {L"id_ornamentbasis", L"strkuturverlauf", L"strukturseite",
                                               L"zuschlagsatz"};
  for (const V_LStringW& name : V_GlasGlasListe::GetClassNames()) {
    SCOPED_TRACE(name.ToUtf8());
    auto glas = V_GlasGlasListe::CreateItemByClassName(name);
    V_ExchangeItemClass item(L"bo");
    ASSERT_TRUE(glas->ToExchangeItem(&item, nullptr));
    EXPECT_EQ(item.CheckVersionRange(g.exchangeVersion, g.exchangeVersion, "test", __LINE__), g.exchangeVersion);
    EXPECT_EQ(WrittenKeys(item), GoldenKeyTypes(g.keys));
    // A new ornament glass has no ornament base yet, but its structure data (side and course 1).
    for (const std::wstring& key : ornamentKeys) {
      const bool expectNull = !glas->IsOrnamentArt() || key == L"id_ornamentbasis";
      EXPECT_EQ(item.GetItemValue(key)->IsNull(), expectNull) << V_LStringW(key).ToUtf8();
    }
    EXPECT_EQ(item.GetItemValue(L"classname")->GetStringValue(), name);
  }
}

TEST(ComponentGolden, GlassDataObjectWritesItsValues) {
  V_GlasOrnamentESGlas glas;
  glas.SetKid(V_ID(41));
  glas.SetIDLieferant(V_ID(42));
  glas.SetKurzBez(L"ORN ESG");
  glas.SetAktiv(true);
  glas.SetIDBeschichtung(V_ID(43));  // the other kids stay invalid
  glas.SetGewicht(20.0);
  glas.SetLieferzeit(5);
  glas.SetInnenScheibe(true);
  glas.SetWaermeschutz(X_Bool(true));
  glas.SetEntspiegelt(X_Bool(false));  // the other three stay unset
  glas.SetIDOrnamentBasis(V_ID(44));
  glas.SetStrukturSeite(4);
  glas.SetStrukturVerlauf(2);
  glas.SetZuschlagSatz(7.5);
  glas.GetDruckTexte().SetAt(L"de", L"Ornament");
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(glas.ToExchangeItem(&item, nullptr));

  EXPECT_EQ(item.GetItemValue(L"kid")->GetKidValue(), V_ID(41));
  EXPECT_EQ(item.GetItemValue(L"id_lieferant")->GetKidValue(), V_ID(42));
  EXPECT_EQ(item.GetItemValue(L"id_beschichtung")->GetKidValue(), V_ID(43));
  for (const wchar_t* key : {L"id_farbbasis", L"id_beschichtung2", L"id_folgeglas", L"id_preisgruppe"}) {
    EXPECT_TRUE(item.GetItemValue(key)->IsNull()) << V_LStringW(key).ToUtf8();  // an invalid kid goes as null
  }
  EXPECT_TRUE(item.GetItemValue(L"aktiv")->GetBoolValue());
  EXPECT_FALSE(item.GetItemValue(L"aussen")->GetBoolValue());
  EXPECT_TRUE(item.GetItemValue(L"innen")->GetBoolValue());
  EXPECT_EQ(item.GetItemValue(L"kurzbez")->GetStringValue(), L"ORN ESG");
  EXPECT_EQ(item.GetItemValue(L"gewicht")->GetDoubleValue(), 20.0);
  EXPECT_EQ(item.GetItemValue(L"lieferzeit")->GetInt32Value(), 5);
  EXPECT_EQ(item.GetItemValue(L"id_ornamentbasis")->GetKidValue(), V_ID(44));
  EXPECT_EQ(item.GetItemValue(L"strukturseite")->GetInt32Value(), 4);
  EXPECT_EQ(item.GetItemValue(L"strkuturverlauf")->GetInt32Value(), 2);
  EXPECT_EQ(item.GetItemValue(L"zuschlagsatz")->GetDoubleValue(), 7.5);

  // The sub-item is the properties member's own form: set flags as given, unset ones unset.
  const V_ExchangeItem* sub = item.GetItem(L"eigenschaften");
  ASSERT_NE(sub, nullptr);
  ASSERT_NE(sub->GetExchangeItemClass(), nullptr);
  V_GlasEigenschaften eigenschaften;
  eigenschaften.SetDBSonnenschutz(true);
  ASSERT_TRUE(eigenschaften.FromExchangeItem(sub->GetExchangeItemClass(), nullptr));
  EXPECT_TRUE(eigenschaften.GetDBWaermeschutz().Equals(X_Int32(1)));
  EXPECT_TRUE(eigenschaften.GetDBSonnenschutz().IsNull());
  EXPECT_TRUE(eigenschaften.GetDBSelbstreinigend().IsNull());
  EXPECT_TRUE(eigenschaften.GetDBEntspiegelt().Equals(X_Int32(0)));
  EXPECT_TRUE(eigenschaften.GetDBVerspiegelt().IsNull());

  // "archiv" is the glass's own archive.
  V_GlasOrnamentESGlas back;
  ASSERT_TRUE(back.SetDataFromArchive(item.GetItemValue(L"archiv")->GetBlobValue()));
  EXPECT_TRUE(back.GetDruckTexte() == glas.GetDruckTexte());
}

TEST(ComponentGolden, GlassDataObjectRefusesANullItem) {
  V_GlasSandwich glas;
  V_Error error;
  V_ErrorHandlerCookie cookie(&error);
  EXPECT_FALSE(glas.ToExchangeItem(nullptr, nullptr));
  EXPECT_EQ(error.GetCount(), 1u);
}
