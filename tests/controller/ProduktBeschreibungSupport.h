// Helpers of the tests of the product description: the master-data fixtures stored through the
// generic services (tests/fixtures/master_data.json and product_description.json), a controller with
// a request of a stored product and its working copy changed as a case needs, and the written items
// as text lines ("key=value", values typed: b0/b1 Bools, i Int32, d Double (%g), texts as they are).
#pragma once

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "CheckUpTestSupport.h"
#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasLieferant.h"
#include "supply/VGlasDataSupplier.h"

namespace controller_test {

// The fixture's supplier and products.
inline const V_ID kFixLieferant(9001);
inline const V_ID kIso2(9971);
inline const V_ID kIso3(9972);
inline const V_ID kIso4(9973);
inline const V_ID kSandwich(9975);

inline std::wstring ValueText(const V_ExchangeValue& v) {
  wchar_t number[64];
  switch (v.GetDataType()) {
    case AT_Bool:
      return v.GetBoolValue() ? L"b1" : L"b0";
    case AT_Int32:
      return L"i" + std::to_wstring(v.GetInt32Value());
    case AT_Double:
      swprintf(number, 64, L"d%g", v.GetDoubleValue());
      return number;
    case AT_String:
      return std::wstring(v.GetStringValue().view());
    default:
      return L"?";
  }
}

// The names of an item's children, in order.
inline std::vector<std::wstring> Keys(const V_ExchangeItemList* item) {
  std::vector<std::wstring> keys;
  for (int i = 0; item != nullptr && i < item->GetCount(); ++i) keys.emplace_back(item->GetAt(i)->GetName().view());
  return keys;
}

// "key=value" for each value of an item, in order; a sub-item or sequence as "key:" alone.
inline std::vector<std::wstring> Lines(const V_ExchangeItemList* item) {
  std::vector<std::wstring> lines;
  for (int i = 0; item != nullptr && i < item->GetCount(); ++i) {
    const V_ExchangeItem* child = item->GetAt(i);
    const V_ExchangeValue* v = child->GetExchangeValue();
    lines.push_back(std::wstring(child->GetName().view()) + (v != nullptr ? L"=" + ValueText(*v) : L":"));
  }
  return lines;
}

inline const V_ExchangeItemList* Element(const V_ExchangeItemSequence* sequence, int index) {
  if (sequence == nullptr || index < 0 || index >= sequence->GetCount()) return nullptr;
  const V_ExchangeItem* item = sequence->GetAt(index);
  if (item->GetExchangeItemClass() != nullptr) return item->GetExchangeItemClass();
  return item->GetExchangeItemSequence();
}

// The first error's key and parameters as one text: "KEY" or "KEY(p1,...)"; empty without one.
inline std::wstring FirstError(const V_Error& error) {
  if (error.GetCount() == 0) return std::wstring();
  const V_ErrorEntry& e = error.GetEntry(0);
  std::wstring text(e.key.view());
  if (!e.params.empty()) {
    text += L"(";
    for (std::size_t i = 0; i < e.params.size(); ++i) text += (i > 0 ? L"," : L"") + std::wstring(e.params[i].view());
    text += L")";
  }
  return text;
}

class ProduktBeschreibung : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* file : {"master_data.json", "product_description.json"}) {
      for (auto& [service, request] : ScriptCalls(file)) {
        Answer answer = Call(service, request.get());
        ASSERT_TRUE(answer.Ok()) << file << ": " << answer.error.ToText().ToUtf8();
        ASSERT_TRUE(answer.error.IsEmpty()) << file << ": " << answer.error.ToText().ToUtf8();
      }
    }
    supplier = std::make_unique<V_GlasDataSupplier>(Workspace());
  }
  void TearDown() override {
    controller.reset();
    supplier.reset();
    SupplyServices::TearDown();
  }

  using Change = std::function<void(V_GlasProdukt&)>;
  using Setup = std::function<void(V_GlasRequestProdukt&)>;

  // A new controller with a request of the stored product and its working copy after change; the
  // request's print languages "de" and "en" unless setup says otherwise.
  void Prepare(const V_ID& kid, const Change& change = {}, const Setup& setup = {}) {
    const V_GlasProdukt* stored = supplier->GetGlasProdukt(kid, false);
    ASSERT_NE(stored, nullptr);
    std::unique_ptr<V_GlasProdukt> working(stored->CreateCopy());
    if (change) change(*working);
    controller = std::make_unique<V_GlasProduktDataControler>(supplier.get());
    controller->SetRequestProdukt(stored, working.get());
    V_GlasRequestProdukt* request = controller->GetRequestProdukt();
    request->SetDrucktextSprache1(L"de");
    request->SetDrucktextSprache2(L"en");
    if (setup) setup(*request);
  }

  struct Written {
    bool answer = false;
    std::unique_ptr<V_ExchangeItemClass> item;
    V_Error error;
    const V_ExchangeItemClass* Class(const wchar_t* name) const { return item->GetItemClass(name); }
    const V_ExchangeItemSequence* Sequence(const wchar_t* name) const { return item->GetItemSequence(name); }
  };

  // WriteProdukt of the prepared request.
  Written WriteProdukt() {
    Written out;
    out.item = std::make_unique<V_ExchangeItemClass>(L"produkt");
    out.answer = controller->WriteProdukt(Lieferant(), out.item.get(), out.error);
    return out;
  }
  Written WriteProdukt(const V_ID& kid, const Change& change = {}, const Setup& setup = {}) {
    Prepare(kid, change, setup);
    if (HasFatalFailure()) return Written{};
    return WriteProdukt();
  }

  const V_GlasLieferant* Lieferant() { return supplier->GetLieferant(kFixLieferant, false); }

  std::unique_ptr<V_GlasDataSupplier> supplier;
  std::unique_ptr<V_GlasProduktDataControler> controller;
};

}  // namespace controller_test
