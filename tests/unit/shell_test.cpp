/*
 * Checks the quoting of words for the shell, the reading of what shell commands print, and the
 * making and removal of a private directory. Quoting is compared with fixed text and then passed
 * through a real shell, which must give the word back. The directory tests steer the code through
 * TMPDIR, which belongs to the whole process, so each test that sets it unsets it again.
 */
#include "base/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/private_directory.h"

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
  // printf %s adds no newline, so the output equals the word exactly when the quoting kept every
  // character.
  for (const char* word : {"my dir", "$HOME;`x`", "it's \"here\"", "a\\b", "*"}) {
    EXPECT_EQ(shell_read("printf %s " + shell_quote(word)), word);
  }
}

TEST(ShellRead, ReadsAllOutputAndToleratesFailure) {
  // Some versions of wc pad the count with blanks, which tr takes out before the comparison.
  EXPECT_EQ(shell_read("seq 1 3000 | wc -l | tr -d ' '"), "3000\n");
  EXPECT_EQ(shell_read("exit 3"), "");
}

TEST(ShellPipeRead, ReportsTheProducersStatusAndTheFiltersOutput) {
  struct Case {
    const char* producer;
    const char* filter;
    bool succeeded;
    const char* output;
  } cases[] = {
      {"printf 'a#\\nb\\n'", "grep -v '#'", true, "b\n"},
      // The filter's own status does not count: grep finds nothing here.
      {"printf '#\\n'", "grep -v '#'", true, ""},
      {"printf 'a\\n'; exit 3", "tr a b", false, "b\n"},
      {"./no_such_program", "cat", false, ""},
      {"seq 1 30000", "sed 's,1,one,g' | wc -l | tr -d ' '", true, "30000\n"},
  };
  for (const Case& c : cases) {
    // The old text must be gone in every case, the failing ones included, so output is replaced
    // and not appended to.
    std::string output = "old";
    EXPECT_EQ(shell_pipe_read(c.producer, c.filter, output), c.succeeded) << c.producer;
    EXPECT_EQ(output, c.output) << c.producer;
  }
}

TEST(PrivateDirectory, IsMadeOnceUnderTmpdirAndRemovedWithItsFiles) {
  // This library call reads TMPDIR itself, so the base is worked out before the variable is
  // pointed at it.
  std::filesystem::path base = std::filesystem::temp_directory_path() / "zrcc_private_test";
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  ::setenv("TMPDIR", base.c_str(), 1);
  Private_Directory directory;
  std::filesystem::path entry = directory.file_path("hello.c");
  ::unsetenv("TMPDIR");
  ASSERT_FALSE(entry.empty());
  std::filesystem::path made = entry.parent_path();
  EXPECT_EQ(made.parent_path(), base);
  // TMPDIR is already unset here, so the same parent shows that the directory of the first call is
  // kept.
  EXPECT_EQ(std::filesystem::path(directory.file_path("includes.c")).parent_path(), made);
  struct stat status;
  ASSERT_EQ(::stat(made.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  std::ofstream(entry) << "int x;\n";
  EXPECT_TRUE(std::filesystem::exists(entry));
  directory.remove();
  EXPECT_FALSE(std::filesystem::exists(made));
  std::filesystem::remove_all(base);
}

TEST(PrivateDirectory, TwoRunsGetDistinctDirectories) {
  Private_Directory first, second;
  std::string path1 = first.file_path("hello.c"), path2 = second.file_path("hello.c");
  ASSERT_FALSE(path1.empty());
  EXPECT_NE(path1, path2);
  first.remove();
  second.remove();
}

TEST(PrivateDirectory, AnUnusableBaseIsReported) {
  ::setenv("TMPDIR", "/nonexistent/zrcc", 1);
  Private_Directory directory;
  testing::internal::CaptureStderr();
  // Failure is told by an empty path, which a caller has to test before using it.
  EXPECT_EQ(directory.file_path("x.c"), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can not make a private directory in \"/nonexistent/zrcc\"\n");
  ::unsetenv("TMPDIR");
}
