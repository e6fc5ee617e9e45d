// Helpers shared by the PaneCore tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"

// Makes a fresh V_Error the active error handler while it lives.
class ErrorCapture {
 public:
  ErrorCapture() : m_cookie(&m_error) {}
  std::size_t Count() const { return m_error.GetCount(); }
  const V_Error& Error() const { return m_error; }
  V_LStringW LastText() const { return m_error.IsEmpty() ? V_LStringW() : m_error.Entries().back().text; }

 private:
  V_Error m_error;
  V_ErrorHandlerCookie m_cookie;
};

// The names of an item's children, in order.
inline std::vector<V_LStringW> ChildNames(const V_ExchangeItemClass& item) {
  std::vector<V_LStringW> names;
  for (int i = 0; i < item.GetCount(); ++i) names.push_back(item.GetAt(i)->GetName());
  return names;
}

inline std::vector<V_LStringW> Names(std::initializer_list<const wchar_t*> names) {
  std::vector<V_LStringW> out;
  for (const wchar_t* n : names) out.emplace_back(n);
  return out;
}

using Bytes = std::vector<std::uint8_t>;

inline V_ArchiveRef ArchiveOf(const Bytes& bytes) { return V_ArchiveRef(new V_Archive(bytes)); }

// The archive an object stores.
template <class T>
Bytes StoredBytes(const T& object) {
  V_Archive archive;
  object.StoreToArchive(archive);
  return archive.Bytes();
}
