// Service 47 (completing a glazing bar) against SQLite itself, side by side in one run (SideBySide.h),
// on N inner bars stored through service 23: suppliers of 100 bars each (one supplier at N = 100, a
// hundred at N = 10,000), each bar the supplier's for one of 100 system bars (two colours, three
// thicknesses in its archive), one bar position and two system colours:
//
// - Service47/N: 100 calls of service 47, each for another of 100 bars spread over the suppliers and
//   system bars (every one asked once untimed before), each with a colour, two cavity widths and two
//   print languages, the reply checked for its thickness; "us_per_call" the library's time per call.
//   Beside it SQLite finding, for the same 100 requests, the supplier, the system bar, the supplier's
//   bar, the system colour and the position with prepared statements, decoding the bar's and the
//   position's archives and picking the same thicknesses. Target: the time per call at 10,000 at most
//   1.2 times that at 100.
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
#include "controller/VGlasSprossenDataControler.h"
#include "dbl/VDbValueCodec.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceImpl.h"

namespace {

// Both sides run the same 100 requests in each iteration, and us_per_call divides by this count.
constexpr int kCalls = 100;
// Also the divisor that turns N into suppliers: N = 100 gives 1, N = 10,000 gives 100. N must be
// at least 100, as Waehle takes a remainder by the number of suppliers.
constexpr int kBasen = 100;  // system bars, and bars per supplier
constexpr std::int64_t kLieferant = 100000000;  // the first supplier's kid; the others follow
// The position sits in the same table as the system bars (GLAS_KOMPONENTENBASIS), so its kid has
// to stay outside their range 1000 to 1099.
constexpr std::int64_t kLage = 82;
constexpr std::int64_t kWeiss = 83;
constexpr std::int64_t kGold = 84;

// The filling, the service's requests and the raw lookups all take their key from here, so a
// change of the form reaches all three together.
V_LStringW BasisKey(int i) { return V_LStringW(L"SP") + V_ID(i).ToString(); }
V_LStringW LieferantKey(int i) { return V_LStringW(L"L") + V_ID(i).ToString(); }

// The supplier and the system bar of the k-th request.
struct Wahl {
  int lieferant;
  int basis;
};
// 37 and 100 share no factor, so k = 0 to 99 meets each system bar exactly once. With 100
// suppliers k = 3 gives supplier 3 and bar 11 (111 % 100); with one supplier it is supplier 0 and
// still bar 11, so the 100 pairs are distinct at both sizes.
Wahl Waehle(int k, int lieferanten) { return {k % lieferanten, (k * 37) % kBasen}; }

// One text serves as key, short and long name. The colours pass a null archive, and their item
// then carries no "archiv" value at all.
V_ExchangeItemClass* Basis(std::int64_t kid, const wchar_t* className, const V_LStringW& kurzBez,
                           const V_ArchiveRef& archiv) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"kid", X_Id(V_ID(kid)));
  bo->AddValue(L"classname", X_String(className));
  bo->AddValue(L"key", X_String(kurzBez));
  bo->AddValue(L"kurzbez", X_String(kurzBez));
  bo->AddValue(L"langbez", X_String(kurzBez));
  bo->AddValue(L"system", X_Bool(true));
  bo->AddValue(L"aktiv", X_Bool(true));
  if (!archiv.IsNull()) bo->AddValue(L"archiv", X_Blob(archiv));
  return bo;
}

// The content decides what both sides must answer: a cavity of 16.0 lies within the first two
// thicknesses' limits (10 to 16 and 14 to 20), and both checks expect the second one's 10.0.
// Changing the numbers here means changing those checks too.
V_ArchiveRef BarArchive() {
  V_GlasInSprosse bar;
  bar.GetTexte().SetAt(L"de", L"Sprosse");
  bar.GetTexte().SetAt(L"en", L"bar");
  bar.SetSprossenParamKurzBez(L"MITTE");
  const std::int64_t systeme[2] = {kWeiss, kGold};
  for (int f = 0; f < 2; ++f) {
    auto* farbe = bar.GetInSprossenFarbeListe().AddTail(new V_GlasInSprossenFarbe());
    // The entry has a kid of its own (1 or 2) besides the system colour's kid (83 or 84). The raw
    // side finds the entry by the system colour and then goes on with the entry's own kid.
    farbe->SetKid(V_ID(f + 1));
    farbe->SetIDSprossenFarbe(V_ID(systeme[f]));
    farbe->SetFarbText(f == 0 ? L"WEISS" : L"GOLD");
    // WEISS is the standard colour, while every request asks for GOLD.
    farbe->SetStandard(f == 0);
    farbe->GetTexte().SetAt(L"de", L"farbe");
  }
  // Each row is a thickness, then the smallest and the largest cavity width it is entered for.
  const double dicken[3][3] = {{8.0, 10.0, 16.0}, {10.0, 14.0, 20.0}, {12.0, 18.0, 24.0}};
  for (const auto& d : dicken) {
    auto* e = bar.GetInSprossenDickeListe().AddTail(new V_GlasInSprossenDicke());
    e->SetDicke(d[0]);
    e->SetMinSZR(d[1]);
    e->SetMaxSZR(d[2]);
    // V_ID(2) is the own kid of the GOLD entry above, not the system colour's kid 84.
    e->GetInSprossenFarbPreisListe().AddTail(new V_GlasInSprossenFarbPreis(V_ID(2), L"S-GO"));
  }
  return V_GlasArchive::ToArchive(bar);
}

struct SprossenDatabase : BenchDatabase {
  int lieferanten;

  // The base class is constructed before this body runs, so the service calls below have a
  // database to fill. The division drops a remainder: n = 250 would store 2 suppliers and 200
  // bars.
  explicit SprossenDatabase(int n) : BenchDatabase("sprbench"), lieferanten(n / kBasen) {
    V_GlasSprossenParamBasis lage;
    lage.SetFreimass(1.0);
    lage.SetSZRCode2(4);
    lage.SetSZRCode3(7);
    lage.GetTexte().SetAt(L"de", L"Mitte");
    // Position, colours and system bars go in before the suppliers' bars, so the kids a bar names
    // are stored by the time the bar is.
    Call(8, Basis(kLage, L"V_GlasSprossenParamB", L"MITTE", V_GlasArchive::ToArchive(lage)));
    Call(3, Basis(kWeiss, L"V_GlasProfilFarbe", L"WEISS", V_ArchiveRef()));
    Call(3, Basis(kGold, L"V_GlasProfilFarbe", L"GOLD", V_ArchiveRef()));
    for (int b = 0; b < kBasen; ++b) {
      V_GlasSprossenBasis basis;
      basis.SetBreite(18.0);
      Call(8, Basis(1000 + b, L"V_GlasSprossenBasis", BasisKey(b), V_GlasArchive::ToArchive(basis)));
    }
    // Made once and given to every bar, so the thickness expected is the same whichever bar a
    // request picks.
    const V_ArchiveRef barArchiv = BarArchive();
    for (int l = 0; l < lieferanten; ++l) {
      auto* supplier = new V_ExchangeItemClass(L"bo");
      supplier->AddValue(L"kid", X_Id(V_ID(kLieferant + l)));
      supplier->AddValue(L"datengeber", X_String(L"DG"));
      supplier->AddValue(L"kurzbez", X_String(LieferantKey(l)));
      supplier->AddValue(L"langbez", X_String(L"Lieferant"));
      Call(2, supplier);
      // Bar b of each supplier belongs to system bar b, so a supplier and a system bar together
      // name exactly one row. The raw side relies on this when it reads just the first row.
      for (int b = 0; b < kBasen; ++b) {
        auto* bo = new V_ExchangeItemClass(L"bo");
        // No request names a bar by its kid, so a fresh one from the factory will do; the bar is
        // found through its supplier and its system bar.
        bo->AddValue(L"kid", X_Id(V_KidFactory::GetNewKid()));
        bo->AddValue(L"id_lieferant", X_Id(V_ID(kLieferant + l)));
        bo->AddValue(L"kurzbez", X_String(V_LStringW(L"B") + V_ID(b).ToString()));
        bo->AddValue(L"langbez", X_String(L"Sprosse"));
        bo->AddValue(L"aktiv", X_Bool(true));
        bo->AddValue(L"id_sprbasis", X_Id(V_ID(1000 + b)));
        bo->AddValue(L"id_sprparam", X_Id(V_ID(kLage)));
        bo->AddValue(L"id_sprfarbe", X_Id(V_ID(kWeiss)));
        bo->AddValue(L"breite", X_Double(18.0));
        bo->AddValue(L"archiv", X_Blob(barArchiv));
        Call(31, bo);
      }
    }
  }
  // This two-argument form hides the base's Call, so the qualified name is needed to reach the one
  // that takes the service number.
  static void Call(int classNr, V_ExchangeItemClass* bo) { BenchDatabase::Call(23, classNr, bo); }
};

SprossenDatabase& Db(int n) {
  // A local static runs its initializer once, on the first call, which puts the library's start
  // before the first database is made.
  static bool started = [] {
    V_Error error;
    return InitOrvan(error);
  }();
  static std::map<int, std::unique_ptr<SprossenDatabase>> databases;
  (void)started;
  // For a new n the map puts in a null pointer, which the next line takes as the sign to build.
  // Later calls with the same n, as the benchmark library makes while it settles the iterations,
  // get the filled database back.
  std::unique_ptr<SprossenDatabase>& db = databases[n];
  if (db == nullptr) db = std::make_unique<SprossenDatabase>(n);
  return *db;
}

// The objects are named by their keys, not their kids. The widths 16.0 and 12.0 must stay the same
// as those in Raw::Complete, or the two sides pick different thicknesses.
std::unique_ptr<V_ExchangeItemClass> Request(const Wahl& wahl) {
  auto request = std::make_unique<V_ExchangeItemClass>(L"request");
  request->AddValue(L"likey", X_String(LieferantKey(wahl.lieferant)));
  request->AddValue(L"sys_sprkey", X_String(BasisKey(wahl.basis)));
  request->AddValue(L"sys_sprfarbekey", X_String(L"GOLD"));
  request->AddValue(L"szrdicke1", X_Double(16.0));
  request->AddValue(L"szrdicke2", X_Double(12.0));
  request->AddValue(L"lang1", X_String(L"de"));
  request->AddValue(L"lang2", X_String(L"en"));
  return request;
}

// Service 47 for the request; true when the reply holds the expected thickness of cavity 1.
bool Complete(V_ExchangeItemClass* request) {
  V_Error error;
  // The reply is owned here and released on return, so its release counts in the service's time.
  std::unique_ptr<V_ExchangeItemClass> reply(SprossenDatabase::Orvan()->ExecuteService(47, request, &error));
  // A missing reply, "sprosse" or thickness each leads to a null pointer and so to false.
  const V_ExchangeItemClass* sprosse = reply != nullptr ? reply->GetItemClass(L"sprosse") : nullptr;
  const V_ExchangeValue* dicke = sprosse != nullptr ? sprosse->GetItemValue(L"sprdickeszr1") : nullptr;
  return dicke != nullptr && dicke->GetDoubleValue() == 10.0;
}

// The raw side's statements, prepared once.
struct Raw {
  sqlite3* db = nullptr;
  sqlite3_stmt* lieferant = nullptr;
  sqlite3_stmt* basis = nullptr;
  sqlite3_stmt* sprosse = nullptr;
  sqlite3_stmt* farbe = nullptr;
  sqlite3_stmt* lage = nullptr;

  // Preparing here keeps the parsing of the SQL out of the timed part. A statement that fails to
  // prepare stays null and yields no row, so Complete then answers false.
  explicit Raw(const std::string& file) : db(OpenRaw(file)) {
    sqlite3_prepare_v2(db, "SELECT \"GLI_ID\" FROM \"GLAS_LIEFERANT\" WHERE \"GLI_KURZBEZ\" = ?1", -1, &lieferant,
                       nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT \"GKB_ID\", \"GKB_LANGBEZ\", \"GKB_BLOB\" FROM \"GLAS_KOMPONENTENBASIS\" "
                       "WHERE \"GKB_KURZBEZ\" = ?1 AND \"GKB_CLASSNAME\" = 'V_GlasSprossenBasis'",
                       -1, &basis, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT \"GSP_KURZBEZ\", \"GSP_LANGBEZ\", \"GSP_IDSPROSSENPARAM\", \"GSP_BLOB\" "
                       "FROM \"GLAS_INSPROSSE\" WHERE \"GSP_IDLIEFERANT\" = ?1 AND \"GSP_IDSPROSSENBASIS\" = ?2",
                       -1, &sprosse, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT \"GFB_ID\" FROM \"GLAS_FARBBASIS\" WHERE \"GFB_KURZBEZ\" = ?1 AND "
                       "\"GFB_CLASSNAME\" = 'V_GlasProfilFarbe'",
                       -1, &farbe, nullptr);
    sqlite3_prepare_v2(db, "SELECT \"GKB_KURZBEZ\", \"GKB_BLOB\" FROM \"GLAS_KOMPONENTENBASIS\" WHERE \"GKB_ID\" = ?1",
                       -1, &lage, nullptr);
  }
  ~Raw() {
    // The statements go before their connection; finalizing a null statement does nothing.
    for (sqlite3_stmt* s : {lieferant, basis, sprosse, farbe, lage}) sqlite3_finalize(s);
    sqlite3_close_v2(db);
  }
  static V_ArchiveRef Blob(sqlite3_stmt* s, int column) {
    // The bytes belong to the statement and last only until it is stepped or reset, so callers
    // decode the archive first and reset afterwards. The pointer is fetched before the size, the
    // order SQLite recommends.
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, column));
    return V_ArchiveRef(new V_Archive(bytes, static_cast<std::size_t>(sqlite3_column_bytes(s, column))));
  }
  static void Text(sqlite3_stmt* s, int index, const std::string& text) {
    // Callers pass temporaries that are gone before the step, so SQLite has to make its own copy
    // (SQLITE_TRANSIENT).
    sqlite3_bind_text(s, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }

  // The same request's objects found and decoded, the thickness of cavity 1 picked.
  bool Complete(const Wahl& wahl) {
    Text(lieferant, 1, LieferantKey(wahl.lieferant).ToUtf8());
    if (sqlite3_step(lieferant) != SQLITE_ROW) return false;
    const std::int64_t lieferantId = sqlite3_column_int64(lieferant, 0);
    // Ends the read so that the next request can bind a new key; the id had to be read before.
    sqlite3_reset(lieferant);
    Text(basis, 1, BasisKey(wahl.basis).ToUtf8());
    if (sqlite3_step(basis) != SQLITE_ROW) return false;
    const std::int64_t basisId = sqlite3_column_int64(basis, 0);
    V_GlasSprossenBasis b;
    // Nothing below reads b: only its id leads on to the supplier's bar, and the decoding is there
    // as part of the work measured.
    b.SetDataFromArchive(Blob(basis, 2));
    sqlite3_reset(basis);
    sqlite3_bind_int64(sprosse, 1, lieferantId);
    sqlite3_bind_int64(sprosse, 2, basisId);
    if (sqlite3_step(sprosse) != SQLITE_ROW) return false;
    V_GlasInSprosse bar2;
    bar2.SetDataFromArchive(Blob(sprosse, 3));
    const std::int64_t lageId = sqlite3_column_int64(sprosse, 2);
    sqlite3_reset(sprosse);
    Text(farbe, 1, "GOLD");
    if (sqlite3_step(farbe) != SQLITE_ROW) return false;
    // f points into bar2's list, so bar2 must stay alive and unchanged as long as f is used. For
    // GOLD it is the entry with the own kid 2.
    const V_GlasInSprossenFarbe* f =
        bar2.GetInSprossenFarbeListe().GetElementBySprossenFarbeKid(V_ID(sqlite3_column_int64(farbe, 0)));
    sqlite3_reset(farbe);
    sqlite3_bind_int64(lage, 1, lageId);
    // The colour entry is checked here at the latest, as f->GetKid() is called below.
    if (sqlite3_step(lage) != SQLITE_ROW || f == nullptr) return false;
    V_GlasSprossenParamBasis p;
    p.SetDataFromArchive(Blob(lage, 1));
    sqlite3_reset(lage);
    const double d1 = V_GlasSprossenDataControler::GetSprossenDickeByIdx(16.0, &bar2, &p);
    const double d2 = V_GlasSprossenDataControler::GetSprossenDickeByIdx(12.0, &bar2, &p);
    // The result is not used otherwise, and without DoNotOptimize the compiler could drop the
    // work.
    benchmark::DoNotOptimize(V_GlasSprossenDataControler::GetSprossenDickeUndFarbPreis(&bar2, d1, f->GetKid()));
    benchmark::DoNotOptimize(d2);
    return d1 == 10.0;
  }
};

void Service47(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SprossenDatabase& db = Db(n);
  // Complete names no database when it calls the service, so the one for this N has to be opened
  // first.
  db.Open();
  std::vector<Wahl> bars;
  std::vector<std::unique_ptr<V_ExchangeItemClass>> requests;
  for (int k = 0; k < kCalls; ++k) {
    // Both lists come from the same pairs in the same order, so the two sides answer identical
    // requests.
    bars.push_back(Waehle(k, db.lieferanten));
    requests.push_back(Request(bars.back()));
  }
  for (auto& request : requests) {
    // An error set before the loop keeps the loop from running, so a wrong reply yields no
    // figures.
    if (!Complete(request.get())) state.SkipWithError("unexpected reply");
  }
  Raw raw(db.File());
  SideBySide side(state);
  double libSeconds = 0;
  for (auto _ : state) {
    side.Run(
        [&] {
          // Timed separately from SideBySide, because us_per_call needs the library's seconds
          // alone.
          const auto start = std::chrono::steady_clock::now();
          for (auto& request : requests) {
            if (!Complete(request.get())) state.SkipWithError("service 47 failed");
          }
          libSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        },
        [&] {
          for (const Wahl& bar : bars) {
            if (!raw.Complete(bar)) state.SkipWithError("raw failed");
          }
        });
  }
  side.Report();
  // For example 10 iterations are 1,000 calls, and 0.05 s in all gives 50 us per call. After a
  // skipped run the count can be 0, which the next line guards against.
  const double calls = static_cast<double>(state.iterations()) * kCalls;
  state.counters["us_per_call"] = benchmark::Counter(calls > 0 ? libSeconds / calls * 1e6 : 0);
}

}  // namespace

BENCHMARK(Service47)->UseManualTime()->Unit(benchmark::kMillisecond)->Arg(100)->Arg(10000);
