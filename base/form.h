#pragma once
// The formatter. A format holds literal text and directives written between
// two percent signs ("%d%", "%qv%", "%'0'f6rx%"); each value fills the next
// directive through the `f` overload of its type, which reads the letters
// between the percent signs. "%%" in literal text stands for one "%".
//
// Every type the compiler formats has an overload
//     void f(std::string& out, std::string_view directive, T value);
// that appends the formatted value to `out`; `directive` keeps both percent
// signs. Overloads for the compiler's own types live beside those types and
// are found by argument-dependent lookup; those for the fundamental types
// are declared here, before `form`, so that ordinary lookup finds them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The letters of a directive: its text without the percent signs.
std::string_view directive_letters(std::string_view directive);

/// Whether the letters of `directive` include `letter`.
bool directive_has(std::string_view directive, char letter);

/// Text (String): a C literal, e the runtime's literal form (with a: C-escaped
/// bytes), k "___k" after a C keyword, a macro of the C library or a name
/// kept for C's implementation (`_IOFBF`, `__LINE__`), l / u
/// lower / upper case, v a literal of the language, w white space collapsed
/// to single blanks.
void f(std::string& out, std::string_view directive, std::string_view text);
void f(std::string& out, std::string_view directive, const std::string& text);
void f(std::string& out, std::string_view directive, const char* text);

/// Character: a as a C character literal, v as a literal of the language,
/// l / u case conversion first; otherwise the character itself.
void f(std::string& out, std::string_view directive, char character);

/// Logical: d "1" or "0"; otherwise "true" or "false".
void f(std::string& out, std::string_view directive, bool logical);

/// Numbers. Pending number: digits, or a quoted character's code. c commas,
/// d decimal, f fill = pending, h and y hexadecimal, l / r left / right
/// width = pending, o octal with "0", x hexadecimal with "0x", s "+" before
/// values that are not negative, u upper case. Unsigned 32-bit values alone
/// know p (only blanks, value modulo 256) and, with the signed 32-bit ones, y;
/// unsigned 32-bit values ignore s.
void f(std::string& out, std::string_view directive, unsigned char number);
void f(std::string& out, std::string_view directive, unsigned short number);
void f(std::string& out, std::string_view directive, unsigned int number);
void f(std::string& out, std::string_view directive, unsigned long number);
void f(std::string& out, std::string_view directive, unsigned long long number);
void f(std::string& out, std::string_view directive, signed char number);
void f(std::string& out, std::string_view directive, short number);
void f(std::string& out, std::string_view directive, int number);
void f(std::string& out, std::string_view directive, long number);
void f(std::string& out, std::string_view directive, long long number);

/// Floating point: digits then one of e, f, g: the C library's format of
/// that letter with the digits as precision; d: rounded to the nearest whole
/// number, halves away from zero. Default: the C format letter f.
void f(std::string& out, std::string_view directive, double number);
void f(std::string& out, std::string_view directive, float number);

/// A list (Array): "[", each item under the same directive, ", " between
/// items, "]".
template <typename T>
void f(std::string& out, std::string_view directive, const std::vector<T>& items) {
  out += '[';
  for (std::size_t index = 0; index < items.size(); index++) {
    if (index > 0) {
      out += ", ";
    }
    f(out, directive, items[index]);
  }
  out += ']';
}

/// Pointers to types without an overload of their own would otherwise turn
/// into `bool` silently.
template <typename T>
void f(std::string& out, std::string_view directive, T* pointer) = delete;

namespace form_detail {

/// Appends the literal text from `cursor` up to the next directive and
/// returns that directive, or "" when the format has none left.
std::string_view directive_next(std::string& out, std::string_view format, std::size_t& cursor);

[[noreturn]] void directive_missing(std::string_view format);
[[noreturn]] void value_missing(std::string_view format, std::string_view directive);

}  // namespace form_detail

/// Appends `format` filled with `values` to `out`. Each value needs a
/// directive and each directive a value: anything else is an internal failure.
template <typename... Values>
void form_append(std::string& out, std::string_view format, const Values&... values) {
  std::size_t cursor = 0;
  [[maybe_unused]] auto one = [&](const auto& value) {
    std::string_view directive = form_detail::directive_next(out, format, cursor);
    if (directive.empty()) {
      form_detail::directive_missing(format);
    }
    f(out, directive, value);
  };
  (one(values), ...);
  std::string_view rest = form_detail::directive_next(out, format, cursor);
  if (!rest.empty()) {
    form_detail::value_missing(format, rest);
  }
}

/// `format` filled with `values`.
template <typename... Values>
std::string form(std::string_view format, const Values&... values) {
  std::string out;
  form_append(out, format, values...);
  return out;
}
