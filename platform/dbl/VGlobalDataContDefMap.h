// V_GlobalDataContDefMap: the process-wide map of table definitions by table name (exact, case
// matters). It owns what is added and keeps every definition for the life of the process: a second
// definition under a taken name is refused (false) but kept alive, so no pointer handed out dangles.
// Filled on the calling thread; not locked.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VDataContainerDef.h"

class DBL_API V_GlobalDataContDefMap {
 public:
  V_GlobalDataContDefMap();
  ~V_GlobalDataContDefMap();
  V_GlobalDataContDefMap(const V_GlobalDataContDefMap&) = delete;
  V_GlobalDataContDefMap& operator=(const V_GlobalDataContDefMap&) = delete;

  // The definition of that table, or null.
  V_DataContainerDef* GetDataContDef(const V_LStringW& tableName) const;
  // Takes ownership; false (definition kept, not mapped) when the name is taken or def is null.
  bool AddDataContDef(V_DataContainerDef* def);
  int GetCount() const { return static_cast<int>(m_byName.size()); }

 private:
  std::unordered_map<V_LStringW, V_DataContainerDef*> m_byName;  // not owned (m_owned holds them)
  std::vector<std::unique_ptr<V_DataContainerDef>> m_owned;      // owned
};

DBL_API V_GlobalDataContDefMap& GetGlobalDataContainerDefMap();
