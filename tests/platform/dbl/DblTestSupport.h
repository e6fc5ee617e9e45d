// What the database tests share: a temporary folder per test, a look into a database file with
// SQLite itself, and a small business object (table TST_ITEM) with its list.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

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

// A plain SQLite connection to a database file, for checking what was stored.
class RawDb {
 public:
  explicit RawDb(const std::string& path);
  ~RawDb();
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;
  sqlite3* Handle() const { return m_db; }
  // The rows of a query, each column as text ("NULL" for NULL).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) const;
  std::string Scalar(const std::string& sql) const;  // first column of the first row, "" when none
  bool Exec(const std::string& sql) const;

 private:
  sqlite3* m_db = nullptr;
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

// A test with an open database (TST_ITEM registered) in a temporary folder, a workspace of user 7
// on it, a plain SQLite look into the file, and the errors reported meanwhile.
class WorkSpaceFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  bool Has(int code) const;
  std::string Text() const { return Utf8(error.ToText()); }
  std::string Dump() const { return testing::PrintToString(raw->Rows("SELECT * FROM TST_ITEM ORDER BY TST_ID")); }

  TempDir dir;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::unique_ptr<IDataBase> db;
  std::unique_ptr<V_WorkSpace> ws;
  std::unique_ptr<RawDb> raw;
};

// In a process of its own: the database file `name` in dir opened (made when create), TST_ITEM
// registered and a workspace of `user` connected; ok false when a step failed (step names it).
struct ProcessSession {
  ProcessSession(const TempDir& dir, const std::string& name, bool create, std::int64_t user);
  std::unique_ptr<IDataBase> db;
  V_WorkSpace ws;
  bool ok = false;
  int step = 0;  // 1 open, 2 register, 3 connect
};

}  // namespace dbltest
