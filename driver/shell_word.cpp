/*
 * Appends words to a shell command, quoting only those that are empty or hold a character outside
 * a fixed list.
 */
#include "driver/shell_word.h"

namespace {

bool is_literal(char character) {
  if ((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
      (character >= '0' && character <= '9'))
    return true;
  return std::string_view("%+,-./:=@_").find(character) != std::string_view::npos;
}

bool needs_quotes(std::string_view word) {
  // Unquoted, an empty word would vanish from the command instead of being an empty argument.
  if (word.empty()) return true;
  for (char character : word)
    if (!is_literal(character)) return true;
  return false;
}

}  // namespace

void shell_word_append(std::string& out, std::string_view word) {
  if (!needs_quotes(word)) {
    out += word;
    return;
  }
  out += '\'';
  for (char character : word) {
    // The word it's comes out as 'it'\''s'.
    if (character == '\'')
      out += "'\\''";
    else
      out += character;
  }
  out += '\'';
}
