// V_PtrArray<T, Base>: an ordered array of pointers to T, derived from the list root Base.
//
// Made without the owner flag (the default) it holds pointers that stay the caller's. Made as owner
// it deletes an element when the element is removed (RemoveAt, RemoveAll), replaced (SetAt) or the
// array is destroyed; ExtractAt hands an element back to the caller without deleting it. Null
// elements may be stored. Index reads out of range answer null; changes out of range answer false.
// Arrays are not copyable (an owned element must have one owner); they can be moved.
#pragma once

#include <cstddef>
#include <vector>

#include "fnd/VListGrundTyp.h"

template <class T, class Base = V_ListGrundTyp>
class V_PtrArray : public Base {
 public:
  explicit V_PtrArray(bool owner = false) : m_owner(owner) {}
  V_PtrArray(int listType, bool owner) : Base(listType), m_owner(owner) {}
  V_PtrArray(const V_PtrArray&) = delete;
  V_PtrArray& operator=(const V_PtrArray&) = delete;
  V_PtrArray(V_PtrArray&& other) noexcept : Base(other), m_items(std::move(other.m_items)), m_owner(other.m_owner) {
    other.m_items.clear();
  }
  V_PtrArray& operator=(V_PtrArray&& other) noexcept {
    if (this != &other) {
      RemoveAll();
      Base::operator=(other);
      m_items = std::move(other.m_items);
      m_owner = other.m_owner;
      other.m_items.clear();
    }
    return *this;
  }
  ~V_PtrArray() { RemoveAll(); }

  bool IsOwner() const { return m_owner; }
  void SetOwner(bool owner) { m_owner = owner; }

  // Appends element and answers its index.
  int Add(T* element) {
    m_items.push_back(element);
    return static_cast<int>(m_items.size()) - 1;
  }
  bool InsertAt(int index, T* element) {
    if (index < 0 || static_cast<std::size_t>(index) > m_items.size()) return false;
    m_items.insert(m_items.begin() + index, element);
    return true;
  }
  bool SetAt(int index, T* element) {
    if (!InRange(index)) return false;
    T* old = m_items[static_cast<std::size_t>(index)];
    m_items[static_cast<std::size_t>(index)] = element;
    if (m_owner && old != element) delete old;
    return true;
  }

  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  T* GetAt(int index) const { return InRange(index) ? m_items[static_cast<std::size_t>(index)] : nullptr; }
  T* operator[](int index) const { return GetAt(index); }
  // The index of the first slot holding element, or -1.
  int Find(const T* element) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
      if (m_items[i] == element) return static_cast<int>(i);
    return -1;
  }

  // Takes the element out of the array and hands it to the caller (never deleted here); null when
  // the index is out of range.
  T* ExtractAt(int index) {
    if (!InRange(index)) return nullptr;
    T* element = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    return element;
  }
  bool RemoveAt(int index) {
    if (!InRange(index)) return false;
    T* element = ExtractAt(index);
    if (m_owner) delete element;
    return true;
  }
  void RemoveAll() {
    std::vector<T*> old;
    old.swap(m_items);
    if (m_owner)
      for (T* element : old) delete element;
  }

  typename std::vector<T*>::const_iterator begin() const { return m_items.begin(); }
  typename std::vector<T*>::const_iterator end() const { return m_items.end(); }

 private:
  bool InRange(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_items.size(); }

  std::vector<T*> m_items;  // owned when m_owner
  bool m_owner;
};
