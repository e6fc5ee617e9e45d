// The generic business-object services against SQLite itself, side by side, on a database of
// 10,000 standard products (GLAS_GLASUSERPRODUKT) and one supplier:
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
// On a busy machine compare medians of interleaved runs:
//   service_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"
#include "service/Orvan.h"
#include "service/VBOServiceAgent.h"
#include "service/VDataBaseServiceAgent.h"
#include "service/VGlasBOFactory.h"
#include "service/VGlasBOListenHelper.h"
#include "service/VGlasBoTableTimeStamp.h"
#include "service/VOrvanServiceImpl.h"
#include "service/VOrvanServiceProvider.h"

namespace {

constexpr int kProducts = 10000;
constexpr int kStandardProdukt = 22;
constexpr const wchar_t* kTable = L"GLAS_GLASUSERPRODUKT";

std::string TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "servicebench-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = ::mkdtemp(buffer.data());
  return made != nullptr ? std::string(made) : std::string("/tmp");
}

// The exchange item of product i.
V_ExchangeItemClass* ProductItem(int i) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"kurzbez", X_String(V_LStringW(L"K" + std::to_wstring(100000 + i))));
  bo->AddValue(L"langbez", X_String(V_LStringW(L"Isolierglas Zweifach " + std::to_wstring(i) + L" W\u00e4rmeschutz")));
  bo->AddValue(L"bezeichnungt", X_String(V_LStringW(L"Standardprodukt " + std::to_wstring(i))));
  bo->AddValue(L"aktiv", X_Bool(i % 2 == 0));
  bo->AddValue(L"id_produktgruppe", X_Id(V_ID(500 + i % 10)));
  bo->AddValue(L"id_produktvorlage", X_Id(V_ID(90000 + i)));
  return bo;
}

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

// The provider with an open database of 10,000 standard products and one supplier.
struct ReadDatabase {
  std::string folder = TempFolder();
  IOrvan* orvan = nullptr;
  std::vector<V_ID> kids;

  ReadDatabase() {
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

    IWorkSpace* ws = orvan->GetWorkSpace();
    ws->Begin(V_LockList());
    for (int i = 0; i < kProducts; ++i) {
      std::unique_ptr<V_ExchangeItemClass> item(ProductItem(i));
      IStorable* product = V_GlasBOFactory::CreateFromExchangeItem<V_GlasBO_GlasStandardProdukt>(item.get(), ws);
      kids.push_back(product->GetKid());
      ws->Insert(product);
    }
    ws->Commit();
    V_GlasBOListenHelper::UpdateTableTimeStamp(kTable, V_DateTime::GetActualDateTime(), ws);
    AwaitStamps(ws);
  }
  ~ReadDatabase() {
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string File() const { return folder + "/bench.db"; }
};

std::unique_ptr<ReadDatabase>& ReadDb() {
  static std::unique_ptr<ReadDatabase> db;
  if (!db) db = std::make_unique<ReadDatabase>();
  return db;
}

sqlite3* OpenRaw(const std::string& file) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA busy_timeout=5000", nullptr, nullptr,
               nullptr);
  return raw;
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

void List_RawSqlite(benchmark::State& state) {
  ReadDatabase& db = *ReadDb();
  sqlite3* raw = OpenRaw(db.File());
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(raw,
                     "SELECT \"GUP_ID\", \"GUP_MODDATE\", \"GUP_MODUSER\", \"GUP_KURZBEZ\", \"GUP_LANGBEZ\", "
                     "\"GUP_BEZEICHNUNGT\", \"GUP_AKTIV\", \"GUP_IDPRODUKTGRUPPE\", \"GUP_IDPRODUKTVORLAGE\" "
                     "FROM \"GLAS_GLASUSERPRODUKT\" ORDER BY \"GUP_KURZBEZ\" ASC, \"GUP_ID\" ASC",
                     -1, &select, nullptr);
  for (auto _ : state) {
    std::vector<PlainProduct> rows;
    rows.reserve(kProducts);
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
    if (rows.size() != static_cast<size_t>(kProducts)) state.SkipWithError("select failed");
    benchmark::DoNotOptimize(rows.data());
  }
  sqlite3_finalize(select);
  sqlite3_close_v2(raw);
  state.SetItemsProcessed(state.iterations() * kProducts);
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

BENCHMARK(List_Service19Cold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_Service19ColdWithRelease)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_Service19Cached)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_RawSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_PartReplyFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_PartMultiFind)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(List_PartTimeStampRow)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Get_Service21ByKid)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReadDb().reset();
  return 0;
}
