/*
 * Builds the --help and --version texts as strings. The option lines come from expanding
 * driver/option.def, so an entry added there appears in the help with no change here, and
 * help_text pads them into two columns.
 */
#include "driver/help.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

struct Help_Line {
  std::string option;  ///< "-C program", "-O", "--help"
  std::string help;
};

std::vector<Help_Line> help_lines() {
  std::vector<Help_Line> lines;
  auto value_line = [&](char letter, const char* value, const char* help) {
    // The braces build the string from characters: 'C' with "program" gives "-C program".
    lines.push_back({std::string{'-', letter, ' '} + value, help});
  };
#define TEXT_OPTION(letter, field, may_be_empty, value, help) value_line(letter, value, help);
// The suffix is joined to the help at compile time, so a list option's help must be a string
// literal.
#define LIST_OPTION(letter, field, may_be_empty, value, help) value_line(letter, value, help " (repeatable)");
#define NUMBER_OPTION(letter, field, value, help) value_line(letter, value, help);
#define FLAG_OPTION(letter, field, help) lines.push_back({std::string{'-', letter}, help});
#include "driver/option.def"
  lines.push_back({"--help", "show this text and stop"});
  lines.push_back({"--version", "show the version of ZRCC and stop"});
  return lines;
}

}  // namespace

std::string help_text() {
  std::vector<Help_Line> lines = help_lines();
  std::size_t width = 0;
  for (const Help_Line& line : lines) width = std::max(width, line.option.size());
  std::string text =
      "Usage: ZRCC [options] base...\n"
      "Compiles the Zarn modules base.zrc and links a program (or a shared library).\n"
      "A value always follows its option as the next argument.\n\n";
  for (const Help_Line& line : lines) {
    // The width is the longest option's size, so the unsigned subtraction can't wrap and at least
    // two blanks remain: at width 10, "-O" gets 10 and "-C program" 2.
    text += "  " + line.option + std::string(width + 2 - line.option.size(), ' ') + line.help + '\n';
  }
  text +=
      "\nObjects are reused from the cache in $XDG_CACHE_HOME/zrcc (else ~/.cache/zrcc);\n"
      "ZRCC_NO_CACHE=1 turns it off, ZRCC_CACHE_SIZE bounds it in megabytes.\n";
  text +=
      "\nThe manual: man ZRCC (in the source tree: man -l docs/ZRCC.1); the language\n"
      "guide: docs/language.md (installed in <prefix>/share/doc/ZRCC/).\n";
  return text;
}

// ZRCC_VERSION has to expand to a string literal, since it is joined to its neighbours.
std::string version_text() { return "ZRCC " ZRCC_VERSION "\n"; }
