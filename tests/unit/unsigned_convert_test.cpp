/*
 * Checks unsigned_convert against a table: leading blanks are skipped, 0x selects hexadecimal, and
 * no digits or overflow give 0; "1a" gives 1 * 10 + 10 = 20.
 */
#include <gtest/gtest.h>

#include "base/unsigned_convert.h"

namespace {

TEST(UnsignedConvert, Texts) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"0", 0},          {"42", 42}, {"  0x1F", 31}, {"\t0XfF", 255}, {"12z", 12},
      {"1a", 20},        {"", 0},    {"z", 0},       {"0x", 0},       {"4294967295", 4294967295u},
      {"4294967296", 0},
  };
  for (auto [text, number] : cases) EXPECT_EQ(unsigned_convert(text), number) << text;
}

}  // namespace
