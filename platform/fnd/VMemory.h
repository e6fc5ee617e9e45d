// GetMemory / ReleaseMemory: the heap of the business objects, data objects and exchange items.
// GetMemory throws std::bad_alloc when no memory is left; ReleaseMemory takes null.
#pragma once

#include <cstddef>

#include "fnd/FndExport.h"

FND_API void* GetMemory(std::size_t size);
FND_API void ReleaseMemory(void* memory);

// Class operators new and delete over GetMemory / ReleaseMemory.
#define FND_DECLARE_CLASS_MEMORY                                              \
  static void* operator new(std::size_t size) { return ::GetMemory(size); }  \
  static void operator delete(void* memory) { ::ReleaseMemory(memory); }
