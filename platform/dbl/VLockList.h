// V_LockList: the locks a transaction asks for when it begins. Today every caller hands an empty
// list and Begin takes no lock beyond the database's own write lock; the lock framework of the
// user locks will fill it.
#pragma once

#include "dbl/DblExport.h"
#include "fnd/VMemory.h"

class DBL_API V_LockList {
 public:
  V_LockList() = default;

  int GetAnzahl() const { return 0; }
  bool IsEmpty() const { return true; }

  FND_DECLARE_CLASS_MEMORY
};
