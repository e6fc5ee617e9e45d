#include "fnd/VMemory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Block {
  unsigned char* p;
  std::size_t size;
  unsigned char mark;
};

// Takes count blocks of the given sizes in turn, each filled with a mark of its own.
std::vector<Block> Take(const std::vector<std::size_t>& sizes, int count, int seed) {
  std::vector<Block> blocks;
  for (int i = 0; i < count; ++i) {
    const std::size_t size = sizes[static_cast<std::size_t>(i) % sizes.size()];
    auto* p = static_cast<unsigned char*>(GetClassMemory(size));
    const auto mark = static_cast<unsigned char>((i * 7 + seed) & 0xFF);
    std::memset(p, mark, size);
    blocks.push_back(Block{p, size, mark});
  }
  return blocks;
}

// Every block still holds its own mark (no two blocks overlap) and is aligned for any object.
void ExpectIntact(const std::vector<Block>& blocks) {
  for (const Block& b : blocks) {
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % alignof(std::max_align_t), 0u) << b.size;
    for (std::size_t k = 0; k < b.size; ++k) ASSERT_EQ(b.p[k], b.mark) << "size " << b.size << " byte " << k;
  }
}

void GiveBack(std::vector<Block>& blocks) {
  for (const Block& b : blocks) ReleaseClassMemory(b.p, b.size);
  blocks.clear();
}

const std::vector<std::size_t> kSizes = {1, 8, 15, 16, 17, 48, 100, 333, 1000, 1023, 1024, 1025, 5000};

}  // namespace

TEST(VMemory, ClassBlocksOfEverySizeAreSeparateAlignedAndReused) {
  std::vector<Block> first = Take(kSizes, 5000, 1);
  ExpectIntact(first);
  // Half given back and taken again: the new blocks and the kept ones stay apart.
  std::vector<Block> kept, back;
  for (std::size_t i = 0; i < first.size(); ++i) (i % 2 == 0 ? kept : back).push_back(first[i]);
  GiveBack(back);
  std::vector<Block> second = Take(kSizes, 2500, 2);
  ExpectIntact(kept);
  ExpectIntact(second);
  GiveBack(kept);
  GiveBack(second);
  ReleaseClassMemory(nullptr, 16);  // null is taken
}

TEST(VMemory, ClassBlocksMayChangeThreadsAndOutliveTheirThread) {
  // Taken on one thread, given back on another; a thread that ends leaves its free blocks to others.
  std::vector<Block> fromThread;
  std::thread maker([&fromThread] {
    fromThread = Take(kSizes, 2000, 3);
    std::vector<Block> freedHere = Take(kSizes, 2000, 4);
    GiveBack(freedHere);
  });
  maker.join();
  ExpectIntact(fromThread);
  std::vector<Block> here = Take(kSizes, 4000, 5);
  ExpectIntact(fromThread);
  ExpectIntact(here);
  GiveBack(fromThread);
  GiveBack(here);

  // A thread that frees more blocks than it makes hands them back: they are taken again elsewhere,
  // apart from the blocks still in use.
  std::vector<Block> many = Take({48}, 30000, 9);
  std::vector<Block> live = Take({48}, 100, 10);
  std::thread freer([&many] { GiveBack(many); });
  freer.join();
  std::vector<Block> again = Take({48}, 30000, 11);
  ExpectIntact(live);
  ExpectIntact(again);
  GiveBack(live);
  GiveBack(again);

  // Blocks given back and taken by a thread's last destructors, after its lists were handed over.
  struct LateUse {
    std::vector<Block> blocks;
    ~LateUse() {
      GiveBack(blocks);
      std::vector<Block> again = Take(kSizes, 50, 6);
      ExpectIntact(again);
      GiveBack(again);
    }
  };
  std::thread late([] {
    static thread_local LateUse use;  // made before the thread's first block: destroyed after its lists
    use.blocks = Take(kSizes, 100, 7);
  });
  late.join();
  std::vector<Block> after = Take(kSizes, 1000, 8);
  ExpectIntact(after);
  GiveBack(after);
}

TEST(VMemory, TheHeldCountGrowsByTheBlocksTakenFromNewChunks) {
  // In a thread of its own, with blocks of a size no other test uses (so none come back from the
  // store): what it takes is counted, byte for byte, and nothing else is. Without the class heap
  // (sanitizer builds) every block is the general allocator's and nothing is held.
  constexpr std::size_t kSize = 600;
  constexpr int kCount = 2000;
  std::size_t before = 0, after = 0;
  std::thread taker([&] {
    before = GetClassMemoryHeld();
    std::vector<Block> blocks = Take({kSize}, kCount, 12);
    after = GetClassMemoryHeld();
    ExpectIntact(blocks);
    GiveBack(blocks);
  });
  taker.join();
  if (after == 0) {
    EXPECT_EQ(before, 0u);
    return;
  }
  EXPECT_EQ(after - before, 608u * kCount);  // each block its size in whole 16-byte steps
}

// Short-lived threads that each take a few blocks (a worker per business-server request, whose
// blocks the caller frees later) carve on where the ended ones stopped: the heap does not take a
// chunk for each of them.
TEST(VMemory, ShortLivedThreadsShareTheRestOfTheirChunks) {
  constexpr std::size_t kChunk = 2 * 1024 * 1024;
  constexpr std::size_t kSize = 48;
  const std::size_t before = GetClassMemoryHeld();
  std::vector<void*> taken;
  for (int i = 0; i < 50; ++i) {
    std::thread([&taken] {
      for (int k = 0; k < 64; ++k) taken.push_back(GetClassMemory(kSize));
    }).join();
  }
  EXPECT_LT(GetClassMemoryHeld(), before + 2 * kChunk);
  for (void* block : taken) ReleaseClassMemory(block, kSize);
}
