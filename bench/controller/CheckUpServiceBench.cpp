// Service 30 (a product description checked against a stored product rule) against SQLite itself,
// side by side in one run (SideBySide.h):
//
// - CheckUpService/N: service 30 with a rule of N validators (each a comparison of one of the
//   description's values, every other one matching, kinds 1, 2 and 3 in turn) over the description
//   of a four-pane product, the rule's data object built once before; beside SQLite reading the
//   rule's row and a plain check of the same N comparisons over a map of the description's values,
//   each matching one making its message. "ns_per_validator" is the library's time per validator.
//   Target: the time per validator at 500 at most 1.2 times the time at 50.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchSupport.h"
#include "SideBySide.h"
#include "dbl/VDbValueCodec.h"
#include "fnd/VExchangeText.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasProduktRegel.h"
#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceImpl.h"

namespace {

// The description of a four-pane product: its values at the top level and in its sub-items.
const char* const kBeschreibung = R"({"prkid": {"$kid": 0}, "extern": false,
  "pdkey": "ISO-4", "pdbez": "Vierfach",
  "eigenschaften": {"waerme": true, "sonne": false, "schall": true},
  "technischewerte": {"tecw_ug": 0.5, "tecw_g": 0.45, "tecw_rw": 42.0, "tecw_ws": 3},
  "randverbund": {"ahkey": "ALU", "afkey": "SCHWARZ", "tecw_psi": 0.041, "sdkey": "PU", "dakey": "STD",
                  "randeinstand": 2.0},
  "scheibenaufbau": [
    {"scheibe": {"sckey": "VSG6", "scdicke": 15.8, "glasart": "Verbundglas", "bescha": true, "besakey": "SUN"}},
    {"szr": {"szgaskey": "KR90", "szfuellgrad": 0.9, "szdicke": 12.0}},
    {"scheibe": {"sckey": "FLOAT", "scdicke": 4.0}},
    {"szr": {"szdicke": 14.0}},
    {"scheibe": {"sckey": "ORNVSG", "scdicke": 9.38, "sys_syskey": "CHIN", "struktur_szr": true}},
    {"szr": {"szdicke": 16.0}},
    {"scheibe": {"sckey": "SANDW", "scdicke": 24.0}}]})";

// The description's numeric values by path, and the value each comparison takes.
const std::vector<std::pair<std::wstring, double>> kWerte = {
    {L"GLAS_TEW\\GLAS_TUG", 0.5},         {L"GLAS_TEW\\GLAS_TGS", 0.45},        {L"GLAS_TEW\\GLAS_TRW", 42.0},
    {L"GLAS_ABH\\GLAS_PSI", 0.041},       {L"GLAS_SED\\GLAS_DAF\\GLAS_RAD", 2.0}, {L"GLAS_SC1\\GLAS_GLD", 15.8},
    {L"GLAS_GAF\\GLAS_FUG", 0.9},         {L"GLAS_SZ1\\GLAS_SZD", 12.0},        {L"GLAS_SC2\\GLAS_GLD", 4.0},
    {L"GLAS_SZ2\\GLAS_SZD", 14.0},        {L"GLAS_SC3\\GLAS_GLD", 9.38},        {L"GLAS_SZ3\\GLAS_SZD", 16.0},
    {L"GLAS_SC4\\GLAS_GLD", 24.0}};

struct Vergleich {
  std::wstring pfad;
  double grenze;
  int art;
  std::wstring meldung;
};

// Validator i compares value i mod 13 with a bound below it (even i: matches) or above it.
std::vector<Vergleich> Vergleiche(int n) {
  std::vector<Vergleich> out;
  for (int i = 0; i < n; ++i) {
    const auto& [pfad, wert] = kWerte[static_cast<std::size_t>(i) % kWerte.size()];
    out.push_back({pfad, i % 2 == 0 ? wert - 1.0 : wert + 1.0, i % 3 + 1, L"Meldung " + std::to_wstring(i)});
  }
  return out;
}

struct CheckUpDatabase {
  std::string folder = BenchTempFolder("checkupbench");
  V_ID lieferant = V_KidFactory::GetNewKid();
  std::map<int, V_ID> regeln;  // validator count -> rule kid

  CheckUpDatabase() {
    Open();
    auto* supplier = new V_ExchangeItemClass(L"bo");
    supplier->AddValue(L"kid", X_Id(lieferant));
    supplier->AddValue(L"datengeber", X_String(L"DG"));
    supplier->AddValue(L"kurzbez", X_String(L"CHK"));
    supplier->AddValue(L"langbez", X_String(L"Pruefung"));
    Call(23, 2, supplier);
    for (int n : {50, 500}) {
      V_GlasProduktRegel regel;
      for (const Vergleich& v : Vergleiche(n)) {
        auto* validator = regel.GetValidatorListe().AddTail(new V_GlasProduktValidator());
        validator->SetArt(v.art);
        validator->GetBedingung().Add(V_CheckupEntry::Vergleich(v.pfad, V_CheckupEntry::AT_Groesser, v.grenze));
        validator->GetMeldungen().SetAt(L"de", v.meldung);
      }
      const V_ID kid = V_KidFactory::GetNewKid();
      auto* bo = new V_ExchangeItemClass(L"bo");
      bo->AddValue(L"kid", X_Id(kid));
      bo->AddValue(L"classname", X_String(L"V_GlasProduktRegel"));
      bo->AddValue(L"id_lieferant", X_Id(lieferant));
      bo->AddValue(L"kurzbez", X_String(V_LStringW(L"R") + V_ID(n).ToString()));
      bo->AddValue(L"langbez", X_String(L"Regel"));
      bo->AddValue(L"aktiv", X_Bool(true));
      bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(regel)));
      Call(23, 24, bo);
      regeln[n] = kid;
    }
  }
  ~CheckUpDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  static IOrvan* Orvan() { return VGetOrvanServiceProvider(); }
  void Open() const {
    V_Error error;
    delete Orvan()->ExecuteService(15, nullptr, &error);
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"bench.db")));
    open.AddValue(L"s_apppath", X_String(V_DbValueCodec::FromUtf8(folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    delete Orvan()->ExecuteService(14, &open, &error);
    delete Orvan()->ExecuteService(17, nullptr, &error);
  }
  static void Call(int service, int classNr, V_ExchangeItemClass* bo) {
    V_ExchangeItemClass request(L"request");
    request.AddValue(L"classnr", X_Int32(classNr));
    request.AddItem(bo);
    V_Error error;
    delete Orvan()->ExecuteService(service, &request, &error);
    if (!error.IsEmpty()) std::fprintf(stderr, "service %d: %s\n", service, error.ToText().ToUtf8().c_str());
  }
  std::string File() const { return folder + "/bench.db"; }
};

CheckUpDatabase& Db() {
  static bool started = [] {
    V_Error error;
    return InitOrvan(error);
  }();
  (void)started;
  static CheckUpDatabase db;
  return db;
}

// The entries of the reply's "prresult", -1 without one.
int Entries(V_ExchangeItemClass* request) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(CheckUpDatabase::Orvan()->ExecuteService(30, request, &error));
  const V_ExchangeItemSequence* result = reply != nullptr ? reply->GetItemSequence(L"prresult") : nullptr;
  return result != nullptr ? result->GetCount() : -1;
}

// The description's numeric values by path, read from the request item as the raw side's map.
std::unordered_map<std::wstring, double> Werte(const V_ExchangeItemClass& request) {
  std::unordered_map<std::wstring, double> werte;
  const auto take = [&](const V_ExchangeItemClass* item, const wchar_t* key, const std::wstring& pfad) {
    const V_ExchangeValue* v = item != nullptr ? item->GetItemValue(key) : nullptr;
    if (v != nullptr && !v->IsNull()) werte[pfad] = v->GetDoubleValue();
  };
  const V_ExchangeItemClass* tew = request.GetItemClass(L"technischewerte");
  take(tew, L"tecw_ug", L"GLAS_TEW\\GLAS_TUG");
  take(tew, L"tecw_g", L"GLAS_TEW\\GLAS_TGS");
  take(tew, L"tecw_rw", L"GLAS_TEW\\GLAS_TRW");
  const V_ExchangeItemClass* rv = request.GetItemClass(L"randverbund");
  take(rv, L"tecw_psi", L"GLAS_ABH\\GLAS_PSI");
  take(rv, L"randeinstand", L"GLAS_SED\\GLAS_DAF\\GLAS_RAD");
  const V_ExchangeItemSequence* aufbau = request.GetItemSequence(L"scheibenaufbau");
  for (int i = 0; aufbau != nullptr && i < aufbau->GetCount() && i <= 6; ++i) {
    const V_ExchangeItemClass* e = aufbau->GetItemClassByIdx(i);
    if (i % 2 == 0) {
      take(e, L"scdicke", L"GLAS_SC" + std::to_wstring(i / 2 + 1) + L"\\GLAS_GLD");
    } else {
      if (i == 1) take(e, L"szfuellgrad", L"GLAS_GAF\\GLAS_FUG");
      take(e, L"szdicke", L"GLAS_SZ" + std::to_wstring(i / 2 + 1) + L"\\GLAS_SZD");
    }
  }
  return werte;
}

void CheckUpService(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CheckUpDatabase& db = Db();
  db.Open();
  VGetLanguageSettings()->SetCurrentLanguage(L"de");
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> request(
      dynamic_cast<V_ExchangeItemClass*>(V_ExchangeText::ParseMember(L"request", kBeschreibung, error)));
  request->RemoveItem(L"prkid");
  request->AddValue(L"prkid", X_Id(db.regeln[n]));
  const int expected = (n + 1) / 2;
  if (Entries(request.get()) != expected) state.SkipWithError("unexpected entries");
  const std::vector<Vergleich> vergleiche = Vergleiche(n);
  sqlite3* raw = OpenRaw(db.File());
  SideBySide side(state);
  double libSeconds = 0;
  for (auto _ : state) {
    side.Run(
        [&] {
          const auto start = std::chrono::steady_clock::now();
          if (Entries(request.get()) != expected) state.SkipWithError("service 30 failed");
          libSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        },
        [&] {
          sqlite3_stmt* s = nullptr;
          sqlite3_prepare_v2(raw, "SELECT \"GPR_AKTIV\", \"GPR_BLOB\" FROM \"GLAS_PRODUKTREGEL\" WHERE \"GPR_ID\" = ?1",
                             -1, &s, nullptr);
          sqlite3_bind_int64(s, 1, db.regeln[n].GetValue());
          if (sqlite3_step(s) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int(s, 0));
            benchmark::DoNotOptimize(sqlite3_column_blob(s, 1));
          }
          sqlite3_finalize(s);
          const std::unordered_map<std::wstring, double> werte = Werte(*request);
          std::vector<std::wstring> meldungen;
          for (const Vergleich& v : vergleiche) {
            const auto it = werte.find(v.pfad);
            if (it != werte.end() && it->second > v.grenze) meldungen.push_back(v.meldung);
          }
          if (static_cast<int>(meldungen.size()) != expected) state.SkipWithError("raw entries");
        });
  }
  side.Report();
  sqlite3_close_v2(raw);
  const double validators = static_cast<double>(state.iterations()) * n;
  state.counters["ns_per_validator"] = benchmark::Counter(validators > 0 ? libSeconds / validators * 1e9 : 0);
}

}  // namespace

BENCHMARK(CheckUpService)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(50)->Arg(500);
