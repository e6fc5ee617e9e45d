// The supply subsystem against SQLite itself, side by side in one run (SideBySide.h), on a database
// with a time-stamp row for each of the 30 watched tables and 10,000 glasses:
//
// - Supplier_CachedGet: GetGlas by kid with the row in the workspace and its data object built,
//   beside the workspace's identity-map Find of that row. Target: at most 2 times.
// - Service52_NothingChanged: service 52 when nothing changed (one maximum query), beside SQLite
//   preparing, stepping and finalizing the same maximum query. Target: at most 3 times.
// - Service51_NothingChanged: service 51 when nothing changed (the stamp rows once, then each
//   table's row by name), beside SQLite reading the stamp rows once and the 30 rows by table name.
//   Target: at most 3 times.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SideBySide.h"
#include "bo/component/VGlasBoGlas.h"
#include "dbl/VDbValueCodec.h"
#include "service/Orvan.h"
#include "service/VGlasBOListenHelper.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasReloadTables.h"
#include "supply/VGlasServiceReloadAgent.h"

namespace {

// Also the modulus that closes the ring of follow-on glasses in FillGlasses.
constexpr int kGlasses = 10000;

// One database for the three benchmarks, shared through Db(). They rely on nothing being written
// after the constructor, since a new time stamp would turn "nothing changed" into a change.
struct SupplyDatabase {
  std::string folder = BenchTempFolder("supplybench");
  IOrvan* orvan = nullptr;
  // The kids in insertion order, kept so that Supplier_CachedGet can ask for rows that are known
  // to exist.
  std::vector<V_ID> kids;

  SupplyDatabase() {
    V_Error error;
    InitOrvan(error);
    orvan = VGetOrvanServiceProvider();
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"bench.db")));
    open.AddValue(L"s_apppath", X_String(V_DbValueCodec::FromUtf8(folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    delete orvan->ExecuteService(14, &open, &error);
    delete orvan->ExecuteService(17, nullptr, &error);
    // The glasses go in before the stamps and the first check, so the remembered state already
    // covers them.
    FillGlasses();
    // Writes one row for each entry of kGlasReloadTables. Service51_NothingChanged counts on this
    // when it expects exactly 30 rows.
    for (const V_GlasReloadTable& table : kGlasReloadTables) {
      V_GlasBOListenHelper::UpdateTableTimeStamp(table.tableName, V_DateTime::GetActualDateTime(), Workspace());
    }
    // The first checks remember every table and the newest time.
    V_Error ignored;
    // Without this call a first measured check could answer that something changed, which the
    // benchmarks treat as an error. The reply itself is of no use here.
    delete orvan->ExecuteService(52, nullptr, &ignored);
  }
  // Releases the instances first and then removes the folder, so that the database file is no
  // longer held open by them.
  ~SupplyDatabase() {
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  IWorkSpace* Workspace() const { return orvan->GetWorkSpace(); }
  std::string File() const { return folder + "/bench.db"; }

  void FillGlasses() {
    sqlite3* raw = OpenRaw(File());
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO \"GLAS_GLAS\" (\"GGL_ID\", \"GGL_MODDATE\", \"GGL_MODUSER\", \"GGL_CLASSNAME\", "
                       "\"GGL_IDLIEFERANT\", \"GGL_KURZBEZ\", \"GGL_LANGBEZ\", \"GGL_AKTIV\", \"GGL_WAERMESCHUTZ\", "
                       "\"GGL_SONNENSCHUTZ\", \"GGL_SREINIGEND\", \"GGL_ENTSPIEGELT\", \"GGL_VERSPIEGELT\", "
                       "\"GGL_GEWICHT\", \"GGL_SORTKENNUNG\", \"GGL_SKIZZENNR\", \"GGL_LIEFERZEIT\", "
                       "\"GGL_IDFOLGEGLAS\", \"GGL_DICKEN\") "
                       "VALUES (?1, ?2, ?3, 'V_GlasEinfachGlas', 500, ?4, ?5, 1, 1, 0, 0, 0, 0, ?6, 'G', 'S-1', 3, "
                       "?7, '/4/')",
                       -1, &insert, nullptr);
    // A single transaction spares a separate commit for each of the 10,000 rows.
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const std::string stamp = V_DbValueCodec::FormatTimestamp(V_DateTime(2024, 5, 1).GetMilliseconds());
    for (int i = 0; i < kGlasses; ++i) {
      const std::int64_t kid = 9000000000000LL + i;
      kids.push_back(V_ID(kid));
      const std::string kurz = "F" + std::to_string(100000 + i);
      const std::string lang = "Floatglas 4 mm " + std::to_string(i);
      sqlite3_bind_int64(insert, 1, kid);
      sqlite3_bind_text(insert, 2, stamp.data(), static_cast<int>(stamp.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(insert, 3, 7);
      sqlite3_bind_text(insert, 4, kurz.data(), static_cast<int>(kurz.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 5, lang.data(), static_cast<int>(lang.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(insert, 6, 10.0);
      // Links each glass to the next one and the last back to the first: for i = 9999, (9999 + 1)
      // % 10000 is 0, so the id is 9000000000000. The reference thus points to a glass of this
      // fill in all rows.
      sqlite3_bind_int64(insert, 7, 9000000000000LL + (i + 1) % kGlasses);
      // A failed insert throws out of the constructor, so no benchmark measures a partly filled
      // table.
      if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(raw));
      sqlite3_reset(insert);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close_v2(raw);
  }
};

// Built by the first benchmark that runs, before its timed loop, and then reused by the others.
SupplyDatabase& Db() {
  static SupplyDatabase db;
  return db;
}

// The supplier is made once and kept across the loop, so what the warm-up pass loads through it is
// there for the measured calls.
void Supplier_CachedGet(benchmark::State& state) {
  SupplyDatabase& db = Db();
  IWorkSpace* ws = db.Workspace();
  V_GlasDataSupplier supplier(ws);
  for (const V_ID& kid : db.kids) {  // every row in the workspace, its data object built
    if (supplier.GetGlas(kid, false) == nullptr) state.SkipWithError("row missing");
  }
  SideBySide side(state);
  std::size_t i = 0;
  for (auto _ : state) {
    // Walks through the kids in turn and starts again after 10,000, so successive passes ask for
    // different rows and not for one hot entry.
    const V_ID& kid = db.kids[i++ % db.kids.size()];
    side.Run(
        [&] {
          if (supplier.GetGlas(kid, false) == nullptr) state.SkipWithError("get failed");
        },
        [&] {
          // Find takes an object as its key, so a probe carrying only the kid is enough. Building
          // it belongs to the raw side's measured work.
          V_GlasBO_Glas probe;
          probe.SetKid(kid);
          if (ws->Find(&probe) == nullptr) state.SkipWithError("find failed");
        });
  }
  side.Report();
}

void Service52_NothingChanged(benchmark::State& state) {
  SupplyDatabase& db = Db();
  sqlite3* raw = OpenRaw(db.File());
  SideBySide side(state);
  for (auto _ : state) {
    side.Run(
        [&] {
          V_Error error;
          std::unique_ptr<V_ExchangeItemClass> reply(db.orvan->ExecuteService(52, nullptr, &error));
          const V_ExchangeValue* reload = reply ? reply->GetItemValue(L"reload") : nullptr;
          // The test wants a reply with reload present and false; a missing reply or value is an
          // error too.
          if (reload == nullptr || reload->GetBoolValue()) state.SkipWithError("service 52 found a change");
        },
        [&] {
          sqlite3_stmt* s = nullptr;
          // Prepare and finalize stay inside the measured part on purpose of the comparison: the
          // raw side pays for compiling the query in each pass.
          sqlite3_prepare_v2(raw, "SELECT MAX(\"GTT_TABLETIME\") AS \"Timestamp\" FROM \"GLAS_TABLETIMESTAMP\"", -1, &s,
                             nullptr);
          // MAX without GROUP BY yields one row even for an empty table, with NULL in it, so the
          // row alone would not prove that a stamp exists.
          if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) == SQLITE_NULL) state.SkipWithError("raw");
          // Reads the value and keeps the compiler from dropping the read. It must come before the
          // finalize, which ends the life of the text.
          benchmark::DoNotOptimize(sqlite3_column_text(s, 0));
          sqlite3_finalize(s);
        });
  }
  side.Report();
  sqlite3_close_v2(raw);
}

void Service51_NothingChanged(benchmark::State& state) {
  SupplyDatabase& db = Db();
  sqlite3* raw = OpenRaw(db.File());
  SideBySide side(state);
  for (auto _ : state) {
    side.Run(
        [&] {
          V_Error error;
          std::unique_ptr<V_ExchangeItemClass> reply(db.orvan->ExecuteService(51, nullptr, &error));
          const V_ExchangeValue* reload = reply ? reply->GetItemValue(L"reload") : nullptr;
          if (reload == nullptr || reload->GetBoolValue()) state.SkipWithError("service 51 found a change");
        },
        [&] {
          sqlite3_stmt* all = nullptr;
          sqlite3_prepare_v2(raw,
                             "SELECT \"GTT_ID\", \"GTT_MODDATE\", \"GTT_MODUSER\", \"GTT_TABLENAME\", "
                             "\"GTT_TABLETIME\", \"GTT_BLOB\" FROM \"GLAS_TABLETIMESTAMP\"",
                             -1, &all, nullptr);
          // Counted during the first query but tested only after the second, so both raw queries
          // run in full before an error is set.
          int rows = 0;
          while (sqlite3_step(all) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(all, 3));
            ++rows;
          }
          sqlite3_finalize(all);
          sqlite3_stmt* one = nullptr;
          // Prepared once and then used for the 30 lookups, with only the name bound anew.
          sqlite3_prepare_v2(raw,
                             "SELECT \"GTT_ID\", \"GTT_MODDATE\", \"GTT_MODUSER\", \"GTT_TABLENAME\", "
                             "\"GTT_TABLETIME\", \"GTT_BLOB\" FROM \"GLAS_TABLETIMESTAMP\" WHERE \"GTT_TABLENAME\" = ?",
                             -1, &one, nullptr);
          for (const V_GlasReloadTable& table : kGlasReloadTables) {
            const std::string name = V_LStringW(table.tableName).ToUtf8();
            sqlite3_bind_text(one, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(one) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(one, 1));
            // Needed before the next bind, because the step above stops on a row and leaves the
            // statement active.
            sqlite3_reset(one);
          }
          sqlite3_finalize(one);
          // The number is written out here, so it must follow the length of kGlasReloadTables if
          // that list changes.
          if (rows != 30) state.SkipWithError("raw rows");
        });
  }
  side.Report();
  sqlite3_close_v2(raw);
}

}  // namespace

// No unit is set, so this result appears in the library's default, nanoseconds, while the two
// service benchmarks below use microseconds.
BENCHMARK(Supplier_CachedGet)->UseManualTime();
BENCHMARK(Service52_NothingChanged)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service51_NothingChanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
