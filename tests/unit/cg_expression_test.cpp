// Translation of the leaf kinds, prefix operators and parentheses, type
// expressions and expression shapes.
#include <gtest/gtest.h>

#include "cg_expression_support.h"
#include "codegen/binary_emit.h"

namespace {

// One row of the literal test: the text put after `call`, and the chunk expected for it as `{ code
// <[types]> }`. The line end that closes a printed chunk is not part of the row, because the test
// adds it.
struct Leaf_Case {
  const char* expression;
  const char* chunk;
};

// Every literal on a call line, so that the chunk shows its own type.
TEST(Expression_emit, literals_have_their_suffix_types) {
  // The suffix picks the type and the C text follows from it: `10li` becomes Long_Integer and
  // needs `ll` in C. A string starts with its length as an octal byte, so `"abc"` gives `\003abc`.
  // In the long escape row, a, tab, line feed, quote, backslash, byte 1 and z make seven bytes,
  // hence `\007`. The escape `\200\` is decimal, which is why it shows as octal `\310` inside a
  // string.
  const Leaf_Case cases[] = {
      {"10", "{ 10 <[Unsigned]> }"},
      {"10i", "{ 10 <[Integer]> }"},
      {"10li", "{ 10ll <[Long_Integer]> }"},
      {"10LU", "{ 10ull <[Long_Unsigned]> }"},
      {"0xFF", "{ 0xFF <[Unsigned]> }"},
      {"0xFFi", "{ 0xFF <[Integer]> }"},
      {"0x1b", "{ 0x1b <[Unsigned]> }"},
      {"7b", "{ 7 <[Byte]> }"},
      {"1t", "{ 1 <[Logical]> }"},
      {"0f", "{ 0 <[Logical]> }"},
      {"3S", "{ 3 <[Short]> }"},
      {"4u", "{ 4 <[Unsigned]> }"},
      // Past the range of int, C would make the digits long.
      {"2147483647", "{ 2147483647 <[Unsigned]> }"},
      {"2147483648", "{ 2147483648u <[Unsigned]> }"},
      {"4294967295U", "{ 4294967295u <[Unsigned]> }"},
      {"0xFFFFFFFF", "{ 0xFFFFFFFF <[Unsigned]> }"},
      {"4000000000li", "{ 4000000000ll <[Long_Integer]> }"},
      {"1.5", "{ 1.5 <[Double]> }"},
      {"1.5f", "{ 1.5f <[Float]> }"},
      {"1.5d", "{ 1.5 <[Double]> }"},
      {"'a'", "{ ((Character)'a') <[Character]> }"},
      {"'\\sq\\'", "{ ((Character)'\\047') <[Character]> }"},
      {"'\\bsl\\'", "{ ((Character)'\\134') <[Character]> }"},
      {"'\\n\\'", "{ ((Character)'\\012') <[Character]> }"},
      {"'\\200\\'", "{ ((Character)200) <[Character]> }"},
      {"\"\"", "{ ((String)\"\\000\") <[String]> }"},
      {"\"abc\"", "{ ((String)\"\\003abc\") <[String]> }"},
      {"\"a\\t,n,dq,bsl,1\\z\"", "{ ((String)\"\\007a\\t\\n\\\"\\\\\\001z\") <[String]> }"},
      {"\"\\200\\?\"", "{ ((String)\"\\002\\310?\") <[String]> }"},
  };
  // Each literal is emitted on its own, so a message can be tied to the literal that caused it,
  // and a single message fails the row even when the chunk is right.
  for (const Leaf_Case& leaf : cases) {
    Emitted emitted = emit("", form("    call %s%\n", leaf.expression));
    EXPECT_EQ(emitted.chunks, std::string(leaf.chunk) + "\n") << leaf.expression;
    EXPECT_EQ(emitted.messages, "") << leaf.expression;
  }
}

TEST(Expression_emit, string_literals_end_at_250_bytes) {
  // The length has to fit the one leading byte. 250 is octal 372, the prefix expected below; the
  // added `y` makes 251 bytes, and that literal gives a chunk with neither code nor type, and no
  // message.
  std::string longest(250, 'x');
  Emitted emitted = emit("", form("    call \"%s%\"\n    call \"%s%y\"\n", longest, longest));
  EXPECT_EQ(emitted.chunks, form("{ ((String)\"\\372%s%\") <[String]> }\n{  <[]> }\n", longest));
  EXPECT_EQ(emitted.messages, "");
}

TEST(Expression_emit, character_literals_hold_one_character) {
  Emitted emitted = emit("", "    call ''\n    call 'ab'\n");
  EXPECT_EQ(emitted.chunks, "{?? <>}\n{?? <>}\n");
  EXPECT_EQ(emitted.messages, at("", 1) + "Character literal '' contains no character\n" + at("", 2) +
                                  "Character literal 'ab' contains multiple characters\n");
}

TEST(Expression_emit, names_are_variables_or_arguments) {
  // Three outcomes for a name. The argument `int` is a C keyword and is renamed to `int___k` in
  // the C text. The local `later` is read before it is assigned, which is reported, yet its typed
  // chunk is still made. `nothing` is unknown and gives a null chunk.
  const char* body =
      "    takes int Unsigned\n"
      "    local later String\n"
      "    call int\n"
      "    call later\n"
      "    call nothing\n";
  Emitted emitted = emit("", body);
  EXPECT_EQ(emitted.chunks, "{ int___k <[Unsigned]> }\n{ later <[String]> }\n{?? <>}\n");
  // The number passed to `at` counts the lines of the body from 1, so `call later` is 4 and `call
  // nothing` is 5. Adding a line to the body shifts both.
  EXPECT_EQ(emitted.messages, at("", 4) + "Variable/argument later being used before being assigned to\n" + at("", 5) +
                                  "nothing is not a variable or argument\n");
}

TEST(Expression_emit, prefix_operators_and_parentheses_keep_the_operand_type) {
  // The first seven calls are valid and the last four each log one message. Those messages carry
  // body line numbers, so the order of these lines matters.
  const char* body =
      "    takes x Integer\n"
      "    takes b Logical\n"
      "    takes s String\n"
      "    call -x\n"
      "    call - -x\n"
      "    call +1.5\n"
      "    call ~x\n"
      "    call !(b)\n"
      "    call ((x))\n"
      "    call -missing\n"
      "    call -s\n"
      "    call !x\n"
      "    call ~1.5\n";
  Emitted emitted = emit("", body);
  // Integer negation goes through Unsigned and back, because negating the least int is undefined
  // in C while unsigned arithmetic wraps. A Double needs no such detour and keeps its plain sign.
  // With an unknown operand the whole result is null; with an operand of the wrong type the code
  // is still written but the chunk has no type, as in `{ -s <[]> }`.
  EXPECT_EQ(emitted.chunks,
            "{ (Integer)-(Unsigned)x <[Integer]> }\n{ (Integer)-(Unsigned)(Integer)-(Unsigned)x <[Integer]> }\n"
            "{ +1.5 <[Double]> }\n{ ~x <[Integer]> }\n"
            "{ !(b) <[Logical]> }\n{ ((x)) <[Integer]> }\n{?? <>}\n{ -s <[]> }\n{ !x <[]> }\n{ ~1.5 <[]> }\n");
  EXPECT_EQ(emitted.messages, at("", 10) + "missing is not a variable or argument\n" + at("", 11) +
                                  "s isn't Integer/Unsigned/Float/Double\n" + at("", 12) +
                                  "x is an not of type Logical\n" + at("", 13) +
                                  "1.5 is neither Integer nor Unsigned\n");
}

// One row of the type conversion test. Several expected messages are joined with `|` and written
// without their file and line, which the loop puts in front of each.
struct Type_Case {
  const char* expression;
  const char* type;      ///< as %t% prints it
  const char* messages;  ///< logged on line 1
};

TEST(Expression_emit, type_expressions_become_types) {
  // A failed conversion prints as NO_TYPE. The blank that starts some messages is the one before
  // the first token of the expression: ` 1` follows a comma and a blank in `Array[A, 1]`, while
  // `1` follows the bracket directly in `Array[Array[1]]`.
  const Type_Case cases[] = {
      {"String", "String", ""},
      {"Array[String]", "Array[String]", ""},
      {"Hash[String, Array[Unsigned]]", "Hash[String, Array[Unsigned]]", ""},
      {"x.y", "NO_TYPE", " x.y is not a valid type\n"},
      {"Array[String][x]", "NO_TYPE", " Array[String] does not specify a base type\n"},
      {"Array[A + B]", "NO_TYPE", "A + B does not separate parameters with commas\n"},
      {"Array[A, 1]", "NO_TYPE", " 1 is not a valid type\n| 1 is not a correctly formed type\n"},
      {"Array[-A]", "NO_TYPE", "-A is not a correctly formed type\n"},
      {"Array[Array[1]]", "NO_TYPE", "1 is not a correctly formed type\n"},
  };
  for (const Type_Case& type_case : cases) {
    // A new compiler for each row keeps the dumped messages to those of this row.
    Compiler& compiler = *Compiler::create(Messages::create());
    Expression expression = call_expression_parse(compiler, form("    call %s%\n", type_case.expression));
    std::string printed = form("%t%", Expression_type_convert(expression, compiler, 0));
    std::string messages;
    compiler.messages->dump(messages);
    std::string expected;
    std::string_view wanted = type_case.messages;
    // Splits the expected text at `|` and gives each part its prefix, so the row for `Array[A, 1]`
    // becomes two full lines and an empty text stays empty. The test for npos must come before
    // `end + 1` is used: npos + 1 wraps to 0, and the loop would start over on the same text
    // forever.
    while (!wanted.empty()) {
      std::size_t end = wanted.find('|');
      expected += "test.zrc:2: " + std::string(wanted.substr(0, end));
      wanted = end == std::string_view::npos ? "" : wanted.substr(end + 1);
    }
    EXPECT_EQ(printed, type_case.type) << type_case.expression;
    EXPECT_EQ(messages, expected) << type_case.expression;
  }
}

struct Equal_Case {
  const char* expression1;
  const char* expression2;
  bool equal;
};

TEST(Expression_emit, equality_is_structural) {
  // Blanks between tokens do not count, but parentheses do: `(a)` differs from `a`. The kind of
  // bracket and the prefix operator count too, and a list differs from a longer one that starts
  // with the same elements.
  const Equal_Case cases[] = {
      {"a + b - 1", "a  +  b-1", true},
      {"a + b", "a - b", false},
      {"f[a]", "f[b]", false},
      {"f(a, 'c')", "f(a, 'c')", true},
      {"f(a)", "f[a]", false},
      {"a.b", "a.c", false},
      {"-a", "-a", true},
      {"-a", "!a", false},
      {"(a)", "(a)", true},
      {"(a)", "a", false},
      {"x@T[U]", "x@T[U]", true},
      {"1.5", "1.5", true},
      {"\"s\"", "\"t\"", false},
      {"a, b", "a, b, c", false},
  };
  for (const Equal_Case& equal_case : cases) {
    Compiler& compiler = *Compiler::create(Messages::create());
    // Both sides are parsed separately even where the texts agree, so the equal rows compare the
    // trees of two parses and not one tree with itself.
    Expression expression1 = call_expression_parse(compiler, form("    call %s%\n", equal_case.expression1));
    Expression expression2 = call_expression_parse(compiler, form("    call %s%\n", equal_case.expression2));
    EXPECT_EQ(Expression_equal(expression1, expression2), equal_case.equal)
        << equal_case.expression1 << " / " << equal_case.expression2;
  }
}

TEST(Expression_emit, call_contents_become_argument_lists) {
  Compiler& compiler = *Compiler::create(Messages::create());
  // Gives what stands between the brackets of a call. The text must parse to a bracket expression,
  // since its `bracket` member is read without a check.
  auto contents = [&](const char* call) {
    return call_expression_parse(compiler, form("    call %s%\n", call))->bracket->expression2;
  };
  Expression empty = contents("f()");
  // Empty contents and a comma list come back as the very same expression, not wrapped again.
  EXPECT_EQ(Expression_comma_listify(empty), empty);
  Expression pair = contents("f(a, b)");
  EXPECT_EQ(Expression_comma_listify(pair), pair);
  // Anything else is wrapped as a list of one argument. `a + b` is itself held as a list of
  // operands, so being a list is not enough to be an argument list. `(a, b)` in its own
  // parentheses stays one argument.
  for (const char* call : {"f(a)", "f(a + b)", "f((a, b))"}) {
    Expression inside = contents(call);
    Expression listed = Expression_comma_listify(inside);
    ASSERT_EQ(listed->kind, Expression_Kind::list) << call;
    const List_Expression& list = *listed->list;
    EXPECT_EQ(std::vector<Expression>(list.expressions().begin(), list.expressions().end()),
              std::vector<Expression>{inside})
        << call;
    // The operators run parallel to the expressions, each being the one before its operand. The
    // first operand has none, so a list of one holds a single nullptr.
    EXPECT_EQ(std::vector<Token*>(list.operators().begin(), list.operators().end()), std::vector<Token*>{nullptr})
        << call;
    EXPECT_EQ(listed->list->location, Expression::location_get(inside)) << call;
  }
}

// Trees the parser never builds are broken invariants, not input problems.
TEST(Expression_emit_death, impossible_trees_fail) {
  Compiler& compiler = *Compiler::create(Messages::create());
  Expression expression = call_expression_parse(compiler, "    call a + b\n");
  // The parser keeps `a + b` as a list, so the binary node has to be built by hand. Its operator
  // is entry 1 of the list, as entry 0 is the empty place before `a`.
  auto* binary = new Binary_Expression;
  binary->left = expression->list->expressions()[0];
  binary->operator_ = expression->list->operators()[1];
  binary->right = expression->list->expressions()[1];
  EXPECT_DEATH(Binary_Expression_c_emit(binary, compiler, 0), "Need some code for add\nAssertion failure");
  // The bracket right of `@` belongs to a type, `Array[T]`, and emitting it as if it were a value
  // must stop the program.
  Expression typed = call_expression_parse(compiler, "    call x@Array[T]\n");
  EXPECT_DEATH(Bracket_Expression_c_emit(typed->binary->right->bracket, compiler, 0), "Assertion failure");
  // The token claims to be a string but its text is in single quotes, which the string emitter
  // does not accept.
  EXPECT_DEATH(Expression_string_c_emit(Token::create(nullptr, 0, Lexeme::string, "'x'"), compiler),
               "Assertion failure");
}

}  // namespace
