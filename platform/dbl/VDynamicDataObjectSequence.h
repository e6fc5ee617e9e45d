// V_DynamicDataObjectSequence: the rows a dynamic SQL find answers, each a V_DynamicDataObject
// whose value list answers a column value by the column's name or alias. The sequence owns its
// rows; the caller of the find owns the sequence.
//
// Column values are typed by what is known of the column: a type hint of the statement, else the
// kind of a column of that name in a registered definition, else the stored value (integer: Int32
// when it fits, else Kid; real: Double; text: String; blob: Blob; NULL: a null String).
#pragma once

#include <memory>
#include <vector>

#include "dbl/DblExport.h"
#include "fnd/VMemory.h"
#include "fnd/XDataTypeKeyList.h"

class DBL_API V_DynamicDataObject {
 public:
  V_DynamicDataObject() = default;
  explicit V_DynamicDataObject(X_DataTypeKeyList values) : m_values(std::move(values)) {}

  const X_DataTypeKeyList& GetValueList() const { return m_values; }
  X_DataTypeKeyList& GetValueList() { return m_values; }
  // The value of the column of that name, or null when absent.
  const X_DataType* GetAt(const V_LStringW& name) const { return m_values.GetAt(name); }

  FND_DECLARE_CLASS_MEMORY

 private:
  X_DataTypeKeyList m_values;
};

class DBL_API V_DynamicDataObjectSequence {
 public:
  V_DynamicDataObjectSequence() = default;
  virtual ~V_DynamicDataObjectSequence();
  V_DynamicDataObjectSequence(const V_DynamicDataObjectSequence&) = delete;
  V_DynamicDataObjectSequence& operator=(const V_DynamicDataObjectSequence&) = delete;

  int GetAnzahl() const { return static_cast<int>(m_rows.size()); }
  // The whole result is read at once: the estimate is the count.
  int GetEstimatedAnzahl() const { return GetAnzahl(); }
  // Row i (owned by the sequence), or null out of range.
  V_DynamicDataObject* GetElement(int i) const;
  // Takes ownership (null is ignored).
  void Append(V_DynamicDataObject* row);

  FND_DECLARE_CLASS_MEMORY

 private:
  std::vector<std::unique_ptr<V_DynamicDataObject>> m_rows;  // owned
};
