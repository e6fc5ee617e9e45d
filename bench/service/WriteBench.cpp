// Service 23 (insert) and service 24 (update) per call, inside the library, beside raw SQLite doing
// the same work, on tables of 1,000, 10,000 and 100,000 standard products (GLAS_GLASUSERPRODUKT).
//
// Both sides have a database of their own with the same rows and the same settings (WAL,
// synchronous=FULL). The library side calls the service handler on a workspace (request items
// built before the timing) that holds the table's time-stamp row, as after a list. The raw side
// uses prepared statements only and per call:
//   insert: BEGIN IMMEDIATE; INSERT of the row (values converted from the same value types, the
//           stamp formatted); the time-stamp row's upsert; COMMIT.
//   update: the row read by kid into the same value types (the service reads the stored object
//           first); BEGIN IMMEDIATE; the UPDATE of every column with the stamp computed in the
//           statement; the time-stamp row's upsert; COMMIT.
// Each benchmark runs a fixed number of calls, so that both sides write the same rows.
//
// At the end a table gives, per row count, library and raw per call and their ratio (target: at
// most 1.3). On a busy machine run it more than once:
//   service_write_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//                       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"
#include "service/VBOServiceAgent.h"
#include "service/VDataBaseServiceAgent.h"
#include "service/VGlasBOFactory.h"
#include "service/VGlasBOListenHelper.h"

namespace {

constexpr int kCalls = 3000;
constexpr int kStandardProdukt = 22;
constexpr const wchar_t* kTable = L"GLAS_GLASUSERPRODUKT";
const int kRowCounts[] = {1000, 10000, 100000};

std::string TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "writebench-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = ::mkdtemp(buffer.data());
  return made != nullptr ? std::string(made) : std::string("/tmp");
}

// The values of product i; `round` changes the texts for updates.
struct Product {
  std::wstring kurzBez, langBez, bezeichnungT;
  bool aktiv;
  std::int64_t gruppe, vorlage;
};
Product ProductValues(int i, int round = 0) {
  const std::wstring r = round == 0 ? L"" : L" r" + std::to_wstring(round);
  return Product{L"K" + std::to_wstring(100000 + i),
                 L"Isolierglas Zweifach " + std::to_wstring(i) + L" W\u00e4rmeschutz" + r,
                 L"Standardprodukt " + std::to_wstring(i) + r,
                 i % 2 == 0,
                 500 + i % 10,
                 90000 + i};
}

V_ExchangeItemClass* ProductItem(const Product& p) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"kurzbez", X_String(V_LStringW(p.kurzBez)));
  bo->AddValue(L"langbez", X_String(V_LStringW(p.langBez)));
  bo->AddValue(L"bezeichnungt", X_String(V_LStringW(p.bezeichnungT)));
  bo->AddValue(L"aktiv", X_Bool(p.aktiv));
  bo->AddValue(L"id_produktgruppe", X_Id(V_ID(p.gruppe)));
  bo->AddValue(L"id_produktvorlage", X_Id(V_ID(p.vorlage)));
  return bo;
}

std::unique_ptr<V_ExchangeItemClass> Request() {
  auto request = std::make_unique<V_ExchangeItemClass>(L"request");
  request->AddValue(L"classnr", X_Int32(kStandardProdukt));
  return request;
}

bool Ok(const V_ExchangeItemClass* reply) {
  const V_ExchangeValue* ret = reply != nullptr ? reply->GetItemValue(L"b_ret") : nullptr;
  return ret != nullptr && ret->GetBoolValue();
}

// A database of this build's tables with `rows` products and the product table's time-stamp row,
// written through the library; open with a workspace of user 7.
struct LibraryDb {
  std::string folder = TempFolder();
  IDataBase* db = VCreateDataBase();  // owned
  V_WorkSpace ws;
  std::vector<V_ID> kids;
  int next = 0;  // the number of the next product to insert

  explicit LibraryDb(int rows) : next(rows) {
    db->Open(L"write.db", V_DbValueCodec::FromUtf8(folder), L"", true);
    V_PtrArray<V_DataContainerDef> defs(false);
    for (V_DataContainerDef* def : V_DataBaseServiceAgent::CreateContainerDefList(defs)) {
      db->RegisterDataContainerDef(def);
    }
    ws.SetCurUser(V_ID(7));
    ws.ConnectTo(db);
    ws.Begin(V_LockList());
    for (int i = 0; i < rows; ++i) {
      std::unique_ptr<V_ExchangeItemClass> item(ProductItem(ProductValues(i)));
      IStorable* product = V_GlasBOFactory::CreateFromExchangeItem<V_GlasBO_GlasStandardProdukt>(item.get(), &ws);
      kids.push_back(product->GetKid());
      ws.Insert(product);
    }
    ws.Commit();
    V_GlasBOListenHelper::UpdateTableTimeStamp(kTable, V_WorkSpace::GetStampClock(), &ws);
    // As in a host that listed the table before: the list cache's read mapped the time-stamp row
    // into the workspace, so every write brings that object in line too.
    V_GlasBOListenHelper::GetTableStamp(kTable, &ws);
  }
  ~LibraryDb() {
    ws.DisConnect();
    db->Close();
    delete db;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string File() const { return folder + "/write.db"; }
};

// The raw side: a copy of a library database made before any timed call, opened by SQLite itself.
struct RawDb {
  std::string folder = TempFolder();
  sqlite3* db = nullptr;
  std::vector<std::int64_t> kids;
  std::int64_t nextKid = 8000000000000LL;  // far from the library's kids
  int next = 0;

  RawDb(const LibraryDb& source, int rows) : next(rows) {
    // The library's connection keeps the file in WAL mode; a backup copies what is committed.
    sqlite3* from = nullptr;
    sqlite3_open_v2(source.File().c_str(), &from, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2((folder + "/raw.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(db, "main", from, "main");
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    sqlite3_close_v2(from);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF; PRAGMA cache_size=-4096; "
                 "PRAGMA busy_timeout=5000",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"GUP_ID\" FROM \"GLAS_GLASUSERPRODUKT\" ORDER BY \"GUP_ID\"", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) kids.push_back(sqlite3_column_int64(select, 0));
    sqlite3_finalize(select);
  }
  ~RawDb() {
    sqlite3_close_v2(db);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

struct Databases {
  std::unique_ptr<LibraryDb> library;
  std::unique_ptr<RawDb> raw;
};

std::map<int, Databases>& AllDatabases() {
  static std::map<int, Databases> all;
  return all;
}

Databases& DatabasesOf(int rows) {
  Databases& d = AllDatabases()[rows];
  if (!d.library) {
    d.library = std::make_unique<LibraryDb>(rows);
    d.raw = std::make_unique<RawDb>(*d.library, rows);
    ::sync();  // what the setup wrote goes to disk now, not in the first timed commits
  }
  return d;
}

// --- the library ---------------------------------------------------------------------------------

void Insert_Service23(benchmark::State& state, int rows) {
  LibraryDb& w = *DatabasesOf(rows).library;
  V_BOServiceAgent* agent = V_BOServiceAgent::Instance();
  std::vector<std::unique_ptr<V_ExchangeItemClass>> requests;
  for (int i = 0; i < kCalls; ++i) {
    requests.push_back(Request());
    requests.back()->AddItem(ProductItem(ProductValues(w.next++)));
  }
  size_t call = 0;
  for (auto _ : state) {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(agent->InsertBO(requests[call++].get(), error, w.db, &w.ws));
    if (!Ok(reply.get())) state.SkipWithError("service 23 failed");
  }
  state.SetItemsProcessed(state.iterations());
}

void Update_Service24(benchmark::State& state, int rows) {
  LibraryDb& w = *DatabasesOf(rows).library;
  V_BOServiceAgent* agent = V_BOServiceAgent::Instance();
  static int round = 0;
  ++round;
  std::vector<std::unique_ptr<V_ExchangeItemClass>> requests;
  for (int i = 0; i < kCalls; ++i) {
    const int at = (i * 7919) % rows;  // spread over the table
    requests.push_back(Request());
    requests.back()->AddValue(L"kid", X_Id(w.kids[static_cast<size_t>(at)]));
    requests.back()->AddItem(ProductItem(ProductValues(at, round)));
  }
  size_t call = 0;
  for (auto _ : state) {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(agent->UpdateBO(requests[call++].get(), error, w.db, &w.ws));
    if (!Ok(reply.get())) state.SkipWithError("service 24 failed");
  }
  state.SetItemsProcessed(state.iterations());
}

// --- raw SQLite ----------------------------------------------------------------------------------

constexpr const char* kColumns =
    "\"GUP_ID\", \"GUP_MODDATE\", \"GUP_MODUSER\", \"GUP_KURZBEZ\", \"GUP_LANGBEZ\", \"GUP_BEZEICHNUNGT\", "
    "\"GUP_AKTIV\", \"GUP_IDPRODUKTGRUPPE\", \"GUP_IDPRODUKTVORLAGE\"";
constexpr const char* kLater =
    "CASE WHEN ?2 > IFNULL(strftime('%Y-%m-%d %H:%M:%f', \"GUP_MODDATE\", '+0.001 seconds'), '') "
    "THEN ?2 ELSE strftime('%Y-%m-%d %H:%M:%f', \"GUP_MODDATE\", '+0.001 seconds') END";
constexpr const char* kStampUpsert =
    "INSERT INTO \"GLAS_TABLETIMESTAMP\" (\"GTT_ID\", \"GTT_MODDATE\", \"GTT_MODUSER\", \"GTT_TABLENAME\", "
    "\"GTT_TABLETIME\") VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (\"GTT_TABLENAME\") DO UPDATE SET "
    "\"GTT_MODDATE\" = CASE WHEN ?2 > IFNULL(strftime('%Y-%m-%d %H:%M:%f', \"GTT_MODDATE\", '+0.001 seconds'), '') "
    "THEN ?2 ELSE strftime('%Y-%m-%d %H:%M:%f', \"GTT_MODDATE\", '+0.001 seconds') END, \"GTT_MODUSER\" = ?3, "
    "\"GTT_TABLETIME\" = CASE WHEN ?5 > IFNULL(strftime('%Y-%m-%d %H:%M:%f', \"GTT_TABLETIME\", '+0.001 seconds'), '') "
    "THEN ?5 ELSE strftime('%Y-%m-%d %H:%M:%f', \"GTT_TABLETIME\", '+0.001 seconds') END";

// Prepared statements of the raw side, and the conversions it shares with the library: wide texts
// to UTF-8, millisecond stamps to the stored form.
struct RawStatements {
  sqlite3* db;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* stamp = nullptr;
  sqlite3_stmt* row = nullptr;
  sqlite3_stmt* select = nullptr;
  std::string buffer;

  RawStatements(sqlite3* database, const std::string& rowSql) : db(database) {
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(db, kStampUpsert, -1, &stamp, nullptr);
    sqlite3_prepare_v2(db, rowSql.c_str(), -1, &row, nullptr);
    sqlite3_prepare_v2(
        db, (std::string("SELECT ") + kColumns + " FROM \"GLAS_GLASUSERPRODUKT\" WHERE \"GUP_ID\" = ?1").c_str(), -1,
        &select, nullptr);
  }
  ~RawStatements() {
    for (sqlite3_stmt* s : {begin, commit, stamp, row, select}) sqlite3_finalize(s);
  }
  static bool Run(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    while (rc == SQLITE_ROW) rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
  }
  void Text(sqlite3_stmt* s, int p, const V_LStringW& text) {
    V_DbValueCodec::ToUtf8(text, buffer);
    sqlite3_bind_text64(s, p, buffer.data(), buffer.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  static void Stamp(sqlite3_stmt* s, int p, std::int64_t ms) {
    char text[23];
    V_DbValueCodec::FormatTimestamp(ms, text);
    sqlite3_bind_text(s, p, text, 23, SQLITE_TRANSIENT);
  }
  void BindRow(std::int64_t kid, const Product& p, std::int64_t now) {
    sqlite3_bind_int64(row, 1, kid);
    Stamp(row, 2, now);
    sqlite3_bind_int64(row, 3, 7);
    Text(row, 4, V_LStringW(p.kurzBez));
    Text(row, 5, V_LStringW(p.langBez));
    Text(row, 6, V_LStringW(p.bezeichnungT));
    sqlite3_bind_int(row, 7, p.aktiv ? 1 : 0);
    sqlite3_bind_int64(row, 8, p.gruppe);
    sqlite3_bind_int64(row, 9, p.vorlage);
  }
  bool WriteStamp(std::int64_t kid, std::int64_t now) {
    sqlite3_bind_int64(stamp, 1, kid);
    Stamp(stamp, 2, now);
    sqlite3_bind_int64(stamp, 3, 7);
    Text(stamp, 4, V_LStringW(kTable));
    Stamp(stamp, 5, now);
    return Run(stamp);
  }
};

void Insert_RawSqlite(benchmark::State& state, int rows) {
  RawDb& r = *DatabasesOf(rows).raw;
  RawStatements s(r.db, std::string("INSERT INTO \"GLAS_GLASUSERPRODUKT\" (") + kColumns +
                            ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  std::vector<Product> products;
  for (int i = 0; i < kCalls; ++i) products.push_back(ProductValues(r.next++));
  size_t call = 0;
  for (auto _ : state) {
    const std::int64_t now = V_WorkSpace::GetStampClock().GetMilliseconds();
    bool ok = RawStatements::Run(s.begin);
    s.BindRow(++r.nextKid, products[call++], now);
    ok = RawStatements::Run(s.row) && ok;
    ok = s.WriteStamp(++r.nextKid, now) && ok;
    ok = RawStatements::Run(s.commit) && ok;
    if (!ok) state.SkipWithError("raw insert failed");
  }
  state.SetItemsProcessed(state.iterations());
}

void Update_RawSqlite(benchmark::State& state, int rows) {
  RawDb& r = *DatabasesOf(rows).raw;
  RawStatements s(r.db,
                  std::string("UPDATE \"GLAS_GLASUSERPRODUKT\" SET \"GUP_MODDATE\" = ") + kLater +
                      ", \"GUP_MODUSER\" = ?3, \"GUP_KURZBEZ\" = ?4, \"GUP_LANGBEZ\" = ?5, \"GUP_BEZEICHNUNGT\" = ?6, "
                      "\"GUP_AKTIV\" = ?7, \"GUP_IDPRODUKTGRUPPE\" = ?8, \"GUP_IDPRODUKTVORLAGE\" = ?9 "
                      "WHERE \"GUP_ID\" = ?1 RETURNING \"GUP_MODDATE\"");
  static int round = 0;
  ++round;
  std::vector<std::pair<std::int64_t, Product>> updates;
  for (int i = 0; i < kCalls; ++i) {
    const int at = (i * 7919) % rows;
    updates.emplace_back(r.kids[static_cast<size_t>(at)], ProductValues(at, round));
  }
  size_t call = 0;
  for (auto _ : state) {
    const auto& [kid, product] = updates[call++];
    // The stored row, read into the value types the business object holds.
    sqlite3_bind_int64(s.select, 1, kid);
    bool ok = sqlite3_step(s.select) == SQLITE_ROW;
    if (ok) {
      X_Id id(V_ID(sqlite3_column_int64(s.select, 0)));
      std::int64_t ms = 0;
      V_DbValueCodec::ParseTimestamp(reinterpret_cast<const char*>(sqlite3_column_text(s.select, 1)),
                                     static_cast<size_t>(sqlite3_column_bytes(s.select, 1)), ms);
      X_DateTime modDate(V_DateTime::FromMilliseconds(ms));
      X_String texts[3];
      for (int c = 0; c < 3; ++c) {
        texts[c] = V_DbValueCodec::FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.select, 3 + c)),
                                            static_cast<size_t>(sqlite3_column_bytes(s.select, 3 + c)));
      }
      benchmark::DoNotOptimize(id);
      benchmark::DoNotOptimize(modDate);
      benchmark::DoNotOptimize(texts);
    }
    sqlite3_reset(s.select);
    const std::int64_t now = V_WorkSpace::GetStampClock().GetMilliseconds();
    ok = RawStatements::Run(s.begin) && ok;
    s.BindRow(kid, product, now);
    ok = RawStatements::Run(s.row) && ok;
    ok = s.WriteStamp(++r.nextKid, now) && ok;
    ok = RawStatements::Run(s.commit) && ok;
    if (!ok) state.SkipWithError("raw update failed");
  }
  state.SetItemsProcessed(state.iterations());
}

// Prints the runs as the console does and keeps each one's time per call for the closing table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // The single runs, or with --benchmark_report_aggregates_only their median.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      std::string name = run.run_name.function_name + run.run_name.args;  // the function and its row count
      const double calls = static_cast<double>(run.iterations);
      m_times[name].push_back(run.real_accumulated_time / calls * 1e6);
      m_cpu[name].push_back(run.cpu_accumulated_time / calls * 1e6);
    }
  }
  // Per row count and service: library and raw per call (the median of the repetitions), and their
  // ratio; the same for the processor time of this process (without the waits for the disk).
  void PrintTable() const {
    std::printf("\n%-8s %9s %14s %14s %7s %12s %12s %7s\n", "service", "rows", "library us", "raw us", "ratio",
                "lib cpu us", "raw cpu us", "ratio");
    for (const char* service : {"Insert", "Update"}) {
      for (const int rows : kRowCounts) {
        std::string suffix = "/";
        suffix += std::to_string(rows);
        const std::string libraryName =
            std::string(service) + (service[0] == 'I' ? "_Service23" : "_Service24") + suffix;
        const std::string rawName = std::string(service) + "_RawSqlite" + suffix;
        const double library = Median(m_times, libraryName);
        const double raw = Median(m_times, rawName);
        const double libraryCpu = Median(m_cpu, libraryName);
        const double rawCpu = Median(m_cpu, rawName);
        if (library <= 0 || raw <= 0 || rawCpu <= 0) continue;
        std::printf("%-8s %9d %14.1f %14.1f %7.2f %12.1f %12.1f %7.2f\n", service[0] == 'I' ? "23" : "24", rows,
                    library, raw, library / raw, libraryCpu, rawCpu, libraryCpu / rawCpu);
      }
    }
  }

 private:
  static double Median(const std::map<std::string, std::vector<double>>& times, const std::string& name) {
    auto found = times.find(name);
    if (found == times.end() || found->second.empty()) return 0;
    std::vector<double> t = found->second;
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
  }
  std::map<std::string, std::vector<double>> m_times;  // real time per call, per benchmark
  std::map<std::string, std::vector<double>> m_cpu;    // processor time per call
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Interleaved per row count: the library's call, then the raw one, on tables of the same size.
  for (const int rows : kRowCounts) {
    std::string n = "/";
    n += std::to_string(rows);
    benchmark::RegisterBenchmark(("Insert_Service23" + n).c_str(), Insert_Service23, rows)
        ->Iterations(kCalls)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Insert_RawSqlite" + n).c_str(), Insert_RawSqlite, rows)
        ->Iterations(kCalls)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Update_Service24" + n).c_str(), Update_Service24, rows)
        ->Iterations(kCalls)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Update_RawSqlite" + n).c_str(), Update_RawSqlite, rows)
        ->Iterations(kCalls)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTable();
  benchmark::Shutdown();
  AllDatabases().clear();
  return 0;
}
