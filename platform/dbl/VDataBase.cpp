/*
 * Opens a database file or a PostgreSQL server through a backend, matches registered table
 * definitions with the stored tables, and supplies kids for new rows. Open keeps one connection
 * for schema work; NewConnection makes further ones. Registration creates a missing table or notes
 * the columns an old one lacks, and CheckTableUsable refuses a noted table. Kids are reserved in
 * chunks and passed in blocks to the process-wide factory, whose source is the newest open
 * database. Where both locks are held, SourceMutex is taken before m_kidMutex.
 */
#include "dbl/VDataBase.h"

#include <algorithm>
#include <cwctype>

#include "dbl/IWorkSpace.h"
#include "dbl/VDataContainerDefList.h"
#include "dbl/VDbError.h"
#include "dbl/VDbValueCodec.h"
#include "dbl/VGlobalDataContDefMap.h"
#include "dbl/VPostgresBackend.h"
#include "dbl/VSchemaSql.h"
#include "dbl/VSqliteBackend.h"
#include "fnd/VId.h"
#include "kernel/VKernel.h"

namespace {

constexpr std::int64_t kKidChunk = 1024;    // kids reserved from the counter at a time
// One reserved chunk gives 16 such blocks. This must not exceed kKidChunk, or ReserveKidBlock
// refuses every draw.
constexpr std::int64_t kFactoryBlock = 64;  // kids the factory takes from the reserve at a time
constexpr size_t kMaxDrawnRanges = 4096;    // reserved ranges remembered (the oldest are forgotten)

// The open databases, newest last; the newest is the kid factory's block source.
std::mutex& SourceMutex() {
  static std::mutex mutex;
  return mutex;
}
// Read or change the list only with SourceMutex held. The pointers aren't owned: Open adds a
// database and Close takes it out.
std::vector<V_DataBase*>& OpenDataBases() {
  static std::vector<V_DataBase*> open;
  return open;
}

// The block source the factory calls. SourceMutex stays locked during the reservation, so Close on
// another thread can't take the database off the list and drop its backend in between.
bool DrawKids(std::int64_t count, std::int64_t& first) {
  std::lock_guard<std::mutex> lock(SourceMutex());
  if (OpenDataBases().empty()) return false;
  return OpenDataBases().back()->ReserveKidBlock(count, first);
}

// Called after Open and Close change the list. The lock ends before the factory is called, because
// DrawKids locks the same non-recursive mutex.
void InstallKidSource() {
  bool any = false;
  {
    std::lock_guard<std::mutex> lock(SourceMutex());
    any = !OpenDataBases().empty();
  }
  V_KidFactory::SetBlockSource(any ? V_KidFactory::BlockSource(&DrawKids) : V_KidFactory::BlockSource(), kFactoryBlock);
}

// Looks only at the first word, which must be one of the keys and be followed by an equals sign. "
// host = db1" gives i 1, j 5, k 6 and the key host, so true; "data=1.db" gives the key data and
// stays a file name.
bool IsKeyValueConnectionString(const std::wstring& s) {
  static const wchar_t* const keys[] = {L"host",     L"hostaddr", L"port",    L"dbname",          L"user",
                                        L"password", L"service",  L"sslmode", L"connect_timeout", L"application_name",
                                        L"options"};
  size_t i = 0;
  while (i < s.size() && (s[i] == L' ' || s[i] == L'\t')) ++i;
  size_t j = i;
  while (j < s.size() && (std::iswalnum(static_cast<wint_t>(s[j])) || s[j] == L'_')) ++j;
  size_t k = j;
  while (k < s.size() && (s[k] == L' ' || s[k] == L'\t')) ++k;
  if (k >= s.size() || s[k] != L'=') return false;
  const std::wstring key = s.substr(i, j - i);
  return std::any_of(std::begin(keys), std::end(keys), [&key](const wchar_t* k2) { return key == k2; });
}

bool SelectsPostgres(const std::wstring& name) {
  return name.rfind(L"postgresql://", 0) == 0 || name.rfind(L"postgres://", 0) == 0 || IsKeyValueConnectionString(name);
}

V_Error& Report(V_Error* error) { return error != nullptr ? *error : *VGetActiveErrorHandler(); }

}  // namespace

IDataBase::~IDataBase() = default;

IDataBase* VCreateDataBase() { return new V_DataBase(); }

V_DataBase::V_DataBase() = default;

V_DataBase::~V_DataBase() {
  Close();
  V_SchemaSql::ForgetBuilt(this);
}

// Answers a UTF-8 file path, or an empty string after reporting why there is none. With the
// application path /srv/app, data\a.db becomes /srv/app/data/a.db.
std::string V_DataBase::ResolveFileName(const V_LStringW& connectionName, const V_LStringW& applicationPath,
                                        V_Error& error) {
  std::wstring name(connectionName.view());
  if (name.empty()) {
    error.AddTailError(L"No database: the connection name is empty.", DBL_ERR_NOT_OPEN);
    return std::string();
  }
  if (name == L":memory:") {
    error.AddTailError(
        L"The connection name \":memory:\" asks for a database in memory, which the connections of "
        L"the workspaces can't share; give a file name.",
        DBL_ERR_NOT_OPEN);
    return std::string();
  }
  if (SelectsPostgres(name)) {
    error.AddTailError(L"The connection name selects a PostgreSQL server, not a database file.", DBL_ERR_NOT_OPEN);
    return std::string();
  }
  std::replace(name.begin(), name.end(), L'\\', L'/');
  if (name[0] != L'/') {
    std::wstring base(applicationPath.view());
    std::replace(base.begin(), base.end(), L'\\', L'/');
    if (!base.empty()) name = base + (base.back() == L'/' ? L"" : L"/") + name;
  }
  // A name is a file name, never an SQLite URI: one that would start with "file:" is made relative
  // to the current folder explicitly, so that "?" and what follows stay part of the name.
  if (name.rfind(L"file:", 0) == 0) name = L"./" + name;
  return V_DbValueCodec::ToUtf8(V_LStringW(name));
}

// Members are set only after both the backend and its connection exist, so a failed Open leaves
// the object closed.
bool V_DataBase::Open(const V_LStringW& connectionName, const V_LStringW& applicationPath, const V_LStringW& password,
                      bool create) {
  V_Error& error = *VGetActiveErrorHandler();
  if (IsOpen()) {
    error.AddTailError(L"The database is open already (" + m_connectionName + L").", DBL_ERR_USAGE);
    return false;
  }
  V_Error local;
  std::unique_ptr<V_DbBackend> backend;
  V_LStringW shownName = connectionName;  // never with a password
  if (SelectsPostgres(std::wstring(connectionName.view()))) {
    const std::string conninfo = V_DbValueCodec::ToUtf8(connectionName);
    shownName = V_DbValueCodec::FromUtf8(V_PostgresBackend::Describe(conninfo));
    backend = V_PostgresBackend::Open(conninfo, V_DbValueCodec::ToUtf8(password), local);
  } else {
    const std::string path = ResolveFileName(connectionName, applicationPath, error);
    if (path.empty()) return false;
    backend = V_SqliteBackend::Open(path, create, local);
  }
  // The backend has made its own tables (the kid counter, the table versions) where they were missing.
  std::unique_ptr<V_DbConnection> connection = backend ? backend->Connect(local, false) : nullptr;
  if (!connection) {
    error.AddTailError(L"The database \"" + shownName + L"\" could not be opened.", DBL_ERR_NOT_OPEN);
    error.AddTailDetailError(local);
    return false;
  }
  m_backend = std::move(backend);
  m_connection = std::move(connection);
  m_connectionName = connectionName;
  {
    std::lock_guard<std::mutex> lock(SourceMutex());
    OpenDataBases().push_back(this);
  }
  InstallKidSource();
  return true;
}

// The order matters: registered tables are committed while the connection lives, workspaces let go
// before the backend goes, and the database leaves the source list before its kids are dropped.
bool V_DataBase::Close() {
  if (!IsOpen()) return false;
  EndRegistrations();
  // A copy, so the loop stays valid if a workspace takes itself out of m_workSpaces while
  // disconnecting.
  std::vector<IWorkSpace*> connected(m_workSpaces.begin(), m_workSpaces.end());
  for (IWorkSpace* ws : connected) ws->DisConnect();
  m_workSpaces.clear();
  {
    std::lock_guard<std::mutex> lock(SourceMutex());
    auto& open = OpenDataBases();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
  }
  InstallKidSource();
  {
    std::lock_guard<std::mutex> lock(m_kidMutex);
    m_kids.clear();
    m_drawn.clear();
  }
  m_missingColumns.clear();
  m_connection.reset();
  m_backend.reset();
  return true;
}

const V_SqlDialect& V_DataBase::GetSqlDialect() const {
  return m_backend ? m_backend->Dialect() : V_SqliteBackend::DefaultDialect();
}

std::unique_ptr<V_DbConnection> V_DataBase::NewConnection(V_Error& error) {
  if (!m_backend) {
    error.AddTailError(L"No database open.", DBL_ERR_NOT_OPEN);
    return nullptr;
  }
  return m_backend->Connect(error);
}

// A definition registered here wins over the global one of the same name.
const V_DataContainerDef* V_DataBase::FindDefinition(const V_LStringW& tableName) const {
  auto it = m_registered.find(tableName);
  if (it != m_registered.end()) return it->second;
  return GetGlobalDataContainerDefMap().GetDataContDef(tableName);
}

AT_DataType V_DataBase::FindColumnType(const V_LStringW& columnName) const {
  for (const auto& def : m_definitions) {
    if (const V_ColumnDef* c = def->FindColDef(columnName)) return c->GetType();
  }
  return AT_Unknown;
}

const V_DataContainerDef* V_DataBase::GetRegisteredDataContainerDef(const V_LStringW& tableName) const {
  auto it = m_registered.find(tableName);
  return it != m_registered.end() ? it->second : nullptr;
}

// Registers a copy, so def stays the caller's. A view is only recorded, a missing table is
// created, and an existing one is compared but not altered; if it lacks columns the answer is
// still true. After a database error the definition stays registered although the answer is false.
bool V_DataBase::RegisterDataContainerDef(V_DataContainerDef* def) {
  V_Error& error = *VGetActiveErrorHandler();
  if (def == nullptr) {
    error.AddTailError(L"No definition to register.", DBL_ERR_USAGE);
    return false;
  }
  if (!IsOpen()) {
    error.AddTailError(L"The definition of " + def->GetTableName() + L" was not registered: no database open.",
                       DBL_ERR_NOT_OPEN);
    return false;
  }
  if (def->GetTableName().IsEmpty() || def->GetSize() == 0) {
    error.AddTailError(L"A definition without table name or columns can't be registered.", DBL_ERR_DEFINITION);
    return false;
  }
  auto copy = std::make_unique<V_DataContainerDef>(*def);
  const V_DataContainerDef* registered = copy.get();
  m_definitions.push_back(std::move(copy));
  // A second definition of the same name replaces the first here, but the first lives on in
  // m_definitions, so pointers to it stay valid.
  m_registered[registered->GetTableName()] = registered;
  ++m_generation;
  m_missingColumns.erase(registered->GetTableName());
  if (registered->IsView()) return true;

  V_Error local;
  const bool exists = m_backend->TableExists(*m_connection, registered->GetTableName(), local);
  // A failed lookup also leaves exists false; without this test it would lead on to CreateTable.
  if (!local.IsEmpty()) {
    error.AddTailError(L"The table " + registered->GetTableName() + L" could not be looked up.", DBL_ERR_SQL);
    error.AddTailDetailError(local);
    return false;
  }
  if (exists) {
    if (CompareColumns(*registered, local)) return true;
    error.AddTailError(L"The columns of the table " + registered->GetTableName() + L" could not be read.", DBL_ERR_SQL);
    error.AddTailDetailError(local);
    return false;
  }
  if (!CreateTable(*registered, local)) {
    error.AddTailError(L"The table " + registered->GetTableName() + L" could not be created.", DBL_ERR_SQL);
    error.AddTailDetailError(local);
    return false;
  }
  return true;
}

// Checks one direction: each defined column must be stored, ignoring case; additional stored
// columns, types and widths are not looked at. With KID, NAME, AGE and CITY defined but only kid
// and name stored, the note reads "AGE, CITY". False means the columns could not be read, and the
// note is unchanged.
bool V_DataBase::CompareColumns(const V_DataContainerDef& def, V_Error& error) {
  std::vector<V_LStringW> stored;
  if (!m_backend->TableColumns(*m_connection, def.GetTableName(), stored, error)) return false;
  V_LStringW missing;
  for (int i = 0; i < def.GetSize(); ++i) {
    const V_LStringW& name = def.GetColDef(i)->GetColName();
    const bool found = std::any_of(stored.begin(), stored.end(),
                                   [&name](const V_LStringW& column) { return column.CompareNoCase(name) == 0; });
    if (!found) missing += (missing.IsEmpty() ? L"" : L", ") + name;
  }
  if (missing.IsEmpty())
    m_missingColumns.erase(def.GetTableName());
  else
    m_missingColumns[def.GetTableName()] = missing;
  return true;
}

bool V_DataBase::CheckTableUsable(const V_LStringW& tableName, V_Error& error) const {
  auto it = m_missingColumns.find(tableName);
  if (it == m_missingColumns.end()) return true;
  error.AddTailError(L"The table " + tableName + L" is older than its definition: it lacks the columns " + it->second +
                         L". It is neither read nor written until it is upgraded.",
                     DBL_ERR_DEFINITION);
  return false;
}

// Creates the table and its version row as one unit, so neither is kept without the other. The SQL
// is built before any transaction begins, so a definition that can't be built needs no undo.
bool V_DataBase::CreateTable(const V_DataContainerDef& def, V_Error& error) {
  std::vector<V_LStringW> built;
  if (!V_SchemaSql::CreateTable(m_backend->Dialect(), def, built, error)) return false;
  std::vector<std::string> statements;
  for (const V_LStringW& text : built) statements.push_back(V_DbValueCodec::ToUtf8(text));
  // Among registrations the table is made under a savepoint of the set's one transaction (see
  // BeginRegistrations); alone, in a transaction of its own.
  const bool inSet = m_registering;
  if (inSet) {
    if (!m_connection->InTransaction() && !m_connection->BeginWrite(error)) return false;
    if (!m_connection->Savepoint(V_DbConnection::SavepointStep::Set, error)) return false;
  } else if (!m_connection->BeginWrite(error)) {
    return false;
  }
  // Within a set this takes back the current table alone and keeps those made before it. Errors of
  // the undo go to ignored, so the caller sees the one that caused it.
  const auto undo = [&] {
    V_Error ignored;
    if (!inSet) {
      m_connection->Rollback(ignored);
    } else if (!m_connection->Savepoint(V_DbConnection::SavepointStep::Undo, ignored)) {
      m_connection->Rollback(ignored);  // the savepoint is gone: nothing of the set is kept
    }
  };
  V_Error lookup;
  // Asked again inside the write transaction, since the lookup in RegisterDataContainerDef may
  // have run before it began.
  if (m_backend->TableExists(*m_connection, def.GetTableName(), lookup)) {  // another process made it meanwhile
    undo();
    return CompareColumns(def, error);
  }
  bool ok = true;
  for (const std::string& s : statements) {
    if (!m_connection->Execute(s, {}, error)) {
      ok = false;
      break;
    }
  }
  if (ok) {
    ok = m_connection->Execute(
        "INSERT INTO \"DBL_TABLEVERSION\" (\"TABLENAME\", \"VERSION\") VALUES (?1, ?2) "
        "ON CONFLICT (\"TABLENAME\") DO UPDATE SET \"VERSION\" = excluded.\"VERSION\"",
        {V_SqlValue::Text(def.GetTableName()), V_SqlValue::Integer(def.GetVersionNumber())}, error);
  }
  if (!ok) {
    undo();
    return false;
  }
  if (inSet) return m_connection->Savepoint(V_DbConnection::SavepointStep::Keep, error);
  return m_connection->Commit(error);
}

// Commits the tables made as one set of registrations. True also when no set was open or it made
// no table, as there is nothing to commit.
bool V_DataBase::EndRegistrations() {
  const bool wasRegistering = m_registering;
  m_registering = false;
  if (!wasRegistering || !IsOpen() || !m_connection->InTransaction()) return true;
  V_Error local;
  if (m_connection->Commit(local)) return true;
  V_Error& error = *VGetActiveErrorHandler();
  error.AddTailError(L"The tables made by the registered definitions could not be stored.", DBL_ERR_SQL);
  error.AddTailDetailError(local);
  return false;
}

// Errors go to the active handler when error is null. Text with bound values is not looked up as a
// built command; other text is, and a hit runs as a unit through RunBuilt.
bool V_DataBase::ExecuteStatement(const V_SqlStatement& statement, V_Error* error) {
  V_Error& out = Report(error);
  if (!IsOpen()) {
    out.AddTailError(L"The statement was not run: no database open.", DBL_ERR_NOT_OPEN);
    return false;
  }
  V_Error local;
  V_BuiltCommand built;  // a built command of several statements runs them in order, all or none
  if (statement.GetValues().empty() && V_SchemaSql::FindBuilt(this, statement.GetText(), built)) {
    if (!RunBuilt(built, local)) {
      out.AddTailError(L"The statement failed.", DBL_ERR_SQL);
      out.AddTailDetailError(local);
      return false;
    }
  } else if (!m_connection->Execute(V_DbValueCodec::ToUtf8(statement.GetText()), statement.GetValues(), local)) {
    out.AddTailError(L"The statement failed.", DBL_ERR_SQL);
    out.AddTailDetailError(local);
    return false;
  }
  if (!m_missingColumns.empty()) {  // the statement may have upgraded a table noted as older
    // The names are copied first because CompareColumns can erase entries of m_missingColumns,
    // which would break a loop over the map itself.
    std::vector<V_LStringW> noted;
    for (const auto& [table, columns] : m_missingColumns) noted.push_back(table);
    for (const V_LStringW& table : noted) {
      V_Error ignored;
      if (const V_DataContainerDef* def = GetRegisteredDataContainerDef(table)) CompareColumns(*def, ignored);
    }
    ++m_generation;
  }
  return true;
}

// Uses a transaction of its own, or joins one already open, such as that of BeginTableChange, and
// then leaves commit and rollback to whoever opened it.
bool V_DataBase::RunBuilt(const V_BuiltCommand& command, V_Error& error) {
  const bool own = !m_connection->InTransaction();
  if (own && !m_connection->BeginWrite(error)) return false;
  auto fail = [&] {
    if (own) {
      V_Error ignored;
      m_connection->Rollback(ignored);
      m_viewsAside.clear();
    }
    return false;
  };
  // Dependent views are dropped before the table's statements run. Their queries stay in
  // m_viewsAside beyond this command, until a RestoreViews command or EndTableChange makes the
  // views again.
  if (command.action == V_BuiltAction::SetViewsAside) {
    std::vector<std::pair<V_LStringW, std::string>> views;
    if (!m_backend->DependentViews(*m_connection, command.table, views, error)) return fail();
    const V_SqlDialect& d = m_backend->Dialect();
    for (const auto& view : views) {
      if (!m_connection->Execute(V_DbValueCodec::ToUtf8(L"DROP VIEW " + d.QuoteIdentifier(view.first)), {}, error))
        return fail();
      m_viewsAside.push_back(view);
    }
  }
  for (const V_LStringW& text : command.statements) {
    if (!m_connection->Execute(V_DbValueCodec::ToUtf8(text), {}, error)) return fail();
  }
  // Done before the commit, so a view that can't be made again fails the command.
  if (command.action == V_BuiltAction::RestoreViews && !RestoreViews(error)) return fail();
  return !own || m_connection->Commit(error);
}

// Works from the front of the list. A view leaves it only after its CREATE VIEW succeeded, so
// after a failure that view and those behind it are still there. An empty list gives true.
bool V_DataBase::RestoreViews(V_Error& error) {
  const V_SqlDialect& d = m_backend->Dialect();
  while (!m_viewsAside.empty()) {
    const auto& view = m_viewsAside.front();
    const std::string create =
        V_DbValueCodec::ToUtf8(L"CREATE VIEW " + d.QuoteIdentifier(view.first) + L" AS ") + view.second;
    if (!m_connection->Execute(create, {}, error)) {
      error.AddTailError(L"The view " + view.first + L" could not be made again over the changed table.", DBL_ERR_SQL);
      return false;
    }
    m_viewsAside.erase(m_viewsAside.begin());
  }
  return true;
}

// Describes the tables found in the database, registered or not; the caller owns the list, which
// is null on failure. A column known from a registered definition takes name, type and width from
// it, others become AT_String. Primary key and NULL settings are not carried over.
V_DataContainerDefList* V_DataBase::CreateDataContainerDefList() {
  V_Error& error = *VGetActiveErrorHandler();
  V_Error local;
  std::vector<std::pair<V_LStringW, bool>> tables;
  auto list = std::make_unique<V_DataContainerDefList>();
  bool ok = m_backend->ListTables(*m_connection, tables, local);
  for (std::size_t i = 0; ok && i < tables.size(); ++i) {
    const auto& [name, isView] = tables[i];
    std::vector<V_LStringW> columns;
    // A view whose query no longer fits its tables (SQLite checks a view only when it is read) is
    // listed without columns: the list holds every table all the same, and whoever reads the view
    // meets the engine's error there.
    V_Error unreadable;
    ok = m_backend->TableColumns(*m_connection, name, columns, isView ? unreadable : local) || isView;
    auto def = std::make_unique<V_DataContainerDef>(name);
    def->SetIsView(isView);
    const V_DataContainerDef* registered = GetRegisteredDataContainerDef(name);
    for (const V_LStringW& column : columns) {
      const V_ColumnDef* known = registered != nullptr ? registered->FindColDef(column) : nullptr;
      def->AddColumn(known != nullptr ? new V_ColumnDef(known->GetColName(), known->GetType(), known->GetWidth())
                                      : new V_ColumnDef(column, AT_String));
    }
    list->Add(def.release());
  }
  if (!ok) {
    error.AddTailError(L"The list of tables could not be read.", DBL_ERR_SQL);
    error.AddTailDetailError(local);
    return nullptr;
  }
  return list.release();
}

// Opens the write transaction that EndTableChange closes. An open transaction is refused, so a set
// of registrations that has made a table must be ended first.
bool V_DataBase::BeginTableChange(V_Error& error) {
  if (!IsOpen()) {
    error.AddTailError(L"No database open.", DBL_ERR_NOT_OPEN);
    return false;
  }
  if (m_connection->InTransaction()) {
    error.AddTailError(L"A table change is open already.", DBL_ERR_TRANSACTION);
    return false;
  }
  return m_connection->BeginWrite(error);
}

bool V_DataBase::HasTable(const V_LStringW& tableName, V_Error& error) {
  return IsOpen() && m_backend->TableExists(*m_connection, tableName, error);
}

// True only when the change was committed; a requested rollback answers false as well.
bool V_DataBase::EndTableChange(bool commit, V_Error& error) {
  if (!IsOpen() || !m_connection->InTransaction()) return false;
  if (commit && !RestoreViews(error)) commit = false;  // a view that no longer fits undoes the change
  if (!commit) {
    // The rollback brings the dropped views back, so a list left filled would make a later change
    // create them twice.
    m_viewsAside.clear();
    V_Error ignored;
    m_connection->Rollback(ignored);
    return false;
  }
  if (!m_connection->Commit(error)) return false;
  ++m_generation;
  return true;
}

// Answers the stored version, 0 for a table without a version row, and -1 after a reported error.
int V_DataBase::GetTableVersion(const V_LStringW& tableName) {
  V_Error& error = *VGetActiveErrorHandler();
  if (!IsOpen()) {
    error.AddTailError(L"The table version of " + tableName + L" was not read: no database open.", DBL_ERR_NOT_OPEN);
    return -1;
  }
  V_Error local;
  V_DbStatementHandle query =
      m_connection->Prepare("SELECT \"VERSION\" FROM \"DBL_TABLEVERSION\" WHERE \"TABLENAME\" = ?1", local);
  if (query) {
    query->BindText(1, V_DbValueCodec::ToUtf8(tableName));
    if (query->Step()) return static_cast<int>(query->GetInteger(0));
    if (!query->Failed()) return 0;
    local.AddTailError(query->GetErrorText(), DBL_ERR_SQL);
  }
  error.AddTailError(L"The table version of " + tableName + L" could not be read.", DBL_ERR_SQL);
  error.AddTailDetailError(local);
  return -1;
}

// Runs on m_connection, so within a table change the version is committed or rolled back together
// with that change.
bool V_DataBase::SetTableVersion(const V_LStringW& tableName, int version) {
  V_Error& error = *VGetActiveErrorHandler();
  if (!IsOpen()) {
    error.AddTailError(L"The table version of " + tableName + L" was not stored: no database open.", DBL_ERR_NOT_OPEN);
    return false;
  }
  V_Error local;
  if (!m_connection->Execute("INSERT INTO \"DBL_TABLEVERSION\" (\"TABLENAME\", \"VERSION\") VALUES (?1, ?2) "
                             "ON CONFLICT (\"TABLENAME\") DO UPDATE SET \"VERSION\" = excluded.\"VERSION\"",
                             {V_SqlValue::Text(tableName), V_SqlValue::Integer(version)}, local)) {
    error.AddTailError(L"The table version of " + tableName + L" could not be stored.", DBL_ERR_SQL);
    error.AddTailDetailError(local);
    return false;
  }
  return true;
}

// Ranges are half open: a reservation from 5001 covers 5001 to 6024 and is kept as 5001, 6025.
// atLeast is compared with the sum over all ranges, not with one run. m_kids shrinks as kids go
// out, while m_drawn keeps the reserved ranges whole for DrawnHere.
bool V_DataBase::TopUpKids(std::int64_t atLeast, V_Error& error) {
  // m_kidMutex is held by the caller.
  std::int64_t left = 0;
  for (const auto& range : m_kids) left += range.second - range.first;
  if (left >= atLeast) return true;
  std::int64_t first = 0;
  if (!m_backend || !m_backend->ReserveKids(kKidChunk, first, error)) return false;
  m_kids.emplace_back(first, first + kKidChunk);
  if (!m_drawn.empty() && m_drawn.back().second == first) {
    m_drawn.back().second = first + kKidChunk;
  } else {
    // DrawnHere no longer recognises a kid from a forgotten range, and ClaimKid then asks the
    // backend.
    if (m_drawn.size() >= kMaxDrawnRanges) m_drawn.erase(m_drawn.begin());
    m_drawn.emplace_back(first, first + kKidChunk);
  }
  return true;
}

bool V_DataBase::DrawnHere(std::int64_t kid) {
  std::lock_guard<std::mutex> lock(m_kidMutex);
  for (auto it = m_drawn.rbegin(); it != m_drawn.rend(); ++it) {
    if (kid >= it->first && kid < it->second) return true;
  }
  return false;
}

// Tops up when fewer than 512 kids are left: 600 stay as they are, while 500 grow to 1524. Only a
// busy database gives false.
bool V_DataBase::PrepareForWrite(V_Error& error) {
  std::lock_guard<std::mutex> lock(m_kidMutex);
  V_Error local;
  if (TopUpKids(kKidChunk / 2, local)) return true;
  OutputDebugStringW((L"DBL: no kids reserved: " + local.ToText() + L"\n").c_str());
  // A database that stayed busy past the timeout for the reservation would keep the write lock
  // from the workspace as well: that is its answer. Other failures leave the factory its clock.
  for (const auto& e : local.Entries()) {
    if (e.code == DBL_ERR_BUSY) {
      error.AddTailDetailError(local);
      return false;
    }
  }
  return true;
}

// Gives up the lower kids of the range too: with 5001 to 6024 in reserve, withdrawing 5100 moves
// the start to 5101, so 5001 to 5099 are skipped. Withdrawing 6024 leaves an empty range, which
// ReserveKidBlock drops.
void V_DataBase::WithdrawReservedKid(std::int64_t kid) {
  std::lock_guard<std::mutex> lock(m_kidMutex);
  for (auto& range : m_kids) {
    if (kid >= range.first && kid < range.second) range.first = kid + 1;  // handed out above it only
  }
}

// Keeps a kid that is being stored from being handed out again. One the factory gave out is noted
// as stored; one from elsewhere is withdrawn from the reserves of open databases at the same
// location, then from the factory.
bool V_DataBase::ClaimKid(V_DbConnection& connection, std::int64_t kid, V_Error& error) {
  if (!m_backend) {
    error.AddTailError(L"No database open.", DBL_ERR_NOT_OPEN);
    return false;
  }
  if (V_KidFactory::IsOutstanding(V_ID(kid))) {
    V_KidFactory::NoteStored(V_ID(kid));
  } else {
    // A caller's kid: no reserve of this process for this file hands it out. The reserves go first,
    // then the factory's block, so that a block drawn from a reserve meanwhile is caught as well.
    {
      std::lock_guard<std::mutex> lock(SourceMutex());
      for (V_DataBase* db : OpenDataBases()) {
        if (db->m_backend && db->m_backend->GetLocation() == m_backend->GetLocation()) db->WithdrawReservedKid(kid);
      }
    }
    V_KidFactory::Withdraw(V_ID(kid));
  }
  // A kid of a block this database reserved lies below the counter already: nothing to move.
  if (DrawnHere(kid)) return true;
  return m_backend->ClaimKid(connection, kid, error);
}

bool V_DataBase::DrawKid(V_DbConnection& connection, std::int64_t& kid, V_Error& error) {
  if (!m_backend) {
    error.AddTailError(L"No database open.", DBL_ERR_NOT_OPEN);
    return false;
  }
  return m_backend->DrawKid(connection, kid, error);
}

// Hands out count consecutive kids. A front range too short for that is dropped: with count 64, a
// rest of 25 kids is given up. Once the list is empty, a new chunk of 1024 refills it and the next
// pass succeeds.
bool V_DataBase::ReserveKidBlock(std::int64_t count, std::int64_t& first) {
  std::lock_guard<std::mutex> lock(m_kidMutex);
  for (;;) {
    while (!m_kids.empty() && m_kids.front().second - m_kids.front().first < count) m_kids.erase(m_kids.begin());
    if (!m_kids.empty()) {
      first = m_kids.front().first;
      m_kids.front().first += count;
      return true;
    }
    V_Error local;
    // A count above one chunk could never be met, and without this test the loop would not end.
    if (count > kKidChunk || !TopUpKids(count, local)) {
      OutputDebugStringW((L"DBL: no kids reserved: " + local.ToText() + L"\n").c_str());
      return false;
    }
  }
}
