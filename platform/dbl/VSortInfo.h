// V_SortInfo: the sort number and direction a business object keeps for its marked column.
// The number is a tag the object compares against (IsSortCol), not a column position; 0 means no
// sort column was set.
#pragma once

#include "dbl/DblExport.h"
#include "dbl/VFlag.h"

class DBL_API V_SortInfo {
 public:
  V_SortInfo() = default;

  void SetSortColNbr(int number, bool ascending) {
    m_number = number;
    m_ascending = ascending;
  }
  // True when number is the one set (never for 0, the "none" value).
  bool IsSortCol(int number) const { return m_number != 0 && number == m_number; }
  int GetSortColNbr() const { return m_number; }
  V_Flag GetSortOrder() const { return V_Flag(m_ascending); }

 private:
  int m_number = 0;
  bool m_ascending = true;
};
