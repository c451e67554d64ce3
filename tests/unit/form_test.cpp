/*
 * Pins the directive language of form and form_append, one test for each family of value types. A
 * directive stands between two percent signs, and its letters choose the representation, with
 * numbers for width, fill or precision; what a letter means depends on the type of the value. Most
 * tests are tables of format, value and expected text that cases_check runs through form. The rest
 * cover splitting, appending, lists, tokens and the failures when directives and values do not
 * match in number.
 */
#include "base/form.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "lexer/file.h"
#include "lexer/token.h"

namespace {

template <typename T>
struct Case {
  const char* format;
  T value;
  const char* expected;
};

// Callers must name T, since it can't be deduced from nested braces. Naming it also fixes which
// type's rules apply to the literals in the table.
template <typename T>
void cases_check(std::initializer_list<Case<T>> cases) {
  for (const Case<T>& each : cases) {
    EXPECT_EQ(form(each.format, each.value), each.expected) << each.format;
  }
}

TEST(Form, LiteralTextAndDirectiveSplitting) {
  EXPECT_EQ(form("100%% done"), "100% done");
  EXPECT_EQ(form(""), "");
  EXPECT_EQ(form("a%d%b%s%c", 1u, "x"), "a1bxc");
  EXPECT_EQ(form("%d%", 7), "7");
  // A directive runs to the next percent sign; a lone one at the end is a
  // directive of its own.
  EXPECT_EQ(form("[%d%%%]", 7), "[7%]");
  // An unclosed directive runs to the end of the format. Here it is empty and the value takes its
  // default form; in the next line its unknown letters change nothing.
  EXPECT_EQ(form("x%", "v"), "xv");
  EXPECT_EQ(form("x%zz", "v"), "xv");
}

TEST(Form, AppendsToAnExistingBuffer) {
  std::string out = "int ";
  form_append(out, "%s% = %d%;\n", "x", 42);
  form_append(out, "%s%", "!");
  EXPECT_EQ(out, "int x = 42;\n!");
}

TEST(FormDeathTest, MissingValueOrDirectiveIsAnInternalFailure) {
  // The second directive finds no value left, and the message quotes it. The next line has the
  // opposite mismatch.
  EXPECT_DEATH(form("%d% and %d%", 1), "no value for %d%");
  EXPECT_DEATH(form("no directive", 1), "fewer directives than values");
}

TEST(Form, UnsignedLetters) {
  // With a zero fill the width counts digits only, so 6 gives 0x0000ff; with blanks it includes
  // the prefix, so 6 gives two blanks and 0xff. The fill may also be a character code, 48 being
  // '0'. Of two base letters the later wins, as in xd. For p the value is a number of blanks, and
  // 259 gives three, like 3 (259 - 256).
  cases_check<unsigned>({
      {"%d%", 0u, "0"},
      {"%x%", 255u, "0xff"},
      {"%ux%", 255u, "0XFF"},
      {"%h%", 255u, "ff"},
      {"%y%", 255u, "ff"},
      {"%o%", 8u, "010"},
      {"%c%", 1234567u, "1,234,567"},
      {"%c%", 123u, "123"},
      {"%c%", 1234u, "1,234"},
      {"%5r%", 42u, "   42"},
      {"%5l%", 42u, "42   "},
      {"%'0'f5r%", 42u, "00042"},
      {"%48f5r%", 42u, "00042"},
      {"%'0'f6rx%", 255u, "0x0000ff"},
      {"%6rx%", 255u, "  0xff"},
      {"%p%", 3u, "   "},
      {"%p%", 259u, "   "},
      {"%p%", 0u, ""},
      {"%s%", 5u, "5"},
      {"%xd%", 255u, "255"},
      {"%qz%", 9u, "9"},
      {"%'0'%", 9u, "9"},
      {"%d%", 4294967295u, "4294967295"},
  });
}

TEST(Form, SignedLetters) {
  // Here s forces a sign, which it does not for unsigned. The sign comes before prefix and fill
  // and takes one place of the width: 7 for -255 leaves six digits, giving -0x0000ff. INT_MIN is
  // included because its magnitude does not fit an int.
  cases_check<int>({
      {"%s%", 5, "+5"},
      {"%s%", -5, "-5"},
      {"%d%", INT_MIN, "-2147483648"},
      {"%y%", 255, "ff"},
      {"%p%", 3, "3"},
      {"%c%", -1234567, "-1,234,567"},
      {"%c%", -123, "-123"},
      {"%x%", -255, "-0xff"},
      {"%'0'f5r%", -42, "-0042"},
      {"%'0'f7rx%", -255, "-0x0000ff"},
      {"%6r%", -42, "   -42"},
  });
  // For the long types y and p have no special meaning and fall back to decimal, unlike y for int.
  cases_check<long long>({
      {"%d%", LLONG_MIN, "-9223372036854775808"},
      {"%s%", 0LL, "+0"},
      {"%y%", 255LL, "255"},
      {"%ux%", 48879LL, "0XBEEF"},
  });
  cases_check<short>({{"%s%", static_cast<short>(-3), "-3"}});
  // Unsigned long long follows the signed rules for s and p: 1 gives +1, and 3 gives the digit
  // instead of blanks.
  cases_check<unsigned long long>({
      {"%d%", 18446744073709551615ULL, "18446744073709551615"},
      {"%s%", 1ULL, "+1"},
      {"%y%", 255ULL, "255"},
      {"%p%", 3ULL, "3"},
  });
  cases_check<unsigned char>(
      {{"%x%", static_cast<unsigned char>(200), "0xc8"}, {"%p%", static_cast<unsigned char>(2), "  "}});
}

TEST(Form, LogicalLetters) {
  cases_check<bool>({{"%d%", true, "1"}, {"%d%", false, "0"}, {"%s%", true, "true"}, {"%v%", false, "false"}});
}

TEST(Form, CharacterLetters) {
  // The letter a writes C escapes with octal codes, while v writes its own form, with names or
  // decimal codes between two backslashes: byte 0x7f becomes \127\. When both are given, a decides
  // the form.
  cases_check<char>({
      {"%c%", 'a', "a"},
      {"%u%", 'a', "A"},
      {"%l%", 'Q', "q"},
      {"%a%", 'a', "'a'"},
      {"%a%", '\'', "'\\''"},
      {"%a%", '\n', "'\\n'"},
      {"%a%", '\x01', "'\\001'"},
      {"%v%", 'a', "'a'"},
      {"%v%", '\'', "'\\sq\\'"},
      {"%v%", '\t', "'\\t\\'"},
      {"%v%", '\x7f', "'\\127\\'"},
      {"%uv%", 'b', "'B'"},
      {"%av%", '"', "'\\\"'"},
  });
}

TEST(Form, TextLetters) {
  // The letter v joins neighbouring special characters in one pair of backslashes, as in \n,t\.
  // The letter e puts a length byte first, so the nine bytes of Parse.zrc start with \t, which is
  // code 9. Octal escapes always take three digits; otherwise the "2" after \x01 would be read as
  // part of the escape.
  cases_check<const char*>({
      {"%s%", "Int", "Int"},
      {"%t%", "as is", "as is"},
      {"%l%", "MiXed", "mixed"},
      {"%u%", "MiXed", "MIXED"},
      {"%k%", "Int", "Int"},
      {"%k%", "int", "int___k"},
      {"%lk%", "Int", "int___k"},
      {"%k%", "", ""},
      {"%k%", "volatile", "volatile___k"},
      {"%k%", "typeof", "typeof___k"},
      {"%k%", "__LINE__", "__LINE_____k"},  // kept for C's implementation
      {"%k%", "_IOFBF", "_IOFBF___k"},
      {"%k%", "_IOFBF___k", "_IOFBF___k"},  // suffixed once only
      {"%k%", "_private", "_private"},
      {"%a%", "say \"hi\"\n", "\"say \\\"hi\\\"\\n\""},
      {"%a%",
       "\x01"
       "2",
       "\"\\0012\""},
      {"%v%", "a\n\tb", "\"a\\n,t\\b\""},
      {"%v%", "end\n", "\"end\\n\\\""},
      {"%qv%", "zz", "\"zz\""},
      {"%e%", "Parse.zrc", "\"\\tParse.zrc\""},
      {"%e%", "a", "\"\\001a\""},
      {"%e%", "", "\"\\000\""},
      {"%ae%", "a\"b", "\"\\003a\\\"b\""},
      {"%w%", "a \t\n  b\r", "a b\r"},
      {"%wv%", "x\n\ny", "\"x y\""},
  });
  // Every C keyword, and nothing that merely looks like one, gets the suffix.
  for (const char* keyword :
       {"asm",    "auto",   "break",    "case",     "char",   "const",    "continue", "default",  "do",
        "double", "else",   "enum",     "extern",   "float",  "for",      "goto",     "if",       "inline",
        "int",    "long",   "register", "restrict", "return", "short",    "signed",   "sizeof",   "static",
        "struct", "switch", "typedef",  "typeof",   "union",  "unsigned", "void",     "volatile", "while"}) {
    EXPECT_EQ(form("%k%", keyword), std::string(keyword) + "___k");
  }
  // Near misses of several sorts: prefixes, longer words, other case, and a first byte just past
  // 'z'.
  for (const char* other : {"a", "i", "ifs", "whilst", "unsigned_", "Auto", "_if", "zz", "yield", "{if", "do1"}) {
    EXPECT_EQ(form("%k%", other), other);
  }
  // The length byte of a runtime literal is itself C-escaped: 65 is "A".
  EXPECT_EQ(form("%e%", std::string(65, 'z')), "\"A" + std::string(65, 'z') + "\"");
  // A literal holds at most 254 bytes.
  EXPECT_EQ(form("%e%", std::string(300, 'z')), "\"\\376" + std::string(254, 'z') + "\"");
  EXPECT_EQ(form("%s%%s%", std::string("ab"), std::string_view("cd")), "abcd");
}

TEST(Form, DoubleLetters) {
  // The case just below a half catches rounding by adding 0.5, since that sum is 1.0 in a double.
  // At 4503599627370497 the same addition would give the next even number. 9007199254740993 has no
  // double of its own, so the literal is already ...992. In 2f3g the last letter wins with its own
  // precision.
  cases_check<double>({
      {"%2f%", 3.14159, "3.14"},
      {"%d%", -2.5, "-3"},
      {"%d%", 2.5, "3"},
      {"%d%", 2.4, "2"},
      // Halves away from zero; the largest double below a half is no half.
      {"%d%", -0.5, "-1"},
      {"%d%", -0.4, "0"},
      {"%d%", 0.49999999999999994, "0"},
      {"%d%", 4503599627370497.0, "4503599627370497"},
      {"%d%", -9007199254740993.0, "-9007199254740992"},
      {"%d%", -std::numeric_limits<double>::infinity(), "-inf"},
      {"%f%", 1.5, "1.500000"},
      {"%s%", 1.5, "1.500000"},
      {"%3e%", 1234.5, "1.234e+03"},
      {"%g%", 0.0001, "0.0001"},
      {"%f2%", 1.0, "1.000000"},
      {"%2f3g%", 1234.5, "1.23e+03"},
      {"%d%", 1e20, "100000000000000000000"},
  });
  EXPECT_EQ(form("%f%", 2.0f), "2.000000");
  // A huge precision is bounded instead of overflowing a buffer.
  std::string wide = form("%99999999999f%", 1.0);
  // The size is "1." followed by 1100 decimals.
  EXPECT_EQ(wide.size(), 2u + 1100u);
  EXPECT_EQ(wide.substr(0, 4), "1.00");
}

TEST(Form, ListsFormatEachItemUnderTheSameDirective) {
  EXPECT_EQ(form("%x%", std::vector<unsigned>{1, 255}), "[0x1, 0xff]");
  EXPECT_EQ(form("%v%", std::vector<std::string>{"a"}), "[\"a\"]");
  EXPECT_EQ(form("%d%", std::vector<int>{}), "[]");
}

TEST(Form, LexemeDispatchAndTokenNames) {
  EXPECT_EQ(form("%l%", Lexeme::define_assign), "define_assign");
  EXPECT_EQ(form("%s%", Dispatch::back_slash), "back_slash");
  EXPECT_EQ(form("%u%", Lexeme::end_of_file), "END_OF_FILE");
  // A value outside the enumeration gives empty text instead of a failure.
  EXPECT_EQ(form("%l%", static_cast<Lexeme>(200)), "");
  Token token;
  token.lexeme = Lexeme::symbol;
  // Position 2 is where "int" starts. Nothing else tells the token about the blank and tab before
  // it, so the space that %x% prints below must come from the file's text.
  token.place = File::place_of(File::create("t.zrc", " \tint\n"), 2);
  token.value_set("int");
  EXPECT_EQ(form("%s%", &token), "int");
  EXPECT_EQ(form("%k%", &token), "int___k");
  EXPECT_EQ(form("%qv%", &token), "\"int\"");
  EXPECT_EQ(form("%x%", &token), "[Token: space=\" \\t\\\" value=\"int\" lexeme=symbol]");
  EXPECT_EQ(form("%x%", static_cast<Token*>(nullptr)), "null@Token");
  EXPECT_EQ(form("%s%", static_cast<Token*>(nullptr)), "");
}

}  // namespace
