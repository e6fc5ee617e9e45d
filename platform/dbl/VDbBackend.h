// The backend interface of the database library: what a database engine must offer so that the
// database, the workspaces and the command builder work on it. One implementation per engine
// (SQLite today); nothing outside the library sees these classes.
//
// - V_DbBackend: one open database (file or server): its dialect, new connections, and the kid
//   counter the kid factory draws blocks from.
// - V_DbConnection: one session; prepared statements, and write transactions on that session.
// - V_DbStatement: one prepared statement of a connection, bound, stepped and released.
// - V_DbWorkspaceSite: what a workspace needs of the database it is connected to (its connection,
//   the definitions, the kids); the database implements it, the workspace knows no more of it.
//
// Errors: operations that fail add a text naming what failed and the engine's message to the
// V_Error they are given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VDataContainer.h"
#include "dbl/VDbValueCodec.h"
#include "dbl/VSqlDialect.h"
#include "dbl/VSqlValue.h"
#include "fnd/VError.h"
#include "fnd/VLStringW.h"

class IWorkSpace;
class V_DataContainerDef;

enum class V_DbStorage { Null, Integer, Real, Text, Blob };

// Where a row's columns go when they are read straight into nullable values (V_DbDecodeValues).
struct V_DbValueTargets {
  const AT_DataType* types = nullptr;       // of the columns
  const int* columns = nullptr;             // result column of each value; null: value i from column i
  const AT_DataType* valueTypes = nullptr;  // of the values
  X_DataType* const* values = nullptr;      // not owned
  int count = 0;
};

class V_DbStatement {
 public:
  virtual ~V_DbStatement();

  // Parameters are numbered from 1. Texts and blobs are copied by the bind.
  virtual void BindNull(int parameter) = 0;
  virtual void BindInteger(int parameter, std::int64_t value) = 0;
  virtual void BindReal(int parameter, double value) = 0;
  virtual void BindText(int parameter, std::string_view utf8) = 0;
  virtual void BindBlob(int parameter, const void* data, std::size_t size) = 0;
  void BindValue(int parameter, const V_SqlValue& value);
  void BindValues(const std::vector<V_SqlValue>& values);

  // Moves to the next result row: true when one is ready; false at the end or on failure.
  virtual bool Step() = 0;
  // Runs the statement to its end; the count of rows it changed in changes (when given).
  bool Run(std::int64_t* changes = nullptr);
  virtual std::int64_t Changes() const = 0;
  virtual bool Failed() const = 0;
  virtual bool IsBusy() const = 0;        // the failure was a busy database past its timeout
  virtual bool IsConstraint() const = 0;  // the failure was a constraint violation
  virtual V_LStringW GetErrorText() const = 0;
  virtual bool IsReadOnly() const = 0;

  virtual int ColumnCount() const = 0;
  virtual V_LStringW ColumnName(int column) const = 0;
  virtual V_DbStorage ColumnStorage(int column) const = 0;
  virtual std::int64_t GetInteger(int column) const = 0;
  virtual double GetReal(int column) const = 0;
  virtual std::string_view GetText(int column) const = 0;
  virtual const void* GetBlob(int column, std::size_t& size) const = 0;

  // Decodes the current row's columns 0 .. count-1 into the fields 0 .. count-1 of c, each as the
  // kind in types (V_DbDecodeField). A backend's own statement class overrides it with the same
  // code over its final type, so that the column reads are direct calls.
  virtual void DecodeRow(const AT_DataType* types, int count, V_DataContainer& c);
  // The same straight into nullable values (V_DbDecodeValues), overridden in the same way.
  virtual void DecodeValues(const V_DbValueTargets& targets);

  // Ends the use: clears bindings and the cursor, and hands the statement back to its connection.
  virtual void Release() = 0;
};

// The value of result column `col` of statement s read as a column of one kind; each answers false
// for NULL. Texts and date-times: a NULL reads as no text at all (an empty text has its data), so
// their storage class is not asked for; a date-time text that does not parse reads as NULL too.
// Numbers: a NULL reads as 0 (a blob: as no data), so only then is the storage class asked for, to
// tell a stored 0 (an empty blob) from NULL. A yes/no column reads as 0 or 1.
template <class Statement>
bool V_DbReadText(Statement& s, int col, V_LStringW& text) {
  const std::string_view utf8 = s.GetText(col);
  if (utf8.data() == nullptr) return false;
  text = V_DbValueCodec::FromUtf8(utf8.data(), utf8.size());
  return true;
}

template <class Statement>
bool V_DbReadTimestamp(Statement& s, int col, std::int64_t& ms) {
  const std::string_view text = s.GetText(col);
  return text.data() != nullptr && V_DbValueCodec::ParseTimestamp(text.data(), text.size(), ms);
}

template <class Statement>
bool V_DbReadReal(Statement& s, int col, double& value) {
  value = s.GetReal(col);
  return value != 0.0 || s.ColumnStorage(col) != V_DbStorage::Null;
}

template <class Statement>
bool V_DbReadBlob(Statement& s, int col, V_ArchiveRef& blob) {
  std::size_t size = 0;
  const auto* data = static_cast<const std::uint8_t*>(s.GetBlob(col, size));
  if (data == nullptr && s.ColumnStorage(col) == V_DbStorage::Null) return false;
  blob = V_ArchiveRef(std::make_shared<V_Archive>(data, data != nullptr ? size : 0));
  return true;
}

// Kids, integers, yes/no values and currency units.
template <class Statement>
bool V_DbReadInteger(Statement& s, int col, AT_DataType type, std::int64_t& value) {
  const std::int64_t v = s.GetInteger(col);
  if (v == 0 && s.ColumnStorage(col) == V_DbStorage::Null) {
    value = 0;
    return false;
  }
  value = type == AT_Bool ? (v != 0 ? 1 : 0) : v;
  return true;
}

// Decodes result column `col` of statement s into a field of the given kind.
template <class Statement>
void V_DbDecodeField(Statement& s, int col, AT_DataType type, V_DataContainer::Field& f) {
  switch (type) {
    case AT_String: f.null = !V_DbReadText(s, col, f.text); break;
    case AT_DateTime: f.null = !V_DbReadTimestamp(s, col, f.integer); break;
    case AT_Double: f.null = !V_DbReadReal(s, col, f.real); break;
    case AT_Blob: f.null = !V_DbReadBlob(s, col, f.blob); break;
    default: f.null = !V_DbReadInteger(s, col, type, f.integer); break;  // kid, ints, yes/no, currency
  }
}

template <class Statement>
void V_DbDecodeRow(Statement& s, const AT_DataType* types, int count, V_DataContainer& c) {
  c.Rewind();
  for (int i = 0; i < count; ++i) V_DbDecodeField(s, i, types[i], c.FieldAt(i));
}

// Decodes result column `col` (a column of kind `type`) straight into a nullable value of kind
// `valueType`, as V_DbDecodeField and V_DataContainer::Get would in turn: the kinds must be ones
// V_DataContainer::Reads accepts; a NULL sets the value null.
template <class Statement>
void V_DbDecodeValue(Statement& s, int col, AT_DataType type, AT_DataType valueType, X_DataType& value) {
  std::int64_t n = 0;
  switch (valueType) {
    case AT_String: {
      auto& x = static_cast<X_String&>(value);
      V_LStringW text;
      if (V_DbReadText(s, col, text))
        x = std::move(text);
      else
        x.SetNull(true);
      return;
    }
    case AT_DateTime:
      if (V_DbReadTimestamp(s, col, n))
        static_cast<X_DateTime&>(value) = V_DateTime::FromMilliseconds(n);
      else
        value.SetNull(true);
      return;
    case AT_Blob: {
      V_ArchiveRef blob;
      if (V_DbReadBlob(s, col, blob))
        static_cast<X_Blob&>(value) = std::move(blob);
      else
        value.SetNull(true);
      return;
    }
    case AT_Double: {
      double real = 0.0;
      const bool present =
          type == AT_Double ? V_DbReadReal(s, col, real) : V_DbReadInteger(s, col, type, n);
      if (!present)
        value.SetNull(true);
      else
        static_cast<X_Double&>(value) = type == AT_Double ? real : static_cast<double>(n);
      return;
    }
    default: break;
  }
  if (!V_DbReadInteger(s, col, type, n)) {
    value.SetNull(true);
    return;
  }
  switch (valueType) {
    case AT_Kid: static_cast<X_Id&>(value) = V_ID(n); break;
    case AT_Int16: static_cast<X_Int16&>(value) = static_cast<std::int16_t>(n); break;
    case AT_Int32: static_cast<X_Int32&>(value) = static_cast<std::int32_t>(n); break;
    case AT_Bool: static_cast<X_Bool&>(value) = n != 0; break;
    case AT_Currency: static_cast<X_Currency&>(value) = V_Currency::FromUnits(n); break;
    default: break;
  }
}

// Decodes the current row straight into values: value i, of kind valueTypes[i], from result column
// columns[i] (column i when columns is null; none when it is below 0: the value is set null) of
// kind types[i].
template <class Statement>
void V_DbDecodeValues(Statement& s, const V_DbValueTargets& targets) {
  for (int i = 0; i < targets.count; ++i) {
    const int col = targets.columns != nullptr ? targets.columns[i] : i;
    if (col < 0)
      targets.values[i]->SetNull(true);
    else
      V_DbDecodeValue(s, col, targets.types[i], targets.valueTypes[i], *targets.values[i]);
  }
}

// Releases the statement it holds when it goes.
class V_DbStatementHandle {
 public:
  V_DbStatementHandle() = default;
  explicit V_DbStatementHandle(V_DbStatement* statement) : m_statement(statement) {}
  V_DbStatementHandle(V_DbStatementHandle&& other) noexcept : m_statement(other.m_statement) {
    other.m_statement = nullptr;
  }
  V_DbStatementHandle& operator=(V_DbStatementHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      m_statement = other.m_statement;
      other.m_statement = nullptr;
    }
    return *this;
  }
  ~V_DbStatementHandle() { Reset(); }
  V_DbStatementHandle(const V_DbStatementHandle&) = delete;
  V_DbStatementHandle& operator=(const V_DbStatementHandle&) = delete;

  void Reset() {
    if (m_statement != nullptr) m_statement->Release();
    m_statement = nullptr;
  }
  V_DbStatement* operator->() const { return m_statement; }
  V_DbStatement& operator*() const { return *m_statement; }
  explicit operator bool() const { return m_statement != nullptr; }

 private:
  V_DbStatement* m_statement = nullptr;  // released, not deleted, by this handle
};

class V_DbConnection {
 public:
  virtual ~V_DbConnection();

  // The statement of that text (UTF-8, exactly one statement), prepared or reused; an empty
  // handle when it does not prepare.
  virtual V_DbStatementHandle Prepare(const std::string& text, V_Error& error) = 0;
  // Prepare, bind, run to the end.
  bool Execute(const std::string& text, const std::vector<V_SqlValue>& values, V_Error& error,
               std::int64_t* changes = nullptr);

  // A write transaction: taken at once (waiting up to the busy timeout for other writers).
  virtual bool BeginWrite(V_Error& error) = 0;
  virtual bool Commit(V_Error& error) = 0;
  virtual bool Rollback(V_Error& error) = 0;
  virtual bool InTransaction() const = 0;
  // The savepoint of the open transaction (one level): set; undone (the work since it was set
  // dropped, the transaction kept open) and ended; or ended keeping the work. Run as they are, never
  // under a statement's own guard.
  enum class SavepointStep { Set, Undo, Keep };
  virtual bool Savepoint(SavepointStep step, V_Error& error) = 0;
  // A number that moves whenever another connection, of this process or another, commits to the
  // database (never for this connection's own commits); false when the engine offers none.
  virtual bool ForeignCommitCount(std::int64_t& count);
};

// The connections of this process that hold an open write transaction, per database location: a
// kid reservation must not wait for a lock that this very process holds.
namespace V_DbWriters {
void Note(const std::string& location, int delta);
bool Held(const std::string& location);
}  // namespace V_DbWriters

// What a connection is for: a workspace's, the database's own (registration, statements, versions),
// or the kid counter's.
enum class V_ConnectionRole { Workspace, KidCounter, Setup };

// Whether a connection holds an open write transaction, as V_DbWriters counts it for its database
// location; the kid counter's own connection never counts (its reservation is what must not wait).
class V_DbWriterMark {
 public:
  V_DbWriterMark(std::string location, V_ConnectionRole role) : m_location(std::move(location)), m_role(role) {}
  ~V_DbWriterMark() { Set(false); }
  V_DbWriterMark(const V_DbWriterMark&) = delete;
  V_DbWriterMark& operator=(const V_DbWriterMark&) = delete;

  void Set(bool writing) {
    if (writing == m_writing || m_role == V_ConnectionRole::KidCounter) return;
    m_writing = writing;
    V_DbWriters::Note(m_location, writing ? 1 : -1);
  }
  bool IsSet() const { return m_writing; }
  const std::string& Location() const { return m_location; }
  V_ConnectionRole Role() const { return m_role; }

 private:
  std::string m_location;
  V_ConnectionRole m_role;
  bool m_writing = false;
};

// The prepared statements of one connection, kept by the caller's text: at most 256; when that many
// are kept, the idle ones go. A text whose kept statement is in use gets a statement of its own,
// not kept, deleted when released. Statement has a public flag m_inUse and Restart(), which clears
// its bindings and cursor.
template <class Statement>
class V_DbStatementCache {
 public:
  static constexpr size_t kMaxKept = 256;

  // The kept statement of that text when it is idle (now in use); else null, and in keep whether a
  // new statement of that text is to be kept.
  Statement* Reuse(const std::string& text, bool& keep) {
    const auto it = m_kept.find(text);
    keep = it == m_kept.end();
    if (keep || it->second->m_inUse) return nullptr;
    it->second->m_inUse = true;
    return it->second.get();
  }
  // A new statement, in use: kept when keep, else owned by its handle until released.
  Statement* Add(const std::string& text, std::unique_ptr<Statement> statement, bool keep) {
    statement->m_inUse = true;
    if (!keep) return statement.release();
    if (m_kept.size() >= kMaxKept) DropIdle();
    Statement* kept = statement.get();
    m_kept.emplace(text, std::move(statement));
    return kept;
  }
  // A statement handed back by its handle: ready for its next use, or deleted when not kept.
  static void Release(Statement* statement, bool kept) {
    statement->Restart();
    statement->m_inUse = false;
    if (!kept) delete statement;
  }
  void Clear() { m_kept.clear(); }

 private:
  void DropIdle() {
    for (auto it = m_kept.begin(); it != m_kept.end();) {
      if (!it->second->m_inUse)
        it = m_kept.erase(it);
      else
        ++it;
    }
  }

  std::unordered_map<std::string, std::unique_ptr<Statement>> m_kept;  // owned
};

class V_DbBackend {
 public:
  virtual ~V_DbBackend();

  virtual const V_SqlDialect& Dialect() const = 0;
  // A description of where the data lives, for messages and for telling databases apart.
  virtual const std::string& GetLocation() const = 0;
  // A new connection; forWorkspace false for the database's own connection.
  virtual std::unique_ptr<V_DbConnection> Connect(V_Error& error, bool forWorkspace = true) = 0;
  // Reserves count consecutive kids of the database's own counter on a connection of its own;
  // answers the first. Never part of a workspace transaction.
  bool ReserveKids(std::int64_t count, std::int64_t& first, V_Error& error);
  // Inside the write transaction of connection: moves the counter above a kid that is being stored,
  // so that the counter never hands it out; and draws the counter's next kid. Both run on the
  // table "DBL_KIDSEQUENCE" (one row, ID 1, NEXTKID the first kid not handed out), which every
  // backend keeps.
  virtual bool ClaimKid(V_DbConnection& connection, std::int64_t kid, V_Error& error);
  virtual bool DrawKid(V_DbConnection& connection, std::int64_t& kid, V_Error& error);
  // Whether a table or a view of that name exists.
  bool TableExists(V_DbConnection& connection, const V_LStringW& name, V_Error& error);
  // The names of the stored columns of a table or view, in their order.
  bool TableColumns(V_DbConnection& connection, const V_LStringW& name, std::vector<V_LStringW>& columns,
                    V_Error& error);

  // The views that follow a table when it is renamed (none where views bind by name), each with its
  // name and the text of its query; they are set aside while a table copy renames the table away.
  virtual bool DependentViews(V_DbConnection& connection, const V_LStringW& table,
                              std::vector<std::pair<V_LStringW, std::string>>& views, V_Error& error);
  // The tables and views present, each with true for a view (read with ReadTableList: a query of
  // name and view flag).
  virtual bool ListTables(V_DbConnection& connection, std::vector<std::pair<V_LStringW, bool>>& tables,
                          V_Error& error) = 0;
  static bool ReadTableList(V_DbConnection& connection, const std::string& query,
                            std::vector<std::pair<V_LStringW, bool>>& tables, V_Error& error);

 protected:
  // A new connection for the kid counter alone.
  virtual std::unique_ptr<V_DbConnection> ConnectKidCounter(V_Error& error) = 0;
  // Whether the counter's move runs in a write transaction of its own (a file's write lock), or
  // alone (a server runs one statement atomically).
  virtual bool ReserveInTransaction() const = 0;
  // The catalogue's queries, ?1 the name as the catalogue spells it (CatalogName): one row when a
  // table or view exists; the names of its columns in their order.
  virtual const char* TableExistsQuery() const = 0;
  virtual const char* TableColumnsQuery() const = 0;
  virtual std::string CatalogName(const V_LStringW& name) const;

 private:
  std::unique_ptr<V_DbConnection> m_kidConnection;  // owned; made on first reservation
};

// The database as a workspace sees it. The database owns the backend, its connections' making, the
// definitions and the kids; the workspace owns its connection, its identity map and its transactions.
class DBL_API V_DbWorkspaceSite {
 public:
  virtual ~V_DbWorkspaceSite();

  virtual bool IsSiteOpen() const = 0;
  // A connection of the workspace's own.
  virtual std::unique_ptr<V_DbConnection> NewConnection(V_Error& error) = 0;
  virtual const V_SqlDialect& SiteDialect() const = 0;
  // The registered definition of the table, else the one of the global definition map, else null.
  virtual const V_DataContainerDef* FindDefinition(const V_LStringW& tableName) const = 0;
  // The kind of a column of that name in a registered definition (the first found), or AT_Unknown.
  virtual AT_DataType FindColumnType(const V_LStringW& columnName) const = 0;
  // Moves whenever a definition is registered; workspaces drop what they derived from the old ones.
  virtual std::uint64_t GetDefinitionGeneration() const = 0;
  // False, with the missing columns named in error, for a stored table older than its registered
  // definition.
  virtual bool CheckTableUsable(const V_LStringW& tableName, V_Error& error) const = 0;
  // The workspaces connected, which the database disconnects when it closes.
  virtual void Attach(IWorkSpace* workSpace) = 0;
  virtual void Detach(IWorkSpace* workSpace) = 0;
  // Called before a workspace takes the write lock; false when the database stayed busy.
  virtual bool PrepareForWrite(V_Error& error) = 0;
  // In the write transaction of the workspace's connection: a kid being stored, and a kid drawn
  // from the counter for a row whose kid was taken.
  virtual bool ClaimKid(V_DbConnection& connection, std::int64_t kid, V_Error& error) = 0;
  virtual bool DrawKid(V_DbConnection& connection, std::int64_t& kid, V_Error& error) = 0;
};
