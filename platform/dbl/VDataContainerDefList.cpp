/*
 * Holds table and view definitions in an owning vector, and asks an open database for such a list.
 */
#include "dbl/VDataContainerDefList.h"

#include "dbl/VDataBase.h"
#include "dbl/VDbError.h"

V_DataContainerDefList::~V_DataContainerDefList() = default;

void V_DataContainerDefList::Add(V_DataContainerDef* def) {
  if (def != nullptr) m_defs.emplace_back(def);
}

const V_DataContainerDef* V_DataContainerDefList::GetAt(int i) const {
  return i >= 0 && i < GetAnzahl() ? m_defs[static_cast<std::size_t>(i)].get() : nullptr;
}

// Linear search in insertion order; Add does not check for duplicates, so of two equal names the
// one added first is found.
const V_DataContainerDef* V_DataContainerDefList::Find(const V_LStringW& name) const {
  for (const auto& def : m_defs) {
    if (def->GetTableName().CompareNoCase(name) == 0) return def.get();
  }
  return nullptr;
}

V_DataContainerDefList* VCreateDataContainerDefList(IDataBase* connection) {
  // The cast gives null for a null connection too, so one test covers both.
  auto* db = dynamic_cast<V_DataBase*>(connection);
  if (db == nullptr || !db->IsOpen()) {
    VGetActiveErrorHandler()->AddTailError(L"The list of tables was not read: no database open.", DBL_ERR_NOT_OPEN);
    return nullptr;
  }
  return db->CreateDataContainerDefList();
}
