// V_IndexDefList: the indexes of one table definition, in the order they were added. Owns them.
#pragma once

#include <memory>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VIndexDef.h"

class DBL_API V_IndexDefList {
 public:
  V_IndexDefList() = default;
  V_IndexDefList(const V_IndexDefList& other);
  V_IndexDefList& operator=(const V_IndexDefList& other);
  ~V_IndexDefList();

  int GetAnzahl() const { return static_cast<int>(m_indexes.size()); }
  // The index at position i, or null out of range.
  const V_IndexDef* GetAt(int i) const;
  V_IndexDef* GetAt(int i);
  // The index of that logical name (exact comparison), or null.
  const V_IndexDef* GetIndexDefByName(const V_LStringW& name) const;
  // The logical name of the index at i; empty out of range.
  V_LStringW GetIndexName(int i) const;

  // Takes ownership of index (null is ignored).
  void Add(V_IndexDef* index);
  bool Remove(const V_LStringW& name);

 private:
  std::vector<std::unique_ptr<V_IndexDef>> m_indexes;  // owned
};
