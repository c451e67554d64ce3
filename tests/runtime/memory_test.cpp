// The heap every program allocates from: malloc and its kin as the C
// library defines them, for the small blocks the runtime keeps itself and
// the larger ones it leaves to the C library, in one thread and in many.
#include "runtime_test.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using runtime_test::run_in_child;

// Under AddressSanitizer the heap is the sanitizer's, which stops the
// program at an overflowing size and does not allocate in a child forked
// while other threads allocate.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool heap_is_the_sanitizers = true;
#else
constexpr bool heap_is_the_sanitizers = false;
#endif

// Fills the block with a pattern of its own, which holds() checks.
void stamp(void* block, size_t size, unsigned seed) {
  auto* bytes = static_cast<unsigned char*>(block);
  for (size_t index = 0; index < size; index++) {
    bytes[index] = static_cast<unsigned char>(seed * 31 + index);
  }
}

bool holds(const void* block, size_t size, unsigned seed) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (size_t index = 0; index < size; index++) {
    if (bytes[index] != static_cast<unsigned char>(seed * 31 + index)) {
      return false;
    }
  }
  return true;
}

struct Block {
  void* pointer;
  size_t size;
};

// Blocks of every size up to 600 bytes, a few of each, stamped; every one
// aligned for any type and holding its own pattern while the others are
// written (none overlaps another).
TEST(Memory, BlocksOfEverySizeAreAlignedAndApart) {
  std::vector<Block> blocks;
  for (unsigned round = 0; round < 3; round++) {
    for (size_t size = 1; size <= 600; size++) {
      void* pointer = std::malloc(size);
      ASSERT_NE(pointer, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(pointer) % alignof(std::max_align_t), 0u) << size;
      EXPECT_GE(malloc_usable_size(pointer), size);
      stamp(pointer, size, static_cast<unsigned>(blocks.size()));
      blocks.push_back({pointer, size});
    }
  }
  for (size_t index = 0; index < blocks.size(); index++) {
    EXPECT_TRUE(holds(blocks[index].pointer, blocks[index].size, static_cast<unsigned>(index))) << blocks[index].size;
    std::free(blocks[index].pointer);
  }
}

// A freed block is given out again; calloc clears it, and clears a fresh one.
TEST(Memory, CallocClearsReusedBlocks) {
  for (size_t size : {1u, 16u, 17u, 100u, 256u, 257u, 5000u}) {
    std::vector<void*> freed;
    for (int count = 0; count < 64; count++) {
      void* block = std::malloc(size);
      std::memset(block, 0xA5, size);
      freed.push_back(block);
    }
    for (void* block : freed) {
      std::free(block);
    }
    for (int count = 0; count < 128; count++) {
      auto* block = static_cast<unsigned char*>(std::calloc(1, size));
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(std::count(block, block + size, 0), static_cast<ptrdiff_t>(size)) << size;
    }
  }
}

// realloc keeps the text through growth from a small block to a large one
// and back, and through shrinking in place.
TEST(Memory, ReallocKeepsTheContents) {
  size_t size = 3;
  auto* block = static_cast<unsigned char*>(std::malloc(size));
  stamp(block, size, 7);
  for (size_t grown : {size_t{16}, size_t{17}, size_t{200}, size_t{256}, size_t{257}, size_t{70000}, size_t{100},
                       size_t{9}, size_t{40}}) {
    block = static_cast<unsigned char*>(std::realloc(block, grown));
    ASSERT_NE(block, nullptr);
    size_t kept = std::min(size, grown);
    EXPECT_TRUE(holds(block, kept, 7)) << size << " to " << grown;
    stamp(block, grown, 7);
    size = grown;
  }
  std::free(block);
}

// The edges the C library defines: free(NULL), realloc of NULL and to 0,
// malloc(0).
TEST(Memory, Edges) {
  std::free(nullptr);
  void* block = std::realloc(nullptr, 24);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::realloc(block, 0), nullptr);
  void* none = std::malloc(0);
  std::free(none);
}

// calloc and reallocarray of sizes that overflow.
TEST(Memory, SizesThatOverflow) {
  if (heap_is_the_sanitizers) {
    GTEST_SKIP() << "the heap is AddressSanitizer's";
  }
  // Sizes the compiler does not see, so that it does not warn.
  volatile size_t too_many = SIZE_MAX / 8;
  errno = 0;
  EXPECT_EQ(std::calloc(too_many, 16), nullptr);
  EXPECT_EQ(errno, ENOMEM);
  errno = 0;
  EXPECT_EQ(reallocarray(nullptr, too_many, 16), nullptr);
  EXPECT_EQ(errno, ENOMEM);
}

// Blocks of memalign and its kin, and those the C library allocates for
// itself, go back through free and realloc like any other.
TEST(Memory, BlocksOfTheCLibrary) {
  void* aligned = nullptr;
  ASSERT_EQ(posix_memalign(&aligned, 64, 48), 0);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 64, 0u);
  stamp(aligned, 48, 3);
  aligned = std::realloc(aligned, 4000);
  EXPECT_TRUE(holds(aligned, 48, 3));
  std::free(aligned);
  std::free(aligned_alloc(4096, 4096));
  std::free(memalign(32, 8));

  char* line = nullptr;
  size_t limit = 0;
  std::string text(1000, 'x');
  text += '\n';
  FILE* stream = fmemopen(text.data(), text.size(), "r");
  ASSERT_EQ(getline(&line, &limit, stream), 1001);
  EXPECT_EQ(std::string(line), text);
  std::fclose(stream);
  std::free(line);
}

// More small blocks of one size than fit in the first pages of their class.
TEST(Memory, ManyBlocksOfOneSize) {
  std::vector<void*> blocks(400000);
  for (size_t index = 0; index < blocks.size(); index++) {
    blocks[index] = std::malloc(16);
    stamp(blocks[index], 16, static_cast<unsigned>(index));
  }
  for (size_t index = 0; index < blocks.size(); index++) {
    ASSERT_TRUE(holds(blocks[index], 16, static_cast<unsigned>(index))) << index;
    std::free(blocks[index]);
  }
}

// Threads allocate, grow and free at once, each freeing some of the
// blocks another made.
TEST(Memory, Threads) {
  constexpr int thread_count = 6;
  constexpr int rounds = 20000;
  std::vector<std::vector<Block>> handed(thread_count);
  std::vector<std::thread> threads;
  std::vector<int> faults(thread_count);
  for (int number = 0; number < thread_count; number++) {
    threads.emplace_back([number, &handed, &faults] {
      std::vector<Block> live;
      for (int round = 0; round < rounds; round++) {
        size_t size = 1 + static_cast<size_t>(round * 7 + number) % 300;
        void* block = std::malloc(size);
        stamp(block, size, static_cast<unsigned>(number));
        live.push_back({block, size});
        if (round % 3 == 0) {
          Block& last = live.back();
          last.pointer = std::realloc(last.pointer, last.size * 2);
          stamp(last.pointer, last.size * 2, static_cast<unsigned>(number));
          last.size *= 2;
        }
        if (live.size() > 100) {
          Block oldest = live.front();
          live.erase(live.begin());
          faults[number] += !holds(oldest.pointer, oldest.size, static_cast<unsigned>(number));
          std::free(oldest.pointer);
        }
      }
      handed[number] = live;
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  for (int number = 0; number < thread_count; number++) {
    EXPECT_EQ(faults[number], 0) << number;
    // Freed by this thread, made by another.
    for (Block block : handed[number]) {
      EXPECT_TRUE(holds(block.pointer, block.size, static_cast<unsigned>(number)));
      std::free(block.pointer);
    }
  }
}

// A child forked while other threads allocate can allocate itself.
TEST(Memory, ForkWhileThreadsAllocate) {
  if (heap_is_the_sanitizers) {
    GTEST_SKIP() << "the heap is AddressSanitizer's";
  }
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int number = 0; number < 3; number++) {
    threads.emplace_back([&stop] {
      while (!stop) {
        void* volatile block = std::malloc(32);
        std::free(block);
      }
    });
  }
  for (int count = 0; count < 20; count++) {
    auto outcome = run_in_child([] {
      alarm(2);
      for (int index = 0; index < 1000; index++) {
        void* volatile block = std::malloc(32);
        std::free(block);
      }
      std::_Exit(0);
    });
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.exit_status, 0);
  }
  stop = true;
  for (auto& thread : threads) {
    thread.join();
  }
}

}  // namespace
