// V_MapV<K, T>: the hash map under the runtime's keyed containers (V_KeyValueList_Map, V_Map).
//
// Keys are hashed with std::hash and compared exactly (a V_LStringW key is case-sensitive); values
// are stored by copy. The order of entries is unspecified. Walk a map with V_MapPos.
//
// Ownership: by default pointer values are the caller's. A map told by InitHashTable(size, true)
// to own its values (pointer types only) deletes a value when another pointer replaces it, when its
// key is removed, and when the map is emptied or destroyed. A null value is stored like any other.
// Maps are not copyable, so that owned values never have two owners; CopyFrom copies the entries of
// a map that owns nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>

template <class K, class T>
class V_MapPos;

template <class K, class T>
class V_MapV {
 public:
  using key_type = K;
  using mapped_type = T;

  V_MapV() = default;
  V_MapV(const V_MapV&) = delete;
  V_MapV& operator=(const V_MapV&) = delete;
  V_MapV(V_MapV&& other) noexcept
      : m_map(std::move(other.m_map)), m_owner(other.m_owner), m_version(other.m_version + 1) {
    other.m_map.clear();
    ++other.m_version;
  }
  V_MapV& operator=(V_MapV&& other) noexcept {
    if (this != &other) {
      RemoveAll();
      m_map = std::move(other.m_map);
      m_owner = other.m_owner;
      other.m_map.clear();
      ++other.m_version;
      ++m_version;
    }
    return *this;
  }
  ~V_MapV() { RemoveAll(); }

  // Prepares room for about `size` entries and sets whether the map owns its values (meaningful for
  // pointer values only; ignored otherwise). Entries already held stay.
  void InitHashTable(std::size_t size, bool owner = false) {
    m_owner = owner && std::is_pointer_v<T>;
    m_map.reserve(size);
    ++m_version;
  }
  bool IsOwner() const { return m_owner; }

  // The stored value of key, or null when the key is absent. The pointer lives until the entry is
  // removed (new keys do not move stored values).
  T* pFindValueAt(const K& key) {
    auto it = m_map.find(key);
    return it != m_map.end() ? &it->second : nullptr;
  }
  const T* pFindValueAt(const K& key) const {
    auto it = m_map.find(key);
    return it != m_map.end() ? &it->second : nullptr;
  }
  // Copies the value of key into out; false, and out cleared to an empty value (T{}), when the key is
  // absent, so that a caller that passes one variable through several look-ups never reads a stale
  // value.
  bool Lookup(const K& key, T& out) const {
    auto it = m_map.find(key);
    if (it == m_map.end()) {
      out = T{};
      return false;
    }
    out = it->second;
    return true;
  }
  bool Contains(const K& key) const { return m_map.find(key) != m_map.end(); }

  // Inserts key with value, or replaces the value of a present key.
  void SetValueAt(const K& key, const T& value) {
    auto [it, inserted] = m_map.try_emplace(key, value);
    if (inserted) {
      ++m_version;
      return;
    }
    if (!SameValue(it->second, value)) {
      T old = std::move(it->second);
      it->second = value;
      Release(old);
    }
  }
  // Removes key; false when it was absent.
  bool RemoveKeyAt(const K& key) {
    auto it = m_map.find(key);
    if (it == m_map.end()) return false;
    T old = std::move(it->second);
    m_map.erase(it);
    ++m_version;
    Release(old);
    return true;
  }
  void RemoveAll() {
    if (m_map.empty()) return;
    std::unordered_map<K, T> old;
    old.swap(m_map);
    ++m_version;
    if (m_owner)
      for (auto& entry : old) Release(entry.second);
  }

  int GetCount() const { return static_cast<int>(m_map.size()); }
  bool IsEmpty() const { return m_map.empty(); }

  // Replaces the entries by copies of other's. Only between maps that own nothing; false otherwise.
  bool CopyFrom(const V_MapV& other) {
    if (m_owner || other.m_owner) return false;
    if (this == &other) return true;
    m_map = other.m_map;
    ++m_version;
    return true;
  }

 private:
  friend class V_MapPos<K, T>;

  static bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_pointer_v<T>) return a == b;
    return false;
  }
  void Release(T& value) {
    if constexpr (std::is_pointer_v<T>) {
      if (m_owner) delete value;
    }
  }

  std::unordered_map<K, T> m_map;  // values owned only when m_owner
  bool m_owner = false;
  std::uint64_t m_version = 0;  // moves on every added or removed key; a walk that sees it move ends
};

#include "fnd/VMapPos.h"
