// GetMemory / ReleaseMemory: the heap of the business objects, data objects and exchange items.
// GetMemory throws std::bad_alloc when no memory is left; ReleaseMemory takes null.
//
// The classes' operators new and delete (FND_DECLARE_CLASS_MEMORY) take their blocks from
// GetClassMemory: objects of up to 1 KiB come from the free blocks of their size (16-byte steps), one
// set per thread, carved from 2 MiB chunks, so that the hundreds of thousands of small objects of a
// large list are made and freed without the general allocator's work. A freed block goes back to the
// thread that frees it, kept in arrays of pointers so that taking one never waits for the block's own
// memory (a thread's full arrays, and all of a thread that ends, go to a common store that the others
// draw from); chunks are kept for the life of the process and reused, never given back. The part of
// a chunk not yet carved when its thread ends (or too small for the next block) goes to the store as
// well, and the next thread that needs room carves on there, so that many short-lived threads (a
// worker per business-server request) share chunks instead of taking one each.
// Larger objects, and every object in a sanitizer build (so that its checks see each one), come from
// GetMemory.
#pragma once

#include <cstddef>

#include "fnd/FndExport.h"

FND_API void* GetMemory(std::size_t size);
FND_API void ReleaseMemory(void* memory);

// A block of size bytes for one object, and its release with the same size.
FND_API void* GetClassMemory(std::size_t size);
FND_API void ReleaseClassMemory(void* memory, std::size_t size);
// The bytes the class heap holds apart from the general allocator: its chunks taken so far, less
// the unused rest of the calling thread's current chunk and of the chunks ended threads left (so:
// the blocks in use and the free blocks kept for reuse). 0 where every block comes from GetMemory (sanitizer builds).
FND_API std::size_t GetClassMemoryHeld();

// Class operators new and delete over GetClassMemory / ReleaseClassMemory (the sized delete gets
// the size of the object's own class through its virtual destructor).
#define FND_DECLARE_CLASS_MEMORY                                                 \
  static void* operator new(std::size_t size) { return ::GetClassMemory(size); } \
  static void operator delete(void* memory, std::size_t size) { ::ReleaseClassMemory(memory, size); }

// An allocator over GetClassMemory, for the containers that each small object holds (the child
// list of an exchange item).
template <class T>
struct V_ClassAllocator {
  using value_type = T;
  V_ClassAllocator() = default;
  template <class U>
  V_ClassAllocator(const V_ClassAllocator<U>&) {}  // NOLINT: converting, as allocators are
  T* allocate(std::size_t n) { return static_cast<T*>(::GetClassMemory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { ::ReleaseClassMemory(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const V_ClassAllocator<U>&) const {
    return true;
  }
};
