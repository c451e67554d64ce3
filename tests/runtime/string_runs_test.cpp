// The editing routines that copy whole runs of bytes, each checked against
// the byte-wise editing through the primitives that it stands for: same
// text, same gap, same limit, for every gap position and range.
#include "runtime_test.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

using namespace runtime_test;

namespace {

// A buffered string holding `bytes`, with room `limit` and its gap at `gap`.
String laid_out(const std::string& bytes, Unsigned limit, Unsigned gap) {
  String string = String__new();
  // The room is set while the string is still empty, so `bytes` may fill it exactly (limit 7 for 7
  // bytes), and appends that fit leave it unchanged.
  String__Realloc(string, limit);
  for (char byte : bytes) {
    Character__buffer_append(static_cast<unsigned char>(byte), string);
  }
  // The appends leave the gap at the end of the text, so it is moved last; `gap` may be at most
  // the size.
  String__gap_set(string, gap);
  return string;
}

// Everything the editing leaves observable: the text, the gap, the limit.
std::tuple<std::string, Unsigned, Unsigned> state(String string) {
  // The front size is the offset of the gap, so a routine that builds the right text but leaves
  // another gap or limit still compares unequal.
  return {text(string), String__front_size_get(string), String__limit_get(string)};
}

// Insertion as the byte-wise editing does it: zero bytes, then one fetch
// and one store per byte (a string inserted into itself finds its bytes
// from `to_offset` on `count` bytes further up).
void insert_bytewise(String to_string, Unsigned to_offset, String from_string, Unsigned from_offset, Unsigned count) {
  String__range_nulls_insert(to_string, to_offset, count);
  for (Unsigned index = 0; index < count; index++) {
    Unsigned from_index = from_offset + index;
    if (to_string == from_string && from_index >= to_offset) {
      // Opening the space has moved these source bytes up. When "abcdefg" takes 3 bytes from
      // offset 1 at offset 2, it first becomes "ab", three zero bytes, "cdefg": b is still at 1,
      // but c and d are now at 5 and 6, and the result is "abbcdcdefg".
      from_index += count;
    }
    String__store1(to_string, to_offset + index, String__fetch1(from_string, from_index));
  }
}

const std::string target_text = "abcdefg";
const std::string source_text = "0123456789";

TEST(String_Runs, RangeInsertFromAnotherStringAtEveryGapAndRange) {
  // With 7 bytes in place, limit 7 is full, 8 takes one more byte and 32 holds even the longest
  // insertion, 7 + 10 = 17, so insertions with and without growth both occur.
  for (Unsigned limit : {7u, 8u, 32u}) {
    for (Unsigned gap = 0; gap <= target_text.size(); gap++) {
      // The source gap lies at the start, inside and at the end: the copied range is in one piece,
      // or, with the gap at 4, may straddle both.
      for (Unsigned source_gap : {0u, 4u, 10u}) {
        for (Unsigned to_offset = 0; to_offset <= target_text.size(); to_offset++) {
          for (Unsigned from_offset = 0; from_offset <= source_text.size(); from_offset++) {
            for (Unsigned count = 0; from_offset + count <= source_text.size(); count++) {
              String source = laid_out(source_text, 16, source_gap);
              String fast = laid_out(target_text, limit, gap);
              String slow = laid_out(target_text, limit, gap);
              String__range_insert(fast, to_offset, source, from_offset, count);
              insert_bytewise(slow, to_offset, source, from_offset, count);
              ASSERT_EQ(state(fast), state(slow))
                  << limit << " " << gap << " " << source_gap << " " << to_offset << " " << from_offset << " " << count;
              ASSERT_EQ(text(source), source_text);
            }
          }
        }
      }
    }
  }
}

TEST(String_Runs, RangeInsertOfAStringIntoItself) {
  for (Unsigned gap = 0; gap <= target_text.size(); gap++) {
    for (Unsigned to_offset = 0; to_offset <= target_text.size(); to_offset++) {
      for (Unsigned from_offset = 0; from_offset <= target_text.size(); from_offset++) {
        for (Unsigned count = 0; from_offset + count <= target_text.size(); count++) {
          // There is room for one more byte, so from count 2 on the string must grow while it is
          // also the source. The source range may lie before, after or across the insertion point.
          String fast = laid_out(target_text, 8, gap);
          String slow = laid_out(target_text, 8, gap);
          String__range_insert(fast, to_offset, fast, from_offset, count);
          insert_bytewise(slow, to_offset, slow, from_offset, count);
          ASSERT_EQ(state(fast), state(slow)) << gap << " " << to_offset << " " << from_offset << " " << count;
        }
      }
    }
  }
  String doubled = buffered("abc");
  // The size has to be taken before the text grows: three bytes are appended, not the bytes that
  // the append itself has just added.
  String__string_append(doubled, doubled);
  EXPECT_EQ(text(doubled), "abcabc");
}

TEST(String_Runs, StringAppendOfEverySizeFormAndGap) {
  // Sources of 0 to 20 bytes, literals and buffered strings with the gap
  // anywhere, appended to targets whose gap lies anywhere and whose room
  // may not hold them.
  for (Unsigned size = 0; size <= 20; size++) {
    // Up to 10 bytes are a prefix of the digits, and longer texts are filled up with x: size 12
    // gives "0123456789xx".
    std::string bytes = source_text.substr(0, size < 10 ? size : 10) + std::string(size < 10 ? 0 : size - 10, 'x');
    std::vector<String> sources = {literal(bytes)};
    for (Unsigned gap = 0; gap <= size; gap++) {
      sources.push_back(laid_out(bytes, 32, gap));
    }
    for (String source : sources) {
      // Limit 8 takes one more byte and then must grow, while 32 holds even 7 + 20 = 27 bytes.
      for (Unsigned limit : {8u, 32u}) {
        for (Unsigned gap = 0; gap <= target_text.size(); gap++) {
          String fast = laid_out(target_text, limit, gap);
          String slow = laid_out(target_text, limit, gap);
          String__string_append(fast, source);
          insert_bytewise(slow, target_text.size(), source, 0, size);
          ASSERT_EQ(state(fast), state(slow)) << size << " " << limit << " " << gap;
        }
      }
    }
  }
}

TEST(String_Runs, AppendsFromLiteralsAndBufferedStrings) {
  String source = laid_out(source_text, 16, 3);
  String fast = laid_out(target_text, 8, 2);
  String slow = laid_out(target_text, 8, 2);
  String__string_append(fast, source);
  insert_bytewise(slow, target_text.size(), source, 0, source_text.size());
  EXPECT_EQ(state(fast), state(slow));
  String__range_append(fast, literal("xyz"), 1, 2);
  // The size is read before the insertion, so the two bytes y and z go in at offset 17, after the
  // ten digits.
  insert_bytewise(slow, String__size_get(slow), literal("xyz"), 1, 2);
  EXPECT_EQ(state(fast), state(slow));
  EXPECT_EQ(text(fast), "abcdefg0123456789yz");
}

TEST(String_Runs, CharacterAppendGrowsAndMovesTheGapAsAnInsertAtTheEnd) {
  for (Unsigned limit : {7u, 8u}) {
    for (Unsigned gap = 0; gap <= target_text.size(); gap++) {
      String fast = laid_out(target_text, limit, gap);
      String slow = laid_out(target_text, limit, gap);
      // The low byte alone is stored: 0x178 appends 0x78, an 'x'. With limit 7 the full buffer
      // must grow; with 8 the append fills it exactly.
      String__character_append(fast, 0x178);
      String__range_nulls_insert(slow, target_text.size(), 1);
      String__store1(slow, target_text.size(), 0x178);
      ASSERT_EQ(state(fast), state(slow)) << limit << " " << gap;
    }
  }
  String string = String__new();
  // Nine appends outgrow the first room of 4 and then 8, which leaves a limit of 16.
  for (Character character = 'a'; character < 'a' + 9; character++) {
    String__character_append(string, character);
  }
  EXPECT_EQ(text(string), "abcdefghi");
  EXPECT_EQ(String__limit_get(string), 16u);
}

TEST(String_Runs, TrimKeepsOrDeletesTheEnd) {
  for (Unsigned new_size = 0; new_size <= target_text.size() + 1; new_size++) {
    String string = laid_out(target_text, 8, 3);
    String__trim(string, new_size);
    EXPECT_EQ(text(string), target_text.substr(0, new_size)) << new_size;
    // Deleting bytes puts the gap at the new end: size 5 moves it from 3 to 5, and size 2 moves it
    // to 2. Sizes 7 and 8 delete nothing, so it stays at 3.
    Unsigned gap = new_size == 0 ? 0 : new_size < target_text.size() ? new_size : 3;
    EXPECT_EQ(String__front_size_get(string), gap) << new_size;
  }
  String abc = literal("abc");
  // A literal is left whole by a trim to 0, just as by a trim to its own size. A trim to 1 is a
  // failure instead, as the misuse test below shows.
  String__trim(abc, 0);
  String__trim(abc, 3);
  EXPECT_EQ(text(abc), "abc");
}

TEST(String_Runs, PercentFindOnBothPiecesOfTheGap) {
  const std::string format = "a%b%%c";
  for (Unsigned gap = 0; gap <= format.size(); gap++) {
    String string = laid_out(format, 8, gap);
    for (Unsigned index = 0; index <= format.size() + 2; index++) {
      size_t found = index < format.size() ? format.find('%', index) : std::string::npos;
      // Without a '%' from `index` on, the answer is the size, or `index` itself when that lies
      // beyond the size: 2 gives 3, 5 gives 6 and 8 gives 8.
      Unsigned expected = found != std::string::npos ? static_cast<Unsigned>(found)
                          : index > format.size()    ? index
                                                     : static_cast<Unsigned>(format.size());
      EXPECT_EQ(String__percent_find(string, index), expected) << gap << " " << index;
    }
  }
  EXPECT_EQ(String__percent_find(literal("50%"), 0), 2u);
  EXPECT_EQ(String__percent_find(String__null, 0), 0u);
}

TEST(String_Runs, DigitsAppendInEachRadix) {
  const struct {
    Long_Unsigned number;
    Long_Unsigned radix;
    const char* digits;
  } cases[] = {
      {0, 10, "0"},
      {255, 16, "ff"},
      {8, 8, "10"},
      {1234567, 10, "1234567"},
      {UINT64_MAX, 10, "18446744073709551615"},
      {UINT64_MAX, 2, "1111111111111111111111111111111111111111111111111111111111111111"},
  };
  for (const auto& c : cases) {
    String string = buffered("-");
    String__digits_append(string, c.number, c.radix);
    EXPECT_EQ(text(string), std::string("-") + c.digits);
    EXPECT_EQ(String__front_size_get(string), String__size_get(string));
  }
}

TEST(String_Runs, MisuseFailsAsTheByteWiseEditing) {
  // A source range past its end fails on the fetch past the end, a
  // literal target on the insertion.
  Child_Outcome fetch = run_in_child([] { String__fetch1(literal("xyz"), 3); });
  for (Unsigned to_offset : {0u, 2u}) {
    Child_Outcome insert =
        run_in_child([to_offset] { String__range_insert(buffered("ab"), to_offset, literal("xyz"), 2, 2); });
    EXPECT_EQ(insert.signal, SIGABRT);
    EXPECT_EQ(insert.err, fetch.err);
  }
  // Two equal messages prove little if both are wrong, so the reference message is itself checked
  // to be a runtime failure.
  EXPECT_TRUE(is_runtime_failure(fetch.err, "String")) << fetch.err;
  expect_runtime_failure("String", [] { String__string_append(literal("ab"), buffered("c")); });
  expect_runtime_failure("String", [] { String__character_append(literal("ab"), 'c'); });
  expect_runtime_failure("String", [] { String__trim(literal("abc"), 1); });
}

}  // namespace
