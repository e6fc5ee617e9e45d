#include "fnd/VStringParamList.h"

V_StringParam_List::V_StringParam_List(const V_LStringW& p1) { SetAt(1, p1); }

V_StringParam_List::V_StringParam_List(const V_LStringW& p1, const V_LStringW& p2) {
  SetAt(1, p1);
  SetAt(2, p2);
}

V_StringParam_List::V_StringParam_List(const V_LStringW& p1, const V_LStringW& p2, const V_LStringW& p3) {
  SetAt(1, p1);
  SetAt(2, p2);
  SetAt(3, p3);
}

V_StringParam_List::V_StringParam_List(const V_LStringW& p1, const V_LStringW& p2, const V_LStringW& p3,
                                       const V_LStringW& p4) {
  SetAt(1, p1);
  SetAt(2, p2);
  SetAt(3, p3);
  SetAt(4, p4);
}

bool V_StringParam_List::SetAt(int index, const V_LStringW& text) {
  if (index < 1 || index > kMaxParams) return false;
  m_params[static_cast<std::size_t>(index - 1)] = text;
  if (index > m_count) m_count = index;
  return true;
}

bool V_StringParam_List::Add(const V_LStringW& text) { return SetAt(m_count + 1, text); }

const V_LStringW& V_StringParam_List::GetAt(int index) const {
  static const V_LStringW none;
  return index >= 1 && index <= kMaxParams ? m_params[static_cast<std::size_t>(index - 1)] : none;
}

void V_StringParam_List::RemoveAll() {
  for (V_LStringW& p : m_params) p.Empty();
  m_count = 0;
}
