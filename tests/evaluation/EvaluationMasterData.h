// The evaluation tests' master data: the controllers' fixture and the evaluation's own
// (tests/fixtures/evaluation.json), stored through the generic services from their readable form, a
// data supplier on the provider's workspace, and the request of a two-pane unit that names them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../supply/SupplyTestSupport.h"
#include "FurtherData.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "fnd/VExchangeText.h"
#include "supply/VGlasDataSupplier.h"

namespace evaluation_test {

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline V_Currency Cur(const wchar_t* text) {
  V_Currency c;
  EXPECT_TRUE(c.FromString(text));
  return c;
}

// The request of a two-pane unit of EV-2 with every component key.
inline std::unique_ptr<V_ExchangeItemClass> Request2() {
  auto r = std::make_unique<V_ExchangeItemClass>(L"service_data");
  r->AddValue(L"lieferant", X_String(L"FIXGLAS"));
  r->AddValue(L"produkt", X_String(L"EV-2"));
  r->AddValue(L"gasfuellung", X_String(L"EVAR"));
  r->AddValue(L"abstandshalter", X_String(L"EVAL"));
  r->AddValue(L"abstandshalterfarbe", X_String(L"SILBER"));
  r->AddValue(L"sekundaerdichtung", X_String(L"EVPU"));
  r->AddValue(L"dichtungsart", X_String(L"STD"));
  r->AddValue(L"mass1", X_Double(1000.0));
  r->AddValue(L"mass2", X_Double(800.0));
  r->AddValue(L"modellnummer", X_Int32(80));
  auto* scheiben = static_cast<V_ExchangeItemSequence*>(r->AddItem(new V_ExchangeItemSequence(L"scheiben")));
  for (int i = 0; i < 2; ++i) {
    auto* s = static_cast<V_ExchangeItemClass*>(scheiben->AddItem(new V_ExchangeItemClass(L"scheibe")));
    s->AddValue(L"glas", X_String(L"EVF4"));
    s->AddValue(L"dicke", X_Double(4.0));
  }
  return r;
}

class EvaluationMasterData : public supply_test::SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    if (IsSkipped()) return;
    V_EvaluationKonstruktionsDaten::Release(false);
    Load(std::string(ORVAN_FIXTURES_DIR) + "/master_data.json");
    Load(std::string(ORVAN_FIXTURES_DIR) + "/evaluation.json");
    supplier = std::make_unique<V_GlasDataSupplier>(Workspace());
  }
  void TearDown() override {
    supplier.reset();
    V_EvaluationKonstruktionsDaten::Release(false);
    SupplyServices::TearDown();
  }

  void Load(const std::string& path) { LoadText(ReadFile(path), path); }
  // Runs the calls of a script in the readable form (its archives as further data); `what` names it in
  // a failure.
  void LoadText(const std::string& text, const std::string& what = "script") {
    std::string script;
    V_Error error;
    ASSERT_TRUE(orvan_further::ScriptWithBlobs(text, script, error)) << what << error.ToText().ToUtf8();
    std::vector<std::string_view> elements;
    ASSERT_TRUE(V_ExchangeText::SplitArray(script, elements, error));
    for (std::string_view element : elements) {
      std::vector<V_ExchangeText::Member> members;
      ASSERT_TRUE(V_ExchangeText::SplitObject(element, members, error, script));
      int service = 0;
      std::unique_ptr<V_ExchangeItem> request;
      for (const auto& m : members) {
        if (m.name == "service") service = std::stoi(std::string(m.value));
        if (m.name == "request") request.reset(V_ExchangeText::ParseMember(L"request", m.value, error, script));
      }
      if (service == 14 || service == 15 || service == 17) continue;  // the test's database is open
      bo_test::Answer answer = Call(service, request ? request->GetExchangeItemClass() : nullptr);
      ASSERT_TRUE(answer.Ok()) << std::string(element.substr(0, 120)) << answer.error.ToText().ToUtf8();
    }
  }

  std::unique_ptr<V_GlasDataSupplier> supplier;
};

}  // namespace evaluation_test
