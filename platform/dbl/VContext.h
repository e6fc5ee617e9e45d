// V_Context: what a business object says about one column when it writes its row into a data
// container. Today that is the sort mark: whether the column orders the answers of a find, and in
// which direction. A default-made context marks nothing (ascending, not a sort column).
#pragma once

#include "dbl/DblExport.h"
#include "dbl/VFlag.h"
#include "fnd/VMemory.h"

class DBL_API V_Context {
 public:
  V_Context() = default;
  // sortColumn: this column orders the answers; ascending: the direction (true ascending).
  V_Context(V_Flag sortColumn, V_Flag ascending) : m_sortColumn(sortColumn), m_ascending(ascending) {}

  bool IsSortColumn() const { return m_sortColumn.IsSet(); }
  V_Flag GetSortColumn() const { return m_sortColumn; }
  V_Flag GetSortOrder() const { return m_ascending; }
  bool IsAscending() const { return m_ascending.IsSet(); }

  FND_DECLARE_CLASS_MEMORY

 private:
  V_Flag m_sortColumn{false};
  V_Flag m_ascending{true};
};
