// The golden shapes of the glass and the coating, checked where they meet what exists already: the
// glass data-object classes that GGL_CLASSNAME selects, and the statements of the shape that must
// agree with each other (marked column and sort number, keys and their columns, flag keys on flag
// columns, the shortened export as a prefix of the full one).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BoGoldenComponents.h"
#include "panecore/VGlasGlas.h"

namespace {

struct Shape {
  const char* name;
  const Golden& golden;
  const GoldenComponent& component;
};

std::vector<Shape> Shapes() {
  return {{"glass", GoldenGlas(), GoldenGlasComponent()}, {"coating", GoldenBeschichtung(), GoldenBeschichtungComponent()}};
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
    if (isOrnament) ornamentMade.insert(name.str());
  }
  EXPECT_EQ(ornamentMade, ornament);
}
