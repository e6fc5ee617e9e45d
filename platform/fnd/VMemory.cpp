#include "fnd/VMemory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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
// Chunks of 2 MiB, aligned to their size: on Linux the kernel may back each with one large page, so
// that a list of many rows costs one page fault per chunk, not one per 4 KiB.
constexpr std::size_t kChunk = 2 * 1024 * 1024;
// The free blocks of a class are kept as a stack of pointers, in arrays of kBatch: taking a block
// reads the array, not the block (a freed block may lie anywhere; a list linked through the blocks
// would wait for memory at every step), and the blocks taken next are fetched ahead.
constexpr std::uint32_t kBatch = 4096;
constexpr std::uint32_t kAhead = 4;

// An array of free blocks of one class handed to the store: taken back whole.
struct Batch {
  void** blocks;
  std::uint32_t count;
  std::uint32_t capacity;
};

// A part of a chunk not yet carved into blocks.
struct Tail {
  char* tail;
  char* end;
};

// What every thread shares: the chunks (kept for the process), the blocks threads handed back, and
// the uncarved rest of the chunks of ended threads, which the next threads carve on (without it,
// every short-lived thread would leave most of a chunk behind unused).
struct Store {
  std::mutex mutex;
  std::vector<void*> chunks;
  std::vector<Tail> tails;
  std::vector<Batch> orphans[kClasses];
  // How many batches each orphans list holds: read without the lock, so that a thread carving new
  // blocks does not lock the store for each one only to find nothing handed back.
  std::atomic<std::uint32_t> orphanCount[kClasses];

  // Both with the lock held.
  void Push(std::size_t c, Batch batch) {
    orphans[c].push_back(batch);
    orphanCount[c].store(static_cast<std::uint32_t>(orphans[c].size()), std::memory_order_relaxed);
  }
  bool Pop(std::size_t c, Batch& batch) {
    if (orphans[c].empty()) return false;
    batch = orphans[c].back();
    orphans[c].pop_back();
    orphanCount[c].store(static_cast<std::uint32_t>(orphans[c].size()), std::memory_order_relaxed);
    return true;
  }
};

Store& TheStore() {
  static Store* store = new Store;  // outlives the static destructors: objects may be freed then
  return *store;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

// A new chunk, never given back.
char* NewChunk() {
#if defined(__linux__)
  // Twice the size mapped, the unaligned ends unmapped again.
  void* mapped = ::mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<char*>(mapped);
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  char* aligned = start + ((kChunk - address % kChunk) % kChunk);
  if (aligned > start) ::munmap(start, static_cast<std::size_t>(aligned - start));
  char* tailEnd = aligned + kChunk;
  if (tailEnd < start + 2 * kChunk) ::munmap(tailEnd, static_cast<std::size_t>(start + 2 * kChunk - tailEnd));
  ::madvise(aligned, kChunk, MADV_HUGEPAGE);  // a request only: without large pages the chunk still works
  return aligned;
#else
  return static_cast<char*>(GetMemory(kChunk));
#endif
}

void** NewArray(std::uint32_t capacity) { return static_cast<void**>(GetMemory(capacity * sizeof(void*))); }

// The free blocks of one thread and the unused tail of its current chunk. Plain data, so that it
// can be used in every phase of the thread's end; `ended` sends a thread whose blocks were handed to
// the store (objects freed by late destructors) to the store itself. A full array goes to the store
// whole, so that a thread that frees what others made hands the blocks back.
struct ThreadLists {
  void** blocks[kClasses];  // null until the class's first free block
  std::uint32_t count[kClasses];
  std::uint32_t capacity[kClasses];
  char* tail;
  char* end;
  bool registered;
  bool ended;
};

thread_local ThreadLists t_lists{};

// The calling thread's lists once it has taken or freed a block (null before, and after its blocks
// were handed to the store). A pointer of the initial-exec model is read without a call into the
// dynamic loader, which the lists themselves (a library's thread-local block) would cost every time.
#if defined(__GNUC__)
#define FND_FAST_TLS __attribute__((tls_model("initial-exec")))
#else
#define FND_FAST_TLS
#endif
thread_local ThreadLists* t_ready FND_FAST_TLS = nullptr;

// The slow paths stay out of line: inlined, they made the fast paths save and restore registers on
// every call (about half of a block's taking).
#if defined(__GNUC__)
#define FND_SLOW_PATH __attribute__((noinline, cold))
#else
#define FND_SLOW_PATH
#endif

// Hands the thread's blocks to the store when the thread ends.
struct ThreadEnd {
  ~ThreadEnd() {
    ThreadLists& t = t_lists;
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    for (std::size_t c = 0; c < kClasses; ++c) {
      if (t.count[c] > 0) {
        store.Push(c, Batch{t.blocks[c], t.count[c], t.capacity[c]});
      } else if (t.blocks[c] != nullptr) {
        ReleaseMemory(static_cast<void*>(t.blocks[c]));
      }
      t.blocks[c] = nullptr;
      t.count[c] = 0;
      t.capacity[c] = 0;
    }
    if (t.tail != nullptr && t.end - t.tail >= static_cast<std::ptrdiff_t>(kStep)) store.tails.push_back({t.tail, t.end});
    t.tail = nullptr;
    t.end = nullptr;
    t.ended = true;
    t_ready = nullptr;
  }
};

// The thread's lists, made ready for the fast paths on first use.
ThreadLists& Ready() {
  ThreadLists& t = t_lists;
  if (!t.registered && !t.ended) {
    static thread_local ThreadEnd end;  // made once per thread
    t.registered = true;
    t_ready = &t;
  }
  return t;
}

FND_SLOW_PATH void* Refill(std::size_t c) {
  ThreadLists& t = t_ready != nullptr ? *t_ready : Ready();
  const std::size_t size = (c + 1) * kStep;
  Store& store = TheStore();
  if (store.orphanCount[c].load(std::memory_order_relaxed) != 0) {
    Batch taken{nullptr, 0, 0};
    void** emptied = nullptr;
    void* block = nullptr;
    {
      std::lock_guard<std::mutex> lock(store.mutex);
      if (store.Pop(c, taken)) {
        block = taken.blocks[--taken.count];
        if (t.ended) {  // one block used, the rest back to the store
          if (taken.count > 0) {
            store.Push(c, taken);
          } else {
            emptied = taken.blocks;
          }
        } else {
          emptied = t.blocks[c];  // empty: this class's free blocks ran out
          t.blocks[c] = taken.blocks;
          t.count[c] = taken.count;
          t.capacity[c] = taken.capacity;
        }
      }
    }
    if (emptied != nullptr) ReleaseMemory(static_cast<void*>(emptied));
    if (block != nullptr) return block;
  }
  if (t.ended) return GetMemory(size);  // a block of its own, pooled from its release on
  if (t.tail == nullptr || t.end - t.tail < static_cast<std::ptrdiff_t>(size)) {
    Tail left{nullptr, nullptr};
    {
      std::lock_guard<std::mutex> lock(store.mutex);
      // The rest of the current chunk, too small for this block, stays for smaller ones.
      if (t.tail != nullptr && t.end - t.tail >= static_cast<std::ptrdiff_t>(kStep)) store.tails.push_back({t.tail, t.end});
      for (std::size_t i = store.tails.size(); i-- > 0;) {
        if (store.tails[i].end - store.tails[i].tail >= static_cast<std::ptrdiff_t>(size)) {
          left = store.tails[i];
          store.tails.erase(store.tails.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
    }
    if (left.tail == nullptr) {
      char* chunk = NewChunk();
      std::lock_guard<std::mutex> lock(store.mutex);
      store.chunks.push_back(chunk);
      left = {chunk, chunk + kChunk};
    }
    t.tail = left.tail;
    t.end = left.end;
  }
  void* p = t.tail;
  t.tail += size;
  return p;
}

// Keeps a freed block of class c on the thread's stack (a full stack goes to the store first), or,
// after the thread's end, in the store as a batch of one.
FND_SLOW_PATH void Keep(std::size_t c, void* memory) {
  ThreadLists& t = t_ready != nullptr ? *t_ready : Ready();
  if (t.ended) {  // after the thread's end: a batch of one in the store
    void** one = NewArray(1);
    one[0] = memory;
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    store.Push(c, Batch{one, 1, 1});
    return;
  }
  if (t.blocks[c] != nullptr && t.count[c] == t.capacity[c]) {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    store.Push(c, Batch{t.blocks[c], t.count[c], t.capacity[c]});
    t.blocks[c] = nullptr;
  }
  if (t.blocks[c] == nullptr) {
    t.blocks[c] = NewArray(kBatch);
    t.count[c] = 0;
    t.capacity[c] = kBatch;
  }
  t.blocks[c][t.count[c]++] = memory;
}

}  // namespace

void* GetClassMemory(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return GetMemory(size);
  const std::size_t c = ClassOf(size);
  if (ThreadLists* t = t_ready) {
    if (std::uint32_t n = t->count[c]) {
      void** blocks = t->blocks[c];
      t->count[c] = --n;
      if (n >= kAhead) __builtin_prefetch(blocks[n - kAhead], 1);
      return blocks[n];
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
  if (ThreadLists* t = t_ready; t != nullptr && t->count[c] < t->capacity[c]) {
    t->blocks[c][t->count[c]++] = memory;
    return;
  }
  Keep(c, memory);
}

std::size_t GetClassMemoryHeld() {
  Store& store = TheStore();
  std::size_t chunks = 0;
  std::size_t unused = 0;
  {
    std::lock_guard<std::mutex> lock(store.mutex);
    chunks = store.chunks.size();
    for (const Tail& left : store.tails) unused += static_cast<std::size_t>(left.end - left.tail);
  }
  const ThreadLists& t = t_lists;
  if (t.tail != nullptr) unused += static_cast<std::size_t>(t.end - t.tail);
  return chunks * kChunk - unused;
}

#else

std::size_t GetClassMemoryHeld() { return 0; }
void* GetClassMemory(std::size_t size) { return GetMemory(size); }
void ReleaseClassMemory(void* memory, std::size_t) { ReleaseMemory(memory); }

#endif
