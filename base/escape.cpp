#include "base/escape.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

bool is_printing(unsigned char character) { return character >= 32 && character <= 126; }

constexpr std::array<std::string_view, 36> c_keywords = {
    "asm",    "auto",   "break",    "case",     "char",   "const",    "continue", "default",  "do",
    "double", "else",   "enum",     "extern",   "float",  "for",      "goto",     "if",       "inline",
    "int",    "long",   "register", "restrict", "return", "short",    "signed",   "sizeof",   "static",
    "struct", "switch", "typedef",  "typeof",   "union",  "unsigned", "void",     "volatile", "while"};

/// The keywords that C99 and C11 added, spelled so that no earlier program
/// could have used them: an underscore and a capital.
constexpr std::array<std::string_view, 10> underscore_keywords = {
    "_Alignas", "_Alignof",   "_Atomic",   "_Bool",          "_Complex",
    "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local"};

/// Where the keywords of each initial letter begin in `c_keywords`, which is
/// grouped by initial letter; entry 26 is the end. Every C name the compiler
/// writes is checked, so a check looks only at the keywords of its letter.
constexpr std::array<std::uint8_t, 27> letter_starts = [] {
  std::array<std::uint8_t, 27> starts{};
  std::size_t at = 0;
  for (std::size_t letter = 0; letter < 26; letter++) {
    starts[letter] = static_cast<std::uint8_t>(at);
    while (at < c_keywords.size() && c_keywords[at][0] == static_cast<char>('a' + letter)) at++;
  }
  starts[26] = static_cast<std::uint8_t>(at);
  return starts;
}();
static_assert(letter_starts[26] == c_keywords.size(), "c_keywords must be grouped by initial letter");

/// The escape name of a byte that visual escaping does not write as itself.
void visual_name_append(std::string& out, unsigned char character) {
  switch (character) {
    case '\\': out += "bsl"; return;
    case '\'': out += "sq"; return;
    case '"': out += "dq"; return;
    case '\n': out += "n"; return;
    case '\t': out += "t"; return;
    case '\r': out += "cr"; return;
    default: out += std::to_string(character); return;
  }
}

}  // namespace

void c_character_append(std::string& out, unsigned char character) {
  switch (character) {
    case '"':
    case '\'':
    case '\\':
      out += '\\';
      out += static_cast<char>(character);
      return;
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  if (is_printing(character)) {
    out += static_cast<char>(character);
    return;
  }
  out += '\\';
  out += static_cast<char>('0' + (character >> 6));
  out += static_cast<char>('0' + ((character >> 3) & 7));
  out += static_cast<char>('0' + (character & 7));
}

bool visual_character_append(std::string& out, bool group_open, unsigned char character) {
  if (is_printing(character) && character != '"' && character != '\'' && character != '\\') {
    if (group_open) {
      out += '\\';
    }
    out += static_cast<char>(character);
    return false;
  }
  out += group_open ? ',' : '\\';
  visual_name_append(out, character);
  return true;
}

bool is_c_keyword(std::string_view text) {
  if (text.starts_with('_')) return std::ranges::find(underscore_keywords, text) != underscore_keywords.end();
  if (text.size() < 2 || text.size() > 8 || text[0] < 'a' || text[0] > 'z') {
    return false;
  }
  std::size_t letter = static_cast<std::size_t>(text[0] - 'a');
  for (std::size_t at = letter_starts[letter]; at < letter_starts[letter + 1]; at++) {
    if (c_keywords[at] == text) {
      return true;
    }
  }
  return false;
}
