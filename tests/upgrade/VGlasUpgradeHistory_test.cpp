// The older layouts of the glass tables, as a table of cases: for each definition the columns (in
// order, with kind, width and null flag) and the indexes (with their columns) it must have, written
// as the current layout (the class goldens) less what the later steps added, plus what they dropped;
// the two layouts of version 2 that are built whole are written out in full.
#include <gtest/gtest.h>

#include <memory>

#include "UpgradeLayouts.h"

namespace {

using namespace upgrade_layouts;
using Agent = V_GlasUpgradeAgent;

TEST(UpgradeHistory, ThereIsOneCaseForEachOfTheSixtyOneOlderLayouts) { EXPECT_EQ(std::size(kCases), 61u); }

// Each case is made twice: the first answer is changed before the second is made, so the second
// shows that no answer shares anything with another (or with what the class caches).
TEST(UpgradeHistory, EachOlderLayoutHasTheColumnsAndIndexesOfItsVersion) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<V_DataContainerDef> first(c.make());
    ASSERT_NE(first, nullptr);
    first->RemoveColumn(first->GetColDef(3)->GetColName());
    first->RemoveIndex(first->GetIndizes().GetIndexName(0));
    first->SetVersionNumber(99);
    std::unique_ptr<V_DataContainerDef> def(c.make());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetVersionNumber(), c.version);
    EXPECT_EQ(Utf8(def->GetTableName()), Utf8(V_LStringW(c.table)));
    EXPECT_TRUE(def->GetOwnerName().IsEmpty());
    const Layout expected = Expected(c);
    const Layout actual = Actual(*def);
    EXPECT_EQ(actual.columns, expected.columns);
    EXPECT_EQ(actual.indexes, expected.indexes);
    for (const std::wstring& name : c.lacksColumns) {
      const auto& cols = Starting(c).columns;
      EXPECT_TRUE(std::any_of(cols.begin(), cols.end(), [&](const Column& col) { return col.name == name; }))
          << Utf8(name) << " is a column of the layout the case starts from";
    }
  }
}

// The edge cases the layouts are known by, spelled out.
TEST(UpgradeHistory, TheLayoutsLackWhatTheirLaterStepsAdded) {
  auto has = [](V_DataContainerDef* (*make)(), const wchar_t* column) {
    std::unique_ptr<V_DataContainerDef> def(make());
    return def->FindColDef(column) != nullptr || def->GetIndizes().GetIndexDefByName(column) != nullptr;
  };
  for (auto make :
       {&Agent::CreateContainerDef_LieferantenEinstellungen_V3, &Agent::CreateContainerDef_LieferantenEinstellungen_V2,
        &Agent::CreateContainerDef_LieferantenEinstellungen_V1}) {
    EXPECT_FALSE(has(make, L"GLE_TRENNZEICHEN"));
    EXPECT_FALSE(has(make, L"GLE_SANDWICHZUSCHLAGART"));
  }
  EXPECT_TRUE(has(&Agent::CreateContainerDef_LieferantenEinstellungen_V4, L"GLE_TRENNZEICHEN"));
  EXPECT_FALSE(has(&Agent::CreateContainerDef_LieferantenEinstellungen_V2, L"GLE_RASTERSPRUNG"));
  EXPECT_FALSE(has(&Agent::CreateContainerDef_LieferantenEinstellungen_V1, L"GLE_KOMPONENTENZUSCHLAGART"));
  for (const wchar_t* column : {L"MSO_STDVERWENDUNG", L"MSO_SONDERGLASBEZ", L"MSO_BEMERKUNG"})
    EXPECT_FALSE(has(&Agent::CreateContainerDef_MappingSonderglas_V1, column));
  EXPECT_FALSE(has(&Agent::CreateContainerDef_GlasProdukt_V2, L"INDEX_GGP_PRODUKTAUFBAU_ASC"));
  EXPECT_TRUE(has(&Agent::CreateContainerDef_GrundPreisErmittlung_V2, L"INDEX_GGE_KURZBEZ_HEX_ASC"));
  EXPECT_FALSE(has(&Agent::CreateContainerDef_GrundPreisErmittlung_V2, L"INDEX_GGE_AKTIV_ASC"));
  // The separator is the class's wider one from version 4 on: the copy to 5 makes it so.
  std::unique_ptr<V_DataContainerDef> settings(Agent::CreateContainerDef_LieferantenEinstellungen_V4());
  EXPECT_EQ(settings->FindColDef(L"GLE_TRENNZEICHEN")->GetWidth(), 6);
}

TEST(UpgradeHistory, NoOtherVersionIsKnownAndTheClassesCachedLayoutsStayAsTheyAre) {
  const struct {
    const wchar_t* table;
    int version;
  } unknown[] = {{L"GLAS_GLASPRODUKT", 10},        {L"GLAS_GLASPRODUKT", 0},    {L"GLAS_MAPPING_STANDARDGLAS", 3},
                 {L"GLAS_MAPPING_PROFILFARBE", 1}, {L"GLAS_USERZEITFILTER", 3}, {L"GLAS_NONE", 1},
                 {L"glas_glasprodukt", 1}};
  for (const auto& u : unknown) {
    std::unique_ptr<V_DataContainerDef> def(V_GlasUpgradeHistory::CreateDefinition(u.table, u.version));
    EXPECT_EQ(def, nullptr) << Utf8(V_LStringW(u.table)) << " " << u.version;
  }
  for (const Case& c : kCases) delete c.make();  // made and changed nothing cached
  const V_DataContainerDef* shared = V_GlasBO_GlasProdukt::GetStaticDataContainerDef();
  EXPECT_EQ(shared->GetVersionNumber(), 10);
  EXPECT_NE(shared->GetIndizes().GetIndexDefByName(L"INDEX_GGP_PRODUKTAUFBAU_ASC"), nullptr);
  const V_DataContainerDef* filter = V_GlasBO_GlasUserZeitFilter::GetStaticDataContainerDef();
  EXPECT_EQ(filter->GetVersionNumber(), 3);
  EXPECT_NE(filter->FindColDef(L"GZF_KURZBEZ"), nullptr);
  const V_DataContainerDef* settings = V_GlasBO_LieferantenEinstellungen::GetStaticDataContainerDef();
  EXPECT_NE(settings->FindColDef(L"GLE_SANDWICHZUSCHLAGART"), nullptr);
}

}  // namespace
