/*
 * Holds the rows in the order they were appended; a pointer from GetElement is valid only while
 * the sequence lives.
 */
#include "dbl/VDynamicDataObjectSequence.h"

V_DynamicDataObjectSequence::~V_DynamicDataObjectSequence() = default;

V_DynamicDataObject* V_DynamicDataObjectSequence::GetElement(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= m_rows.size()) return nullptr;
  return m_rows[static_cast<size_t>(i)].get();
}

void V_DynamicDataObjectSequence::Append(V_DynamicDataObject* row) {
  if (row != nullptr) m_rows.emplace_back(row);
}
