/*
 * Checks dates, times of day and their combination, which is counted in milliseconds from
 * 1970-01-01 and is negative before it. Calendar fields are converted to day numbers and back,
 * then split, joined, ordered and written as text. Fields or texts that name no real moment give
 * an invalid value or a refusal instead of being carried over into the next day or month.
 * Default-constructed values are invalid as well; they sort before the valid ones and have an
 * empty text.
 */
#include "fnd/VDateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(VDateTime, CivilConversionTable) {
  // Day numbers counted from 1970-01-01, checked against the proleptic Gregorian calendar.
  struct Case {
    int y, m, d;
    std::int64_t days;
  };
  // The pairs around the end of February carry the century rule. In 1900 and 2100 the 28th and
  // March 1 have neighbouring numbers, while in 2000 the 29th lies between them. The first and
  // last day of the supported years 1 to 9999 are here too.
  const Case cases[] = {
      {1970, 1, 1, 0},       {1969, 12, 31, -1},     {1970, 3, 1, 59},     {2000, 2, 29, 11016},
      {2000, 3, 1, 11017},   {2024, 2, 29, 19782},   {2024, 3, 1, 19783},  {1900, 3, 1, -25508},
      {1900, 2, 28, -25509}, {1600, 2, 29, -135081}, {1, 1, 1, -719162},   {9999, 12, 31, 2932896},
      {2038, 1, 19, 24855},  {2100, 3, 1, 47541},    {2100, 2, 28, 47540},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    const V_Date date(c.y, c.m, c.d);
    ASSERT_TRUE(date.IsValid());
    EXPECT_EQ(date.GetDayNumber(), c.days);
    // The way back is checked from the table's number, not from the computed one, so two
    // conversions with matching errors cannot cancel out.
    const V_Date back = V_Date::FromDayNumber(c.days);
    EXPECT_EQ(back.GetYear(), c.y);
    EXPECT_EQ(back.GetMonth(), c.m);
    EXPECT_EQ(back.GetDay(), c.d);
    EXPECT_EQ(back, date);
  }
}

TEST(VDateTime, EveryDayOfFourCenturiesRoundTrips) {
  // 1600-01-01 .. 2000-12-31: whole Gregorian cycles including the century rules.
  std::int64_t expected = V_Date(1600, 1, 1).GetDayNumber();
  // Tries 31 days in every month and lets IsValid drop those that do not exist. A real day wrongly
  // dropped would make the next date run one ahead of the expected number.
  for (int y = 1600; y <= 2000; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= 31; ++d) {
        const V_Date date(y, m, d);
        if (!date.IsValid()) continue;
        // Stops at the first mismatch, since a slipped count would repeat the error for the days
        // that follow.
        ASSERT_EQ(date.GetDayNumber(), expected) << y << "-" << m << "-" << d;
        ++expected;
      }
    }
  }
  // The day after the range closes the count; without it a wrongly dropped last day would go
  // unseen.
  EXPECT_EQ(expected, V_Date(2001, 1, 1).GetDayNumber());
}

TEST(VDateTime, InvalidDatesAndTimes) {
  struct Case {
    int y, m, d;
    bool valid;
  };
  const Case dates[] = {
      {1900, 2, 29, false}, {2000, 2, 29, true}, {2023, 2, 29, false}, {2024, 2, 29, true},  {2100, 2, 29, false},
      {2024, 13, 1, false}, {2024, 0, 1, false}, {2024, 1, 0, false},  {2024, 4, 31, false}, {2024, 12, 31, true},
      {2024, 1, 32, false}, {0, 1, 1, false},    {10000, 1, 1, false}, {-5, 1, 1, false},    {2024, -1, 1, false},
  };
  for (const auto& c : dates) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    // The plain date and the combined constructor must judge the same fields alike.
    EXPECT_EQ(V_Date(c.y, c.m, c.d).IsValid(), c.valid);
    EXPECT_EQ(V_DateTime(c.y, c.m, c.d).IsValid(), c.valid);
  }
  struct TimeCase {
    int h, mi, s, ms;
    bool valid;
  };
  // Upper ends are exclusive: 24:00 is not accepted as the end of a day, nor second 60 as a leap
  // second.
  const TimeCase times[] = {
      {0, 0, 0, 0, true},   {23, 59, 59, 999, true}, {24, 0, 0, 0, false}, {0, 60, 0, 0, false},
      {0, 0, 60, 0, false}, {0, 0, 0, 1000, false},  {-1, 0, 0, 0, false}, {0, 0, 0, -1, false},
  };
  for (const auto& t : times) {
    SCOPED_TRACE(testing::Message() << t.h << ":" << t.mi << ":" << t.s << "." << t.ms);
    EXPECT_EQ(V_Time(t.h, t.mi, t.s, t.ms).IsValid(), t.valid);
    EXPECT_EQ(V_DateTime(2024, 1, 1, t.h, t.mi, t.s, t.ms).IsValid(), t.valid);
  }
  EXPECT_FALSE(V_Date().IsValid());
  EXPECT_FALSE(V_Time().IsValid());
  EXPECT_FALSE(V_DateTime().IsValid());
  EXPECT_TRUE(V_DateTime().ToString().IsEmpty());
  EXPECT_TRUE(V_Date().ToString().IsEmpty());
  EXPECT_TRUE(V_Time().ToString().IsEmpty());
  // One invalid half makes the whole invalid, whichever half it is.
  EXPECT_FALSE(V_DateTime(V_Date(2024, 1, 1), V_Time()).IsValid());
  EXPECT_FALSE(V_DateTime(V_Date(), V_Time(1, 2, 3)).IsValid());
}

TEST(VDateTime, OrderingPutsInvalidFirst) {
  // Deliberately unsorted, with values on both sides of 1970 and two that differ by a single
  // millisecond.
  std::vector<V_DateTime> values = {
      V_DateTime(2024, 1, 1, 0, 0, 0, 1),        V_DateTime(),
      V_DateTime(1969, 12, 31, 23, 59, 59, 999), V_DateTime(1, 1, 1),
      V_DateTime(9999, 12, 31, 23, 59, 59, 999), V_DateTime(2024, 1, 1),
  };
  std::sort(values.begin(), values.end());
  EXPECT_FALSE(values[0].IsValid());
  EXPECT_EQ(values[1], V_DateTime(1, 1, 1));
  EXPECT_EQ(values[2], V_DateTime(1969, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(values[3], V_DateTime(2024, 1, 1));
  EXPECT_EQ(values[4], V_DateTime(2024, 1, 1, 0, 0, 0, 1));
  EXPECT_EQ(values[5], V_DateTime(9999, 12, 31, 23, 59, 59, 999));

  EXPECT_TRUE(V_DateTime() == V_DateTime());
  // Valid moments before 1970 have negative counts, so the invalid state cannot rank as 0 or -1;
  // it has to lie below them all. Nor may it equal the moment 0, as the next line checks.
  EXPECT_TRUE(V_DateTime() < V_DateTime::FromMilliseconds(-1000000000000LL));
  EXPECT_TRUE(V_DateTime() != V_DateTime::FromMilliseconds(0));
  EXPECT_TRUE(V_Date() < V_Date(1, 1, 1));
  // A time without a value is not midnight; it sorts before it.
  EXPECT_TRUE(V_Time() < V_Time(0, 0, 0));
  EXPECT_TRUE(V_Time(0, 0, 0) < V_Time(0, 0, 0, 1));
  // An invalid value added to stays invalid.
  EXPECT_FALSE(V_DateTime().AddMilliseconds(5).IsValid());
  // One millisecond carries through all fields into February 29, as 2024 is a leap year.
  EXPECT_EQ(V_DateTime(2024, 2, 28, 23, 59, 59, 999).AddMilliseconds(1), V_DateTime(2024, 2, 29));
}

TEST(VDateTime, TextRoundTrip) {
  // Covers both ends of the range, the last millisecond before 1970 and a year below 1000, whose
  // text needs a leading zero to be read back.
  const V_DateTime values[] = {
      V_DateTime(2024, 2, 29, 13, 45, 6, 78),    V_DateTime(1, 1, 1),
      V_DateTime(9999, 12, 31, 23, 59, 59, 999), V_DateTime(1969, 12, 31, 23, 59, 59, 999),
      V_DateTime(999, 3, 4, 5, 6, 7, 8),
  };
  for (const auto& v : values) {
    SCOPED_TRACE(v.ToString().ToUtf8());
    V_DateTime back;
    ASSERT_TRUE(back.FromString(v.ToString()));
    EXPECT_EQ(back, v);
  }
  EXPECT_EQ(V_DateTime(2024, 2, 29, 13, 45, 6, 78).ToString(), L"2024-02-29 13:45:06.078");
  EXPECT_EQ(V_DateTime(999, 3, 4).ToString(), L"0999-03-04 00:00:00.000");
  EXPECT_EQ(V_Date(2024, 7, 1).ToString(), L"2024-07-01");
  EXPECT_EQ(V_Time(7, 8, 9, 10).ToString(), L"07:08:09.010");
}

TEST(VDateTime, FromStringTable) {
  struct Case {
    const wchar_t* text;
    bool ok;
    V_DateTime expected;
  };
  // A date alone means midnight, and missing seconds count as zero. Fraction digits count by their
  // place: ".5" is 500 milliseconds, ".05" is 50 and ".078" is 78. The other fields need their
  // full number of digits, and nothing may stand before or after the text.
  const Case cases[] = {
      {L"2024-02-29", true, V_DateTime(2024, 2, 29)},
      {L"2024-02-29 13:45", true, V_DateTime(2024, 2, 29, 13, 45)},
      {L"2024-02-29 13:45:06", true, V_DateTime(2024, 2, 29, 13, 45, 6)},
      {L"2024-02-29 13:45:06.078", true, V_DateTime(2024, 2, 29, 13, 45, 6, 78)},
      {L"2024-02-29 13:45:06.5", true, V_DateTime(2024, 2, 29, 13, 45, 6, 500)},
      {L"2024-02-29 13:45:06.05", true, V_DateTime(2024, 2, 29, 13, 45, 6, 50)},
      {L"2024-02-29T13:45:06", true, V_DateTime(2024, 2, 29, 13, 45, 6)},
      {L"0001-01-01 00:00:00.000", true, V_DateTime(1, 1, 1)},
      {L"", false, {}},
      {L"2024", false, {}},
      {L"2024-2-29", false, {}},
      {L"2024/02/29", false, {}},
      {L"24-02-29", false, {}},
      {L"2023-02-29", false, {}},  // no such day
      {L"1900-02-29", false, {}},
      {L"2024-13-01", false, {}},
      {L"2024-00-10", false, {}},
      {L"0000-01-01", false, {}},
      {L"2024-02-29 24:00", false, {}},
      {L"2024-02-29 12:60", false, {}},
      {L"2024-02-29 12:00:60", false, {}},
      {L"2024-02-29 ", false, {}},  // a separator without a time
      {L"2024-02-29 13", false, {}},
      {L"2024-02-29 13:4", false, {}},
      {L"2024-02-29 13:45:", false, {}},
      {L"2024-02-29 13:45:06.", false, {}},
      {L"2024-02-29 13:45:06.1234", false, {}},  // more than three fraction digits
      {L"2024-02-29 13:45:06,5", false, {}},
      {L"2024-02-29x13:45", false, {}},
      {L" 2024-02-29", false, {}},
      {L"2024-02-29 13:45:06 ", false, {}},
      {L"2024-02-29Z", false, {}},
      {L"+024-02-29", false, {}},
      {L"2024-02-2a", false, {}},
  };
  // Each field differs from its default, so a parser that wrote the date before it rejected the
  // time would be caught.
  const V_DateTime before(2000, 1, 2, 3, 4, 5, 6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    V_DateTime v = before;
    EXPECT_EQ(v.FromString(c.text), c.ok);
    EXPECT_EQ(v, c.ok ? c.expected : before);  // refused texts leave the value unchanged
  }
}

TEST(VDateTime, DateAndTimeOfNegativeMilliseconds) {
  struct Case {
    std::int64_t ms;
    const wchar_t* text;
  };
  // The day has to be rounded down, not towards zero. For -1, truncation would give day 0 with a
  // time of -1; rounding down gives day -1 and 86399999, the last millisecond of 1969. -86400000
  // is exactly one day and stays at midnight, and one less falls into December 30.
  const Case cases[] = {
      {0, L"1970-01-01 00:00:00.000"},
      {-1, L"1969-12-31 23:59:59.999"},
      {-86400000, L"1969-12-31 00:00:00.000"},
      {-86400001, L"1969-12-30 23:59:59.999"},
      {-1000, L"1969-12-31 23:59:59.000"},
      {86399999, L"1970-01-01 23:59:59.999"},
      {-62135596800000LL, L"0001-01-01 00:00:00.000"},
      {253402300799999LL, L"9999-12-31 23:59:59.999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    const V_DateTime dt = V_DateTime::FromMilliseconds(c.ms);
    EXPECT_EQ(dt.ToString(), c.text);
    const V_Time t = dt.GetTime();
    // The time of day lies in 0 to 86399999 even for moments before 1970, and joined with the date
    // it gives back the same moment.
    EXPECT_GE(t.GetTimeAsLong(), 0);
    EXPECT_LT(t.GetTimeAsLong(), 86400000);
    EXPECT_EQ(V_DateTime(dt.GetDate(), t), dt);
  }
  const V_Time t = V_DateTime::FromMilliseconds(-1).GetTime();
  EXPECT_EQ(t.GetHour(), 23);
  EXPECT_EQ(t.GetMinute(), 59);
  EXPECT_EQ(t.GetSecond(), 59);
  EXPECT_EQ(t.GetMillisecond(), 999);
  // A time built from milliseconds wraps around the day in both directions instead of becoming
  // invalid, unlike one built from fields out of range.
  EXPECT_EQ(V_Time::FromMilliseconds(-1).GetTimeAsLong(), 86399999);
  EXPECT_EQ(V_Time::FromMilliseconds(86400000).GetTimeAsLong(), 0);
}

TEST(VDateTime, ActualDateTimeIsValid) {
  const V_DateTime a = V_DateTime::GetActualDateTime();
  ASSERT_TRUE(a.IsValid());
  // Depends on the system clock, so there is only a lower bound, which does not expire. A machine
  // whose clock is set before 2024 fails here.
  EXPECT_GE(a.GetDate().GetYear(), 2024);
  EXPECT_TRUE(V_Date::GetCurrentDate().IsValid());
  EXPECT_TRUE(V_Time::GetActualTime().IsValid());
}
