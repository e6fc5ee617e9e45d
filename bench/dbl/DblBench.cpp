// The database library against SQLite itself, side by side, on 10,000 rows of a small business
// object (the columns of the tests' TST_ITEM: kid, stamps, two texts, int, double, currency, kid,
// timestamp, blob):
//
// - Select/MultiFind: a multiple find of every row (a list of 10,000 new objects), then the list
//   deleted. Select/RawSqlite: the same SELECT prepared and stepped, every column decoded into a
//   plain struct of the same value types (texts, date-times, shared blob archives), then dropped.
// - Find/IdentityMap: a find by kid of a row the workspace holds already.
// - Release_List/N: the release of the list of a multiple find of every row at 10,000 and 100,000
//   rows, beside dropping the raw read's rows, in the same run (SideBySide.h).
// - Both backends side by side, each beside its own raw client in the same run:
//   InsertOneTransaction/<backend> (10,000 workspace inserts with kids from the kid factory, as
//   a host's new objects get them, in one transaction, beside BEGIN, the library's INSERT prepared
//   once and run 10,000 times, COMMIT) and MultiFindAllRows/<backend>/N (beside the library's
//   SELECT, every column decoded into the plain struct). The raw PostgreSQL side is libpq itself:
//   PQprepare / PQexecPrepared with the values in text form (blobs binary), as the library binds
//   them, and the text results decoded into the same value types. The PostgreSQL figures need a
//   server: ORVAN_BENCH_PG names it (a libpq connection string; bench/run.sh starts a private one);
//   each run makes a database of its own there and drops it at the end.
//
// Both sides use the same file settings (WAL, synchronous=FULL, 4 MiB page cache) and the table the
// library creates.
// On a busy machine compare medians of interleaved runs:
//   dbl_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SideBySide.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"

namespace {

constexpr int kRows = 10000;

class V_BenchItem;

class V_BenchItemListe : public IStorableSequenz {
 public:
  explicit V_BenchItemListe(IWorkSpace* ws);
};

class V_BenchItem : public IStorable {
 public:
  V_BenchItem() = default;
  explicit V_BenchItem(IWorkSpace* ws) : IStorable(ws) {}
  V_BenchItem(const V_ID& kid, IWorkSpace* ws) : IStorable(kid, ws) {}

  V_LStringW GetTableName() const override { return L"TST_ITEM"; }
  void SetEmpty() override {}
  void ToDataContainer(V_DataContainer* c) const override {
    if (c == nullptr) return;
    c->SetTableName(GetTableName());
    c->Add(m_kid, nullptr);
    c->Add(m_modDate, nullptr);
    c->Add(m_modUser, nullptr);
    c->Add(kurzBez, new V_Context());
    c->Add(langBez, nullptr);
    c->Add(aktiv, nullptr);
    c->Add(wert, nullptr);
    c->Add(preis, nullptr);
    c->Add(idLieferant, nullptr);
    c->Add(gueltigAb, nullptr);
    c->Add(blob);
  }
  void FromDataContainer(V_DataContainer* c) override {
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
  // As the business objects offer them: a listed row is read straight into the fields.
  bool GetColumnFields(const V_LStringW& tableName, std::vector<X_DataType*>& fields) override {
    if (tableName != L"TST_ITEM") return false;
    fields.insert(fields.end(), {&m_kid, &m_modDate, &m_modUser, &kurzBez, &langBez, &aktiv, &wert, &preis,
                                 &idLieferant, &gueltigAb, &blob});
    return true;
  }
  IStorable* Clone(IWorkSpace* ws) const override { return new V_BenchItem(ws); }
  // As the business objects check it: without making the table name's text for every row.
  bool CheckDataCont(V_DataContainer* c) const override { return c != nullptr && c->GetTableName() == L"TST_ITEM"; }
  IStorableSequenz* CloneList(IWorkSpace* ws) const override { return new V_BenchItemListe(ws); }

  static V_DataContainerDef Definition(const wchar_t* table = L"TST_ITEM") {
    V_DataContainerDef def(table, L"");
    def.AddKidColumnPrimaryKey(L"TST_ID");
    def.AddTimestampColumn(L"TST_MODDATE");
    def.AddKidColumn(L"TST_MODUSER");
    def.AddStringColumn(L"TST_KURZBEZ", 20);
    def.AddStringColumn(L"TST_LANGBEZ", 100)->SetAllowsNull(true);
    def.AddIntColumn(L"TST_AKTIV");
    def.AddDoubleColumn(L"TST_WERT")->SetAllowsNull(true);
    def.AddCurrencyColumn(L"TST_PREIS")->SetAllowsNull(true);
    def.AddKidColumn(L"TST_IDLIEFERANT")->SetAllowsNull(true);
    def.AddTimestampColumn(L"TST_GUELTIGAB")->SetAllowsNull(true);
    def.AddBlobColumn(L"TST_BLOB")->SetAllowsNull(true);
    def.AddIndex(V_IndexDef(L"INDEX_TST_KURZBEZ_ASC", L"TST_KURZBEZ", false, true));
    return def;
  }

  X_String kurzBez;
  X_String langBez;
  X_Int32 aktiv;
  X_Double wert;
  X_Currency preis;
  X_Id idLieferant;
  X_DateTime gueltigAb;
  X_Blob blob;
};

V_BenchItemListe::V_BenchItemListe(IWorkSpace* ws) : IStorableSequenz(ws) {}

// The same row as plain values, for SQLite itself.
struct PlainRow {
  std::int64_t kid = 0;
  V_DateTime modDate;
  std::int64_t modUser = 0;
  V_LStringW kurzBez;
  V_LStringW langBez;
  std::int32_t aktiv = 0;
  double wert = 0;
  std::int64_t preisUnits = 0;
  std::int64_t idLieferant = 0;
  V_DateTime gueltigAb;
  V_ArchiveRef blob;
};

V_ArchiveRef MakeBlob(int i) {
  auto archive = std::make_shared<V_Archive>();
  for (int k = 0; k < 6; ++k) archive->StoreInt32(i + k);
  return V_ArchiveRef(archive);
}

std::vector<PlainRow> MakeRows(int count = kRows) {
  std::vector<PlainRow> rows(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    PlainRow& r = rows[static_cast<size_t>(i)];
    r.kid = 1000000 + i;
    r.modDate = V_DateTime(2024, 5, 1, 8, 0, 0).AddMilliseconds(i);
    r.modUser = 7;
    r.kurzBez = V_LStringW(L"K" + std::to_wstring(100000 + i));
    r.langBez = V_LStringW(L"Isolierglas Zweifach " + std::to_wstring(i) + L" W\u00e4rmeschutz klar");
    r.aktiv = i % 2;
    r.wert = i * 0.25;
    r.preisUnits = 123400 + i;
    r.idLieferant = 500 + i % 10;
    r.gueltigAb = V_DateTime(2025, 1, 1);
    r.blob = MakeBlob(i);
  }
  return rows;
}

std::vector<V_BenchItem*> MakeItems(const std::vector<PlainRow>& rows, IWorkSpace* ws) {
  std::vector<V_BenchItem*> items;
  items.reserve(rows.size());
  for (const PlainRow& r : rows) {
    auto* item = new V_BenchItem(V_ID(r.kid), ws);
    item->kurzBez = r.kurzBez;
    item->langBez = r.langBez;
    item->aktiv = r.aktiv;
    item->wert = r.wert;
    item->preis = V_Currency::FromUnits(r.preisUnits);
    item->idLieferant = V_ID(r.idLieferant);
    item->gueltigAb = r.gueltigAb;
    item->blob = r.blob;
    items.push_back(item);
  }
  return items;
}

std::string TempFolder() { return BenchTempFolder("dblbench"); }

// The PostgreSQL server of the benchmarks (ORVAN_BENCH_PG), or null.
const char* PgServer() {
  const char* info = std::getenv("ORVAN_BENCH_PG");
  return info != nullptr && *info != '\0' ? info : nullptr;
}

// Runs a statement on a libpq connection; false when it fails.
bool PgExec(PGconn* c, const std::string& sql) {
  PGresult* r = PQexec(c, sql.c_str());
  const ExecStatusType status = PQresultStatus(r);
  PQclear(r);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// A database of its own on the benchmark server, dropped when it goes.
class PgBenchDatabase {
 public:
  PgBenchDatabase() {
    static int made = 0;
    m_name = "orvan_bench_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
    if (OnServer("CREATE DATABASE " + m_name)) m_conninfo = std::string(PgServer()) + " dbname=" + m_name;
  }
  ~PgBenchDatabase() {
    if (!m_conninfo.empty()) OnServer("DROP DATABASE " + m_name + " WITH (FORCE)");
  }
  PgBenchDatabase(const PgBenchDatabase&) = delete;
  PgBenchDatabase& operator=(const PgBenchDatabase&) = delete;
  const std::string& ConnInfo() const { return m_conninfo; }

 private:
  static bool OnServer(const std::string& sql) {
    PGconn* c = PQconnectdb(PgServer());
    const bool ok = PQstatus(c) == CONNECTION_OK && PgExec(c, sql);
    PQfinish(c);
    return ok;
  }
  std::string m_name;
  std::string m_conninfo;
};

enum class Backend { Sqlite, Postgres };

// A fresh database with the library's table: a file in a folder of its own, or a database of its
// own on the benchmark's PostgreSQL server. With a second table of the same columns for the raw
// side of the inserts (TST_ITEMRAW), so that neither side writes into the other's rows.
struct Database {
  Backend backend = Backend::Sqlite;
  std::string folder = TempFolder();
  std::unique_ptr<PgBenchDatabase> pg;
  std::unique_ptr<IDataBase> db{VCreateDataBase()};
  bool ok = false;
  explicit Database(bool open = true, Backend kind = Backend::Sqlite) : backend(kind) {
    if (!open) return;
    if (backend == Backend::Postgres) {
      if (PgServer() == nullptr) return;
      pg = std::make_unique<PgBenchDatabase>();
      if (pg->ConnInfo().empty()) return;
      ok = db->Open(V_DbValueCodec::FromUtf8(pg->ConnInfo()), L"", L"", true);
    } else {
      ok = db->Open(L"bench.db", V_DbValueCodec::FromUtf8(folder), L"", true);
    }
    V_DataContainerDef def = V_BenchItem::Definition();
    ok = ok && db->RegisterDataContainerDef(&def);
    V_DataContainerDef raw = V_BenchItem::Definition(L"TST_ITEMRAW");
    ok = ok && db->RegisterDataContainerDef(&raw);
  }
  ~Database() {
    db.reset();
    pg.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string File() const { return folder + "/bench.db"; }
  std::string ConnInfo() const { return pg ? pg->ConnInfo() : std::string(); }
};

const char* kColumns =
    "\"TST_ID\", \"TST_MODDATE\", \"TST_MODUSER\", \"TST_KURZBEZ\", \"TST_LANGBEZ\", \"TST_AKTIV\", \"TST_WERT\", "
    "\"TST_PREIS\", \"TST_IDLIEFERANT\", \"TST_GUELTIGAB\", \"TST_BLOB\"";

void BindText(sqlite3_stmt* s, int p, const V_LStringW& text, std::string& buffer) {
  V_DbValueCodec::ToUtf8(text, buffer);
  sqlite3_bind_text64(s, p, buffer.data(), buffer.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void BindStamp(sqlite3_stmt* s, int p, const V_DateTime& value) {
  char text[23];
  V_DbValueCodec::FormatTimestamp(value.GetMilliseconds(), text);
  sqlite3_bind_text(s, p, text, 23, SQLITE_TRANSIENT);
}

V_LStringW ColumnText(sqlite3_stmt* s, int c) {
  return V_DbValueCodec::FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                  static_cast<size_t>(sqlite3_column_bytes(s, c)));
}

V_DateTime ColumnStamp(sqlite3_stmt* s, int c) {
  std::int64_t ms = 0;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
  if (text != nullptr && V_DbValueCodec::ParseTimestamp(text, static_cast<size_t>(sqlite3_column_bytes(s, c)), ms)) {
    return V_DateTime::FromMilliseconds(ms);
  }
  return V_DateTime();
}

// One database of `count` rows for the reads.
struct Filled {
  Database db;
  V_WorkSpace ws;
  std::vector<std::int64_t> kids;
  explicit Filled(int count = kRows, Backend backend = Backend::Sqlite) : db(true, backend) {
    if (!db.ok) return;
    ws.SetCurUser(V_ID(7));
    ws.ConnectTo(db.db.get());
    const std::vector<PlainRow> rows = MakeRows(count);
    ws.Begin(V_LockList());
    for (V_BenchItem* item : MakeItems(rows, &ws)) {
      kids.push_back(item->GetKid().GetValue());
      ws.Insert(item);
    }
    ws.Commit();
  }
};

Filled& FilledDatabase() {
  static Filled filled;
  return filled;
}

// The raw side of a read of every row: the library's SELECT stepped and decoded into plain rows.
struct RawReader {
  sqlite3* raw = nullptr;
  sqlite3_stmt* select = nullptr;
  explicit RawReader(const std::string& file) : raw(OpenRaw(file)) {
    const std::string sql = std::string("SELECT ") + kColumns + " FROM \"TST_ITEM\" ORDER BY \"TST_ID\" ASC";
    sqlite3_prepare_v2(raw, sql.c_str(), -1, &select, nullptr);
  }
  ~RawReader() {
    sqlite3_finalize(select);
    sqlite3_close_v2(raw);
  }
  RawReader(const RawReader&) = delete;
  RawReader& operator=(const RawReader&) = delete;

  std::vector<PlainRow> Read() {
    std::vector<PlainRow> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
      PlainRow& r = rows.emplace_back();
      r.kid = sqlite3_column_int64(select, 0);
      r.modDate = ColumnStamp(select, 1);
      r.modUser = sqlite3_column_int64(select, 2);
      r.kurzBez = ColumnText(select, 3);
      r.langBez = ColumnText(select, 4);
      r.aktiv = sqlite3_column_int(select, 5);
      r.wert = sqlite3_column_double(select, 6);
      r.preisUnits = sqlite3_column_int64(select, 7);
      r.idLieferant = sqlite3_column_int64(select, 8);
      r.gueltigAb = ColumnStamp(select, 9);
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 10));
      r.blob = V_ArchiveRef(std::make_shared<V_Archive>(data, static_cast<size_t>(sqlite3_column_bytes(select, 10))));
    }
    sqlite3_reset(select);
    return rows;
  }
};

void Select_MultiFind(benchmark::State& state) {
  Filled& f = FilledDatabase();
  V_WorkSpace reader;
  reader.ConnectTo(f.db.db.get());
  for (auto _ : state) {
    V_BenchItem example;
    std::unique_ptr<IStorableSequenz> list(reader.MultiFind(&example, 100, false));
    if (!list || list->GetAnzahl() != kRows) state.SkipWithError("multifind failed");
    benchmark::DoNotOptimize(list.get());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void Select_RawSqlite(benchmark::State& state) {
  Filled& f = FilledDatabase();
  RawReader raw(f.db.File());
  for (auto _ : state) {
    std::vector<PlainRow> rows = raw.Read();
    if (rows.size() != static_cast<size_t>(kRows)) state.SkipWithError("select failed");
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void Find_IdentityMap(benchmark::State& state) {
  Filled& f = FilledDatabase();
  size_t i = 0;
  for (auto _ : state) {
    V_BenchItem probe;
    probe.SetKid(V_ID(f.kids[i]));
    IStorable* found = f.ws.Find(&probe);
    if (found == nullptr) state.SkipWithError("find failed");
    benchmark::DoNotOptimize(found);
    if (++i == f.kids.size()) i = 0;
  }
}

// --- side by side at 1,000, 10,000 and 100,000 rows -------------------------------------------------

Filled& FilledDatabase(int count, Backend backend = Backend::Sqlite) {
  static std::map<std::pair<int, Backend>, std::unique_ptr<Filled>> databases;
  std::unique_ptr<Filled>& filled = databases[{count, backend}];
  if (!filled) filled = std::make_unique<Filled>(count, backend);
  return *filled;
}

// --- both backends, each beside its own raw client --------------------------------------------------

// The raw PostgreSQL side: one libpq connection to the benchmark's database, the library's
// statements prepared once.
class RawPg {
 public:
  explicit RawPg(const std::string& conninfo) : m_conn(PQconnectdb(conninfo.c_str())) {
    m_ok = PQstatus(m_conn) == CONNECTION_OK && PgExec(m_conn, "SET search_path TO dbo");
  }
  ~RawPg() { PQfinish(m_conn); }
  RawPg(const RawPg&) = delete;
  RawPg& operator=(const RawPg&) = delete;

  bool Ok() const { return m_ok; }
  bool Exec(const std::string& sql) { return PgExec(m_conn, sql); }
  bool Prepare(const char* name, const std::string& sql) {
    PGresult* r = PQprepare(m_conn, name, sql.c_str(), 0, nullptr);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    return ok;
  }

  // The library's INSERT of one row: every value in text form, the blob binary.
  bool Insert(const PlainRow& r) {
    // Text-form values are read up to their NUL (libpq takes lengths of binary values only).
    char numbers[6][32];
    char stamps[2][24];
    const char* values[11];
    int lengths[11];
    const int formats[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    auto number = [&](int p, int slot, auto v) {
      char* end = std::to_chars(numbers[slot], numbers[slot] + 31, v).ptr;
      *end = '\0';
      values[p] = numbers[slot];
      lengths[p] = static_cast<int>(end - numbers[slot]);
    };
    auto stamp = [&](int p, int slot, const V_DateTime& v) {
      V_DbValueCodec::FormatTimestamp(v.GetMilliseconds(), stamps[slot]);
      stamps[slot][23] = '\0';
      values[p] = stamps[slot];
      lengths[p] = 23;
    };
    auto text = [&](int p, const V_LStringW& v, std::string& buffer) {
      V_DbValueCodec::ToUtf8(v, buffer);
      values[p] = buffer.c_str();
      lengths[p] = static_cast<int>(buffer.size());
    };
    number(0, 0, r.kid);
    stamp(1, 0, r.modDate);
    number(2, 1, r.modUser);
    text(3, r.kurzBez, m_texts[0]);
    text(4, r.langBez, m_texts[1]);
    number(5, 2, r.aktiv);
    number(6, 3, r.wert);
    number(7, 4, r.preisUnits);
    number(8, 5, r.idLieferant);
    stamp(9, 1, r.gueltigAb);
    values[10] = reinterpret_cast<const char*>(r.blob->pBuffer());
    lengths[10] = static_cast<int>(r.blob->Bufsize());
    PGresult* result = PQexecPrepared(m_conn, "insert", 11, values, lengths, formats, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    return ok;
  }

  // The library's SELECT of every row, each column decoded into the plain struct.
  std::vector<PlainRow> Read() {
    std::vector<PlainRow> rows;
    PGresult* result = PQexecPrepared(m_conn, "select", 0, nullptr, nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
      PQclear(result);
      return rows;
    }
    const int n = PQntuples(result);
    rows.reserve(static_cast<size_t>(n));
    auto text = [result](int row, int c) {
      return std::string_view(PQgetvalue(result, row, c), static_cast<size_t>(PQgetlength(result, row, c)));
    };
    auto integer = [&](int row, int c) {
      const std::string_view t = text(row, c);
      std::int64_t v = 0;
      std::from_chars(t.data(), t.data() + t.size(), v);
      return v;
    };
    auto stamp = [&](int row, int c) {
      std::int64_t ms = 0;
      const std::string_view t = text(row, c);
      return V_DbValueCodec::ParseTimestamp(t.data(), t.size(), ms) ? V_DateTime::FromMilliseconds(ms) : V_DateTime();
    };
    for (int i = 0; i < n; ++i) {
      PlainRow& r = rows.emplace_back();
      r.kid = integer(i, 0);
      r.modDate = stamp(i, 1);
      r.modUser = integer(i, 2);
      r.kurzBez = V_DbValueCodec::FromUtf8(text(i, 3));
      r.langBez = V_DbValueCodec::FromUtf8(text(i, 4));
      r.aktiv = static_cast<std::int32_t>(integer(i, 5));
      const std::string_view wert = text(i, 6);
      std::from_chars(wert.data(), wert.data() + wert.size(), r.wert);
      r.preisUnits = integer(i, 7);
      r.idLieferant = integer(i, 8);
      r.gueltigAb = stamp(i, 9);
      const std::string_view hex = text(i, 10);  // "\x" and two hex digits per byte
      m_blob.clear();
      for (size_t k = 2; k + 1 < hex.size(); k += 2) {
        auto digit = [](char h) { return h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; };
        m_blob.push_back(static_cast<char>(digit(hex[k]) * 16 + digit(hex[k + 1])));
      }
      r.blob = V_ArchiveRef(
          std::make_shared<V_Archive>(reinterpret_cast<const std::uint8_t*>(m_blob.data()), m_blob.size()));
    }
    PQclear(result);
    return rows;
  }

 private:
  PGconn* m_conn;
  bool m_ok = false;
  std::string m_texts[2];
  std::string m_blob;
};

std::string LowerColumns() {
  std::string columns;
  for (const char* p = kColumns; *p != '\0'; ++p) {
    if (*p != '"') columns.push_back(*p >= 'A' && *p <= 'Z' ? static_cast<char>(*p - 'A' + 'a') : *p);
  }
  return columns;
}

// The raw SQLite side of the inserts: the library's INSERT (into the raw table) prepared once.
class RawSqliteWriter {
 public:
  explicit RawSqliteWriter(const std::string& file) : m_raw(OpenRaw(file)) {
    const std::string sql = std::string("INSERT INTO \"TST_ITEMRAW\" (") + kColumns +
                            ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";
    sqlite3_prepare_v2(m_raw, sql.c_str(), -1, &m_insert, nullptr);
  }
  ~RawSqliteWriter() {
    sqlite3_finalize(m_insert);
    sqlite3_close_v2(m_raw);
  }
  RawSqliteWriter(const RawSqliteWriter&) = delete;
  RawSqliteWriter& operator=(const RawSqliteWriter&) = delete;

  bool Exec(const char* sql) { return sqlite3_exec(m_raw, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  bool Insert(const PlainRow& r) {
    sqlite3_bind_int64(m_insert, 1, r.kid);
    BindStamp(m_insert, 2, r.modDate);
    sqlite3_bind_int64(m_insert, 3, r.modUser);
    BindText(m_insert, 4, r.kurzBez, m_buffer);
    BindText(m_insert, 5, r.langBez, m_buffer);
    sqlite3_bind_int64(m_insert, 6, r.aktiv);
    sqlite3_bind_double(m_insert, 7, r.wert);
    sqlite3_bind_int64(m_insert, 8, r.preisUnits);
    sqlite3_bind_int64(m_insert, 9, r.idLieferant);
    BindStamp(m_insert, 10, r.gueltigAb);
    sqlite3_bind_blob64(m_insert, 11, r.blob->pBuffer(), r.blob->Bufsize(), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(m_insert) == SQLITE_DONE;
    sqlite3_reset(m_insert);
    return ok;
  }

 private:
  sqlite3* m_raw;
  sqlite3_stmt* m_insert = nullptr;
  std::string m_buffer;
};

Backend BackendOf(const benchmark::State& state, int arg) {
  return state.range(arg) == 0 ? Backend::Sqlite : Backend::Postgres;
}

bool Usable(benchmark::State& state, const Database& db) {
  if (db.ok) return true;
  state.SkipWithError(db.backend == Backend::Postgres && PgServer() == nullptr
                          ? "no PostgreSQL server: set ORVAN_BENCH_PG (bench/run.sh starts one)"
                          : "the database could not be set up");
  return false;
}

// 10,000 workspace inserts in one transaction beside the raw client's, on backend range(0).
void InsertOneTransaction(benchmark::State& state) {
  Database db(true, BackendOf(state, 0));
  if (!Usable(state, db)) return;
  const bool pg = db.backend == Backend::Postgres;
  const std::vector<PlainRow> rows = MakeRows();
  std::unique_ptr<RawPg> rawPg;
  std::unique_ptr<RawSqliteWriter> rawSqlite;
  if (pg) {
    rawPg = std::make_unique<RawPg>(db.ConnInfo());
    if (!rawPg->Ok() || !rawPg->Prepare("insert", "INSERT INTO dbo.tst_itemraw (" + LowerColumns() +
                                                      ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, "
                                                      "$11) ON CONFLICT DO NOTHING")) {
      state.SkipWithError("raw libpq could not prepare");
      return;
    }
  } else {
    rawSqlite = std::make_unique<RawSqliteWriter>(db.File());
  }
  auto empty = [&] {
    if (pg) return rawPg->Exec("TRUNCATE dbo.tst_item, dbo.tst_itemraw");
    return rawSqlite->Exec("DELETE FROM \"TST_ITEM\"; DELETE FROM \"TST_ITEMRAW\"");
  };
  SideBySide sides(state);
  for (auto _ : state) {
    if (!empty()) state.SkipWithError("the tables could not be emptied");
    auto ws = std::make_unique<V_WorkSpace>();
    ws->SetCurUser(V_ID(7));
    ws->ConnectTo(db.db.get());
    std::vector<V_BenchItem*> items = MakeItems(rows, ws.get());
    for (V_BenchItem* item : items) item->SetKid(V_KidFactory::GetNewKid());  // as a host's new objects
    sides.Run(
        [&] {
          ws->Begin(V_LockList());
          for (V_BenchItem* item : items) {
            if (ws->Insert(item) == nullptr) state.SkipWithError("insert failed");
          }
          if (!ws->Commit()) state.SkipWithError("commit failed");
        },
        [&] {
          const bool begun = pg ? rawPg->Exec("BEGIN") : rawSqlite->Exec("BEGIN IMMEDIATE");
          if (!begun) state.SkipWithError("raw begin failed");
          for (const PlainRow& r : rows) {
            if (!(pg ? rawPg->Insert(r) : rawSqlite->Insert(r))) state.SkipWithError("raw insert failed");
          }
          if (!(pg ? rawPg->Exec("COMMIT") : rawSqlite->Exec("COMMIT"))) state.SkipWithError("raw commit failed");
        });
  }
  sides.Report();
  state.SetItemsProcessed(state.iterations() * kRows);
}

// MultiFind of every row beside the raw client's read, on backend range(0), at range(1) rows.
void MultiFindAllRows(benchmark::State& state) {
  const int count = static_cast<int>(state.range(1));
  Filled& f = FilledDatabase(count, BackendOf(state, 0));
  if (!Usable(state, f.db)) return;
  V_WorkSpace reader;
  reader.ConnectTo(f.db.db.get());
  std::unique_ptr<RawPg> rawPg;
  std::unique_ptr<RawReader> rawSqlite;
  if (f.db.backend == Backend::Postgres) {
    rawPg = std::make_unique<RawPg>(f.db.ConnInfo());
    if (!rawPg->Ok() || !rawPg->Prepare("select", "SELECT " + LowerColumns() + " FROM dbo.tst_item ORDER BY tst_id")) {
      state.SkipWithError("raw libpq could not prepare");
      return;
    }
  } else {
    rawSqlite = std::make_unique<RawReader>(f.db.File());
  }
  SideBySide sides(state);
  for (auto _ : state) {
    sides.Run(
        [&] {
          V_BenchItem example;
          std::unique_ptr<IStorableSequenz> list(reader.MultiFind(&example, 100, false));
          if (!list || list->GetAnzahl() != count) state.SkipWithError("multifind failed");
        },
        [&] {
          std::vector<PlainRow> rows = rawPg ? rawPg->Read() : rawSqlite->Read();
          if (rows.size() != static_cast<size_t>(count)) state.SkipWithError("raw select failed");
        });
  }
  sides.Report();
  state.SetItemsProcessed(state.iterations() * count);
}

// The rows a read of every row answers: the library's list and the raw side's plain rows.
struct BothReads {
  std::unique_ptr<IStorableSequenz> list;
  std::vector<PlainRow> rows;
};

// The release of a list of every row (read untimed) beside dropping the raw rows (read untimed),
// at state.range(0) rows.
void Release_List(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Filled& f = FilledDatabase(count);
  V_WorkSpace reader;
  reader.ConnectTo(f.db.db.get());
  RawReader raw(f.db.File());
  SideBySide sides(state);
  BothReads read;
  for (auto _ : state) {
    V_BenchItem example;
    read.list.reset(reader.MultiFind(&example, 100, false));
    if (!read.list || read.list->GetAnzahl() != count) state.SkipWithError("multifind failed");
    read.rows = raw.Read();
    if (read.rows.size() != static_cast<size_t>(count)) state.SkipWithError("select failed");
    sides.Run([&] { read.list.reset(); }, [&] { std::vector<PlainRow>().swap(read.rows); });
  }
  sides.Report();
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(Select_MultiFind)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Select_RawSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Find_IdentityMap)->Unit(benchmark::kNanosecond);
BENCHMARK(InsertOneTransaction)
    ->ArgName("postgres")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1.0);
BENCHMARK(MultiFindAllRows)
    ->ArgNames({"postgres", "rows"})
    ->ArgsProduct({{0, 1}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(Release_List)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
