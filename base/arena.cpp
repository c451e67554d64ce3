#include "base/arena.h"

#include <cstdint>
#include <cstdlib>

#include "base/fail.h"

namespace {

constexpr std::size_t block_size = std::size_t{1} << 20;

/// Each block starts with a pointer to the block made before it.
struct Block_Chain {
  void* newest = nullptr;
  char* cursor = nullptr;
  char* limit = nullptr;
};

Block_Chain lasting;
Block_Chain scratch;
/// The chain that allocations come from.
Block_Chain* current = &lasting;

char* block_allocate(Block_Chain& chain, std::size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr) {
    fail("Memory", __FILE_NAME__, __LINE__);
  }
  *static_cast<void**>(block) = chain.newest;
  chain.newest = block;
  return static_cast<char*>(block) + sizeof(std::max_align_t);
}

/// Frees every block of `chain`; what was in them is gone.
void chain_free(Block_Chain& chain) {
  while (chain.newest != nullptr) {
    void* older = *static_cast<void**>(chain.newest);
    std::free(chain.newest);
    chain.newest = older;
  }
  chain.cursor = chain.limit = nullptr;
}

}  // namespace

void* arena_allocate(std::size_t size, std::size_t alignment) {
  Block_Chain& chain = *current;
  auto address = reinterpret_cast<std::uintptr_t>(chain.cursor);
  auto aligned = (address + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1);
  if (chain.cursor == nullptr || aligned + size > reinterpret_cast<std::uintptr_t>(chain.limit)) {
    if (size > block_size / 4) {
      // A large object gets a block of its own; the current block stays in use.
      return block_allocate(chain, sizeof(std::max_align_t) + size);
    }
    chain.cursor = block_allocate(chain, block_size);
    chain.limit = chain.cursor + block_size - sizeof(std::max_align_t);
    aligned = reinterpret_cast<std::uintptr_t>(chain.cursor);
  }
  chain.cursor = reinterpret_cast<char*>(aligned + size);
  return reinterpret_cast<void*>(aligned);
}

Arena_Scratch_Scope::Arena_Scratch_Scope() {
  ZRCC_ASSERT(current == &lasting && scratch.newest == nullptr);
  current = &scratch;
}

Arena_Scratch_Scope::~Arena_Scratch_Scope() {
  current = &lasting;
  chain_free(scratch);
}

Arena_Lasting_Scope::Arena_Lasting_Scope() : was_scratch_(current == &scratch) { current = &lasting; }

Arena_Lasting_Scope::~Arena_Lasting_Scope() {
  if (was_scratch_) current = &scratch;
}
