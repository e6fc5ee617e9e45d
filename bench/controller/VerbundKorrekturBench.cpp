// Service 58 over 10,000 laminated glasses of one supplier that all need a correction (the second
// layer names another supplier's glass of a short name the supplier has too), against the same
// updates made through the workspace in one transaction: each row given the corrected glass's
// exchange item (made beforehand), updated, one commit. Before each side every glass is put back
// as it was (untimed). The two sides alternate in order; the figures are the library's mean time
// ("Time"), the raw side's ("raw_ms") and their ratio. Target: at most 2 times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ControllerBenchDb.h"
#include "bo/component/VGlasBoGlas.h"
#include "dbl/IWorkSpace.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "service/dispatch/VOrvanServiceProvider.h"

namespace {

constexpr int kGlaeser = 10000;

V_ExchangeItemClass* GlasBo(const V_ID& kid, const V_ID& lieferant, const V_LStringW& kurzBez, const V_GlasGlas& daten,
                            const wchar_t* className) {
  return ControllerBenchDb::GlassItem(kid, lieferant, kurzBez, className, daten, 25.0);
}

struct VerbundDatabase {
  ControllerBenchDb db{"verbundbench"};
  // Per laminated glass: its exchange item as stored and as corrected.
  std::unordered_map<std::int64_t, std::pair<std::unique_ptr<V_ExchangeItemClass>, std::unique_ptr<V_ExchangeItemClass>>>
      items;

  VerbundDatabase() {
    const V_ID a(70001), b(70002), aF4(70011), bF4(70012), pvb(70021);
    for (const auto& [kid, name] : {std::pair{a, L"A"}, std::pair{b, L"B"}}) {
      auto* supplier = new V_ExchangeItemClass(L"bo");
      supplier->AddValue(L"kid", X_Id(kid));
      supplier->AddValue(L"datengeber", X_String(L"DG"));
      supplier->AddValue(L"kurzbez", X_String(name));
      supplier->AddValue(L"langbez", X_String(name));
      ControllerBenchDb::Insert(2, supplier);
    }
    V_GlasEinfachGlas floatGlas;
    floatGlas.GetDickeListe().AddTail(new V_GlasDicke(4.0));
    ControllerBenchDb::Insert(13, GlasBo(aF4, a, L"F4", floatGlas, L"V_GlasEinfachGlas"));
    ControllerBenchDb::Insert(13, GlasBo(bF4, b, L"F4", floatGlas, L"V_GlasEinfachGlas"));
    auto* stoff = new V_ExchangeItemClass(L"bo");
    stoff->AddValue(L"kid", X_Id(pvb));
    stoff->AddValue(L"id_lieferant", X_Id(a));
    stoff->AddValue(L"kurzbez", X_String(L"PVB"));
    stoff->AddValue(L"langbez", X_String(L"PVB"));
    stoff->AddValue(L"aktiv", X_Bool(true));
    stoff->AddValue(L"dicke", X_Double(0.76));
    ControllerBenchDb::Insert(4, stoff);
    for (int i = 0; i < kGlaeser; ++i) {
      const V_ID kid(100000 + i);
      const V_LStringW name = V_LStringW(L"VSG") + V_ID(i).ToString();
      const auto laminate = [&](const V_ID& second) {
        V_GlasVerbundGlas daten;
        auto* vsg = new V_GlasDicke_Verbund(8.76);
        vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(1), aF4, 4.0));
        vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(2), second, 4.0, pvb));
        daten.GetDickeListe().AddTail(vsg);
        return std::unique_ptr<V_ExchangeItemClass>(GlasBo(kid, a, name, daten, L"V_GlasVerbundGlas"));
      };
      auto stored = laminate(bF4);
      ControllerBenchDb::Insert(13, stored.release());
      items[kid.GetValue()] = {laminate(bF4), laminate(aF4)};
    }
  }

  // Gives every laminated glass row the stored (second: the corrected) item and updates it, in one
  // transaction of the provider's workspace; false when a write failed.
  bool Write(bool corrected) {
    IWorkSpace* ws = V_OrvanServiceImpl::GetInstance()->GetWorkSpace();
    V_GlasBO_Glas probe;
    probe.SetClassName(L"V_GlasVerbundGlas");
    std::unique_ptr<IStorableSequenz> rows(ws->MultiFind(&probe, 50, false));
    if (rows == nullptr || !ws->Begin(V_LockList())) return false;
    for (int i = 0; i < rows->GetAnzahl(); ++i) {
      IStorable* row = rows->GetElement(i);
      const auto found = items.find(row->GetKid().GetValue());
      if (found == items.end()) continue;
      row->FromExchangeItem(corrected ? found->second.second.get() : found->second.first.get(), nullptr);
      if (!ws->Update(row)) return false;
    }
    return ws->Commit();
  }
};

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The corrections service 58 answers, -1 without a list.
int Meldungen(const V_ExchangeItemClass* reply) {
  const V_ExchangeItemSequence* liste = reply != nullptr ? reply->GetItemSequence(L"glas_verbundaufbau_meldung_liste")
                                                         : nullptr;
  return liste != nullptr ? liste->GetCount() : -1;
}

void Service58(benchmark::State& state) {
  static VerbundDatabase data;
  data.db.Open();
  double lib = 0;
  double raw = 0;
  bool libFirst = true;
  V_ExchangeItemClass request(L"request");
  const auto libSide = [&] {
    if (!data.Write(false)) state.SkipWithError("restore failed");
    const auto start = std::chrono::steady_clock::now();
    const int meldungen = Meldungen(ControllerBenchDb::Call(58, &request).get());
    const double seconds = Seconds(start);
    if (meldungen != kGlaeser) state.SkipWithError("service 58 failed");
    return seconds;
  };
  const auto rawSide = [&] {
    if (!data.Write(false)) state.SkipWithError("restore failed");
    IWorkSpace* ws = V_OrvanServiceImpl::GetInstance()->GetWorkSpace();
    V_GlasBO_Glas probe;
    probe.SetClassName(L"V_GlasVerbundGlas");
    std::unique_ptr<IStorableSequenz> rows(ws->MultiFind(&probe, 50, false));
    const auto start = std::chrono::steady_clock::now();
    bool ok = rows != nullptr && ws->Begin(V_LockList());
    for (int i = 0; ok && i < rows->GetAnzahl(); ++i) {
      IStorable* row = rows->GetElement(i);
      row->FromExchangeItem(data.items.at(row->GetKid().GetValue()).second.get(), nullptr);
      ok = ws->Update(row);
    }
    ok = ok && ws->Commit();
    const double seconds = Seconds(start);
    if (!ok) state.SkipWithError("the workspace's updates failed");
    return seconds;
  };
  for (auto _ : state) {
    double libSeconds = 0;
    if (libFirst) {
      libSeconds = libSide();
      raw += rawSide();
    } else {
      raw += rawSide();
      libSeconds = libSide();
    }
    libFirst = !libFirst;
    lib += libSeconds;
    state.SetIterationTime(libSeconds);
  }
  const double n = static_cast<double>(state.iterations());
  if (n > 0) {
    state.counters["raw_ms"] = benchmark::Counter(raw / n * 1e3);
    state.counters["ratio"] = benchmark::Counter(raw > 0 ? lib / raw : 0);
  }
  state.counters["glasses"] = kGlaeser;
}

}  // namespace

BENCHMARK(Service58)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
