// The component goldens checked against what the classes' documentation states about them in other
// words (counts of columns and keys, the sort number, index names, the blob column): a slip in
// transcribing a golden shows here before any class is tested against it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoGoldenComponents3.h"

namespace {

// Stands in for a business-object class: every column-name static the goldens name.
#define GOLDEN_STATIC(name) \
  static V_LStringW name() { return V_LStringW(); }
struct AnyComponent {
  GOLDEN_STATIC(GetColNameID)
  GOLDEN_STATIC(GetColNameModDate)
  GOLDEN_STATIC(GetColNameModUser)
  GOLDEN_STATIC(GetColNameIDLieferant)
  GOLDEN_STATIC(GetColNameKurzBez)
  GOLDEN_STATIC(GetColNameLangBez)
  GOLDEN_STATIC(GetColNameBezeichungT)
  GOLDEN_STATIC(GetColNameBezeichnungT)
  GOLDEN_STATIC(GetColNameAktiv)
  GOLDEN_STATIC(GetColNameKey)
  GOLDEN_STATIC(GetColNameIdAbstHalterBasis)
  GOLDEN_STATIC(GetColNameIdAbstHalterFarbBasis)
  GOLDEN_STATIC(GetColNameKeyAbstHalterFarbBasis)
  GOLDEN_STATIC(GetColNameHoehe)
  GOLDEN_STATIC(GetColNameDruckausgleichAktiv)
  GOLDEN_STATIC(GetColNameLieferzeit)
  GOLDEN_STATIC(GetColNameDickenText)
  GOLDEN_STATIC(GetColNameArchiv)
  GOLDEN_STATIC(GetColNamePreisbezug)
  GOLDEN_STATIC(GetColNameIDDichtungBasis)
  GOLDEN_STATIC(GetColNameUVSchutz)
  GOLDEN_STATIC(GetColNameIDStandardZuschlag)
  GOLDEN_STATIC(GetColNameKeyStandardZuschlag)
  GOLDEN_STATIC(GetColNameIDPreisgruppe)
  GOLDEN_STATIC(GetColNameIdSprossenBasis)
  GOLDEN_STATIC(GetColNameIdSprossenParam)
  GOLDEN_STATIC(GetColNameIdSprossenFarbe)
  GOLDEN_STATIC(GetColNameKeySprossenFarbe)
  GOLDEN_STATIC(GetColNameBreite)
};
#undef GOLDEN_STATIC

struct Stated {
  const char* what;
  const Golden& golden;
  const GoldenComponentExtra& extra;
  std::size_t columns;    // the number of columns the class's table has
  std::size_t fullKeys;   // values of a full export, "archiv" included
  std::size_t shortKeys;  // values of a shortened export
  const wchar_t* prefix;
};

std::vector<Stated> Classes() {
  using A = AnyComponent;
  return {
      {"spacer bar", GoldenAbstandshalter<A>(), GoldenAbstandshalterExtra(), 17, 15, 14, L"GAH_"},
      {"secondary seal", GoldenSekundaerDichtung<A>(), GoldenSekundaerDichtungExtra(), 15, 13, 12, L"GSD_"},
      {"gas filling", GoldenGasFuellung<A>(), GoldenGasFuellungExtra(), 14, 12, 11, L"GGF_"},
      {"inner glazing bar", GoldenInSprosse<A>(), GoldenInSprosseExtra(), 16, 14, 13, L"GSP_"},
      {"stepped-glass compound", GoldenGlasStufenVerbund<A>(), GoldenGlasStufenVerbundExtra(), 9, 7, 6, L"GSF_"},
      {"laminate interlayer", GoldenVerbundstoff<A>(), GoldenVerbundstoffExtra(), 10, 8, 7, L"GVS_"},
      {"colour base", GoldenFarbBasis<A>(), GoldenFarbBasisExtra(), 11, 9, 8, L"GFB_"},
      {"component base", GoldenKomponentenBasis<A>(), GoldenKomponentenBasisExtra(), 11, 9, 8, L"GKB_"},
      {"edge work", GoldenKantenbearbeitungen<A>(), GoldenKantenbearbeitungenExtra(), 11, 9, 8, L"GKA_"},
      {"edge colouring", GoldenRandeinfaerbungen<A>(), GoldenRandeinfaerbungenExtra(), 13, 11, 10, L"GRE_"},
  };
}

bool StartsWith(const wchar_t* text, const wchar_t* prefix) { return std::wstring(text).rfind(prefix, 0) == 0; }

}  // namespace

TEST(ComponentGoldens, AgreeWithTheCountsAndRulesTheyAreStatedWith) {
  for (const Stated& c : Classes()) {
    SCOPED_TRACE(c.what);
    const Golden& g = c.golden;
    EXPECT_EQ(g.columns.size(), c.columns);
    EXPECT_EQ(g.keys.size(), c.fullKeys);
    EXPECT_EQ(g.shortKeys.size(), c.shortKeys);
    // The three storable columns first, every column under the class's prefix.
    ASSERT_GE(g.columns.size(), 3u);
    EXPECT_EQ(std::wstring(g.columns[0].name), std::wstring(c.prefix) + L"ID");
    EXPECT_EQ(std::wstring(g.columns[1].name), std::wstring(c.prefix) + L"MODDATE");
    EXPECT_EQ(std::wstring(g.columns[2].name), std::wstring(c.prefix) + L"MODUSER");
    for (const GoldenColumn& col : g.columns) EXPECT_TRUE(StartsWith(col.name, c.prefix)) << V_LStringW(col.name).ToUtf8();
    // The sort number is the marked column's position.
    EXPECT_EQ(g.ColumnIndex(g.markedColumn), c.extra.sortNumber);
    // One blob, nullable, kept by SetEmpty, exchanged last as "archiv".
    const int blob = g.ColumnIndex(c.extra.blobColumn);
    ASSERT_GE(blob, 0);
    EXPECT_EQ(g.columns[static_cast<std::size_t>(blob)].type, AT_Blob);
    EXPECT_TRUE(g.columns[static_cast<std::size_t>(blob)].allowsNull);
    EXPECT_EQ(g.columns[static_cast<std::size_t>(blob)].onEmpty, 'K');
    EXPECT_EQ(std::wstring(g.keys.back().key), L"archiv");
    EXPECT_EQ(g.keys.back().type, AT_Blob);
    EXPECT_EQ(std::wstring(g.keys.front().key), L"kid");
    // Indexes named after their column, on columns of the table.
    for (const GoldenIndex& index : g.indexes) {
      EXPECT_EQ(std::wstring(index.name), L"INDEX_" + std::wstring(index.column) + L"_ASC");
      EXPECT_GE(g.ColumnIndex(index.column), 0);
      EXPECT_FALSE(index.unique);
      EXPECT_TRUE(index.ascending);
    }
    // Column-name statics answer columns of the table; older versions remove columns it has.
    for (const GoldenColName& name : g.colNames) EXPECT_GE(g.ColumnIndex(name.name), 0) << V_LStringW(name.name).ToUtf8();
    for (const auto& older : c.extra.olderTables) {
      EXPECT_LT(older.version, g.tableVersion);
      for (const wchar_t* removed : older.removedColumns) EXPECT_GE(g.ColumnIndex(removed), 0);
      for (const auto& added : older.addedColumns) {
        EXPECT_GE(g.ColumnIndex(added.after), 0);
        EXPECT_LT(g.ColumnIndex(added.column.name), 0);
      }
    }
    // A flag column is an Int32 column written as a Bool key.
    for (const auto& flag : c.extra.flags) {
      const int col = g.ColumnIndex(flag.column);
      ASSERT_GE(col, 0);
      EXPECT_EQ(g.columns[static_cast<std::size_t>(col)].type, AT_Int32);
      bool found = false;
      for (const GoldenKey& key : g.keys) found = found || (std::wstring(key.key) == flag.key && key.type == AT_Bool);
      EXPECT_TRUE(found) << V_LStringW(flag.key).ToUtf8();
      EXPECT_EQ(flag.readBack, flag.written ? 1 : 0);
      EXPECT_EQ(flag.written, flag.stored != 0);
    }
    // The messages end as every class's does.
    EXPECT_TRUE(std::wstring(g.invalidReadMessage).ends_with(L"-ExchangeClass invalid!"));
  }
}

TEST(ComponentGoldens, PriceReferenceMappingsKeepOnlyTheListedValues) {
  for (const Stated& c : Classes()) {
    SCOPED_TRACE(c.what);
    for (const auto& p : c.extra.priceReference) {
      const bool kept = p.stored.has_value() && p.stored >= 1 && p.stored <= 4;
      EXPECT_EQ(p.dataObject, kept ? *p.stored : 3);
    }
  }
}
