// Service 29 through the provider on the evaluation master data (tests/fixtures), in one run:
//
// - Service29_Order: an order of 1,000 units spread over 1,000 different products (copies of EV-2)
//   beside 1,000 units of one product; the benchmark's time is the spread order's, "raw_ms" the one
//   product's and "ratio" the two. Target: at most 1.5 (every lookup goes through the data
//   supplier's cache; nothing grows with the order).
// - Service29_Reply: 1,000 units answered as the output's archive ("bindata") beside the same units
//   answered with the output's exchange export; "ratio" archive / export.
// - Service29_Sandwich/k: a one-pane sandwich unit (EV-SW, 1000 x 400 mm) whose pane's thickness is
//   the bill of k articles of pxssrv (bench/run.sh starts it; one lookup each), beside the same unit
//   whose pane's thickness carries its surcharge as a plain price (no article), and k lookups of
//   service 59 for the same article, all in one run. The lookups are timed twice: back to back, and
//   as a host pricing the plain unit and its articles itself would make them, k after each plain
//   unit. The benchmark's time is the sandwich unit's; per unit: "plain_us" the plain unit, "ratio"
//   sandwich / plain; "lookup_us" one service-59 lookup back to back, "bound_us" 1.2 x plain + k x
//   that and "bound_ratio" sandwich / bound; "between_us" one service-59 lookup made after a plain
//   unit (the plain unit with its k lookups, less the plain unit, over k), "bound_between_us" 1.2 x
//   plain + k x that and "bound_between_ratio" sandwich / that bound (target: at most 1);
//   "binary_us" the same sandwich unit answered as the archive beside "export_us" answered with the
//   exchange export, "binary_ratio" the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "FurtherData.h"
#include "SideBySide.h"
#include "fnd/VExchangeText.h"
#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceImpl.h"

namespace {

constexpr int kUnits = 1000;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class OrderDatabase {
 public:
  OrderDatabase() {
    V_Error error;
    InitOrvan(error);
    m_orvan = VGetOrvanServiceProvider();
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"order.db")));
    open.AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(m_folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    Run(14, &open);
    V_ExchangeItemClass reg(L"request");
    Run(17, &reg);
    Load(ReadFile(ORVAN_FIXTURES_DIR "/master_data.json"));
    const std::string evaluation = ReadFile(ORVAN_FIXTURES_DIR "/evaluation.json");
    Load(evaluation);
    // Copies of EV-2 under their own kids and short names.
    const std::size_t at = evaluation.find("\"kurzbez\": \"EV-2\"");
    const std::size_t begin = evaluation.rfind('\n', at) + 1;
    const std::string line = evaluation.substr(begin, evaluation.find('\n', at) - begin);
    std::string copies = "[";
    for (int i = 0; i < kUnits; ++i) {
      std::string copy = line.substr(0, line.find_last_not_of(", ") + 1);
      const std::string name = "EVB-" + std::to_string(i);
      Replace(copy, "{\"$kid\": 9990}", "{\"$kid\": " + std::to_string(8000000 + i) + "}");
      Replace(copy, "\"kurzbez\": \"EV-2\"", "\"kurzbez\": \"" + name + "\"");
      Replace(copy, "\"bestellcode\": \"EV-2\"", "\"bestellcode\": \"" + name + "\"");
      copies += (i > 0 ? "," : "") + copy;
    }
    Load(copies + "]");
  }
  ~OrderDatabase() {
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  // The two-pane unit of a product, priced from its base price determinations.
  static std::unique_ptr<V_ExchangeItemClass> Request(const std::wstring& produkt, bool binary) {
    auto r = Unit(produkt, 800.0, L"EVF4", 4.0, 2, binary);
    r->AddValue(L"gasfuellung", X_String(V_LStringW(L"EVAR")));
    r->AddValue(L"abstandshalter", X_String(V_LStringW(L"EVAL")));
    r->AddValue(L"abstandshalterfarbe", X_String(V_LStringW(L"SILBER")));
    r->AddValue(L"sekundaerdichtung", X_String(V_LStringW(L"EVPU")));
    r->AddValue(L"dichtungsart", X_String(V_LStringW(L"STD")));
    return r;
  }
  // A one-pane unit of EV-SW, 1000 x 400 mm, of that sandwich glass at thickness 24.
  static std::unique_ptr<V_ExchangeItemClass> SandwichRequest(const std::wstring& glas, bool binary) {
    return Unit(L"EV-SW", 400.0, glas, 24.0, 1, binary);
  }
  // Stores the sandwich glass of that kid and name: thickness 24 with the surcharge (readable form)
  // and `artikel` articles FLOAT-4, two pieces each.
  void StoreSandwichGlas(int kid, const std::string& name, const std::string& zuschlag, int artikel) {
    std::string liste;
    for (int i = 0; i < artikel; ++i) {
      liste += (i > 0 ? "," : "") + std::string(R"({"artikel": {"kurzbez": "FLOAT-4", "anzahl": 2}})");
    }
    Load(R"([{"service": 23, "request": {"classnr": 13, "bo": {"$version": 3, "kid": {"$kid": )" + std::to_string(kid) +
         R"(}, "classname": "V_GlasSandwich", "id_lieferant": {"$kid": 9001}, "kurzbez": ")" + name +
         R"(", "langbez": ")" + name + R"(", "aktiv": true, "eigenschaften": {"$version": 1, "waermeschutz": false,
         "sonnenschutz": false, "selbstreinigend": false, "entspiegelt": false, "verspiegelt": false},
         "gewicht": {"$double": 15.0}, "sortkennung": "SAND", "skizzennr": "S-1", "lieferzeit": 7,
         "id_folgeglas": {"$kid": 9201}, "archiv": {"weiteredaten": {"klasse": "V_GlasGlas", "dicken": [{"dicke":
         {"dicke": {"$double": 24.0}, "zuschlag": )" +
         zuschlag + R"(, "sandwichartikel": [)" + liste + "]}}]}}}}}]");
  }

  void Lookup(V_ExchangeItemClass& request) { Call(59, request, "is pxssrv running?"); }
  void Evaluate(V_ExchangeItemClass& request) { Call(29, request, ""); }

 private:
  // A unit of the product, 1000 mm by mass2, of `scheiben` panes of that glass and thickness.
  static std::unique_ptr<V_ExchangeItemClass> Unit(const std::wstring& produkt, double mass2, const std::wstring& glas,
                                                   double dicke, int scheiben, bool binary) {
    auto r = std::make_unique<V_ExchangeItemClass>(L"service_data");
    r->AddValue(L"lieferant", X_String(V_LStringW(L"FIXGLAS")));
    r->AddValue(L"produkt", X_String(V_LStringW(produkt)));
    r->AddValue(L"mass1", X_Double(1000.0));
    r->AddValue(L"mass2", X_Double(mass2));
    r->AddValue(L"bindata", X_Bool(binary));
    auto* liste = static_cast<V_ExchangeItemSequence*>(r->AddItem(new V_ExchangeItemSequence(L"scheiben")));
    for (int i = 0; i < scheiben; ++i) {
      auto* s = static_cast<V_ExchangeItemClass*>(liste->AddItem(new V_ExchangeItemClass(L"scheibe")));
      s->AddValue(L"glas", X_String(V_LStringW(glas)));
      s->AddValue(L"dicke", X_Double(dicke));
    }
    return r;
  }
  // The service on the request; throws when the reply is not valid.
  void Call(int service, V_ExchangeItemClass& request, const std::string& hint) {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(m_orvan->ExecuteService(service, &request, &error));
    const V_ExchangeValue* valid = reply ? reply->GetItemValue(L"valid") : nullptr;
    if (valid == nullptr || !valid->GetBoolValue()) {
      throw std::runtime_error("service " + std::to_string(service) + " failed: " + hint +
                               (reply ? V_ExchangeText::Write(*reply) : error.ToText().ToUtf8()));
    }
  }
  static void Replace(std::string& text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
  }
  void Run(int service, V_ExchangeItemClass* request) {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(m_orvan->ExecuteService(service, request, &error));
    if (reply == nullptr) throw std::runtime_error("service " + std::to_string(service) + ": " + error.ToText().ToUtf8());
  }
  void Load(const std::string& text) {
    std::string script;
    V_Error error;
    std::vector<std::string_view> elements;
    if (!orvan_further::ScriptWithBlobs(text, script, error) || !V_ExchangeText::SplitArray(script, elements, error)) {
      throw std::runtime_error("fixture: " + error.ToText().ToUtf8());
    }
    for (std::string_view element : elements) {
      std::vector<V_ExchangeText::Member> members;
      V_ExchangeText::SplitObject(element, members, error, script);
      int service = 0;
      std::unique_ptr<V_ExchangeItem> request;
      for (const auto& m : members) {
        if (m.name == "service") service = std::stoi(std::string(m.value));
        if (m.name == "request") request.reset(V_ExchangeText::ParseMember(L"request", m.value, error, script));
      }
      if (service == 14 || service == 15 || service == 17) continue;
      Run(service, request ? request->GetExchangeItemClass() : nullptr);
    }
  }

  std::string m_folder = BenchTempFolder("evaluationorder");
  IOrvan* m_orvan = nullptr;
};

OrderDatabase& Database() {
  static OrderDatabase db;
  return db;
}

void Service29_Order(benchmark::State& state) {
  OrderDatabase& db = Database();
  std::vector<std::unique_ptr<V_ExchangeItemClass>> spread;
  for (int i = 0; i < kUnits; ++i) spread.push_back(OrderDatabase::Request(L"EVB-" + std::to_wstring(i), false));
  const std::unique_ptr<V_ExchangeItemClass> one = OrderDatabase::Request(L"EVB-0", false);
  SideBySide side(state);
  for (auto _ : state) {
    side.Run([&] { for (auto& r : spread) db.Evaluate(*r); },
             [&] { for (int i = 0; i < kUnits; ++i) db.Evaluate(*one); });
  }
  side.Report();
}

void Service29_Reply(benchmark::State& state) {
  OrderDatabase& db = Database();
  const std::unique_ptr<V_ExchangeItemClass> binary = OrderDatabase::Request(L"EVB-1", true);
  const std::unique_ptr<V_ExchangeItemClass> exported = OrderDatabase::Request(L"EVB-1", false);
  SideBySide side(state);
  for (auto _ : state) {
    side.Run([&] { for (int i = 0; i < kUnits; ++i) db.Evaluate(*binary); },
             [&] { for (int i = 0; i < kUnits; ++i) db.Evaluate(*exported); });
  }
  side.Report();
}

// The wall time of f in seconds.
template <class F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Service29_Sandwich(benchmark::State& state) {
  constexpr int kSandwichUnits = 100;
  const int k = static_cast<int>(state.range(0));
  OrderDatabase& db = Database();
  const std::wstring artikel = L"SWB-" + std::to_wstring(k);
  db.StoreSandwichGlas(9970200 + k, V_LStringW(artikel).ToUtf8(), R"({"art": 7, "einheit": 1})", k);
  db.StoreSandwichGlas(9970300 + k, "SWB-P" + std::to_string(k),
                       R"({"art": 2, "einheit": 1, "einzelpreis": {"preis": {"$currency": "65.625"}}})", 0);
  const auto sandwich = OrderDatabase::SandwichRequest(artikel, false);
  const auto binary = OrderDatabase::SandwichRequest(artikel, true);
  const auto plain = OrderDatabase::SandwichRequest(L"SWB-P" + std::to_wstring(k), false);
  V_ExchangeItemClass lookup(L"request");
  lookup.AddValue(L"key", X_String(V_LStringW(L"FLOAT-4")));
  const auto units = [&](V_ExchangeItemClass& r) {
    for (int i = 0; i < kSandwichUnits; ++i) db.Evaluate(r);
  };
  db.Evaluate(*sandwich);  // what the first lookup makes for the process
  // The sides: the sandwich unit, the plain unit, the lookups back to back, the sandwich unit as the
  // archive, the plain unit followed by its k lookups.
  const std::function<void()> sides[] = {
      [&] { units(*sandwich); },
      [&] { units(*plain); },
      [&] {
        for (int i = 0; i < kSandwichUnits * k; ++i) db.Lookup(lookup);
      },
      [&] { units(*binary); },
      [&] {
        for (int i = 0; i < kSandwichUnits; ++i) {
          db.Evaluate(*plain);
          for (int j = 0; j < k; ++j) db.Lookup(lookup);
        }
      },
  };
  constexpr int kSides = 5;
  double totals[kSides] = {};
  bool reverse = false;
  for (auto _ : state) {
    // In turn, the order reversed every other iteration, so that no side always finds the caches warm.
    double seconds = 0;
    for (int i = 0; i < kSides; ++i) {
      const int side = reverse ? kSides - 1 - i : i;
      const double t = Seconds(sides[side]);
      totals[side] += t;
      if (side == 0) seconds = t;
    }
    reverse = !reverse;
    state.SetIterationTime(seconds / kSandwichUnits);  // per unit
  }
  const double lib = totals[0], flat = totals[1], lookups = totals[2], archive = totals[3];
  const double between = totals[4] - flat;  // the lookups made after the plain units
  const double n = static_cast<double>(state.iterations()) * kSandwichUnits;
  if (n == 0) return;
  const double us = 1e6 / n;
  const double bound = 1.2 * flat + lookups;
  const double boundBetween = 1.2 * flat + between;
  state.counters["plain_us"] = benchmark::Counter(flat * us);
  state.counters["ratio"] = benchmark::Counter(flat > 0 ? lib / flat : 0);
  state.counters["lookup_us"] = benchmark::Counter(lookups * us / k);
  state.counters["bound_us"] = benchmark::Counter(bound * us);
  state.counters["bound_ratio"] = benchmark::Counter(bound > 0 ? lib / bound : 0);
  state.counters["between_us"] = benchmark::Counter(between * us / k);
  state.counters["bound_between_us"] = benchmark::Counter(boundBetween * us);
  state.counters["bound_between_ratio"] = benchmark::Counter(boundBetween > 0 ? lib / boundBetween : 0);
  state.counters["binary_us"] = benchmark::Counter(archive * us);
  state.counters["export_us"] = benchmark::Counter(lib * us);
  state.counters["binary_ratio"] = benchmark::Counter(lib > 0 ? archive / lib : 0);
}

}  // namespace

BENCHMARK(Service29_Order)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Service29_Reply)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Service29_Sandwich)->Arg(1)->Arg(4)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
