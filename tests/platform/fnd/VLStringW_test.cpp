#include "fnd/VLStringW.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <functional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fnd/VExchange.h"
#include "fnd/XValues.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

std::string Repeated(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (auto b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

}  // namespace

TEST(VLStringW, CompareAndCompareNoCaseSigns) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int compare;
    int compareNoCase;
  };
  const Case cases[] = {
      {L"", L"", 0, 0},        {L"abc", L"abc", 0, 0},   {L"abc", L"ABC", 1, 0},  // 'a' > 'A' in code order
      {L"ABC", L"abc", -1, 0}, {L"abc", L"abd", -1, -1}, {L"abd", L"abc", 1, 1},
      {L"ab", L"abc", -1, -1},  // a prefix orders first
      {L"abc", L"ab", 1, 1},   {L"", L"a", -1, -1},      {L"Glas", L"glasx", -1, -1},
      {L"b", L"A", 1, 1},   // without case 'b' follows 'a'
      {L"B", L"a", -1, 1},  // with case 'B' (66) precedes 'a' (97)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.a) + L" vs " + c.b);
    EXPECT_EQ(Sign(V_LStringW(c.a).Compare(c.b)), c.compare);
    EXPECT_EQ(Sign(V_LStringW(c.a).CompareNoCase(c.b)), c.compareNoCase);
  }
}

TEST(VLStringW, NullPointersMakeEmptyText) {
  const wchar_t* none = nullptr;
  EXPECT_TRUE(V_LStringW(none).IsEmpty());
  EXPECT_TRUE(V_LStringW(none, 5).IsEmpty());
  EXPECT_EQ(V_LStringW(L"abc") + none, L"abc");
  EXPECT_EQ(none + V_LStringW(L"abc"), L"abc");
  EXPECT_TRUE(V_LStringW() == none);
  EXPECT_EQ(V_LStringW(L"abcdef", 3), L"abc");
}

TEST(VLStringW, AddLeftLowerUpperTrim) {
  V_LStringW s(L"Kid");
  EXPECT_EQ(s.AddLeft(L"Glas"), L"GlasKid");
  EXPECT_EQ(s.MakeLower(), L"glaskid");
  EXPECT_EQ(s.MakeUpper(), L"GLASKID");
  V_LStringW t(L" \t a b \r\n");
  EXPECT_EQ(V_LStringW(t).TrimLeft(), L"a b \r\n");
  EXPECT_EQ(V_LStringW(t).TrimRight(), L" \t a b");
  EXPECT_EQ(t.Trim(), L"a b");
  EXPECT_EQ(V_LStringW(L"   ").Trim(), L"");
}

TEST(VLStringW, GetAtOutOfRangeAnswersZero) {
  const V_LStringW s(L"ab");
  EXPECT_EQ(s.GetAt(0), L'a');
  EXPECT_EQ(s.GetAt(1), L'b');
  EXPECT_EQ(s.GetAt(2), L'\0');
  EXPECT_EQ(s.GetAt(-1), L'\0');
}

TEST(VLStringW, FindAtTheEdges) {
  const V_LStringW s(L"abcabc");
  struct Case {
    const wchar_t* what;
    int start;
    int expected;
  };
  const Case cases[] = {
      {L"abc", 0, 0}, {L"abc", 1, 3},  {L"abc", 4, -1}, {L"abc", -5, 0},     {L"c", 5, 5},
      {L"c", 6, -1},  {L"c", 100, -1}, {L"x", 0, -1},   {L"abcabcx", 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.what) + L" from " + std::to_wstring(c.start));
    EXPECT_EQ(s.Find(V_LStringW(c.what), c.start), c.expected);
    if (std::wstring(c.what).size() == 1) {
      EXPECT_EQ(s.Find(c.what[0], c.start), c.expected);
    }
  }
  EXPECT_EQ(V_LStringW().Find(L'a'), -1);
  EXPECT_EQ(V_LStringW().Find(V_LStringW(L"a")), -1);
}

TEST(VLStringW, MidLeftRightAtTheEdges) {
  const V_LStringW s(L"abcdef");
  struct Case {
    V_LStringW got;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {s.Mid(0), L"abcdef"},    {s.Mid(-3), L"abcdef"},    {s.Mid(2), L"cdef"},  {s.Mid(5), L"f"},
      {s.Mid(6), L""},          {s.Mid(100), L""},         {s.Mid(1, 2), L"bc"}, {s.Mid(4, 100), L"ef"},
      {s.Mid(-2, 3), L"abc"},   {s.Mid(2, 0), L""},        {s.Mid(2, -1), L""},  {s.Mid(6, 1), L""},
      {s.Left(0), L""},         {s.Left(-1), L""},         {s.Left(2), L"ab"},   {s.Left(6), L"abcdef"},
      {s.Left(100), L"abcdef"}, {s.Right(0), L""},         {s.Right(-1), L""},   {s.Right(2), L"ef"},
      {s.Right(6), L"abcdef"},  {s.Right(100), L"abcdef"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].got, cases[i].expected);
  }
}

TEST(VLStringW, ReplaceTable) {
  struct Case {
    const wchar_t* text;
    const wchar_t* from;
    const wchar_t* to;
    int count;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"aaaa", L"aa", L"b", 2, L"bb"},  // occurrences do not overlap
      {L"aaa", L"aa", L"b", 1, L"ba"},
      {L"abab", L"ab", L"abab", 2, L"abababab"},  // the replacement is not searched again
      {L"abc", L"", L"x", 0, L"abc"},             // an empty pattern replaces nothing
      {L"abc", L"x", L"y", 0, L"abc"},
      {L"a.b.c", L".", L"", 2, L"abc"},  // shrink
      {L"a", L"a", L"0123456789", 1, L"0123456789"},
      {L"", L"a", L"b", 0, L""},
      {L"xyz", L"xyz", L"", 1, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.text) + L" / " + c.from);
    V_LStringW s(c.text);
    EXPECT_EQ(s.Replace(V_LStringW(c.from), V_LStringW(c.to)), c.count);
    EXPECT_EQ(s, c.expected);
  }
  V_LStringW big(std::wstring(1000, L'a'));
  EXPECT_EQ(big.Replace(V_LStringW(L"a"), V_LStringW(L"bcd")), 1000);
  EXPECT_EQ(big.GetLength(), 3000);
  EXPECT_EQ(big.Left(6), L"bcdbcd");

  V_LStringW chars(L"a-b-c");
  EXPECT_EQ(chars.Replace(L'-', L'+'), 2);
  EXPECT_EQ(chars, L"a+b+c");
}

TEST(VLStringW, FormatCutsAtMaxLength) {
  struct Case {
    int maxLength;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {100, L"Glas 42: abc"}, {12, L"Glas 42: abc"}, {11, L"Glas 42: ab"}, {4, L"Glas"}, {1, L"G"}, {0, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxLength);
    V_LStringW s(L"old");
    s.Format(c.maxLength, L"%ls %d: %ls", L"Glas", 42, L"abc");
    EXPECT_EQ(s, c.expected);
  }
  V_LStringW s(L"old");
  EXPECT_EQ(s.Format(-1, L"%d", 1), L"");
  EXPECT_EQ(V_LStringW(L"old").Format(10, nullptr), L"");
  // Far longer than the limit: no overrun, the head is kept.
  V_LStringW longText(std::wstring(5000, L'x'));
  EXPECT_EQ(s.Format(8, L"%ls", longText.c_str()), L"xxxxxxxx");
}

TEST(VLStringW, SetRealAndMakeString) {
  struct Case {
    double value;
    int decimals;
    bool fixed;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {4.0, 1, true, L"4.0"},
      {4.0, 1, false, L"4"},
      {4.5, 3, false, L"4.5"},
      {4.5, 3, true, L"4.500"},
      {1234567.25, 2, true, L"1234567.25"},  // no grouping
      {1.2345, 2, true, L"1.23"},
      {1.2351, 2, true, L"1.24"},
      {-1.999, 2, true, L"-2.00"},
      {-1.999, 2, false, L"-2"},
      {0.0049, 2, true, L"0.00"},
      {-0.0049, 2, true, L"0.00"},  // no "-0.00"
      {-0.0049, 2, false, L"0"},
      {-0.0, 0, true, L"0"},
      {-0.0, 3, false, L"0"},
      {40.0, 0, false, L"40"},  // zeros before the separator stay
      {100.0, 2, false, L"100"},
      {2.75, 0, true, L"3"},
      {-2.75, 0, true, L"-3"},
      {0.1, -4, true, L"0"},  // negative decimals count as none
      {12.5, 1, true, L"12.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_wstring(c.value) + L" " + std::to_wstring(c.decimals));
    EXPECT_EQ(MakeString(c.value, c.decimals, c.fixed), c.expected);
    V_LStringW s(L"old");
    s.SetReal(c.value, c.decimals, c.fixed);
    EXPECT_EQ(s, c.expected);
  }
  // Huge values and many decimals fit.
  EXPECT_EQ(MakeString(1e300, 15, true).GetLength(), 301 + 1 + 15);
  EXPECT_EQ(MakeString(std::nan(""), 2, true), L"nan");
  EXPECT_EQ(MakeString(-HUGE_VAL, 2, true), L"-inf");
}

TEST(VLStringW, IntegerTexts) {
  EXPECT_EQ(MakeString(0), L"0");
  EXPECT_EQ(MakeString(-2147483647 - 1), L"-2147483648");
  EXPECT_EQ(MakeString(9223372036854775807LL), L"9223372036854775807");
  EXPECT_EQ(MakeString(L"abc"), L"abc");
  V_LStringW s;
  s.SetInt(-42);
  EXPECT_EQ(s, L"-42");
}

TEST(VLStringW, Utf8RoundTrip) {
  const std::wstring texts[] = {
      L"",
      L"plain ASCII",
      L"Gr\u00FC\u00DFe",            // 2-byte forms
      L"\u20AC 12,50",               // 3-byte form
      L"\U0001F600 and \U0010FFFF",  // 4-byte forms, the highest code point
      std::wstring(1, L'\0') + L"x",
  };
  for (const auto& t : texts) {
    const V_LStringW s(t);
    EXPECT_EQ(V_LStringW::FromUtf8(s.ToUtf8()).view(), t);
  }
  EXPECT_EQ(V_LStringW(L"\u20AC").ToUtf8(), "\xE2\x82\xAC");
  EXPECT_EQ(V_LStringW(L"\U0001F600").ToUtf8(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(V_LStringW(L"\u00E4").ToUtf8(), "\xC3\xA4");
}

TEST(VLStringW, Utf8InvalidSequencesBecomeReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::wstring expected;
  };
  const Case cases[] = {
      {"a\xFF"
       "b",
       L"a\uFFFD"
       L"b"},  // a byte that never starts a sequence
      {"a\x80"
       "b",
       L"a\uFFFD"
       L"b"},                             // a lone continuation byte
      {"\xC0\xAF", L"\uFFFD"},            // overlong '/'
      {"\xED\xA0\x80", L"\uFFFD"},        // an encoded surrogate
      {"\xF4\x90\x80\x80", L"\uFFFD"},    // above U+10FFFF
      {"ab\xE2\x82", L"ab\uFFFD\uFFFD"},  // cut at the end: no over-read
      {"\xF0", L"\uFFFD"},
      {"x\xE2"
       "a",
       L"x\uFFFD"
       L"a"},  // a cut sequence does not swallow what follows
      {"x\xF0\x9F"
       "ab",
       L"x\uFFFD\uFFFD"
       L"ab"},
      {"\xE2\x82"
       "a\xE2\x82\xAC",
       L"\uFFFD\uFFFD"
       L"a\u20AC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Copy into an exactly sized buffer so that a read past the end shows under the sanitizers.
    std::vector<char> exact(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(V_LStringW::FromUtf8(std::string_view(exact.data(), exact.size())).view(), c.expected);
  }
  // Text that cannot be encoded is written as the replacement character, never as invalid UTF-8.
  const std::wstring bad = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)};
  EXPECT_EQ(V_LStringW(bad).ToUtf8(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(VLStringW, Utf16LeAndHexEncoder) {
  EXPECT_EQ(V_HexEncoder::Encode(V_LStringW(L"abc")), L"610062006300");
  EXPECT_EQ(V_HexEncoder::Encode(V_LStringW(L"")), L"");
  EXPECT_EQ(V_HexEncoder::Encode(V_LStringW(L"\u00E4\u20AC")), L"E400AC20");
  // A character beyond the BMP is a surrogate pair: U+1F600 -> D83D DE00.
  EXPECT_EQ(V_HexEncoder::Encode(V_LStringW(L"\U0001F600")), L"3DD800DE");
  EXPECT_EQ(Hex(V_LStringW(L"\U0010FFFF").ToUtf16LE()), "FFDBFFDF");

  const std::uint8_t bytes[] = {0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(V_HexEncoder::Encode(bytes, 4), L"000FA5FF");
  EXPECT_EQ(V_HexEncoder::Encode(nullptr, 4), L"");

  const std::wstring texts[] = {L"", L"abc", L"\u00E4\u20AC", L"\U0001F600x\U0010FFFF"};
  for (const auto& t : texts) {
    const auto units = V_LStringW(t).ToUtf16LE();
    EXPECT_EQ(V_LStringW::FromUtf16LE(units.data(), units.size()).view(), t);
  }
}

TEST(VLStringW, Utf16LeMalformedInput) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::wstring expected;
  };
  const Case cases[] = {
      {{0x61, 0x00, 0x62}, L"a"},  // an odd last byte is dropped
      {{0x3D, 0xD8}, L"\uFFFD"},   // a high surrogate at the end
      {{0x3D, 0xD8, 0x61, 0x00},
       L"\uFFFD"
       L"a"},  // a high surrogate without its partner
      {{0x00, 0xDE, 0x61, 0x00},
       L"\uFFFD"
       L"a"},  // a lone low surrogate
      {{0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE}, L"\uFFFD\U0001F600"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const auto& c = cases[i];
    EXPECT_EQ(V_LStringW::FromUtf16LE(c.bytes.data(), c.bytes.size()).view(), c.expected);
  }
  EXPECT_TRUE(V_LStringW::FromUtf16LE(nullptr, 10).IsEmpty());
}

TEST(VLStringW, OrderingAndHashAgreeWithEquality) {
  EXPECT_TRUE(V_LStringW(L"a") < V_LStringW(L"b"));
  EXPECT_TRUE(V_LStringW(L"ab") > V_LStringW(L"a"));
  EXPECT_EQ(std::hash<V_LStringW>()(V_LStringW(L"Glas")), std::hash<V_LStringW>()(V_LStringW(std::wstring(L"Glas"))));
  V_LStringW s(L"a");
  s += L'b';
  s += V_LStringW(L"c");
  EXPECT_EQ(s + L'd', L"abcd");
}

// --- copies share their text -------------------------------------------------------------------

static_assert(sizeof(V_LStringW) == sizeof(void*), "a string is one pointer");

namespace {

struct Change {
  const char* name;
  std::function<void(V_LStringW&)> apply;
  const wchar_t* result;  // of L" Glas Waerme "
};

// Every member that changes a string, applied to L" Glas Waerme ".
std::vector<Change> Changes() {
  return {
      {"MakeLower", [](V_LStringW& s) { s.MakeLower(); }, L" glas waerme "},
      {"MakeUpper", [](V_LStringW& s) { s.MakeUpper(); }, L" GLAS WAERME "},
      {"AddLeft", [](V_LStringW& s) { s.AddLeft(L"Iso"); }, L"Iso Glas Waerme "},
      {"Append", [](V_LStringW& s) { s.Append(L"x"); }, L" Glas Waerme x"},
      {"+= text", [](V_LStringW& s) { s += V_LStringW(L"yz"); }, L" Glas Waerme yz"},
      {"+= character", [](V_LStringW& s) { s += L'!'; }, L" Glas Waerme !"},
      {"Empty", [](V_LStringW& s) { s.Empty(); }, L""},
      {"Replace text", [](V_LStringW& s) { EXPECT_EQ(s.Replace(L"Glas", L"Scheibe"), 1); }, L" Scheibe Waerme "},
      {"Replace character", [](V_LStringW& s) { EXPECT_EQ(s.Replace(L' ', L'_'), 3); }, L"_Glas_Waerme_"},
      {"TrimLeft", [](V_LStringW& s) { s.TrimLeft(); }, L"Glas Waerme "},
      {"TrimRight", [](V_LStringW& s) { s.TrimRight(); }, L" Glas Waerme"},
      {"Trim", [](V_LStringW& s) { s.Trim(); }, L"Glas Waerme"},
      {"Format", [](V_LStringW& s) { s.Format(20, L"%d-%ls", 4, L"16"); }, L"4-16"},
      {"SetInt", [](V_LStringW& s) { s.SetInt(-42); }, L"-42"},
      {"SetReal", [](V_LStringW& s) { s.SetReal(1.5, 2); }, L"1.50"},
      {"assignment", [](V_LStringW& s) { s = V_LStringW(L"neu"); }, L"neu"},
      {"assignment of a literal", [](V_LStringW& s) { s = L"Luft"; }, L"Luft"},
      {"move assignment",
       [](V_LStringW& s) {
         V_LStringW t(L"Gas");
         s = std::move(t);
       },
       L"Gas"},
      {"assignment of the empty text", [](V_LStringW& s) { s = V_LStringW(); }, L""},
  };
}

const wchar_t* const kText = L" Glas Waerme ";

}  // namespace

TEST(VLStringWSharing, AChangedCopyLeavesTheOriginalAsItWas) {
  for (const Change& c : Changes()) {
    SCOPED_TRACE(c.name);
    V_LStringW original(kText);
    const wchar_t* before = original.c_str();
    V_LStringW copy = original;
    c.apply(copy);
    EXPECT_EQ(copy, c.result);
    EXPECT_EQ(original, kText);
    EXPECT_EQ(original.c_str(), before);  // the original's text was neither moved nor rewritten
    EXPECT_EQ(std::wcscmp(before, kText), 0);
  }
}

TEST(VLStringWSharing, AChangedOriginalLeavesItsCopiesAsTheyWere) {
  for (const Change& c : Changes()) {
    SCOPED_TRACE(c.name);
    V_LStringW original(kText);
    V_LStringW copy = original;
    const V_LStringW copyOfCopy = copy;  // three holders of one text
    const wchar_t* copied = copy.c_str();
    c.apply(original);
    EXPECT_EQ(original, c.result);
    EXPECT_EQ(copy, kText);
    EXPECT_EQ(copyOfCopy, kText);
    EXPECT_EQ(copy.c_str(), copied);
  }
}

TEST(VLStringWSharing, PartsAndValuesMadeFromAStringAreIndependentOfIt) {
  struct Case {
    const char* name;
    std::function<V_LStringW(const V_LStringW&)> make;
  };
  const Case cases[] = {
      {"Mid(0)", [](const V_LStringW& s) { return s.Mid(0); }},
      {"Mid(0, all)", [](const V_LStringW& s) { return s.Mid(0, 100); }},
      {"Left(all)", [](const V_LStringW& s) { return s.Left(100); }},
      {"Right(all)", [](const V_LStringW& s) { return s.Right(100); }},
      {"empty + s", [](const V_LStringW& s) { return V_LStringW().Append(s); }},
      {"AddLeft to empty", [](const V_LStringW& s) { return V_LStringW().AddLeft(s); }},
      {"X_String", [](const V_LStringW& s) { return X_String(s).Get(); }},
      {"exchange value", [](const V_LStringW& s) { return V_ExchangeValue(L"t", X_String(s)).GetStringValue(); }},
      {"exchange value clone",
       [](const V_LStringW& s) {
         const V_ExchangeValue value(L"t", X_String(s));
         std::unique_ptr<V_ExchangeItem> clone(value.Clone());
         return clone->GetExchangeValue()->GetStringValue();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V_LStringW source(kText);
    V_LStringW made = c.make(source);
    EXPECT_EQ(made, kText);
    made.MakeUpper();
    EXPECT_EQ(source, kText);
    source.Replace(L'G', L'g');
    EXPECT_EQ(made, L" GLAS WAERME ");
  }
  // A text value in an exchange item keeps its text when the nullable value it came from changes.
  X_String field(V_LStringW(L"Floatglas"));
  const V_ExchangeValue value(L"langbez", field);
  field = V_LStringW(L"ESG");
  EXPECT_EQ(value.GetStringValue(), L"Floatglas");
  EXPECT_EQ(field.Get(), L"ESG");
}

TEST(VLStringWSharing, AStringChangedByItsOwnText) {
  V_LStringW s(L"ab");
  V_LStringW keep = s;
  s.Append(s);
  EXPECT_EQ(s, L"abab");
  s.AddLeft(s);
  EXPECT_EQ(s, L"abababab");
  s += s;
  EXPECT_EQ(s.GetLength(), 16);
  EXPECT_EQ(s.Replace(s, keep), 1);
  EXPECT_EQ(s, L"ab");
  s = s;  // NOLINT: self-assignment keeps the text
  EXPECT_EQ(s, L"ab");
  V_LStringW& alias = s;
  s = std::move(alias);
  EXPECT_EQ(s, L"ab");
  EXPECT_EQ(keep, L"ab");
}

TEST(VLStringWSharing, ACopysTextStaysValidWhileTheCopyIsUnchanged) {
  V_LStringW copy;
  const wchar_t* text = nullptr;
  {
    V_LStringW original(std::wstring(L"Zweischeiben-Isolierglas"));
    copy = original;
    text = copy.c_str();
    original.Append(L" mit Gas");
    original.MakeUpper();
    EXPECT_EQ(original, L"ZWEISCHEIBEN-ISOLIERGLAS MIT GAS");
  }  // the original is gone
  EXPECT_EQ(copy.c_str(), text);
  EXPECT_EQ(static_cast<const wchar_t*>(copy), text);
  EXPECT_EQ(std::wcscmp(text, L"Zweischeiben-Isolierglas"), 0);  // read freed memory would fail here under ASan
  const std::wstring_view whole = copy.view();
  V_LStringW other = copy;
  other.Empty();
  EXPECT_EQ(whole, L"Zweischeiben-Isolierglas");
}

TEST(VLStringWSharing, EmptyAndMovedFromStrings) {
  const V_LStringW empty;
  ASSERT_NE(empty.c_str(), nullptr);
  EXPECT_EQ(empty.c_str()[0], L'\0');
  EXPECT_TRUE(empty.view().empty());
  EXPECT_EQ(empty.GetLength(), 0);
  EXPECT_EQ(empty, V_LStringW(L""));
  EXPECT_EQ(empty, V_LStringW(std::wstring()));
  EXPECT_EQ(empty, V_LStringW(std::wstring_view()));
  EXPECT_EQ(std::hash<V_LStringW>()(empty), std::hash<std::wstring>()(std::wstring()));
  EXPECT_EQ(empty.Mid(0).GetAt(0), L'\0');

  V_LStringW source(L"Glas");
  V_LStringW moved(std::move(source));
  EXPECT_EQ(moved, L"Glas");
  EXPECT_TRUE(source.IsEmpty());  // NOLINT: a moved-from string is empty and usable
  EXPECT_EQ(source.c_str()[0], L'\0');
  source += L"neu";
  EXPECT_EQ(source, L"neu");
  V_LStringW target(L"alt");
  target = std::move(source);
  EXPECT_EQ(target, L"neu");
  EXPECT_TRUE(source.IsEmpty());  // NOLINT
  EXPECT_EQ(moved, L"Glas");

  // Changes that leave no text make the empty string, equal to every other empty one.
  const std::function<void(V_LStringW&)> toEmpty[] = {
      [](V_LStringW& s) { s.Trim(); },
      [](V_LStringW& s) { s.TrimLeft(); },
      [](V_LStringW& s) { s.TrimRight(); },
      [](V_LStringW& s) { s.Replace(L"  ", L""); },
      [](V_LStringW& s) { s.Format(0, L"%ls", L"x"); },
      [](V_LStringW& s) { s.Empty(); },
  };
  for (const auto& change : toEmpty) {
    V_LStringW blank(L"  ");
    const V_LStringW shared = blank;
    change(blank);
    EXPECT_TRUE(blank.IsEmpty());
    EXPECT_EQ(blank, empty);
    EXPECT_EQ(blank.c_str()[0], L'\0');
    EXPECT_EQ(shared, L"  ");
    blank.Append(L"a");
    EXPECT_EQ(blank, L"a");
  }
}

TEST(VLStringWSharing, CopiesMadeAndDroppedInManyThreads) {
  const V_LStringW shared(std::wstring(L"Isolierglas Zweifach W\u00e4rmeschutz"));
  constexpr int kThreads = 8;
  constexpr int kRounds = 20000;
  std::vector<std::vector<V_LStringW>> handed(kThreads);  // copies made in one thread, dropped in another
  for (auto& h : handed) h.assign(kRounds, shared);
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<V_LStringW> mine;
      for (int i = 0; i < kRounds; ++i) {
        mine.push_back(shared);
        V_LStringW changed = mine.back();
        if (i % 3 == 0)
          changed.MakeUpper();
        else if (i % 3 == 1)
          changed += L'x';
        if (mine.back() != shared || (changed == shared) != (i % 3 == 2)) ++wrong[t];
        if (i % 2 == 0) mine.pop_back();
      }
      handed[(t + 1) % kThreads].clear();  // copies another thread made
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
  EXPECT_EQ(shared, L"Isolierglas Zweifach W\u00e4rmeschutz");
}

// A string grown a character at a time: a copy taken on the way keeps its text, and the characters
// stay 0-terminated after every change, for short texts and for texts of several KiB.
TEST(VLStringWSharing, GrowingAndShrinkingInPlaceKeepsCopiesAndTheTerminator) {
  for (const int length : {1, 3, 4, 5, 17, 300, 2000}) {
    SCOPED_TRACE(length);
    V_LStringW s;
    std::wstring expected;
    std::vector<std::pair<V_LStringW, std::wstring>> copies;
    for (int i = 0; i < length; ++i) {
      const wchar_t c = static_cast<wchar_t>(L'a' + i % 26);
      s += c;
      expected += c;
      if (i % 7 == 0) copies.emplace_back(s, expected);
    }
    EXPECT_EQ(s.view(), expected);
    EXPECT_EQ(std::wcslen(s.c_str()), expected.size());
    s.Replace(L'a', L'A');
    s.TrimRight();  // nothing to trim: the block stays
    s.Append(L"  ");
    s.TrimRight();
    EXPECT_EQ(std::wcslen(s.c_str()), expected.size());
    s.MakeUpper();
    for (auto& c : expected) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    EXPECT_EQ(s.view(), expected);
    for (const auto& [copy, text] : copies) {
      EXPECT_EQ(copy.view(), text);
      EXPECT_EQ(std::wcslen(copy.c_str()), text.size());
    }
  }
}

// Text decoded from UTF-8 has the right length, however many bytes a character took, and is
// 0-terminated.
TEST(VLStringW, Utf8DecodedTextHasItsLengthAndTerminator) {
  const struct {
    const char* utf8;
    const wchar_t* text;
  } cases[] = {
      {"a", L"a"},
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       L"Gr\u00FC\u00DFe"},
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", L"\u20AC\U0001F600"},
      {"\xFF"
       "b",
       L"\uFFFDb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const V_LStringW s = V_LStringW::FromUtf8(c.utf8);
    EXPECT_EQ(s.view(), std::wstring_view(c.text));
    EXPECT_EQ(std::wcslen(s.c_str()), std::wcslen(c.text));
    EXPECT_EQ(s.ToUtf8(), V_LStringW(c.text).ToUtf8());
  }
}

// --- one block per text: room for appends, sharing after an append, block sizes --------------------

// A text grown a character or a piece at a time while copies are taken along the way: every copy
// keeps the text it was taken with, also when the grown string had room left in its block (an
// append then must not write into the block the copy still holds), and a copy taken after every
// append costs no more room than the text needs.
TEST(VLStringWOneBlock, AppendsWithCopiesTakenOnTheWay) {
  struct Case {
    const char* name;
    int copyEvery;  // a copy after every n-th append
    int appends;
    std::function<void(V_LStringW&, std::wstring&, int)> append;
  };
  const auto character = [](V_LStringW& s, std::wstring& expected, int i) {
    const wchar_t c = static_cast<wchar_t>(L'a' + i % 26);
    s += c;
    expected += c;
  };
  const auto piece = [](V_LStringW& s, std::wstring& expected, int i) {
    const V_LStringW part = i % 2 == 0 ? V_LStringW(L"Glas") : MakeString(i);
    s.Append(part);
    expected += part.view();
  };
  const auto both = [](V_LStringW& s, std::wstring& expected, int i) {
    s = s + L'x';  // a whole new text
    s += L"\u00e4\U0001F600";
    expected += L"x\u00e4\U0001F600";
    if (i % 5 == 0) {
      s.AddLeft(L"<");
      expected.insert(0, L"<");
    }
  };
  const Case cases[] = {
      {"a character, a copy after each", 1, 3000, character},
      {"a character, a copy after every second", 2, 3000, character},
      {"a character, a copy after every seventh", 7, 3000, character},
      {"pieces, a copy after each", 1, 800, piece},
      {"pieces, a copy after every third", 3, 800, piece},
      {"new texts and appends mixed", 2, 300, both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V_LStringW s;
    std::wstring expected;
    std::vector<std::pair<V_LStringW, std::wstring>> copies;
    for (int i = 0; i < c.appends; ++i) {
      c.append(s, expected, i);
      if (i % c.copyEvery == 0) copies.emplace_back(s, expected);
    }
    EXPECT_EQ(s.view(), expected);
    EXPECT_EQ(std::wcslen(s.c_str()), expected.size());
    for (const auto& [copy, text] : copies) {
      ASSERT_EQ(copy.view(), text);
      ASSERT_EQ(copy.c_str()[text.size()], L'\0');
    }
  }
}

// Two strings that shared a text with room left, each changed on its own: neither sees the other's
// change, whichever changes first, and the text they shared stays with a third holder.
TEST(VLStringWOneBlock, ACopyOfATextWithRoomLeftIsChangedApart) {
  V_LStringW grown(L"ab");
  grown += L'c';  // grown in its own block: room left for more
  const V_LStringW third = grown;
  V_LStringW first = grown;
  V_LStringW second = grown;
  first += L'1';
  second += L'2';
  grown.Append(L"345");
  EXPECT_EQ(first, L"abc1");
  EXPECT_EQ(second, L"abc2");
  EXPECT_EQ(grown, L"abc345");
  EXPECT_EQ(third, L"abc");
  EXPECT_EQ(third.c_str()[3], L'\0');
}

// Texts of every length around the class heap's 16-byte steps (a block holds its header and the
// terminating 0 beside the characters) and beyond its 1 KiB blocks: made whole, decoded, built a
// character at a time and cut back, each ends in its 0 and has its length (the sanitizer build
// also checks that nothing is written past a block).
TEST(VLStringWOneBlock, TextsOfEveryLengthAroundTheBlockSizes) {
  std::vector<int> lengths;
  for (int n = 0; n <= 70; ++n) lengths.push_back(n);
  for (int n : {250, 251, 252, 253, 254, 255, 256, 257, 1000, 4096, 100000}) lengths.push_back(n);
  for (const int n : lengths) {
    SCOPED_TRACE(n);
    std::wstring text;
    for (int i = 0; i < n; ++i) text += static_cast<wchar_t>(L'A' + i % 26);
    const std::string utf8(text.begin(), text.end());
    std::vector<std::uint8_t> utf16;
    for (wchar_t c : text) utf16.insert(utf16.end(), {static_cast<std::uint8_t>(c), 0});
    V_LStringW built;
    for (wchar_t c : text) built += c;
    V_LStringW cut = V_LStringW(text + L"  \t ");
    cut.TrimRight();
    const std::pair<const char*, V_LStringW> made[] = {
        {"constructor", V_LStringW(text)},
        {"pointer and length", V_LStringW(text.c_str(), text.size())},
        {"FromUtf8", V_LStringW::FromUtf8(utf8)},
        {"FromUtf16LE", V_LStringW::FromUtf16LE(utf16.data(), utf16.size())},
        {"built a character at a time", built},
        {"trimmed", cut},
        {"Mid", V_LStringW(L"_" + text).Mid(1)},
        {"Left", V_LStringW(text + L"_").Left(n)},
        {"operator+",
         V_LStringW(text.substr(0, static_cast<size_t>(n / 2))) + V_LStringW(text.substr(static_cast<size_t>(n / 2)))},
    };
    for (const auto& [how, s] : made) {
      SCOPED_TRACE(how);
      EXPECT_EQ(s.GetLength(), n);
      EXPECT_EQ(s.IsEmpty(), n == 0);
      EXPECT_TRUE(s.view() == text);
      EXPECT_EQ(s.c_str()[n], L'\0');
      EXPECT_EQ(s, V_LStringW(text));
      EXPECT_EQ(std::hash<V_LStringW>()(s), std::hash<std::wstring>()(text));
    }
  }
}

// Decoded text with fewer characters than bytes (the block asked for one character per byte) and
// text written in place with fewer characters than asked for: the characters, their length and
// the terminating 0 are those of the text, whatever block it ends in.
TEST(VLStringWOneBlock, TextsShorterThanTheRoomAskedFor) {
  const struct {
    const char* name;
    std::string utf8;
    std::wstring text;
  } decoded[] = {
      {"2-byte forms", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", L"\u00e4\u00f6\u00fc\u00df"},
      {"3-byte forms", Repeated("\xE2\x82\xAC", 100), std::wstring(100, L'\u20AC')},
      {"4-byte forms", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", L"\U0001F600\U0010FFFF"},
      {"mixed, long", std::string(2000, 'a') + "\xF0\x9F\x98\x80", std::wstring(2000, L'a') + L"\U0001F600"},
      {"invalid bytes between", "\xC3\xA4\xFF\xF0\x9F\x98\x80\xC0\xAF", L"\u00e4\uFFFD\U0001F600\uFFFD"},
  };
  for (const auto& c : decoded) {
    SCOPED_TRACE(c.name);
    const V_LStringW s = V_LStringW::FromUtf8(c.utf8);
    EXPECT_TRUE(s.view() == c.text);
    EXPECT_EQ(std::wcslen(s.c_str()), c.text.size());
    V_LStringW grown = s;
    grown += L'!';
    EXPECT_TRUE(grown.view() == c.text + L"!");
    EXPECT_TRUE(s.view() == c.text);
  }
  for (const std::size_t written : {0u, 1u, 3u, 4u, 5u, 40u, 299u, 300u}) {
    SCOPED_TRACE(written);
    const V_LStringW s = V_LStringW::Written(300, [written](wchar_t* out) {
      for (std::size_t i = 0; i < written; ++i) out[i] = L'q';
      return written;
    });
    EXPECT_EQ(s.view(), std::wstring(written, L'q'));
    EXPECT_EQ(s.c_str()[written], L'\0');
    EXPECT_EQ(s.IsEmpty(), written == 0);
  }
}

// Copies of a text with room left, each changed in a thread of its own while others read the
// shared text: every thread sees its own change only, and the shared text stays as it was.
TEST(VLStringWOneBlock, CopiesChangedInManyThreadsLeaveTheSharedText) {
  V_LStringW shared(L"Isolierglas");
  shared += L'-';  // room left in its block
  constexpr int kThreads = 8;
  constexpr int kRounds = 5000;
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const wchar_t mine = static_cast<wchar_t>(L'0' + t);
      for (int i = 0; i < kRounds; ++i) {
        V_LStringW copy = shared;
        if (i % 2 == 0)
          copy += mine;
        else
          copy.Append(V_LStringW(std::wstring(1, mine)));
        if (copy.GetLength() != 13 || copy.GetAt(12) != mine || copy.Left(12) != shared) ++wrong[t];
        if (shared.GetLength() != 12 || shared.c_str()[12] != L'\0') ++wrong[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
  EXPECT_EQ(shared, L"Isolierglas-");
}

// --- Latin-1 texts held one byte per character ---------------------------------------------------

namespace {

V_LStringW Narrow(const char* utf8) { return V_LStringW::FromUtf8(utf8); }

}  // namespace

// Which decoded texts are held narrow, and that every form of them is the wide text's.
TEST(VLStringWNarrow, DecodedTextsOfTheLatin1RangeAreNarrowAndReadAsTheWideText) {
  struct Case {
    const char* utf8;
    const wchar_t* wide;
    bool narrow;
  };
  const Case cases[] = {
      {"Glas", L"Glas", true},
      {"\x01 ~\x7F", L"\x01 ~\x7F", true},
      {"W\xC3\xA4rmeschutz", L"W\u00e4rmeschutz", true},
      {"\xC2\x80", L"\u0080", true},
      {"\xC3\xBF", L"\u00ff", true},
      {"Isolierglas Zweifach W\xC3\xA4rmeschutz 4/16/4", L"Isolierglas Zweifach W\u00e4rmeschutz 4/16/4", true},
      {"\xC4\x80", L"\u0100", false},
      {"W\xC3\xA4rme \xE2\x82\xAC", L"W\u00e4rme \u20ac", false},
      {"\xF0\x9F\x98\x80", L"\U0001F600", false},
      // Not well-formed: decoded as before, wide, with U+FFFD.
      {"ab\xC3", L"ab\ufffd", false},
      {"\xC1\xBF", L"\ufffd", false},
      {"\xC3(", L"\ufffd(", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const V_LStringW wide(c.wide);
    const V_LStringW s = Narrow(c.utf8);
    EXPECT_EQ(s.IsNarrow(), c.narrow);
    EXPECT_EQ(s.GetLength(), static_cast<int>(std::wcslen(c.wide)));
    EXPECT_EQ(s.ToUtf8(), wide.ToUtf8());
    if (c.narrow) {
      EXPECT_EQ(s.ToUtf8(), c.utf8);
    }
    EXPECT_EQ(Hex(s.ToUtf16LE()), Hex(wide.ToUtf16LE()));
    const std::vector<std::uint8_t> units = wide.ToUtf16LE();
    const V_LStringW fromUnits = V_LStringW::FromUtf16LE(units.data(), units.size());
    EXPECT_EQ(fromUnits.IsNarrow(), c.narrow);
    EXPECT_EQ(fromUnits, wide);
    EXPECT_EQ(std::wstring(s.c_str()), c.wide);
    EXPECT_EQ(s.view(), std::wstring_view(c.wide));
  }
  EXPECT_FALSE(V_LStringW::FromUtf8("").IsNarrow());
  EXPECT_TRUE(V_LStringW::FromUtf8("").IsEmpty());
  EXPECT_FALSE(V_LStringW(L"Glas").IsNarrow());  // literals and names stay wide
  EXPECT_EQ(Narrow("W\xC3\xA4rme").NarrowView(), "W\xE4rme");
  EXPECT_EQ(V_LStringW(L"W\u00e4rme").NarrowView(), "");
}

// A narrow text and a wide one of the same characters are the same text to every comparison, to
// the hash and as a key; ordering across the two storages follows the characters.
TEST(VLStringWNarrow, NarrowAndWideTextsCompareHashAndLookUpAlike) {
  struct Case {
    const char* narrow;
    const wchar_t* wide;
    int sign;  // of narrow compared with wide
  };
  const Case cases[] = {
      {"Glas", L"Glas", 0},
      {"W\xC3\xA4rme", L"W\u00e4rme", 0},
      {"\xC3\xBF", L"\u00ff", 0},
      {"Glas", L"Glasx", -1},
      {"Glasx", L"Glas", 1},
      {"\xC3\xA4", L"b", 1},
      {"\xC3\xBF", L"\u0100", -1},
      {"a", L"\u00e4", -1},
      {"GLAS", L"glas", -1},
  };
  std::unordered_map<V_LStringW, int> byWide;
  for (const Case& c : cases) byWide.emplace(V_LStringW(c.wide), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.narrow);
    const V_LStringW n = Narrow(c.narrow);
    const V_LStringW w(c.wide);
    ASSERT_TRUE(n.IsNarrow());
    EXPECT_EQ(Sign(n.Compare(w)), c.sign);
    EXPECT_EQ(Sign(w.Compare(n)), -c.sign);
    EXPECT_EQ(n == w, c.sign == 0);
    EXPECT_EQ(w == n, c.sign == 0);
    EXPECT_EQ(n != w, c.sign != 0);
    EXPECT_EQ(n == c.wide, c.sign == 0);
    EXPECT_EQ(n != c.wide, c.sign != 0);
    EXPECT_EQ(Sign((n <=> w) < 0 ? -1 : ((n <=> w) > 0 ? 1 : 0)), c.sign);
    EXPECT_EQ(Sign(n.Compare(Narrow(c.narrow))), 0);
    // The wide texts of both give the same answers.
    EXPECT_EQ(Sign(std::wcscmp(n.c_str(), c.wide)), c.sign);
    if (c.sign == 0) {
      EXPECT_EQ(std::hash<V_LStringW>()(n), std::hash<V_LStringW>()(w));
      EXPECT_EQ(std::hash<V_LStringW>()(n), std::hash<std::wstring>()(std::wstring(c.wide)));
      EXPECT_EQ(n.CompareNoCase(w), 0);
      EXPECT_EQ(byWide.count(n), 1u);
    }
  }
  EXPECT_EQ(Narrow("GLAS").CompareNoCase(V_LStringW(L"glas")), 0);
  EXPECT_EQ(Narrow("W\xC3\xA4RME").CompareNoCase(V_LStringW(L"w\u00e4rme")), 0);
  EXPECT_EQ(Sign(Narrow("glas").CompareNoCase(V_LStringW(L"GLAT"))), -1);
  // A key put in narrow is found by the wide text, and a long one too (hashed beyond the stack).
  const std::string longUtf8 = Repeated("Scheibe \xC3\xA4 ", 60);
  std::wstring longWide;
  for (int i = 0; i < 60; ++i) longWide += L"Scheibe \u00e4 ";
  std::unordered_map<V_LStringW, int> byNarrow{{Narrow("W\xC3\xA4rme"), 1}, {V_LStringW::FromUtf8(longUtf8), 2}};
  EXPECT_EQ(byNarrow[V_LStringW(L"W\u00e4rme")], 1);
  EXPECT_EQ(byNarrow[V_LStringW(longWide)], 2);
  EXPECT_EQ(byNarrow.size(), 2u);
}

// The wide form of a narrow text is made once, kept with the text and valid while any holder lives.
TEST(VLStringWNarrow, WideFormIsKeptWhileTheTextLives) {
  V_LStringW s = Narrow("Float W\xC3\xA4rmeschutz");
  const wchar_t* first = s.c_str();
  EXPECT_STREQ(first, L"Float W\u00e4rmeschutz");
  EXPECT_EQ(first[s.GetLength()], L'\0');
  EXPECT_EQ(s.c_str(), first);
  EXPECT_EQ(s.view().data(), first);
  EXPECT_EQ(static_cast<const wchar_t*>(s), first);
  EXPECT_TRUE(s.IsNarrow());  // still read from its bytes
  EXPECT_EQ(s.NarrowView(), "Float W\xE4rmeschutz");
  V_LStringW copy = s;
  s = V_LStringW();  // the copy now holds the block alone
  EXPECT_EQ(copy.c_str(), first);
  EXPECT_STREQ(first, L"Float W\u00e4rmeschutz");
  // A copy made before the wide form was asked for shares it.
  const V_LStringW other = Narrow("Luft");
  const V_LStringW otherCopy = other;
  EXPECT_EQ(other.c_str(), otherCopy.c_str());
}

// Threads that ask for the wide form of copies of one narrow text at once all get the one kept.
TEST(VLStringWNarrow, WideFormAskedForInManyThreadsAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kTexts = 200;
  std::vector<V_LStringW> texts;
  for (int i = 0; i < kTexts; ++i) texts.push_back(V_LStringW::FromUtf8("Isolierglas W\xC3\xA4rme " + std::to_string(i)));
  std::vector<std::vector<const wchar_t*>> seen(kThreads, std::vector<const wchar_t*>(kTexts));
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<V_LStringW> mine(texts);  // copies of each text, made in this thread
      ready.fetch_add(1);
      while (ready.load() < kThreads) {
      }
      for (int i = 0; i < kTexts; ++i) seen[t][i] = mine[i].c_str();
    });
  }
  for (auto& thread : threads) thread.join();
  for (int i = 0; i < kTexts; ++i) {
    SCOPED_TRACE(i);
    const std::wstring expected = L"Isolierglas W\u00e4rme " + std::to_wstring(i);
    EXPECT_EQ(texts[i].c_str(), seen[0][i]);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t][i], seen[0][i]);
    EXPECT_EQ(std::wstring(seen[0][i]), expected);
  }
}

// Every change of a narrow text, by its only holder or by one of two, makes it wide and leaves the
// other holder's text as it was.
TEST(VLStringWNarrow, AChangedNarrowTextBecomesWideAndLeavesItsOtherHolders) {
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.name);
    for (const bool shared : {false, true}) {
      SCOPED_TRACE(shared ? "shared" : "alone");
      V_LStringW s = Narrow(" Glas Waerme ");
      ASSERT_TRUE(s.IsNarrow());
      V_LStringW other;
      if (shared) other = s;
      change.apply(s);
      EXPECT_EQ(s, change.result);
      EXPECT_STREQ(s.c_str(), change.result);
      EXPECT_FALSE(s.IsNarrow());
      if (shared) {
        EXPECT_TRUE(other.IsNarrow());
        EXPECT_EQ(other, kText);
      }
    }
  }
  // Appending a narrow text (to itself too) and prefixing one.
  V_LStringW a = Narrow("W\xC3\xA4rme");
  a += a;
  EXPECT_EQ(a, L"W\u00e4rmeW\u00e4rme");
  V_LStringW b(L"Iso ");
  b += Narrow("W\xC3\xA4rme");
  b.AddLeft(Narrow("\xC3\xBF"));
  EXPECT_EQ(b, L"\u00ffIso W\u00e4rme");
  EXPECT_EQ(Narrow("Gas") + L"-" + Narrow("W\xC3\xA4rme"), L"Gas-W\u00e4rme");
  // Nothing to replace: the text stays as it was, narrow.
  V_LStringW c = Narrow("Glas");
  EXPECT_EQ(c.Replace(L"x", L"y"), 0);
  EXPECT_EQ(c.Replace(L'x', L'y'), 0);
  EXPECT_TRUE(c.IsNarrow());
}

// GetAt, Find, Mid, Left and Right read a narrow text as the wide one; parts of it stay narrow.
TEST(VLStringWNarrow, PartsAndSearchesOfANarrowText) {
  const V_LStringW n = Narrow("W\xC3\xA4rme und Glas, W\xC3\xA4rme");
  const V_LStringW w(L"W\u00e4rme und Glas, W\u00e4rme");
  ASSERT_TRUE(n.IsNarrow());
  for (int i = -1; i <= w.GetLength(); ++i) EXPECT_EQ(n.GetAt(i), w.GetAt(i)) << i;
  EXPECT_EQ(n.GetAt(1), L'\u00e4');
  struct FindCase {
    const wchar_t* what;
    int start;
    int at;
  };
  const FindCase finds[] = {
      {L"W\u00e4rme", 0, 0}, {L"W\u00e4rme", 1, 16}, {L"\u00e4", 2, 17}, {L"Glas", 0, 10},
      {L"Glas", 11, -1},     {L"", 3, 3},            {L"", 21, 21},      {L"", 22, -1},
      {L"\u0100", 0, -1},    {L"rme und Glas, W\u00e4rme!", 0, -1},
  };
  for (const FindCase& f : finds) {
    SCOPED_TRACE(testing::Message() << f.start);
    EXPECT_EQ(n.Find(V_LStringW(f.what), f.start), f.at);
    EXPECT_EQ(w.Find(V_LStringW(f.what), f.start), f.at);
    const V_LStringW what = V_LStringW::FromUtf8(V_LStringW(f.what).ToUtf8());  // narrow where it can be
    EXPECT_EQ(n.Find(what, f.start), f.at);
    EXPECT_EQ(w.Find(what, f.start), f.at);
  }
  EXPECT_EQ(n.Find(L'\u00e4'), 1);
  EXPECT_EQ(n.Find(L'\u00e4', 2), 17);
  EXPECT_EQ(n.Find(L'\u01e4'), -1);  // its low byte is that of "ä"
  EXPECT_EQ(n.Find(L'x'), -1);
  struct PartCase {
    const char* name;
    V_LStringW narrow;
    V_LStringW wide;
  };
  const PartCase parts[] = {
      {"Mid(1)", n.Mid(1), w.Mid(1)},           {"Mid(16, 2)", n.Mid(16, 2), w.Mid(16, 2)},
      {"Mid(20, 9)", n.Mid(20, 9), w.Mid(20, 9)}, {"Left(5)", n.Left(5), w.Left(5)},
      {"Right(5)", n.Right(5), w.Right(5)},     {"Right(99)", n.Right(99), w.Right(99)},
  };
  for (const PartCase& p : parts) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.narrow, p.wide);
    EXPECT_TRUE(p.narrow.IsNarrow());
    EXPECT_EQ(p.narrow.c_str()[p.narrow.GetLength()], L'\0');
  }
  EXPECT_EQ(n.Mid(16, 2), L"W\u00e4");
  EXPECT_EQ(n.Mid(30), L"");
  EXPECT_EQ(n.Left(0), L"");
}
