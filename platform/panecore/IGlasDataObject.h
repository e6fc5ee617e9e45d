// IGlasDataObject: the base of the glass-object library's data objects, the domain objects that
// business objects build from their rows (GetDataObject) and that the controllers compute with.
//
// Data objects live on the heap of GetMemory, are deleted through this base, and can be copied deeply
// through CreateCopy (a new object of the same class, owned by the caller). Copy construction is
// protected here so that a data object is never sliced.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"
#include "panecore/PaneCoreExport.h"

class PANECORE_API IGlasDataObject : public IObject {
 public:
  IGlasDataObject() = default;
  ~IGlasDataObject() override;

  V_LStringW ClassName() const override;
  // The class name as the library knows it (for products: the name stored with the product).
  V_LStringW GetClassNameW() const { return ClassName(); }

  // A deep copy of the same class; the caller owns it.
  virtual IGlasDataObject* CreateCopy() const = 0;

  FND_DECLARE_CLASS_MEMORY

 protected:
  IGlasDataObject(const IGlasDataObject&) = default;
  IGlasDataObject& operator=(const IGlasDataObject&) = default;
};
