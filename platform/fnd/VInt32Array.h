// V_Int32_Array: an ordered list of 32-bit integers (for example the codes beside a V_String_Array
// of messages).
#pragma once

#include <cstdint>
#include <vector>

#include "fnd/FndExport.h"

class FND_API V_Int32_Array {
 public:
  V_Int32_Array() = default;

  // Appends value and answers its index.
  int Add(std::int32_t value);
  int GetCount() const { return static_cast<int>(m_values.size()); }
  bool IsEmpty() const { return m_values.empty(); }
  // The value at index; 0 when out of range.
  std::int32_t GetAt(int index) const;
  std::int32_t operator[](int index) const { return GetAt(index); }
  bool SetAt(int index, std::int32_t value);
  int Find(std::int32_t value) const;
  void RemoveAll() { m_values.clear(); }
  const std::vector<std::int32_t>& Values() const { return m_values; }

  friend bool operator==(const V_Int32_Array&, const V_Int32_Array&) = default;

 private:
  std::vector<std::int32_t> m_values;
};
