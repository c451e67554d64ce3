// The two memory forms of String and the primitives that know them.
#include "runtime_test.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace runtime_test;

namespace {

// A string constant exactly as generated C writes it.
String constant(const char* bytes) { return (String)bytes; }

// This is meaningful for a buffered string alone: a literal has its text where these fields would
// lie, and nothing here checks the form.
String__Header* header(String string) { return &string->header; }

// The gap buffer seen raw: the front piece, then the back piece.
std::string raw_pieces(String string) {
  String__Header* h = header(string);
  auto* buffer = reinterpret_cast<const char*>(h->buffer);
  Unsigned back = h->total_size - h->front_size;
  // The back piece ends where the room ends, so it starts at limit - back: front 3, size 8 and
  // limit 20 put it at 15. The "|" marks the gap in the result.
  return std::string(buffer, h->front_size) + "|" + std::string(buffer + h->limit - back, back);
}

TEST(String_Forms, LiteralIsLengthBytesAndTerminator) {
  // \003 is the length byte. An octal escape ends after three digits, whereas a hexadecimal one
  // would swallow a, b and c as further digits. The zero byte that C puts after the constant is
  // the terminator.
  String abc = constant("\003abc");
  EXPECT_TRUE(String__is_literal(abc));
  EXPECT_FALSE(String__is_buffered(abc));
  EXPECT_EQ(String__size_get(abc), 3u);
  EXPECT_EQ(String__limit_get(abc), 3u);
  EXPECT_EQ(String__front_size_get(abc), 3u);
  EXPECT_EQ(text(abc), "abc");
  // A literal already ends in a zero byte, so its C view is the text itself, right after the
  // length byte, with no copy made.
  EXPECT_EQ(String__Unix(abc), reinterpret_cast<char*>(abc) + 1);
  EXPECT_STREQ(String__Unix(abc), "abc");
  EXPECT_EQ(sizeof(String__Literal), 1u) << "the bytes follow the length directly";
}

TEST(String_Forms, NullIsTheAllZeroEmptyLiteral) {
  EXPECT_EQ(String__null, &String__Initial);
  EXPECT_TRUE(String__is_literal(String__null));
  EXPECT_EQ(String__size_get(String__null), 0u);
  EXPECT_STREQ(String__Unix(String__null), "");
  auto* bytes = reinterpret_cast<const unsigned char*>(&String__Initial);
  EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + sizeof String__Initial),
            std::vector<unsigned char>(sizeof String__Initial, 0));
  // The null string is one shared object, so erasing it has to leave it as it is.
  String__erase(String__null);
  EXPECT_EQ(String__size_get(String__null), 0u);
}

TEST(String_Forms, NewStringIsAnEmptyBufferedHeader) {
  String string = String__new();
  // The first byte, where a literal keeps its length, holds 255 as the mark of the buffered form.
  EXPECT_EQ(reinterpret_cast<unsigned char*>(string)[0], 255);
  EXPECT_TRUE(String__is_buffered(string));
  EXPECT_EQ(header(string)->limit, 4u);
  EXPECT_EQ(header(string)->front_size, 0u);
  EXPECT_EQ(header(string)->total_size, 0u);
  EXPECT_EQ(String__size_get(string), 0u);
  EXPECT_EQ(String__limit_get(string), 4u);
  EXPECT_EQ(String__front_size_get(string), 0u);
}

TEST(String_Forms, HeaderFieldsInOrder) {
  // The size byte must come first, since the form is read from it before the rest of the layout is
  // known. The later fields are checked mainly for their order, as exact offsets depend on the
  // size of a pointer.
  EXPECT_EQ(offsetof(String__Header, size), 0u);
  EXPECT_EQ(offsetof(String__Header, data), 1u);
  EXPECT_GE(offsetof(String__Header, buffer), 4u);
  EXPECT_LT(offsetof(String__Header, buffer), offsetof(String__Header, limit));
  EXPECT_LT(offsetof(String__Header, limit), offsetof(String__Header, front_size));
  EXPECT_LT(offsetof(String__Header, front_size), offsetof(String__Header, total_size));
}

TEST(String_Forms, MarkerByteDecidesTheForm) {
  for (unsigned first : {0u, 1u, 254u, 255u}) {
    // The bytes are viewed as a String__Union, whose header holds a pointer, so they need a
    // pointer's alignment.
    alignas(8) unsigned char bytes[sizeof(String__Union)] = {};
    bytes[0] = static_cast<unsigned char>(first);
    String string = reinterpret_cast<String>(bytes);
    EXPECT_EQ(String__is_buffered(string), first == 255) << first;
    EXPECT_EQ(String__is_literal(string), first != 255) << first;
  }
}

TEST(String_Forms, ErasingKeepsTheStorage) {
  String string = buffered("abcdefghi");
  String__erase(string);
  EXPECT_EQ(String__size_get(string), 0u);
  EXPECT_EQ(String__front_size_get(string), 0u);
  // Nine bytes had taken the room from 4 over 8 to 16; erasing resets the size and the gap but
  // gives no room back.
  EXPECT_EQ(String__limit_get(string), 16u);
}

TEST(String_Growth, LimitDoublesFromFour) {
  struct Case {
    unsigned appends;
    Unsigned limit;
  };
  // A full buffer grows on the next append, not before: 4 and 8 bytes still fit limits 4 and 8,
  // while the 5th, 9th and 17th byte each double the limit.
  for (Case c : {Case{0, 4}, Case{4, 4}, Case{5, 8}, Case{8, 8}, Case{9, 16}, Case{17, 32}}) {
    String string = String__new();
    for (unsigned index = 0; index < c.appends; index++) {
      Character__buffer_append('a' + index % 26, string);
    }
    EXPECT_EQ(String__limit_get(string), c.limit) << c.appends << " appends";
    EXPECT_EQ(String__size_get(string), c.appends);
    EXPECT_EQ(String__front_size_get(string), c.appends) << "appends keep the gap at the end";
  }
}

TEST(String_Growth, InsertMayFillTheBufferExactly) {
  String string = String__new();
  String__range_nulls_insert(string, 0, 4);
  EXPECT_EQ(String__limit_get(string), 4u);
  EXPECT_EQ(text(string), std::string(4, '\0'));
  String__range_nulls_insert(string, 2, 13);
  EXPECT_EQ(String__limit_get(string), 32u) << "doubled until 17 bytes fit";
  EXPECT_EQ(String__front_size_get(string), 15u) << "the gap lies after the inserted bytes";
}

TEST(String_Gap, InsertedTextReadsInOrderWhateverTheGap) {
  String string = buffered("abcdef");
  // The insertion opens the space with a zero byte and the store then fills it. The gap ends up
  // behind the new byte, at 2 + 1 = 3.
  String__range_nulls_insert(string, 2, 1);
  String__store1(string, 2, 'X');
  EXPECT_EQ(String__front_size_get(string), 3u);
  EXPECT_EQ(text(string), "abXcdef");
  for (Unsigned gap = 0; gap <= 7; gap++) {
    String__gap_set(string, gap);
    EXPECT_EQ(String__front_size_get(string), gap);
    EXPECT_EQ(text(string), "abXcdef") << "gap " << gap;
    EXPECT_EQ(raw_pieces(string), std::string("abXcdef").insert(gap, "|")) << "gap " << gap;
  }
  // The loop above climbs one byte at a time; these positions make the gap jump both ways across
  // several bytes.
  for (Unsigned gap : {5u, 1u, 6u, 0u}) {
    String__gap_set(string, gap);
    EXPECT_EQ(raw_pieces(string), std::string("abXcdef").insert(gap, "|"));
  }
}

TEST(String_Gap, DeleteLeavesTheGapAtTheOffset) {
  String string = buffered("abcdef");
  String__range_delete(string, 1, 3);
  EXPECT_EQ(text(string), "aef");
  EXPECT_EQ(String__front_size_get(string), 1u);
  EXPECT_EQ(raw_pieces(string), "a|ef");
  // Deleting nothing is allowed even at offset 3, the size of the text.
  String__range_delete(string, 3, 0);
  EXPECT_EQ(text(string), "aef");
  String__range_delete(string, 0, 3);
  EXPECT_EQ(text(string), "");
  EXPECT_EQ(String__limit_get(string), 8u);
}

TEST(String_Gap, ReallocKeepsTheBackPieceAtTheEnd) {
  String string = buffered("abcdefgh");
  String__gap_set(string, 3);
  String__Realloc(string, 20);
  EXPECT_EQ(String__limit_get(string), 20u);
  EXPECT_EQ(raw_pieces(string), "abc|defgh");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header(string)->buffer) + 15, 5), "defgh");
  // This is one more than the 8 bytes held, since a room equal to the size is refused, as
  // String_Failures shows. The back piece has to come down from offset 15 to 9 - 5 = 4, which
  // leaves a gap of one byte.
  String__Realloc(string, 9);
  EXPECT_EQ(String__limit_get(string), 9u);
  EXPECT_EQ(raw_pieces(string), "abc|defgh");
  String__Realloc(string, 9);
  EXPECT_EQ(text(string), "abcdefgh");
}

TEST(String_Gap, StoreKeepsTheLowByte) {
  String string = buffered("abc");
  String__gap_set(string, 1);
  // Offset 2 lies behind the gap at 1, so the store has to reach into the back piece.
  String__store1(string, 2, 0x15A);
  EXPECT_EQ(String__fetch1(string, 2), 0x5Au);
  String copy = literal("xyz");
  // Overwriting a byte within the size is allowed in a literal, unlike inserting, deleting or
  // setting the gap, which fail.
  String__store1(copy, 1, 'Y');
  EXPECT_EQ(text(copy), "xYz");
}

TEST(String_Copies, ReadOnlyCopyIsALiteralUpTo254Bytes) {
  // 254 is the longest length that a literal can hold, because 255 in the first byte marks the
  // buffered form. The sizes 254 and 255 therefore lie on either side of the switch between the
  // two.
  for (size_t size : {0u, 1u, 254u, 255u, 300u}) {
    std::string bytes;
    for (size_t index = 0; index < size; index++) {
      bytes += static_cast<char>(index * 7);
    }
    String original = buffered(bytes);
    // With the gap in the middle, the copy has to join two separate pieces.
    String__gap_set(original, static_cast<Unsigned>(size / 2));
    String copy = String__read_only_copy(original);
    ASSERT_NE(copy, original);
    auto* copy_bytes = reinterpret_cast<unsigned char*>(copy);
    if (size <= 254) {
      EXPECT_EQ(copy_bytes[0], size);
      EXPECT_EQ(std::string(reinterpret_cast<char*>(copy_bytes) + 1, size), bytes);
      EXPECT_EQ(copy_bytes[size + 1], 0) << "terminator";
    } else {
      EXPECT_TRUE(String__is_buffered(copy)) << size;
    }
    EXPECT_EQ(text(copy), bytes);
    // The original is changed by growing and by overwriting, which exposes a copy that shares its
    // storage.
    Character__buffer_append('!', original);
    if (size > 0) {
      String__store1(original, 0, 'Q');
    }
    EXPECT_EQ(text(copy), bytes) << "later changes of the original do not show";
  }
}

TEST(String_Copies, ReadOnlyCopyOfALiteralIsItself) {
  String abc = constant("\003abc");
  EXPECT_EQ(String__read_only_copy(abc), abc);
  EXPECT_EQ(String__read_only_copy(String__null), String__null);
}

TEST(String_Copies, WritableCopyOfEitherForm) {
  String from_literal = String__writable_copy(constant("\003abc"));
  EXPECT_TRUE(String__is_buffered(from_literal));
  EXPECT_EQ(text(from_literal), "abc");
  // The explicit length 6 keeps the zero byte and the text after it, which a plain C string would
  // lose.
  String original = buffered(std::string("de\0fgh", 6));
  String__gap_set(original, 2);
  String copy = String__writable_copy(original);
  EXPECT_EQ(text(copy), std::string("de\0fgh", 6));
  Character__buffer_append('!', copy);
  EXPECT_EQ(text(original), std::string("de\0fgh", 6));
}

TEST(String_Unix, FullBufferGrowsByFour) {
  String string = buffered("abcdefgh");
  String__gap_set(string, 2);
  ASSERT_EQ(String__limit_get(string), 8u);
  // Eight bytes fill the room and the C view needs a terminator, so the buffer grows to 12, by
  // four instead of doubling. The view points into the buffer itself, so it goes stale once an
  // edit moves that buffer.
  char* view = String__Unix(string);
  EXPECT_EQ(String__limit_get(string), 12u);
  EXPECT_EQ(view, reinterpret_cast<char*>(header(string)->buffer));
  EXPECT_EQ(String__front_size_get(string), 8u) << "the whole text becomes the front piece";
  EXPECT_STREQ(view, "abcdefgh");
  String__Unix(string);
  EXPECT_EQ(String__limit_get(string), 12u) << "a buffer with room does not grow";
}

TEST(String_Unix, AppendFromCText) {
  String string = String__new();
  String__unix_append(string, const_cast<char*>("hello"));
  String__unix_append(string, const_cast<char*>(""));
  String__unix_append(string, const_cast<char*>(" world"));
  EXPECT_EQ(text(string), "hello world");
  // The C view lies inside the buffer that the append moves.
  String__unix_append(string, String__Unix(string));
  EXPECT_EQ(text(string), "hello worldhello world");
}

TEST(String_Conversion, DecimalTextToDouble) {
  struct Case {
    const char* text;
    double value;
  };
  // Leading spaces are skipped, reading stops at the first character that does not fit, and text
  // without a number gives 0. The values are exact in both float and double, so they can be
  // compared for equality.
  for (Case c : {Case{"3.25", 3.25}, Case{"  -1e3x", -1000.0}, Case{"", 0.0}, Case{"abc", 0.0}}) {
    EXPECT_EQ(String__double_convert(buffered(c.text)), c.value) << c.text;
    EXPECT_EQ(String__double_convert(literal(c.text)), c.value) << c.text;
    EXPECT_EQ(String__float_convert(buffered(c.text)), static_cast<float>(c.value));
  }
}

TEST(String_Visual_Escape, GroupsEscapesBetweenBackslashes) {
  struct Case {
    std::string bytes;
    std::string escaped;
    bool open;
  };
  // Neighbouring escapes share one group. In the first case a backslash opens the group before n,
  // a comma joins t to it, and the plain b first writes the closing backslash. When the input ends
  // inside a group nothing closes it, and `open` is true.
  const Case cases[] = {
      {"a\n\tb", "a\\n,t\\b", false},
      {"\"'\\", "\\dq,sq,bsl", true},
      {"\x01"
       "2",
       "\\1\\2", false},
      {"\xff", "\\255", true},
      {"x\r", "x\\cr", true},
      {std::string("\0", 1), "\\0", true},
      {"\x7f ~", "\\127\\ ~", false},
      {"plain text", "plain text", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    String out = String__new();
    Logical mode = 0;
    for (char byte : c.bytes) {
      // The mode that one call returns must go into the next, as it carries whether a group is
      // open. The cast keeps byte 0xFF at 255, where a signed char would pass a negative value.
      mode = String__visual_character_append(out, mode, static_cast<unsigned char>(byte));
    }
    EXPECT_EQ(text(out), c.escaped);
    EXPECT_EQ(mode != 0, c.open) << c.escaped;
  }
}

// A buffered string holding `bytes` with its gap after `gap` of them.
String buffered_with_gap(const std::string& bytes, Unsigned gap) {
  String string = buffered(bytes);
  String__gap_set(string, gap);
  return string;
}

TEST(String_Table_Hash, EqualTextsHashAlikeInEveryFormAndGap) {
  // Up to 20 bytes: words that straddle the two pieces at every offset.
  std::string bytes;
  for (char byte = 'a'; bytes.size() <= 20; byte++) {
    // The literal gives the reference value. If the gap could change the hash, a table would miss
    // a key whose text is equal but split elsewhere.
    Unsigned expected = String__table_hash(literal(bytes));
    for (Unsigned gap = 0; gap <= bytes.size(); gap++) {
      EXPECT_EQ(String__table_hash(buffered_with_gap(bytes, gap)), expected) << bytes.size() << " bytes, gap " << gap;
    }
    bytes += byte;
  }
  // Trailing zero bytes and the length count.
  EXPECT_NE(String__table_hash(literal(std::string("a\0", 2))), String__table_hash(literal("a")));
  EXPECT_NE(String__table_hash(literal(std::string(8, '\0'))), String__table_hash(literal("")));
}

TEST(String_Equal, EveryFormAndGapAndEachDifferingByte) {
  // Up to 20 bytes: the word-wise comparisons of short texts, with the
  // pieces of buffered texts split at every gap.
  std::string bytes;
  for (char byte = 'a'; bytes.size() <= 20; byte++) {
    std::vector<String> forms = {literal(bytes)};
    for (Unsigned gap = 0; gap <= bytes.size(); gap++) {
      // This fixes the indexing used below: forms[0] is the literal and forms[1 + gap] the
      // buffered string with that gap.
      forms.push_back(buffered_with_gap(bytes, gap));
    }
    for (String form1 : forms) {
      for (String form2 : forms) {
        EXPECT_TRUE(String__equal(form1, form2)) << bytes;
      }
    }
    for (std::size_t at = 0; at < bytes.size(); at++) {
      std::string other = bytes;
      other[at] = '*';
      // The gap goes before the whole text, right before the differing byte and after the whole
      // text, so that byte is met in the back piece and in the front piece.
      for (Unsigned gap : {Unsigned{0}, static_cast<Unsigned>(at), static_cast<Unsigned>(bytes.size())}) {
        EXPECT_FALSE(String__equal(forms[1 + gap], literal(other))) << bytes << " at " << at;
        EXPECT_FALSE(String__equal(buffered_with_gap(other, gap), forms[0])) << bytes << " at " << at;
      }
    }
    EXPECT_FALSE(String__equal(literal(bytes), literal(bytes + "a")));
    bytes += byte;
  }
}

TEST(String_Table_Hash, SimilarKeysSpreadOverTheLowBits) {
  // 100,000 keys key0, key1, ...: a table of 65,536 rows picks the row by
  // the low 16 bits.  Random values would load no row with more than
  // about ten keys.
  std::vector<unsigned> loads(1u << 16);
  unsigned most = 0;
  for (unsigned count = 0; count < 100000; count++) {
    unsigned row = String__table_hash(literal("key" + std::to_string(count))) & 0xFFFFu;
    // The counter is raised before it is compared, so the key just placed counts. The mean load is
    // 100000 / 65536, about 1.5, but the check is on the fullest row.
    most = std::max(most, ++loads[row]);
  }
  EXPECT_LE(most, 14u);
}

TEST(String_Failures, BadIndexOrEditOfALiteral) {
  // Sums that wrap must fail too: UINT32_MAX bytes inserted into "ab" would give a size of 1, and
  // as many deleted from offset 1 would end at 0, seemingly inside the text. Fetches and stores
  // need an index below the size, while a gap or an insertion may lie at the size, so for "ab" the
  // first bad value is 2 in one case and 3 in the other.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"fetch at the size of a literal", [] { String__fetch1(constant("\003abc"), 3); }},
      {"fetch at the size of a buffer", [] { String__fetch1(buffered("ab"), 2); }},
      {"fetch from the null string", [] { String__fetch1(String__null, 0); }},
      {"store at the size of a literal", [] { String__store1(literal("ab"), 2, 'x'); }},
      {"store at the size of a buffer", [] { String__store1(buffered("ab"), 2, 'x'); }},
      {"gap of a literal", [] { String__gap_set(constant("\001a"), 0); }},
      {"gap beyond the text", [] { String__gap_set(buffered("ab"), 3); }},
      {"realloc of a literal", [] { String__Realloc(literal("ab"), 8); }},
      {"realloc to the size", [] { String__Realloc(buffered("abcd"), 4); }},
      {"insert into a literal", [] { String__range_nulls_insert(String__null, 0, 1); }},
      {"insert beyond the text", [] { String__range_nulls_insert(buffered("ab"), 3, 1); }},
      {"insert past 32 bits", [] { String__range_nulls_insert(buffered("ab"), 0, UINT32_MAX); }},
      {"delete from a literal", [] { String__range_delete(literal("ab"), 0, 1); }},
      {"delete beyond the text", [] { String__range_delete(buffered("abc"), 2, 2); }},
      {"delete a wrapping range", [] { String__range_delete(buffered("abc"), 1, UINT32_MAX); }},
      {"read beyond the text", [] { String__read(buffered("ab"), 1, 2, stdin); }},
      {"read into a literal", [] { String__read(literal("ab"), 0, 1, stdin); }},
      {"append to the null string", [] { Character__buffer_append('x', String__null); }},
  };
  for (const auto& [name, body] : cases) {
    SCOPED_TRACE(name);
    expect_runtime_failure("String", body);
  }
}

}  // namespace
