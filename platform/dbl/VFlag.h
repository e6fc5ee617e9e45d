// V_Flag: a yes/no value handed to column contexts (sort column yes/no, sort order ascending yes/no).
#pragma once

#include "dbl/DblExport.h"

class DBL_API V_Flag {
 public:
  V_Flag() = default;
  explicit V_Flag(bool on) : m_on(on) {}

  bool IsSet() const { return m_on; }
  void Set(bool on) { m_on = on; }
  explicit operator bool() const { return m_on; }

  friend bool operator==(const V_Flag& a, const V_Flag& b) = default;

 private:
  bool m_on = false;
};
