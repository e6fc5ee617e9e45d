// Service 29 through the provider on the evaluation master data (tests/fixtures), in one run:
//
// - Service29_Order: an order of 1,000 units spread over 1,000 different products (copies of EV-2)
//   beside 1,000 units of one product; the benchmark's time is the spread order's, "raw_ms" the one
//   product's and "ratio" the two. Target: at most 1.5 (every lookup goes through the data
//   supplier's cache; nothing grows with the order).
// - Service29_Reply: 1,000 units answered as the output's archive ("bindata") beside the same units
//   answered with the output's exchange export; "ratio" archive / export.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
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
    auto r = std::make_unique<V_ExchangeItemClass>(L"service_data");
    r->AddValue(L"lieferant", X_String(V_LStringW(L"FIXGLAS")));
    r->AddValue(L"produkt", X_String(V_LStringW(produkt)));
    r->AddValue(L"gasfuellung", X_String(V_LStringW(L"EVAR")));
    r->AddValue(L"abstandshalter", X_String(V_LStringW(L"EVAL")));
    r->AddValue(L"abstandshalterfarbe", X_String(V_LStringW(L"SILBER")));
    r->AddValue(L"sekundaerdichtung", X_String(V_LStringW(L"EVPU")));
    r->AddValue(L"dichtungsart", X_String(V_LStringW(L"STD")));
    r->AddValue(L"mass1", X_Double(1000.0));
    r->AddValue(L"mass2", X_Double(800.0));
    r->AddValue(L"bindata", X_Bool(binary));
    auto* scheiben = static_cast<V_ExchangeItemSequence*>(r->AddItem(new V_ExchangeItemSequence(L"scheiben")));
    for (int i = 0; i < 2; ++i) {
      auto* s = static_cast<V_ExchangeItemClass*>(scheiben->AddItem(new V_ExchangeItemClass(L"scheibe")));
      s->AddValue(L"glas", X_String(V_LStringW(L"EVF4")));
      s->AddValue(L"dicke", X_Double(4.0));
    }
    return r;
  }

  void Evaluate(V_ExchangeItemClass& request) {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(m_orvan->ExecuteService(29, &request, &error));
    const V_ExchangeValue* valid = reply ? reply->GetItemValue(L"valid") : nullptr;
    if (valid == nullptr || !valid->GetBoolValue()) {
      throw std::runtime_error("service 29 failed: " + (reply ? V_ExchangeText::Write(*reply) : error.ToText().ToUtf8()));
    }
  }

 private:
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

}  // namespace

BENCHMARK(Service29_Order)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Service29_Reply)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
