// Constant expressions as C text (case labels, constant arguments) and as
// the value text of C macros.
#include <gtest/gtest.h>

#include "cg_statement_support.h"
#include "codegen/constant.h"
#include "codegen/declaration_emit.h"

namespace {

// Each evaluated text starts with these declarations: a type that is no scalar, a constant to
// refer to, and a global, which exists but has no constant value.
constexpr std::string_view prelude =
    "define Test\n    external\n"
    "constant other@Test Integer = 42i\n"
    "global counter@Test Unsigned\n";

/// The text of the constant value@Test, written `expression`, evaluated:
/// "%x%" of its chunk, or its macro text; and the messages, each without
/// its file and line.
struct Evaluated {
  // Stays empty when the text does not parse, or when the macro form cannot be written.
  std::string text;
  std::string messages;
};

Evaluated evaluate(std::string_view expression, bool macro) {
  // A new compiler for each expression keeps names and messages of one case out of the next;
  // value@Test is declared anew every time.
  Compiler& compiler = *Compiler::create(Messages::create());
  std::string text(prelude);
  // The declared type is Unsigned whatever the expression is. The types in the tables are those of
  // the expression itself, so 10i still shows Integer.
  form_append(text, "constant value@Test Unsigned = %s%\n", expression);
  File* file = File::create("test.zrc", text);
  compiler.tokenizer->tokenize(file);
  Root* root = compiler.parser->parse(file->tokens);
  Evaluated evaluated;
  // Dumping empties the list, so the second dump below adds only what entering and evaluating
  // report.
  compiler.messages->dump(evaluated.messages);
  if (!evaluated.messages.empty()) {
    return evaluated;  // a test text that does not parse is a broken test
  }
  // Must come before the evaluation, which looks up names such as other@Test among the entered
  // declarations.
  declarations_enter(root, compiler);
  // The tested constant is appended after the prelude, so it is the last declaration.
  Expression value = root->declarations.back()->constant->expression;
  if (macro) {
    Expression_macro_evaluate(value, compiler, evaluated.text);
  } else {
    form_append(evaluated.text, "%x%", Expression_constant_evaluate(value, compiler, 0));
  }
  compiler.messages->dump(evaluated.messages);
  // Cuts each "test.zrc:5: " through the first blank after it. A message that itself begins with a
  // blank keeps that one, which is why some expected messages start with a blank. Every round
  // removes one occurrence, so the loop ends.
  for (std::size_t place; (place = evaluated.messages.find("test.zrc:")) != std::string::npos;) {
    evaluated.messages.erase(place, evaluated.messages.find(' ', place) + 1 - place);
  }
  return evaluated;
}

struct Case {
  std::string_view expression;
  std::string_view text;
  // A row without this field requires that the evaluation reports nothing.
  std::string_view messages = "";
};

// Text is kept as written while C computes the same value, and replaced by the value otherwise.
// 65536 * 65536 is 2^32 and wraps to 0 in Unsigned; 0 - 8 is 4294967288 there, so halving gives
// 2147483644, while the Integer form keeps ((0 - 8) / 2). The least Integer is written
// (-2147483647-1), since C has no negative literals and 2147483648 does not fit an int. The
// Long_Unsigned product keeps its text although it wraps, because unsigned long long wraps the
// same way in C.
TEST(Constant, Evaluation) {
  const Case cases[] = {
      {"'a'", "{ 'a' <[Character]> }"},
      {"'\\n\\'", "{ '\\012' <[Character]> }"},
      {"'\\10\\'", "{ '\\012' <[Character]> }"},
      {"'\\sq\\'", "{ '\\047' <[Character]> }"},
      {"'\\200\\'", "{ 200 <[Character]> }"},
      {"'\\zz\\'", "{ '\\000' <[Character]> }", " '\\zz\\' is not recognized (compiler error?)\n"},
      {"10", "{ 10 <[Unsigned]> }"},
      {"10u", "{ 10 <[Unsigned]> }"},
      {"4000000000", "{ 4000000000u <[Unsigned]> }"},
      {"4000000000u", "{ 4000000000u <[Unsigned]> }"},
      {"10i", "{ 10 <[Integer]> }"},
      {"5b", "{ 5 <[Byte]> }"},
      {"7S", "{ 7 <[Short]> }"},
      {"0x1Bi", "{ 0x1B <[Integer]> }"},
      {"0x1B", "{ 0x1B <[Unsigned]> }"},
      {"5000000000li", "{ 5000000000ll <[Long_Integer]> }"},
      {"7LU", "{ 7ull <[Long_Unsigned]> }"},
      {"1t", "{ 1 <[Logical]> }"},
      {"0F", "{ 0 <[Logical]> }"},
      {"0x1f", "{ 0x1f <[Unsigned]> }"},
      {"2.5f", "{ ((Float)2.5) <[Float]> }"},
      {"2.5", "{ ((Double)2.5) <[Double]> }"},
      {"2.5d", "{ ((Double)2.5) <[Double]> }"},
      {"1 + 2 - 3", "{ (1 + 2 - 3) <[Unsigned]> }"},
      // Where C's int would overflow, or divide or shift a negative value,
      // the value is written.
      {"65536 * 65536", "{ 0 <[Unsigned]> }"},
      {"2147483647 + 1", "{ 2147483648u <[Unsigned]> }"},
      {"(0 - 8) / 2", "{ 2147483644 <[Unsigned]> }"},
      {"4000000000 + 1", "{ 4000000001u <[Unsigned]> }"},
      {"2147483647i + 1i", "{ (-2147483647-1) <[Integer]> }"},
      {"-2147483647i - 2i", "{ 2147483647 <[Integer]> }"},
      {"(0i - 8i) / 2i", "{ ((0 - 8) / 2) <[Integer]> }"},
      {"9223372036854775807li + 2li", "{ (-9223372036854775807ll) <[Long_Integer]> }"},
      {"4294967296lu * 4294967296lu", "{ (4294967296ull * 4294967296ull) <[Long_Unsigned]> }"},
      {"255b + 1b", "{ 0 <[Byte]> }"},
      {"0s - 32767s - 2s", "{ 32767 <[Short]> }"},
      {"200b - 100b", "{ (200 - 100) <[Byte]> }"},
      {"-1i", "{ (-1) <[Integer]> }"},
      {"(5)", "{ 5 <[Unsigned]> }"},
      {"Integer@(5)", "{ ((Integer)(5)) <[Integer]> }"},
      {"other@Test", "{ 42 <[Integer]> }"},
      {"1 = 1", "{?? <>}"},
      {"1 + 2i", "{?? <>}",
       "Type Unsigned ( 1) differs from Integer ( 2i)\n"
       "Unable to evaluate  1 + 2i as a constant (reason: \"list: type diff\")\n"},
      {"Test@(5)", "{?? <>}", "Test@() is not a scalar conversion\n"},
      {"\"text\"", "{?? <>}", "Unable to evaluate  \"text\" as a constant (reason: \"string\")\n"},
      {"name", "{?? <>}", "Unable to evaluate  name as a constant (reason: \"symbol\")\n"},
      {"twice(2)", "{?? <>}", "Unable to evaluate  twice(2) as a constant (reason: \"bracket\")\n"},
      {"missing@Test", "{?? <>}",
       "Routine/global/external/constant missing@Test does not exist\n"
       "Unable to evaluate  missing@Test as a constant (reason: \"binary:no typed_name\")\n"},
      {"'ab'", "{ 0 <[Character]> }", "Unrecognized character constant  'ab'\n"},
      {"1, 2", "{?? <>}", "Unable to evaluate  1, 2 as a constant (reason: \"list:comma\")\n"},
      {"5@Test", "{?? <>}", "Unable to evaluate  5@Test as a constant (reason: \"binary:no symbol\")\n"},
      {"x@Array[5]", "{?? <>}",
       "5 is not a correctly formed type\n"
       "Unable to evaluate  x@Array[5] as a constant (reason: \"binary:no type\")\n"},
      {"1 + x", "{?? <>}",
       "Unable to evaluate  x as a constant (reason: \"symbol\")\n"
       "Unable to evaluate  1 + x as a constant (reason: \"list:no constant\")\n"},
      {"counter@Test", "{?? <>}", "Unable to evaluate  counter@Test as a constant (reason: \"binary:no constant\")\n"},
  };
  for (const Case& each : cases) {
    Evaluated evaluated = evaluate(each.expression, false);
    // The expression is printed on a mismatch, as all rows share this line; the loop then goes on
    // to the remaining rows.
    EXPECT_EQ(evaluated.text, each.text) << each.expression;
    EXPECT_EQ(evaluated.messages, each.messages) << each.expression;
  }
}

TEST(Constant, MacroText) {
  // Macro text drops blanks and keeps only the suffixes for long types, as ll or ull. A named
  // constant becomes its macro name, Test__other, not its value 42. Operators are wrapped in
  // parentheses on top of those written, so (1 + 2) * 3 gives (((1+2))*3). Characters are refused
  // here although they evaluate as constants above.
  const Case cases[] = {
      {"5li", "5ll"},
      {"5lu", "5ull"},
      {"5LU", "5ull"},
      {"10i", "10"},
      {"1t", "1"},
      {"0x10", "0x10"},
      {"0x10u", "0x10"},
      {"0xFBli", "0xFBll"},
      {"1.5f", "1.5"},
      {"2.5E3D", "2.5e3"},
      {"1 - 2 + 3", "(1-2+3)"},
      {"(1 + 2) * 3", "(((1+2))*3)"},
      {"-1", "(-1)"},
      {"Integer@(5)", "((Integer)5)"},
      {"other@Test", "Test__other"},
      {"Test@(5)", "", "Test is not a scalar conversion\n"},
      {"'a'", "", "Unable to evaluate  'a' as a constant (reason: \"macro:character\")\n"},
      {"\"a\"", "", "Unable to evaluate  \"a\" as a constant (reason: \"macro:string\")\n"},
      {"name", "", "Unable to evaluate  name as a constant (reason: \"macro:symbol\")\n"},
      {"1 = 1", "", "Unable to evaluate  1 = 1 as a constant (reason: \"macro:binary\")\n"},
      {"twice(2)", "", "Unable to evaluate  twice(2) as a constant (reason: \"macro:bracket\")\n"},
      {"1, 2", "", "Unable to evaluate  1, 2 as a constant (reason: \"macro:comma\")\n"},
  };
  for (const Case& each : cases) {
    Evaluated evaluated = evaluate(each.expression, true);
    EXPECT_EQ(evaluated.text, each.text) << each.expression;
    EXPECT_EQ(evaluated.messages, each.messages) << each.expression;
  }
}

}  // namespace
