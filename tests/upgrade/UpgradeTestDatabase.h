// A real database of either backend in a temporary folder (SQLite) or on the PostgreSQL test server,
// for the upgrade tests: tables made at an older layout and filled with rows that hold a value of
// its kind in every column (and NULL in every column that takes it, in one row), the values read
// back as the database answers them, and schema steps run through service 32 of the service table.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "../support/PgTestDatabase.h"
#include "ChainSteps.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"
#include "fnd/VArchive.h"
#include "service/dispatch/VOrvanServiceTable.h"

namespace upgrade_db {

inline std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

inline std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// Every column's values, row by row in the order of the key, as the database answers them.
using Snapshot = std::map<std::string, std::vector<std::string>>;

class UpgradeDbTest : public ::testing::TestWithParam<std::string> {
 protected:
  static constexpr int kRows = 3;

  void SetUp() override {
    if (IsPg() && orvantest::PgTestServer() == nullptr) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir = std::filesystem::temp_directory_path() /
          ("upgdb_" + std::to_string(::getpid()) + "_" + test.substr(0, test.find('/')));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    NewDatabase();
  }
  void TearDown() override {
    ws.reset();
    db.reset();
    pgdb.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  bool IsPg() const { return GetParam() == "postgres"; }

  // Leaves the database open before and makes a new, empty one.
  void NewDatabase() {
    ws.reset();
    db.reset();
    pgdb.reset();
    if (IsPg()) {
      pgdb = std::make_unique<orvantest::PgTestDatabase>("upgdb");
      name = V_DbValueCodec::FromUtf8(pgdb->ConnInfo());
    } else {
      name = V_DbValueCodec::FromUtf8((dir / ("db" + std::to_string(++made) + ".db")).string());
    }
    Reopen();
  }
  // Opens the database as a host opens it: a new connection with nothing registered.
  void Reopen() {
    ws.reset();
    db.reset(VCreateDataBase());
    ASSERT_TRUE(db->Open(name, V_LStringW(), V_LStringW(), true)) << Utf8(error.ToText());
    ws = std::make_unique<V_WorkSpace>();
    ws->SetCurUser(V_ID(1));
    ASSERT_TRUE(ws->ConnectTo(db.get()));
  }

  // Makes the table of the definition (owned here) at its layout and version, with kRows rows: kids
  // from firstKid on; row 1 holds NULL in every column that takes it.
  void MakeTable(V_DataContainerDef* definition, std::int64_t firstKid) {
    std::unique_ptr<V_DataContainerDef> def(definition);
    ASSERT_NE(def, nullptr);
    ASSERT_TRUE(db->RegisterDataContainerDef(def.get())) << Utf8(error.ToText());
    ASSERT_EQ(db->GetTableVersion(def->GetTableName()), def->GetVersionNumber());
    for (int row = 0; row < kRows; ++row) {
      V_LStringW columns;
      V_LStringW markers;
      V_SqlStatement insert;
      for (int i = 0; i < def->GetSize(); ++i) {
        const V_ColumnDef* c = def->GetColDef(i);
        insert.AddValue(i == 0 ? V_SqlValue::Integer(firstKid + row) : Sample(*c, i, row));
        columns += (i > 0 ? L", " : L"") + c->GetColName();
        markers += (i > 0 ? L", ?" : L"?") + V_LStringW(std::to_wstring(i + 1).c_str());
      }
      insert.SetText(L"INSERT INTO \"dbo\".\"" + def->GetTableName() + L"\" (" + columns + L") VALUES (" + markers +
                     L")");
      ASSERT_TRUE(db->ExecuteStatement(insert)) << Utf8(error.ToText());
    }
  }

  // A value of the column's kind, different per column and row; NULL in row 1 where the column takes it.
  static V_SqlValue Sample(const V_ColumnDef& c, int column, int row) {
    if (row == 1 && c.AllowsNull()) return V_SqlValue();
    const int seed = column * 10 + row;
    switch (c.GetType()) {
      case AT_String: {
        const int width = c.GetWidth() > 0 ? std::min(c.GetWidth(), 8) : 8;
        std::string text;
        for (int k = 0; k < width; ++k) text += static_cast<char>('a' + (seed + k) % 26);
        return V_SqlValue::TextUtf8(text);
      }
      case AT_DateTime: return V_SqlValue::TextUtf8("2026-01-0" + std::to_string(row + 1) + " 03:04:05.678");
      case AT_Double: return V_SqlValue::Real(seed + 0.25);
      case AT_Bool: return V_SqlValue::Integer(row % 2);
      case AT_Blob: {
        const std::uint8_t bytes[] = {0x00, 0xff, static_cast<std::uint8_t>(seed), 0x10};
        return V_SqlValue::Blob(V_ArchiveRef(new V_Archive(bytes, sizeof bytes)));
      }
      default: return V_SqlValue::Integer(1000 + seed);
    }
  }

  // The live table's column names in their order (upper case), none when it is missing.
  std::vector<std::string> LiveColumns(const std::wstring& table) {
    std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
    std::vector<std::string> names;
    const V_DataContainerDef* def = list ? list->Find(table.c_str()) : nullptr;
    for (int i = 0; def != nullptr && i < def->GetSize(); ++i)
      names.push_back(Upper(Utf8(def->GetColDef(i)->GetColName())));
    return names;
  }
  bool Exists(const std::wstring& table) {
    std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
    return list != nullptr && list->Find(table.c_str()) != nullptr;
  }

  // Every value of the live table, by column, in the order of the first column (the key).
  Snapshot Values(const std::wstring& table) {
    const std::vector<std::string> columns = LiveColumns(table);
    Snapshot snapshot;
    if (columns.empty()) return snapshot;
    std::string list;
    for (const std::string& c : columns) list += (list.empty() ? "" : ", ") + c;
    const V_LStringW query = V_DbValueCodec::FromUtf8("SELECT " + list + " FROM \"dbo\".\"" + Utf8(table.c_str()) +
                                                      "\" ORDER BY " + columns.front());
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(query));
    EXPECT_NE(rows, nullptr) << Utf8(error.ToText());
    for (int r = 0; rows != nullptr && r < rows->GetAnzahl(); ++r) {
      const X_DataTypeKeyList& values = rows->GetElement(r)->GetValueList();
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const X_DataType* v = values.GetValueAt(static_cast<int>(i));
        snapshot[columns[i]].push_back(v == nullptr || v->IsNull() ? "NULL" : Utf8(v->ToString()));
      }
    }
    return snapshot;
  }

  // The number of indexes the live table has beside its key.
  int IndexCount(const std::wstring& table) {
    const std::string t = Utf8(table.c_str());
    const std::string query =
        IsPg() ? "SELECT COUNT(*) AS N FROM pg_index x JOIN pg_class c ON c.oid = x.indrelid JOIN pg_namespace n ON "
                 "n.oid = c.relnamespace WHERE n.nspname = 'dbo' AND NOT x.indisprimary AND upper(c.relname) = '" +
                     t + "'"
               : "SELECT COUNT(*) AS N FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND "
                 "upper(tbl_name) = '" +
                     t + "'";
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(V_DbValueCodec::FromUtf8(query)));
    if (rows == nullptr || rows->GetAnzahl() != 1) return -1;
    return std::stoi(Utf8(rows->GetElement(0)->GetValueList().GetValueAt(0)->ToString()));
  }

  // A call of the service through the service table: its "call_return" ("b_ret" false: false).
  bool Call(int service, V_ExchangeItemClass& request) {
    const V_ServiceEntry* entry = VGetServiceEntry(service);
    EXPECT_NE(entry, nullptr);
    if (entry == nullptr) return false;
    IDataBase* connection = db.get();
    std::unique_ptr<V_ExchangeItemClass> reply(
        std::get<V_HandlerE>(entry->handler)(&request, error, connection, ws.get()));
    const auto* value = reply ? dynamic_cast<const V_ExchangeValue*>(reply->GetAt(0)) : nullptr;
    EXPECT_NE(value, nullptr);
    return value != nullptr && Utf8(value->GetValue().ToString()) == "1";
  }
  // A schema step through service 32.
  bool Step(const std::wstring& step) {
    V_ExchangeItemClass request(L"request");
    request.AddItem(new V_ExchangeValue(L"upgrade_step", X_String(step.c_str())));
    return Call(32, request);
  }

  std::filesystem::path dir;
  int made = 0;
  V_LStringW name;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::unique_ptr<orvantest::PgTestDatabase> pgdb;
  std::unique_ptr<IDataBase> db;
  std::unique_ptr<V_WorkSpace> ws;
};

}  // namespace upgrade_db
