/*
 * Checks the JSON form of exchange items in both directions: writing to strings and streams, and
 * parsing whole texts, single members and leading contents. Most tests run a table of cases
 * through the same few calls, with MustParse for texts that have to be read and ExpectRefused for
 * texts that have to fail at a given line and column. Values whose type plain JSON cannot show are
 * written as a one-member object such as {"$kid": 42}, and many cases turn on that rule. The
 * splitters cut a larger text into views, which ParseMember then reads while still reporting
 * positions in the larger text.
 */
#include "fnd/VExchangeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using ItemPtr = std::unique_ptr<V_ExchangeItem>;

// Wraps raw bytes as the reference that X_Blob takes, so a case can list a blob's content in
// place.
V_ArchiveRef Bytes(std::vector<std::uint8_t> bytes) { return V_ArchiveRef(new V_Archive(std::move(bytes))); }

// An item with every type, a null of every type, repeated names, a version entry, nested item
// classes and sequences and names starting with "$".
std::unique_ptr<V_ExchangeItemClass> RichItem() {
  auto root = std::make_unique<V_ExchangeItemClass>(L"product");
  root->AddVersionEntry(3);
  root->AddValue(L"name", X_String(L"Float 4 mm \"clear\" \u00e9\U0001F600\n"));
  root->AddValue(L"empty", X_String(L""));
  root->AddValue(L"layers", X_Int16(-32768));
  root->AddValue(L"count", X_Int32(std::numeric_limits<std::int32_t>::max()));
  root->AddValue(L"count", X_Int32(std::numeric_limits<std::int32_t>::min()));  // repeated name
  root->AddValue(L"thickness", X_Double(4.0));
  root->AddValue(L"coated", X_Bool(true));
  root->AddValue(L"kid", X_Id(V_ID(std::numeric_limits<std::int64_t>::max())));
  root->AddValue(L"reserved", X_Id(V_ID(-3)));
  root->AddValue(L"changed", X_DateTime(V_DateTime(2024, 2, 29, 13, 45, 7, 89)));
  root->AddValue(L"picture", X_Blob(Bytes({0x00, 0xFF, 0x10, 0x80, 0x7F})));
  root->AddValue(L"price", X_Currency(V_Currency::FromUnits(-1234567)));
  // All nine nulls share one name and differ just by type, so the text has to carry the type: a
  // bare null reads back as a String, and the others need forms such as {"$int16": null}.
  for (int type : {AT_String, AT_Int16, AT_Int32, AT_Double, AT_DateTime, AT_Blob, AT_Kid, AT_Bool, AT_Currency}) {
    std::unique_ptr<X_DataType> null(CreateXValue(type));
    root->AddValue(L"null", *null);
  }
  root->AddValue(L"$dollar", X_String(L"a"));
  root->AddValue(L"$$two", X_Int32(2));
  root->AddValue(L"", X_Int32(0));

  auto* frame = new V_ExchangeItemClass(L"frame");
  frame->AddValue(L"width", X_Int32(1200));
  auto* inner = new V_ExchangeItemClass(L"$inner");
  inner->AddVersionEntry(1);
  frame->AddItem(inner);
  frame->AddItem(new V_ExchangeItemClass(L"nothing"));
  root->AddItem(frame);

  auto* panes = new V_ExchangeItemSequence(L"panes");
  for (int i = 0; i < 2; ++i) {
    auto* pane = new V_ExchangeItemClass(L"pane");
    pane->AddValue(L"position", X_Int32(i + 1));
    auto* coatings = new V_ExchangeItemSequence(L"coatings");
    coatings->AddValue(L"coating", X_String(L"low-e"));
    // A sequence directly inside a sequence still needs its own name in the text, so it appears as
    // a one-member object and not as a bare inner array.
    coatings->AddItem(new V_ExchangeItemSequence(L"nested"));
    pane->AddItem(coatings);
    panes->AddItem(pane);
  }
  panes->AddValue(L"$odd", X_Double(0.5));
  root->AddItem(panes);
  root->AddItem(new V_ExchangeItemSequence(L"none"));
  return root;
}

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. The
// result may therefore be null, and callers assert it before they use it.
ItemPtr MustParse(const std::string& text) {
  V_Error error;
  ItemPtr item(V_ExchangeText::Parse(text, error));
  EXPECT_TRUE(item != nullptr) << text << "\n" << error.ToText().ToUtf8();
  EXPECT_TRUE(error.IsEmpty());
  return item;
}

TEST(VExchangeText, RoundTripKeepsEverythingAndIsStable) {
  const auto original = RichItem();
  for (bool pretty : {false, true}) {
    SCOPED_TRACE(pretty ? "pretty" : "compact");
    const std::string text = V_ExchangeText::Write(*original, pretty);
    ItemPtr back = MustParse(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Equals(*original)) << text;
    // Writing what was read must give the same text again, so nothing drifts over repeated round
    // trips.
    EXPECT_EQ(V_ExchangeText::Write(*back, pretty), text);
    // Compact and pretty read back alike.
    EXPECT_EQ(V_ExchangeText::Write(*back, !pretty), V_ExchangeText::Write(*original, !pretty));
  }
}

TEST(VExchangeText, RoundTripKeepsDoublesBitExact) {
  // 5.0 has to keep its fraction in the text, since a bare 5 would come back as an Int32. The
  // literal 9007199254740993.0 is 2^53 + 1, which a double cannot hold, so the value under test is
  // already the rounded 9007199254740992.
  const double cases[] = {0.1,
                          1e300,
                          -0.0,
                          0.0,
                          5.0,
                          -5.0,
                          1.0 / 3.0,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest(),
                          9007199254740993.0,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (double d : cases) {
    V_ExchangeValue value(L"d", X_Double(d));
    const std::string text = V_ExchangeText::Write(value);
    SCOPED_TRACE(text);
    ItemPtr back = MustParse(text);
    ASSERT_TRUE(back && back->GetExchangeValue());
    ASSERT_EQ(back->GetExchangeValue()->GetDataType(), AT_Double);
    const double read = back->GetExchangeValue()->GetDoubleValue();
    // A NaN differs from itself and the text "nan" carries no payload bits, so being a NaN is all
    // that can be compared.
    if (std::isnan(d)) {
      EXPECT_TRUE(std::isnan(read));
    } else {
      // Compares the bytes because == would take -0.0 and 0.0 as equal and hide a lost sign.
      EXPECT_EQ(std::memcmp(&read, &d, sizeof d), 0);
    }
  }
}

TEST(VExchangeText, WritesTheCanonicalForms) {
  V_ExchangeItemClass item(L"request");
  item.AddVersionEntry(2);
  item.AddValue(L"name", X_String(L"a\"b"));
  // A null String is the one null written bare; the null Id further down keeps its type as
  // {"$kid":null}.
  item.AddValue(L"name", X_String());
  item.AddValue(L"n", X_Int32(-7));
  // A whole double gets ".0", which is what tells it from an Int32 when read.
  item.AddValue(L"d", X_Double(5.0));
  item.AddValue(L"big", X_Double(1e300));
  item.AddValue(L"nan", X_Double(std::numeric_limits<double>::quiet_NaN()));
  item.AddValue(L"ninf", X_Double(-std::numeric_limits<double>::infinity()));
  item.AddValue(L"b", X_Bool(false));
  item.AddValue(L"s", X_Int16(12));
  item.AddValue(L"k", X_Id(V_ID(42)));
  item.AddValue(L"t", X_DateTime(V_DateTime(2024, 1, 2, 3, 4, 5, 6)));
  item.AddValue(L"blob", X_Blob(Bytes({'a', 'b'})));
  // Units are ten-thousandths: 123400 units are written as "12.3400", with all four decimals kept.
  item.AddValue(L"c", X_Currency(V_Currency::FromUnits(123400)));
  item.AddValue(L"nk", X_Id());
  // Keys starting with a single "$" are reserved for type forms and the version, so a name that
  // starts with one is written with a second: "$x" becomes "$$x".
  item.AddValue(L"$x", X_Int32(1));
  // Elements of a JSON array have no names, so each element is written as an object with one
  // member that carries the name. An empty class gives {} and an empty sequence [], which keeps
  // them apart when read.
  auto* list = new V_ExchangeItemSequence(L"list");
  list->AddItem(new V_ExchangeItemClass(L"bo"));
  list->AddValue(L"v", X_Int32(1));
  item.AddItem(list);
  item.AddItem(new V_ExchangeItemSequence(L"empty"));

  EXPECT_EQ(V_ExchangeText::Write(item),
            R"({"request":{"$version":2,"name":"a\"b","name":null,"n":-7,"d":5.0,"big":1e+300,)"
            R"("nan":{"$double":"nan"},"ninf":{"$double":"-inf"},"b":false,"s":{"$int16":12},"k":{"$kid":42},)"
            R"("t":{"$datetime":"2024-01-02 03:04:05.006"},"blob":{"$blob":"YWI="},"c":{"$currency":"12.3400"},)"
            R"("nk":{"$kid":null},"$$x":1,"list":[{"bo":{}},{"v":1}],"empty":[]}})");

  V_ExchangeItemClass small(L"request");
  small.AddValue(L"k", X_Id(V_ID(7)));
  auto* seq = new V_ExchangeItemSequence(L"list");
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"n", X_Int32(1));
  seq->AddItem(bo);
  small.AddItem(seq);
  // Pretty output indents by two spaces a level and puts a blank after the colon, but a typed
  // value such as {"$kid": 7} stays on one line.
  EXPECT_EQ(V_ExchangeText::Write(small, true),
            "{\n"
            "  \"request\": {\n"
            "    \"k\": {\"$kid\": 7},\n"
            "    \"list\": [\n"
            "      {\n"
            "        \"bo\": {\n"
            "          \"n\": 1\n"
            "        }\n"
            "      }\n"
            "    ]\n"
            "  }\n"
            "}");
  // The content is written without the item's own name. bo belongs to the sequence by now, but the
  // pointer stays usable while "small" lives.
  EXPECT_EQ(V_ExchangeText::WriteContent(*bo), "{\"n\":1}");
  // The depth says how far the surrounding text is already indented. At depth 1 the members start
  // at 2 * (1 + 1) = 4 spaces and the closing brace at 2, while the opening brace gets no indent.
  EXPECT_EQ(V_ExchangeText::WriteContent(*bo, true, 1), "{\n    \"n\": 1\n  }");
}

// Texts are written as UTF-8 with only '"', '\\' and the control characters escaped; what is no
// Unicode scalar value becomes U+FFFD.
TEST(VExchangeText, EscapesTextsAsJsonStrings) {
  // json is the expected text with its quotes. No text in the table may start with "$", because
  // the plain-name check below expects the name without doubling.
  struct Case {
    std::wstring text;
    std::string json;
  };
  // Long enough to reach past any first few thousand characters handled together, so the escapes
  // in the long rows fall at the far end.
  const std::wstring longAscii(5000, L'x');
  const Case cases[] = {
      {L"", "\"\""},
      {L"plain text 123", "\"plain text 123\""},
      {L"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
      {L"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
      {std::wstring(L"\x01\x1f", 2) + L'\0' + L"z", "\"\\u0001\\u001f\\u0000z\""},
      {L"\x7f", "\"\x7f\""},
      {L"\u00e9\u00df\u20ac\U0001F600", "\"\xC3\xA9\xC3\x9F\xE2\x82\xAC\xF0\x9F\x98\x80\""},
      {std::wstring(1, static_cast<wchar_t>(0xD800)) + L"a" + static_cast<wchar_t>(0xDFFF),
       "\"\xEF\xBF\xBD"
       "a\xEF\xBF\xBD\""},
      {std::wstring(1, static_cast<wchar_t>(0x110000)) + static_cast<wchar_t>(-1) + static_cast<wchar_t>(0x10FFFF),
       "\"\xEF\xBF\xBD\xEF\xBF\xBD\xF4\x8F\xBF\xBF\""},
      // Long texts, with escapes and wide characters at the ends and across the first few thousand.
      {L"\"" + longAscii + L"\u00e9\n", std::string("\"\\\"").append(5000, 'x').append("\xC3\xA9\\n\"")},
      {std::wstring(4095, L'y') + L"\u20ac\u20ac\t",
       std::string("\"").append(4095, 'y').append("\xE2\x82\xAC\xE2\x82\xAC\\t\"")},
      // Latin-1 beyond ASCII and escapes after and within runs of sixteen plain characters.
      {L"0123456789abcdef\u00e4\u00ff\x80 0123456789abcd\"e\\\x1f",
       "\"0123456789abcdef\xC3\xA4\xC3\xBF\xC2\x80 0123456789abcd\\\"e\\\\\\u001f\""},
  };
  // Each text as a wide one and as read from UTF-8 (held narrow where it is Latin-1).
  using Make = std::function<V_LStringW(const std::wstring&)>;
  // The length is passed along, so a text with a NUL character inside is kept whole.
  const Make wide = [](const std::wstring& text) { return V_LStringW(text.c_str(), text.size()); };
  // Going through UTF-8 and back changes how the text is held but not its characters, provided
  // that it is valid Unicode.
  const Make decoded = [](const std::wstring& text) { return V_LStringW::FromUtf8(V_LStringW(text).ToUtf8()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_ExchangeText::Excerpt(c.json));
    for (const Make& make : {wide, decoded}) {
      // A lone 0xD800, for example, comes back as U+FFFD and no longer equals the wide text. The
      // wide round still checks that row, as it compares equal to itself.
      if (make(c.text) != wide(c.text)) continue;  // not valid Unicode: no UTF-8 form of its own
      const V_ExchangeValue value(L"s", X_String(make(c.text)));
      EXPECT_EQ(V_ExchangeText::WriteContent(value), c.json);
      EXPECT_EQ(V_ExchangeText::Write(value, true), "{\n  \"s\": " + c.json + "\n}");
      // A name is escaped the same way, after the doubled "$" of a name that starts with one.
      const V_ExchangeValue named(make(c.text), X_Int32(1));
      EXPECT_EQ(V_ExchangeText::Write(named), "{" + c.json + ":1}");
      const V_ExchangeValue dollar(make(L"$" + c.text), X_Int32(1));
      std::string doubled = "{\"$$";
      // Appending from index 1 skips the opening quote of json, which already stands before "$$".
      // For the text z this gives {"$$z":1}.
      doubled.append(c.json, 1).append(":1}");
      EXPECT_EQ(V_ExchangeText::Write(dollar), doubled);
    }
  }
  // Guards the table above: if decoded texts were not held narrow, both rounds would take the same
  // way and the narrow one would go untested.
  EXPECT_TRUE(decoded(L"0123456789abcdef\u00e4\"").IsNarrow());
}

TEST(VExchangeText, ReadsHandWrittenValues) {
  struct Case {
    // content is just the value; the loop puts it into {"v": ...}. expected carries the type, the
    // null state and the value, which are checked one by one.
    const char* content;
    std::shared_ptr<X_DataType> expected;
  };
  const auto dt = [](int y, int mo, int d, int h, int mi, int s, int ms) {
    return std::make_shared<X_DateTime>(V_DateTime(y, mo, d, h, mi, s, ms));
  };
  const auto null = [](int type) { return std::shared_ptr<X_DataType>(CreateXValue(type)); };
  // A bare integer is an Int32, while a fraction or an exponent makes a Double, so 1e2 is the
  // double 100.0. 1e-400 is too small for a double and becomes 0, which is no error. A "$kid" may
  // be a number or a decimal string and must not pass through a double, which cannot hold
  // 9007199254740993. Omitted time parts are zero, and a fraction of ".5" means 500 milliseconds.
  const Case cases[] = {
      {R"("abc")", std::make_shared<X_String>(L"abc")},
      {R"("\u00e9\ud83d\ude00\t")", std::make_shared<X_String>(L"\u00e9\U0001F600\t")},
      {"\"\xc3\xa9\"", std::make_shared<X_String>(L"\u00e9")},
      {"null", null(AT_String)},
      {"0", std::make_shared<X_Int32>(0)},
      {"-0", std::make_shared<X_Int32>(0)},
      {"2147483647", std::make_shared<X_Int32>(2147483647)},
      {"-2147483648", std::make_shared<X_Int32>(std::numeric_limits<std::int32_t>::min())},
      {"5.0", std::make_shared<X_Double>(5.0)},
      {"1e2", std::make_shared<X_Double>(100.0)},
      {"-0.25E-1", std::make_shared<X_Double>(-0.025)},
      {"true", std::make_shared<X_Bool>(true)},
      {"false", std::make_shared<X_Bool>(false)},
      {R"({"$string": "x"})", std::make_shared<X_String>(L"x")},
      {R"({"$string": null})", null(AT_String)},
      {R"({"$int16": -32768})", std::make_shared<X_Int16>(std::int16_t{-32768})},
      {R"({"$int16": 32767})", std::make_shared<X_Int16>(std::int16_t{32767})},
      {R"({"$int16": null})", null(AT_Int16)},
      {R"({"$int32": 12})", std::make_shared<X_Int32>(12)},
      {R"({"$int32": null})", null(AT_Int32)},
      {R"({"$double": 3})", std::make_shared<X_Double>(3.0)},
      {R"({"$double": 18446744073709551615})", std::make_shared<X_Double>(18446744073709551615.0)},
      {R"({"$double": 0.5})", std::make_shared<X_Double>(0.5)},
      {"1e-400", std::make_shared<X_Double>(0.0)},
      {"1.7976931348623157e308", std::make_shared<X_Double>(std::numeric_limits<double>::max())},
      {"4.9406564584124654e-324", std::make_shared<X_Double>(std::numeric_limits<double>::denorm_min())},
      {R"({"$double": "inf"})", std::make_shared<X_Double>(std::numeric_limits<double>::infinity())},
      {R"({"$double": "-inf"})", std::make_shared<X_Double>(-std::numeric_limits<double>::infinity())},
      {R"({"$double": "nan"})", std::make_shared<X_Double>(std::numeric_limits<double>::quiet_NaN())},
      {R"({"$double": null})", null(AT_Double)},
      {R"({"$bool": true})", std::make_shared<X_Bool>(true)},
      {R"({"$bool": null})", null(AT_Bool)},
      {R"({"$kid": 9007199254740993})", std::make_shared<X_Id>(V_ID(9007199254740993LL))},
      {R"({"$kid": "9223372036854775807"})", std::make_shared<X_Id>(V_ID(std::numeric_limits<std::int64_t>::max()))},
      {R"({"$kid": "-3"})", std::make_shared<X_Id>(V_ID(-3))},
      {R"({"$kid": -9223372036854775808})", std::make_shared<X_Id>(V_ID(std::numeric_limits<std::int64_t>::min()))},
      {R"({"$kid": null})", null(AT_Kid)},
      {R"({"$datetime": "2024-02-29 13:45:07.089"})", dt(2024, 2, 29, 13, 45, 7, 89)},
      {R"({"$datetime": "2024-02-29"})", dt(2024, 2, 29, 0, 0, 0, 0)},
      {R"({"$datetime": "2024-02-29T13:45"})", dt(2024, 2, 29, 13, 45, 0, 0)},
      {R"({"$datetime": "2024-02-29 13:45:07.5"})", dt(2024, 2, 29, 13, 45, 7, 500)},
      {R"({"$datetime": null})", null(AT_DateTime)},
      {R"({"$blob": "AP8QgH8="})", std::make_shared<X_Blob>(Bytes({0x00, 0xFF, 0x10, 0x80, 0x7F}))},
      {R"({"$blob": "YWJj"})", std::make_shared<X_Blob>(Bytes({'a', 'b', 'c'}))},
      {R"({"$blob": "YQ=="})", std::make_shared<X_Blob>(Bytes({'a'}))},
      {R"({"$blob": ""})", std::make_shared<X_Blob>(Bytes({}))},
      {R"({"$blob": null})", null(AT_Blob)},
      {R"({"$currency": "12.34"})", std::make_shared<X_Currency>(V_Currency::FromUnits(123400))},
      {R"({"$currency": "-0.0001"})", std::make_shared<X_Currency>(V_Currency::FromUnits(-1))},
      {R"({"$currency": 12})", std::make_shared<X_Currency>(V_Currency::FromUnits(120000))},
      {R"({"$currency": -3})", std::make_shared<X_Currency>(V_Currency::FromUnits(-30000))},
      {R"({"$currency": null})", null(AT_Currency)},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("{\"v\": ") + c.content + "}";
    SCOPED_TRACE(text);
    ItemPtr item = MustParse(text);
    ASSERT_TRUE(item);
    const V_ExchangeValue* value = item->GetExchangeValue();
    ASSERT_TRUE(value != nullptr);
    EXPECT_EQ(value->GetName(), L"v");
    EXPECT_EQ(value->GetDataType(), c.expected->GetDataType());
    EXPECT_EQ(value->IsNull(), c.expected->IsNull());
    // The NaN row passes only if Equals takes two NaNs as equal, which == would not.
    EXPECT_TRUE(value->GetValue().Equals(*c.expected)) << value->GetValue().ToString().ToUtf8();
  }
}

TEST(VExchangeText, ReadsStructureOrderAndNames) {
  // The literal packs the structural rules together: a version as first member, one name used
  // three times with different types, names with doubled "$", and lists whose elements are
  // classes, values and sequences.
  ItemPtr item = MustParse(R"({
    "request": {
      "$version": 4,
      "x": 1, "x": "two", "x": null,
      "$$y": {}, "$$$z": [],
      "empty": {},
      "list": [ {"bo": {"n": 1}}, {"bo": 2}, {"s": [ {"inner": {"$version": 1}} ]} ]
    }
  })");
  ASSERT_TRUE(item);
  const V_ExchangeItemClass* request = item->GetExchangeItemClass();
  ASSERT_TRUE(request != nullptr);
  EXPECT_EQ(request->GetName(), L"request");
  EXPECT_EQ(request->GetVersionEntry(), 4);
  // The seven items are three named x, the two "$" names, empty and list. "$version" is an entry
  // of the class and not counted as an item.
  ASSERT_EQ(request->GetCount(), 7);
  // Reading takes off just one "$": "$$y" becomes "$y" and "$$$z" becomes "$$z". Repeated names
  // stay separate items in the order of the text.
  const wchar_t* names[] = {L"x", L"x", L"x", L"$y", L"$$z", L"empty", L"list"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(request->GetAt(i)->GetName(), names[i]) << i;
  EXPECT_EQ(request->GetAt(0)->GetExchangeValue()->GetInt32Value(), 1);
  EXPECT_EQ(request->GetAt(1)->GetExchangeValue()->GetStringValue(), L"two");
  EXPECT_TRUE(request->GetAt(2)->GetExchangeValue()->IsNull());
  // {} and [] hold nothing that could tell their kind, so the brackets alone decide between class
  // and sequence.
  EXPECT_TRUE(request->GetAt(3)->GetExchangeItemClass() != nullptr);
  EXPECT_TRUE(request->GetAt(4)->GetExchangeItemSequence() != nullptr);
  EXPECT_FALSE(request->GetItemClass(L"empty")->HasVersionEntry());
  EXPECT_EQ(request->GetItemClass(L"empty")->GetCount(), 0);

  const V_ExchangeItemSequence* list = request->GetItemSequence(L"list");
  ASSERT_TRUE(list != nullptr);
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->GetItemClassByIdx(0)->GetItemValue(L"n")->GetInt32Value(), 1);
  EXPECT_EQ(list->GetAt(1)->GetExchangeValue()->GetInt32Value(), 2);
  const V_ExchangeItemSequence* s = list->GetAt(2)->GetExchangeItemSequence();
  ASSERT_TRUE(s != nullptr);
  EXPECT_EQ(s->GetItemClassByIdx(0)->GetVersionEntry(), 1);

  // A top-level value is an item too, but not an item class.
  ItemPtr value = MustParse(R"({"v": 5})");
  ASSERT_TRUE(value && value->GetExchangeValue());
  V_Error error;
  // The text is valid and Parse would accept it; the refusal comes from the kind of the item alone
  // and still has to leave an entry in the error list.
  EXPECT_EQ(V_ExchangeText::ParseItemClass(R"({"v": 5})", error), nullptr);
  ASSERT_EQ(error.GetCount(), 1u);
  EXPECT_NE(error.GetEntry(0).text.ToUtf8().find("expected an item class"), std::string::npos);
  // The error list still holds the entry of the refusal before, so success shows in the returned
  // pointer and not in an empty list.
  std::unique_ptr<V_ExchangeItemClass> cls(V_ExchangeText::ParseItemClass(R"({"c": {"a": 1}})", error));
  ASSERT_TRUE(cls);
  EXPECT_EQ(cls->GetItemValue(L"a")->GetInt32Value(), 1);
}

// Lines and columns count from 1, and expected is a part of the message, not the whole of it.
struct BadCase {
  const char* text;
  int line;
  int column;  // 0: not checked
  const char* expected;
};

void ExpectRefused(const BadCase& c) {
  SCOPED_TRACE(c.text);
  V_Error error;
  // The entry put in beforehand checks that Parse appends to the list and does not clear it. That
  // is why two entries are expected and the new one is at index 1.
  error.AddTailError(L"earlier");
  ItemPtr item(V_ExchangeText::Parse(c.text, error));
  EXPECT_EQ(item, nullptr);
  ASSERT_EQ(error.GetCount(), 2u);
  const V_ErrorEntry& entry = error.GetEntry(1);
  EXPECT_EQ(entry.kind, V_ErrorEntry::Kind::Text);
  const std::string text = entry.text.ToUtf8();
  const std::string where =
      "line " + std::to_string(c.line) + ", column " + (c.column > 0 ? std::to_string(c.column) + ":" : "");
  // A search limited to position 0 is a test for the start of the text: it yields 0 on a match
  // there and npos otherwise.
  EXPECT_EQ(text.rfind(where, 0), 0u) << text;
  EXPECT_NE(text.find(c.expected), std::string::npos) << text;
}

TEST(VExchangeText, RefusesMalformedText) {
  // At an early end the position is one past the last character: {"a": {"b": 1 has 13 characters
  // and is refused at column 14. In 01 the zero is already a whole number, so the fault is the 1
  // at column 8, where a comma or brace should stand. Faulty escapes are placed at their
  // backslash.
  const BadCase cases[] = {
      {"", 1, 1, "expected"},
      {"{\"a\": {\"b\": 1", 1, 14, "unexpected end of input"},
      {"{\"a\":\n  {\"b\": tru}}", 2, 0, "invalid literal"},
      {"{\"a\": 1} x", 1, 10, "expected end of input"},
      {"{\"a\": 1}\n{\"b\": 2}", 2, 1, "expected end of input"},
      {"{\"a\": \"\xff\"}", 1, 0, "UTF-8"},
      {"{\"a\": {\"b\": 1,}}", 1, 0, "syntax error"},
      {"{\"a\": -}", 1, 8, "invalid number"},
      {"{\"a\": 01}", 1, 8, "expected ',' or '}'"},
      {"{\"a\": 1.}", 1, 9, "invalid number"},
      {"{\"a\": 1e+}", 1, 10, "invalid number"},
      {"{\"a\": \"\\x\"}", 1, 8, "forbidden character after backslash"},
      {"{\"a\": \"\\u12\"}", 1, 8, "4 hex digits"},
      {"{\"a\": \"\\ud800\"}", 1, 8, "surrogate"},
      {"{\"a\": \"\\udc00\"}", 1, 8, "surrogate"},
      {"{\"a\": \"\xed\xa0\x80\"}", 1, 8, "UTF-8"},  // a surrogate written as UTF-8
      {"{\"a\": \"\xc0\xaf\"}", 1, 8, "UTF-8"},      // an overlong form
      {"{\"a\": \"x\ty\"}", 1, 9, "control character U+0009 must be escaped"},
      {"{\"a\" 1}", 1, 6, "expected ':'"},
      {"{1: 2}", 1, 2, "expected a member name in quotes"},
  };
  for (const BadCase& c : cases) ExpectRefused(c);
}

// The whole text is read: after the JSON text only blanks may follow. A NUL byte is refused where it
// stands, never taken for the end of the text.
TEST(VExchangeText, RefusesWhatFollowsTheJsonText) {
  const std::string nul(1, '\0');
  struct Case {
    // Text is a std::string here because a conversion from a character pointer, as ExpectRefused
    // makes, would end at the first NUL byte.
    std::string text;
    int column;
    const char* expected;
  };
  const Case cases[] = {
      {"{\"a\": 1}" + nul + "garbage", 9, "expected end of input, not a NUL byte"},
      {"{\"a\": 1}  " + nul, 11, "expected end of input, not a NUL byte"},
      {"{\"a\": 1}" + nul, 9, "NUL byte"},
      {"{\"a\": " + nul + "1}", 7, "not a NUL byte"},
      {"{\"a\": \"x" + nul + "y\"}", 9, "control character U+0000 must be escaped"},
      {nul, 1, "NUL byte"},
      {"{\"a\": 1}\n\n x", 2, "expected end of input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    V_Error error;
    EXPECT_EQ(ItemPtr(V_ExchangeText::Parse(c.text, error)), nullptr);
    ASSERT_EQ(error.GetCount(), 1u);
    const std::string text = error.GetEntry(0).text.ToUtf8();
    const std::string where = c.text.find('\n') != std::string::npos ? "line 3, column " : "line 1, column ";
    EXPECT_EQ(text.rfind(where + std::to_string(c.column) + ": ", 0), 0u) << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
  // Blanks after the text and a byte order mark before it are no fault.
  EXPECT_TRUE(MustParse("\xEF\xBB\xBF {\"a\": 1} \r\n\t "));
}

TEST(VExchangeText, ExcerptKeepsWholeCharacters) {
  // max counts characters and not bytes: with max 2, three two-byte letters are cut to two letters
  // of four bytes, followed by the dots. A text of exactly max characters gets no dots.
  struct Case {
    std::string text;
    std::size_t max;
    std::string expected;
  };
  const Case cases[] = {
      {"", 40, ""},
      {"abc", 3, "abc"},
      {"abcd", 3, "abc..."},
      {"\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9..."},
      {"a\xf0\x9f\x98\x80"
       "b",
       2, "a\xf0\x9f\x98\x80..."},
      {std::string(41, 'x'), V_ExchangeText::kExcerptCharacters, std::string(40, 'x') + "..."},
  };
  // The last row ties the constant to 40: 41 letters are cut to 40 and the dots.
  for (const Case& c : cases) EXPECT_EQ(V_ExchangeText::Excerpt(c.text, c.max), c.expected) << c.text;
}

// However long the offending text or deep the fault, the error line stays short: it quotes at most
// an excerpt of a string, a key or each name of the path, and only the last steps of a deep path.
TEST(VExchangeText, ErrorsQuoteOnlyAnExcerpt) {
  // Ten mebibytes of one letter, so that a message quoting the whole text would be far over the
  // size checked below.
  const std::string huge(10u << 20, 'a');
  const std::string longName(100, 'n');
  std::string deepPath = "{\"r\": ";
  // 300 levels pass the limit of 256, and their names alone would make a path of some 30,000
  // characters if it were not shortened.
  for (int i = 0; i < 300; ++i) deepPath += "{\"" + longName + "\": ";
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"unclosed string", "{\"r\": {\"a\": \"" + huge, "unexpected end of input in the string \"aaaa"},
      {"unknown key", "{\"r\": {\"$" + huge + "\": 1}}", "unknown key \"$aaaa"},
      {"bad typed value under a long name", "{\"r\": {\"" + huge + "\": {\"$kid\": 1.5}}}", "(at /r/aaaa"},
      {"deep path of long names", deepPath, "levels of nesting (at /r/.../nnnn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_Error error;
    EXPECT_EQ(ItemPtr(V_ExchangeText::Parse(c.text, error)), nullptr);
    ASSERT_EQ(error.GetCount(), 1u);
    const std::string text = error.GetEntry(0).text.ToUtf8();
    // A failure prints at most 300 characters, since an error line that did quote the whole text
    // would otherwise flood the log.
    EXPECT_NE(text.find(c.expected), std::string::npos) << text.substr(0, 300);
    EXPECT_NE(text.find("..."), std::string::npos) << text.substr(0, 300);
    // The bound covers position, message, excerpt and shortened path together, so longer wording
    // or a larger excerpt counts against it.
    EXPECT_LT(text.size(), 400u) << text.substr(0, 300);
  }
}

// Nesting far beyond the limit is refused at the first level too many, and a splitter, which has no
// limit of its own, reads it without recursion.
TEST(VExchangeText, NestingOfAHundredThousandLevels) {
  const std::size_t levels = 100000;
  std::string deep;
  for (std::size_t i = 0; i < levels; ++i) deep += "{\"a\":";
  // The 256 allowed levels fill columns 1 to 1280. The next brace stands at column 1281, and the
  // fault is placed just after it, at 1282.
  ExpectRefused({deep.c_str(), 1, 5 * 256 + 2, "levels of nesting"});  // five characters a level

  const std::string arrays = std::string(levels, '[') + std::string(levels, ']');
  V_Error error;
  std::vector<std::string_view> elements;
  ASSERT_TRUE(V_ExchangeText::SplitArray(arrays, elements, error)) << error.ToText().ToUtf8();
  ASSERT_EQ(elements.size(), 1u);
  // Just the outermost pair of brackets is taken off, leaving one element of 199,998 characters.
  EXPECT_EQ(elements[0].size(), 2 * levels - 2);
  // The text is a temporary, and the elements are views, so none of them may be read after this
  // call. The end of the input is one past the 100,000 brackets, hence column 100001 below.
  EXPECT_FALSE(V_ExchangeText::SplitArray(std::string(levels, '['), elements, error));
  EXPECT_NE(error.ToText().ToUtf8().find("line 1, column 100001: syntax error: unexpected end of input"),
            std::string::npos);
}

// Reading a content that starts a larger text stops at its end and says where that is.
TEST(VExchangeText, ReadsALeadingContentAndItsLength) {
  struct Case {
    std::string text;
    std::size_t length;  // 0: refused
  };
  // The length includes blanks before the content but not those after it: "  5 ]" gives 3. What
  // follows is not looked at, so even a NUL byte behind {} does no harm here, while Parse would
  // refuse it.
  const Case cases[] = {
      {"{\"a\": 1}, {\"b\"", 8},
      {"  5 ]", 3},
      {"-12.5e3,", 7},
      {"\"x\" :", 3},
      {"[{\"e\": 1}] tail", 10},
      {"{} " + std::string(1, '\0') + "garbage", 2},
      {"null", 4},
      {"{\"a\": }", 0},
      {"{\"a\": {\"$kid\": \"z\"}} more", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    V_Error error;
    // Starts at a value that no row expects, so a refused row passes only when the call really
    // sets the length to 0.
    std::size_t length = 99;
    ItemPtr item(V_ExchangeText::ParseLeadingMember(L"r", c.text, length, error));
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(item != nullptr, c.length > 0) << error.ToText().ToUtf8();
    if (item) {
      EXPECT_EQ(item->GetName(), L"r");
      EXPECT_TRUE(error.IsEmpty());
      // The same content read on its own gives an equal item.
      ItemPtr alone(V_ExchangeText::ParseMember(L"r", std::string_view(c.text).substr(0, c.length), error));
      // The length must cut off exactly one complete content, because ParseMember gets that piece
      // alone and has to read all of it.
      ASSERT_TRUE(alone);
      EXPECT_TRUE(alone->Equals(*item));
    } else {
      EXPECT_EQ(error.GetCount(), 1u);
    }
  }
}

// A number too large for a double is refused by every reader, just after the number, and never
// read as an infinity; the typed form "inf" stays the way to write one.
TEST(VExchangeText, EveryReaderRefusesANumberBeyondADouble) {
  const std::string enclosing = "[{\"v\": 1e999}]";  // the number ends before column 13
  // Both views point into enclosing and are not copies, and enclosing has to outlive them. Given
  // enclosing as well, a reader reports column 13 of the larger text; counted in the element alone
  // it would be 12.
  const std::string_view element = std::string_view(enclosing).substr(1, enclosing.size() - 2);
  const std::string_view number = std::string_view(enclosing).substr(7, 5);
  struct Case {
    const char* reader;
    // Wrapping the calls alike lets readers with different results share one check. The items they
    // return are freed inside the lambdas.
    std::function<bool(V_Error&)> read;  // true: something was read
    int column;
  };
  const Case cases[] = {
      {"Parse", [](V_Error& e) { return ItemPtr(V_ExchangeText::Parse("{\"r\": 1e999}", e)) != nullptr; }, 12},
      {"ParseItemClass",
       [](V_Error& e) {
         return std::unique_ptr<V_ExchangeItemClass>(V_ExchangeText::ParseItemClass("{\"r\": {\"v\": 1e999}}", e)) !=
                nullptr;
       },
       18},
      {"ParseMember", [&](V_Error& e) { return ItemPtr(V_ExchangeText::ParseMember(L"r", element, e, enclosing)) != nullptr; },
       13},
      {"ParseMember of the number alone",
       [&](V_Error& e) { return ItemPtr(V_ExchangeText::ParseMember(L"v", number, e, enclosing)) != nullptr; }, 13},
      {"ParseLeadingMember",
       [&](V_Error& e) {
         std::size_t length = 0;
         return ItemPtr(V_ExchangeText::ParseLeadingMember(L"r", element, length, e, enclosing)) != nullptr;
       },
       13},
      {"SplitArray",
       [&](V_Error& e) {
         // A splitter hands out raw text without converting it, yet it has to check the range of
         // the numbers it passes over.
         std::vector<std::string_view> elements;
         return V_ExchangeText::SplitArray(enclosing, elements, e);
       },
       13},
      {"SplitObject",
       [&](V_Error& e) {
         std::vector<V_ExchangeText::Member> members;
         return V_ExchangeText::SplitObject(element, members, e, enclosing);
       },
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    V_Error error;
    EXPECT_FALSE(c.read(error));
    ASSERT_EQ(error.GetCount(), 1u);
    // The whole message is compared, so each reader must give the same words and no path after
    // them, wherever the number stood.
    EXPECT_EQ(error.GetEntry(0).text.ToUtf8(), "line 1, column " + std::to_string(c.column) +
                                                    ": number out of double range; write {\"$double\": \"inf\"} or "
                                                    "{\"$double\": \"-inf\"} for an infinity");
  }
}

// Written to a stream, an item gives the same bytes as written to a string, also when it is large
// enough to be handed over in pieces.
TEST(VExchangeText, WritesToAStreamTheSameBytes) {
  auto large = std::make_unique<V_ExchangeItemClass>(L"service_data");
  auto* list = new V_ExchangeItemSequence(L"liste");
  for (int i = 0; i < 5000; ++i) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"kid", X_Id(V_ID(i)));
    bo->AddValue(L"kurzbez", X_String(L"K \u00e9 " + std::to_wstring(i)));
    list->AddItem(bo);
  }
  large->AddItem(list);
  // RichItem gives up its item here, so the loop owns that one and deletes it at its end; the
  // large item stays with its unique_ptr.
  for (const V_ExchangeItem* item :
       {static_cast<const V_ExchangeItem*>(RichItem().release()), static_cast<const V_ExchangeItem*>(large.get())}) {
    for (bool pretty : {false, true}) {
      std::ostringstream whole;
      V_ExchangeText::Write(whole, *item, pretty);
      EXPECT_EQ(whole.str(), V_ExchangeText::Write(*item, pretty));
      std::ostringstream content;
      // The depth of 3 checks that the starting indent reaches the stream form as well as the
      // string form.
      V_ExchangeText::WriteContent(content, *item, pretty, 3);
      EXPECT_EQ(content.str(), V_ExchangeText::WriteContent(*item, pretty, 3));
    }
    if (item != large.get()) delete item;
  }
  // Makes sure the large item spans several pieces of 64 KiB; a smaller one could reach the stream
  // in a single write and prove little.
  EXPECT_GT(V_ExchangeText::Write(*large).size(), 200000u);
}

// A stream buffer that keeps what it is given and counts the pieces.
class PieceCounter : public std::streambuf {
 public:
  std::string text;
  std::vector<std::size_t> pieces;

 protected:
  // Returning n reports that all characters were taken; a smaller number would put the stream into
  // a failed state.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text.append(s, static_cast<std::size_t>(n));
    pieces.push_back(static_cast<std::size_t>(n));
    return n;
  }
  // A single character counts as a piece of size 1, so writing character by character would break
  // the minimum size checked below.
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return c;
    text += traits_type::to_char_type(c);
    pieces.push_back(1);
    return c;
  }
};

// A large reply (rows of every value type, texts with escapes and wide characters, one text larger
// than a piece) written to a stream is the in-memory text byte for byte, handed over in pieces of
// at least 64 KiB, and reads back as the same item.
TEST(VExchangeText, WritesALargeReplyToAStreamInPieces) {
  // The rows mix null and filled values, escapes and characters of two to four bytes, so the ends
  // of pieces have many kinds of content to fall into.
  V_ExchangeItemClass reply(L"service_data");
  reply.AddValue(L"b_ret", X_Bool(true));
  auto* list = new V_ExchangeItemSequence(L"liste");
  for (int i = 0; i < 4000; ++i) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddVersionEntry(1);
    bo->AddValue(L"kid", X_Id(V_ID(9000000000000LL + i)));
    bo->AddValue(L"kurzbez",
                 X_String(L"K" + std::to_wstring(i) + L" \"quoted\"\t\\ \u00e4\u00f6\u00fc \u20ac \U0001F600"));
    bo->AddValue(L"langbez", i % 3 == 0 ? X_String() : X_String(L"Zeile 1\nZeile 2\r\x01"));
    // The index stays below 4000, so its negative fits an Int16 and the cast loses nothing.
    bo->AddValue(L"n16", X_Int16(static_cast<std::int16_t>(-i)));
    bo->AddValue(L"n32", X_Int32(i * 1000));
    bo->AddValue(L"d", X_Double(i / 7.0));
    bo->AddValue(L"aktiv", X_Bool(i % 2 == 0));
    bo->AddValue(L"t", X_DateTime(V_DateTime(2026, 12, 29, 8, i % 60, 0, i % 1000)));
    // The cast keeps the low byte of the index, so the blobs differ from row to row and repeat
    // after 256.
    bo->AddValue(L"blob", X_Blob(Bytes({static_cast<std::uint8_t>(i), 0xFF, 0x00})));
    bo->AddValue(L"c", X_Currency(V_Currency::FromUnits(i * 12345LL)));
    bo->AddValue(L"$dollar", X_Id());
    // 100,000 letters of two bytes each give about 200,000 bytes, more than three pieces of
    // 65,536, so one text alone has to be split or passed on as an oversized piece.
    if (i == 1234) bo->AddValue(L"long", X_String(std::wstring(100000, L'\u00e9') + L"\"end\""));
    list->AddItem(bo);
  }
  reply.AddItem(list);
  reply.AddItem(new V_ExchangeItemSequence(L"none"));

  for (bool pretty : {false, true}) {
    SCOPED_TRACE(pretty ? "pretty" : "compact");
    const std::string text = V_ExchangeText::Write(reply, pretty);
    // -1 stands for writing the whole item with its name; 0 and 3 are starting depths for writing
    // just the content.
    for (int depth : {-1, 0, 3}) {
      PieceCounter sink;
      std::ostream out(&sink);
      if (depth < 0) {
        V_ExchangeText::Write(out, reply, pretty);
        EXPECT_EQ(sink.text, text);
      } else {
        V_ExchangeText::WriteContent(out, reply, pretty, depth);
        EXPECT_EQ(sink.text, V_ExchangeText::WriteContent(reply, pretty, depth));
      }
      ASSERT_GT(sink.pieces.size(), 2u);
      // The last piece holds whatever is left and may be shorter, so the loop stops before it.
      for (std::size_t i = 0; i + 1 < sink.pieces.size(); ++i) EXPECT_GE(sink.pieces[i], 65536u) << "piece " << i;
    }
    ItemPtr back = MustParse(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Equals(reply));
  }
}

// The position is just after the token that reveals the fault: "5" is refused at column 2 and "{}"
// at column 3, behind the closing brace. A second member is refused once its key has been read, so
// {"bo": 1, "bo": 2} fails at the second key even though repeated names are fine inside a class.
TEST(VExchangeText, RefusesWrongShapes) {
  const BadCase cases[] = {
      {"[{\"a\": 1}]", 1, 2, "expected an object holding one item"},
      {"5", 1, 2, "expected an object holding one item"},
      {"{}", 1, 3, "expected exactly one member (the item)"},
      {"{\"a\": 1,\n \"b\": 2}", 2, 5, "expected exactly one member (the item)"},
      {"{\"r\": {\"list\": [\n  {\"bo\": 1, \"bo\": 2}\n]}}", 2, 17, "expected exactly one member (the element item)"},
      {"{\"r\": {\"list\": [\n  {\"bo\": 1, \"bo\": 2}\n]}}", 2, 0, "(at /r/list[0])"},
      {"{\"r\": [{}]}", 1, 10, "expected exactly one member (the element item)"},
      {"{\"r\": [1]}", 1, 9, "expected an object with one member (the element item)"},
      {"{\"r\": [[]]}", 1, 9, "expected an object with one member"},
      {"{\"r\": {\"$x\": 1}}", 1, 12, "unknown key \"$x\""},
      {"{\"$version\": 1}", 1, 12, "unknown key \"$version\""},
      {"{\"r\": {\"$int16\": 1, \"b\": 2}}", 1, 24, "a typed form holds exactly one member"},
      {"{\"r\": {\"a\": 1, \"$int16\": 2}}", 1, 24, "only as the one member of a typed form"},
      {"{\"r\": {\"$int16\": {}}}", 1, 19, "as the content of \"$int16\""},
      {"{\"r\": {\"$kid\": [1]}}", 1, 17, "as the content of \"$kid\""},
  };
  for (const BadCase& c : cases) ExpectRefused(c);
}

// Typed forms do not convert: 1.0 is no Int16 although it is whole, and "$bool" does not take 1. A
// bare integer beyond Int32 is refused rather than widened, and the message names the forms to
// use. For "$currency", 922337203685478 times 10,000 units is 9,223,372,036,854,780,000, which is
// beyond the largest 64-bit integer.
TEST(VExchangeText, RefusesBadValues) {
  const BadCase cases[] = {
      {"{\"r\": {\"$int16\": 70000}}", 1, 23, "expected an integer in Int16 range"},
      {"{\"r\": {\"$int16\": -32769}}", 1, 0, "Int16 range"},
      {"{\"r\": {\"$int16\": 1.0}}", 1, 0, "Int16 range"},
      {"{\"r\": {\"$int32\": 2147483648}}", 1, 0, "Int32 range"},
      {"{\"r\": {\"n\":\n  2147483648}}", 2, 13,
       "integer out of Int32 range; write {\"$kid\": n} or {\"$double\": n} (at /r/n)"},
      {"{\"r\": -2147483649}", 1, 18, "integer out of Int32 range"},
      {"{\"r\": 99999999999999999999}", 1, 0, "integer out of Int32 range"},
      {"{\"r\": {\"n\":\n  1e999}}", 2, 8, "number out of double range"},
      {"{\"r\": -1E+400}", 1, 14, "number out of double range"},
      {"{\"r\": 1.8e308}", 1, 0, "number out of double range"},
      {"{\"r\": 1" "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0.0}", 1, 0, "number out of double range"},
      {"{\"r\": {\"$double\": 1e999}}", 1, 0, "number out of double range"},
      {"{\"r\": [{\"v\": {\"$double\": -1e999}}]}", 1, 0, "number out of double range"},
      {"{\"r\": {\"$string\": 5}}", 1, 0, "expected a string or null"},
      {"{\"r\": {\"$bool\": 1}}", 1, 0, "expected true, false or null"},
      {"{\"r\": {\"$double\": \"NaN\"}}", 1, 0, "expected a number"},
      {"{\"r\": {\"$kid\": 1.5}}", 1, 0, "expected a 64-bit integer"},
      {"{\"r\": {\"$kid\": \"12a\"}}", 1, 0, "expected a 64-bit integer"},
      {"{\"r\": {\"$kid\": 9223372036854775808}}", 1, 0, "expected a 64-bit integer"},
      {"{\"r\": {\"$blob\": \"@@@@\"}}", 1, 0, "expected base64 text"},
      {"{\"r\": {\"$blob\": \"YWJ\"}}", 1, 0, "expected base64 text"},
      {"{\"r\": {\"$blob\": \"Y===\"}}", 1, 0, "expected base64 text"},
      {"{\"r\": {\"$blob\": 5}}", 1, 0, "expected base64 text"},
      {"{\"r\": {\"$datetime\": \"2024-02-30\"}}", 1, 0, "expected a date-time"},
      {"{\"r\": {\"$datetime\": \"yesterday\"}}", 1, 0, "expected a date-time"},
      {"{\"r\": {\"$currency\": 12.5}}", 1, 0, "no JSON float"},
      {"{\"r\": {\"$currency\": \"1.23456\"}}", 1, 0, "at most four decimals"},
      {"{\"r\": {\"$currency\": 922337203685478}}", 1, 0, "\"$currency\""},
      {"{\"r\": {\"$version\": 1.5}}", 1, 0, "expected an Int32 integer"},
      {"{\"r\": {\"$version\": \"2\"}}", 1, 0, "expected an Int32 integer"},
      {"{\"r\": {\"$version\": {}}}", 1, 0, "expected an Int32 integer"},
      {"{\"r\": {\"$version\": 2147483648}}", 1, 0, "expected an Int32 integer"},
      {"{\"r\": {\"a\": 1,\n  \"$version\": 2}}", 2, 13, "expected \"$version\" only as the first member"},
  };
  for (const BadCase& c : cases) ExpectRefused(c);
}

TEST(VExchangeText, KeepsVersionEntriesNoReaderAccepts) {
  // An entry of 0 or below is a version (refused by every range check), not a missing entry.
  for (int version : {0, -1}) {
    V_ExchangeItemClass item(L"r");
    item.AddVersionEntry(version);
    V_Error error;
    // Reading checks just that the version is an Int32, so 0 and -1 pass here; whether a version
    // is acceptable is left to whoever uses the item.
    std::unique_ptr<V_ExchangeItem> back(V_ExchangeText::Parse(V_ExchangeText::Write(item), error));
    ASSERT_NE(back, nullptr) << error.ToText().ToUtf8();
    EXPECT_TRUE(back->Equals(item));
    EXPECT_EQ(back->GetExchangeItemClass()->GetVersionEntry(), version);
  }
}

TEST(VExchangeText, NamesThePathOfTheFault) {
  // The path names each item from the top and adds the index, counted from 0, for elements of a
  // sequence: the second element is list[1], followed by its own name bo. Column 32 is just after
  // the 1.5.
  const char* text =
      "{\n"
      "  \"request\": {\n"
      "    \"list\": [\n"
      "      {\"bo\": {}},\n"
      "      {\"bo\": {\"x\": {\"$kid\": 1.5}}}\n"
      "    ]\n"
      "  }\n"
      "}";
  ExpectRefused({text, 5, 32, "(at /request/list[1]/bo/x)"});
}

TEST(VExchangeText, RefusesTooDeepNesting) {
  std::string deep = "{\"a\": ";
  for (int i = 0; i < 400; ++i) deep += "{\"a\": ";
  deep += "1";
  // The 401 closing braces match the opening ones, so the text is well formed and its depth is the
  // one thing to refuse.
  for (int i = 0; i < 401; ++i) deep += "}";
  ExpectRefused({deep.c_str(), 1, 0, "levels of nesting"});

  std::string deepList = "{\"a\": ";
  // Each round adds an array and an object. The 201 objects alone would stay within the limit of
  // 256, so this text is refused only if arrays count as levels too.
  for (int i = 0; i < 200; ++i) deepList += "[{\"a\": ";
  deepList += "1";
  for (int i = 0; i < 200; ++i) deepList += "}]";
  deepList += "}";
  ExpectRefused({deepList.c_str(), 1, 0, "levels of nesting"});

  std::string fine = "{\"a\": ";
  // 101 levels in all, well within the limit, so the two refusals above are not due to nesting as
  // such.
  for (int i = 0; i < 100; ++i) fine += "{\"a\": ";
  fine += "1";
  for (int i = 0; i < 101; ++i) fine += "}";
  EXPECT_TRUE(MustParse(fine));
}

// The host's script: a JSON array of {"service": N, "request": {...}}.
TEST(VExchangeText, SplitsAScriptAndParsesItsRequests) {
  // The strings hold a comma, closing brackets and an escaped quote, none of which may end an
  // element or a member. The third request has a bad value, yet the splitting has to succeed,
  // because the content of typed forms is not checked until ParseMember.
  const std::string script =
      "[\n"
      "  {\"service\": 101, \"request\": {\"a\": 1, \"a\": [ {\"b\": \"x,]}\"} ]}},\n"
      "  {\"service\" : 102 ,\"request\": {}, \"note\": \"t\\\"x\"},\n"
      "  {\"service\": 103, \"request\": {\"k\": {\"$kid\": \"z\"}}}\n"
      "]\n";
  V_Error error;
  std::vector<std::string_view> calls;
  ASSERT_TRUE(V_ExchangeText::SplitArray(script, calls, error)) << error.ToText().ToUtf8();
  ASSERT_EQ(calls.size(), 3u);
  // An element keeps the blanks inside it exactly as written, but not those around it or the comma
  // behind it.
  EXPECT_EQ(calls[1], R"({"service" : 102 ,"request": {}, "note": "t\"x"})");

  std::vector<V_ExchangeText::Member> members;
  // calls holds views into script, and so do the member values taken from them, so script must
  // live as long as they are used.
  ASSERT_TRUE(V_ExchangeText::SplitObject(calls[0], members, error));
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].name, "service");
  // Values are the raw text of the JSON, so the number is still "101" here and turns into an Int32
  // in ParseMember.
  EXPECT_EQ(members[0].value, "101");
  EXPECT_EQ(members[1].name, "request");
  EXPECT_EQ(members[1].value, R"({"a": 1, "a": [ {"b": "x,]}"} ]})");

  ItemPtr service(V_ExchangeText::ParseMember(L"service", members[0].value, error, script));
  ASSERT_TRUE(service && service->GetExchangeValue());
  EXPECT_EQ(service->GetExchangeValue()->GetInt32Value(), 101);
  // The name passed in becomes the name of the item, since the value text alone has none; that is
  // why the output below starts with "request".
  ItemPtr request(V_ExchangeText::ParseMember(L"request", members[1].value, error, script));
  ASSERT_TRUE(request && request->GetExchangeItemClass());
  EXPECT_EQ(V_ExchangeText::Write(*request), R"({"request":{"a":1,"a":[{"b":"x,]}"}]}})");

  ASSERT_TRUE(V_ExchangeText::SplitObject(calls[1], members, error));
  // Three members and not five: the members of the call before are replaced, although the same
  // vector is passed again.
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].value, "102");
  EXPECT_EQ(members[1].value, "{}");
  EXPECT_EQ(members[2].name, "note");
  // A string value keeps its quotes and escapes, so it can be handed to ParseMember as it is.
  EXPECT_EQ(members[2].value, R"("t\"x")");
  EXPECT_TRUE(error.IsEmpty());

  // Errors in a request are placed in the script's lines.
  ASSERT_TRUE(V_ExchangeText::SplitObject(calls[2], members, error));
  EXPECT_EQ(ItemPtr(V_ExchangeText::ParseMember(L"request", members[1].value, error, script)), nullptr);
  ASSERT_EQ(error.GetCount(), 1u);
  const std::string text = error.GetEntry(0).text.ToUtf8();
  EXPECT_EQ(text.rfind("line 4, column 49: expected a 64-bit integer", 0), 0u) << text;
  EXPECT_NE(text.find("(at /request/k)"), std::string::npos) << text;

  // Without the enclosing text positions count in the content itself.
  error.RemoveAll();
  EXPECT_EQ(ItemPtr(V_ExchangeText::ParseMember(L"request", members[1].value, error)), nullptr);
  EXPECT_EQ(error.GetEntry(0).text.ToUtf8().rfind("line 1, column 19:", 0), 0u) << error.ToText().ToUtf8();
}

TEST(VExchangeText, SplitRefusesOtherShapes) {
  struct Case {
    const char* text;
    // Selects the splitter: true calls SplitObject and false calls SplitArray, so the first two
    // rows give each one the other's shape.
    bool object;
    const char* expected;
  };
  const Case cases[] = {
      {"{\"a\": 1}", false, "expected a JSON array"}, {"[1]", true, "expected a JSON object"},
      {"5", false, "expected a JSON array"},          {"[1, 2", false, "unexpected end of input"},
      {"[1] [", false, "expected end of input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    V_Error error;
    bool ok = false;
    if (c.object) {
      std::vector<V_ExchangeText::Member> members;
      ok = V_ExchangeText::SplitObject(c.text, members, error);
    } else {
      std::vector<std::string_view> elements;
      ok = V_ExchangeText::SplitArray(c.text, elements, error);
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(error.GetCount(), 1u);
    const std::string text = error.GetEntry(0).text.ToUtf8();
    EXPECT_EQ(text.rfind("line 1, column ", 0), 0u) << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
  V_Error error;
  // The entry put in beforehand must be gone afterwards, so an empty array clears the vector and
  // does not leave it as it was.
  std::vector<std::string_view> elements{"stale"};
  ASSERT_TRUE(V_ExchangeText::SplitArray(" [ ] ", elements, error));
  EXPECT_TRUE(elements.empty());
}

}  // namespace
