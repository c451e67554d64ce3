#include "driver/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "driver/private_directory.h"

TEST(ShellQuote, PlainWordsStayAsTheyAre) {
  for (const char* word : {"gcc", "hello_t.o", "-Iinc", "/usr/lib/zrcc", "a+b,c:d=e@f", "-Wl,-soname,libFoo.so.1"}) {
    EXPECT_EQ(shell_quote(word), word);
  }
}

TEST(ShellQuote, OtherWordsAreSingleQuoted) {
  struct Case {
    const char* word;
    const char* quoted;
  } cases[] = {
      {"", "''"},
      {"my dir", "'my dir'"},
      {"$HOME", "'$HOME'"},
      {"a;rm -rf b", "'a;rm -rf b'"},
      {"it's", "'it'\\''s'"},
      {"\"q\"", "'\"q\"'"},
      {"*", "'*'"},
      {"tab\there", "'tab\there'"},
  };
  for (const Case& c : cases) EXPECT_EQ(shell_quote(c.word), c.quoted) << c.word;
}

TEST(ShellQuote, TheShellSeesTheOriginalWord) {
  for (const char* word : {"my dir", "$HOME;`x`", "it's \"here\"", "a\\b", "*"}) {
    EXPECT_EQ(shell_read("printf %s " + shell_quote(word)), word);
  }
}

TEST(ShellRead, ReadsAllOutputAndToleratesFailure) {
  EXPECT_EQ(shell_read("seq 1 3000 | wc -l | tr -d ' '"), "3000\n");
  EXPECT_EQ(shell_read("exit 3"), "");
}

TEST(PrivateDirectory, IsMadeOnceUnderTmpdirAndRemovedWithItsFiles) {
  std::filesystem::path base = std::filesystem::temp_directory_path() / "zrcc_private_test";
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  ::setenv("TMPDIR", base.c_str(), 1);
  Private_Directory directory;
  std::string path = directory.path();
  ::unsetenv("TMPDIR");
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).parent_path(), base);
  EXPECT_EQ(directory.path(), path);
  struct stat status;
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  std::ofstream(directory.file_path("hello.c")) << "int x;\n";
  EXPECT_TRUE(std::filesystem::exists(path + "/hello.c"));
  directory.remove();
  EXPECT_FALSE(std::filesystem::exists(path));
  std::filesystem::remove_all(base);
}

TEST(PrivateDirectory, TwoRunsGetDistinctDirectories) {
  Private_Directory first, second;
  ASSERT_FALSE(first.path().empty());
  EXPECT_NE(first.path(), second.path());
  first.remove();
  second.remove();
}

TEST(PrivateDirectory, AnUnwritableBaseGivesNoPath) {
  ::setenv("TMPDIR", "/nonexistent/zrcc", 1);
  Private_Directory directory;
  EXPECT_EQ(directory.path(), "");
  EXPECT_EQ(directory.file_path("x.c"), "");
  ::unsetenv("TMPDIR");
}
