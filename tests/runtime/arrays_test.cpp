// The Array primitives.
#include "runtime_test.h"

#include <cstdint>
#include <vector>

using namespace runtime_test;

namespace {

// Makes a number into an array element. The pointer is not dereferenced in these tests, so small
// values such as 7 will do.
void* word(uintptr_t value) { return reinterpret_cast<void*>(value); }

// Reads the array back through its size and fetch routines, so one comparison checks both length
// and contents.
std::vector<uintptr_t> words(Array array) {
  std::vector<uintptr_t> result;
  for (Unsigned index = 0; index < Array__size_get(array); index++) {
    result.push_back(reinterpret_cast<uintptr_t>(Array__fetch1(array, index)));
  }
  return result;
}

Array array_of(const std::vector<uintptr_t>& values) {
  Array array = Array__new();
  for (uintptr_t value : values) {
    Array__append(array, word(value));
  }
  return array;
}

// The limit starts at 1 and doubles when full, so 5 appends take it through 2 and 4 to 8.
TEST(Array_Growth, AppendDoublesTheLimitFromOne) {
  struct Case {
    unsigned appends;
    Unsigned limit;
  };
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{5, 8}, Case{9, 16}}) {
    std::vector<uintptr_t> values;
    for (unsigned index = 0; index < c.appends; index++) {
      values.push_back(100 + index);
    }
    Array array = array_of(values);
    EXPECT_EQ(array->limit, c.limit) << c.appends << " appends";
    EXPECT_EQ(words(array), values);
  }
}

TEST(Array_Growth, RangeInsertIntoANewArray) {
  Array array = Array__new();
  Array__range_insert(array, 0, 10, word(7));
  // 16 is the first limit reached by doubling from 1 that holds 10 elements.
  EXPECT_EQ(array->limit, 16u);
  EXPECT_EQ(words(array), std::vector<uintptr_t>(10, 7));
}

TEST(Array_Edit, RangeInsertMovesTheTailUp) {
  Array array = array_of({0, 1, 2, 3});
  Array__range_insert(array, 1, 2, word(9));
  EXPECT_EQ(words(array), (std::vector<uintptr_t>{0, 9, 9, 1, 2, 3}));
  // Position 6 equals the size, so this adds at the end. The next call has a count of 0, which is
  // why 5 is absent from the expected list.
  Array__range_insert(array, 6, 1, word(8));
  Array__range_insert(array, 0, 0, word(5));
  EXPECT_EQ(words(array), (std::vector<uintptr_t>{0, 9, 9, 1, 2, 3, 8}));
}

TEST(Array_Edit, RangeDeleteClosesTheHole) {
  Array array = array_of({0, 1, 2, 3, 4, 5});
  Array__range_delete(array, 1, 2);
  EXPECT_EQ(words(array), (std::vector<uintptr_t>{0, 3, 4, 5}));
  // A count of 0 is accepted even at the size, where there is no element.
  Array__range_delete(array, 4, 0);
  Array__range_delete(array, 0, 4);
  EXPECT_EQ(words(array), std::vector<uintptr_t>{});
  // Six appends raised the limit to 8, and deleting everything does not lower it.
  EXPECT_EQ(array->limit, 8u);
}

TEST(Array_Edit, StoreEraseAndTrim) {
  Array array = array_of({0, 1, 2});
  Array__store1(array, 1, word(42));
  EXPECT_EQ(words(array), (std::vector<uintptr_t>{0, 42, 2}));
  Array__trim(array, 3);
  EXPECT_EQ(Array__size_get(array), 3u) << "trimming to the size changes nothing";
  Array__trim(array, 1);
  EXPECT_EQ(words(array), std::vector<uintptr_t>{0});
  Array__erase(array);
  EXPECT_EQ(Array__size_get(array), 0u);
  EXPECT_EQ(array->limit, 4u);
}

TEST(Array_Edit, TransferIsOverlapSafe) {
  Array up = array_of({0, 1, 2, 3, 4, 5, 6, 7});
  // Source 0 to 3 overlaps target 2 to 5. A front-to-back copy would reread overwritten slots and
  // leave 0, 1 at positions 4 and 5 instead of 2, 3.
  Array__transfer(up, 2, up, 0, 4);
  EXPECT_EQ(words(up), (std::vector<uintptr_t>{0, 1, 0, 1, 2, 3, 6, 7}));
  Array down = array_of({0, 1, 2, 3, 4, 5, 6, 7});
  // The opposite overlap: here a back-to-front copy would go wrong, giving 4, 5, 4, 5 at the
  // front.
  Array__transfer(down, 0, down, 2, 4);
  EXPECT_EQ(words(down), (std::vector<uintptr_t>{2, 3, 4, 5, 4, 5, 6, 7}));
  Array other = array_of({10, 11});
  Array__transfer(other, 0, down, 6, 2);
  EXPECT_EQ(words(other), (std::vector<uintptr_t>{6, 7}));
  // Both positions equal their array's size, which is allowed because nothing is moved.
  Array__transfer(other, 2, down, 8, 0);
}

TEST(Array_Failures, BadIndexOrRange) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"fetch at the size",
       [] {
         Array__fetch1(array_of({1, 2}), 2);
       }},
      {"fetch from a new array", [] { Array__fetch1(Array__new(), 0); }},
      {"store at the size", [] { Array__store1(array_of({1}), 1, word(0)); }},
      {"insert above the size", [] { Array__range_insert(array_of({1}), 2, 1, word(0)); }},
      {"insert past 32 bits", [] { Array__range_insert(array_of({1}), 0, UINT32_MAX, word(0)); }},
      {"delete beyond the size",
       [] {
         Array__range_delete(array_of({1, 2}), 1, 2);
       }},
      {"delete a wrapping range",
       [] {
         // In 32 bits 1 + UINT32_MAX wraps to 0, so a range check that simply adds start and count
         // would let this through.
         Array__range_delete(array_of({1, 2}), 1, UINT32_MAX);
       }},
      {"transfer beyond the target",
       [] {
         Array__transfer(array_of({1}), 0, array_of({1, 2}), 0, 2);
       }},
      {"transfer beyond the source",
       [] {
         Array__transfer(array_of({1, 2}), 0, array_of({1}), 0, 2);
       }},
      {"trim above the size", [] { Array__trim(array_of({1}), 2); }},
  };
  for (const auto& [name, body] : cases) {
    // Adds the case name to any failure message, since all cases share the check below.
    SCOPED_TRACE(name);
    expect_runtime_failure("Array", body);
  }
}

}  // namespace
