/*
 * Registers table definitions by name in one map, created at the first call of
 * GetGlobalDataContainerDefMap.
 */
#include "dbl/VGlobalDataContDefMap.h"

V_GlobalDataContDefMap::V_GlobalDataContDefMap() = default;
V_GlobalDataContDefMap::~V_GlobalDataContDefMap() = default;

V_DataContainerDef* V_GlobalDataContDefMap::GetDataContDef(const V_LStringW& tableName) const {
  auto it = m_byName.find(tableName);
  return it != m_byName.end() ? it->second : nullptr;
}

bool V_GlobalDataContDefMap::AddDataContDef(V_DataContainerDef* def) {
  if (def == nullptr) return false;
  // Ownership comes before the name is tried; emplace never replaces an entry, so the first
  // definition stays the mapped one.
  m_owned.emplace_back(def);
  return m_byName.emplace(def->GetTableName(), def).second;
}

V_GlobalDataContDefMap& GetGlobalDataContainerDefMap() {
  static V_GlobalDataContDefMap map;
  return map;
}
