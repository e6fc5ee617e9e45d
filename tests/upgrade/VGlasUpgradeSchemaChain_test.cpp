// The whole chain of schema steps, as a host runs it through service 32, on a database made at the
// oldest layout of every glass table (each with rows holding a value in every column, and NULL in
// every column that takes it), closed and opened again: every table ends at its class's version
// and layout with every index, every stored value survives, the views can be made over the result,
// and a second run of the chain on the now current database changes nothing.
#include <gtest/gtest.h>

#include "ChainTest.h"

namespace {

using upgrade_db::Snapshot;
using upgrade_layouts::Utf8;

class SchemaChainTest : public upgrade_db::ChainTest {};

TEST_P(SchemaChainTest, TheChainBringsTheOldestDatabaseToTheCurrentLayoutKeepingEveryValue) {
  MakeOldestDatabase();
  Reopen();  // read back as a host reads it, with nothing registered
  const std::map<std::wstring, Snapshot> before = AllValues();
  RunChain();
  for (const upgrade_golden::CurrentTable& t : upgrade_golden::kCurrentTables) {
    SCOPED_TRACE(Utf8(V_LStringW(t.table)));
    const Golden& golden = t.golden();
    EXPECT_EQ(db->GetTableVersion(t.table), golden.tableVersion);
    EXPECT_EQ(LiveColumns(t.table),
              upgrade_layouts::ColumnNames(upgrade_layouts::LayoutAt(t.table, golden.tableVersion)));
    EXPECT_EQ(IndexCount(t.table), static_cast<int>(golden.indexes.size()));
    const Snapshot after = Values(t.table);
    for (const auto& [column, values] : before.at(t.table)) {
      if (DroppedOnTheWay(column)) continue;
      ASSERT_TRUE(after.count(column)) << column;
      EXPECT_EQ(after.at(column), values) << column;
    }
  }
  EXPECT_FALSE(Exists(L"GLAS_INNENLIEGENDESPROSSEN"));
  EXPECT_FALSE(Exists(L"GLAS_SPROSSENFARBEN"));

  // The current database: the views can be made over it, and a second run changes nothing.
  IDataBase* unused = nullptr;
  V_ExchangeItemClass request(L"request");
  std::unique_ptr<V_ExchangeItemClass> reply(
      V_GlasUpgradeAgent::Instance()->RecreateViews(&request, error, unused, ws.get()));
  EXPECT_TRUE(Exists(L"GLAS_GLASPRODUKTUEBERSICHT")) << Utf8(error.ToText());
  EXPECT_TRUE(Exists(L"GLAS_MAPPING_SONDERGLASUEBERSICHT"));
  const std::map<std::wstring, Snapshot> upgraded = AllValues();
  Reopen();
  RunChain();
  EXPECT_EQ(AllValues(), upgraded);
  for (const upgrade_golden::CurrentTable& t : upgrade_golden::kCurrentTables) {
    EXPECT_EQ(db->GetTableVersion(t.table), t.golden().tableVersion) << Utf8(V_LStringW(t.table));
    EXPECT_EQ(IndexCount(t.table), static_cast<int>(t.golden().indexes.size())) << Utf8(V_LStringW(t.table));
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaChainTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& p) { return p.param; });

}  // namespace
