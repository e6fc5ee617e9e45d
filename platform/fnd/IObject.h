// IObject: the root of the runtime's polymorphic objects (deleted through their base).
#pragma once

#include "fnd/FndExport.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"

class FND_API IObject {
 public:
  virtual ~IObject();
  // The class's name; derived classes answer their own.
  virtual V_LStringW ClassName() const;
  V_LStringW LowerClassName() const { return ClassName().MakeLower(); }
};
