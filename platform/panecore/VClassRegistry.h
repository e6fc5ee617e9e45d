// V_ClassRegistry: a closed "class name -> factory" table, for objects whose class is chosen by a
// stored or sent class name (products, system settings, ...).
//
// Only the names the table was built with make objects; an unknown, empty or over-long name answers
// null, so that outside text never selects anything but the listed classes. Names compare exactly
// (case-sensitive, whole text). Every entry's name is checked against MaxNameLength at compile time
// (the class-name columns are that wide); a name listed twice is a programming error and makes the
// constructor throw std::logic_error.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "fnd/VLStringW.h"

template <class Base, std::size_t MaxNameLength>
class V_ClassRegistry {
 public:
  using Factory = Base* (*)();

  class Entry {
   public:
    template <std::size_t N>
    constexpr Entry(const wchar_t (&name)[N], Factory create) : m_name(name, N - 1), m_create(create) {
      static_assert(N >= 2, "a registered class name is not empty");
      static_assert(N - 1 <= MaxNameLength, "a registered class name fits its column");
    }
    std::wstring_view Name() const { return m_name; }
    Factory Create() const { return m_create; }

   private:
    std::wstring_view m_name;  // not owned: a string literal or static array
    Factory m_create;
  };

  // The factory for a class that has a default constructor.
  template <class T>
  static Base* Make() {
    return new T();
  }

  V_ClassRegistry(std::initializer_list<Entry> entries) : m_entries(entries) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      if (m_entries[i].Create() == nullptr) throw std::logic_error("class registry: entry without factory");
      for (std::size_t j = 0; j < i; ++j) {
        if (m_entries[i].Name() == m_entries[j].Name()) throw std::logic_error("class registry: name listed twice");
      }
    }
  }

  // A new object of the named class, owned by the caller; null when the name is not listed.
  std::unique_ptr<Base> CreateItem(const V_LStringW& name) const {
    const Entry* entry = Find(name);
    return entry != nullptr ? std::unique_ptr<Base>(entry->Create()()) : nullptr;
  }

  bool IsKnown(const V_LStringW& name) const { return Find(name) != nullptr; }
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // The listed names in registration order.
  std::vector<V_LStringW> GetClassNames() const {
    std::vector<V_LStringW> names;
    for (const Entry& e : m_entries) names.emplace_back(e.Name());
    return names;
  }

 private:
  const Entry* Find(const V_LStringW& name) const {
    if (name.IsEmpty() || static_cast<std::size_t>(name.GetLength()) > MaxNameLength) return nullptr;
    for (const Entry& e : m_entries) {
      if (e.Name() == name.view()) return &e;
    }
    return nullptr;
  }

  std::vector<Entry> m_entries;
};
