// The price reference a component's data object is given from the stored column: 1, 2 and 4 as
// stored, every other number (3 included) and a null 3. The row and its exchange item keep the
// stored number as it is; only the data object's copy is mapped.
#pragma once

#include "fnd/XValues.h"

inline int VGlasBoDataObjectPreisbezug(const X_Int32& stored) {
  const int number = stored.IsNull() ? 3 : stored.ToInt32();
  return number == 1 || number == 2 || number == 4 ? number : 3;
}
