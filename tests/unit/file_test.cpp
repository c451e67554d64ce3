/*
 * Exercises File: mapping positions to lines, finding and reading files through a search list, and
 * checking tokens against their text. The fixture gives each read test a temporary root and a
 * compiler, and directory_add puts directories on the compiler's search list in the order they are
 * added. That order decides which of several copies a read returns. The plain tests build files
 * from literal text and need no disk.
 */
#include "lexer/file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "front_end_support.h"

namespace {

namespace fs = std::filesystem;

/// A fresh directory of its own, removed with the test.
class Search_Directories : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zrcc-file-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real path only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  /// Directory `name` under the test's root, holding `file` with `text`
  /// unless `text` is null; it joins the search list.
  std::string directory_add(const std::string& name, const char* file, const char* text) {
    fs::path directory = root_ / name;
    fs::create_directories(directory);
    if (text != nullptr) {
      std::ofstream(directory / file, std::ios::binary) << text;
    }
    compiler_.searches.push_back(directory.string());
    return directory.string();
  }

  fs::path root_;
  Compiler& compiler_ = compiler_new();
};

TEST(File, LineNumbers) {
  File* file = File::create("lines.zrc", "ab\ncd\n\nef\n");
  struct Case {
    std::uint32_t position;
    std::uint32_t line;
  };
  for (Case each : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{5, 2}, Case{6, 3}, Case{7, 4}, Case{9, 4},
                    Case{10, 4294967295u}, Case{99, 4294967295u}}) {
    EXPECT_EQ(File::line_number(file, each.position), each.line) << each.position;
  }
  EXPECT_EQ(File::line_number(File::create("none", ""), 0), 4294967295u);
  EXPECT_EQ(File::line_number(nullptr, 0), 4294967295u);
}

// Lines of every length from 0 to 40, so that line feeds fall on every byte
// of a word and on both sides of each stretch's edge; the last line has no
// line feed.
TEST(File, LineNumbersOfALongText) {
  std::string text;
  for (std::size_t length = 0; length <= 40; length++) text += std::string(length, 'x') + "\n";
  text += "tail";
  File* file = File::create("long.zrc", text);
  std::uint32_t line = 1;
  for (std::uint32_t position = 0; position < text.size(); position++) {
    // The four bytes of "tail" have no line feed at or after them, so they have no line number
    // even though they lie inside the text.
    const std::uint32_t expected = position >= text.rfind('\n') + 1 ? 4294967295u : line;
    ASSERT_EQ(File::line_number(file, position), expected) << position;
    // Count only after the check, because the line feed itself is still on the line it ends.
    if (text[position] == '\n') line++;
  }
}

TEST(File, Show) {
  std::string buffer;
  File::show(File::create("Parse.zrc", "\n"), buffer);
  File::show(nullptr, buffer);
  EXPECT_EQ(buffer, "<File:'Parse.zrc'><File:null@File>");
}

TEST_F(Search_Directories, ReadAddsAFinalLineFeedAndTokenizesModules) {
  std::string directory = directory_add("one", "m.zrc", "x := 1");
  directory_add("two", "empty.zrc", "");
  File* file = File::read("m", "", ".zrc", compiler_);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->contents, "x := 1\n");
  EXPECT_EQ(file->name, "m.zrc");
  EXPECT_EQ(file->directory, directory);
  EXPECT_EQ(file->tokens.size(), 6u);
  // Reading a module tokenizes it but builds no tree.
  EXPECT_EQ(file->root, nullptr);
  File* empty = File::read("empty", "", ".zrc", compiler_);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->contents, "\n");
  EXPECT_EQ(empty->tokens.back()->lexeme, Lexeme::end_of_file);
}

TEST_F(Search_Directories, ReadCachesByNameAndKeepsOtherSuffixesAsText) {
  directory_add("one", "lib_C.c", "int x;");
  directory_add("two", "m.zrc", "a\n");
  // The three parts are joined into the file name: "lib", "_C" and ".c" make lib_C.c.
  File* c_file = File::read("lib", "_C", ".c", compiler_);
  ASSERT_NE(c_file, nullptr);
  EXPECT_TRUE(c_file->tokens.empty());
  File* first = File::read("m", "", ".zrc", compiler_);
  std::size_t token_count = first->tokens.size();
  // The second read must return the same object. The unchanged token count shows that the cached
  // file was not tokenized again on top of its first tokens.
  EXPECT_EQ(File::read("m", "", ".zrc", compiler_), first);
  EXPECT_EQ(first->tokens.size(), token_count);
}

TEST_F(Search_Directories, MissingFileAndDirectoryOfThatName) {
  directory_add("one", "other.zrc", "a\n");
  // A directory that bears the wanted name must not pass for the file.
  fs::create_directories(root_ / "one" / "m.zrc");
  EXPECT_EQ(File::read("m", "", ".zrc", compiler_), nullptr);
  // A failed read leaves no entry behind; the table is keyed by the joined name.
  EXPECT_EQ(compiler_.file_table.count("m.zrc"), 0u);
}

TEST_F(Search_Directories, IdenticalCopiesAreAcceptedSilently) {
  directory_add("one", "m.zrc", "same\n");
  // This copy lacks the final line feed, so the two differ on disk and match only once read has
  // completed them.
  std::string last = directory_add("two", "m.zrc", "same");
  testing::internal::CaptureStderr();
  File* file = File::read("m", "", ".zrc", compiler_);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(file->directory, last);
}

TEST_F(Search_Directories, TheLastOfDifferingCopiesWinsWithOneWarningPerChange) {
  std::string first = directory_add("one", "m.zrc", "first\n");
  // A directory without the file is passed over, and the copies on either side of it are compared
  // with each other.
  directory_add("none", "m.zrc", nullptr);
  std::string second = directory_add("two", "m.zrc", "second\n");
  std::string third = directory_add("three", "m.zrc", "third\n");
  testing::internal::CaptureStderr();
  File* file = File::read("m", "", ".zrc", compiler_);
  // Each copy is compared with the one found before it, so three differing copies give two
  // warnings, first to second and second to third.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "File " + first + "/m.zrc is different from " + second +
                                                        "/m.zrc\n" + "File " + second + "/m.zrc is different from " +
                                                        third + "/m.zrc\n");
  EXPECT_EQ(file->contents, "third\n");
  EXPECT_EQ(file->directory, third);
}

TEST(FileDeathTest, EmptySearchListIsAnInternalFailure) {
  Compiler& compiler = compiler_new();
  EXPECT_DEATH(File::read("m", "", ".zrc", compiler), "Assertion failure in \"file.cpp\"");
}

TEST(File, CheckReportsTheFirstMismatch) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "c.zrc", "a := b\n");
  // A file's own tokens, with the white space before them, reproduce its text, so nothing is
  // reported.
  File::check(file, file->tokens, compiler);
  EXPECT_EQ(messages_dump(compiler), "");

  std::vector<Token*> tokens = file->tokens;
  // Without `a`, the white space of := is checked where `a` stands.
  tokens.erase(tokens.begin() + 1);
  File::check(file, tokens, compiler);

  tokens = file->tokens;
  // The vector holds pointers shared with file->tokens. Changing a copy keeps the original token
  // intact for the next case.
  Token renamed = *tokens[1];
  renamed.value_set("z");
  tokens[1] = &renamed;
  File::check(file, tokens, compiler);

  // Without the last two tokens the list ends before the text does.
  tokens = file->tokens;
  tokens.pop_back();
  tokens.pop_back();
  File::check(file, tokens, compiler);
  EXPECT_EQ(messages_dump(compiler),
            "c.zrc:1: White space mismatch \" \"\n"
            "c.zrc:1: Value space mismatch \"z\"\n"
            "c.zrc:1: Left over stuff\n");
}

}  // namespace
