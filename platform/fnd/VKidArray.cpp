/*
 * Keeps kids in insertion order and moves them to and from exchange items. Reading goes through
 * Add, so the duplicate rule of the list holds for loaded kids too.
 */
#include "fnd/VKidArray.h"

bool V_Kid_Array::Add(const V_ID& kid) {
  if (!m_allowDuplicates && Contains(kid)) return false;
  m_kids.push_back(kid);
  return true;
}

V_ID V_Kid_Array::GetAt(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_kids.size() ? m_kids[static_cast<std::size_t>(index)]
                                                                       : V_ID();
}

int V_Kid_Array::Find(const V_ID& kid) const {
  for (std::size_t i = 0; i < m_kids.size(); ++i)
    if (m_kids[i] == kid) return static_cast<int>(i);
  return -1;
}

bool V_Kid_Array::FromExchangeItem(const V_ExchangeItem* item) {
  const auto* list = dynamic_cast<const V_ExchangeItemList*>(item);
  if (list == nullptr) return false;
  // Collects into a temporary with the same duplicate setting, and replaces the list only at the
  // end. An item without usable kids still succeeds and leaves the list empty.
  V_Kid_Array read(m_allowDuplicates);
  for (int i = 0; i < list->GetCount(); ++i) {
    const V_ExchangeValue* value = list->GetAt(i)->GetExchangeValue();
    if (value != nullptr && value->GetDataType() == AT_Kid && !value->IsNull()) read.Add(value->GetKidValue());
  }
  m_kids = std::move(read.m_kids);
  return true;
}

bool V_Kid_Array::ToExchangeItem(V_ExchangeItemClass& item, V_ExchangeContainerInfo* /*info*/) const {
  for (const V_ID& kid : m_kids) item.AddValue(L"kid", X_Id(kid));
  return true;
}
