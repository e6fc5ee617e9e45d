// V_Currency: an exact amount of money with four decimals (a count of 1/10000 units).
// Arithmetic with doubles rounds half away from zero to the fourth decimal.
#pragma once

#include <compare>
#include <cstdint>

#include "fnd/FndExport.h"
#include "fnd/VLStringW.h"

class FND_API V_Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  V_Currency() = default;
  explicit V_Currency(double value);
  static V_Currency FromUnits(std::int64_t units) {
    V_Currency c;
    c.m_units = units;
    return c;
  }
  // Reads "-12.3456", "12", "0.5"; at most four decimals. False, value unchanged, otherwise.
  bool FromString(const V_LStringW& text);

  std::int64_t GetUnits() const { return m_units; }
  double ToDouble() const { return static_cast<double>(m_units) / kScale; }
  bool IsEmpty() const { return m_units == 0; }
  V_LStringW ToString() const;  // always four decimals: "12.3400"

  V_Currency operator-() const { return FromUnits(-m_units); }
  V_Currency& operator+=(const V_Currency& o) {
    m_units += o.m_units;
    return *this;
  }
  V_Currency& operator-=(const V_Currency& o) {
    m_units -= o.m_units;
    return *this;
  }
  friend V_Currency operator+(V_Currency a, const V_Currency& b) { return a += b; }
  friend V_Currency operator-(V_Currency a, const V_Currency& b) { return a -= b; }
  friend V_Currency operator*(const V_Currency& a, double f);
  friend V_Currency operator*(const V_Currency& a, int f) { return FromUnits(a.m_units * f); }
  friend V_Currency operator/(const V_Currency& a, double d);
  friend V_Currency operator/(const V_Currency& a, int d);
  friend bool operator==(const V_Currency& a, const V_Currency& b) = default;
  friend auto operator<=>(const V_Currency& a, const V_Currency& b) = default;

 private:
  std::int64_t m_units = 0;
};

// The out-of-line operators are free functions: declared here again so that they are exported.
FND_API V_Currency operator*(const V_Currency& a, double f);
FND_API V_Currency operator/(const V_Currency& a, double d);
FND_API V_Currency operator/(const V_Currency& a, int d);
