// The price reference of a component (how its price is related: per unit, per length, ...): a row
// keeps the number it was given; its data object is given 1, 2 or 4 as they are and 3 for every
// other number, a NULL column (read as 0) included.
#pragma once

#include <cstdint>

inline std::int32_t VGlasBoPreisbezug(std::int32_t stored) {
  return stored == 1 || stored == 2 || stored == 4 ? stored : 3;
}
