#include "fnd/VMemory.h"

#include <cstdint>
#include <cstdlib>
#include <atomic>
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

// A list of free blocks handed to the store: taken back whole.
struct Batch {
  FreeBlock* head;
  FreeBlock* last;
  std::uint32_t count;
};

// What every thread shares: the chunks (kept for the process) and the blocks threads handed back.
struct Store {
  std::mutex mutex;
  std::vector<void*> chunks;
  std::vector<Batch> orphans[kClasses];
  // How many batches each orphans list holds: read without the lock, so that a thread carving new
  // blocks does not lock the store for each one only to find nothing handed back.
  std::atomic<std::uint32_t> orphanCount[kClasses];
};

Store& TheStore() {
  static Store* store = new Store;  // outlives the static destructors: objects may be freed then
  return *store;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

// The free lists of one thread and the unused tail of its current chunk. Plain data, so that it
// can be used in every phase of the thread's end; `ended` sends a thread whose lists were handed to
// the store (objects freed by late destructors) to the store itself. A list longer than kMaxFree
// goes to the store whole, so that a thread that frees what others made hands the blocks back.
struct ThreadLists {
  FreeBlock* free[kClasses];
  FreeBlock* last[kClasses];  // the last block of each list (null for an empty one)
  std::uint32_t count[kClasses];
  char* tail;
  char* end;
  bool flushing;
  bool ended;
};

constexpr std::uint32_t kMaxFree = 8192;

thread_local ThreadLists t_lists{};

// The calling thread's lists once it has carved (null before, and after its lists were handed to
// the store). A pointer of the initial-exec model is read without a call into the dynamic loader,
// which the lists themselves (a library's thread-local block) would cost on every block.
#if defined(__GNUC__)
#define FND_FAST_TLS __attribute__((tls_model("initial-exec")))
#else
#define FND_FAST_TLS
#endif
thread_local ThreadLists* t_ready FND_FAST_TLS = nullptr;

// Hands the thread's list of class c to the store as one batch (the store's lock held).
void Splice(ThreadLists& t, Store& store, std::size_t c) {
  if (t.free[c] == nullptr) return;
  store.orphans[c].push_back(Batch{t.free[c], t.last[c], t.count[c]});
  store.orphanCount[c].store(static_cast<std::uint32_t>(store.orphans[c].size()), std::memory_order_relaxed);
  t.free[c] = nullptr;
  t.last[c] = nullptr;
  t.count[c] = 0;
}

// Hands the thread's free blocks to the store when the thread ends.
struct ThreadEnd {
  ~ThreadEnd() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    for (std::size_t c = 0; c < kClasses; ++c) Splice(t_lists, store, c);
    t_lists.ended = true;
    t_ready = nullptr;
  }
};

void* Refill(std::size_t c) {
  ThreadLists& t = t_lists;
  const std::size_t size = (c + 1) * kStep;
  if (!t.flushing && !t.ended) {
    static thread_local ThreadEnd end;  // made once per thread that carves
    t.flushing = true;
    t_ready = &t;
  }
  Store& store = TheStore();
  Batch taken{nullptr, nullptr, 0};
  if (store.orphanCount[c].load(std::memory_order_relaxed) != 0) {
    std::lock_guard<std::mutex> lock(store.mutex);
    if (!store.orphans[c].empty()) {
      taken = store.orphans[c].back();
      store.orphans[c].pop_back();
      store.orphanCount[c].store(static_cast<std::uint32_t>(store.orphans[c].size()), std::memory_order_relaxed);
    }
  }
  if (taken.head != nullptr) {
    FreeBlock* b = taken.head;
    if (t.ended) {  // one block used, the rest back to the store
      if (b->next != nullptr) {
        std::lock_guard<std::mutex> lock(store.mutex);
        store.orphans[c].push_back(Batch{b->next, taken.last, taken.count - 1});
        store.orphanCount[c].store(static_cast<std::uint32_t>(store.orphans[c].size()), std::memory_order_relaxed);
      }
      return b;
    }
    t.free[c] = b->next;
    t.last[c] = b->next != nullptr ? taken.last : nullptr;
    t.count[c] = taken.count - 1;
    return b;
  }
  if (t.ended) return GetMemory(size);  // a block of its own, pooled from its release on
  if (t.tail == nullptr || t.end - t.tail < static_cast<std::ptrdiff_t>(size)) {
    auto* chunk = static_cast<char*>(GetMemory(kChunk));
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
  if (ThreadLists* t = t_ready) {
    if (FreeBlock* b = t->free[c]) {
      t->free[c] = b->next;
      if (t->free[c] == nullptr) t->last[c] = nullptr;
      --t->count[c];
      return b;
    }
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
  auto* b = static_cast<FreeBlock*>(memory);
  ThreadLists* ready = t_ready;
  ThreadLists& t = ready != nullptr ? *ready : t_lists;
  if (t.ended) {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    b->next = nullptr;
    store.orphans[c].push_back(Batch{b, b, 1});
    store.orphanCount[c].store(static_cast<std::uint32_t>(store.orphans[c].size()), std::memory_order_relaxed);
    return;
  }
  b->next = t.free[c];
  if (t.free[c] == nullptr) t.last[c] = b;
  t.free[c] = b;
  if (++t.count[c] > kMaxFree) {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    Splice(t, store, c);
  }
}

#else

void* GetClassMemory(std::size_t size) { return GetMemory(size); }
void ReleaseClassMemory(void* memory, std::size_t) { ReleaseMemory(memory); }

#endif
