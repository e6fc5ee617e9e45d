// The backend interface of the database library: what a database engine must offer so that the
// database, the workspaces and the command builder work on it. One implementation per engine
// (SQLite today); nothing outside the library sees these classes.
//
// - V_DbBackend: one open database (file or server): its dialect, new connections, and the kid
//   counter the kid factory draws blocks from.
// - V_DbConnection: one session; prepared statements, and write transactions on that session.
// - V_DbStatement: one prepared statement of a connection, bound, stepped and released.
//
// Errors: operations that fail add a text naming what failed and the engine's message to the
// V_Error they are given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dbl/VSqlDialect.h"
#include "dbl/VSqlValue.h"
#include "fnd/VError.h"
#include "fnd/VLStringW.h"

enum class V_DbStorage { Null, Integer, Real, Text, Blob };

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

  // Ends the use: clears bindings and the cursor, and hands the statement back to its connection.
  virtual void Release() = 0;
};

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
};

// The connections of this process that hold an open write transaction, per database location: a
// kid reservation must not wait for a lock that this very process holds.
namespace V_DbWriters {
void Note(const std::string& location, int delta);
bool Held(const std::string& location);
}  // namespace V_DbWriters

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
  virtual bool ReserveKids(std::int64_t count, std::int64_t& first, V_Error& error) = 0;
  // Inside the write transaction of connection: moves the counter above a kid that is being stored,
  // so that the counter never hands it out; and draws the counter's next kid. Both run on the
  // table "DBL_KIDSEQUENCE" (one row, ID 1, NEXTKID the first kid not handed out), which every
  // backend keeps.
  virtual bool ClaimKid(V_DbConnection& connection, std::int64_t kid, V_Error& error);
  virtual bool DrawKid(V_DbConnection& connection, std::int64_t& kid, V_Error& error);
  // Whether a table or a view of that name exists.
  virtual bool TableExists(V_DbConnection& connection, const V_LStringW& name, V_Error& error) = 0;
  // The views that follow a table when it is renamed (none where views bind by name), each with its
  // name and the text of its query; they are set aside while a table copy renames the table away.
  virtual bool DependentViews(V_DbConnection& connection, const V_LStringW& table,
                              std::vector<std::pair<V_LStringW, std::string>>& views, V_Error& error);
  // The tables and views present, each with true for a view.
  virtual bool ListTables(V_DbConnection& connection, std::vector<std::pair<V_LStringW, bool>>& tables,
                          V_Error& error) = 0;
  // The names of the stored columns of a table or view, in their order.
  // (ListTables reads its answer with ReadTableList: a query of name and view flag.)
  static bool ReadTableList(V_DbConnection& connection, const std::string& query,
                            std::vector<std::pair<V_LStringW, bool>>& tables, V_Error& error);
  virtual bool TableColumns(V_DbConnection& connection, const V_LStringW& name, std::vector<V_LStringW>& columns,
                            V_Error& error) = 0;
};
