#include "fnd/VMemory.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define FND_CLASS_MEMORY_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FND_CLASS_MEMORY_POOLED 0
#endif
#endif
#ifndef FND_CLASS_MEMORY_POOLED
#define FND_CLASS_MEMORY_POOLED 1
#endif

void* GetMemory(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void ReleaseMemory(void* memory) { std::free(memory); }

#if FND_CLASS_MEMORY_POOLED

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kStep;
constexpr std::size_t kChunk = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// What every thread shares: the chunks (kept for the process) and the blocks of ended threads.
struct Store {
  std::mutex mutex;
  std::vector<void*> chunks;
  FreeBlock* orphans[kClasses] = {};
};

Store& TheStore() {
  static Store* store = new Store;  // outlives the static destructors: objects may be freed then
  return *store;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

// The free lists of one thread and the unused tail of its current chunk. Plain data, so that it
// can be used in every phase of the thread's end; `ended` sends a thread whose lists were handed to
// the store (objects freed by late destructors) to the store itself.
struct ThreadLists {
  FreeBlock* free[kClasses];
  char* tail;
  char* end;
  bool flushing;
  bool ended;
};

thread_local ThreadLists t_lists{};

void PushTo(FreeBlock*& list, void* memory) {
  auto* b = static_cast<FreeBlock*>(memory);
  b->next = list;
  list = b;
}

// Hands the thread's free blocks to the store when the thread ends.
struct ThreadEnd {
  ~ThreadEnd() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    for (std::size_t c = 0; c < kClasses; ++c) {
      while (FreeBlock* b = t_lists.free[c]) {
        t_lists.free[c] = b->next;
        PushTo(store.orphans[c], b);
      }
    }
    t_lists.ended = true;
  }
};

// A block an ended thread left, or null.
void* FromStore(std::size_t c) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  FreeBlock* b = store.orphans[c];
  if (b != nullptr) store.orphans[c] = b->next;
  return b;
}

void* Refill(std::size_t c) {
  ThreadLists& t = t_lists;
  const std::size_t size = (c + 1) * kStep;
  if (!t.flushing && !t.ended) {
    static thread_local ThreadEnd end;  // made once per thread that carves
    t.flushing = true;
  }
  if (void* b = FromStore(c)) return b;
  if (t.ended) return GetMemory(size);  // a block of its own, pooled from its release on
  if (t.tail == nullptr || t.end - t.tail < static_cast<std::ptrdiff_t>(size)) {
    auto* chunk = static_cast<char*>(GetMemory(kChunk));
    Store& store = TheStore();
    {
      std::lock_guard<std::mutex> lock(store.mutex);
      store.chunks.push_back(chunk);
    }
    t.tail = chunk;
    t.end = chunk + kChunk;
  }
  void* p = t.tail;
  t.tail += size;
  return p;
}

}  // namespace

void* GetClassMemory(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return GetMemory(size);
  const std::size_t c = ClassOf(size);
  ThreadLists& t = t_lists;
  if (FreeBlock* b = t.free[c]) {
    t.free[c] = b->next;
    return b;
  }
  return Refill(c);
}

void ReleaseClassMemory(void* memory, std::size_t size) {
  if (memory == nullptr) return;
  if (size == 0) size = 1;
  if (size > kLargest) {
    ReleaseMemory(memory);
    return;
  }
  const std::size_t c = ClassOf(size);
  ThreadLists& t = t_lists;
  if (!t.ended) {
    PushTo(t.free[c], memory);
    return;
  }
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  PushTo(store.orphans[c], memory);
}

#else

void* GetClassMemory(std::size_t size) { return GetMemory(size); }
void ReleaseClassMemory(void* memory, std::size_t) { ReleaseMemory(memory); }

#endif
