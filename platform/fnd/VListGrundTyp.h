// V_ListGrundTyp: the root of the runtime's lists. It carries the list's type code (0 when none was
// given) and a virtual destructor, so that a list can be deleted through its root.
#pragma once

#include "fnd/FndExport.h"

class FND_API V_ListGrundTyp {
 public:
  V_ListGrundTyp() = default;
  explicit V_ListGrundTyp(int listType) : m_listType(listType) {}
  V_ListGrundTyp(const V_ListGrundTyp&) = default;
  V_ListGrundTyp& operator=(const V_ListGrundTyp&) = default;
  virtual ~V_ListGrundTyp();

  int GetListType() const { return m_listType; }

 private:
  int m_listType = 0;
};
