// What the database tests share: a temporary folder per test, a test database on either backend
// (an SQLite file, or a database of its own on the PostgreSQL server that ORVAN_TEST_PG names), a
// look into it with the engine's own client, and a small business object (table TST_ITEM) with its
// list.
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/PgTestDatabase.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"

namespace dbltest {

// A fresh folder below the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  V_LStringW WPath() const;

 private:
  std::string m_path;
};

// A plain connection of the engine's own client (SQLite, or libpq on schema dbo), for checking what
// was stored.
class RawDb {
 public:
  explicit RawDb(const std::string& path);
  static std::unique_ptr<RawDb> Postgres(const std::string& conninfo);
  ~RawDb();
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;
  sqlite3* Handle() const { return m_db; }
  bool IsPostgres() const { return m_pg != nullptr; }
  // The rows of a query, each column as text ("NULL" for NULL).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) const;
  std::string Scalar(const std::string& sql) const;  // first column of the first row, "" when none
  bool Exec(const std::string& sql) const;

 private:
  RawDb() = default;
  sqlite3* m_db = nullptr;
  PGconn* m_pg = nullptr;
};

// The backends a database test runs on, as the parameter of its fixture: "sqlite" and "postgres".
::testing::internal::ParamGenerator<std::string> Backends();

// A test database on a backend. On "sqlite" a file in the given folder; on "postgres" a database
// made for this object on the server of ORVAN_TEST_PG and dropped with it.
class TestStore {
 public:
  TestStore(const std::string& backend, const TempDir& dir);
  ~TestStore();
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;

  // False for "postgres" when ORVAN_TEST_PG is not set (the test is then skipped).
  static bool Available(const std::string& backend);
  bool IsPostgres() const { return m_postgres; }
  // The connection name and application path that open it (file: a file of that name in the folder).
  V_LStringW Name(const std::string& file = "test.db") const;
  V_LStringW AppPath() const;
  std::unique_ptr<RawDb> Raw(const std::string& file = "test.db") const;
  // The text for this backend: the first on SQLite, the second on PostgreSQL.
  const char* Pick(const char* sqlite, const char* postgres) const { return m_postgres ? postgres : sqlite; }

 private:
  bool m_postgres;
  const TempDir& m_dir;
  std::unique_ptr<orvantest::PgTestDatabase> m_database;  // on PostgreSQL
  std::string m_conninfo;                                 // of the made database
};

std::string Utf8(const V_LStringW& text);

class V_TestItem;

class V_TestItemListe : public IStorableSequenz {
 public:
  explicit V_TestItemListe(IWorkSpace* ws);
  V_TestItem* GetElement(int i) const;
};

// A business object of the table TST_ITEM. Columns: TST_ID, TST_MODDATE, TST_MODUSER,
// TST_KURZBEZ string 20 (marked column, sort number 4), TST_LANGBEZ string 100 null,
// TST_AKTIV int, TST_WERT double null, TST_PREIS currency null, TST_IDLIEFERANT kid null,
// TST_GUELTIGAB timestamp null, TST_BLOB blob null. Index INDEX_TST_KURZBEZ_ASC on TST_KURZBEZ.
class V_TestItem : public IStorable {
 public:
  V_TestItem() = default;
  explicit V_TestItem(IWorkSpace* ws) : IStorable(ws) {}
  V_TestItem(const V_ID& kid, IWorkSpace* ws) : IStorable(kid, ws) { SetEmpty(); }

  V_LStringW ClassName() const override { return L"V_TestItem"; }
  V_LStringW GetTableName() const override { return m_table; }
  void SetEmpty() override;
  void ToDataContainer(V_DataContainer* c) const override;
  void FromDataContainer(V_DataContainer* c) override;
  IStorable* Clone(IWorkSpace* ws) const override;
  IStorableSequenz* CloneList(IWorkSpace* ws) const override { return new V_TestItemListe(ws); }

  void SetDefaultSortColumn(bool ascending) { m_sort.SetSortColNbr(4, ascending); }
  // Another table of the same columns (prefix kept): for index names reused across tables.
  void UseTable(const V_LStringW& table) { m_table = table; }

  static V_DataContainerDef* CreateStaticDataContainerDef(const V_LStringW& table = L"TST_ITEM");

  X_String kurzBez;
  X_String langBez;
  X_Int32 aktiv;
  X_Double wert;
  X_Currency preis;
  X_Id idLieferant;
  X_DateTime gueltigAb;
  X_Blob blob;

 private:
  V_Context* GetColContext(int number) const;

  V_SortInfo m_sort;
  V_LStringW m_table = L"TST_ITEM";
};

// A new item with a kid from the factory, a short name and active flag set.
V_TestItem* NewItem(IWorkSpace* ws, const V_LStringW& kurzBez, int aktiv = 1);

// An open database at the file in dir, with TST_ITEM registered; the caller deletes it.
IDataBase* OpenTestDb(const TempDir& dir, const std::string& name = "test.db");
// The same on a test store.
IDataBase* OpenTestDb(const TestStore& store, const std::string& name = "test.db");

// A test on one backend (the parameter) with an open database (TST_ITEM registered), a workspace
// of `user` (7 unless the derived fixture sets another before SetUp) on it, a plain look into the
// database, and the errors reported meanwhile. Skipped on PostgreSQL when no test server is named:
// a derived SetUp returns at once when Ready() is false after this one.
class WorkSpaceFixture : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }
  bool IsPostgres() const { return store->IsPostgres(); }

  bool Has(int code) const;
  std::string Text() const { return Utf8(error.ToText()); }
  std::string Dump() const { return testing::PrintToString(raw->Rows("SELECT * FROM TST_ITEM ORDER BY TST_ID")); }

  V_ID user{7};
  TempDir dir;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::unique_ptr<TestStore> store;
  std::unique_ptr<IDataBase> db;
  std::unique_ptr<V_WorkSpace> ws;
  std::unique_ptr<RawDb> raw;
};

// Runs the tests of a fixture with the backend as parameter on both backends.
#define DBL_ON_BOTH_BACKENDS(fixture) \
  INSTANTIATE_TEST_SUITE_P(Backends, fixture, ::dbltest::Backends(), [](const auto& backend) { return backend.param; })

// In a process of its own: the database file `name` in dir opened (made when create), TST_ITEM
// registered and a workspace of `user` connected; ok false when a step failed (step names it).
struct ProcessSession {
  ProcessSession(const TempDir& dir, const std::string& name, bool create, std::int64_t user);
  // The same on a test store (`name`: the file on SQLite).
  ProcessSession(const TestStore& store, const std::string& name, bool create, std::int64_t user);
  ProcessSession(const V_LStringW& name, const V_LStringW& appPath, bool create, std::int64_t user);
  std::unique_ptr<IDataBase> db;
  V_WorkSpace ws;
  bool ok = false;
  int step = 0;  // 1 open, 2 register, 3 connect
};

}  // namespace dbltest
