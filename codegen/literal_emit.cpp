// Literals: numbers with their type suffixes, characters and strings in the
// forms the runtime and the C compiler read.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "base/fail.h"
#include "codegen/declaration_emit.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "compiler/module_visibility.h"

namespace {

/// An integer suffix: the letters that end the text, the type they select
/// and the C suffix that replaces them.
struct Number_Suffix {
  std::string_view letters;  ///< lower case; matched in either case
  Type* Compiler::*type;
  std::string_view c_suffix;
  bool digit_in_hexadecimal;  ///< a hexadecimal digit there, so no suffix
};

constexpr Number_Suffix unsuffixed = {"", &Compiler::type_unsigned, "", false};

constexpr std::array<Number_Suffix, 8> number_suffixes = {{
    {"li", &Compiler::type_long_integer, "ll", false},
    {"lu", &Compiler::type_long_unsigned, "ull", false},
    {"b", &Compiler::type_byte, "", true},
    {"f", &Compiler::type_logical, "", true},
    {"t", &Compiler::type_logical, "", false},
    {"i", &Compiler::type_integer, "", false},
    {"s", &Compiler::type_short, "", false},
    {"u", &Compiler::type_unsigned, "", false},
}};

constexpr std::uint64_t bits_most(int bits) { return bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1; }

/// The largest value that decimal and hexadecimal digits may write for an
/// integer type: hexadecimal digits may write every bit pattern.
struct Number_Range {
  Type* Compiler::*type;
  std::uint64_t decimal_most;
  std::uint64_t hexadecimal_most;
};

constexpr Number_Range number_ranges[] = {
    {&Compiler::type_long_unsigned, bits_most(64), bits_most(64)},
    {&Compiler::type_long_integer, bits_most(63), bits_most(64)},
    {&Compiler::type_unsigned, bits_most(32), bits_most(32)},
    {&Compiler::type_integer, bits_most(31), bits_most(32)},
    {&Compiler::type_short, bits_most(15), bits_most(16)},
    {&Compiler::type_byte, bits_most(8), bits_most(8)},
    {&Compiler::type_character, bits_most(8), bits_most(8)},
    {&Compiler::type_logical, 1, 1},
};

char lower_case(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool ends_with_letters(std::string_view text, std::string_view letters) {
  if (text.size() < letters.size()) {
    return false;
  }
  std::string_view end = text.substr(text.size() - letters.size());
  for (std::size_t index = 0; index < letters.size(); index++) {
    if (lower_case(end[index]) != letters[index]) {
      return false;
    }
  }
  return true;
}

bool is_hexadecimal(std::string_view text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

/// A byte as a backslash and exactly three octal digits.
void octal_append(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

bool is_printing(unsigned char byte) { return byte >= 32 && byte <= 126; }

/// Longer literals do not fit the runtime's one-byte length.
constexpr std::size_t string_literal_limit = 250;

}  // namespace

namespace {

/// The suffix that ends an integer literal's text.
const Number_Suffix& number_suffix(std::string_view text) {
  bool hexadecimal = is_hexadecimal(text);
  for (const Number_Suffix& suffix : number_suffixes) {
    if (!(hexadecimal && suffix.digit_in_hexadecimal) && ends_with_letters(text, suffix.letters)) return suffix;
  }
  return unsuffixed;
}

/// The message for `digits` that are no well-formed number of `type`, or "".
/// The tokenizer lets b and f stand among decimal digits, for the suffixes,
/// and ends a hexadecimal number after "0x" at any other letter.
std::string number_misfit(Token* number, std::string_view digits, Type* type, Compiler& compiler) {
  bool hexadecimal = is_hexadecimal(digits);
  std::string_view body = hexadecimal ? digits.substr(2) : digits;
  if (body.empty()) return form("Number %v% has no digits", number->value());
  if (!std::ranges::all_of(body, [hexadecimal](char character) {
        return hexadecimal ? std::isxdigit(static_cast<unsigned char>(character)) != 0
                           : character >= '0' && character <= '9';
      })) {
    return form("Number %v% has digits that are not %s%", number->value(), hexadecimal ? "hexadecimal" : "decimal");
  }
  Integer_Digits read = integer_digits_read(digits);
  for (const Number_Range& range : number_ranges) {
    if (!Type::equal(compiler.*range.type, type)) continue;
    if (read.out_of_range || read.value > (hexadecimal ? range.hexadecimal_most : range.decimal_most)) {
      return form("Number %v% is out of the range of %t%", number->value(), type);
    }
    return "";
  }
  return read.out_of_range ? form("Number %v% is out of the range of %t%", number->value(), compiler.type_long_unsigned)
                           : "";
}

}  // namespace

bool Expression_number_fits(Token* number, Type* type, Compiler& compiler) {
  const Number_Suffix& suffix = number_suffix(number->value());
  std::string_view digits = number->value();
  digits.remove_suffix(suffix.letters.size());
  std::string message = number_misfit(number, digits, type != nullptr ? type : compiler.*suffix.type, compiler);
  if (message.empty()) return true;
  if (compiler.numbers_reported.insert(number).second) compiler.log(number, message);
  return false;
}

std::optional<std::pair<std::uint64_t, Type*>> Expression_number_value(Token* number, Compiler& compiler) {
  const Number_Suffix& suffix = number_suffix(number->value());
  std::string_view digits = number->value();
  digits.remove_suffix(suffix.letters.size());
  Type* type = compiler.*suffix.type;
  if (!number_misfit(number, digits, type, compiler).empty()) return std::nullopt;
  return std::pair{integer_digits_read(digits).value, type};
}

Code_Chunk* Expression_number_c_emit(Token* number, Compiler& compiler) {
  const Number_Suffix& suffix = number_suffix(number->value());
  std::string_view digits = number->value();
  digits.remove_suffix(suffix.letters.size());
  // A reported number stands as 0 of its type, so that nothing else about
  // it is reported.
  digits = decimal_c_digits(Expression_number_fits(number, nullptr, compiler) ? digits : "0");
  Code_Chunk* chunk = suffix.type == &Compiler::type_unsigned
                          ? chunk_make(unsigned_literal_c_text(digits), compiler.type_unsigned)
                          : chunk_make(std::string(digits) + std::string(suffix.c_suffix), compiler.*suffix.type);
  chunk->value = Number_constant_value(number, compiler);
  return chunk;
}

std::string_view decimal_c_digits(std::string_view digits) {
  if (digits.size() >= 2 && (digits[1] == 'x' || digits[1] == 'X')) return digits;
  std::size_t zeros = 0;
  while (zeros + 1 < digits.size() && digits[zeros] == '0') zeros++;
  return digits.substr(zeros);
}

Integer_Digits integer_digits_read(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  Integer_Digits read;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read.value, base);
  read.whole = error == std::errc() && end == text.data() + text.size();
  read.out_of_range = error == std::errc::result_out_of_range;
  return read;
}

std::string unsigned_literal_c_text(std::string_view digits) {
  std::string code(digits);
  // C gives decimal digits beyond the range of int the type long, which no
  // member of the runtime's CAST union has; "u" keeps them unsigned int.
  Integer_Digits read = integer_digits_read(digits);
  bool decimal = !digits.empty() && digits.front() != '0' && read.whole && !read.out_of_range;
  if (decimal && read.value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) &&
      read.value <= std::numeric_limits<std::uint32_t>::max()) {
    code += 'u';
  }
  return code;
}

Code_Chunk* Expression_float_number_c_emit(Token* float_number, Compiler& compiler) {
  std::string_view text = float_number->value();
  if (ends_with_letters(text, "f")) {
    return chunk_make(std::string(text), compiler.type_float);
  }
  if (ends_with_letters(text, "d")) {
    text.remove_suffix(1);
  }
  return chunk_make(std::string(text), compiler.type_double);
}

Code_Chunk* Expression_character_c_emit(Token* character, Compiler& compiler) {
  std::string contents = Token::string_convert(character, compiler);
  if (contents.size() != 1) {
    compiler.log(character, form(contents.empty() ? "Character literal %s% contains no character"
                                                  : "Character literal %s% contains multiple characters",
                                 character->value()));
    return nullptr;
  }
  auto byte = static_cast<unsigned char>(contents.front());
  std::string code = "((Character)";
  if (byte >= 128) {
    code += std::to_string(byte);
    code += ')';
    return chunk_make(code, compiler.type_character);
  }
  code += '\'';
  if (is_printing(byte) && byte != '\'' && byte != '\\') {
    code += static_cast<char>(byte);
  } else {
    octal_append(code, byte);
  }
  code += "')";
  return chunk_make(code, compiler.type_character);
}

Code_Chunk* Expression_string_c_emit(Token* string, Compiler& compiler) {
  ZRCC_ASSERT(!string->value().empty() && string->value().front() == '"');
  std::string contents = Token::string_convert(string, compiler);
  if (contents.size() > string_literal_limit) {
    return Code_Chunk::create();
  }
  // The literal is cast to the runtime's String.
  type_visibility_check(compiler.type_string, string, compiler);
  std::string code = "((String)\"";
  octal_append(code, static_cast<unsigned char>(contents.size()));
  for (char character : contents) {
    auto byte = static_cast<unsigned char>(character);
    switch (byte) {
      case '\t': code += "\\t"; break;
      case '\n': code += "\\n"; break;
      case '"': code += "\\\""; break;
      case '\\': code += "\\\\"; break;
      default:
        if (is_printing(byte)) {
          code += character;
        } else {
          octal_append(code, byte);
        }
    }
  }
  code += "\")";
  return chunk_make(code, compiler.type_string);
}
