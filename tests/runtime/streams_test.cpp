// Streams over files, descriptors, pipes and memory.
#include "runtime_test.h"

#include <fstream>
#include <sstream>
#include <vector>

using namespace runtime_test;

namespace {

constexpr Character end_of_input = 0xFFFFFFFFu;

// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so it is complete when the function returns. Binary mode keeps "\r\n" and zero bytes as
// given.
void file_write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// A stream over `bytes`, opened as programs open streams: from a file.
In_Stream memory_stream(const std::string& bytes) {
  // Both statics live across calls: one directory serves every stream, and the counter gives each
  // its own file (stream0, stream1, ...), so a later call cannot overwrite a file that is still
  // being read.
  static const std::string directory = temporary_directory();
  static int count = 0;
  const std::string path = directory + "/stream" + std::to_string(count++);
  file_write(path, bytes);
  return In_Stream__open(buffered(path));
}

TEST(In_Stream_All_Read, ExactlyTheBytesOfTheFile) {
  const std::string directory = temporary_directory();
  for (size_t size : {0u, 1u, 1023u, 1024u, 1025u, 3000u}) {
    std::string bytes;
    for (size_t index = 0; index < size; index++) {
      // 31 is odd, so 256 consecutive bytes take each value once, zero and 255 included: index 0
      // gives 7, index 8 gives 255 and index 9 wraps to 30.
      bytes += static_cast<char>((index * 31 + 7) % 256);
    }
    const std::string path = directory + "/file" + std::to_string(size);
    file_write(path, bytes);
    for (bool reuse : {false, true}) {
      In_Stream in = In_Stream__open(buffered(path));
      ASSERT_NE(in, In_Stream__null);
      // Given the null string, which is a literal, the read has to supply a buffered string of its
      // own; given "old text", it must replace the old contents, not append to them.
      String contents = In_Stream__all_read(in, reuse ? buffered("old text") : String__null);
      EXPECT_TRUE(String__is_buffered(contents));
      EXPECT_EQ(text(contents), bytes) << size << " bytes";
      In_Stream__close(in);
    }
  }
}

TEST(In_Stream_Line_Read, LinesWithoutTheirEnds) {
  In_Stream in = memory_stream("ab\r\ncd\n\n" + std::string(1000, 'x') + "\r\nlast");
  String line = In_Stream__line_read(in, String__null);
  EXPECT_TRUE(String__is_buffered(line));
  EXPECT_EQ(text(line), "ab");
  EXPECT_EQ(In_Stream__line_read(in, line), line);
  EXPECT_EQ(text(line), "cd");
  EXPECT_EQ(text(In_Stream__line_read(in, line)), "");
  EXPECT_EQ(text(In_Stream__line_read(in, line)), std::string(1000, 'x'));
  EXPECT_EQ(text(In_Stream__line_read(in, line)), "last");
  EXPECT_EQ(text(In_Stream__line_read(in, line)), "") << "end of input";
  String empty_literal = literal("");
  EXPECT_EQ(In_Stream__line_read(in, empty_literal), empty_literal) << "an empty line leaves a literal as it is";
  In_Stream__close(in);
}

TEST(Stream_Open, FailuresGiveTheNullStreams) {
  const std::string directory = temporary_directory();
  // The file f exists so that a name cut at its zero byte would open it, and its "x" would be lost
  // if the output open below truncated it.
  file_write(directory + "/f", "x");
  EXPECT_EQ(In_Stream__open(buffered(directory + "/missing")), In_Stream__null);
  EXPECT_EQ(Out_Stream__open(buffered(directory + "/missing/f")), Out_Stream__null);
  EXPECT_EQ(In_Stream__fd_open(-1), In_Stream__null);
  EXPECT_EQ(Out_Stream__fd_open(-1), Out_Stream__null);
  // A zero byte cannot be part of a file name: the name is not cut there.
  EXPECT_EQ(In_Stream__open(buffered(directory + "/f" + std::string(1, '\0') + "g")), In_Stream__null);
  EXPECT_EQ(Out_Stream__open(buffered(directory + "/f" + std::string(1, '\0'))), Out_Stream__null);
  EXPECT_EQ(file_text(directory + "/f"), "x");
}

TEST(Stream_Bytes, ShortsInBothByteOrders) {
  const std::string path = temporary_directory() + "/bytes";
  Out_Stream out = Out_Stream__open(buffered(path));
  ASSERT_NE(out, Out_Stream__null);
  Out_Stream__byte_put(out, 0x141);
  Out_Stream__little_endian_short_put(out, 0x1234);
  // Only the low 16 bits go out, high byte first: 0xAB12CD is written as 12 CD. The 0x141 above
  // likewise leaves just 41.
  Out_Stream__big_endian_short_put(out, 0xAB12CD);
  Out_Stream__byte_put(out, 0x7F);
  // The file is read back while the stream is still open, so bytes held in its buffer must reach
  // the file first.
  Out_Stream__flush(out);
  EXPECT_EQ(file_text(path), "\x41\x34\x12\x12\xCD\x7F");
  Out_Stream__close(out);

  In_Stream in = In_Stream__open(literal(path));
  EXPECT_EQ(In_Stream__byte_get(in), 0x41u);
  EXPECT_EQ(In_Stream__little_endian_short_get(in), 0x1234u);
  EXPECT_EQ(In_Stream__character_read(in), 0x12u);
  In_Stream__character_unread(in, 0x12);
  // The pushed-back 12 is read again as the low byte and CD follows as the high byte, giving
  // 0xCD12.
  EXPECT_EQ(In_Stream__little_endian_short_get(in), 0xCD12u);
  // Just 7F remains: half a short is reported as end of input, and that byte is consumed, as the
  // next read shows.
  EXPECT_EQ(In_Stream__little_endian_short_get(in), end_of_input) << "one byte left";
  EXPECT_EQ(In_Stream__character_read(in), end_of_input);
  In_Stream__character_unread(in, end_of_input);
  EXPECT_EQ(In_Stream__byte_get(in), end_of_input) << "the end of input is not pushed back";
  In_Stream__close(in);
}

TEST(Stream_Pipes, ReadAndWriteThroughTheShell) {
  In_Stream in = In_Stream__pipe_read(literal("printf 'a\\000b'"));
  ASSERT_NE(in, In_Stream__null);
  EXPECT_EQ(text(In_Stream__all_read(in, String__null)), std::string("a\0b", 3));
  In_Stream__close(in);

  const std::string path = temporary_directory() + "/written";
  Out_Stream out = Out_Stream__pipe_write(buffered("cat > '" + path + "'"));
  ASSERT_NE(out, Out_Stream__null);
  std::fputs("through cat", out);
  Out_Stream__close(out);
  EXPECT_EQ(file_text(path), "through cat") << "closing waits for the command";
}

TEST(Stream_Pipes, DescriptorStreams) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Out_Stream out = Out_Stream__fd_open(fds[1]);
  In_Stream in = In_Stream__fd_open(fds[0]);
  ASSERT_NE(out, Out_Stream__null);
  ASSERT_NE(in, In_Stream__null);
  std::fputs("xy\n", out);
  // The write end must be closed before reading: In_Stream__all_read reads up to the end of input,
  // which a pipe does not report while a writer is left.
  Out_Stream__close(out);
  EXPECT_EQ(text(In_Stream__all_read(in, String__null)), "xy\n");
  In_Stream__close(in);
}

// What a tagged-text reader left in its strings and in the stream.
struct Reader_Result {
  Logical result;
  std::string first;
  std::string second;
  Character next;
};

// Both strings start as "old", so an untouched string, an emptied one and a filled one look
// different afterwards. The character read after the reader has returned shows how much input it
// consumed.
void expect_reader(const std::string& input, const Reader_Result& expected,
                   const std::function<Logical(In_Stream, String, String)>& reader) {
  SCOPED_TRACE(input);
  In_Stream in = memory_stream(input);
  String first = buffered("old");
  String second = buffered("old");
  EXPECT_EQ(reader(in, first, second) != 0, expected.result != 0);
  EXPECT_EQ(text(first), expected.first);
  EXPECT_EQ(text(second), expected.second);
  EXPECT_EQ(In_Stream__character_read(in), expected.next);
  In_Stream__close(in);
}

TEST(Tagged_Text, TagRead) {
  // Failed reads still consume: "x<a>" loses its x and leaves the name alone, while "<abc" stores
  // abc before the missing end of the name makes it fail.
  const std::pair<std::string, Reader_Result> cases[] = {
      {"  <name attr>", {0, "name", "old", ' '}}, {"<a>", {0, "a", "old", '>'}},
      {"\t\r\n<b\tc", {0, "b", "old", '\t'}},     {"x<a>", {1, "old", "old", '<'}},
      {"", {1, "old", "old", end_of_input}},      {"<abc", {1, "abc", "old", end_of_input}},
  };
  for (const auto& [input, expected] : cases) {
    expect_reader(input, expected, [](In_Stream in, String name, String) { return In_Stream__xml_tag_read(in, name); });
  }
}

TEST(Tagged_Text, TagMatch) {
  // The character after a full match stays in the stream, but the one that breaks a match is
  // consumed: "<abd>" loses its d and leaves '>'.
  const std::pair<std::string, Reader_Result> cases[] = {
      {" <abc>", {0, "old", "old", '>'}},
      {"<abd>", {1, "old", "old", '>'}},
      {"abc", {1, "old", "old", 'b'}},
      {"<ab", {1, "old", "old", end_of_input}},
  };
  for (const auto& [input, expected] : cases) {
    expect_reader(input, expected,
                  [](In_Stream in, String, String) { return In_Stream__xml_tag_match(in, literal("abc")); });
  }
}

TEST(Tagged_Text, TagEnd) {
  struct Case {
    std::string input;
    Logical single;
    Logical result;
  };
  // Nonzero `single` asks for "/>" and zero for ">". Spaces may come first, but not between the
  // slash and the '>', so "/ >" fails.
  const Case cases[] = {
      {" >", 0, 0}, {"x", 0, 1}, {"", 0, 1}, {" />", 1, 0}, {"/ >", 1, 1}, {">", 1, 1},
  };
  for (const Case& c : cases) {
    In_Stream in = memory_stream(c.input);
    EXPECT_EQ(In_Stream__xml_tag_end(in, c.single) != 0, c.result != 0) << c.input << " single " << c.single;
    In_Stream__close(in);
  }
}

TEST(Tagged_Text, AttributeRead) {
  // Either quote may enclose the value, and the other one is plain text inside it. After a failure
  // the strings hold what was read so far: an unclosed value leaves "cut", and " >" leaves both
  // empty. The '>' or '/' that ends the tag stays in the stream, where In_Stream__xml_tag_end can
  // take it.
  const std::pair<std::string, Reader_Result> cases[] = {
      {" name = \"va'l\" x", {0, "name", "va'l", ' '}},
      {"a='x'", {0, "a", "x", end_of_input}},
      {"a_1=\"\"/", {0, "a_1", "", '/'}},
      {" >", {1, "", "", '>'}},
      {"/>", {1, "", "", '/'}},
      {"a b", {1, "a", "", end_of_input}},
      {"a=x", {1, "a", "", end_of_input}},
      {"a=\"cut", {1, "a", "cut", end_of_input}},
      {"", {1, "", "", end_of_input}},
  };
  for (const auto& [input, expected] : cases) {
    expect_reader(input, expected, In_Stream__xml_attribute_read);
  }
}

TEST(Tagged_Text, SpaceSkipConsumesTheFirstOtherByte) {
  In_Stream in = memory_stream(" \t\r\n\x01z");
  EXPECT_EQ(In_Stream__xml_space_skip(in), 1u);
  EXPECT_EQ(In_Stream__xml_space_skip(in), Character{'z'});
  EXPECT_EQ(In_Stream__xml_space_skip(in), end_of_input);
  In_Stream__close(in);
}

}  // namespace
