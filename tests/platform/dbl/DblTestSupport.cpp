/*
 * Supplies the database tests with a throwaway store, a sample business object with its table
 * definition, and a raw client for checking results past the library under test. A TestStore turns
 * a backend name into the connection name and application path that OpenAndRegister opens,
 * creating the database and registering the table. WorkSpaceFixture and ProcessSession both build
 * on that sequence of open, register and connect. RawDb then reads the same database over its own
 * connection, so it must come after the open.
 */
#include "DblTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace dbltest {

// mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer; copying the string's
// characters leaves out the terminator, which is therefore appended by hand.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dbltest-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = ::mkdtemp(buffer.data());
  if (made == nullptr) throw std::runtime_error("mkdtemp failed");
  m_path = made;
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

V_LStringW TempDir::WPath() const { return V_DbValueCodec::FromUtf8(m_path); }

// Opened without SQLITE_OPEN_CREATE, so a missing file is a test failure instead of a new empty
// database. The busy timeout waits up to five seconds for a lock held by another connection.
RawDb::RawDb(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << path;
  }
  sqlite3_busy_timeout(m_db, 5000);
}

// The empty notice processor keeps server notices out of the test output. With dbo on the search
// path, the same unqualified table names work in queries on both engines.
std::unique_ptr<RawDb> RawDb::Postgres(const std::string& conninfo) {
  std::unique_ptr<RawDb> raw(new RawDb());
  raw->m_pg = PQconnectdb(conninfo.c_str());
  if (PQstatus(raw->m_pg) != CONNECTION_OK) ADD_FAILURE() << "cannot connect: " << PQerrorMessage(raw->m_pg);
  PQsetNoticeProcessor(
      raw->m_pg, [](void*, const char*) {}, nullptr);
  PQclear(PQexec(raw->m_pg, "SET search_path TO dbo"));
  return raw;
}

RawDb::~RawDb() {
  if (m_db != nullptr) sqlite3_close_v2(m_db);
  if (m_pg != nullptr) PQfinish(m_pg);
}

// A failed query records a test failure and returns no rows, so the result alone looks like an
// empty table. A stored text "NULL" can't be told from a real NULL here.
std::vector<std::vector<std::string>> RawDb::Rows(const std::string& sql) const {
  std::vector<std::vector<std::string>> rows;
  if (m_pg != nullptr) {
    PGresult* r = PQexec(m_pg, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
      ADD_FAILURE() << "query failed: " << PQresultErrorMessage(r) << " [" << sql << "]";
    } else {
      for (int i = 0; i < PQntuples(r); ++i) {
        std::vector<std::string> row;
        for (int j = 0; j < PQnfields(r); ++j) {
          row.emplace_back(PQgetisnull(r, i, j) != 0
                               ? std::string("NULL")
                               : std::string(PQgetvalue(r, i, j), static_cast<size_t>(PQgetlength(r, i, j))));
        }
        rows.push_back(std::move(row));
      }
    }
    PQclear(r);
    return rows;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "prepare failed: " << sqlite3_errmsg(m_db) << " [" << sql << "]";
    return rows;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      if (sqlite3_column_type(stmt, i) == SQLITE_NULL) {
        row.emplace_back("NULL");
      } else {
        // The text is fetched before the byte count because the fetch may convert the value, and
        // the count must be that of the converted form. Passing the length keeps embedded zero
        // bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        row.emplace_back(text, static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
      }
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(stmt);
  return rows;
}

// A NULL in the first column comes back as "NULL", not as the empty string that stands for no row.
std::string RawDb::Scalar(const std::string& sql) const {
  auto rows = Rows(sql);
  return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

// PGRES_TUPLES_OK counts as success too, so a statement that returns rows may be run for its
// effect.
bool RawDb::Exec(const std::string& sql) const {
  if (m_pg != nullptr) {
    PGresult* r = PQexec(m_pg, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) ADD_FAILURE() << "exec failed: " << PQresultErrorMessage(r) << " [" << sql << "]";
    PQclear(r);
    return ok;
  }
  char* message = nullptr;
  const bool ok = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok) ADD_FAILURE() << "exec failed: " << (message ? message : "") << " [" << sql << "]";
  sqlite3_free(message);
  return ok;
}

::testing::internal::ParamGenerator<std::string> Backends() {
  return ::testing::Values(std::string("sqlite"), std::string("postgres"));
}

bool TestStore::Available(const std::string& backend) {
  return backend != "postgres" || orvantest::PgTestServer() != nullptr;
}

// Only a reference to the folder is kept, so the TempDir must outlive the store.
TestStore::TestStore(const std::string& backend, const TempDir& dir) : m_postgres(backend == "postgres"), m_dir(dir) {
  if (!m_postgres) return;
  m_database = std::make_unique<orvantest::PgTestDatabase>("orvan_dbl");
  m_conninfo = m_database->ConnInfo();
}

TestStore::~TestStore() = default;

// On PostgreSQL the file name is ignored: Name("a.db") and Name("b.db") lead to the same database.
V_LStringW TestStore::Name(const std::string& file) const {
  return V_DbValueCodec::FromUtf8(m_postgres ? m_conninfo : file);
}

V_LStringW TestStore::AppPath() const { return m_postgres ? V_LStringW() : m_dir.WPath(); }

std::unique_ptr<RawDb> TestStore::Raw(const std::string& file) const {
  return m_postgres ? RawDb::Postgres(m_conninfo) : std::make_unique<RawDb>(m_dir.File(file));
}

std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

V_TestItemListe::V_TestItemListe(IWorkSpace* ws) : IStorableSequenz(ws) { SetPrototype(new V_TestItem(ws)); }

V_TestItem* V_TestItemListe::GetElement(int i) const {
  return dynamic_cast<V_TestItem*>(IStorableSequenz::GetElement(i));
}

void V_TestItem::SetEmpty() {
  kurzBez.SetNull(true);
  langBez.SetNull(true);
  aktiv.SetNull(true);
  wert.SetNull(true);
  preis.SetNull(true);
  idLieferant.SetNull(true);
  gueltigAb.SetNull(true);
  blob.SetNull(true);
}

// Numbers follow the order of the Add calls in ToDataContainer, counted from 1: kid, modification
// date, modifying user, then kurzBez as 4.
V_Context* V_TestItem::GetColContext(int number) const {
  if (m_sort.IsSortCol(number)) return new V_Context(V_Flag(true), m_sort.GetSortOrder());
  return new V_Context();
}

// Fields are passed without column names, in the order in which CreateStaticDataContainerDef adds
// the columns. A new field needs the same place there, here and in FromDataContainer.
void V_TestItem::ToDataContainer(V_DataContainer* c) const {
  if (c == nullptr) return;
  c->SetTableName(GetTableName());
  c->Add(m_kid, nullptr);
  c->Add(m_modDate, nullptr);
  c->Add(m_modUser, nullptr);
  c->Add(kurzBez, GetColContext(4));
  c->Add(langBez, nullptr);
  c->Add(aktiv, nullptr);
  c->Add(wert, nullptr);
  c->Add(preis, nullptr);
  c->Add(idLieferant, nullptr);
  c->Add(gueltigAb, nullptr);
  c->Add(blob);
}

void V_TestItem::FromDataContainer(V_DataContainer* c) {
  if (!CheckDataCont(c)) return;
  c->Get(m_kid);
  c->Get(m_modDate);
  c->Get(m_modUser);
  c->Get(kurzBez);
  c->Get(langBez);
  c->Get(aktiv);
  c->Get(wert);
  c->Get(preis);
  c->Get(idLieferant);
  c->Get(gueltigAb);
  c->Get(blob);
}

// Carries over only the table name, so a clone of an item moved by UseTable stays on that table;
// field values, kid and sort setting are not copied.
IStorable* V_TestItem::Clone(IWorkSpace* ws) const {
  auto* clone = new V_TestItem(ws);
  clone->m_table = m_table;
  return clone;
}

// The caller owns the result; the callers here hold it in a unique_ptr.
V_DataContainerDef* V_TestItem::CreateStaticDataContainerDef(const V_LStringW& table) {
  auto* def = new V_DataContainerDef(table, L"");
  def->SetVersionNumber(3);
  def->AddKidColumnPrimaryKey(L"TST_ID");
  def->AddTimestampColumn(L"TST_MODDATE");
  def->AddKidColumn(L"TST_MODUSER");
  def->AddStringColumn(L"TST_KURZBEZ", 20);
  def->AddStringColumn(L"TST_LANGBEZ", 100)->SetAllowsNull(true);
  def->AddIntColumn(L"TST_AKTIV");
  def->AddDoubleColumn(L"TST_WERT")->SetAllowsNull(true);
  def->AddCurrencyColumn(L"TST_PREIS")->SetAllowsNull(true);
  def->AddKidColumn(L"TST_IDLIEFERANT")->SetAllowsNull(true);
  def->AddTimestampColumn(L"TST_GUELTIGAB")->SetAllowsNull(true);
  def->AddBlobColumn(L"TST_BLOB")->SetAllowsNull(true);
  // The index name doesn't depend on the table argument, so definitions for two tables carry the
  // same index name.
  def->AddIndex(V_IndexDef(L"INDEX_TST_KURZBEZ_ASC", L"TST_KURZBEZ", false, true));
  return def;
}

// Sets the two business fields whose columns lack SetAllowsNull(true); the constructor has left
// the others null. Nothing is stored yet.
V_TestItem* NewItem(IWorkSpace* ws, const V_LStringW& kurzBez, int aktiv) {
  auto* item = new V_TestItem(V_KidFactory::GetNewKid(), ws);
  item->kurzBez = kurzBez;
  item->aktiv = aktiv;
  return item;
}

namespace {

IDataBase* OpenAndRegister(const V_LStringW& name, const V_LStringW& appPath);

}  // namespace

IDataBase* OpenTestDb(const TempDir& dir, const std::string& name) {
  return OpenAndRegister(V_DbValueCodec::FromUtf8(name), dir.WPath());
}

IDataBase* OpenTestDb(const TestStore& store, const std::string& name) {
  return OpenAndRegister(store.Name(name), store.AppPath());
}

namespace {

// After a failure the database object is still returned, never replaced by null, so callers must
// look at the recorded test failure and still delete it.
IDataBase* OpenAndRegister(const V_LStringW& name, const V_LStringW& appPath) {
  IDataBase* db = VCreateDataBase();
  if (!db->Open(name, appPath, L"", true)) {
    ADD_FAILURE() << "open failed: " << Utf8(VGetActiveErrorHandler()->ToText());
    return db;
  }
  std::unique_ptr<V_DataContainerDef> def(V_TestItem::CreateStaticDataContainerDef());
  if (!db->RegisterDataContainerDef(def.get())) ADD_FAILURE() << "register failed";
  return db;
}

}  // namespace

// GTEST_SKIP returns from here with store, db, ws and raw still null. The raw connection comes
// last because the SQLite file must exist by then. Members are destroyed in reverse order of
// declaration, so the connections go before the store and the folder.
void WorkSpaceFixture::SetUp() {
  if (!TestStore::Available(GetParam())) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
  store = std::make_unique<TestStore>(GetParam(), dir);
  db.reset(OpenTestDb(*store));
  ws = std::make_unique<V_WorkSpace>();
  ws->SetCurUser(user);
  ASSERT_TRUE(ws->ConnectTo(db.get()));
  raw = store->Raw();
}

bool WorkSpaceFixture::Has(int code) const {
  for (const auto& e : error.Entries()) {
    if (e.code == code) return true;
  }
  return false;
}

ProcessSession::ProcessSession(const TempDir& dir, const std::string& name, bool create, std::int64_t user)
    : ProcessSession(V_DbValueCodec::FromUtf8(name), dir.WPath(), create, user) {}

ProcessSession::ProcessSession(const TestStore& store, const std::string& name, bool create, std::int64_t user)
    : ProcessSession(store.Name(name), store.AppPath(), create, user) {}

// Each step number is set before its attempt, so an early return leaves the number of the step
// that failed: a refused registration ends with step 2 and ok false. No test failure is recorded
// here; the caller has to check ok.
ProcessSession::ProcessSession(const V_LStringW& name, const V_LStringW& appPath, bool create, std::int64_t user)
    : db(VCreateDataBase()) {
  ws.SetCurUser(V_ID(user));
  step = 1;
  if (!db->Open(name, appPath, L"", create)) return;
  step = 2;
  std::unique_ptr<V_DataContainerDef> def(V_TestItem::CreateStaticDataContainerDef());
  if (!db->RegisterDataContainerDef(def.get())) return;
  step = 3;
  if (!ws.ConnectTo(db.get())) return;
  step = 0;
  ok = true;
}

}  // namespace dbltest
