// The generic business-object services against SQLite itself, side by side, on a database of
// 10,000 standard products (GLAS_GLASUSERPRODUKT, written by SQLite itself) and one supplier:
//
// - List_Service19Cold: service 19 for class number 22 with an empty list cache (emptied before each
//   call, untimed): the table read through the workspace, the list kept, the reply built and
//   deleted. List_Service19Cached: the same request answered from the cache (one read of the
//   table's time-stamp row), reply built and deleted. List_RawSqlite: the same SELECT (same columns,
//   same order) stepped and every column decoded into a plain struct of the same value types.
//   Targets: cached at least 20 times faster than cold; cold at most 3 times the raw select.
//   List_Service19ColdWithRelease: cold with the release of the list kept before timed as well.
//   List_Part...: the pieces of the service, for finding where its time goes.
// - Get_Service21ByKid: service 21 by kid over all 10,000 products in turn (a re-read each).
// - Services 23 and 24 per call: service_write_bench (WriteBench.cpp).
//
// - Service19_Uncached/N, Service19_Cached/N, Release_KeptListAndReply/N, Release_ReplyFromCache/N:
//   service 19 and the releases at 1,000 to 100,000 products, each beside the raw read in the same
//   run (SideBySide.h); see Service19 below and bench/README.md.
// - Memory_Class22Row: the bytes a row of class 22 costs (run it in a process of its own).
//
// On a busy machine compare medians of interleaved runs:
//   service_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SideBySide.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"
#include "fnd/VMemory.h"
#include "service/Orvan.h"
#include "service/VBOServiceAgent.h"
#include "service/VDataBaseServiceAgent.h"
#include "service/VGlasBOFactory.h"
#include "service/VGlasBOListenHelper.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "service/dispatch/VOrvanServiceProvider.h"

namespace {

constexpr int kProducts = 10000;
constexpr int kStandardProdukt = 22;
constexpr const wchar_t* kTable = L"GLAS_GLASUSERPRODUKT";

std::string TempFolder() { return BenchTempFolder("servicebench"); }

std::unique_ptr<V_ExchangeItemClass> Request(int classNr) {
  auto request = std::make_unique<V_ExchangeItemClass>(L"request");
  request->AddValue(L"classnr", X_Int32(classNr));
  return request;
}

bool Ok(const V_ExchangeItemClass* reply) {
  const V_ExchangeValue* ret = reply != nullptr ? reply->GetItemValue(L"b_ret") : nullptr;
  return ret != nullptr && ret->GetBoolValue();
}

// Waits until the clock has passed every stamp written so far, so that a list loaded now is valid.
void AwaitStamps(IWorkSpace* ws) {
  V_GlasBO_TableTimeStamp all;
  std::unique_ptr<IStorableSequenz> rows(ws->MultiFind(&all, 100, false));
  V_DateTime newest;
  for (int i = 0; rows && i < rows->GetAnzahl(); ++i) {
    if (newest < rows->GetElement(i)->GetTimestamp()) newest = rows->GetElement(i)->GetTimestamp();
  }
  while (!(newest < V_DateTime::GetActualDateTime())) ::usleep(500);
}

// The provider with an open database of `count` standard products and one supplier.
struct ReadDatabase {
  std::string folder = TempFolder();
  IOrvan* orvan = nullptr;
  std::vector<V_ID> kids;
  int count = kProducts;

  explicit ReadDatabase(int products = kProducts) : count(products) {
    V_Error error;
    InitOrvan(error);
    orvan = VGetOrvanServiceProvider();
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"bench.db")));
    open.AddValue(L"s_apppath", X_String(V_DbValueCodec::FromUtf8(folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    delete orvan->ExecuteService(14, &open, &error);
    delete orvan->ExecuteService(17, nullptr, &error);

    auto supplier = Request(2);
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"datengeber", X_String(V_LStringW(L"DG")));
    bo->AddValue(L"kurzbez", X_String(V_LStringW(L"GLASCO")));
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Glas & Co")));
    supplier->AddItem(bo);
    delete orvan->ExecuteService(23, supplier.get(), &error);

    FillProducts();
    IWorkSpace* ws = orvan->GetWorkSpace();
    V_GlasBOListenHelper::UpdateTableTimeStamp(kTable, V_DateTime::GetActualDateTime(), ws);
    AwaitStamps(ws);
  }
  // The products, written by SQLite itself in one transaction (what is measured is their reading),
  // with values like a host's products and kids far from those the library hands out.
  void FillProducts() {
    sqlite3* raw = OpenRaw(File());
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO \"GLAS_GLASUSERPRODUKT\" (\"GUP_ID\", \"GUP_MODDATE\", \"GUP_MODUSER\", "
                       "\"GUP_KURZBEZ\", \"GUP_LANGBEZ\", \"GUP_BEZEICHNUNGT\", \"GUP_AKTIV\", "
                       "\"GUP_IDPRODUKTGRUPPE\", \"GUP_IDPRODUKTVORLAGE\") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                       -1, &insert, nullptr);
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const std::string stamp = V_DbValueCodec::FormatTimestamp(V_DateTime(2024, 5, 1).GetMilliseconds());
    for (int i = 0; i < count; ++i) {
      const std::int64_t kid = 9000000000000LL + i;
      kids.push_back(V_ID(kid));
      const std::string kurz = "K" + std::to_string(100000 + i);
      const std::string lang = "Isolierglas Zweifach " + std::to_string(i) + " W\xc3\xa4rmeschutz";
      const std::string bez = "Standardprodukt " + std::to_string(i);
      sqlite3_bind_int64(insert, 1, kid);
      sqlite3_bind_text(insert, 2, stamp.data(), static_cast<int>(stamp.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(insert, 3, 7);
      sqlite3_bind_text(insert, 4, kurz.data(), static_cast<int>(kurz.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 5, lang.data(), static_cast<int>(lang.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 6, bez.data(), static_cast<int>(bez.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 7, i % 2 == 0 ? 1 : 0);
      sqlite3_bind_int64(insert, 8, 500 + i % 10);
      sqlite3_bind_int64(insert, 9, 90000 + i);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close_v2(raw);
  }
  ~ReadDatabase() {
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string File() const { return folder + "/bench.db"; }
};

// The one open read database (the provider holds one database at a time): of `count` products,
// made anew when another count is asked for.
std::unique_ptr<ReadDatabase>& ReadDb(int count = kProducts) {
  static std::unique_ptr<ReadDatabase> db;
  if (db && db->count != count) db.reset();
  if (!db) db = std::make_unique<ReadDatabase>(count);
  return db;
}

// --- lists ---------------------------------------------------------------------------------------

void List_Service19Cold(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  auto request = Request(kStandardProdukt);
  V_GlasBOListenHelper& cache = V_BOServiceAgent::Instance()->GetListenHelper();
  for (auto _ : state) {
    state.PauseTiming();
    cache.Reset();
    state.ResumeTiming();
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(db.orvan->ExecuteService(19, request.get(), &error));
    if (!Ok(reply.get()) || reply->GetItemSequence(L"liste")->GetCount() != kProducts) {
      state.SkipWithError("service 19 failed");
    }
  }
  state.SetItemsProcessed(state.iterations() * kProducts);
}

// As cold, with the release of the list kept before timed too: what a call pays that finds its list
// stale (the old list and its exchange form are deleted, the table read again).
void List_Service19ColdWithRelease(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  auto request = Request(kStandardProdukt);
  V_GlasBOListenHelper& cache = V_BOServiceAgent::Instance()->GetListenHelper();
  for (auto _ : state) {
    cache.Reset();
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(db.orvan->ExecuteService(19, request.get(), &error));
    if (!Ok(reply.get()) || reply->GetItemSequence(L"liste")->GetCount() != kProducts) {
      state.SkipWithError("service 19 failed");
    }
  }
  state.SetItemsProcessed(state.iterations() * kProducts);
}

void List_Service19Cached(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  auto request = Request(kStandardProdukt);
  V_Error error;
  delete db.orvan->ExecuteService(19, request.get(), &error);  // fills the cache
  V_GlasBOListenHelper& cache = V_BOServiceAgent::Instance()->GetListenHelper();
  IStorableSequenz* cached = cache.GetListe(kTable, L"", db.orvan->GetWorkSpace());
  if (cached == nullptr) state.SkipWithError("the list was not cached");
  for (auto _ : state) {
    std::unique_ptr<V_ExchangeItemClass> reply(db.orvan->ExecuteService(19, request.get(), &error));
    if (!Ok(reply.get()) || reply->GetItemSequence(L"liste")->GetCount() != kProducts) {
      state.SkipWithError("service 19 failed");
    }
  }
  if (cache.GetListe(kTable, L"", db.orvan->GetWorkSpace()) != cached) state.SkipWithError("the cache was left");
  state.SetItemsProcessed(state.iterations() * kProducts);
}

// The parts of service 19: the cached reply built (its deletion untimed), the table read by the
// workspace alone, the read of the time-stamp row that a cache hit costs.
void List_PartReplyFromCache(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  auto request = Request(kStandardProdukt);
  V_Error error;
  delete db.orvan->ExecuteService(19, request.get(), &error);
  for (auto _ : state) {
    std::unique_ptr<V_ExchangeItemClass> reply(db.orvan->ExecuteService(19, request.get(), &error));
    if (!Ok(reply.get())) state.SkipWithError("service 19 failed");
    state.PauseTiming();
    reply.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kProducts);
}

void List_PartMultiFind(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  for (auto _ : state) {
    V_GlasBO_GlasStandardProdukt example;
    example.SetDefaultSortColumn(true);
    std::unique_ptr<IStorableSequenz> list(db.orvan->GetWorkSpace()->MultiFind(&example, 100, false));
    if (!list || list->GetAnzahl() != kProducts) state.SkipWithError("multifind failed");
  }
  state.SetItemsProcessed(state.iterations() * kProducts);
}

void List_PartTimeStampRow(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  for (auto _ : state) {
    V_GlasBO_TableTimeStamp example;
    example.SetChangedTableName(kTable);
    benchmark::DoNotOptimize(db.orvan->GetWorkSpace()->FindAndReload(&example));
  }
}

struct PlainProduct {
  std::int64_t kid = 0;
  V_DateTime modDate;
  std::int64_t modUser = 0;
  V_LStringW kurzBez;
  V_LStringW langBez;
  V_LStringW bezeichnungT;
  std::int32_t aktiv = 0;
  std::int64_t idProduktGruppe = 0;
  std::int64_t idProduktVorlage = 0;
};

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

// The raw side of service 19: the same SELECT (same columns, same order) stepped and every column
// decoded into plain rows of the same value types.
struct RawProductReader {
  sqlite3* raw = nullptr;
  sqlite3_stmt* select = nullptr;
  explicit RawProductReader(const std::string& file) : raw(OpenRaw(file)) {
    sqlite3_prepare_v2(raw,
                       "SELECT \"GUP_ID\", \"GUP_MODDATE\", \"GUP_MODUSER\", \"GUP_KURZBEZ\", \"GUP_LANGBEZ\", "
                       "\"GUP_BEZEICHNUNGT\", \"GUP_AKTIV\", \"GUP_IDPRODUKTGRUPPE\", \"GUP_IDPRODUKTVORLAGE\" "
                       "FROM \"GLAS_GLASUSERPRODUKT\" ORDER BY \"GUP_KURZBEZ\" ASC, \"GUP_ID\" ASC",
                       -1, &select, nullptr);
  }
  ~RawProductReader() {
    sqlite3_finalize(select);
    sqlite3_close_v2(raw);
  }
  RawProductReader(const RawProductReader&) = delete;
  RawProductReader& operator=(const RawProductReader&) = delete;

  std::vector<PlainProduct> Read() {
    std::vector<PlainProduct> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
      PlainProduct& r = rows.emplace_back();
      r.kid = sqlite3_column_int64(select, 0);
      r.modDate = ColumnStamp(select, 1);
      r.modUser = sqlite3_column_int64(select, 2);
      r.kurzBez = ColumnText(select, 3);
      r.langBez = ColumnText(select, 4);
      r.bezeichnungT = ColumnText(select, 5);
      r.aktiv = sqlite3_column_int(select, 6);
      r.idProduktGruppe = sqlite3_column_int64(select, 7);
      r.idProduktVorlage = sqlite3_column_int64(select, 8);
    }
    sqlite3_reset(select);
    return rows;
  }
};

void List_RawSqlite(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  RawProductReader raw(db.File());
  for (auto _ : state) {
    std::vector<PlainProduct> rows = raw.Read();
    if (rows.size() != static_cast<size_t>(kProducts)) state.SkipWithError("select failed");
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kProducts);
}

// --- service 19 side by side at 1,000, 10,000 and 100,000 rows ------------------------------------

size_t ListSize(const V_ExchangeItemClass* reply) {
  const V_ExchangeItemSequence* liste = Ok(reply) ? reply->GetItemSequence(L"liste") : nullptr;
  return liste != nullptr ? static_cast<size_t>(liste->GetCount()) : 0;
}

enum class ListCase { Uncached, Cached, ReleaseKept, ReleaseReply };

// Service 19 for class 22 on a database of state.range(0) products, beside the raw read of the same
// rows, in one of four cases:
// - Uncached: the call with an empty list cache (emptied untimed): the table read, the list and its
//   exchange form kept, the reply built. Raw: the rows read. Replies and rows dropped untimed.
// - Cached: the same request answered from the cache. Raw: the rows read (the counters' ratio is
//   then cached / raw; compare the time with Uncached for cached / uncached).
// - ReleaseKept: the release of the kept list and its kept exchange form (the cache emptied).
//   Raw: dropping the rows read before.
// - ReleaseReply: deleting a reply answered from the cache. Raw: dropping the rows.
void Service19(benchmark::State& state, ListCase which) {
  const int count = static_cast<int>(state.range(0));
  ReadDatabase& db = *ReadDb(count);
  auto request = Request(kStandardProdukt);
  V_GlasBOListenHelper& cache = V_BOServiceAgent::Instance()->GetListenHelper();
  RawProductReader raw(db.File());
  SideBySide sides(state);
  std::unique_ptr<V_ExchangeItemClass> reply;
  std::vector<PlainProduct> rows;
  auto call = [&] {
    V_Error error;
    reply.reset(db.orvan->ExecuteService(19, request.get(), &error));
  };
  auto read = [&] { rows = raw.Read(); };
  cache.Reset();
  if (which != ListCase::Uncached) call();  // fills the cache
  for (auto _ : state) {
    switch (which) {
      case ListCase::Uncached:
        cache.Reset();
        sides.Run(call, read);
        break;
      case ListCase::Cached: sides.Run(call, read); break;
      case ListCase::ReleaseKept:
        call();  // fills the emptied cache again
        read();
        reply.reset();
        sides.Run([&] { cache.Reset(); }, [&] { std::vector<PlainProduct>().swap(rows); });
        break;
      case ListCase::ReleaseReply:
        call();
        read();
        sides.Run([&] { reply.reset(); }, [&] { std::vector<PlainProduct>().swap(rows); });
        break;
    }
    if (which == ListCase::Uncached || which == ListCase::Cached) {
      if (ListSize(reply.get()) != static_cast<size_t>(count) || rows.size() != static_cast<size_t>(count)) {
        state.SkipWithError("service 19 or the raw read failed");
      }
    }
    reply.reset();
    std::vector<PlainProduct>().swap(rows);
  }
  sides.Report();
  state.SetItemsProcessed(state.iterations() * count);
}

void Service19_Uncached(benchmark::State& state) { Service19(state, ListCase::Uncached); }
void Service19_Cached(benchmark::State& state) { Service19(state, ListCase::Cached); }
void Release_KeptListAndReply(benchmark::State& state) { Service19(state, ListCase::ReleaseKept); }
void Release_ReplyFromCache(benchmark::State& state) { Service19(state, ListCase::ReleaseReply); }

// --- memory -------------------------------------------------------------------------------------

// The heap in use: the general allocator's count (arena and mapped blocks) and the class heap's
// (its chunks are mapped apart from the general allocator).
double HeapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd + GetClassMemoryHeld());
}

// What one row of class 22 costs, measured on 100,000 rows as the growth of the heap in use: the
// business objects of a MultiFind (with the list's slot), their data objects, and the reply items
// (a "bo" item per row in a "liste", as service 19 writes them). "stored_bytes" is a row's stored
// values: its texts' UTF-8 bytes, 23 for the date and 8 for each integer. Run in a fresh process
// (service_bench --benchmark_filter=Memory): blocks freed before would be reused and not counted.
void Memory_Class22Row(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ReadDatabase& db = *ReadDb(count);
  double bo = 0, data = 0, item = 0, stored = 0;
  for (auto _ : state) {
    const double start = HeapInUse();
    V_GlasBO_GlasStandardProdukt example;
    example.SetDefaultSortColumn(true);
    std::unique_ptr<IStorableSequenz> list(db.orvan->GetWorkSpace()->MultiFind(&example, 100, false));
    const double afterList = HeapInUse();
    auto* products = dynamic_cast<V_GlasBO_GlasStandardProduktListe*>(list.get());
    for (int i = 0; products != nullptr && i < products->GetAnzahl(); ++i)
      products->GetElement(i)->GetDataObject(false);
    const double afterData = HeapInUse();
    V_ExchangeItemSequence liste(L"liste");
    liste.Reserve(count);
    const V_ExchangeName boName = V_ExchangeName::Of(L"bo");
    for (int i = 0; i < list->GetAnzahl(); ++i) {
      auto* boItem = new V_ExchangeItemClass(boName);
      liste.AddItem(boItem);
      list->GetElement(i)->ToExchangeItem(boItem, nullptr);
    }
    const double afterItems = HeapInUse();
    if (list->GetAnzahl() != count) state.SkipWithError("multifind failed");
    bo = (afterList - start) / count;
    data = (afterData - afterList) / count;
    item = (afterItems - afterData) / count;
  }
  sqlite3* raw = OpenRaw(db.File());
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(
      raw,
      "SELECT AVG(length(CAST(\"GUP_KURZBEZ\" AS BLOB)) + length(CAST(\"GUP_LANGBEZ\" AS BLOB)) + "
      "ifnull(length(CAST(\"GUP_BEZEICHNUNGT\" AS BLOB)), 0) + 23 + 5 * 8) FROM \"GLAS_GLASUSERPRODUKT\"",
      -1, &q, nullptr);
  if (sqlite3_step(q) == SQLITE_ROW) stored = sqlite3_column_double(q, 0);
  sqlite3_finalize(q);
  sqlite3_close_v2(raw);
  state.counters["bo_bytes"] = bo;
  state.counters["data_object_bytes"] = data;
  state.counters["reply_item_bytes"] = item;
  state.counters["stored_bytes"] = stored;
  state.counters["sizeof_bo"] = sizeof(V_GlasBO_GlasStandardProdukt);
  state.counters["sizeof_data_object"] = sizeof(V_GlasStandardProdukt);
  state.counters["sizeof_item_class"] = sizeof(V_ExchangeItemClass);
  state.counters["sizeof_value"] = sizeof(V_ExchangeValue);
  state.counters["sizeof_x_string"] = sizeof(X_String);
}

// --- get -----------------------------------------------------------------------------------------

void Get_Service21ByKid(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  std::vector<std::unique_ptr<V_ExchangeItemClass>> requests;
  for (const V_ID& kid : db.kids) {
    requests.push_back(Request(kStandardProdukt));
    requests.back()->AddValue(L"kid", X_Id(kid));
  }
  size_t i = 0;
  for (auto _ : state) {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(db.orvan->ExecuteService(21, requests[i].get(), &error));
    if (!Ok(reply.get())) state.SkipWithError("service 21 failed");
    if (++i == requests.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Memory_Class22Row)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(List_Service19Cold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_Service19ColdWithRelease)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_Service19Cached)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_RawSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_PartReplyFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_PartMultiFind)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_PartTimeStampRow)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Get_Service21ByKid)->Unit(benchmark::kMicrosecond)->UseRealTime();
// Last, by size: each size opens a database of its own. The cached call and the releases take a
// small share of the raw read that runs beside each of them: a fixed count of iterations (about a
// second of raw reads) instead of one chosen from the library's own, tiny, time.
constexpr int RawBound(int rows) { return std::max(10, 2000000 / rows); }
BENCHMARK(Service19_Uncached)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Service19_Cached)->Arg(1000)->Iterations(RawBound(1000))->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Service19_Uncached)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Service19_Cached)->Arg(10000)->Iterations(RawBound(10000))->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Release_KeptListAndReply)->Arg(10000)->Iterations(RawBound(10000))->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Release_ReplyFromCache)->Arg(10000)->Iterations(RawBound(10000))->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Service19_Uncached)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Service19_Cached)->Arg(100000)->Iterations(RawBound(100000))->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Release_KeptListAndReply)->Arg(100000)->Iterations(RawBound(100000))->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Release_ReplyFromCache)->Arg(100000)->Iterations(RawBound(100000))->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReadDb().reset();
  return 0;
}
