// V_LockList: a list of locks that owns them; copies are deep.
//
// The lock framework keeps a process's locks and a storage's answers in such lists; a transaction's
// Begin is handed one (today's callers hand an empty list; Begin takes no lock beyond the database's
// own write lock).
#pragma once

#include <memory>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VLock.h"
#include "fnd/VMemory.h"

class DBL_API V_LockList {
 public:
  V_LockList();
  V_LockList(const V_LockList& other);
  V_LockList& operator=(const V_LockList& other);
  ~V_LockList();

  int GetAnzahl() const { return static_cast<int>(m_locks.size()); }
  bool IsEmpty() const { return m_locks.empty(); }
  // Lock i (the list keeps it), or null out of range.
  V_Lock* GetAt(int i) const;
  // Takes ownership (null is ignored).
  void Add(V_Lock* lock);
  void RemoveAt(int i);
  void RemoveAll() { m_locks.clear(); }
  // The list's entry for the same lock (domain, user and holder), or null.
  V_Lock* GetLock(const V_Lock& lock) const;
  int Find(const V_Lock& lock) const;  // -1 when none

  FND_DECLARE_CLASS_MEMORY

 private:
  std::vector<std::unique_ptr<V_Lock>> m_locks;
};
