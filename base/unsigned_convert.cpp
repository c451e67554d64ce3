/*
 * Parses in one left-to-right pass: a single index moves past blanks, prefix and digits, and
 * digit_value's 16 ends the loop.
 */
#include "base/unsigned_convert.h"

namespace {

// The value of a hexadecimal digit, or 16 for any other byte.
std::uint32_t digit_value(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return 16;
}

}  // namespace

std::uint32_t unsigned_convert(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size() && (text[index] == ' ' || text[index] == '\t')) index++;
  std::uint32_t radix = 10;
  // The index is at most the size here, so the unsigned subtraction cannot wrap.
  if (text.size() - index >= 2 && text[index] == '0' && (text[index + 1] == 'x' || text[index + 1] == 'X')) {
    radix = 16;
    index += 2;
  }
  std::uint32_t number = 0;
  for (; index < text.size(); index++) {
    std::uint32_t digit = digit_value(text[index]);
    if (digit == 16) break;
    // "1f" gives 1 * 10 + 15 = 25, while "0x1f" gives 31.
    number = number * radix + digit;
  }
  return number;
}
