// The schema steps on real databases of both backends, over the tables whose classes this build
// has (product, standard product, product rule, supplier): the whole chain from version 1 with a
// row holding a value in every column, the passing over of tables at other versions, a second run,
// a failure in the middle of a table change, and the step that may start from two versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/PgTestDatabase.h"
#include "UpgradeTestDatabase.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/VDbValueCodec.h"
#include "upgrade/VGlasUpgradeAgent.h"

namespace {

using Agent = V_GlasUpgradeAgent;

std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

using upgrade_db::kSchemaChain;

class SchemaStepsTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const bool pg = GetParam() == "postgres";
    if (pg && std::getenv("ORVAN_TEST_PG") == nullptr) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    dir = std::filesystem::temp_directory_path() / ("upgsteps_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    name = V_DbValueCodec::FromUtf8((dir / "old.db").string());
    if (pg) {
      pgdb = std::make_unique<orvantest::PgTestDatabase>("upgsteps");
      name = V_DbValueCodec::FromUtf8(pgdb->ConnInfo());
    }
    Reopen();
  }
  void TearDown() override {
    ws.reset();
    db.reset();
    std::filesystem::remove_all(dir);
  }
  void Reopen() {
    ws.reset();
    db.reset(VCreateDataBase());
    ASSERT_TRUE(db->Open(name, V_LStringW(), V_LStringW(), true)) << Utf8(error.ToText());
    ws = std::make_unique<V_WorkSpace>();
    ws->SetCurUser(V_ID(1));
    ASSERT_TRUE(ws->ConnectTo(db.get()));
  }

  // Makes the table at an older layout (the definition registered on a new database) with one row
  // holding a value in every column; answers the row's values by column.
  std::vector<std::pair<std::wstring, std::string>> MakeOld(V_DataContainerDef* def, std::int64_t kid) {
    std::unique_ptr<V_DataContainerDef> owned(def);
    EXPECT_TRUE(db->RegisterDataContainerDef(owned.get())) << Utf8(error.ToText());
    std::vector<std::pair<std::wstring, std::string>> values;
    V_LStringW columns;
    V_LStringW markers;
    V_SqlStatement insert;
    for (int i = 0; i < owned->GetSize(); ++i) {
      const V_ColumnDef* c = owned->GetColDef(i);
      std::string text;
      switch (c->GetType()) {
        case AT_String:
          text = "t" + std::to_string(i % 10);
          insert.AddValue(V_SqlValue::TextUtf8(text));
          break;
        case AT_DateTime:
          text = "2026-01-02 03:04:05.678";
          insert.AddValue(V_SqlValue::TextUtf8(text));
          break;
        case AT_Double:
          text = "2.5";
          insert.AddValue(V_SqlValue::Real(2.5));
          break;
        case AT_Blob:
          text = "blob";
          insert.AddValue(V_SqlValue::TextUtf8(text));
          break;
        default:
          text = std::to_string(i == 0 ? kid : i);
          insert.AddValue(V_SqlValue::Integer(i == 0 ? kid : i));
          break;
      }
      values.emplace_back(c->GetColName().view(), text);
      columns += (i > 0 ? L", " : L"") + c->GetColName();
      markers += (i > 0 ? L", ?" : L"?") + V_LStringW(std::to_wstring(i + 1).c_str());
    }
    insert.SetText(L"INSERT INTO \"dbo\".\"" + owned->GetTableName() + L"\" (" + columns + L") VALUES (" + markers +
                   L")");
    EXPECT_TRUE(db->ExecuteStatement(insert)) << Utf8(error.ToText());
    return values;
  }

  // The value of a column in the row of that kid (the key column is named by the table's prefix).
  std::string Value(const V_LStringW& table, const std::wstring& column, std::int64_t kid) {
    const std::wstring key = column.substr(0, column.find(L'_')) + L"_ID";
    const V_LStringW query = L"SELECT " + V_LStringW(column.c_str()) + L" AS V FROM \"dbo\".\"" + table + L"\" WHERE " +
                             V_LStringW(key.c_str()) + L" = " + V_LStringW(std::to_wstring(kid).c_str());
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(query));
    if (rows == nullptr || rows->GetAnzahl() != 1) return "<none>";
    const X_DataType* v = rows->GetElement(0)->GetValueList().GetValueAt(0);
    return v == nullptr || v->IsNull() ? "NULL" : Utf8(v->ToString());
  }

  std::vector<std::string> LiveColumns(const wchar_t* table) {
    std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
    std::vector<std::string> names;
    const V_DataContainerDef* def = list ? list->Find(table) : nullptr;
    for (int i = 0; def != nullptr && i < def->GetSize(); ++i) {
      std::string n = Utf8(def->GetColDef(i)->GetColName());
      for (char& ch : n) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      names.push_back(n);
    }
    return names;
  }
  static std::vector<std::string> Columns(const V_DataContainerDef& def) {
    std::vector<std::string> names;
    for (int i = 0; i < def.GetSize(); ++i) names.push_back(Utf8(def.GetColDef(i)->GetColName()));
    return names;
  }

  bool Step(const wchar_t* stepName) {
    IDataBase* unused = nullptr;
    V_ExchangeItemClass request(L"request");
    request.AddItem(new V_ExchangeValue(L"upgrade_step", X_String(stepName)));
    std::unique_ptr<V_ExchangeItemClass> reply(
        Agent::Instance()->UpgradeStructureStep(&request, error, unused, ws.get()));
    const auto* value = dynamic_cast<const V_ExchangeValue*>(reply->GetAt(0));
    return value != nullptr && Utf8(value->GetValue().ToString()) == "1";
  }

  std::filesystem::path dir;
  V_LStringW name;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::unique_ptr<orvantest::PgTestDatabase> pgdb;
  std::unique_ptr<IDataBase> db;
  std::unique_ptr<V_WorkSpace> ws;
};

// The four tables made at version 1, the whole chain run, run again: every table ends at its class's
// version with the class's columns in the class's order, the row keeps every value, and the
// second run changes nothing.
TEST_P(SchemaStepsTest, TheChainBringsTablesFromVersionOneToTheirClassesLayoutKeepingEveryValue) {
  struct Table {
    const wchar_t* name;
    V_DataContainerDef* (*old)();
    V_DataContainerDef* (*current)();
    std::int64_t kid;
  };
  const Table tables[] = {
      {L"GLAS_GLASPRODUKT", &Agent::CreateContainerDef_GlasProdukt_V1,
       &V_GlasBO_GlasProdukt::CreateStaticDataContainerDef, 501},
      {L"GLAS_GLASUSERPRODUKT", &Agent::CreateContainerDef_GlasStandardProdukt_V1,
       &V_GlasBO_GlasStandardProdukt::CreateStaticDataContainerDef, 502},
      {L"GLAS_PRODUKTREGEL", &Agent::CreateContainerDef_ProduktRegel_V1,
       &V_GlasBO_ProduktRegel::CreateStaticDataContainerDef, 503},
      {L"GLAS_LIEFERANT", &Agent::CreateContainerDef_Lieferant_V1, &V_GlasBoLieferant::CreateStaticDataContainerDef,
       504},
  };
  std::vector<std::vector<std::pair<std::wstring, std::string>>> rows;
  for (const Table& t : tables) rows.push_back(MakeOld(t.old(), t.kid));
  ASSERT_TRUE(db->ExecuteSQL(L"CREATE TABLE \"dbo\".\"GLAS_SPROSSENFARBEN\" (X INTEGER)"));
  Reopen();  // opened as a host opens it, nothing registered
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first run" : "second run");
    for (const wchar_t* step : kSchemaChain) EXPECT_TRUE(Step(step)) << Utf8(step) << ": " << Utf8(error.ToText());
    for (std::size_t i = 0; i < std::size(tables); ++i) {
      const Table& t = tables[i];
      SCOPED_TRACE(Utf8(t.name));
      std::unique_ptr<V_DataContainerDef> current(t.current());
      EXPECT_EQ(db->GetTableVersion(t.name), current->GetVersionNumber());
      EXPECT_EQ(LiveColumns(t.name), Columns(*current));
      for (const auto& [column, value] : rows[i]) {
        if (column.find(L"CLASSNAME") != std::wstring::npos && t.kid == 501) continue;    // dropped by 2005_2006
        if (column.find(L"_MODDATE") != std::wstring::npos || value == "blob") continue;  // read back in other forms
        EXPECT_EQ(Value(t.name, column, t.kid), value) << Utf8(V_LStringW(column.c_str()));
      }
    }
  }
  EXPECT_TRUE(LiveColumns(L"GLAS_SPROSSENFARBEN").empty()) << "dropped by 2007_2008";
}

// Tables at other versions, or missing, are passed over; a step marked for the views drops them anyway.
TEST_P(SchemaStepsTest, ATableAtAnotherVersionIsPassedOverAndTheViewsStillGo) {
  MakeOld(Agent::CreateContainerDef_GlasProdukt_V5(), 601);
  const std::vector<std::string> before = LiveColumns(L"GLAS_GLASPRODUKT");
  ASSERT_TRUE(db->ExecuteSQL(
      L"CREATE VIEW \"dbo\".\"GLAS_GLASPRODUKTUEBERSICHT\" AS SELECT GGP_ID FROM \"dbo\".\"GLAS_GLASPRODUKT\""));
  for (const wchar_t* step : {L"Upgrade_glas_DBVersion2006_2007", L"Upgrade_glas_DBVersion2009_2010",
                              L"Upgrade_glas_DBVersion2000_2001", L"Upgrade_glas_DBVersion2450_2451"}) {
    SCOPED_TRACE(Utf8(step));
    EXPECT_TRUE(Step(step)) << Utf8(error.ToText());
    EXPECT_EQ(db->GetTableVersion(L"GLAS_GLASPRODUKT"), 5);
    EXPECT_EQ(LiveColumns(L"GLAS_GLASPRODUKT"), before);
  }
  EXPECT_TRUE(LiveColumns(L"GLAS_GLASPRODUKTUEBERSICHT").empty()) << "2450_2451 drops the views";
}

// A change that fails in the middle undoes the whole table change: 2005_2006 drops four columns,
// the third fails (it was dropped behind the step's back): the first two are there again, version 2.
TEST_P(SchemaStepsTest, AFailureInTheMiddleOfATableChangeLeavesTheTableAsItWas) {
  MakeOld(Agent::CreateContainerDef_GlasProdukt_V2(), 701);
  ASSERT_TRUE(db->ExecuteSQL(L"ALTER TABLE \"dbo\".\"GLAS_GLASPRODUKT\" DROP COLUMN GGP_SCHEIBE3_CLASSNAME"));
  const std::vector<std::string> before = LiveColumns(L"GLAS_GLASPRODUKT");
  EXPECT_FALSE(Step(L"Upgrade_glas_DBVersion2005_2006"));
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLASPRODUKT"), 2);
  EXPECT_EQ(LiveColumns(L"GLAS_GLASPRODUKT"), before);
  EXPECT_EQ(Value(L"GLAS_GLASPRODUKT", L"GGP_SCHEIBE1_CLASSNAME", 701).substr(0, 1), "t") << "the value is kept";
}

// 3501_3502 starts from 9, or from 8 when the column of version 9 is there.
TEST_P(SchemaStepsTest, TheStepThatMayStartFromTwoVersions) {
  MakeOld(Agent::CreateContainerDef_GlasProdukt_V8(), 801);
  EXPECT_TRUE(Step(L"Upgrade_glas_DBVersion3501_3502"));
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLASPRODUKT"), 8) << "at 8 without the column nothing changes";
  ASSERT_TRUE(
      db->ExecuteSQL(L"ALTER TABLE \"dbo\".\"GLAS_GLASPRODUKT\" ADD COLUMN GGP_SANDWICH_AUSWERTUNGSART INTEGER"));
  EXPECT_TRUE(Step(L"Upgrade_glas_DBVersion3501_3502")) << Utf8(error.ToText());
  EXPECT_EQ(db->GetTableVersion(L"GLAS_GLASPRODUKT"), 10);
  std::unique_ptr<V_DataContainerDef> current(V_GlasBO_GlasProdukt::CreateStaticDataContainerDef());
  std::vector<std::string> live = LiveColumns(L"GLAS_GLASPRODUKT");
  EXPECT_EQ(live.size(), static_cast<std::size_t>(current->GetSize()));
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaStepsTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& p) { return p.param; });

}  // namespace
