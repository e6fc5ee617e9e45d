#include "fnd/IObject.h"

#include <cstdlib>
#include <new>

IObject::~IObject() = default;
V_LStringW IObject::ClassName() const { return L"IObject"; }

void* GetMemory(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void ReleaseMemory(void* memory) { std::free(memory); }
