// A process killed inside a table change (after each statement of a table copy, and after the store
// of the version) leaves the table as it was: layout, version, rows, no TEMP_ table; the change run
// again afterwards ends as an uninterrupted one. On both backends; SQLite's integrity check is ok.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/PgTestDatabase.h"
#include "ChildProcess.h"
#include "child/CopyTable.h"
#include "dbl/VDbValueCodec.h"

namespace {

std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

// Starts the child stopping at `stopAt`, waits for its "ready" and kills it; answers what it wrote.
std::string RunAndKill(const std::string& connection, int stopAt) {
  return upgradetest::RunAndKill(TABLE_CHANGE_CHILD, {connection, std::to_string(stopAt)});
}

class TableChangeProcesses : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "postgres" && std::getenv("ORVAN_TEST_PG") == nullptr) GTEST_SKIP() << "no ORVAN_TEST_PG";
    dir = std::filesystem::temp_directory_path() /
          ("upgkill_" + std::to_string(::getpid()) + "_" + std::string(GetParam()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = (dir / "kill.db").string();
    connection = file;
    if (GetParam() == "postgres") {
      pgdb = std::make_unique<orvantest::PgTestDatabase>("upgkill");
      connection = pgdb->ConnInfo();
    }
    Open();
    std::unique_ptr<V_DataContainerDef> def = upgradetest::CopyTableDef();
    ASSERT_TRUE(db->RegisterDataContainerDef(def.get())) << Utf8(error.ToText());
    for (int i = 1; i <= 3; ++i) {
      V_SqlStatement insert(
          L"INSERT INTO \"dbo\".\"TST_COPY\" (TST_ID, TST_MODDATE, TST_MODUSER, TST_NAME, TST_WERT) "
          L"VALUES (?1, '2026-01-01 00:00:00.000', 1, ?2, ?3)");
      insert.AddValue(V_SqlValue::Integer(i));
      insert.AddValue(V_SqlValue::TextUtf8("name" + std::to_string(i)));
      insert.AddValue(V_SqlValue::Integer(i * 10));
      ASSERT_TRUE(db->ExecuteStatement(insert)) << Utf8(error.ToText());
    }
  }
  void TearDown() override {
    ws.reset();
    db.reset();
    std::filesystem::remove_all(dir);
  }
  void Open() {
    ws.reset();
    db.reset(VCreateDataBase());
    ASSERT_TRUE(db->Open(V_DbValueCodec::FromUtf8(connection), V_LStringW(), V_LStringW(), true))
        << Utf8(error.ToText());
    ws = std::make_unique<V_WorkSpace>();
    ws->SetCurUser(V_ID(1));
    ASSERT_TRUE(ws->ConnectTo(db.get()));
  }
  // Tables, the columns of TST_COPY, its version and its rows, in upper case (PostgreSQL answers the
  // columns of a table this process has not registered in its lower-case spelling).
  std::string State() {
    std::string state;
    std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
    if (list == nullptr) return "no list";
    for (int i = 0; i < list->GetAnzahl(); ++i) state += Utf8(list->GetAt(i)->GetTableName()) + " ";
    if (const V_DataContainerDef* copy = list->Find(L"TST_COPY")) {
      for (int i = 0; i < copy->GetSize(); ++i) state += Utf8(copy->GetColDef(i)->GetColName()) + ",";
    }
    state += " v" + std::to_string(db->GetTableVersion(L"TST_COPY")) + " ";
    std::unique_ptr<V_DynamicDataObjectSequence> rows(
        ws->DynamicSQLFind(L"SELECT TST_ID, TST_NAME, TST_WERT FROM \"dbo\".\"TST_COPY\" ORDER BY TST_ID"));
    for (int i = 0; rows != nullptr && i < rows->GetAnzahl(); ++i) {
      const X_DataTypeKeyList& row = rows->GetElement(i)->GetValueList();
      for (int c = 0; c < row.GetCount(); ++c) state += Utf8(row.GetValueAt(c)->ToString()) + "|";
    }
    for (char& ch : state) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return state;
  }
  std::string Integrity() const { return GetParam() == "postgres" ? "ok" : upgradetest::Integrity(file); }

  std::filesystem::path dir;
  std::string file;
  std::string connection;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::unique_ptr<orvantest::PgTestDatabase> pgdb;
  std::unique_ptr<IDataBase> db;
  std::unique_ptr<V_WorkSpace> ws;
};

TEST_P(TableChangeProcesses, AProcessKilledInsideATableChangeLeavesTheTableAsItWas) {
  const std::string before = State();
  ASSERT_NE(before.find(" V1 "), std::string::npos) << before;
  struct Case {
    int stopAt;
    const char* what;
  };
  const Case cases[] = {{1, "index dropped"}, {2, "renamed"},           {3, "made again"},
                        {4, "rows copied"},   {5, "old table dropped"}, {6, "version stored"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(RunAndKill(connection, c.stopAt), "ready");
    Open();  // a host that starts again
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Integrity(), "ok");
  }
  ASSERT_TRUE(upgradetest::RunCopyChange(db.get(), 0, nullptr)) << Utf8(error.ToText());
  const std::string after = State();
  EXPECT_NE(after.find("TST_NAME,TST_NEU,TST_WERT"), std::string::npos) << after;
  EXPECT_NE(after.find("V2 1|NAME1|10|2|NAME2|20|3|NAME3|30|"), std::string::npos) << after;
  EXPECT_EQ(after.find("TEMP_"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Backends, TableChangeProcesses, ::testing::Values("sqlite", "postgres"),
                         [](const auto& p) { return p.param; });

}  // namespace
