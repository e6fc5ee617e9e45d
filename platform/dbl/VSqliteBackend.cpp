#include "dbl/VSqliteBackend.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>

#include "dbl/VDbError.h"
#include "dbl/VDbTestHooks.h"
#include "dbl/VDbValueCodec.h"
#include "dbl/VSqliteCatalogue.h"

namespace {

V_LStringW Wide(const char* utf8) { return V_DbValueCodec::FromUtf8(utf8 != nullptr ? utf8 : ""); }
V_LStringW Wide(const std::string& utf8) { return V_DbValueCodec::FromUtf8(utf8); }

// Statement journals (what a statement inside a transaction keeps to undo itself) are held in
// memory in small pieces. SQLite's default holds the first 64 KB in one piece, allocated and freed
// by every such statement, which made the heap grow and shrink on every write. Settings can only be
// made before SQLite starts: when the process started it already, its settings stay.
void ConfigureEngine() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1); });
}

class V_SqliteDialect final : public V_SqlDialect {
 public:
  V_LStringW StoredType(AT_DataType type) const override {
    switch (type) {
      case AT_Double: return L"REAL";
      case AT_Blob: return L"BLOB";
      default: return L"INTEGER";  // kid, int, int16, yes/no, currency
    }
  }

  // A unary plus keeps the column's collation and leaves its index out of the planner's choice;
  // the values bound to a find's conditions are of the column's own kind, so the affinity it drops
  // changes no comparison.
  std::string UnindexedOperand(const std::string& quotedColumn) const override { return "+" + quotedColumn; }

  // The stored form sorts as text, so "later" is a text comparison; SQLite's date functions count
  // whole milliseconds, so the + 1 ms is exact.
  std::string LaterTimestamp(const std::string& given, const std::string& stored) const override {
    const std::string next = "strftime('%Y-%m-%d %H:%M:%f', " + stored + ", '+0.001 seconds')";
    return "CASE WHEN " + given + " > IFNULL(" + next + ", '') THEN " + given + " ELSE " + next + " END";
  }
  // Drops exactly `"dbo".` outside string literals, comments and other quoted identifiers.
  std::string PrepareText(std::string_view s) const override {
    std::string out;
    out.reserve(s.size());
    bool dropDot = false;  // the piece before was the name "dbo": a full stop after it goes too
    ForEachPiece(s, true, [&](Piece kind, std::string_view piece, size_t) {
      const bool dot = dropDot && kind == Piece::Other && piece == ".";
      if (dropDot && !dot) out.append("\"dbo\"");
      dropDot = kind == Piece::Name && piece == "\"dbo\"";
      if (!dropDot && !dot) out.append(piece);
    });
    if (dropDot) out.append("\"dbo\"");
    return out;
  }
};

const V_SqliteDialect& Dialect() {
  static const V_SqliteDialect dialect;
  return dialect;
}

class V_SqliteConnection;

class V_SqliteStatement final : public V_DbStatement {
 public:
  V_SqliteStatement(sqlite3_stmt* stmt, bool cached) : m_stmt(stmt), m_cached(cached) {}
  ~V_SqliteStatement() override { sqlite3_finalize(m_stmt); }

  void BindNull(int p) override { sqlite3_bind_null(m_stmt, p); }
  void BindInteger(int p, std::int64_t v) override { sqlite3_bind_int64(m_stmt, p, v); }
  void BindReal(int p, double v) override { sqlite3_bind_double(m_stmt, p, v); }
  void BindText(int p, std::string_view utf8) override {
    sqlite3_bind_text64(m_stmt, p, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void BindBlob(int p, const void* data, std::size_t size) override {
    if (size == 0)
      sqlite3_bind_zeroblob(m_stmt, p, 0);
    else
      sqlite3_bind_blob64(m_stmt, p, data, size, SQLITE_TRANSIENT);
  }

  bool Step() override {
    if (m_done) return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    m_done = true;
    if (rc != SQLITE_DONE) {
      m_rc = sqlite3_extended_errcode(sqlite3_db_handle(m_stmt));
      m_error = Wide(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
    } else {
      m_changes = sqlite3_changes64(sqlite3_db_handle(m_stmt));
    }
    return false;
  }
  std::int64_t Changes() const override { return m_changes; }
  bool Failed() const override { return m_rc != SQLITE_OK; }
  bool IsBusy() const override { return (m_rc & 0xFF) == SQLITE_BUSY || (m_rc & 0xFF) == SQLITE_LOCKED; }
  bool IsConstraint() const override { return (m_rc & 0xFF) == SQLITE_CONSTRAINT; }
  V_LStringW GetErrorText() const override { return m_error; }
  bool IsReadOnly() const override { return sqlite3_stmt_readonly(m_stmt) != 0; }

  int ColumnCount() const override { return sqlite3_column_count(m_stmt); }
  V_LStringW ColumnName(int c) const override { return Wide(sqlite3_column_name(m_stmt, c)); }
  V_DbStorage ColumnStorage(int c) const override {
    switch (sqlite3_column_type(m_stmt, c)) {
      case SQLITE_INTEGER: return V_DbStorage::Integer;
      case SQLITE_FLOAT: return V_DbStorage::Real;
      case SQLITE_TEXT: return V_DbStorage::Text;
      case SQLITE_BLOB: return V_DbStorage::Blob;
      default: return V_DbStorage::Null;
    }
  }
  std::int64_t GetInteger(int c) const override { return sqlite3_column_int64(m_stmt, c); }
  double GetReal(int c) const override { return sqlite3_column_double(m_stmt, c); }
  std::string_view GetText(int c) const override {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
    const int size = sqlite3_column_bytes(m_stmt, c);
    return p != nullptr ? std::string_view(p, static_cast<size_t>(size)) : std::string_view();
  }
  const void* GetBlob(int c, std::size_t& size) const override {
    const void* p = sqlite3_column_blob(m_stmt, c);
    size = static_cast<size_t>(sqlite3_column_bytes(m_stmt, c));
    return p;
  }

  void DecodeRow(const AT_DataType* types, int count, V_DataContainer& c) override {
    V_DbDecodeRow(*this, types, count, c);
  }
  void DecodeValues(const V_DbValueTargets& targets) override { V_DbDecodeValues(*this, targets); }
  void Release() override;

  void Restart() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_done = false;
    m_rc = SQLITE_OK;
    m_changes = 0;
    m_error.Empty();
  }
  bool m_inUse = false;

 private:
  sqlite3_stmt* m_stmt;  // owned
  bool m_cached;
  bool m_done = false;
  int m_rc = SQLITE_OK;
  std::int64_t m_changes = 0;
  V_LStringW m_error;
};

class V_SqliteConnection final : public V_DbConnection {
 public:
  V_SqliteConnection(std::string location, V_ConnectionRole role) : m_writer(std::move(location), role) {}
  ~V_SqliteConnection() override {
    m_cache.Clear();
    for (sqlite3_stmt* s : m_transaction) sqlite3_finalize(s);
    sqlite3_close_v2(m_db);
  }

  bool Open(const std::string& path, bool create, V_Error& error) {
    // No SQLITE_OPEN_URI; the library may still read names starting with "file:" as URIs (a build
    // default), which the paths it is handed never do (V_DataBase::ResolveFileName writes "./file:").
    ConfigureEngine();
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
      error.AddTailError(L"The database file \"" + Wide(path) + L"\" could not be opened: " +
                             Wide(m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc)),
                         DBL_ERR_SQL);
      return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Double-quoted names are names only: a missing column is an error, never a string literal.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Views bind by name: renaming a table leaves the views reading the table of the old name
    // (a table copy renames the table away and makes a new one under its name).
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, 1, nullptr);
    m_busy.timeout = std::chrono::milliseconds(V_DbTestHooks::GetBusyTimeout());
    m_busy.random.seed(static_cast<std::uint_fast32_t>(reinterpret_cast<std::uintptr_t>(this) ^
                                                       static_cast<std::uintptr_t>(::getpid())));
    sqlite3_busy_handler(m_db, &OnBusy, &m_busy);
    if (m_writer.Role() == V_ConnectionRole::Workspace) sqlite3_commit_hook(m_db, &CommitHook, nullptr);
    // A page cache of 4 MiB (SQLite's own is 2 MiB): the rows a call reads with their further-data
    // blobs, each on a page of its own, stay cached from call to call at ten thousand components;
    // the cache grows only with the pages read, so a small database takes no more.
    if (!SwitchToWal(error) || !Pragma("PRAGMA synchronous=FULL", error) || !Pragma("PRAGMA foreign_keys=OFF", error) ||
        !Pragma("PRAGMA cache_size=-4096", error)) {
      return false;
    }
    return true;
  }

  V_DbStatementHandle Prepare(const std::string& text, V_Error& error) override {
    bool cache = false;
    if (V_SqliteStatement* kept = m_cache.Reuse(text, cache)) return V_DbStatementHandle(kept);
    // The column catalogue is attached the first time a statement of this connection names it.
    if (!m_catalogue && V_SqliteCatalogue::IsNamedIn(text)) {
      std::string message;
      if (!V_SqliteCatalogue::Install(m_db, message)) {
        error.AddTailError(L"The column catalogue could not be set up: " + Wide(message), DBL_ERR_SQL);
        return V_DbStatementHandle();
      }
      m_catalogue = true;
    }
    const std::string prepared = Dialect().PrepareText(text);
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, prepared.c_str(), static_cast<int>(prepared.size()),
                                      cache ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, &tail);
    if (rc != SQLITE_OK) {
      error.AddTailError(
          L"The statement could not be prepared: " + Wide(sqlite3_errmsg(m_db)) + L" [" + Wide(text) + L"]",
          DBL_ERR_SQL);
      return V_DbStatementHandle();
    }
    if (stmt == nullptr) {
      error.AddTailError(L"The statement text holds no statement.", DBL_ERR_SQL);
      return V_DbStatementHandle();
    }
    if (!OnlyBlanksOrComments(tail, prepared.c_str() + prepared.size())) {
      sqlite3_finalize(stmt);
      error.AddTailError(L"The statement text holds more than one statement; one statement per call.", DBL_ERR_SQL);
      return V_DbStatementHandle();
    }
    return V_DbStatementHandle(m_cache.Add(text, std::make_unique<V_SqliteStatement>(stmt, cache), cache));
  }

  bool BeginWrite(V_Error& error) override { return Transaction("BEGIN IMMEDIATE", error); }
  bool Commit(V_Error& error) override {
    if (sqlite3_get_autocommit(m_db) != 0) {
      m_writer.Set(false);
      error.AddTailError(L"There is no transaction to commit.", DBL_ERR_TRANSACTION);
      return false;
    }
    const bool ok = Transaction("COMMIT", error);
    if (!ok && sqlite3_get_autocommit(m_db) == 0) {
      V_Error ignored;
      Transaction("ROLLBACK", ignored);
    }
    m_writer.Set(false);
    return ok;
  }
  bool Rollback(V_Error& error) override {
    bool ok = true;
    if (sqlite3_get_autocommit(m_db) == 0) ok = Transaction("ROLLBACK", error);
    m_writer.Set(false);
    return ok;
  }
  bool InTransaction() const override { return sqlite3_get_autocommit(m_db) == 0; }
  bool Savepoint(SavepointStep step, V_Error& error) override {
    const char* sql = step == SavepointStep::Set    ? "SAVEPOINT dbl_savepoint"
                      : step == SavepointStep::Undo ? "ROLLBACK TO SAVEPOINT dbl_savepoint; RELEASE SAVEPOINT dbl_savepoint"
                                                    : "RELEASE SAVEPOINT dbl_savepoint";
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error.AddTailError(L"The savepoint failed: " + Wide(sqlite3_errmsg(m_db)), DBL_ERR_SQL);
    return false;
  }
  bool ForeignCommitCount(std::int64_t& count) override {
    V_Error ignored;
    V_DbStatementHandle version = Prepare("PRAGMA data_version", ignored);
    if (!version || !version->Step()) return false;
    count = version->GetInteger(0);
    return true;
  }

 private:
  static int CommitHook(void*) { return V_DbTestHooks::VetoCommit() ? 1 : 0; }

  // The wait for a lock another connection holds: short sleeps of random length until the busy
  // timeout is spent. SQLite's own wait sleeps in growing steps, up to 100 ms each; while other
  // processes write one after the other, such a waiter finds the lock free only by chance and could
  // spend its whole timeout. Short random sleeps give every waiter about the same chance at each
  // moment the lock comes free.
  struct BusyWait {
    std::chrono::milliseconds timeout{5000};
    std::chrono::steady_clock::time_point since;
    std::minstd_rand random;
  };
  static int OnBusy(void* context, int count) {
    auto& wait = *static_cast<BusyWait*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) wait.since = now;
    if (now - wait.since >= wait.timeout) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(50 + wait.random() % 950));
    return 1;
  }

  static bool OnlyBlanksOrComments(const char* p, const char* end) {
    while (p < end) {
      if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';') {
        ++p;
      } else if (p + 1 < end && p[0] == '-' && p[1] == '-') {
        while (p < end && *p != '\n') ++p;
      } else if (p + 1 < end && p[0] == '/' && p[1] == '*') {
        p += 2;
        while (p + 1 < end && !(p[0] == '*' && p[1] == '/')) ++p;
        p = p + 1 < end ? p + 2 : end;
      } else {
        return false;
      }
    }
    return true;
  }

  // Runs BEGIN IMMEDIATE, COMMIT or ROLLBACK, each prepared once per connection.
  bool Transaction(const char* sql, V_Error& error) {
    const bool begin = sql[0] == 'B';
    sqlite3_stmt*& stmt = m_transaction[begin ? 0 : (sql[0] == 'C' ? 1 : 2)];
    int rc = stmt != nullptr ? SQLITE_OK : sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
      const V_LStringW text = Wide(sqlite3_errmsg(m_db));
      const int primary = sqlite3_extended_errcode(m_db) & 0xFF;
      if (stmt != nullptr) sqlite3_reset(stmt);
      const bool busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
      error.AddTailError(V_LStringW(begin ? L"The transaction could not begin: "
                                          : (sql[0] == 'C' ? L"The transaction could not be committed: "
                                                           : L"The transaction could not be rolled back: ")) +
                             text + (busy ? L" (the database stayed busy past the busy timeout)" : L""),
                         busy ? DBL_ERR_BUSY : DBL_ERR_SQL);
      return false;
    }
    sqlite3_reset(stmt);
    if (begin) m_writer.Set(true);
    return true;
  }

  // Runs a pragma; answers its first value in answer. False with the engine's code in rc on failure.
  bool RunPragma(const char* sql, std::string& answer, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    answer.clear();
    rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return false;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
      answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
  }

  bool Pragma(const char* sql, V_Error& error) {
    std::string answer;
    int rc = SQLITE_OK;
    if (!RunPragma(sql, answer, rc)) {
      error.AddTailError(
          V_LStringW(L"The database could not be set up (") + Wide(sql) + L"): " + Wide(sqlite3_errmsg(m_db)),
          DBL_ERR_SQL);
      return false;
    }
    return true;
  }

  // The switch to WAL needs the file to itself for a moment: while other processes open the same new
  // file it answers busy, or the old mode, without asking the busy handler. It is tried again until
  // the busy timeout is spent, like every other statement.
  bool SwitchToWal(V_Error& error) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(V_DbTestHooks::GetBusyTimeout());
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
      std::string answer;
      int rc = SQLITE_OK;
      const bool ran = RunPragma("PRAGMA journal_mode=WAL", answer, rc);
      if (ran && answer == "wal") return true;
      const bool busy = !ran && ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED);
      if ((!busy && !ran) || Clock::now() >= deadline) {
        error.AddTailError(L"The database could not be set up (PRAGMA journal_mode=WAL): " +
                               (ran ? L"the journal stayed \"" + Wide(answer) + L"\"" : Wide(sqlite3_errmsg(m_db))) +
                               (busy ? V_LStringW(L" (the database stayed busy past the busy timeout)") : V_LStringW()),
                           busy ? DBL_ERR_BUSY : DBL_ERR_SQL);
        return false;
      }
      std::this_thread::sleep_for(pause);
      if (pause < std::chrono::milliseconds(20)) pause *= 2;
    }
  }

  V_DbWriterMark m_writer;
  BusyWait m_busy;
  sqlite3* m_db = nullptr;  // owned
  V_DbStatementCache<V_SqliteStatement> m_cache;
  bool m_catalogue = false;                                      // INFORMATION_SCHEMA attached
  sqlite3_stmt* m_transaction[3] = {nullptr, nullptr, nullptr};  // owned: BEGIN IMMEDIATE, COMMIT, ROLLBACK
};

void V_SqliteStatement::Release() { V_DbStatementCache<V_SqliteStatement>::Release(this, m_cached); }

class V_SqliteBackendImpl final : public V_DbBackend {
 public:
  V_SqliteBackendImpl(std::string path, std::string location)
      : m_path(std::move(path)), m_location(std::move(location)) {}

  void SetLocation(std::string location) { m_location = std::move(location); }

  // The library's own tables: the kid counter with its one row, and the table versions. They are
  // looked for first, so that opening a database that has them takes no write lock (a write would
  // wait for every writer of the file); what is missing is made in one write transaction.
  bool Initialize(bool create, V_Error& error) {
    auto setup = std::make_unique<V_SqliteConnection>(m_location, V_ConnectionRole::Setup);
    if (!setup->Open(m_path, create, error)) return false;
    if (HasOwnTables(*setup)) return true;
    if (!setup->BeginWrite(error)) return false;
    const bool made =
        setup->Execute("CREATE TABLE IF NOT EXISTS \"DBL_KIDSEQUENCE\" (\"ID\" INTEGER NOT NULL PRIMARY KEY, "
                       "\"NEXTKID\" INTEGER NOT NULL)",
                       {}, error) &&
        setup->Execute("INSERT INTO \"DBL_KIDSEQUENCE\" (\"ID\", \"NEXTKID\") VALUES (1, 1) ON CONFLICT DO NOTHING", {},
                       error) &&
        setup->Execute("CREATE TABLE IF NOT EXISTS \"DBL_TABLEVERSION\" (\"TABLENAME\" TEXT NOT NULL PRIMARY KEY, "
                       "\"VERSION\" INTEGER NOT NULL)",
                       {}, error);
    if (!made) {
      V_Error ignored;
      setup->Rollback(ignored);
      return false;
    }
    return setup->Commit(error);
  }

  // Whether both tables and the counter's row are there (read only; false also when it can't tell).
  static bool HasOwnTables(V_SqliteConnection& setup) {
    V_Error ignored;
    {
      V_DbStatementHandle tables = setup.Prepare(
          "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('DBL_KIDSEQUENCE', "
          "'DBL_TABLEVERSION')",
          ignored);
      if (!tables || !tables->Step() || tables->GetInteger(0) != 2) return false;
    }
    V_DbStatementHandle row = setup.Prepare("SELECT count(*) FROM \"DBL_KIDSEQUENCE\" WHERE \"ID\" = 1", ignored);
    return row && row->Step() && row->GetInteger(0) == 1;
  }

  const V_SqlDialect& Dialect() const override { return ::Dialect(); }
  const std::string& GetLocation() const override { return m_location; }

  std::unique_ptr<V_DbConnection> Connect(V_Error& error, bool forWorkspace) override {
    auto connection = std::make_unique<V_SqliteConnection>(
        m_location, forWorkspace ? V_ConnectionRole::Workspace : V_ConnectionRole::Setup);
    if (!connection->Open(m_path, false, error)) return nullptr;
    return connection;
  }

  std::unique_ptr<V_DbConnection> ConnectKidCounter(V_Error& error) override {
    auto connection = std::make_unique<V_SqliteConnection>(m_location, V_ConnectionRole::KidCounter);
    if (!connection->Open(m_path, false, error)) return nullptr;
    return connection;
  }
  // The reservation takes the file's write lock for a moment, as every write does.
  bool ReserveInTransaction() const override { return true; }
  const char* TableExistsQuery() const override {
    return "SELECT 1 FROM sqlite_schema WHERE type IN ('table', 'view') AND name = ?1";
  }
  const char* TableColumnsQuery() const override {
    return "SELECT \"name\" FROM pragma_table_info(?1) ORDER BY \"cid\"";
  }

  bool ListTables(V_DbConnection& connection, std::vector<std::pair<V_LStringW, bool>>& tables,
                  V_Error& error) override {
    return ReadTableList(connection,
                         "SELECT name, type = 'view' FROM main.sqlite_schema WHERE type IN ('table', 'view') "
                         "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name",
                         tables, error);
  }

 private:
  std::string m_path;
  std::string m_location;
};

}  // namespace

const V_SqlDialect& V_SqliteBackend::DefaultDialect() { return Dialect(); }

std::unique_ptr<V_DbBackend> V_SqliteBackend::Open(const std::string& path, bool create, V_Error& error) {
  if (sqlite3_libversion_number() < 3039000) {
    error.AddTailError(L"SQLite 3.39 or later is needed; this is " + Wide(sqlite3_libversion()) + L".", DBL_ERR_SQL);
    return nullptr;
  }
  // The location tells databases apart: the resolved path once the file exists.
  auto backend = std::make_unique<V_SqliteBackendImpl>(path, path);
  if (!backend->Initialize(create, error)) return nullptr;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved != nullptr) backend->SetLocation(resolved);
  std::free(resolved);
  return backend;
}
