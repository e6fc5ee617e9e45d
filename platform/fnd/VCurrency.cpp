/*
 * Converts amounts between doubles, text and the count of 1/10000 units. Results computed with
 * doubles pass through RoundUnits, which also bounds them, while text is read and written with
 * integers alone, so that no binary fraction disturbs the decimals.
 */
#include "fnd/VCurrency.h"

#include <cmath>
#include <limits>

namespace {

std::int64_t RoundUnits(double units) {
  if (!std::isfinite(units)) return 0;
  const double r = std::round(units);  // half away from zero
  // The bounds lie just inside the 64-bit range, since casting a double beyond that range is
  // undefined. Larger values are held at the limit.
  if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

}  // namespace

V_Currency::V_Currency(double value) : m_units(RoundUnits(value * kScale)) {}

bool V_Currency::FromString(const V_LStringW& text) {
  const std::wstring_view s = text.view();
  size_t p = 0;
  bool negative = false;
  if (p < s.size() && (s[p] == L'-' || s[p] == L'+')) negative = s[p++] == L'-';
  // The magnitude is gathered unsigned, so that every value ToString writes reads back, the
  // smallest included.
  const unsigned long long largest = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
  // The negative range reaches one unit further than the positive one.
  const unsigned long long limit = negative ? largest + 1 : largest;
  unsigned long long whole = 0;
  size_t digits = 0;
  while (p < s.size() && s[p] >= L'0' && s[p] <= L'9') {
    whole = whole * 10 + static_cast<unsigned long long>(s[p++] - L'0');
    // Testing after each digit keeps the next multiplication by ten from wrapping. The largest
    // whole part that passes is 922337203685477.
    if (whole > limit / kScale) return false;
    ++digits;
  }
  unsigned long long frac = 0;
  size_t fracDigits = 0;
  if (p < s.size() && s[p] == L'.') {
    ++p;
    while (p < s.size() && s[p] >= L'0' && s[p] <= L'9') {
      if (++fracDigits > 4) return false;
      frac = frac * 10 + (s[p++] - L'0');
    }
  }
  // Refuses trailing characters and texts without a digit, such as "-" or "."; "5." and ".5" are
  // read.
  if (p != s.size() || digits + fracDigits == 0) return false;
  // Pads to four places: the 5 of "0.5" becomes 5000.
  for (size_t k = fracDigits; k < 4; ++k) frac *= 10;
  if (frac > limit - whole * kScale) return false;
  const unsigned long long units = whole * kScale + frac;
  // Negated while unsigned, because the smallest value has no positive counterpart in 64 signed
  // bits.
  m_units = negative ? static_cast<std::int64_t>(0ULL - units) : static_cast<std::int64_t>(units);
  return true;
}

V_LStringW V_Currency::ToString() const {
  const bool negative = m_units < 0;
  // Work in unsigned to keep the smallest value printable.
  const unsigned long long mag =
      negative ? 0ULL - static_cast<unsigned long long>(m_units) : static_cast<unsigned long long>(m_units);
  std::wstring frac = std::to_wstring(mag % kScale);
  // Restores leading zeros: 5 units print as "0.0005", not "0.5".
  frac.insert(0, 4 - frac.size(), L'0');
  return V_LStringW((negative ? L"-" : L"") + std::to_wstring(mag / kScale) + L"." + frac);
}

V_Currency operator*(const V_Currency& a, double f) { return V_Currency::FromUnits(RoundUnits(a.m_units * f)); }

V_Currency operator/(const V_Currency& a, double d) {
  if (d == 0.0) return V_Currency();
  return V_Currency::FromUnits(RoundUnits(a.m_units / d));
}

V_Currency operator/(const V_Currency& a, int d) {
  if (d == 0) return V_Currency();
  // Divides as double to round rather than truncate: 2.0000 / 3 is 6666.67 units and becomes
  // 0.6667.
  return V_Currency::FromUnits(RoundUnits(static_cast<double>(a.m_units) / d));
}
