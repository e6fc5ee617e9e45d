// The check-up tests' master data: the controllers' fixture (tests/fixtures/master_data.json) and
// the check-up items' additions (tests/fixtures/checkup_items.json), their archives made from the
// readable form, stored through the generic services on either backend; the message texts in German.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "FurtherData.h"
#include "fnd/VExchangeText.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VCheckupItem.h"
#include "supply/VGlasResource.h"

namespace controller_test {

// The calls of a host script that store rows: each service number with its request.
inline std::vector<std::pair<int, std::unique_ptr<V_ExchangeItemClass>>> ScriptCalls(const std::string& file) {
  std::ifstream in(std::string(ORVAN_FIXTURES_DIR) + "/" + file, std::ios::binary);
  const std::string readable((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string script;
  V_Error error;
  EXPECT_TRUE(orvan_further::ScriptWithBlobs(readable, script, error)) << file << ": " << error.ToText().ToUtf8();
  std::vector<std::pair<int, std::unique_ptr<V_ExchangeItemClass>>> calls;
  std::vector<std::string_view> elements;
  EXPECT_TRUE(V_ExchangeText::SplitArray(script, elements, error)) << error.ToText().ToUtf8();
  for (std::string_view element : elements) {
    std::vector<V_ExchangeText::Member> members;
    EXPECT_TRUE(V_ExchangeText::SplitObject(element, members, error, script)) << error.ToText().ToUtf8();
    int service = 0;
    std::unique_ptr<V_ExchangeItemClass> request;
    for (const auto& member : members) {
      if (member.name == "service") service = std::stoi(std::string(member.value));
      if (member.name == "request") {
        request.reset(dynamic_cast<V_ExchangeItemClass*>(
            V_ExchangeText::ParseMember(L"request", member.value, error, script)));
      }
    }
    // The fixture opens and closes its own database; the test's is open already.
    if (service == 14 || service == 15 || service == 17 || request == nullptr) continue;
    calls.emplace_back(service, std::move(request));
  }
  return calls;
}

class CheckUpData : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* file : {"master_data.json", "checkup_items.json"}) {
      for (auto& [service, request] : ScriptCalls(file)) {
        Answer answer = Call(service, request.get());
        ASSERT_TRUE(answer.Ok()) << file << ": " << answer.error.ToText().ToUtf8();
      }
    }
    sprache = VGetLanguageSettings()->GetCurrentLanguage();
    VGetLanguageSettings()->SetCurrentLanguage(L"de");
    V_GlasResource::ReleaseInstance(false);
  }
  void TearDown() override {
    if (!sprache.IsEmpty()) VGetLanguageSettings()->SetCurrentLanguage(sprache);
    SupplyServices::TearDown();
  }
  V_LStringW sprache;
};

// The items of a list, one text each: "path|kind|value" with the kinds B, I, D and S, bools as 1
// and 0, doubles as %g.
inline std::vector<std::wstring> ItemRows(const V_CheckupItemListe* liste) {
  std::vector<std::wstring> rows;
  for (int i = 0; liste != nullptr && i < liste->GetCount(); ++i) {
    const V_CheckupItem* item = liste->GetElementByIdx(i);
    std::wstring row = std::wstring(item->GetPath().view()) + L"|";
    switch (item->GetType()) {
      case V_CheckupItem::AT_CheckupBool: row += item->GetBoolValue() ? L"B|1" : L"B|0"; break;
      case V_CheckupItem::AT_CheckupInt32: row += L"I|" + std::to_wstring(item->GetInt32Value()); break;
      case V_CheckupItem::AT_CheckupDouble: {
        wchar_t number[32];
        swprintf(number, 32, L"%g", item->GetDoubleValue());
        row += std::wstring(L"D|") + number;
        break;
      }
      case V_CheckupItem::AT_CheckupString: row += L"S|" + std::wstring(item->GetStringValue().view()); break;
      default: row += L"?"; break;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace controller_test
