// V_StdRunderAufNkStellen: rounds amounts and numbers to a number of decimals, half away from zero.
//
// An amount (V_Currency, four decimals) is rounded exactly on its units; more than four decimals
// leave it unchanged, fewer than none count as none. A double is rounded on its shortest decimal form
// that reads back as the same double, so a value written 1.005 rounds to 1.01 at two decimals
// although the nearest double lies below 1.005; decimals are taken between 0 and 15. Values that are
// not finite stay as they are.
#pragma once

#include "fnd/VCurrency.h"
#include "panecore/PaneCoreExport.h"

class PANECORE_API V_StdRunderAufNkStellen {
 public:
  static constexpr int kMaxDoubleDecimals = 15;

  explicit V_StdRunderAufNkStellen(int decimals) : m_decimals(decimals) {}

  int GetNachkommastellen() const { return m_decimals; }
  void Runde(double& value) const;
  void Runde(V_Currency& value) const;

 private:
  int m_decimals;
};
