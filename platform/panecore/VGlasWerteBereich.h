// Value ranges of the kinds and modes that data objects take from their rows: a stored number
// outside the range its data object knows is handed on as a fixed replacement, while the row keeps
// what was stored. A null column reads as 0 (X_Int32::ToInt32) unless a class says otherwise.
#pragma once

#include "fnd/XValues.h"

struct V_GlasWerteBereich {
  int lowest;
  int highest;
  int otherwise;  // what a value outside lowest..highest becomes

  constexpr int Clamp(int value) const { return value >= lowest && value <= highest ? value : otherwise; }
  int Clamp(const X_Int32& stored) const { return Clamp(stored.ToInt32()); }
};
