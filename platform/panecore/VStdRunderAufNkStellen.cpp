/*
 * Rounds a currency amount with integer arithmetic and a double on its decimal text, both in
 * place. The two paths share only the number of decimals, which each one limits to its own range
 * first.
 */
#include "panecore/VStdRunderAufNkStellen.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Adds one unit at the last digit of a run of decimal digits; answers false on a carry out of the
// first digit.
bool IncrementDigits(std::string& digits) {
  // Runs from the last digit to the first: "129" becomes "130", while "99" becomes "00" and
  // answers false, leaving the missing leading 1 to the caller.
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

}  // namespace

void V_StdRunderAufNkStellen::Runde(V_Currency& value) const {
  if (m_decimals >= 4) return;
  const int decimals = m_decimals < 0 ? 0 : m_decimals;
  std::int64_t unit = 1;
  for (int i = decimals; i < 4; ++i) unit *= 10;
  const std::int64_t units = value.GetUnits();
  const std::int64_t rest = units % unit;  // carries the sign of units
  std::int64_t rounded = units - rest;
  // Doubling the rest compares it with half a unit without a fraction. At two decimals unit is
  // 100: -12350 leaves rest -50 and rounded -12300, and 100 >= 100 moves it away from zero to
  // -12400.
  if (2 * std::llabs(rest) >= unit) rounded += units < 0 ? -unit : unit;
  value = V_Currency::FromUnits(rounded);
}

void V_StdRunderAufNkStellen::Runde(double& value) const {
  if (!std::isfinite(value)) return;
  const int decimals = m_decimals < 0 ? 0 : (m_decimals > kMaxDoubleDecimals ? kMaxDoubleDecimals : m_decimals);
  // The shortest form in fixed notation: "-123.456".
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (written.ec != std::errc()) return;
  std::string text(buffer, written.ptr);
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  const std::size_t point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string frac = point == std::string::npos ? std::string() : text.substr(point + 1);
  if (frac.size() <= static_cast<std::size_t>(decimals)) return;  // nothing beyond the decimals kept
  // The first dropped digit alone decides, since the digits after it cannot change which side of
  // the half the value lies on.
  const bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
  frac.resize(static_cast<std::size_t>(decimals));
  std::string digits = whole + frac;
  // 9.995 at two decimals gives the digits "999", which carry to "000" and become "1000".
  if (up && !IncrementDigits(digits)) digits.insert(0, 1, '1');
  // Counted from the end, because a carry lengthens the whole part: "1000" with two decimals
  // splits into "10" and "00".
  const std::size_t wholeDigits = digits.size() - frac.size();
  std::string result = (negative ? "-" : "") + digits.substr(0, wholeDigits);
  if (!frac.empty()) result += "." + digits.substr(wholeDigits);
  double parsed = 0.0;
  const auto read = std::from_chars(result.data(), result.data() + result.size(), parsed);
  if (read.ec == std::errc()) value = parsed;
}
