// The parser core: tokens, keywords, lists, error recovery, traversal.
#include "syntax/parser.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/form.h"
#include "syntax_fixture.h"

namespace {

/// A parser standing at the first token of `text`.
Parser& parser_at_start(Parsed& parsed) {
  // The parser has already been through the file when parse_text returns, so the token list is
  // attached again and the index set back. The list belongs to parsed, which must outlive the use
  // of the parser.
  parsed.parser->tokens = &parsed.file->tokens;
  parsed.parser->index = 0;
  return *parsed.parser;
}

TEST(KeywordTest, MatchesOnlyASymbolWithExactlyItsText) {
  struct Case {
    const char* text;
    bool matches;
  };
  // The three misses are a longer word that starts with the keyword, the same text as a string
  // token, and a different case.
  const Case cases[] = {{"define\n", true}, {"defined\n", false}, {"\"define\"\n", false}, {"Define\n", false}};
  for (const Case& each : cases) {
    Parsed parsed = parse_text(each.text);
    Parser& parser = parser_at_start(parsed);
    Token* keyword = Keyword::parse(parser, "define");
    EXPECT_EQ(keyword != nullptr, each.matches) << each.text;
    // A failed match must leave the index at 0, so that another rule can be tried on the same
    // token.
    EXPECT_EQ(parser.index, each.matches ? 1u : 0u) << each.text;
  }
}

TEST(TokenTest, ParseConsumesOnlyTheLexemeAskedFor) {
  Parsed parsed = parse_text("name\n");
  Parser& parser = parser_at_start(parsed);
  EXPECT_EQ(Token::parse(parser, Lexeme::string), nullptr);
  EXPECT_EQ(parser.index, 0u);
  Token* name = Token::parse(parser, Lexeme::symbol);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->value(), "name");
  EXPECT_EQ(parser.index, 1u);
}

TEST(CommaSeparatedTest, AcceptsItemsSeparatedByCommasUpToTheStop) {
  Parsed parsed = parse_text("a, b\n");
  Parser& parser = parser_at_start(parsed);
  auto* list = Comma_Separated<Generate_Name>::parse(parser, Lexeme::end_of_line);
  ASSERT_EQ(list->size_get(), 2u);
  // Commas are kept as tokens in a list of their own, one fewer than the items.
  EXPECT_EQ(list->commas.size(), 1u);
  EXPECT_EQ(list->fetch1(1)->name->value(), "b");
  EXPECT_EQ(parser.current()->lexeme, Lexeme::end_of_line);  // the stop is not consumed
}

TEST(CommaSeparatedTest, RejectsATrailingCommaWithoutRestoringThePosition) {
  Parsed parsed = parse_text("a, b,\n");
  Parser& parser = parser_at_start(parsed);
  auto* list = Comma_Separated<Generate_Name>::parse(parser, Lexeme::end_of_line);
  // After the last comma another item is due, but the line ends. The result is then an empty list
  // and not null, so callers have to test the size.
  EXPECT_EQ(list->size_get(), 0u);
  EXPECT_TRUE(list->commas.empty());
  EXPECT_EQ(parser.index, 4u);  // a , b , consumed; the calling record restores
}

TEST(CommaSeparatedTest, NoFirstItemConsumesNothing) {
  Parsed parsed = parse_text(", a\n");
  Parser& parser = parser_at_start(parsed);
  // The result is used without a null check, because a list object comes back even when no item
  // was found.
  EXPECT_EQ(Comma_Separated<Generate_Name>::parse(parser, Lexeme::end_of_line)->size_get(), 0u);
  EXPECT_EQ(parser.index, 0u);
}

/// A stand-in item for the list operations.
struct Number {
  int value;
};

// Formatting a list calls this for each item with the directive of the whole list, which is how
// one directive below turns 1 and 2 into 001 and 002.
void f(std::string& out, std::string_view directive, Number* number) { out += form(directive, number->value); }

TEST(CommaSeparatedTest, OperationsRunTheRoutineGivenOverTheItems) {
  // The lists hold pointers to these three objects, so the objects must live as long as the lists
  // are used.
  Number one{1}, two{2}, three{3};
  Comma_Separated<Number> list12;
  list12.sub_types = node_list_make<Number*>({&one, &two});
  Comma_Separated<Number> list13;
  list13.sub_types = node_list_make<Number*>({&one, &three});
  Comma_Separated<Number> list1;
  list1.sub_types = node_list_make<Number*>({&one});
  // Only the sign of the result counts. For 1, 2 against 1, 3 the first pair gives 0 and the
  // second 2 - 3 = -1, so the first list is less.
  auto compare = [](Number* a, Number* b) { return a->value - b->value; };
  auto equal = [](Number* a, Number* b) { return a->value == b->value; };

  EXPECT_LT(Comma_Separated<Number>::compare(&list12, &list13, compare), 0);
  EXPECT_GT(Comma_Separated<Number>::compare(&list12, &list1, compare), 0);  // equal prefix: the longer is greater
  EXPECT_EQ(Comma_Separated<Number>::compare(&list12, &list12, compare), 0);
  EXPECT_TRUE(Comma_Separated<Number>::equal(&list12, &list12, equal));
  EXPECT_FALSE(Comma_Separated<Number>::equal(&list12, &list1, equal));
  EXPECT_FALSE(Comma_Separated<Number>::equal(&list12, &list13, equal));
  // The items hash to 0x80000000 and 0x80000002. Their sum in 32 bits loses the carry out of the
  // top bit and leaves 2.
  EXPECT_EQ(Comma_Separated<Number>::hash(&list13, [](Number* n) { return 0x7FFFFFFFu + n->value; }), 2u);

  Comma_Separated<Number> copy;
  // The target starts with an item of its own, which shows that copy_to replaces the content and
  // does not add to it.
  copy.sub_types = node_list_make<Number*>({&three});
  Token comma;
  list12.commas = node_list_make<Token*>({&comma});
  // A deque keeps its elements in place when it grows at the end, so the pointers handed out by
  // the copy routine stay valid. A vector could move them.
  std::deque<Number> made;
  Comma_Separated<Number>::copy_to(&copy, &list12,
                                   [&](Number* n) { return &made.emplace_back(Number{n->value * 10}); });
  ASSERT_EQ(copy.size_get(), 2u);
  // The copy refers to the same comma token, while its items are the new ones made by the routine:
  // 1 and 2 become 10 and 20.
  EXPECT_EQ(copy.commas.front(), &comma);
  EXPECT_NE(copy.fetch1(0), &one);
  EXPECT_EQ(copy.fetch1(1)->value, 20);

  EXPECT_EQ(form("<%'0'f3rd%>", &list12), "<001, 002>");
  std::string buffer = "x=";
  // The text is added behind what the buffer already holds. list13 has no comma tokens, so the
  // comma and blank between the items come from the operation itself.
  Comma_Separated<Number>::string_gap_insert(&list13, buffer,
                                             [](Number* n, std::string& out) { out += std::to_string(n->value); });
  EXPECT_EQ(buffer, "x=1, 3");
}

TEST(ErrorTest, QuotesTheLineWithOneBlankWhereWhiteSpaceWas) {
  // The two blanks before z shrink to one. In the routine below, the indentation of the bad line
  // is likewise quoted as a single blank.
  EXPECT_EQ(parse_text("x y  z\n").messages, "test.zrc:1: Could not parse 'x y z'\n");
  EXPECT_EQ(parse_text("routine r@T\n    x y z\n    do_nothing\n").messages, "test.zrc:2: Could not parse ' x y z'\n");
}

TEST(ErrorTest, SwallowsTheBlockOfTheBadLineWithNestedBlocks) {
  Parsed parsed = parse_text(
      "routine r@T\n"
      "    frobnicate x\n"
      "\tif a\n"
      "\t    do_nothing\n"
      "\tdo_nothing\n"
      "    do_nothing\n");
  EXPECT_EQ(parsed.messages, "test.zrc:2: Could not parse ' frobnicate x'\n");
  auto& clauses = parsed.root->declarations[0]->routine->routine_clauses;
  ASSERT_EQ(clauses.size(), 2u);
  EXPECT_EQ(clauses[0]->kind, Routine_Clause_Kind::error);
  EXPECT_EQ(clauses[0]->error->tokens.size(), 14u);
  EXPECT_EQ(clauses[1]->kind, Routine_Clause_Kind::do_nothing);
}

// A line indented deeper than the line before it opens a block no rule
// expects: one message for its first line, and the enclosing block goes on.
TEST(ErrorTest, AnUnexpectedBlockGoesWholeAndTheEnclosingBlockGoesOn) {
  const char* text =
      "routine r@T\n"
      "    do_nothing\n"
      "        x := 1\n"
      "        if a\n"
      "            do_nothing\n"
      "    do_nothing\n"
      "\t# deeper note\n"
      "    do_nothing\n";
  Parsed parsed = parse_text(text);
  // The second block holds only a comment, so there are no words to quote and the quoted text is
  // empty.
  EXPECT_EQ(parsed.messages,
            "test.zrc:3: Could not parse ' x := 1'\n"
            "test.zrc:7: Could not parse ''\n");
  ASSERT_NE(parsed.root, nullptr);
  ASSERT_EQ(parsed.root->declarations.size(), 1u);
  auto& clauses = parsed.root->declarations[0]->routine->routine_clauses;
  std::vector<Routine_Clause_Kind> kinds;
  for (Routine_Clause clause : clauses) {
    kinds.push_back(clause->kind);
  }
  EXPECT_EQ(kinds, (std::vector<Routine_Clause_Kind>{Routine_Clause_Kind::do_nothing, Routine_Clause_Kind::error,
                                                     Routine_Clause_Kind::do_nothing, Routine_Clause_Kind::error,
                                                     Routine_Clause_Kind::do_nothing}));
  // The error clauses keep their tokens, so the source can be written back unchanged, comment
  // included.
  EXPECT_EQ(source_of(parsed.root), text);

  // At the top level too; a block continued into the end of the file is
  // reported at its last word.
  EXPECT_EQ(parse_text("library A\n    library B\nlibrary C\n").messages, "test.zrc:2: Could not parse ' library B'\n");
  EXPECT_EQ(parse_text("library A\n    x +\n").messages, "test.zrc:2: Could not parse ' x +'\n");
}

TEST(ErrorTest, EndOfFileAfterNothingLogsNothing) {
  Parsed parsed = parse_text("");
  Parser& parser = parser_at_start(parsed);
  // Called directly, the rule returns an error node without tokens and leaves the end_of_file
  // token where it is.
  Error* error = Error::parse(parser);
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->tokens.empty());
  EXPECT_EQ(parser.index, 0u);
  EXPECT_EQ(parsed.root, nullptr);  // no line at all
}

// A last line that ends in an operator continues into the end of the file:
// it has no end_of_line, and its text must still be reported.
TEST(ErrorTest, ALineContinuedIntoTheEndOfTheFileIsReported) {
  Parsed top = parse_text("x +\n");
  EXPECT_EQ(top.messages, "test.zrc:1: Could not parse 'x +'\n");
  ASSERT_NE(top.root, nullptr);

  Parsed nested = parse_text("routine r@T\n    do_nothing\n    x +\n");
  // The unfinished last line also spoils the routine around it, so the head of the routine is
  // reported before the line itself.
  EXPECT_EQ(nested.messages,
            "test.zrc:1: Could not parse 'routine r@T'\n"
            "test.zrc:3: Could not parse ' x +'\n");
  ASSERT_NE(nested.root, nullptr);
  // Nothing of the source may be lost, even though both parts ended up as errors.
  EXPECT_EQ(source_of(nested.root), "routine r@T\n    do_nothing\n    x +\n");
}

/// `global g@T A[A[...B...]]` with `levels` brackets.
std::string nested_type(int levels) {
  // Each round wraps the type once more: two levels give A[A[B]].
  std::string type = "B";
  for (int level = 0; level < levels; ++level) {
    type = "A[" + type + "]";
  }
  return "global g@T " + type + "\n";
}

// Every later pass walks trees recursively, so nesting is bounded: here the
// declaration and the global's type take two of the 256 levels.
TEST(ParserTest, NestingIsBounded) {
  // With the two levels already taken, 254 brackets reach exactly 256 and pass, while 255 make 257
  // and are refused.
  EXPECT_EQ(parse_text(nested_type(254)).messages, "");
  std::string deeper = nested_type(255);
  EXPECT_EQ(parse_text(deeper).messages,
            "test.zrc:1: Nested too deeply (more than 256 levels)\n"
            "test.zrc:1: Could not parse '" +
                deeper.substr(0, deeper.size() - 1) + "'\n");

  std::string blocks = "routine r@T\n";
  for (int level = 1; level <= 300; ++level) {
    blocks += std::string(level, ' ') + "while go\n";
  }
  blocks += std::string(301, ' ') + "do_nothing\n";
  Parsed parsed = parse_text(blocks);
  EXPECT_EQ(parsed.messages,
            "test.zrc:256: Nested too deeply (more than 256 levels)\n"
            "test.zrc:256: Could not parse ' while go'\n");
  EXPECT_EQ(source_of(parsed.root), blocks);
}

// Broken invariants end in the one fail routine, never in undefined reads.
TEST(ParserDeathTest, BrokenInvariantsFail) {
  Parsed parsed = parse_text("library A\n");
  // The kind 99 is deliberately no member of the variant, while the address comes from a real
  // declaration, so only the kind is wrong.
  Declaration declaration =
      Declaration::make(static_cast<Declaration_Kind>(99), item_at(parsed.root->declarations, 0)->address);
  Traverser traverser;
  // EXPECT_DEATH runs the statement in a child process, so the test itself goes on after the
  // failure.
  EXPECT_DEATH(Declaration::traverse(declaration, traverser), "Variant failure in \"grammar_engine.h\"");

  // A block left open at the end of a token list (the tokenizer always
  // closes every block).
  Token x{0, Name::intern("x"), Lexeme::symbol};
  Token end_of_line{0, Name::intern("\n"), Lexeme::end_of_line};
  Token open_indent{0, Name{}, Lexeme::open_indent};
  Token end_of_file{0, Name{}, Lexeme::end_of_file};
  // The file ends while the indent is still open. The parser gets a pointer to this local vector,
  // which in turn points to the local tokens, so all of them must live until the call below is
  // done.
  std::vector<Token*> tokens = {&x, &end_of_line, &open_indent, &end_of_file};
  Parser& parser = *parsed.parser;
  parser.tokens = &tokens;
  parser.index = 0;
  EXPECT_DEATH(Error::parse(parser), "Assertion failure in \"parser.cpp\"");
}

TEST(TraverserTest, WritesTextAndCollectsEveryToken) {
  Parsed parsed = parse_text("library  Zarn_C   # the runtime\nbad line\n");
  std::string text;
  Traverser traverser;
  traverser.buffer = &text;
  Root::traverse(parsed.root, traverser);
  // The double blank, the blanks before the comment and the bad line must all come back exactly as
  // written.
  EXPECT_EQ(text, parsed.file->contents);
  // Pointers are compared here: the traversal must meet the file's own Token objects in their
  // original order, those of the bad line included.
  EXPECT_EQ(traverser.tokens, parsed.file->tokens);

  // Without a buffer no text is written, but the tokens are still collected.
  Traverser tokens_only;
  Root::traverse(parsed.root, tokens_only);
  EXPECT_EQ(tokens_only.tokens.size(), parsed.file->tokens.size());

  std::string without_errors;
  Traverser skipping;
  skipping.buffer = &without_errors;
  // Leaves out the text of error nodes; the comment behind the good line stays.
  skipping.no_errors = true;
  Root::traverse(parsed.root, skipping);
  EXPECT_EQ(without_errors, "library  Zarn_C   # the runtime\n");
}

TEST(ParserTest, TwoParseJoinsAModuleAndItsCompanion) {
  Parsed module = parse_text("library A\n");
  Parsed companion = parse_text("library B\nlibrary C\n", "test.zrg");
  Parsed empty = parse_text("", "empty.zrg");
  // This one parser reads the token lists of all three files, so the three Parsed objects must
  // stay alive until the end of the test.
  Parser* parser = module.parser;

  // The declarations of the first list come before those of the second in the joined root.
  Root* both = parser->two_parse(module.file->tokens, companion.file->tokens);
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(outline_of(both),
            "Root([Library_Declaration(library A) Library_Declaration(library B) "
            "Library_Declaration(library C)])");

  // The module's tokens are parsed a second time into a new root. A companion without declarations
  // adds nothing and does not make the parse fail.
  Root* alone = parser->two_parse(module.file->tokens, empty.file->tokens);
  EXPECT_EQ(outline_of(alone), "Root([Library_Declaration(library A)])");

  // This adds to the root it is given: one declaration from the module and two from the companion
  // make 3.
  parser->parse_append(alone, companion.file->tokens);
  EXPECT_EQ(alone->declarations.size(), 3u);
}

}  // namespace
