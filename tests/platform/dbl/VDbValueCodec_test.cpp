/*
 * Checks V_DbValueCodec in both directions: timestamps as milliseconds against their text, and
 * wide strings against UTF-8. The tests mostly run a table of cases through one conversion, feed
 * the result into the opposite one and compare with the start value. No state is shared, so each
 * test stands alone and needs no database.
 */
#include "dbl/VDbValueCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "fnd/VDateTime.h"

TEST(VDbValueCodec, TimestampsHaveOneTextFormThatSortsAsText) {
  struct Case {
    V_DateTime value;
    const char* text;
  };
  const Case cases[] = {
      {V_DateTime(2024, 2, 29, 23, 59, 58, 7), "2024-02-29 23:59:58.007"},
      {V_DateTime(1970, 1, 1), "1970-01-01 00:00:00.000"},
      {V_DateTime(1969, 12, 31, 23, 59, 59, 999), "1969-12-31 23:59:59.999"},
      {V_DateTime(1, 1, 1), "0001-01-01 00:00:00.000"},
      {V_DateTime(9999, 12, 31, 23, 59, 59, 999), "9999-12-31 23:59:59.999"},
  };
  std::string previous;
  for (const Case& k : cases) {
    ASSERT_TRUE(k.value.IsValid());
    const std::string text = V_DbValueCodec::FormatTimestamp(k.value.GetMilliseconds());
    EXPECT_EQ(text, k.text);
    std::int64_t back = 0;
    ASSERT_TRUE(V_DbValueCodec::ParseTimestamp(text.data(), text.size(), back)) << text;
    EXPECT_EQ(back, k.value.GetMilliseconds()) << text;
  }
  // 09:00:00.999 against 10:00:00.000 works only with a zero-padded hour: "09" sorts before "10",
  // while a bare "9" would sort after it.
  const std::string a = V_DbValueCodec::FormatTimestamp(V_DateTime(2024, 1, 1, 9, 0, 0, 999).GetMilliseconds());
  const std::string b = V_DbValueCodec::FormatTimestamp(V_DateTime(2024, 1, 1, 10, 0, 0, 0).GetMilliseconds());
  EXPECT_LT(a, b);
  // The first and last representable milliseconds; the checks below step one millisecond outside
  // each end.
  const std::int64_t year1 = V_DateTime(1, 1, 1).GetMilliseconds();
  const std::int64_t year9999 = V_DateTime(9999, 12, 31, 23, 59, 59, 999).GetMilliseconds();
  EXPECT_EQ(V_DbValueCodec::FormatTimestamp(year1 - 1), "");
  EXPECT_EQ(V_DbValueCodec::FormatTimestamp(year9999 + 1), "");
}

TEST(VDbValueCodec, ParseTakesShorterFormsAndRefusesBadOnes) {
  struct Case {
    const char* text;
    bool ok;
    V_DateTime value;
  };
  // A missing time part counts as zero and a fraction is scaled to milliseconds, so ".5" gives
  // 500. Four fraction digits are refused, not rounded, and so is 29 February 2023, as 2023 is no
  // leap year.
  const Case cases[] = {
      {"2024-03-01", true, V_DateTime(2024, 3, 1)},
      {"2024-03-01 12:30", true, V_DateTime(2024, 3, 1, 12, 30)},
      {"2024-03-01T12:30:05", true, V_DateTime(2024, 3, 1, 12, 30, 5)},
      {"2024-03-01 12:30:05.5", true, V_DateTime(2024, 3, 1, 12, 30, 5, 500)},
      {"2023-02-29", false, {}},
      {"2024-13-01", false, {}},
      {"2024-03-01 24:00", false, {}},
      {"2024-03-01 12:30:05.1234", false, {}},
      {"2024-03-01x", false, {}},
      {"24-03-01", false, {}},
      {"0000-01-01", false, {}},
      {"", false, {}},
  };
  for (const Case& k : cases) {
    // A start value foreign to the accepted cases, so a parse that reports success without storing
    // a result fails the comparison below.
    std::int64_t ms = -1;
    EXPECT_EQ(V_DbValueCodec::ParseTimestamp(k.text, std::strlen(k.text), ms), k.ok) << k.text;
    if (k.ok) {
      EXPECT_EQ(ms, k.value.GetMilliseconds()) << k.text;
    }
  }
}

TEST(VDbValueCodec, TextsRoundTripThroughUtf8) {
  const std::wstring samples[] = {L"",
                                  L"abc",
                                  L"Glas \u00e4\u00f6\u00fc\u00df",
                                  L"\u20ac 1",
                                  L"\U0001F600 ok",
                                  std::wstring(L"a\0b", 3),
                                  L"'; DROP TABLE x; --"};
  for (const std::wstring& s : samples) {
    const std::string utf8 = V_DbValueCodec::ToUtf8(V_LStringW(s));
    EXPECT_EQ(V_DbValueCodec::FromUtf8(utf8).view(), s);
    // A decoded text is held one byte per character when it is Latin-1, and encodes the same.
    const V_LStringW decoded = V_DbValueCodec::FromUtf8(utf8);
    const bool latin1 = std::all_of(s.begin(), s.end(), [](wchar_t c) { return c < 0x100; });
    EXPECT_EQ(decoded.IsNarrow(), latin1 && !s.empty());
    EXPECT_EQ(V_DbValueCodec::ToUtf8(decoded), utf8);
    EXPECT_EQ(V_DbValueCodec::ToUtf8(V_LStringW::FromUtf8(utf8)), utf8);
  }
  EXPECT_EQ(V_DbValueCodec::ToUtf8(V_LStringW(L"\u00e4")), "\xC3\xA4");
  // A lone surrogate has no UTF-8 form and becomes U+FFFD, the bytes EF BF BD.
  std::wstring surrogate(1, static_cast<wchar_t>(0xD800));
  EXPECT_EQ(V_DbValueCodec::ToUtf8(V_LStringW(surrogate)), "\xEF\xBF\xBD");
  // The lead byte C3 has lost its second byte; it turns into one U+FFFD and the "a" before it
  // survives.
  EXPECT_EQ(V_DbValueCodec::FromUtf8(std::string("a\xC3", 2)).view(), L"a\uFFFD");
  EXPECT_EQ(V_DbValueCodec::FromUtf8(std::string("\xC0\xAF", 2)).view(), L"\uFFFD\uFFFD");  // overlong
}
