// Service 42 (a glass product mapped from a standard-glass code and described) against SQLite
// itself, side by side in one run (SideBySide.h):
//
// - Service42/N: service 42 through the provider for the price list and a code, over a database of
//   N standard-glass mappings, each with its own two-pane product of one supplier; the calls go to
//   the first 100 codes in turn, each asked once before the timing (the rows in the workspace, their
//   data objects built). Beside SQLite reading the mapping row by price list and hex code, then the
//   product row and the supplier row by kid, with prepared statements. "us_per_call" is the
//   library's time per call. Target: the time per call at 10,000 at most 1.2 times that at 100.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchDatabase.h"
#include "BenchSupport.h"
#include "SideBySide.h"
#include "fnd/VExchangeText.h"
#include "panecore/VGlasMapping.h"
#include "service/Orvan.h"

namespace {

// The codes asked must all exist in the database, so this may not exceed the smallest N given to
// the benchmark. At N = 100 every mapping is asked, at N = 10,000 one in a hundred; the number of
// distinct requests stays the same, and only the tables around them grow.
constexpr int kAsked = 100;

// Both the stored mappings and the requests take their codes from here, so a change to the text
// reaches both sides together.
V_LStringW Code(int i) { return V_LStringW(L"STD-") + V_ID(i).ToString(); }

// The base class constructor has already opened the new file when the constructor body runs, so
// each Call writes to this database. The kids are members because rows refer to one another by
// them and because the raw side of Service42 looks up lieferant again.
struct MappingDatabase : BenchDatabase {
  int n;
  V_ID lieferant = V_KidFactory::GetNewKid();
  V_ID glas = V_KidFactory::GetNewKid();
  V_ID gas = V_KidFactory::GetNewKid();
  V_ID abstandshalter = V_KidFactory::GetNewKid();
  V_ID dichtung = V_KidFactory::GetNewKid();

  // Rows go in before the rows that name them: supplier, glass, the three components, then a
  // product and its mapping per round. That makes 5 + 2 * count calls of service 23, for example
  // 20,005 for a count of 10,000. Call only prints an error, so a refused row does not stop the
  // filling.
  explicit MappingDatabase(int count) : BenchDatabase("mappingbench"), n(count) {
    auto* supplier = new V_ExchangeItemClass(L"bo");
    supplier->AddValue(L"kid", X_Id(lieferant));
    supplier->AddValue(L"datengeber", X_String(L"DG"));
    supplier->AddValue(L"kurzbez", X_String(L"MAP"));
    supplier->AddValue(L"langbez", X_String(L"Zuordnung"));
    Call(23, 2, supplier);
    auto* glass = new V_ExchangeItemClass(L"bo");
    glass->AddValue(L"kid", X_Id(glas));
    glass->AddValue(L"id_lieferant", X_Id(lieferant));
    glass->AddValue(L"classname", X_String(L"V_GlasEinfachGlas"));
    glass->AddValue(L"kurzbez", X_String(L"FLOAT"));
    glass->AddValue(L"langbez", X_String(L"Float"));
    glass->AddValue(L"aktiv", X_Bool(true));
    glass->AddValue(L"sortkennung", X_String(L"G"));
    auto* eigenschaften = new V_ExchangeItemClass(L"eigenschaften");
    for (const wchar_t* key : {L"waermeschutz", L"sonnenschutz", L"selbstreinigend", L"entspiegelt", L"verspiegelt"}) {
      eigenschaften->AddValue(key, X_Bool(false));
    }
    glass->AddItem(eigenschaften);
    glass->AddValue(L"gewicht", X_Double(10.0));
    glass->AddValue(L"skizzennr", X_String(L"S-1"));
    glass->AddValue(L"lieferzeit", X_Int32(3));
    // The glass names itself as its id_folgeglas, so no second glass row is needed.
    glass->AddValue(L"id_folgeglas", X_Id(glas));
    Call(23, 13, glass);
    // The gas filling, spacer and seal every product names.
    const auto component = [&](const V_ID& kid, const wchar_t* kurzBez) {
      // Only the values common to the three kinds are set here; the caller adds those of its class
      // before handing the item to Call.
      auto* bo = new V_ExchangeItemClass(L"bo");
      bo->AddValue(L"kid", X_Id(kid));
      bo->AddValue(L"id_lieferant", X_Id(lieferant));
      bo->AddValue(L"kurzbez", X_String(kurzBez));
      bo->AddValue(L"langbez", X_String(kurzBez));
      bo->AddValue(L"aktiv", X_Bool(true));
      return bo;
    };
    V_ExchangeItemClass* teil = component(gas, L"ARGON");
    teil->AddValue(L"id_gasartbasis", X_Id(V_ID(621)));
    teil->AddValue(L"fuellgrad", X_Double(0.9));
    teil->AddValue(L"bestellcode", X_String(L"AR-90"));
    Call(23, 9, teil);
    // The previous item went to the request inside Call and is gone with it, so teil must point to
    // a new one before it is used again.
    teil = component(abstandshalter, L"AH 16");
    teil->AddValue(L"id_absthalterbasis", X_Id(V_ID(601)));
    teil->AddValue(L"id_absthalterfarbbasis", X_Id(V_ID(602)));
    teil->AddValue(L"hoehe", X_Double(6.5));
    teil->AddValue(L"druckausgleichaktiv", X_Bool(false));
    Call(23, 14, teil);
    teil = component(dichtung, L"PU");
    teil->AddValue(L"id_dichtungbasis", X_Id(V_ID(611)));
    teil->AddValue(L"uvschutz", X_Bool(true));
    Call(23, 10, teil);
    for (int i = 0; i < n; ++i) {
      // Drawn before the item is built because the mapping below needs the same kid for
      // id_glasprodukt.
      const V_ID produkt = V_KidFactory::GetNewKid();
      auto* bo = new V_ExchangeItemClass(L"bo");
      bo->AddValue(L"kid", X_Id(produkt));
      bo->AddValue(L"classname", X_String(L"V_GlasProduktVorlage"));
      bo->AddValue(L"id_lieferant", X_Id(lieferant));
      bo->AddValue(L"kurzbez", X_String(V_LStringW(L"P-") + V_ID(i).ToString()));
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
      bo->AddValue(L"id_abstandshalter", X_Id(abstandshalter));
      bo->AddValue(L"id_sekundaerdichtung", X_Id(dichtung));
      auto* elemente = new V_ExchangeItemClass(L"glasproduktelemente");
      auto* s1 = new V_ExchangeItemClass(L"scheibe");
      s1->AddValue(L"id_glas", X_Id(glas));
      // The first pane runs through 4.0 to 10.0, so neighbouring products differ: i = 9 gives 9 %
      // 7 = 2 and a thickness of 6.0.
      s1->AddValue(L"dicke", X_Double(4.0 + i % 7));
      elemente->AddItem(s1);
      auto* szr = new V_ExchangeItemClass(L"szr");
      szr->AddValue(L"id_gasfuellung", X_Id(gas));
      szr->AddValue(L"dicke", X_Double(16.0));
      elemente->AddItem(szr);
      auto* s2 = new V_ExchangeItemClass(L"scheibe");
      s2->AddValue(L"id_glas", X_Id(glas));
      s2->AddValue(L"dicke", X_Double(4.0));
      elemente->AddItem(s2);
      bo->AddItem(elemente);
      Call(23, 20, bo);
      auto* mapping = new V_ExchangeItemClass(L"bo");
      mapping->AddValue(L"kid", X_Id(V_KidFactory::GetNewKid()));
      mapping->AddValue(L"glaspreisliste", X_String(L"PL"));
      mapping->AddValue(L"standardglas", X_String(Code(i)));
      mapping->AddValue(L"id_glasprodukt", X_Id(produkt));
      mapping->AddValue(L"glasprodukt_changed", X_Bool(false));
      // The raw query searches by this value, and Service42 computes its search key with the same
      // function from the same Code(i).
      mapping->AddValue(L"hexcode", X_String(V_GlasMapping_Standardglas::HexCodeOf(Code(i))));
      Call(23, 26, mapping);
    }
  }
};

// Each size is built once and kept until the program ends, since the benchmark library may call
// Service42 several times for one size while it settles the iteration count. Only building opens a
// database; one returned from the map may not be the one the provider has open.
MappingDatabase& Db(int n) {
  // A static initialiser runs once, on the first call, and so before any MappingDatabase uses the
  // provider.
  static bool started = [] {
    V_Error error;
    return InitOrvan(error);
  }();
  (void)started;
  static std::map<int, std::unique_ptr<MappingDatabase>> dbs;
  // Indexing adds an empty pointer for a size not seen before, which the next line fills.
  auto& db = dbs[n];
  if (!db) db = std::make_unique<MappingDatabase>(n);
  return *db;
}

// Whether service 42 answered a described, valid product.
bool Mapped(V_ExchangeItemClass* request) {
  // Success is judged by the reply alone. A non-null valid implies a reply, so the later reply->
  // in the condition is reached only when there is one. On failure the whole reply is printed,
  // which shows what the service answered.
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(MappingDatabase::Orvan()->ExecuteService(42, request, &error));
  const V_ExchangeValue* valid = reply != nullptr ? reply->GetItemValue(L"valid") : nullptr;
  const bool ok = valid != nullptr && valid->GetBoolValue() && reply->GetItemClass(L"produkt") != nullptr;
  if (!ok && reply != nullptr) std::fprintf(stderr, "%s\n", V_ExchangeText::Write(*reply).c_str());
  return ok;
}

void Service42(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  MappingDatabase& db = Db(n);
  // Needed even for a database built earlier, because the provider may have the other size open.
  // It has to come before the warm-up calls, which would otherwise ask the wrong database.
  db.Open();
  std::vector<std::unique_ptr<V_ExchangeItemClass>> requests;
  std::vector<std::string> hex;
  for (int i = 0; i < kAsked; ++i) {
    auto request = std::make_unique<V_ExchangeItemClass>(L"request");
    request->AddValue(L"gpl", X_String(L"PL"));
    request->AddValue(L"stdglas", X_String(Code(i)));
    if (!Mapped(request.get())) state.SkipWithError("service 42 failed");
    requests.push_back(std::move(request));
    // Converted ahead of the loop so that the raw side's time holds no conversion, and kept in hex
    // because the statements bind pointers into these strings.
    hex.push_back(V_GlasMapping_Standardglas::HexCodeOf(Code(i)).ToUtf8());
  }
  sqlite3* raw = OpenRaw(db.File());
  sqlite3_stmt* mapping = nullptr;
  sqlite3_stmt* produkt = nullptr;
  sqlite3_stmt* lieferant = nullptr;
  sqlite3_prepare_v2(
      raw,
      "SELECT \"MST_GLASPRODUKT\", \"MST_GLASPRODUKT_CHANGED\", \"MST_BLOB\" FROM "
      "\"GLAS_MAPPING_STANDARDGLAS\" WHERE \"MST_GLASPREISLISTE\" = ?1 AND \"MST_STANDARDGLAS_HEX\" = ?2",
      -1, &mapping, nullptr);
  sqlite3_prepare_v2(raw, "SELECT * FROM \"GLAS_GLASPRODUKT\" WHERE \"GGP_ID\" = ?1", -1, &produkt, nullptr);
  sqlite3_prepare_v2(raw, "SELECT * FROM \"GLAS_LIEFERANT\" WHERE \"GLI_ID\" = ?1", -1, &lieferant, nullptr);
  SideBySide side(state);
  double libSeconds = 0;
  int i = 0;
  for (auto _ : state) {
    // Both sides get the same code in an iteration; after 99 the count starts again at 0, so
    // iteration 250 asks code 50.
    const int k = i++ % kAsked;
    side.Run(
        [&] {
          // Timed here as well because SideBySide keeps its sum to itself. The span includes
          // Mapped's checks and the freeing of the reply.
          const auto start = std::chrono::steady_clock::now();
          if (!Mapped(requests[static_cast<std::size_t>(k)].get())) state.SkipWithError("service 42 failed");
          libSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        },
        [&] {
          // SQLITE_STATIC makes SQLite use the caller's memory without copying; the literal and
          // the strings in hex outlive each step.
          sqlite3_bind_text(mapping, 1, "PL", -1, SQLITE_STATIC);
          sqlite3_bind_text(mapping, 2, hex[static_cast<std::size_t>(k)].c_str(), -1, SQLITE_STATIC);
          if (sqlite3_step(mapping) != SQLITE_ROW) state.SkipWithError("raw mapping");
          // Column values belong to the current row, so the kid must be read before the reset.
          const sqlite3_int64 kid = sqlite3_column_int64(mapping, 0);
          benchmark::DoNotOptimize(sqlite3_column_blob(mapping, 2));
          // A stepped statement must be reset before it can be bound again in a later iteration.
          sqlite3_reset(mapping);
          sqlite3_bind_int64(produkt, 1, kid);
          if (sqlite3_step(produkt) != SQLITE_ROW) state.SkipWithError("raw product");
          // Reading each column makes SQLite fetch and convert the whole row, where a step alone
          // could leave values untouched.
          for (int c = 0; c < sqlite3_column_count(produkt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(produkt, c));
          sqlite3_reset(produkt);
          sqlite3_bind_int64(lieferant, 1, db.lieferant.GetValue());
          if (sqlite3_step(lieferant) != SQLITE_ROW) state.SkipWithError("raw supplier");
          for (int c = 0; c < sqlite3_column_count(lieferant); ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(lieferant, c));
          }
          sqlite3_reset(lieferant);
        });
  }
  side.Report();
  // Statements are finalized first; with any left, sqlite3_close_v2 would put off the actual
  // closing.
  sqlite3_finalize(mapping);
  sqlite3_finalize(produkt);
  sqlite3_finalize(lieferant);
  sqlite3_close_v2(raw);
  const double calls = static_cast<double>(state.iterations());
  // Seconds per call turned into microseconds: 0.05 s over 200 calls gives 250. Without iterations
  // the counter is 0 and no division takes place.
  state.counters["us_per_call"] = benchmark::Counter(calls > 0 ? libSeconds / calls * 1e6 : 0);
}

}  // namespace

// UseManualTime makes the library report the seconds that Run passes to SetIterationTime, so the
// raw side's time stays out of the result.
BENCHMARK(Service42)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(100)->Arg(10000);
