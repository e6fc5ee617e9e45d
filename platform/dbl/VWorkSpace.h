// V_WorkSpace: the workspace of IWorkSpace over a connection of its own to a database (what it needs
// of the database is V_DbWorkspaceSite: connections, definitions, kids; the identity map and the
// transactions are the workspace's).
//
// Identity map: one object per row, keyed by table and kid; Find answers the mapped object without
// reading the row again, FindAndReload refreshes it in place (same pointer). Rows of views are not
// mapped (a view may repeat or lack its key); each find of a view row answers a new object, which the
// workspace keeps all the same.
//
// Every object the workspace was handed (Insert) or made (finds) is owned by it until it dies:
// deleting a row or a failed write only takes the object out of the lookups.
//
// Stamps: an insert sets the modification date to the clock, an update to the later of the clock and
// the row's stored stamp + 1 ms (computed by the UPDATE itself), so that a row's stamp rises with
// every write and stays with the clock; the modifying user becomes the current user; both on the row
// and on the object. The second and third columns of the table's definition hold them (when they are
// a timestamp and a kid).
//
// Writes: each value is checked against its column before the row is written: its type, NULL in a
// column that takes none, a text longer than the column's width. A refused or failed write ends the
// transaction (rolled back; see IWorkSpace). Transactions take the database's write lock at Begin,
// waiting up to the busy timeout for other writers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VDataContainer.h"
#include "dbl/VDataContainerDef.h"

class V_DbConnection;
class V_DbWorkspaceSite;
class V_DbStatement;

class DBL_API V_WorkSpace : public IWorkSpace {
 public:
  V_WorkSpace();
  ~V_WorkSpace() override;
  V_WorkSpace(const V_WorkSpace&) = delete;
  V_WorkSpace& operator=(const V_WorkSpace&) = delete;

  using IWorkSpace::DynamicSQLFind;
  using IWorkSpace::SQLFind;

  IStorable* Find(IStorable* example) override;
  IStorable* FindAndReload(IStorable* example) override;
  IStorable* FindByKid(IStorable* example, bool reload) override;
  IStorableSequenz* MultiFind(IStorable* example, int fetchSize = 100, bool flag = false) override;
  bool MultiFindKids(IStorable* example, std::vector<V_ID>& kids) override;
  IStorableSequenz* MultiFindEach(IStorable* example, int fetchSize, bool flag, V_FoundObject found) override;
  IStorableSequenz* SQLFind(IStorable* example, const V_SqlStatement& statement, int fetchSize = 100,
                            bool flag = false) override;
  V_DynamicDataObjectSequence* DynamicSQLFind(const V_SqlStatement& statement, int fetchSize = 100) override;

  bool Begin(const V_LockList& locks) override;
  IStorable* Insert(IStorable* object) override;
  bool Update(IStorable* object) override;
  bool Delete(IStorable* object) override;
  bool Commit() override;
  bool Rollback() override;
  bool IsInTransaction() const override { return m_state == State::Open; }
  bool Reload(IStorable* object) override;

  IWorkSpace* CreateCopy() override;
  void SetCurUser(const V_ID& user) override { m_user = user; }
  const V_ID& GetCurUser() const override { return m_user; }
  bool ConnectTo(IDataBase* database) override;
  void DisConnect() override;
  bool IsConnected() const override { return m_connection != nullptr; }
  IDataBase* GetConnection() const override;

  // Records a time on the row of `table` whose column `keyColumn` holds the text `key`, in one
  // statement inside the open transaction: the row is inserted with a new kid when there is none,
  // else updated; its timestamp column `timeColumn` becomes the later of `time` and its stored time
  // + 1 ms (so that every record moves it), and the modification date and user are stamped as on
  // every write. The key column needs a unique index; every other column must take NULL. A mapped
  // object of the row is brought in line (the row is read back only when the table has objects in
  // the identity map). A failure is reported into the active error handler and
  // leaves the transaction open, with the statement's own change undone, so that the caller decides
  // whether the rest is committed.
  bool RecordTime(const V_LStringW& table, const V_LStringW& keyColumn, const V_LStringW& key,
                  const V_LStringW& timeColumn, const V_DateTime& time);
  // RecordTime for several keys with one time: the first key's record takes the later of `time` and
  // every time the table holds + 1 ms, and every other key gets exactly that time, so that the keys
  // share one change time while the table's maximum still moves and no key's time goes back. A
  // failure stops at that key, as RecordTime's does.
  bool RecordTimes(const V_LStringW& table, const V_LStringW& keyColumn, const std::vector<V_LStringW>& keys,
                   const V_LStringW& timeColumn, const V_DateTime& time);

  // The clock that stamps the rows (local time, millisecond resolution).
  static V_DateTime GetStampClock();

  // Objects the workspace owns: mapped (found or stored) and kept (deleted, refused, unmapped).
  int GetMappedCount() const;
  int GetOwnedCount() const { return static_cast<int>(m_owned.size()); }

  FND_DECLARE_CLASS_MEMORY

 private:
  struct Column {
    V_LStringW name;
    AT_DataType type;
    int width;
    bool allowsNull;
    bool indexed = false;  // an index of the definition is on it
  };
  // The latest time of a record's time column as this connection last wrote it.
  struct Latest {
    bool known = false;   // while false, the statement reads it
    bool stored = false;  // false: the column holds no time
    std::int64_t ms = 0;
    std::int64_t commits = 0;  // the connection's count of other connections' commits then
  };
  // The statement of RecordTime for a key and a time column of a table.
  struct Record {
    V_LStringW keyColumn;
    V_LStringW timeColumn;
    int keyAt;
    int timeAt;
    std::string sql;        // the upsert, reading the column's latest time
    std::string givenSql;   // the upsert with the time given (the column's latest known, or exact)
    std::string rowSql;     // the row by its key
    std::string latestSql;  // the column's latest time
    Latest latest;
  };
  struct Table {
    V_LStringW name;
    const V_DataContainerDef* def = nullptr;  // not owned; null until resolved
    std::uint64_t generation = 0;
    std::vector<Column> columns;
    std::vector<AT_DataType> types;  // of the columns, in their order
    int pk = -1;
    int modDate = -1;
    int modUser = -1;
    bool isView = false;
    std::string selectList;  // SELECT "c1", ... FROM "T"
    std::string keySelect;   // SELECT "key" FROM "T"
    std::string insertSql, updateSql, deleteSql, rowSql;
    std::vector<Record> records;                       // RecordTime's statements
    std::unordered_map<std::int64_t, IStorable*> map;  // not owned (m_owned holds them)
  };
  struct Owned {
    std::unique_ptr<IStorable> object;
    Table* table = nullptr;
    std::int64_t kid = 0;
    bool mapped = false;
  };
  struct JournalEntry {
    Table* table;
    std::int64_t kid;
    IStorable* object;  // an object of the workspace to map again when its row comes back, or null
  };
  enum class State { None, Open, Aborted };
  enum class Lookup { First, All, Reload };

  Table* GetTable(const V_LStringW& name, V_Error& error);
  bool Resolve(Table& table, V_Error& error);
  bool Connected(V_Error& error) const;
  bool Writable(V_Error& error) const;
  // The table of an existing row to change (verb: "updated", "deleted"), or null after the refusal:
  // no object, no open transaction, an unknown table or a view (the transaction is then ended).
  Table* TableToChange(IStorable* object, const wchar_t* verb, V_Error& error);

  // What an example asks for: the columns that are conditions (in order) and the sort column.
  struct Example {
    std::vector<int> conditions;
    int sortColumn = -1;
    bool ascending = true;
    int markedColumn = -1;  // the first column that carries a sort context, sorted by or not
  };
  // False on a container that does not fit the table.
  bool ReadExample(const Table& t, const V_DataContainer& c, Example& example, V_Error& error) const;
  std::string ExampleSql(const Table& t, const Example& example, bool keysOnly = false) const;
  // The table of a find by example, with the example's row in m_scratch and what it asks for in
  // m_example; null after the refusal (verb names the find in the message).
  Table* ReadExampleOf(IStorable* example, const wchar_t* verb, V_Error& error);
  IStorable* FindOne(IStorable* example, bool reload, bool kidOnly = false);
  // Rows of a result into one container: StartRows shapes it for the table's columns, NextRow
  // decodes the statement's current row into its fields; ReadRow does both for a single row.
  void StartRows(const Table& t, V_DataContainer& c) const;
  void NextRow(const Table& t, V_DbStatement& s, V_DataContainer& c) const;
  void ReadRow(const Table& t, V_DbStatement& s, V_DataContainer& c) const;
  bool ReadRowByKid(Table& t, std::int64_t kid, V_DataContainer& c, bool& found, V_Error& error);
  // Rows of a result read straight into the fields objects offer (IStorable::GetColumnFields).
  // The fields' kinds are checked once per class of object: every column must have a field its
  // container value would be read into, else the object takes the row through a container.
  struct FieldRows {
    const std::type_info* checkedClass = nullptr;
    bool fits = false;
    std::vector<AT_DataType> kinds;  // of the fields
    std::vector<X_DataType*> fields;
    // Where the fields lie in an object of the checked class, from its start, when they are its
    // members (IStorable::ColumnFieldsAreMembers); empty otherwise.
    std::vector<std::ptrdiff_t> offsets;
    const int* columns = nullptr;  // result column of each table column; null: the same
  };
  // MultiFind's read, handing each object to found (when given) once its row is read.
  IStorableSequenz* ReadList(IStorable* example, int fetchSize, bool flag, const V_FoundObject* found);
  // A new object of the example's class for a row of a list, appended to it; null after the report.
  IStorable* AppendClone(const IStorable& example, const Table& t, IStorableSequenz& list, V_Error& error);
  // Reads the statement's current row into object's fields; false (nothing read) when the object
  // offers none that fit.
  bool ReadFields(const Table& t, V_DbStatement& s, IStorable& object, FieldRows& rows) const;
  bool CheckRow(const Table& t, const V_DataContainer& c, V_Error& error) const;
  // Makes RecordTime's statement for the columns; null after the refusal (columns that don't fit).
  Record* AddRecord(Table& t, const V_LStringW& keyColumn, const V_LStringW& timeColumn, V_Error& error);
  // The table's statement of RecordTime for the columns, made on first use.
  Record* FindRecord(Table& t, const V_LStringW& keyColumn, const V_LStringW& timeColumn, V_Error& error);
  // Runs the record for one key. Exact: the time is written as given (a later key of RecordTimes);
  // else later than every time of the column. On success stores the time written in `written` when
  // it is given.
  bool RunRecord(Table& t, Record& record, const V_LStringW& key, const V_DateTime& time, bool exact,
                 std::int64_t* written);
  void BindRow(const Table& t, const V_DataContainer& c, V_DbStatement& s);
  // The records of t no longer know their column's latest (a write of the table other than theirs).
  static void ForgetLatest(Table& t);
  // The kid of a row to insert: present and positive (the invalid kid 0 counts as missing).
  bool CheckNewKid(const Table& t, const V_DataContainer& c, V_Error& error) const;
  // After an insert refused by a constraint, when the row's kid is taken: a kid that this process's
  // factory handed out and that was not stored since gets a new one from the counter, and the row
  // is inserted once more; any other kid is refused. True when the row is inserted (c then holds it).
  bool RetryTakenKid(Table& t, IStorable* object, V_DataContainer& c, V_Error& error);

  Owned& Adopt(IStorable* object);
  void Map(Owned& owned, Table* t, std::int64_t kid);
  void Unmap(Table* t, std::int64_t kid);
  // Ends the transaction after a failure: rolls back and brings the touched objects in line, and
  // the failed write's own object when the workspace maps it.
  void Abort(V_Error& error, IStorable* object = nullptr);
  void Restore();

  IDataBase* m_db = nullptr;                     // not owned
  V_DbWorkspaceSite* m_site = nullptr;           // not owned: m_db as the workspace's database
  std::unique_ptr<V_DbConnection> m_connection;  // owned
  V_ID m_user;
  State m_state = State::None;
  std::vector<JournalEntry> m_journal;
  std::unordered_map<V_LStringW, std::unique_ptr<Table>> m_tables;  // owned
  Table* m_lastTable = nullptr;  // the table GetTable answered last (tables live as long as the workspace)
  std::unordered_map<IStorable*, Owned> m_owned;                    // owned objects
  V_DataContainer m_scratch;                                        // the example of a find
  V_DataContainer m_written;                                        // the row of a write
  std::string m_utf8;
  Example m_example;
};
