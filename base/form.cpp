/*
 * Turns values into text as directives such as %8r% ask, and appends the result to a string the
 * caller owns. directive_next walks a format: it copies the plain text before a directive, hands
 * the directive back and moves the cursor behind it, and an f overload chosen by the value's type
 * then writes the value. Integers of every width meet in number_format, while strings pass through
 * case and white-space changes, then one literal form, then the keyword suffix. A letter's meaning
 * depends on the value's type, and letters that a type does not know are ignored.
 */
#include "base/form.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/c_library_names.h"
#include "base/escape.h"
#include "base/fail.h"

namespace {

/// `number` rounded to the nearest whole number, halves away from zero, as
/// the C library's round gives it; written out so that the compiler maps
/// no mathematics library for it alone. A number of 2^52 or more, an
/// infinity and NaN are whole already.
double nearest_whole(double number) {
  constexpr double fractions_end = 4503599627370496.0;  // 2^52
  // The comparison is negated so that NaN, which compares false with everything, returns here too.
  // What passes is small enough for the cast to long long below.
  if (!(std::fabs(number) < fractions_end)) return number;
  auto whole = static_cast<double>(static_cast<long long>(number));
  // The cast cuts toward zero, so the lost fraction decides: 2.5 becomes 2, has lost 0.5 and goes
  // to 3, and -2.5 goes to -3 in the same way. Adding 0.5 before the cast would instead take the
  // largest double below 0.5 up to 1.
  if (std::fabs(number - whole) >= 0.5) whole += std::copysign(1.0, number);
  return whole;
}

/// The letters of the directives for text, read once.
struct Text_Letters {
  bool c_literal = false;        // a
  bool runtime_literal = false;  // e
  bool keyword = false;          // k
  bool lower = false;            // l
  bool upper = false;            // u
  bool visual = false;           // v
  bool white_collapse = false;   // w
};

// Only the presence of a letter counts, not its place or how often it comes; which of two
// competing letters wins is decided where the flags are used.
Text_Letters text_letters_read(std::string_view letters) {
  Text_Letters result;
  for (char letter : letters) {
    switch (letter) {
      case 'a': result.c_literal = true; break;
      case 'e': result.runtime_literal = true; break;
      case 'k': result.keyword = true; break;
      case 'l': result.lower = true; break;
      case 'u': result.upper = true; break;
      case 'v': result.visual = true; break;
      case 'w': result.white_collapse = true; break;
      default: break;
    }
  }
  return result;
}

// Works on ASCII letters alone, whatever the locale, so the bytes of a multibyte character pass
// unchanged.
char lower_case(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character + 32) : character;
}

char upper_case(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 32) : character;
}

// Every byte from 0 to 10 counts, tabs and null bytes included, but a carriage return (13) does
// not.
bool is_white_or_line_feed(unsigned char character) { return character <= 10 || character == ' '; }

/// Case conversion and white-space collapsing: the bytes as the literal
/// forms then write them.
std::string text_transform(std::string_view text, const Text_Letters& letters) {
  std::string result;
  result.reserve(text.size());
  bool collapsed = false;
  for (char character : text) {
    if (letters.lower) {
      character = lower_case(character);
    }
    // Runs after the lowering, so upper case wins when both letters are given.
    if (letters.upper) {
      character = upper_case(character);
    }
    if (letters.white_collapse && is_white_or_line_feed(static_cast<unsigned char>(character))) {
      // A run of white space leaves one blank, written for its first byte; a run at the start or
      // end of the text is shortened as well, not removed.
      if (collapsed) {
        continue;
      }
      character = ' ';
      collapsed = true;
    } else {
      collapsed = false;
    }
    result += character;
  }
  return result;
}

void c_bytes_append(std::string& out, std::string_view text) {
  for (char character : text) {
    c_character_append(out, static_cast<unsigned char>(character));
  }
}

// Unprintable bytes, quotes and backslashes that follow each other share one escape group: a, line
// feed, tab, b comes out as "a\n,t\b". The state of the group has to be carried from byte to byte
// for that.
void visual_bytes_append(std::string& out, std::string_view text, char quote) {
  out += quote;
  bool group_open = false;
  for (char character : text) {
    group_open = visual_character_append(out, group_open, static_cast<unsigned char>(character));
  }
  // The next printing byte would have closed the group; at the end of the text nothing else does,
  // and the quote would be read as part of it.
  if (group_open) {
    out += '\\';
  }
  out += quote;
}

/// The runtime's literal form: a length byte, then the text. A literal holds
/// at most 254 bytes (255 marks a buffered string), so longer text is cut
/// rather than turned into a string the runtime would misread.
void runtime_literal_append(std::string& out, std::string_view text, bool c_escaped) {
  constexpr std::size_t literal_limit = 254;
  if (text.size() > literal_limit) {
    text = text.substr(0, literal_limit);
  }
  out += '"';
  // The length counts the bytes after the cut but before escaping, and is itself written as an
  // escaped character: a lone line feed with escaping on gives "\001\n".
  c_character_append(out, static_cast<unsigned char>(text.size()));
  if (c_escaped) {
    c_bytes_append(out, text);
  } else {
    out += text;
  }
  out += '"';
}

// ---- numbers ----

enum class Number_Type { unsigned_32, integer_32, integer_64, unsigned_64 };

struct Number_Letters {
  unsigned radix = 10;
  std::string_view prefix;
  char fill = ' ';
  // The width for text set to the left, with the fill behind it; right_width sets text to the
  // right, with the fill in front. Zero pads nothing.
  std::uint32_t left_width = 0;
  std::uint32_t right_width = 0;
  bool commas = false;
  bool plus = false;
  bool upper = false;
  bool spaces_only = false;
};

Number_Letters number_letters_read(std::string_view letters, Number_Type type) {
  Number_Letters result;
  // The number or quoted character read last, waiting for the letter that takes it. Letters that
  // take none leave it standing, so 8cr pads to 8 just as 8r does.
  std::uint32_t pending = 0;
  for (std::size_t index = 0; index < letters.size(); index++) {
    char letter = letters[index];
    if (letter >= '0' && letter <= '9') {
      pending = pending * 10 + static_cast<std::uint32_t>(letter - '0');
      continue;
    }
    switch (letter) {
      case '\'':
        // A quote counts only with one character and a closing quote after it; otherwise it is
        // skipped and what follows is read as ordinary letters. The loop's own step passes the
        // closing quote.
        if (index + 2 < letters.size() && letters[index + 2] == '\'') {
          pending = static_cast<unsigned char>(letters[index + 1]);
          index += 2;
        }
        break;
      case 'c': result.commas = true; break;
      case 'd':
        result.radix = 10;
        result.prefix = "";
        break;
      case 'f':
        // The fill can also be given as a byte number: 48f means the same as '0'f. A percent sign
        // has to be written 37f, because a quoted one would end the directive.
        result.fill = static_cast<char>(pending & 0xff);
        pending = 0;
        break;
      case 'h':
        result.radix = 16;
        result.prefix = "";
        break;
      case 'y':
        // For 64-bit types the letter changes nothing, and the radix stays as it was.
        if (type == Number_Type::unsigned_32 || type == Number_Type::integer_32) {
          result.radix = 16;
          result.prefix = "";
        }
        break;
      case 'l':
        result.left_width = pending;
        pending = 0;
        break;
      case 'r':
        result.right_width = pending;
        pending = 0;
        break;
      case 'o':
        result.radix = 8;
        result.prefix = "0";
        break;
      case 'x':
        result.radix = 16;
        result.prefix = "0x";
        break;
      // Unsigned 64-bit values take the plus as well; only the unsigned 32-bit type ignores the
      // letter.
      case 's': result.plus = type != Number_Type::unsigned_32; break;
      case 'u': result.upper = true; break;
      case 'p': result.spaces_only = type == Number_Type::unsigned_32; break;
      default: break;
    }
  }
  return result;
}

void digits_append(std::string& out, std::uint64_t magnitude, unsigned radix, bool commas) {
  // Ample for the radices in use: the largest 64-bit value has 22 octal digits.
  char digits[64];
  std::size_t count = 0;
  // The test comes last so that zero still yields one digit.
  do {
    digits[count++] = "0123456789abcdef"[magnitude % radix];
    magnitude /= radix;
  } while (magnitude != 0);
  // The digits were gathered lowest first and are written backwards. For 1234567 a comma follows
  // when 6 and when 3 digits are left, giving 1,234,567; the groups are of three in every radix.
  for (std::size_t index = count; index > 0; index--) {
    out += digits[index - 1];
    // Commas are counted from the right end of the digits.
    if (commas && index - 1 > 0 && (index - 1) % 3 == 0) {
      out += ',';
    }
  }
}

/// Inserts `fill` at `at` until `text` is `width` long.
void pad(std::string& text, std::size_t at, std::uint32_t width, char fill) {
  // Longer text is left whole, so a width is a minimum and never cuts digits.
  if (text.size() < width) {
    text.insert(at, width - text.size(), fill);
  }
}

/// The sign, then the digits; widths and the radix prefix as the letters
/// say. A fill other than the blank goes between the sign and the digits and
/// the prefix stays next to the sign ("-0x00ff"), so every result is still a
/// number.
void number_format(std::string& out, std::string_view directive, std::uint64_t magnitude, bool negative,
                   Number_Type type) {
  Number_Letters letters = number_letters_read(directive_letters(directive), type);
  if (letters.spaces_only) {
    // The value itself is the number of blanks, taken modulo 256: 300 writes 44. All other letters
    // are ignored in this case.
    out.append(magnitude % 256, ' ');
    return;
  }
  std::string text;
  if (negative) {
    text += '-';
  } else if (letters.plus) {
    text += '+';
  }
  std::size_t sign_size = text.size();
  if (letters.fill == ' ') {
    text += letters.prefix;
    digits_append(text, magnitude, letters.radix, letters.commas);
    // The prefix and the sign count toward the width here. With both widths the left one pads what
    // the right one made: 5 under 3r6l gets two blanks in front and three behind.
    pad(text, 0, letters.right_width, ' ');
    pad(text, text.size(), letters.left_width, ' ');
  } else {
    digits_append(text, magnitude, letters.radix, letters.commas);
    // The width covers sign and digits but not the prefix, which goes in afterwards. For -255 with
    // '0'f5rx, -ff is filled to -00ff and then becomes -0x00ff.
    pad(text, sign_size, letters.right_width, letters.fill);
    pad(text, text.size(), letters.left_width, letters.fill);
    text.insert(sign_size, letters.prefix);
  }
  // Applies to the whole text, so the prefix and a letter used as fill are raised too: 255 with xu
  // gives 0XFF.
  if (letters.upper) {
    for (char& character : text) {
      character = upper_case(character);
    }
  }
  out += text;
}

void signed_format(std::string& out, std::string_view directive, long long number, Number_Type type) {
  // The magnitude is taken in unsigned arithmetic, so the most negative
  // value has one too.
  auto magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  // The sign travels apart from the magnitude, so every radix shows it in front: -255 with h is
  // -ff, not a bit pattern.
  number_format(out, directive, magnitude, number < 0, type);
}

}  // namespace

// Either percent sign may be absent, which lets a directive left unclosed at the end of a format
// work like a closed one.
std::string_view directive_letters(std::string_view directive) {
  if (!directive.empty() && directive.front() == '%') {
    directive.remove_prefix(1);
  }
  if (!directive.empty() && directive.back() == '%') {
    directive.remove_suffix(1);
  }
  return directive;
}

// A plain search: a character quoted as a fill matches like any letter.
bool directive_has(std::string_view directive, char letter) {
  return directive_letters(directive).find(letter) != std::string_view::npos;
}

namespace form_detail {

// The cursor starts at 0 and belongs to one walk through the format. For "a%d%b" the first call
// appends a and returns %d% with the cursor at 4; the second appends b and returns an empty view.
// A directive keeps its percent sign, so an empty result can only mean the end.
std::string_view directive_next(std::string& out, std::string_view format, std::size_t& cursor) {
  while (cursor < format.size()) {
    const void* found = std::memchr(format.data() + cursor, '%', format.size() - cursor);
    std::size_t percent = found == nullptr ? format.size() : static_cast<const char*>(found) - format.data();
    out.append(format.data() + cursor, percent - cursor);
    cursor = percent;
    if (cursor == format.size()) {
      break;
    }
    // Checked before the closing sign is searched for, since a doubled percent sign would
    // otherwise pass as a directive without letters.
    if (cursor + 1 < format.size() && format[cursor + 1] == '%') {
      out += '%';
      cursor += 2;
      continue;
    }
    std::size_t close = format.find('%', cursor + 1);
    std::size_t end = close == std::string_view::npos ? format.size() : close + 1;
    std::string_view directive = format.substr(cursor, end - cursor);
    cursor = end;
    return directive;
  }
  return {};
}

void directive_missing(std::string_view format) {
  // The format is printed here because the place passed to fail is this function's and does not
  // tell which call was wrong.
  std::fprintf(stderr, "Format \"%.*s\" has fewer directives than values\n", static_cast<int>(format.size()),
               format.data());
  fail("Assertion", __FILE_NAME__, __LINE__);
}

void value_missing(std::string_view format, std::string_view directive) {
  // Both views are printed with an explicit length, as a view need not end in a null byte.
  std::fprintf(stderr, "Format \"%.*s\" has no value for %.*s\n", static_cast<int>(format.size()), format.data(),
               static_cast<int>(directive.size()), directive.data());
  fail("Assertion", __FILE_NAME__, __LINE__);
}

}  // namespace form_detail

void f(std::string& out, std::string_view directive, std::string_view text) {
  std::string_view letters = directive_letters(directive);
  // The common cases, text as it is and names kept off what C reserves, read
  // no further letters.
  if (letters == "s" || letters == "k") {
    out += text;
    // The text while becomes while___k.
    if (letters == "k" && is_c_renamed(text)) out += "___k";
    return;
  }
  Text_Letters wanted = text_letters_read(letters);
  std::string transformed;
  // A view either of the caller's text or of the changed copy, which is declared outside the
  // branch so that it lives until the last write.
  std::string_view shown = text;
  if (wanted.lower || wanted.upper || wanted.white_collapse) {
    transformed = text_transform(text, wanted);
    shown = transformed;
  }
  // At most one literal form is written: e goes before a, and a before v. Together with e, the
  // letter a only asks for the text to be escaped.
  if (wanted.runtime_literal) {
    runtime_literal_append(out, shown, wanted.c_literal);
  } else if (wanted.c_literal) {
    out += '"';
    c_bytes_append(out, shown);
    out += '"';
  } else if (wanted.visual) {
    visual_bytes_append(out, shown, '"');
  } else {
    out += shown;
  }
  if (wanted.keyword) {
    // A C keyword, a macro of the headers every C file includes, which
    // would replace the name, or a name kept for C's implementation: only a
    // lowered text needs its own copy.
    bool keyword = wanted.lower ? is_c_renamed(text_transform(text, Text_Letters{.lower = true})) : is_c_renamed(text);
    // The suffix follows whatever was written, after a closing quote too. Raising the case does
    // not affect the test, so while with uk gives WHILE___k.
    if (keyword) {
      out += "___k";
    }
  }
}

void f(std::string& out, std::string_view directive, const std::string& text) {
  f(out, directive, std::string_view(text));
}

// Without this overload a C string would go to the one for bool, as the built-in conversion from
// pointer to bool ranks before the one to a string view. The pointer must not be null.
void f(std::string& out, std::string_view directive, const char* text) { f(out, directive, std::string_view(text)); }

void f(std::string& out, std::string_view directive, char character) {
  bool c_literal = false;
  bool visual = false;
  for (char letter : directive_letters(directive)) {
    switch (letter) {
      case 'a': c_literal = true; break;
      case 'v': visual = true; break;
      // Case letters act in the order they are written, so the last one wins, unlike for strings.
      case 'l': character = lower_case(character); break;
      case 'u': character = upper_case(character); break;
      default: break;
    }
  }
  auto byte = static_cast<unsigned char>(character);
  if (c_literal) {
    out += '\'';
    c_character_append(out, byte);
    out += '\'';
  } else if (visual) {
    visual_bytes_append(out, std::string_view(&character, 1), '\'');
  } else {
    out += character;
  }
}

void f(std::string& out, std::string_view directive, bool logical) {
  if (directive_has(directive, 'd')) {
    out += logical ? '1' : '0';
  } else {
    out += logical ? "true" : "false";
  }
}

// Signed and unsigned char are written as numbers; only plain char is taken as a character.
void f(std::string& out, std::string_view directive, unsigned char number) {
  number_format(out, directive, number, false, Number_Type::unsigned_32);
}

void f(std::string& out, std::string_view directive, unsigned short number) {
  number_format(out, directive, number, false, Number_Type::unsigned_32);
}

void f(std::string& out, std::string_view directive, unsigned int number) {
  number_format(out, directive, number, false, Number_Type::unsigned_32);
}

// Treated as 64 bits wide, so the letters y and p, which work on narrower types, have no effect.
void f(std::string& out, std::string_view directive, unsigned long number) {
  number_format(out, directive, number, false, Number_Type::unsigned_64);
}

void f(std::string& out, std::string_view directive, unsigned long long number) {
  number_format(out, directive, number, false, Number_Type::unsigned_64);
}

void f(std::string& out, std::string_view directive, signed char number) {
  signed_format(out, directive, number, Number_Type::integer_32);
}

void f(std::string& out, std::string_view directive, short number) {
  signed_format(out, directive, number, Number_Type::integer_32);
}

void f(std::string& out, std::string_view directive, int number) {
  signed_format(out, directive, number, Number_Type::integer_32);
}

void f(std::string& out, std::string_view directive, long number) {
  signed_format(out, directive, number, Number_Type::integer_64);
}

// long and long long are distinct types even where both have 64 bits; each needs its own overload,
// or a call with the other would be ambiguous.
void f(std::string& out, std::string_view directive, long long number) {
  signed_format(out, directive, number, Number_Type::integer_64);
}

void f(std::string& out, std::string_view directive, double number) {
  // Beyond this many digits every C library writes only zeros; the bound
  // keeps a huge precision from asking for gigabytes.
  constexpr std::uint32_t precision_limit = 1100;
  char letter = 'f';
  bool precise = false;
  bool rounded = false;
  std::uint32_t pending = 0;
  std::uint32_t precision = 0;
  bool digits_seen = false;
  for (char each : directive_letters(directive)) {
    if (each >= '0' && each <= '9') {
      // Once past the limit the number stops growing, so a long row of digits cannot overflow it:
      // it gets no higher than 11009.
      pending = pending > precision_limit ? pending : pending * 10 + static_cast<std::uint32_t>(each - '0');
      digits_seen = true;
    } else if (each == 'e' || each == 'f' || each == 'g') {
      letter = each;
      // Tells 0f from f: 3.7 gives 4 with the first, and 3.700000 with the second, where the C
      // library uses its default of six decimals.
      precise = digits_seen;
      precision = pending > precision_limit ? precision_limit : pending;
      pending = 0;
      digits_seen = false;
    } else if (each == 'd') {
      rounded = true;
    }
  }
  // The letter d overrules e, f and g and any precision given with them.
  if (rounded) {
    double whole = nearest_whole(number);
    // Whole numbers that fit are written as integers; the rest (huge values,
    // infinities, NaN) by the C library without a fraction.
    if (whole >= -9223372036854775808.0 && whole < 9223372036854775808.0) {
      f(out, "%d%", static_cast<long long>(whole));
      return;
    }
    letter = 'f';
    precise = true;
    precision = 0;
  }
  char format[8] = {'%', '.', '*', letter, '\0'};
  // Cuts the precision out, turning "%.*f" into "%f"; the calls below must then leave out the
  // precision argument.
  if (!precise) {
    format[1] = letter;
    format[2] = '\0';
  }
  // This first call only measures; a negative result is an error, and nothing is appended then.
  int size = precise ? std::snprintf(nullptr, 0, format, static_cast<int>(precision), number)
                     : std::snprintf(nullptr, 0, format, number);
  if (size <= 0) {
    return;
  }
  // Kept as an offset because the resize may move the buffer.
  std::size_t start = out.size();
  // One byte more than the text, for the null that snprintf writes; the last resize drops it
  // again.
  out.resize(start + static_cast<std::size_t>(size) + 1);
  if (precise) {
    std::snprintf(out.data() + start, static_cast<std::size_t>(size) + 1, format, static_cast<int>(precision), number);
  } else {
    std::snprintf(out.data() + start, static_cast<std::size_t>(size) + 1, format, number);
  }
  out.resize(start + static_cast<std::size_t>(size));
}

void f(std::string& out, std::string_view directive, float number) { f(out, directive, static_cast<double>(number)); }
