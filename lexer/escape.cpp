/*
 * Writes single bytes in two escaped notations, C literal escapes and comma-separated groups
 * between backslashes, and tells whether a word is reserved in C. In the group notation the caller
 * carries the state: the result for one byte is passed as group_open for the next. A group still
 * open after the last byte is left for the caller to close.
 */
#include "lexer/escape.h"

#include <array>

namespace {

bool is_printing(unsigned char character) { return character >= 32 && character <= 126; }

constexpr std::array<std::string_view, 36> c_keywords = {
    "asm",    "auto",     "break",    "case",     "char",   "const",    "continue", "default",
    "do",     "double",   "else",     "enum",     "extern", "float",    "for",      "goto",
    "if",     "inline",   "int",      "long",     "register", "restrict", "return", "short",
    "signed", "sizeof",   "static",   "struct",   "switch", "typedef",  "typeof",   "union",
    "unsigned", "void",   "volatile", "while"};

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
    case '"': case '\'': case '\\':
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
  // Always three octal digits, so that a digit following in the text cannot join the escape: byte
  // 7 gives \007 and byte 200 gives \310.
  out += '\\';
  out += static_cast<char>('0' + (character >> 6));
  out += static_cast<char>('0' + ((character >> 3) & 7));
  out += static_cast<char>('0' + (character & 7));
}

// Returns whether a group is open afterwards. Starting with none open, the bytes a, line feed,
// tab, b come out as a\n,t\b.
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
  // The shortest keyword has 2 letters and the longest have 8; a keyword outside that range needs
  // these bounds changed too.
  if (text.size() < 2 || text.size() > 8) {
    return false;
  }
  for (std::string_view keyword : c_keywords) {
    if (keyword == text) {
      return true;
    }
  }
  return false;
}
