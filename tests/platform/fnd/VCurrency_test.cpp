/*
 * Checks a fixed-point amount that is kept as a 64-bit count of ten-thousandths, so 12.34 is
 * 123400 units. The tests build amounts from units, texts or doubles and compare the units, which
 * keeps floating-point error out of the comparison. Texts must fit exactly or are refused, whereas
 * doubles are rounded, saturated at the ends of the range, or turned into zero when they are not
 * finite.
 */
#include "fnd/VCurrency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
}  // namespace

TEST(VCurrency, TextFormAndExactRoundTrip) {
  struct Case {
    std::int64_t units;
    const wchar_t* text;
  };
  // -5000 needs its sign although the whole part is 0. kMin has no positive counterpart in 64
  // bits, so neither direction may go through its negated value.
  const Case cases[] = {
      {0, L"0.0000"},
      {1, L"0.0001"},
      {-1, L"-0.0001"},
      {123400, L"12.3400"},
      {-123456, L"-12.3456"},
      {10000, L"1.0000"},
      {-5000, L"-0.5000"},
      {kMax, L"922337203685477.5807"},
      {kMin, L"-922337203685477.5808"},
      {kMin + 1, L"-922337203685477.5807"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const V_Currency v = V_Currency::FromUnits(c.units);
    EXPECT_EQ(v.ToString(), c.text);
    V_Currency back;
    ASSERT_TRUE(back.FromString(v.ToString()));
    EXPECT_EQ(back.GetUnits(), c.units);
  }
}

TEST(VCurrency, FromStringTable) {
  struct Case {
    const wchar_t* text;
    bool ok;
    std::int64_t units;
  };
  // 1000000000000000 would fit into 64 bits as a number, but times 10000 it is 1e19 units, above
  // the limit of about 9.22e18. The scaling itself therefore has to be checked for overflow.
  const Case cases[] = {
      {L"12", true, 120000},
      {L"-12.3456", true, -123456},
      {L"0.5", true, 5000},
      {L"-0.5", true, -5000},
      {L"+1.25", true, 12500},
      {L".5", true, 5000},
      {L"-.5", true, -5000},
      {L"5.", true, 50000},
      {L"-0", true, 0},
      {L"0.0001", true, 1},
      {L"007.10", true, 71000},
      {L"1.23456", false, 0},  // five decimals
      {L"0.00001", false, 0},
      {L"", false, 0},
      {L"-", false, 0},
      {L".", false, 0},
      {L"abc", false, 0},
      {L"1,5", false, 0},
      {L"1.2.3", false, 0},
      {L" 1", false, 0},
      {L"1 ", false, 0},
      {L"1e3", false, 0},
      {L"--1", false, 0},
      {L"12x", false, 0},
      {L"922337203685477.5808", false, 0},  // one past the largest
      {L"-922337203685477.5809", false, 0},
      {L"1000000000000000", false, 0},
      {L"99999999999999999999999", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A value no accepted row yields, so a refused text that wrote zero or a partial amount would
    // show.
    V_Currency v = V_Currency::FromUnits(777);
    EXPECT_EQ(v.FromString(c.text), c.ok);
    EXPECT_EQ(v.GetUnits(), c.ok ? c.units : 777);  // refused texts leave the value unchanged
  }
}

TEST(VCurrency, DoublesRoundHalfAwayFromZero) {
  struct Case {
    double value;
    std::int64_t units;
  };
  // 0.12345 is 1234.5 units and goes to 1235, its negative to -1235. 1.23454 is 12345.4 units and
  // goes down to 12345.
  const Case cases[] = {
      {2.5, 25000},   {0.12345, 1235}, {-0.12345, -1235}, {1.23454, 12345}, {-1.23454, -12345}, {0.00005, 1},
      {-0.00005, -1}, {0.00004, 0},    {-0.00004, 0},     {1e-9, 0},        {12.34, 123400},    {-0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(V_Currency(c.value).GetUnits(), c.units);
  }
  // Products and quotients whose exact result lies on the half.
  EXPECT_EQ((V_Currency::FromUnits(1) * 0.5).GetUnits(), 1);
  // -0.5 units must become -1. Adding a half and taking the floor would give 0 here.
  EXPECT_EQ((V_Currency::FromUnits(-1) * 0.5).GetUnits(), -1);
  EXPECT_EQ((V_Currency::FromUnits(3) * 0.5).GetUnits(), 2);
  // Dividing by an integer rounds as well: 5 / 2 is 2.5 and gives 3, where plain integer division
  // would give 2.
  EXPECT_EQ((V_Currency::FromUnits(5) / 2).GetUnits(), 3);
  EXPECT_EQ((V_Currency::FromUnits(-5) / 2).GetUnits(), -3);
  EXPECT_EQ((V_Currency::FromUnits(5) / 2.0).GetUnits(), 3);
  EXPECT_EQ((V_Currency::FromUnits(10) / 3).GetUnits(), 3);
  EXPECT_EQ((V_Currency::FromUnits(20) / 3).GetUnits(), 7);
  EXPECT_EQ((V_Currency::FromUnits(7) * 3).GetUnits(), 21);
  EXPECT_DOUBLE_EQ(V_Currency::FromUnits(-123456).ToDouble(), -12.3456);
}

TEST(VCurrency, DivisionByZeroAndNonFiniteGiveZero) {
  const V_Currency c(12.5);
  // Integer division by zero is undefined in C++, so the divisor has to be tested before dividing.
  EXPECT_TRUE((c / 0).IsEmpty());
  EXPECT_TRUE((c / 0.0).IsEmpty());
  EXPECT_TRUE((c / -0.0).IsEmpty());
  EXPECT_TRUE(V_Currency(std::nan("")).IsEmpty());
  // Infinity gives zero, unlike a finite double that is merely too large, which saturates in the
  // next test.
  EXPECT_TRUE(V_Currency(HUGE_VAL).IsEmpty());
  EXPECT_TRUE((c * std::nan("")).IsEmpty());
}

// Converting a double outside the 64-bit range to an integer is undefined in C++, so the limits
// have to be applied before the conversion.
TEST(VCurrency, HugeDoublesSaturate) {
  EXPECT_EQ(V_Currency(1e300).GetUnits(), kMax);
  EXPECT_EQ(V_Currency(-1e300).GetUnits(), kMin);
  EXPECT_EQ((V_Currency::FromUnits(kMax) * 2.0).GetUnits(), kMax);
  EXPECT_EQ((V_Currency::FromUnits(kMin) / 0.5).GetUnits(), kMin);
}

TEST(VCurrency, ArithmeticAndOrder) {
  V_Currency a(1.25), b(0.75);
  EXPECT_EQ((a + b).ToString(), L"2.0000");
  EXPECT_EQ((b - a).ToString(), L"-0.5000");
  EXPECT_EQ((-a).ToString(), L"-1.2500");
  EXPECT_TRUE(b < a);
  EXPECT_TRUE(V_Currency() == V_Currency::FromUnits(0));
  EXPECT_TRUE(V_Currency().IsEmpty());
  // a becomes 2.0 and then exactly 0. No residue can remain, as the sums are made in whole units.
  a += b;
  a -= V_Currency(2.0);
  EXPECT_TRUE(a.IsEmpty());
}
