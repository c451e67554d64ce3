#include "base/arena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

/// `count` bytes of `fill` in the current region.
char* filled(std::size_t count, char fill) {
  auto* bytes = static_cast<char*>(arena_allocate(count, 1));
  std::memset(bytes, fill, count);
  return bytes;
}

}  // namespace

// What a step keeps (a message, a cached record) is made in a lasting scope
// inside its scratch scope: it must outlive the scratch region and the next
// step's reuse of that memory, blocks and large objects alike.
TEST(Arena, LastingObjectsOutliveTheScratchScopeAroundThem) {
  std::vector<char*> kept;
  for (std::size_t size : {std::size_t{24}, std::size_t{2} << 20}) {
    {
      Arena_Scratch_Scope scratch;
      filled(size, 's');
      {
        Arena_Lasting_Scope lasting;
        kept.push_back(filled(size, 'k'));
      }
      filled(size, 's');
    }
    Arena_Scratch_Scope next;
    filled(3 * size, 'n');
  }
  for (std::size_t index = 0; index < kept.size(); index++) {
    std::size_t size = index == 0 ? 24 : std::size_t{2} << 20;
    EXPECT_EQ(std::string(kept[index], size), std::string(size, 'k'));
  }
}
