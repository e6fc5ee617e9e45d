// A database at the oldest layout of every glass table, filled, and the schema chain run over it
// as a host runs it through service 32.
#pragma once

#include <map>
#include <string>

#include "UpgradeLayouts.h"
#include "UpgradeTestDatabase.h"

namespace upgrade_db {


// The oldest version of each table that the layouts know.
inline int OldestVersion(const std::wstring& table) {
  int oldest = 0;
  for (const upgrade_layouts::Case& c : upgrade_layouts::kCases) {
    if (table == c.table && (oldest == 0 || c.version < oldest)) oldest = c.version;
  }
  return oldest;
}

class ChainTest : public UpgradeDbTest {
 protected:
  // Every table at its oldest layout, and the two tables of the oldest databases.
  void MakeOldestDatabase() {
    std::int64_t kid = 100;
    for (const upgrade_golden::CurrentTable& t : upgrade_golden::kCurrentTables) {
      MakeTable(V_GlasUpgradeHistory::CreateDefinition(t.table, OldestVersion(t.table)), kid);
      kid += 100;
    }
    for (const wchar_t* old : {L"GLAS_INNENLIEGENDESPROSSEN", L"GLAS_SPROSSENFARBEN"}) {
      ASSERT_TRUE(
          db->ExecuteSQL(V_LStringW(L"CREATE TABLE \"dbo\".\"") + old + L"\" (X_ID INTEGER, X_TEXT VARCHAR(20))"));
      ASSERT_TRUE(db->ExecuteSQL(V_LStringW(L"INSERT INTO \"dbo\".\"") + old + L"\" (X_ID, X_TEXT) VALUES (1, 'old')"));
    }
  }
  std::map<std::wstring, Snapshot> AllValues() {
    std::map<std::wstring, Snapshot> all;
    for (const upgrade_golden::CurrentTable& t : upgrade_golden::kCurrentTables) all[t.table] = Values(t.table);
    return all;
  }
  // Columns a schema step drops on the way to the current layout.
  static bool DroppedOnTheWay(const std::string& column) {
    return column.find("CLASSNAME") != std::string::npos ||  // 2005_2006
           column == "GGE_KURZBEZ_HEX" || column == "GKA_BEARBEITUNGSBASIS" || column == "GRE_EINFAERBUNGSBASIS" ||
           column == "GSF_BEZEICHNUNGT";  // 2200_2201 and 3500_3501
  }
  void RunChain() {
    for (const wchar_t* step : upgrade_db::kSchemaChain)
      EXPECT_TRUE(Step(step)) << Utf8(V_LStringW(step)) << ": " << Utf8(error.ToText());
  }
  // A data step through service 33 with the data version the database had before the upgrade.
  bool DataStep(const std::wstring& step, int version) {
    V_ExchangeItemClass request(L"request");
    request.AddItem(new V_ExchangeValue(L"upgrade_step", X_String(step.c_str())));
    request.AddItem(new V_ExchangeValue(L"upgrade_dbnr", X_Int32(version)));
    return Call(33, request);
  }
  // The whole upgrade as a host runs it: every schema step (32), every data step (33), then 53.
  void RunWholeChain(int version) {
    RunChain();
    for (const wchar_t* step : kDataChain)
      EXPECT_TRUE(DataStep(step, version)) << Utf8(V_LStringW(step)) << ": " << Utf8(error.ToText());
    V_ExchangeItemClass request(L"request");
    EXPECT_TRUE(Call(53, request)) << Utf8(error.ToText());
  }
};

}  // namespace upgrade_db
