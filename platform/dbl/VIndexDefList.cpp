/*
 * Keeps index definitions in a vector of owning pointers, searches them by name from front to
 * back, and copies a list by copying every definition in it.
 */
#include "dbl/VIndexDefList.h"

V_IndexDefList::V_IndexDefList(const V_IndexDefList& other) { *this = other; }

V_IndexDefList& V_IndexDefList::operator=(const V_IndexDefList& other) {
  if (this == &other) return *this;
  // The copies are built aside and moved in at the end, so an exception on the way leaves the old
  // list as it was.
  std::vector<std::unique_ptr<V_IndexDef>> copy;
  copy.reserve(other.m_indexes.size());
  for (const auto& index : other.m_indexes) copy.emplace_back(index->CreateCopy());
  m_indexes = std::move(copy);
  return *this;
}

V_IndexDefList::~V_IndexDefList() = default;

const V_IndexDef* V_IndexDefList::GetAt(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= m_indexes.size()) return nullptr;
  return m_indexes[static_cast<size_t>(i)].get();
}

V_IndexDef* V_IndexDefList::GetAt(int i) {
  return const_cast<V_IndexDef*>(static_cast<const V_IndexDefList*>(this)->GetAt(i));
}

const V_IndexDef* V_IndexDefList::GetIndexDefByName(const V_LStringW& name) const {
  for (const auto& index : m_indexes) {
    if (index->GetIndexName() == name) return index.get();
  }
  return nullptr;
}

V_LStringW V_IndexDefList::GetIndexName(int i) const {
  const V_IndexDef* index = GetAt(i);
  return index != nullptr ? index->GetIndexName() : V_LStringW();
}

void V_IndexDefList::Add(V_IndexDef* index) {
  if (index != nullptr) m_indexes.emplace_back(index);
}

// Destroys the first index of that name, so pointers to it from GetAt or GetIndexDefByName become
// invalid. Names aren't kept unique by Add, so a later one of the same name stays.
bool V_IndexDefList::Remove(const V_LStringW& name) {
  for (auto it = m_indexes.begin(); it != m_indexes.end(); ++it) {
    if ((*it)->GetIndexName() == name) {
      m_indexes.erase(it);
      return true;
    }
  }
  return false;
}
