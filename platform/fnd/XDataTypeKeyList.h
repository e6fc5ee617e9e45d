// X_DataTypeKeyList: one row of named nullable values, for example a row answered by a dynamic SQL
// find (5 to 80 columns).
//
// The row owns its values. Names keep the order they were added in and are compared exactly; a
// repeated name is kept, and a look-up by name answers the first. Each name's hash is kept beside
// it, so a look-up compares hashes and touches the text of matching names only.
// The readers by name (GetString, GetInt64, ...) answer the type's default when the column is
// absent, null or of another type; GetInt64 also reads Int16, Int32 and Kid columns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fnd/FndExport.h"
#include "fnd/VDateTime.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"

class FND_API X_DataTypeKeyList {
 public:
  X_DataTypeKeyList() = default;
  X_DataTypeKeyList(const X_DataTypeKeyList& other);  // copies the values
  X_DataTypeKeyList& operator=(const X_DataTypeKeyList& other);
  X_DataTypeKeyList(X_DataTypeKeyList&&) noexcept = default;
  X_DataTypeKeyList& operator=(X_DataTypeKeyList&&) noexcept = default;
  ~X_DataTypeKeyList();

  void Reserve(std::size_t columns) { m_columns.reserve(columns); }
  // Takes ownership of value and appends it under name; a null value is refused (false).
  bool Add(const V_LStringW& name, X_DataType* value);

  int GetCount() const { return static_cast<int>(m_columns.size()); }
  bool IsEmpty() const { return m_columns.empty(); }
  // The value of the first column of that name, or null.
  const X_DataType* GetAt(const V_LStringW& name) const;
  // The position of the first column of that name, or -1.
  int IndexOf(const V_LStringW& name) const;
  // By position; null / an empty name when out of range.
  const X_DataType* GetValueAt(int index) const;
  const V_LStringW& GetNameAt(int index) const;
  void RemoveAll() { m_columns.clear(); }

  // Absent or null.
  bool IsNull(const V_LStringW& name) const;
  V_LStringW GetString(const V_LStringW& name) const;
  std::int64_t GetInt64(const V_LStringW& name) const;
  double GetDouble(const V_LStringW& name) const;
  bool GetBool(const V_LStringW& name) const;
  V_ID GetKid(const V_LStringW& name) const;
  // An invalid date-time unless the column holds a valid one.
  V_DateTime GetDateTime(const V_LStringW& name) const;

 private:
  struct Column {
    V_LStringW name;
    std::size_t hash;
    std::unique_ptr<X_DataType> value;  // owned, never null
  };

  std::vector<Column> m_columns;
};
