/*
 * Checks three text helpers against tables of inputs and results: reading a number, quoting a word
 * for the shell and cutting a path to its directory.
 */
#include <gtest/gtest.h>

#include "driver/executable_directory.h"
#include "driver/shell_word.h"
#include "driver/unsigned_convert.h"

namespace {

TEST(UnsignedConvert, Texts) {
  // A letter counts as a digit even without 0x, so "1a" is 1 * 10 + 10 = 20, while "z" ends the
  // number.
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"0", 0},          {"42", 42},         {"  0x1F", 31},    {"\t0XfF", 255},
      {"12z", 12},       {"1a", 20},         {"", 0},           {"z", 0},
      {"0x", 0},         {"4294967295", 4294967295u},           {"4294967296", 0},
  };
  for (auto [text, number] : cases) EXPECT_EQ(unsigned_convert(text), number) << text;
}

TEST(ShellWord, QuotesOnlyWhatTheShellWouldChange) {
  // A quote inside a word closes the quoting, adds \' and opens it again; an empty word becomes
  // ''.
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu"},
      {"a+b,c=d@e:f%g_h.i", "a+b,c=d@e:f%g_h.i"},
      {"my dir", "'my dir'"},
      {"$HOME", "'$HOME'"},
      {"a;rm -rf b", "'a;rm -rf b'"},
      {"it's", "'it'\\''s'"},
      {"", "''"},
  };
  for (auto [word, quoted] : cases) {
    std::string out = "-I";
    shell_word_append(out, word);
    EXPECT_EQ(out, std::string("-I") + quoted);
  }
}

TEST(DirectoryPart, CutsAtTheLastSlash) {
  EXPECT_EQ(Unix::directory_part("/work/p/bin/ZRCC"), "/work/p/bin");
  EXPECT_EQ(Unix::directory_part("/ZRCC"), "/");
}

}  // namespace
