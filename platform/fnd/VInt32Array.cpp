/*
 * Wraps a vector behind int indexes, checking bounds on each indexed access instead of failing.
 */
#include "fnd/VInt32Array.h"

int V_Int32_Array::Add(std::int32_t value) {
  m_values.push_back(value);
  return static_cast<int>(m_values.size()) - 1;
}

// A stored 0 and an index out of range give the same answer, so a caller who must tell them apart
// compares with GetCount.
std::int32_t V_Int32_Array::GetAt(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_values.size() ? m_values[static_cast<std::size_t>(index)]
                                                                         : 0;
}

bool V_Int32_Array::SetAt(int index, std::int32_t value) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_values.size()) return false;
  m_values[static_cast<std::size_t>(index)] = value;
  return true;
}

int V_Int32_Array::Find(std::int32_t value) const {
  for (std::size_t i = 0; i < m_values.size(); ++i)
    if (m_values[i] == value) return static_cast<int>(i);
  return -1;
}
