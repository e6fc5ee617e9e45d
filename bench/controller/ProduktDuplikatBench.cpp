// Services 55 (the product duplicates) and 57 (the thickness list) against SQLite itself, side by
// side in one run (SideBySide.h), on one supplier with N products stored through service 23, every
// 25th a duplicate of the one before it (4 %), and the two glasses of their panes, each with a
// thickness list in its archive:
//
// - Service55/N: service 55 with the rows in the workspace and their data objects built, beside
//   SQLite reading the supplier's products' build-up columns and grouping them by build-up in a map.
//   Target: the time at 10,000 at most 15 times the time at 1,000 (a pass over every pair would be
//   100 times).
// - Service57/10000: service 57 for glass 802 in 4.0 (every product's pane 2, and pane 1 of all but
//   two products, whose thickness glass 801 does not offer), beside SQLite reading the same product
//   rows (short name, build type, panes, archive) and glass rows (short name, archive), decoding the
//   glasses' archives once and listing the same panes. Target: at most 3 times.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchDatabase.h"
#include "BenchSupport.h"
#include "ControllerBenchDb.h"
#include "SideBySide.h"
#include "dbl/VDbValueCodec.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceImpl.h"

namespace {

X_Id Kid(std::int64_t kid) { return X_Id(V_ID(kid)); }

V_ExchangeItemClass* Product(const V_ID& lieferant, int n, int aufbau) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"kid", X_Id(V_KidFactory::GetNewKid()));
  bo->AddValue(L"classname", X_String(L"V_GlasProduktVorlage"));
  bo->AddValue(L"id_lieferant", X_Id(lieferant));
  bo->AddValue(L"kurzbez", X_String(V_LStringW(L"P") + V_ID(n).ToString()));
  bo->AddValue(L"langbez", X_String(L"Produkt"));
  bo->AddValue(L"aktiv", X_Bool(true));
  bo->AddValue(L"produktaufbauart", X_Int32(2));
  bo->AddValue(L"bestellcode", X_String(L"B"));
  bo->AddValue(L"lieferzeit", X_Int32(5));
  bo->AddValue(L"preisaufanfrage", X_Bool(false));
  bo->AddValue(L"pruefdokument", X_String(L"P"));
  bo->AddValue(L"bearbeitung_gesperrt", X_Bool(false));
  bo->AddValue(L"bmodusglas", X_Bool(true));
  bo->AddValue(L"bmodusglasleiste", X_Bool(false));
  bo->AddValue(L"bmodusglasdichtung", X_Bool(false));
  bo->AddValue(L"gesamtdicke", X_Double(24.0));
  bo->AddValue(L"sortkennung", X_String(L"S"));
  bo->AddValue(L"id_abstandshalter", Kid(701));
  bo->AddValue(L"id_sekundaerdichtung", Kid(702));
  auto* elemente = new V_ExchangeItemClass(L"glasproduktelemente");
  auto* s1 = new V_ExchangeItemClass(L"scheibe");
  s1->AddValue(L"id_glas", Kid(801));
  s1->AddValue(L"dicke", X_Double(4.0 + aufbau * 0.001));
  s1->AddValue(L"gedreht", X_Bool(false));
  elemente->AddItem(s1);
  auto* szr = new V_ExchangeItemClass(L"szr");
  szr->AddValue(L"id_gasfuellung", Kid(901));
  szr->AddValue(L"dicke", X_Double(16.0));
  elemente->AddItem(szr);
  auto* s2 = new V_ExchangeItemClass(L"scheibe");
  s2->AddValue(L"id_glas", Kid(802));
  s2->AddValue(L"dicke", X_Double(4.0));
  s2->AddValue(L"gedreht", X_Bool(false));
  elemente->AddItem(s2);
  bo->AddItem(elemente);
  return bo;
}

// A glass of the kid with the thicknesses 4.0 and 6.0 in its archive.
V_ExchangeItemClass* Glass(const V_ID& lieferant, std::int64_t kid) {
  V_GlasEinfachGlas daten;
  daten.GetDickeListe().AddTail(new V_GlasDicke(4.0));
  daten.GetDickeListe().AddTail(new V_GlasDicke(6.0));
  return ControllerBenchDb::GlassItem(V_ID(kid), lieferant, V_LStringW(L"G") + V_ID(kid).ToString(),
                                      L"V_GlasEinfachGlas", daten, 2.5);
}

// One database file per product count; the provider is opened on the one a benchmark asks for.
struct DuplikatDatabase : ControllerBenchDb {
  int products;
  V_ID lieferant;

  explicit DuplikatDatabase(int n) : ControllerBenchDb("dupbench"), products(n) {
    lieferant = V_KidFactory::GetNewKid();
    auto* supplier = new V_ExchangeItemClass(L"bo");
    supplier->AddValue(L"kid", X_Id(lieferant));
    supplier->AddValue(L"datengeber", X_String(L"DG"));
    supplier->AddValue(L"kurzbez", X_String(L"DUP"));
    supplier->AddValue(L"langbez", X_String(L"Duplikate"));
    Insert(2, supplier);
    Insert(13, Glass(lieferant, 801));
    Insert(13, Glass(lieferant, 802));
    for (int i = 0; i < n; ++i) Insert(20, Product(lieferant, i, i % 25 == 24 ? i - 1 : i));
  }
};

DuplikatDatabase& Db(int n) {
  static std::map<int, std::unique_ptr<DuplikatDatabase>> databases;
  std::unique_ptr<DuplikatDatabase>& db = databases[n];
  if (db == nullptr) db = std::make_unique<DuplikatDatabase>(n);
  return *db;
}

// Runs the service and answers the count of the reply's list, -1 without one.
int ListCount(int service, V_ExchangeItemClass* request, const wchar_t* list) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(DuplikatDatabase::Orvan()->ExecuteService(service, request, &error));
  const V_ExchangeItemSequence* found = reply != nullptr ? reply->GetItemSequence(list) : nullptr;
  return found != nullptr ? found->GetCount() : -1;
}

void Service55(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  DuplikatDatabase& db = Db(n);
  db.Open();
  const int expected = n / 25;
  if (ListCount(55, nullptr, L"produktduplikatliste") != expected) state.SkipWithError("unexpected pairs");
  sqlite3* raw = OpenRaw(db.File());
  SideBySide side(state);
  for (auto _ : state) {
    side.Run(
        [&] {
          if (ListCount(55, nullptr, L"produktduplikatliste") != expected) state.SkipWithError("service 55 failed");
        },
        [&] {
          sqlite3_stmt* s = nullptr;
          sqlite3_prepare_v2(raw,
                             "SELECT \"GGP_ID\", \"GGP_KURZBEZ\", \"GGP_AKTIV\", \"GGP_SCHEIBE1_ID\", "
                             "\"GGP_SCHEIBE1_DICKE\", \"GGP_SCHEIBE1_GEDREHT\", \"GGP_SZR1_ID\", \"GGP_SZR1_DICKE\", "
                             "\"GGP_SCHEIBE2_ID\", \"GGP_SCHEIBE2_DICKE\", \"GGP_SCHEIBE2_GEDREHT\", \"GGP_SZR2_ID\", "
                             "\"GGP_SZR2_DICKE\", \"GGP_SCHEIBE3_ID\", \"GGP_SCHEIBE3_DICKE\", \"GGP_SCHEIBE3_GEDREHT\", "
                             "\"GGP_SZR3_ID\", \"GGP_SZR3_DICKE\", \"GGP_SCHEIBE4_ID\", \"GGP_SCHEIBE4_DICKE\", "
                             "\"GGP_SCHEIBE4_GEDREHT\", \"GGP_IDABSTANDSHALTER\", \"GGP_IDSEKUNDAERDICHTUNG\" "
                             "FROM \"GLAS_GLASPRODUKT\" WHERE \"GGP_IDLIEFERANT\" = ?1 ORDER BY \"GGP_ID\"",
                             -1, &s, nullptr);
          sqlite3_bind_int64(s, 1, db.lieferant.GetValue());
          std::map<std::array<double, 20>, std::vector<std::int64_t>> groups;
          while (sqlite3_step(s) == SQLITE_ROW) {
            std::array<double, 20> key{};
            for (int c = 0; c < 20; ++c) key[static_cast<std::size_t>(c)] = sqlite3_column_double(s, c + 3);
            benchmark::DoNotOptimize(sqlite3_column_text(s, 1));
            groups[key].push_back(sqlite3_column_int64(s, 0));
          }
          sqlite3_finalize(s);
          int pairs = 0;
          for (const auto& [key, rows] : groups) pairs += static_cast<int>(rows.size() * (rows.size() - 1) / 2);
          if (pairs != expected) state.SkipWithError("raw pairs");
        });
  }
  side.Report();
  sqlite3_close_v2(raw);
}

void Service57(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  DuplikatDatabase& db = Db(n);
  db.Open();
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"kid", Kid(802));
  request.AddValue(L"dicke", X_Double(4.0));
  // Pane 2 of each product, and pane 1 where glass 801 does not offer its thickness.
  int expected = n;
  for (int i = 0; i < n; ++i) {
    const double dicke = 4.0 + (i % 25 == 24 ? i - 1 : i) * 0.001;
    if (dicke != 4.0 && dicke != 6.0) ++expected;
  }
  const int warm = ListCount(57, &request, L"glas_dickenliste");
  if (warm != expected) state.SkipWithError(("unexpected items: " + std::to_string(warm)).c_str());
  sqlite3* raw = OpenRaw(db.File());
  SideBySide side(state);
  for (auto _ : state) {
    side.Run(
        [&] {
          if (ListCount(57, &request, L"glas_dickenliste") != expected) state.SkipWithError("service 57 failed");
        },
        [&] {
          // The glasses: short name and thickness list, decoded from the archive.
          sqlite3_stmt* g = nullptr;
          sqlite3_prepare_v2(raw,
                             "SELECT \"GGL_ID\", \"GGL_KURZBEZ\", \"GGL_BLOB\" FROM \"GLAS_GLAS\" "
                             "WHERE \"GGL_IDLIEFERANT\" = ?1",
                             -1, &g, nullptr);
          sqlite3_bind_int64(g, 1, db.lieferant.GetValue());
          std::map<std::int64_t, std::unique_ptr<V_GlasEinfachGlas>> glaeser;
          while (sqlite3_step(g) == SQLITE_ROW) {
            auto glas = std::make_unique<V_GlasEinfachGlas>();
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(g, 2));
            glas->SetDataFromArchive(
                V_ArchiveRef(new V_Archive(bytes, static_cast<std::size_t>(sqlite3_column_bytes(g, 2)))));
            glas->SetKurzBez(V_DbValueCodec::FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(g, 1))));
            glaeser[sqlite3_column_int64(g, 0)] = std::move(glas);
          }
          sqlite3_finalize(g);
          sqlite3_stmt* s = nullptr;
          sqlite3_prepare_v2(raw,
                             "SELECT \"GGP_KURZBEZ\", \"GGP_PRODUKTAUFBAUART\", \"GGP_SCHEIBE1_ID\", "
                             "\"GGP_SCHEIBE1_DICKE\", \"GGP_SCHEIBE2_ID\", \"GGP_SCHEIBE2_DICKE\", "
                             "\"GGP_SCHEIBE3_ID\", \"GGP_SCHEIBE3_DICKE\", \"GGP_SCHEIBE4_ID\", "
                             "\"GGP_SCHEIBE4_DICKE\", \"GGP_BLOB\" FROM \"GLAS_GLASPRODUKT\" "
                             "WHERE \"GGP_IDLIEFERANT\" = ?1 ORDER BY \"GGP_ID\"",
                             -1, &s, nullptr);
          sqlite3_bind_int64(s, 1, db.lieferant.GetValue());
          int items = 0;
          while (sqlite3_step(s) == SQLITE_ROW) {
            const V_LStringW produkt =
                V_DbValueCodec::FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            benchmark::DoNotOptimize(sqlite3_column_blob(s, 10));
            const int aufbau = sqlite3_column_int(s, 1);
            for (int p = 0; p < 4 && (p == 0 || p < aufbau); ++p) {
              const auto found = glaeser.find(sqlite3_column_int64(s, 2 + 2 * p));
              if (found == glaeser.end()) continue;
              const double dicke = sqlite3_column_double(s, 3 + 2 * p);
              const bool gesucht = found->first == 802 && dicke == 4.0;
              if (!gesucht && found->second->GetDickeListe().GetElementByDicke(dicke) != nullptr) continue;
              benchmark::DoNotOptimize(produkt);
              benchmark::DoNotOptimize(found->second->GetKurzBez());
              ++items;
            }
          }
          sqlite3_finalize(s);
          if (items != expected) state.SkipWithError("raw items");
        });
  }
  side.Report();
  sqlite3_close_v2(raw);
}

}  // namespace

BENCHMARK(Service57)->UseManualTime()->Unit(benchmark::kMillisecond)->Arg(10000);
BENCHMARK(Service55)->UseManualTime()->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000);

BENCHMARK_MAIN();
