// V_StringParam_List: the parameters of a message text, numbered 1 to 4 (the placeholders of the
// text). Unset parameters are empty; GetCount answers the highest number set.
#pragma once

#include <array>

#include "fnd/FndExport.h"
#include "fnd/VLStringW.h"

class FND_API V_StringParam_List {
 public:
  static constexpr int kMaxParams = 4;

  V_StringParam_List() = default;
  explicit V_StringParam_List(const V_LStringW& p1);
  V_StringParam_List(const V_LStringW& p1, const V_LStringW& p2);
  V_StringParam_List(const V_LStringW& p1, const V_LStringW& p2, const V_LStringW& p3);
  V_StringParam_List(const V_LStringW& p1, const V_LStringW& p2, const V_LStringW& p3, const V_LStringW& p4);

  // Sets parameter number index (1 to 4); false for another number.
  bool SetAt(int index, const V_LStringW& text);
  // Sets the parameter after the highest one set; false when all four are set.
  bool Add(const V_LStringW& text);
  // Parameter number index (1 to 4); empty when unset or out of range.
  const V_LStringW& GetAt(int index) const;
  int GetCount() const { return m_count; }
  void RemoveAll();

 private:
  std::array<V_LStringW, kMaxParams> m_params;
  int m_count = 0;
};
