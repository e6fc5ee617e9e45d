/*
 * Supplies the default behaviour of a business object: neutral answers for the hooks a class need
 * not override, and row copies between two objects. SaveData and RejectData pass the row through a
 * temporary container in opposite directions, using each class's own ToDataContainer and
 * FromDataContainer. Reload leaves the reading to the workspace.
 */
#include "dbl/IStorable.h"

#include "dbl/IWorkSpace.h"
#include "dbl/VDataContainer.h"

IStorable::IStorable() : m_pWorkSpace(nullptr) {}

IStorable::IStorable(IWorkSpace* workSpace) : m_pWorkSpace(workSpace) {}

IStorable::IStorable(const V_ID& kid, IWorkSpace* workSpace) : m_pWorkSpace(workSpace) {
  // An invalid kid is dropped, so m_kid keeps its default state, as in the other constructors.
  if (kid.IsValid()) m_kid = kid;
}

IStorable::~IStorable() = default;

V_LStringW IStorable::GetStringKey() const { return GetKid().ToString(); }
V_LStringW IStorable::GetTranslatedObjectName() const { return ClassName(); }
V_LStringW IStorable::GetTranslatedTableName() const { return GetTableName(); }
bool IStorable::IsInTrashCan() const { return false; }
bool IStorable::GetColumnFields(const V_LStringW&, std::vector<X_DataType*>&) { return false; }
void IStorable::ColumnFieldsRead() {}
void IStorable::Resolve(V_DataContainer&) {}
bool IStorable::DeleteDependencies() { return true; }
bool IStorable::CreateDependencies() { return true; }
bool IStorable::ReloadDependencies() { return true; }
IStorable* IStorable::CreateObject(IWorkSpace*, const V_LStringW&) const { return nullptr; }

bool IStorable::SaveData(IStorable* other) {
  if (other == nullptr) return false;
  V_DataContainer container;
  ToDataContainer(&container);
  other->FromDataContainer(&container);
  return true;
}

bool IStorable::RejectData(IStorable* other) {
  if (other == nullptr) return false;
  V_DataContainer container;
  other->ToDataContainer(&container);
  FromDataContainer(&container);
  return true;
}

bool IStorable::UseOptimisticLocking() const { return false; }
bool IStorable::NeedClassName() const { return false; }

void IStorable::Reload() {
  if (m_pWorkSpace != nullptr) m_pWorkSpace->Reload(this);
}

// Compare gives 0 for equal names; the null test must come first because the container is
// dereferenced after it.
bool IStorable::CheckDataCont(V_DataContainer* container) const {
  return container != nullptr && container->GetTableName().Compare(GetTableName()) == 0;
}
