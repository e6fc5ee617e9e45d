// What each service's description in the service table says of its request keys, held against what
// the service does on a real database: a required key left out gives "APF_ERR_MISSING_XVALUE" with
// the key (and, when required, "b_ret" false), a needed one "b_ret" false with nothing in the error, a logged one
// the key in the reply's "errorlog" and "valid" false.
// The reference of the services (docs/services.md) and the host's checks are written from these
// descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoServiceTestSupport.h"
#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VExchangeText.h"
#include "service/dispatch/VOrvanServiceTable.h"

namespace {

using namespace bo_test;

class Descriptions : public BoServices {};

// The entries of "APF_ERR_MISSING_XVALUE", by parameter.
std::vector<std::wstring> MissingKeys(const V_Error& error) {
  std::vector<std::wstring> keys;
  for (const V_ErrorEntry& entry : error.Entries()) {
    if (entry.kind == V_ErrorEntry::Kind::Key && entry.key == L"APF_ERR_MISSING_XVALUE" && !entry.params.empty()) {
      keys.emplace_back(entry.params[0].view());
    }
  }
  return keys;
}

TEST_P(Descriptions, EveryKeyThatMustBeGivenIsAskedForWhenLeftOut) {
  // A stored user for the services that read "u_id".
  constexpr std::int64_t kUser = 7;
  auto* rights = new V_ExchangeItemSequence(L"technik_rights");
  auto* values = new V_ExchangeItemClass(L"service_data");
  values->AddValue(L"shortname", X_String(V_LStringW(L"U7")));
  values->AddValue(L"helplanguage", X_String(V_LStringW(L"de")));
  values->AddValue(L"resource_usage", X_Int16(1));
  values->AddValue(L"modinfo_version", X_Int32(0));
  values->AddValue(L"access_rights", X_Blob(V_ArchiveRef(std::make_shared<V_Archive>())));
  rights->AddItem(values);
  ASSERT_TRUE(Call(4, Request().Value(L"u_id", X_Id(V_ID(kUser))).Item(rights)).Ok());

  for (int number = kFirstService; number <= kLastService; ++number) {
    const V_ServiceEntry& entry = *VGetServiceEntry(number);
    const V_ServiceDescription& d = entry.description;
    if (d.summary == nullptr) continue;
    const std::vector<int> classes = d.classNumbers != nullptr ? d.classNumbers(number) : std::vector<int>();
    // A value of the key's type that the service takes.
    auto sample = [&](Request& request, const V_ServiceKey& key) {
      const std::wstring name = key.key;
      switch (key.type) {
        case V_ServiceKeyType::String:
          request.Value(key.key, X_String(V_LStringW::FromUtf8(name == L"s_conname"   ? ConName()
                                                               : name == L"s_apppath" ? AppPath()
                                                                                      : std::string("x"))));
          break;
        case V_ServiceKeyType::Int16: request.Value(key.key, X_Int16(1)); break;
        case V_ServiceKeyType::Int32:
          request.Value(key.key, X_Int32(name == L"classnr" && !classes.empty() ? classes.front() : 2000));
          break;
        case V_ServiceKeyType::Double: request.Value(key.key, X_Double(1.0)); break;
        case V_ServiceKeyType::Kid: request.Value(key.key, X_Id(V_ID(name == L"u_id" ? kUser : 1))); break;
        case V_ServiceKeyType::Bool: request.Value(key.key, X_Bool(false)); break;
        case V_ServiceKeyType::Blob: request.Value(key.key, X_Blob(V_ArchiveRef(std::make_shared<V_Archive>()))); break;
        case V_ServiceKeyType::Currency: request.Value(key.key, X_Currency(V_Currency())); break;
        case V_ServiceKeyType::Item:
        case V_ServiceKeyType::Object: request.Item(new V_ExchangeItemClass(key.key)); break;
        case V_ServiceKeyType::Sequence: request.Item(new V_ExchangeItemSequence(key.key)); break;
      }
    };
    for (const V_ServiceKey& left : d.request) {
      if (left.use == V_ServiceKeyUse::Optional) continue;
      SCOPED_TRACE(testing::Message() << "service " << number << " without \"" << V_LStringW(left.key).ToUtf8()
                                      << "\"");
      Request request;
      for (const V_ServiceKey& key : d.request) {
        if (&key != &left && key.use != V_ServiceKeyUse::Optional) sample(request, key);
      }
      Answer answer = Call(number, request);
      ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
      const std::vector<std::wstring> missing = MissingKeys(answer.error);
      if (left.use == V_ServiceKeyUse::Needed) {
        EXPECT_FALSE(answer.Ok());
        EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
        continue;
      }
      if (left.use == V_ServiceKeyUse::Logged) {
        const V_ExchangeValue* valid = answer.reply->GetItemValue(L"valid");
        ASSERT_NE(valid, nullptr);
        EXPECT_FALSE(valid->GetBoolValue());
        const V_ExchangeItemSequence* log = answer.reply->GetItemSequence(L"errorlog");
        ASSERT_NE(log, nullptr);
        EXPECT_NE(V_ExchangeText::Write(*log).find("APF_ERR_MISSING_XVALUE"), std::string::npos)
            << V_ExchangeText::Write(*log);
        EXPECT_NE(V_ExchangeText::Write(*log).find(V_LStringW(left.key).ToUtf8()), std::string::npos);
        continue;
      }
      EXPECT_EQ(missing, std::vector<std::wstring>{left.key}) << answer.error.ToText().ToUtf8();
      const V_ExchangeValue* ret = answer.reply->GetItemValue(L"b_ret");
      // Service 7 answers true while the user a call before prepared is kept (its summary says so).
      if (left.use == V_ServiceKeyUse::Required && number != 7) {
        ASSERT_NE(ret, nullptr);
        EXPECT_FALSE(ret->GetBoolValue());
      }
    }
  }
}

BO_ON_BOTH_BACKENDS(Descriptions);

}  // namespace
