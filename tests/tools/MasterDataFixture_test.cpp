// The controllers' fixture of a supplier's master data (tests/fixtures/master_data.json): written with
// its archives in the readable form, turned into a host script by ScriptWithBlobs, stored through the
// generic services on both backends, and every archive read back from the database byte for byte as
// its readable form makes it. Also the script conversion's own refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../service/BoServiceTestSupport.h"
#include "FurtherData.h"
#include "fnd/VExchangeText.h"
#include "panecore/VGlasBeschichtung.h"

namespace {

// A file that cannot be opened comes back as an empty string, not as an error, so a caller has to
// check for that itself.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const std::string kFixture = std::string(ORVAN_FIXTURES_DIR) + "/master_data.json";

// The calls of a script, each with its service number and request (null when it has none).
struct ScriptCall {
  int service = 0;
  std::unique_ptr<V_ExchangeItemClass> request;
};

// Gives one ScriptCall per array element, in script order, so the same index means the same call
// in a readable script and in its converted one. Failures are reported without stopping, so a
// caller may still get a partly filled list.
std::vector<ScriptCall> ReadCalls(const std::string& script) {
  std::vector<ScriptCall> calls;
  V_Error error;
  std::vector<std::string_view> elements;
  EXPECT_TRUE(V_ExchangeText::SplitArray(script, elements, error)) << error.ToText().ToUtf8();
  for (std::string_view element : elements) {
    std::vector<V_ExchangeText::Member> members;
    EXPECT_TRUE(V_ExchangeText::SplitObject(element, members, error, script)) << error.ToText().ToUtf8();
    ScriptCall call;
    for (const auto& member : members) {
      // A call without this member keeps service 0; std::stoi throws when the text does not begin
      // with a number.
      if (member.name == "service") call.service = std::stoi(std::string(member.value));
      if (member.name == "request") {
        // The cast gives null for a value that is not an item class, and the expectation below
        // reports it.
        call.request.reset(
            dynamic_cast<V_ExchangeItemClass*>(V_ExchangeText::ParseMember(L"request", member.value, error, script)));
        EXPECT_NE(call.request, nullptr) << error.ToText().ToUtf8();
      }
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

// The typed form under a request's "bo"/"archiv", or null.
const V_ExchangeItemClass* TypedArchive(const V_ExchangeItemClass& request) {
  // Each level is checked before the next is asked for, so a request without "bo" or "archiv"
  // simply has no typed form.
  const V_ExchangeItemClass* bo = request.GetItemClass(L"bo");
  const V_ExchangeItemClass* archiv = bo != nullptr ? bo->GetItemClass(L"archiv") : nullptr;
  return archiv != nullptr ? archiv->GetItemClass(L"weiteredaten") : nullptr;
}

class MasterDataFixture : public bo_test::BoServices {};

}  // namespace

TEST_P(MasterDataFixture, EveryCallStoresAndEveryArchiveReadsBackAsItsReadableFormMakesIt) {
  const std::string readable = ReadFile(kFixture);
  ASSERT_FALSE(readable.empty()) << kFixture;
  std::string script;
  V_Error error;
  ASSERT_TRUE(orvan_further::ScriptWithBlobs(readable, script, error)) << error.ToText().ToUtf8();
  // The key must be gone from the whole text, at whatever depth a form stood.
  EXPECT_EQ(script.find("weiteredaten"), std::string::npos);

  const std::vector<ScriptCall> typed = ReadCalls(readable);
  const std::vector<ScriptCall> calls = ReadCalls(script);
  // The loop uses one index for both lists, so it must not start when their lengths differ.
  ASSERT_EQ(typed.size(), calls.size());
  int archives = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE("call " + std::to_string(i + 1));
    // The fixture opens its own database; the test's is open already.
    if (calls[i].service == 14 || calls[i].service == 15 || calls[i].service == 17) continue;
    // The calls run in script order against one database, so a later call can build on what an
    // earlier one stored.
    bo_test::Answer answer = Call(calls[i].service, calls[i].request.get());
    ASSERT_TRUE(answer.Ok()) << answer.error.ToText().ToUtf8();
    ASSERT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
    if (calls[i].service != 23) continue;
    // The form is taken from the readable call, since the converted one holds only the blob in its
    // place.
    const V_ExchangeItemClass* form = TypedArchive(*typed[i].request);
    if (form == nullptr) continue;
    // What the database now holds is what the readable form makes.
    const V_ExchangeItemClass* bo = calls[i].request->GetItemClass(L"bo");
    bo_test::Request get(typed[i].request->GetItemValue(L"classnr")->GetInt32Value());
    get.Value(L"kid", X_Id(bo->GetItemValue(L"kid")->GetKidValue()));
    bo_test::Answer stored = Call(21, get);
    ASSERT_TRUE(stored.Ok()) << stored.error.ToText().ToUtf8();
    const V_ExchangeValue* archiv = stored.Bo() != nullptr ? stored.Bo()->GetItemValue(L"archiv") : nullptr;
    ASSERT_NE(archiv, nullptr);
    ASSERT_EQ(archiv->GetDataType(), AT_Blob);
    V_Error formError;
    // The archive is made a second time, straight from the form, so the expected bytes have passed
    // through neither the script text nor the database.
    const V_ArchiveRef expected = orvan_further::FromTypedForm(*form, formError);
    ASSERT_FALSE(expected.IsNull()) << formError.ToText().ToUtf8();
    EXPECT_EQ(archiv->GetBlobValue()->Bytes(), expected->Bytes());
    ++archives;
  }
  // Every readable form of the fixture was stored and read back.
  int forms = 0;
  // Counting the key in the raw text is independent of the loop above. A form in a call other than
  // service 23, or deeper than bo/archiv, would raise this count but not archives, and the
  // comparison would fail.
  for (std::size_t at = readable.find("\"weiteredaten\""); at != std::string::npos;
       at = readable.find("\"weiteredaten\"", at + 1)) {
    ++forms;
  }
  EXPECT_EQ(archives, forms);
  // Equal counts alone would also hold at 0 and 0; the lower bound keeps the fixture from
  // shrinking unnoticed.
  EXPECT_GE(archives, 18);
}

BO_ON_BOTH_BACKENDS(MasterDataFixture);

TEST(ScriptWithBlobs, RefusesWhatIsNoScriptOrAFormItCannotMake) {
  struct Case {
    const char* what;
    const char* script;
    // A part of the expected error text, not the whole of it.
    const wchar_t* reason;
  };
  // In the error paths calls count from 1 and array items from 0: "call 2/request/s[0]". The
  // position is where the refused call starts: its brace follows 11 spaces on the second line,
  // hence column 12. Indenting that raw string differently changes the expected text.
  const Case cases[] = {
      {"no array", R"({"service": 14})", L""},
      {"a call that is no object", R"([1])", L""},
      {"a request that does not read", R"([{"service": 23, "request": {"classnr": }}])", L""},
      {"an unknown class", R"([{"service": 23, "request": {"bo": {"archiv": {"weiteredaten": {"klasse": "X"}}}}}])",
       L"call 1/request/bo/archiv: /weiteredaten/klasse: \"X\" is no class"},
      {"a form the class refuses, in the second call",
       R"([{"service": 16},
           {"service": 23, "request": {"s": [{"e": {"archiv": {"weiteredaten": {"klasse": "V_GlasGlas", "transparent": 1}}}}]}}])",
       L"line 2, column 12 (call 2/request/s[0]/e/archiv: /weiteredaten/transparent: expected a Bool"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The marker shows that a refused conversion writes nothing to its output, not even the calls
    // before the bad one.
    std::string out = "untouched";
    V_Error error;
    EXPECT_FALSE(orvan_further::ScriptWithBlobs(c.script, out, error));
    EXPECT_EQ(out, "untouched");
    ASSERT_FALSE(error.IsEmpty());
    EXPECT_NE(error.ToText().Find(c.reason), -1) << error.ToText().ToUtf8();
  }
}

TEST(ScriptWithBlobs, KeepsEverythingButTheReadableForms) {
  const std::string script =
      R"([{"comment": "a \"quoted\" text", "service": 23, "request": {"classnr": 7, "bo": {"kurzbez": "«A»",)"
      R"( "archiv": {"weiteredaten": {"klasse": "V_GlasBeschichtung", "seiten": [{"seite": 4}]}}, "x": {"$blob": ""}}}},)"
      R"( {"service": 15}])";
  std::string out;
  V_Error error;
  ASSERT_TRUE(orvan_further::ScriptWithBlobs(script, out, error)) << error.ToText().ToUtf8();
  const auto calls = ReadCalls(out);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].service, 23);
  EXPECT_EQ(calls[1].service, 15);
  EXPECT_EQ(calls[1].request, nullptr);
  // Looked up in the text because ReadCalls passes over members other than service and request.
  EXPECT_NE(out.find(R"("comment": "a \"quoted\" text")"), std::string::npos) << out;
  const V_ExchangeItemClass* bo = calls[0].request->GetItemClass(L"bo");
  ASSERT_NE(bo, nullptr);
  EXPECT_EQ(bo->GetItemValue(L"kurzbez")->GetStringValue(), L"«A»");
  ASSERT_EQ(bo->GetItemValue(L"archiv")->GetDataType(), AT_Blob);
  V_GlasBeschichtung coating;
  ASSERT_TRUE(coating.SetDataFromArchive(bo->GetItemValue(L"archiv")->GetBlobValue()));
  // The single entry of "seiten", with seite 4, is read back under number 1.
  EXPECT_EQ(coating.GetSeite(1), 4);
  ASSERT_NE(bo->GetItemValue(L"x"), nullptr);
  EXPECT_EQ(bo->GetItemValue(L"x")->GetDataType(), AT_Blob);
}
