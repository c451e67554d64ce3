// The expression parser: trees, lexeme rewrites, source text and messages.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "base/form.h"
#include "front_end_support.h"
#include "syntax/expression.h"

namespace {

/// The tree in a compact form: leaves as written, `(left op right)`,
/// `(op operand)`, `{e op e op e}` for lists, `P(e)` for parentheses, and
/// `call`, `tcall`, `index` or `type` (by the opening bracket) for brackets.
std::string tree(Expression expression) {
  switch (expression->kind) {
    case Expression_Kind::binary:
      return form("(%s% %s% %s%)", tree(expression->binary->left), expression->binary->operator_->value(),
                  tree(expression->binary->right));
    case Expression_Kind::unary:
      return form("(%s% %s%)", expression->unary->operator_->value(), tree(expression->unary->expression));
    case Expression_Kind::list: {
      std::string text = "{";
      const auto& list = *expression->list;
      // Slot 0 of the operators repeats slot 1, so operator i is the one before operand i and slot
      // 0 is skipped. For a + b - c the stored operators are +, + and -.
      for (std::size_t i = 0; i < list.expressions().size(); i++) {
        if (i > 0) text += form(" %s% ", list.operators()[i]->value());
        text += tree(list.expressions()[i]);
      }
      return text + "}";
    }
    case Expression_Kind::parenthesis: return form("P(%s%)", tree(expression->parenthesis->expression));
    case Expression_Kind::bracket: {
      const auto& bracket = *expression->bracket;
      // The names rest on the lexeme that parsing leaves in the opening token. Any other opening
      // falls through to "index", so a call not rewritten to open_invoke would show as a wrong
      // tree.
      std::string_view name = bracket.open_bracket->lexeme == Lexeme::open_invoke   ? "call"
                              : bracket.open_bracket->lexeme == Lexeme::type_invoke ? "tcall"
                              : bracket.open_bracket->lexeme == Lexeme::open_type   ? "type"
                                                                                    : "index";
      return form("%s%(%s%, %s%)", name, tree(bracket.expression1), tree(bracket.expression2));
    }
    case Expression_Kind::error: return "ERROR";
    // The kinds left are the leaves, which all hold a token, so reading it through symbol serves
    // numbers, strings and characters too.
    default: return std::string(expression->symbol->value());
  }
}

/// One line "e <expression>" of a module, parsed from just after the "e"
/// as a statement would parse it after its keyword.
class Expression_Test : public testing::Test {
 protected:
  Expression_Test() : compiler_(compiler_new()), parser_(*Parser::create(compiler_.messages)) {}

  /// Tokenizes `text` and places the parser at the token after the first "e".
  void load(std::string_view text) {
    file_ = file_tokenize(compiler_, "t.zrc", std::string(text));
    parser_.tokens = &file_->tokens;
    // The search has no end check, so the text must hold a token that is exactly "e". Other text
    // may come before it, which lets a test put the expression on a later line.
    parser_.index = 0;
    while (parser_.current()->value() != "e") parser_.index++;
    parser_.index++;
  }

  // The expression is joined straight onto the "e", so it has to start with a blank or be empty:
  // "a" would give the single name "ea", and load would not find its mark.
  Expression parse_line(std::string_view expression) {
    load(form("e%s%\n", expression));
    return Expression::parse(parser_);
  }

  // The cases compare this with the text of one failure at a time, so they depend on a dump also
  // emptying the collected messages.
  std::string messages() { return messages_dump(compiler_); }

  Token* token(std::uint32_t index) { return file_->tokens[index]; }

  // Members are initialized in the order of declaration, and parser_ is built from
  // compiler_.messages, so compiler_ has to stay first.
  Compiler& compiler_;
  Parser& parser_;
  File* file_ = nullptr;
};

TEST_F(Expression_Test, BuildsTreesByPrecedence) {
  struct Case {
    std::string_view text;
    std::string_view tree;
  };
  // Operators of one level, such as + and -, gather in a flat list, while comparisons, dots and
  // assignments make nested pairs: a < b < c groups to the left, a := b :@= c to the right. In
  // -a.b the minus applies to the whole of a.b.
  const Case cases[] = {
      {" a + b - c", "{a + b - c}"},
      {" a * b + c", "{{a * b} + c}"},
      {" a + b * c / d", "{a + {b * c / d}}"},
      {" a < b < c", "((a < b) < c)"},
      {" a == b && c != d || e", "{{(a == b) && (c != d)} || e}"},
      {" a | b ^ c & d << 1", "{a | {b ^ {c & {d << 1}}}}"},
      {" a + b < c + d", "({a + b} < {c + d})"},
      {" -a.b", "(- (a . b))"},
      {" -a[i]", "(- index(a, i))"},
      {" - - a", "(- (- a))"},
      {" !a == ~b", "((! a) == (~ b))"},
      {" a + -b", "{a + (- b)}"},
      {" a.b.c", "((a . b) . c)"},
      // A prefix operator or a group after "." is its right operand.
      {" a.(b)", "(a . P(b))"},
      {" x * a.-b", "{x * (a . (- b))}"},
      {" x * a.!b.c", "{x * (a . (! (b . c)))}"},
      {" a * x@T.(y).b", "{a * (((x @ T) . P(y)) . b)}"},
      {" f()", "call(f, {})"},
      {" f(a)", "call(f, a)"},
      {" f(a, b)", "call(f, {a , b})"},
      {" f(a)(b)", "call(call(f, a), b)"},
      {" a[i][j + 1]", "index(index(a, i), {j + 1})"},
      {" (a)", "P(a)"},
      {" (a + b) * c", "{P({a + b}) * c}"},
      {" a.b(x)", "call((a . b), x)"},
      {" x@T(y)", "call((x @ T), y)"},
      {" x@Array[T]", "(x @ type(Array, T))"},
      {" x@Array[T](y)", "call((x @ type(Array, T)), y)"},
      {" x@Array[T](-y, +z)", "call((x @ type(Array, T)), {(- y) , (+ z)})"},
      // Only the brackets right after "@" and a name hold type arguments.
      {" x@Table[Key, Array[T]]", "(x @ type(Table, {Key , index(Array, T)}))"},
      {" form@(f)", "tcall(form, f)"},
      {" a, b := f(x)", "({a , b} := call(f, x))"},
      {" a := b :@= c", "(a := (b :@= c))"},
      {" f(g(x), 'c', \"s\", 1.5, 0x1F)", "call(f, {call(g, x) , 'c' , \"s\" , 1.5 , 0x1F})"},
      {" f(a,\n    b)", "call(f, {a , b})"},
  };
  for (const auto& c : cases) {
    load(form("e%s%\n", c.text));
    std::uint32_t start = parser_.index;
    Expression expression = Expression::parse(parser_);
    ASSERT_NE(expression, nullptr) << c.text << "\n" << messages();
    EXPECT_EQ(tree(expression), c.tree) << c.text;
    EXPECT_EQ(parser_.current()->lexeme, Lexeme::end_of_line) << c.text;
    // The source text comes back exactly, with the blank after the keyword.
    EXPECT_EQ(form("%e%", expression), c.text);
    // After backtracking, the same (rewritten) tokens give the same tree.
    std::uint32_t end = parser_.index;
    // Setting the index back does not undo the rewrites, so the second run meets negative where
    // the first met minus. It must accept both and stop at the same token.
    parser_.index = start;
    Expression again = Expression::parse(parser_);
    ASSERT_NE(again, nullptr) << c.text;
    EXPECT_EQ(tree(again), c.tree) << c.text;
    EXPECT_EQ(parser_.index, end) << c.text;
  }
  EXPECT_EQ(messages(), "");
}

TEST_F(Expression_Test, RewritesLexemesFromContext) {
  ASSERT_NE(parse_line(" x@Array[T](-y, +z) - (w)"), nullptr);
  struct Case {
    std::string_view value;
    std::size_t occurrence;
    Lexeme lexeme;
  };
  // Each entry picks a token by its text and by how many equal ones come before it: "-" number 0
  // is the sign in -y, number 1 the subtraction. Closing brackets must change along with their
  // openings.
  const Case cases[] = {
      {"[", 0, Lexeme::open_type},    {"]", 0, Lexeme::close_type},       {"(", 0, Lexeme::open_invoke},
      {")", 0, Lexeme::close_invoke}, {"-", 0, Lexeme::negative},         {"+", 0, Lexeme::positive},
      {"-", 1, Lexeme::minus},        {"(", 1, Lexeme::open_parenthesis}, {")", 1, Lexeme::close_parenthesis},
  };
  for (const auto& c : cases) {
    std::size_t seen = 0;
    Token* found = nullptr;
    for (Token* candidate : file_->tokens) {
      if (candidate->value() == c.value && seen++ == c.occurrence) found = candidate;
    }
    ASSERT_NE(found, nullptr) << c.value;
    EXPECT_EQ(found->lexeme, c.lexeme) << c.value << " #" << c.occurrence;
  }
  ASSERT_NE(parse_line(" a[i] + f@(x)"), nullptr);
  // With "e" as token 0, the brackets of a[i] are 2 and 4, "@(" is 7 and its ")" is 9. Index
  // brackets keep their lexemes, and the ")" becomes close_invoke as in a plain call.
  EXPECT_EQ(token(2)->lexeme, Lexeme::open_bracket);
  EXPECT_EQ(token(4)->lexeme, Lexeme::close_bracket);
  EXPECT_EQ(token(7)->lexeme, Lexeme::type_invoke);
  EXPECT_EQ(token(9)->lexeme, Lexeme::close_invoke);
}

TEST_F(Expression_Test, ListsStoreTheirFirstOperatorTwice) {
  Expression expression = parse_line(" f(x) + b - c");
  ASSERT_NE(expression, nullptr);
  ASSERT_EQ(expression->kind, Expression_Kind::list);
  const List_Expression& list = *expression->list;
  ASSERT_EQ(list.operators().size(), 3u);
  ASSERT_EQ(list.expressions().size(), 3u);
  EXPECT_EQ(list.operators()[0], list.operators()[1]);
  EXPECT_EQ(list.operators()[1]->value(), "+");
  EXPECT_EQ(list.operators()[2]->value(), "-");
  // Located where its first operand is: the call's bracket.
  EXPECT_EQ(list.location, list.expressions()[0]->bracket->open_bracket);

  Expression call = parse_line(" f( )");
  ASSERT_NE(call, nullptr);
  // A call without arguments gets a list with no operands, whereas a single argument stands alone
  // without a list. Having no first operand to be located at, the empty list uses the opening
  // bracket.
  const List_Expression& empty = *call->bracket->expression2->list;
  EXPECT_TRUE(empty.operators().empty());
  EXPECT_TRUE(empty.expressions().empty());
  EXPECT_EQ(empty.location, call->bracket->open_bracket);
  EXPECT_EQ(form("%e%", call), " f( )");
}

TEST_F(Expression_Test, LocationsOfEveryKind) {
  struct Case {
    std::string_view text;
    std::string_view location;
  };
  // A pair or prefix form is located at its operator, a bracket or group at its opening. A list
  // follows its first operand, so (a) + b leads to the group and gives "(".
  const Case cases[] = {
      {" a < b", "<"}, {" f(x)", "("},  {" 'c'", "'c'"}, {" 2.5", "2.5"}, {" 7", "7"},       {" \"s\"", "\"s\""},
      {" a", "a"},     {" a + b", "a"}, {" -a", "-"},    {" (a)", "("},   {" (a) + b", "("},
  };
  for (const auto& c : cases) {
    Expression expression = parse_line(c.text);
    ASSERT_NE(expression, nullptr) << c.text;
    Token* location = Expression::location_get(expression);
    ASSERT_NE(location, nullptr) << c.text;
    EXPECT_EQ(location->value(), c.location) << c.text;
  }
}

TEST_F(Expression_Test, ReportsEveryPrescanError) {
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  // The state of the scan stands in the message. In a[] an operand is still wanted, so "]" is
  // refused in state unary; in a b one has just been read, so the second is refused in state leaf.
  // Unclosed openings are listed from the outermost inwards, and the last case reports the line of
  // the offending token, not of the "e".
  const Case cases[] = {
      {"", "t.zrc:1: Missing expression after \"e\"\n"},
      {" a + # why\n", "t.zrc:1: Expression ends in \"+\"\n"},
      {" a b", "t.zrc:1: Expression error at \"b\" (leaf symbol)\n"},
      {" a 1", "t.zrc:1: Expression error at \"1\" (leaf other)\n"},
      {" a[]", "t.zrc:1: Expression error at \"]\" (lexeme=close_bracket) (unary)\n"},
      {" {a}", "t.zrc:1: Expression error at \"{\" (lexeme=open_brace) (unary)\n"},
      {" a + )", "t.zrc:1: Expression error at \")\" (binary)\n"},
      {" x@1", "t.zrc:1: Expression error at \"1\" (at_sign)\n"},
      {" x@T y", "t.zrc:1: Expression error at \"y\" (at_leaf symbol)\n"},
      {" x@T@U", "t.zrc:1: Expression error at \"@\" (at leaf other)\n"},
      {" a)", "t.zrc:1: Extra unmatched \")\" encountered\n"},
      {" f(a]", "t.zrc:1: \"(\" does not match \"]\"\n"},
      {" x@A[b)", "t.zrc:1: \"[\" does not match \")\"\n"},
      {" f(a", "t.zrc:1: Unmatched parentheses and/or brackets (\" open_invoke\")\n"},
      {" f(a[(b", "t.zrc:1: Unmatched parentheses and/or brackets (\" open_invoke open_bracket open_parenthesis\")\n"},
      {" a +\n  b c", "t.zrc:2: Expression error at \"c\" (leaf symbol)\n"},
  };
  for (const auto& c : cases) {
    load(form("e%s%\n", c.text));
    std::uint32_t start = parser_.index;
    EXPECT_EQ(Expression::parse(parser_), nullptr) << c.text;
    // A failed parse leaves the index where it was, so a caller can go on from the same token.
    EXPECT_EQ(parser_.index, start) << c.text;
    EXPECT_EQ(messages(), c.message) << c.text;
  }
}

TEST_F(Expression_Test, EmptyGroupFailsInTheReduction) {
  // The prescan lets empty parentheses through, as f() needs them, so the missing operand comes to
  // light only when the group is reduced.
  load("e ()\n");
  EXPECT_EQ(Expression::parse(parser_), nullptr);
  EXPECT_EQ(messages(), "t.zrc:1: Unable to parse expression (in group reduce)\n");
  load("x\n\ne a + ()\n");
  EXPECT_EQ(Expression::parse(parser_), nullptr);
  EXPECT_EQ(messages(), "t.zrc:3: Unable to parse expression (in group reduce)\n");
}

/// Token runs that no prescan accepts, given to the reduction pass directly,
/// exercise its own checks.
TEST_F(Expression_Test, ReductionReportsMissingOperands) {
  struct Case {
    std::string_view text;
    std::string_view message;
  };
  const Case cases[] = {
      {" a b", "t.zrc:1: Unable to parse expression\n"},
      {" + a", "t.zrc:1: Unable to parse expression (list reduce)\n"},
      {" ! )", "t.zrc:1: Unable to parse expression (in unary reduce)\n"},
      {" a == )", "t.zrc:1: Unable to parse expression (in binary reduce)\n"},
      {" [a]", "t.zrc:1: Unable to parse expression (in bracket reduce)\n"},
  };
  for (const auto& c : cases) {
    load(form("e%s%\n", c.text));
    // The reduction takes the index of the last token it may use. The walk looks one token ahead:
    // for "e a b" it goes from 1 to 2, as token 3 ends the line. Each case needs a token after the
    // "e".
    std::uint32_t end = parser_.index;
    while (token(end + 1)->lexeme != Lexeme::end_of_line) end++;
    EXPECT_EQ(Expression::shift_reduce(parser_, end, false), nullptr) << c.text;
    EXPECT_EQ(messages(), c.message) << c.text;
  }
}

TEST_F(Expression_Test, RefusesTreesTooDeepToWalk) {
  // The leading blank keeps the text apart from the "e" of parse_line. A depth of 2 with "f(", "a"
  // and ")" gives " f(f(a))".
  auto nested = [](std::size_t depth, std::string_view open, std::string_view leaf, std::string_view close) {
    std::string text = " ";
    for (std::size_t i = 0; i < depth; i++) text += open;
    text += leaf;
    for (std::size_t i = 0; i < depth; i++) text += close;
    return text;
  };
  // The limit is exact: 256 signs over a name pass and 257 fail. A recursive walk such as tree
  // goes one call deeper for each sign, so depth is what uses up the stack.
  EXPECT_NE(parse_line(nested(256, "-", "a", "")), nullptr);
  EXPECT_NE(parse_line(nested(128, "f(", "a", ")")), nullptr);
  EXPECT_EQ(messages(), "");
  // The third text has no brackets, yet each dot takes everything to its left as its operand, so
  // 300 dots nest 300 levels deep.
  const std::string too_deep[] = {nested(257, "-", "a", ""), nested(257, "(", "a", ")"), nested(300, "a.", "b", "")};
  for (const auto& text : too_deep) {
    EXPECT_EQ(parse_line(text), nullptr);
    EXPECT_EQ(messages(), "t.zrc:1: Expression nested too deeply (more than 256 levels)\n");
  }
  // Lists stay flat, however long.
  Expression list = parse_line(nested(5000, "a + ", "b", ""));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->list->expressions().size(), 5001u);
}

/// Runs of random pieces, mostly alternating operands and operators: every
/// failure is reported, and every tree gives back its tokens' text and is
/// built again from the rewritten tokens.
TEST_F(Expression_Test, RandomLinesRoundTripOrAreReported) {
  const std::string_view operands[] = {"a", "b",   "1",  "'c'", "(",  "-",   "!",
                                       "~", "x@T", "f(", "g()", "h[", "(a)", "x@A["};
  const std::string_view operators[] = {"+", "*", ",",  "<", ":=", ".", "&&", ")",
                                        "]", "(", ")(", "@", "<<", "|", ".(", ".-"};
  const std::string_view anything[] = {"+", "-", "{", "}", ";", "?", ":", "@(", ":@=", "!==", "2.5", "\"s\"", "["};
  // The seed is fixed and the standard defines this generator's output, so a failing line turns up
  // again in each run.
  std::mt19937 random(1);
  auto pick = [&random](const auto& pieces) { return pieces[random() % std::size(pieces)]; };
  for (int round = 0; round < 20000; round++) {
    std::string text = "e ";
    for (unsigned i = 0, count = 1 + random() % 12; i < count; i++) {
      // About one piece in eight comes from anything; otherwise even positions take operands and
      // odd ones operators. Without a blank between them pieces may merge: a and then b become the
      // single name ab.
      text += random() % 8 == 0 ? pick(anything) : i % 2 == 0 ? pick(operands) : pick(operators);
      if (random() % 2 == 0) text += ' ';
    }
    load(text + "\n");
    std::uint32_t start = parser_.index;
    Expression expression = Expression::parse(parser_);
    if (expression == nullptr) {
      // Only silence is wrong here: a refused line needs some message, whatever its text. Reading
      // it also empties the messages for the next round.
      EXPECT_NE(messages(), "") << text;
      continue;
    }
    std::string written;
    // The expected text is rebuilt from the tokens the parse has passed, not from the pieces
    // drawn. Blanks are stored with the token after them, so the one following the "e" is
    // included.
    for (std::uint32_t i = start; i < parser_.index; i++) {
      written += form("%s%%s%", token(i)->white_space(), token(i)->value());
    }
    ASSERT_EQ(form("%e%", expression), written) << text;
    std::uint32_t end = parser_.index;
    parser_.index = start;
    Expression again = Expression::parse(parser_);
    ASSERT_NE(again, nullptr) << text;
    EXPECT_EQ(tree(again), tree(expression)) << text;
    EXPECT_EQ(parser_.index, end) << text;
  }
}

TEST_F(Expression_Test, ParsesAnExpressionAtTheStartOfTheTokens) {
  // load always leaves an "e" in front, so the parser is set up by hand. At index 0 there is no
  // earlier token, and the parse must not need one.
  file_ = file_tokenize(compiler_, "t.zrc", "x\n");
  parser_.tokens = &file_->tokens;
  parser_.index = 0;
  Expression expression = Expression::parse(parser_);
  ASSERT_NE(expression, nullptr) << messages();
  EXPECT_EQ(tree(expression), "x");
  EXPECT_EQ(parser_.index, 1u);
}

TEST_F(Expression_Test, TracesThePrescan) {
  load("e -a\n");
  testing::internal::CaptureStderr();
  // The result is the index of the last token of the expression: "e" is 0, the minus 1 and the a
  // 2. The end of line is examined but not included.
  ASSERT_EQ(Expression::prescan(parser_, true), std::optional<std::uint32_t>(2));
  // Each token with the state it meets and its lexeme before any rewrite.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "prescan unary minus \"-\"\n"
            "prescan unary symbol \"a\"\n"
            "prescan leaf end_of_line \"\\n\\\"\n");
}

TEST_F(Expression_Test, ShowsTheStacks) {
  load("e a + b\n");
  std::uint32_t end = parser_.index + 2;
  testing::internal::CaptureStderr();
  // Each line shows both stacks after a step. The operator stack has an entry without text at its
  // bottom from the start, which remains when a, + and b have become one expression.
  ASSERT_NE(Expression::shift_reduce(parser_, end, true), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: Exp[0]=( a) Op[0]=\"\"\n"
            "2: Exp[0]=( a) Op[0]=\"\" Op[1]=\"+\"\n"
            "3: Exp[0]=( a) Exp[1]=( b) Op[0]=\"\" Op[1]=\"+\"\n"
            "4: Exp[0]=( a + b) Op[0]=\"\"\n");
}

TEST(Precedence, TablesAndRewrites) {
  struct Case {
    Lexeme lexeme;
    std::uint32_t f, g;
  };
  // f rates a lexeme standing on the left and g one on the right; the higher value binds first.
  // The dot has 165 against 163, so a.b.c groups to the left, while define_assign has 35 against
  // 38 and groups to the right. An opening such as open_type enters with a high 173, then waits at
  // 15 until close_type comes with 13, which is below each f in this table.
  const Case cases[] = {
      {Lexeme::open_type, 15, 173},     {Lexeme::type_invoke, 25, 163},
      {Lexeme::define_assign, 35, 38},  {Lexeme::comma, 45, 48},
      {Lexeme::conditional_or, 55, 58}, {Lexeme::conditional_and, 65, 68},
      {Lexeme::not_identical, 75, 73},  {Lexeme::or_, 85, 88},
      {Lexeme::xor_, 95, 98},           {Lexeme::and_, 105, 108},
      {Lexeme::right_shift, 115, 118},  {Lexeme::minus, 125, 128},
      {Lexeme::remainder, 135, 138},    {Lexeme::concatenate, 145, 148},
      {Lexeme::positive, 155, 158},     {Lexeme::dot, 165, 163},
      {Lexeme::close_brace, 165, 23},   {Lexeme::close_type, 175, 13},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f_precedence(c.lexeme), c.f) << string_convert(c.lexeme);
    EXPECT_EQ(g_precedence(c.lexeme), c.g) << string_convert(c.lexeme);
  }
  // The start on the left is below each g in the table, so it never binds first, and the end on
  // the right is below each f, so all pending operators are reduced.
  EXPECT_EQ(f_precedence(Lexeme::start), 5u);
  EXPECT_EQ(g_precedence(Lexeme::end), 3u);
  EXPECT_EQ(f_precedence(static_cast<Lexeme>(200)), 0u);
  // A death test runs in a child process and matches a pattern against its error output, hence the
  // escaped parentheses. A lexeme with no place on the asked side stops the program: end has a g
  // but no f.
  EXPECT_DEATH(g_precedence(Lexeme::colon), "Unexpected lexeme for g\\(colon\\)");
  EXPECT_DEATH(g_precedence(Lexeme::symbol), "Assertion failure");
  EXPECT_DEATH(f_precedence(Lexeme::end), "Assertion failure");

  EXPECT_EQ(unary_transmute(Lexeme::add), Lexeme::positive);
  EXPECT_EQ(unary_transmute(Lexeme::minus), Lexeme::negative);
  EXPECT_EQ(unary_transmute(Lexeme::concatenate), Lexeme::not_);
  // A lexeme that was already rewritten maps to itself. Parsing the same tokens again depends on
  // this, since the first parse leaves its changes in them.
  EXPECT_EQ(unary_transmute(Lexeme::negative), Lexeme::negative);
  EXPECT_EQ(invoke_transmute(Lexeme::open_parenthesis), Lexeme::open_invoke);
  EXPECT_EQ(invoke_transmute(Lexeme::close_parenthesis), Lexeme::close_invoke);
  EXPECT_EQ(invoke_transmute(Lexeme::type_invoke), Lexeme::type_invoke);
  EXPECT_EQ(type_transmute(Lexeme::open_bracket), Lexeme::open_type);
  EXPECT_EQ(type_transmute(Lexeme::close_bracket), Lexeme::close_type);
  EXPECT_EQ(type_transmute(Lexeme::open_type), Lexeme::open_type);
}

TEST(Expression_Names, KindsAndStates) {
  EXPECT_EQ(string_convert(Expression_Kind::binary), "binary");
  EXPECT_EQ(string_convert(Expression_Kind::error), "error");
  EXPECT_EQ(string_convert(static_cast<Expression_Kind>(11)), "");
  EXPECT_EQ(string_convert(Expression_State::at_leaf), "at_leaf");
  EXPECT_EQ(string_convert(static_cast<Expression_State>(5)), "");
}

}  // namespace

// An expression is one word holding its kind beside the address: every
// kind gives back its own kind and node, and only the empty word is null.
TEST(Expression_Word, EveryKindKeepsItsKindAndNode) {
  // The expressions below keep only the addresses of these objects, which must therefore outlive
  // the checks. One token serves all five leaf kinds, so there the kind alone tells the words
  // apart.
  Token token;
  Binary_Expression binary;
  Bracket_Expression bracket;
  List_Expression list;
  Parenthesis_Expression parenthesis;
  Unary_Expression unary;
  Error error;
  struct Case {
    Expression expression;
    Expression_Kind kind;
    const void* node;
  };
  const Case cases[] = {
      {Expression::create(&binary), Expression_Kind::binary, &binary},
      {Expression::create(&bracket), Expression_Kind::bracket, &bracket},
      {Expression::create(&list), Expression_Kind::list, &list},
      {Expression::create(&parenthesis), Expression_Kind::parenthesis, &parenthesis},
      {Expression::create(&unary), Expression_Kind::unary, &unary},
      {Expression::create(&error), Expression_Kind::error, &error},
      {Expression::create(Expression_Kind::character, &token), Expression_Kind::character, &token},
      {Expression::create(Expression_Kind::float_number, &token), Expression_Kind::float_number, &token},
      {Expression::create(Expression_Kind::number, &token), Expression_Kind::number, &token},
      {Expression::create(Expression_Kind::string, &token), Expression_Kind::string, &token},
      {Expression::create(Expression_Kind::symbol, &token), Expression_Kind::symbol, &token},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(item.expression->kind, item.kind) << string_convert(item.kind);
    EXPECT_EQ(static_cast<const void*>(item.expression->binary), item.node) << string_convert(item.kind);
    EXPECT_TRUE(item.expression != nullptr);
  }
  // Equality covers the kind as well as the address: the same token as a number and as a symbol
  // makes two different expressions.
  EXPECT_NE(Expression::create(Expression_Kind::number, &token), Expression::create(Expression_Kind::symbol, &token));
  EXPECT_TRUE(Expression() == nullptr);
  EXPECT_FALSE(Expression());
}
