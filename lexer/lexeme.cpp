/*
 * Turns Lexeme and Dispatch values into their names and answers two membership questions, one
 * about a lexeme value and one about a name. Both conversions index a table by the enumerator's
 * number, so the order of the entries in the .def files has to match the numbering of the
 * enumerations. The formatting overloads at the end go through the same conversions.
 */
#include <array>

#include "lexer/token.h"

namespace {

// Each LEXEME line of the included list leaves just its name and a comma here. The size is written
// out: more than 58 entries do not compile, while fewer leave empty names at the end.
constexpr std::array<std::string_view, 58> lexeme_names = {
#define LEXEME(identifier, name) name,
#include "lexer/lexeme.def"
#undef LEXEME
};

// Built like the table above, with its own fixed size of 46 that has to follow the list in
// dispatch.def.
constexpr std::array<std::string_view, 46> dispatch_names = {
#define DISPATCH(identifier, name) name,
#include "lexer/dispatch.def"
#undef DISPATCH
};

/// Operators and openers after which the expression must go on.
constexpr Lexeme continuation_lexemes[] = {Lexeme::add,
                                           Lexeme::and_,
                                           Lexeme::assign,
                                           Lexeme::at_sign,
                                           Lexeme::comma,
                                           Lexeme::conditional_and,
                                           Lexeme::conditional_or,
                                           Lexeme::define_assign,
                                           Lexeme::divide,
                                           Lexeme::dot,
                                           Lexeme::equals,
                                           Lexeme::greater_than,
                                           Lexeme::greater_than_or_equal,
                                           Lexeme::identical,
                                           Lexeme::left_shift,
                                           Lexeme::less_than,
                                           Lexeme::less_than_or_equal,
                                           Lexeme::logical_not,
                                           Lexeme::minus,
                                           Lexeme::multiply,
                                           Lexeme::negative,
                                           Lexeme::not_,
                                           Lexeme::not_equal,
                                           Lexeme::not_identical,
                                           Lexeme::open_bracket,
                                           Lexeme::open_invoke,
                                           Lexeme::open_parenthesis,
                                           Lexeme::open_type,
                                           Lexeme::or_,
                                           Lexeme::positive,
                                           Lexeme::remainder,
                                           Lexeme::right_shift,
                                           Lexeme::type_invoke,
                                           Lexeme::xor_};

// Spreads the list over one flag per lexeme at compile time, so a lookup is a single index instead
// of a search. Entries start as false, and a listed lexeme numbered 58 or higher would stop the
// compilation.
constexpr std::array<bool, 58> continuation_table = [] {
  std::array<bool, 58> table{};
  for (Lexeme lexeme : continuation_lexemes) {
    table[static_cast<std::size_t>(lexeme)] = true;
  }
  return table;
}();

// These names are spelled out by hand and not drawn from lexeme_names, so a renamed lexeme has to
// be changed here as well.
constexpr std::string_view lexeme_strings[] = {
    "at_sign", "character",   "close_brace",  "close_bracket", "close_indent",     "close_parenthesis",  "comma",
    "comment", "end_of_file", "end_of_line",  "equals",        "float_number",     "less_than_or_equal", "multiply",
    "number",  "open_brace",  "open_bracket", "open_indent",   "open_parenthesis", "semicolon",          "set",
    "string"};

}  // namespace

// A value past the table gives an empty view instead of reading out of bounds; index 57 is the
// last one with an entry.
std::string_view string_convert(Lexeme lexeme) {
  auto index = static_cast<std::size_t>(lexeme);
  return index < lexeme_names.size() ? lexeme_names[index] : std::string_view();
}

std::string_view string_convert(Dispatch dispatch) {
  auto index = static_cast<std::size_t>(dispatch);
  return index < dispatch_names.size() ? dispatch_names[index] : std::string_view();
}

// The bounds test comes first and guards the index; a value outside the table counts as no
// continuation.
bool is_continuation(Lexeme lexeme) {
  auto index = static_cast<std::size_t>(lexeme);
  return index < continuation_table.size() && continuation_table[index];
}

// Only a whole, case-sensitive match counts: "open_brace" is found, while "open" and the empty
// string are not.
bool is_lexeme_string(std::string_view name) {
  for (std::string_view each : lexeme_strings) {
    if (each == name) {
      return true;
    }
  }
  return false;
}

// The directive is handed on unchanged, so it acts on the name as it would on any other text.
void f(std::string& out, std::string_view directive, Lexeme lexeme) { f(out, directive, string_convert(lexeme)); }

void f(std::string& out, std::string_view directive, Dispatch dispatch) { f(out, directive, string_convert(dispatch)); }
