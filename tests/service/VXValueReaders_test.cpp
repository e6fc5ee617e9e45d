// The six request readers: present, absent, null and mistyped values, required and optional.
#include "service/base/VXValueReaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "service/base/VServiceReply.h"

namespace {

// A request holding one value of every type the readers know, a null value of each, and nothing
// else. The names say what they hold.
std::unique_ptr<V_ExchangeItemClass> MakeRequest() {
  auto item = std::make_unique<V_ExchangeItemClass>(L"request");
  item->AddValue(L"string", X_String(L"text"));
  item->AddValue(L"int32", X_Int32(42));
  item->AddValue(L"bool", X_Bool(true));
  item->AddValue(L"double", X_Double(2.5));
  item->AddValue(L"kid", X_Id(V_ID(77)));
  item->AddValue(L"int16", X_Int16(7));
  item->AddValue(L"null_string", X_String());
  item->AddValue(L"null_int32", X_Int32());
  item->AddValue(L"null_bool", X_Bool());
  item->AddValue(L"null_double", X_Double());
  item->AddValue(L"null_kid", X_Id());
  item->AddItem(new V_ExchangeItemClass(L"subitem"));
  return item;
}

// One reader, seen through strings so that one table covers all six: `read` runs the reader on a
// target that starts as `before` and answers (result, the target's text afterwards).
struct Reader {
  const char* name;
  const wchar_t* presentKey;  // the value of the reader's own type
  std::wstring presentText;   // the target's text after reading it
  std::wstring before;        // the target's text before any read
  std::wstring absentText;    // the target's text after an optional read of an absent value
  std::function<std::pair<bool, std::wstring>(const V_ExchangeItemClass*, const wchar_t*, V_Error&, bool)> read;
};

// Test names and failure messages show the reader's name, not the bytes of the case.
void PrintTo(const Reader& reader, std::ostream* os) { *os << reader.name; }

std::wstring Text(const V_LStringW& s) { return std::wstring(s.view()); }

std::vector<Reader> Readers() {
  return {
      {"GetStringXValue", L"string", L"text", L"before", L"default",
       [](const V_ExchangeItemClass* item, const wchar_t* name, V_Error& error, bool required) {
         V_LStringW target = L"before";
         bool ok = GetStringXValue(item, name, target, error, required, L"default");
         return std::make_pair(ok, Text(target));
       }},
      {"GetInt32XValue", L"int32", L"42", L"-5", L"9",
       [](const V_ExchangeItemClass* item, const wchar_t* name, V_Error& error, bool required) {
         int target = -5;
         bool ok = GetInt32XValue(item, name, target, error, required, 9);
         return std::make_pair(ok, std::to_wstring(target));
       }},
      {"GetBoolXValue", L"bool", L"1", L"0", L"1",
       [](const V_ExchangeItemClass* item, const wchar_t* name, V_Error& error, bool required) {
         bool target = false;
         bool ok = GetBoolXValue(item, name, target, error, required, true);
         return std::make_pair(ok, std::wstring(target ? L"1" : L"0"));
       }},
      {"GetDoubleXValueOrDefault", L"double", L"2.500000", L"-1.000000", L"8.000000",
       [](const V_ExchangeItemClass* item, const wchar_t* name, V_Error& error, bool required) {
         double target = -1.0;
         bool ok = GetDoubleXValueOrDefault(item, name, target, error, required, 8.0);
         return std::make_pair(ok, std::to_wstring(target));
       }},
      {"GetDoubleXValue", L"double", L"2.500000", L"-1.000000", L"null",
       [](const V_ExchangeItemClass* item, const wchar_t* name, V_Error& error, bool required) {
         X_Double target(-1.0);
         bool ok = GetDoubleXValue(item, name, target, error, required);
         return std::make_pair(ok, target.IsNull() ? std::wstring(L"null") : std::to_wstring(target.ToDouble()));
       }},
      {"GetKidXValue", L"kid", L"77", L"5", L"invalid",
       [](const V_ExchangeItemClass* item, const wchar_t* name, V_Error& error, bool required) {
         V_ID target(5);
         bool ok = GetKidXValue(item, name, target, error, required);
         return std::make_pair(ok, target.IsValid() ? Text(target.ToString()) : std::wstring(L"invalid"));
       }},
  };
}

// Names that are absent for every reader: missing, null of the reader's type is handled below,
// mistyped (another type, including Int16 for Int32 and an item class of that name).
const wchar_t* const kAbsentNames[] = {L"missing", L"string", L"int32", L"bool",
                                       L"double",  L"kid",    L"int16", L"subitem"};

const wchar_t* NullNameOf(const Reader& r) {
  const std::wstring key = r.presentKey;
  if (key == L"string") return L"null_string";
  if (key == L"int32") return L"null_int32";
  if (key == L"bool") return L"null_bool";
  if (key == L"double") return L"null_double";
  return L"null_kid";
}

class ReaderTable : public ::testing::TestWithParam<Reader> {};

TEST_P(ReaderTable, PresentValueIsStoredWithoutError) {
  const Reader& r = GetParam();
  auto request = MakeRequest();
  for (bool required : {true, false}) {
    V_Error error;
    auto [ok, after] = r.read(request.get(), r.presentKey, error, required);
    EXPECT_TRUE(ok);
    EXPECT_EQ(after, r.presentText);
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_EQ(error.GetHandleCount(), 0);
  }
}

TEST_P(ReaderTable, AbsentNullOrMistypedOptionalGivesTheAbsentResult) {
  const Reader& r = GetParam();
  auto request = MakeRequest();
  std::vector<const wchar_t*> names(std::begin(kAbsentNames), std::end(kAbsentNames));
  names.push_back(NullNameOf(r));
  for (const wchar_t* name : names) {
    if (std::wstring(name) == r.presentKey) continue;
    SCOPED_TRACE(testing::Message() << "value " << V_LStringW(name).ToUtf8());
    V_Error error;
    auto [ok, after] = r.read(request.get(), name, error, false);
    EXPECT_TRUE(ok);
    EXPECT_EQ(after, r.absentText);
    EXPECT_TRUE(error.IsEmpty());
    EXPECT_EQ(error.GetHandleCount(), 0);
  }
}

TEST_P(ReaderTable, AbsentNullOrMistypedRequiredFailsWithTheKeyAndLeavesTheTarget) {
  const Reader& r = GetParam();
  auto request = MakeRequest();
  std::vector<const wchar_t*> names(std::begin(kAbsentNames), std::end(kAbsentNames));
  names.push_back(NullNameOf(r));
  for (const wchar_t* name : names) {
    if (std::wstring(name) == r.presentKey) continue;
    SCOPED_TRACE(testing::Message() << "value " << V_LStringW(name).ToUtf8());
    V_Error error;
    auto [ok, after] = r.read(request.get(), name, error, true);
    EXPECT_FALSE(ok);
    EXPECT_EQ(after, r.before);
    ASSERT_EQ(error.GetCount(), 1u);
    const V_ErrorEntry& entry = error.GetEntry(0);
    EXPECT_EQ(entry.kind, V_ErrorEntry::Kind::Key);
    EXPECT_EQ(entry.key, L"APF_ERR_MISSING_XVALUE");
    ASSERT_EQ(entry.params.size(), 1u);
    EXPECT_EQ(entry.params[0], name);
    EXPECT_EQ(error.GetHandleCount(), 1);
  }
}

TEST_P(ReaderTable, NullItemCountsAsEmpty) {
  const Reader& r = GetParam();
  V_Error error;
  EXPECT_EQ(r.read(nullptr, r.presentKey, error, false), std::make_pair(true, r.absentText));
  EXPECT_EQ(r.read(nullptr, r.presentKey, error, true), std::make_pair(false, r.before));
  EXPECT_EQ(error.GetCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(AllReaders, ReaderTable, ::testing::ValuesIn(Readers()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Readers, TwoMissingRequiredValuesGiveTwoEntriesAndTwoHandleCalls) {
  auto request = MakeRequest();
  V_Error error;
  V_LStringW name;
  V_ID user;
  EXPECT_FALSE(GetStringXValue(request.get(), L"s_conname", name, error, true));
  EXPECT_FALSE(GetKidXValue(request.get(), L"u_id", user, error, true));
  ASSERT_EQ(error.GetCount(), 2u);
  EXPECT_EQ(error.GetEntry(0).params.at(0), L"s_conname");
  EXPECT_EQ(error.GetEntry(1).params.at(0), L"u_id");
  EXPECT_EQ(error.GetHandleCount(), 2);
}

TEST(Readers, ErrorEntriesAlreadyThereStay) {
  auto request = MakeRequest();
  V_Error error;
  error.AddTailError(L"earlier", 3);
  V_LStringW target;
  EXPECT_TRUE(GetStringXValue(request.get(), L"null_string", target, error, false, L"d"));
  EXPECT_EQ(target, L"d");
  ASSERT_EQ(error.GetCount(), 1u);
  EXPECT_EQ(error.GetEntry(0).text, L"earlier");
}

TEST(ServiceReply, IsNamedServiceDataAndCarriesBRet) {
  std::unique_ptr<V_ExchangeItemClass> reply(AddServiceResult(CreateServiceReply(), false));
  EXPECT_EQ(reply->GetName(), L"service_data");
  ASSERT_EQ(reply->GetCount(), 1);
  const V_ExchangeValue* ret = reply->GetItemValue(L"b_ret");
  ASSERT_NE(ret, nullptr);
  EXPECT_EQ(ret->GetDataType(), AT_Bool);
  EXPECT_FALSE(ret->IsNull());
  EXPECT_FALSE(ret->GetBoolValue());
}

}  // namespace
