// V_MapPos<K, T>: a walk over the entries of a V_MapV (and so of V_KeyValueList_Map and V_Map).
//
//   V_MapPos<K, T> pos(map);
//   while (T* value = pos.pNext()) { ... pos.GetKey() ... }
//
// Reset starts the walk over; pNext steps to the next entry and answers its value, or null at the
// end; IsValid says whether the walk stands on an entry. The walk may remove the entry it stands on
// with RemoveCurrent and go on. Any other added or removed key ends the walk safely: the next pNext
// answers null. Replacing the value of a present key (SetValueAt) does not disturb it.
#pragma once

#include <iterator>
#include <unordered_map>

#include "fnd/VMapV.h"

template <class K, class T>
class V_MapPos {
 public:
  explicit V_MapPos(V_MapV<K, T>& map) : m_map(&map) { Reset(); }

  void Reset() {
    m_valid = false;
    m_ended = false;
    m_next = m_map->m_map.begin();
    m_version = m_map->m_version;
  }

  T* pNext() {
    m_valid = false;
    if (m_ended || m_version != m_map->m_version || m_next == m_map->m_map.end()) {
      m_ended = true;
      return nullptr;
    }
    m_cur = m_next;
    ++m_next;
    m_valid = true;
    return &m_cur->second;
  }

  bool IsValid() const { return m_valid && m_version == m_map->m_version; }

  // The key of the current entry; an empty key when the walk stands on none.
  const K& GetKey() const {
    static const K none{};
    return IsValid() ? m_cur->first : none;
  }
  T* pCurrent() const { return IsValid() ? &m_cur->second : nullptr; }

  // Removes the current entry (deleting an owned value); the walk goes on with the next one.
  bool RemoveCurrent() {
    if (!IsValid()) return false;
    T old = std::move(m_cur->second);
    m_map->m_map.erase(m_cur);
    ++m_map->m_version;
    m_version = m_map->m_version;
    m_valid = false;
    m_map->Release(old);
    return true;
  }

 private:
  using Iter = typename std::unordered_map<K, T>::iterator;

  V_MapV<K, T>* m_map;  // not owned
  Iter m_cur{};
  Iter m_next{};
  std::uint64_t m_version = 0;
  bool m_valid = false;
  bool m_ended = false;
};

template <class K, class T>
V_MapPos(V_MapV<K, T>&) -> V_MapPos<K, T>;
