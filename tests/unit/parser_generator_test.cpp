// The parse and traverse routines that a `generate` clause asks for.
#include <gtest/gtest.h>

#include "declarations/define_emit.h"
#include "tests/unit/define_fixture.h"

namespace {

// The three fields cover the three kinds of parse call: a Keyword, whose text is the field name, a
// list, and a Token, whose field name gives the lexeme.
const char* const pair_module =
    "define Pair\n    record\n        left Keyword\n        items Array[Item]\n        close_indent Token\n"
    "    generate parse, traverse\n";

// The routine saves parser.index first and puts it back on each failure, so a caller can try
// another rule from the same place. The list call is given close_indent@Lexeme as its stop, taken
// from the field that follows it. A failed list is known by its size of 0, not by null. The text
// is compared byte for byte, so the tabs in front of the inner statements matter.
const char* const pair_parse =
    "routine parse@Pair\n"
    "    takes parser Parser\n"
    "    returns Pair\n"
    "\n"
    "\n"
    "    index :@= parser.index\n"
    "    left :@= parse@Keyword(parser, \"left\")\n"
    "    if left == null@Keyword\n"
    "\tparser.index := index\n"
    "\treturn null@Pair\n"
    "\n"
    "    items :@= parse@Array[Item](parser, parse@Item, null@Item, close_indent@Lexeme)\n"
    "    if items.size = 0\n"
    "\tparser.index := index\n"
    "\treturn null@Pair\n"
    "\n"
    "    close_indent :@= parse@Token(parser, close_indent@Lexeme)\n"
    "    if close_indent == null@Token\n"
    "\tparser.index := index\n"
    "\treturn null@Pair\n"
    "\n"
    "    pair :@= new@Pair()\n"
    "    pair.left := left\n"
    "    pair.items := items\n"
    "    pair.close_indent := close_indent\n"
    "    return pair\n"
    "\n";

// Fields are visited in the order of the record. The list call also gets the traverse routine of
// its item type, just as the parse call gets the item's parse routine and null value.
const char* const pair_traverse =
    "routine traverse@Pair\n"
    "    takes pair Pair\n"
    "    takes traverser Traverser\n"
    "    returns_nothing\n"
    "\n"
    "\n"
    "    call traverse@Keyword(pair.left, traverser)\n"
    "    call traverse@Array[Item](pair.items, traverser, traverse@Item)\n"
    "    call traverse@Token(pair.close_indent, traverser)\n"
    "\n";

TEST(DefineParserGenerate, PairParserAndTraverserByteForByte) {
  Define_Module module(pair_module);
  // The declarations of null@Pair and new@Pair, which the parse routine uses, come after both
  // routines.
  EXPECT_EQ(module.generated,
            std::string(pair_parse) + pair_traverse +
                "external null@Pair Pair\t#D1\n\nroutine new@Pair\n    takes_nothing\n    returns Pair\n"
                "    external Pair__new\n\n");
  EXPECT_EQ(module.messages(), "");
}

TEST(DefineParserGenerate, RoutinesComeInTheOrderTheClauseNamesThem) {
  Define_Module module(
      "define Pair\n    record\n        left Keyword\n        items Array[Item]\n        close_indent Token\n"
      "    generate traverse, parse\n");
  // A result of 0 means the output begins with the traverse routine and the parse routine follows
  // it directly.
  EXPECT_EQ(module.emit(Phase::generate_emit).find(std::string(pair_traverse) + pair_parse), 0u);
}

TEST(DefineParserGenerate, VariantTakesTheFirstMemberThatMatches) {
  Define_Module module(
      "define Clause\n    variant kind Clause_Kind\n        end_of_line Token\n        name Token\n"
      "        note Note\n    generate parse, traverse\n");
  std::string text;
  Define_Declaration_parse_generate(module.define("Clause"), text, *module.compiler);
  // The object is made before any member is tried, and the tests are turned round: a member that
  // is not null ends the routine with success. Members are tried in the order of the define. The
  // member called name asks for symbol@Lexeme, while end_of_line asks for the lexeme of its own
  // name.
  EXPECT_EQ(text,
            "routine parse@Clause\n    takes parser Parser\n    returns Clause\n\n\n"
            "    clause :@= new@Clause()\n"
            "    end_of_line :@= parse@Token(parser, end_of_line@Lexeme)\n    if end_of_line !== null@Token\n"
            "\tclause.end_of_line := end_of_line\n\treturn clause\n\n"
            "    name :@= parse@Token(parser, symbol@Lexeme)\n    if name !== null@Token\n"
            "\tclause.name := name\n\treturn clause\n\n"
            "    note :@= parse@Note(parser)\n    if note !== null@Note\n\tclause.note := note\n\treturn clause\n\n"
            "    return null@Clause\n\n");
  // The generate routines append to the string, so the parse text has to go before the next
  // comparison.
  text.clear();
  Define_Declaration_traverse_generate(module.define("Clause"), text, *module.compiler);
  // The switch on the variant's kind visits only the member that is in use.
  EXPECT_EQ(text,
            "routine traverse@Clause\n    takes clause Clause\n    takes traverser Traverser\n    returns_nothing\n\n\n"
            "    switch clause.kind\n"
            "      case end_of_line\n\tcall traverse@Token(clause.end_of_line, traverser)\n"
            "      case name\n\tcall traverse@Token(clause.name, traverser)\n"
            "      case note\n\tcall traverse@Note(clause.note, traverser)\n\n");
}

TEST(DefineParserGenerate, RecordFieldsOfOtherTypesUseTheirOwnParse) {
  // The comment and the blank line between words and end_of_line must not count as fields: the
  // stop of the list is still end_of_line@Lexeme.
  Define_Module module(
      "define Line\n    record\n        color Color\n        # the list ends at the line end\n"
      "        words Comma_Separated[Word]\n\n        end_of_line Token\n        name Token\n");
  std::string text;
  Define_Declaration_parse_generate(module.define("Line"), text, *module.compiler);
  // A type that is neither Keyword, Token nor list gets only the parser as argument.
  EXPECT_NE(text.find("    color :@= parse@Color(parser)\n    if color == null@Color\n"), std::string::npos);
  EXPECT_NE(text.find("    words :@= parse@Comma_Separated[Word](parser, parse@Word, null@Word, end_of_line@Lexeme)\n"
                      "    if words.size = 0\n"),
            std::string::npos);
  EXPECT_NE(text.find("    name :@= parse@Token(parser, symbol@Lexeme)\n"), std::string::npos);
  EXPECT_EQ(module.messages(), "");
}

TEST(DefineParserGenerate, WithoutRecordOrVariantOnlyTheHeadsAreWritten) {
  Define_Module module("define Odd\n    generate parse, traverse\n");
  // Both routines write into this one string, so the expected text holds the two heads one after
  // the other.
  std::string text;
  Define_Declaration_parse_generate(module.define("Odd"), text, *module.compiler);
  Define_Declaration_traverse_generate(module.define("Odd"), text, *module.compiler);
  EXPECT_EQ(text,
            "routine parse@Odd\n    takes parser Parser\n    returns Odd\n\n\n"
            "routine traverse@Odd\n    takes odd Odd\n    takes traverser Traverser\n    returns_nothing\n\n\n\n");
}

TEST(DefineParserGenerate, FieldsThatCannotBeParsedOrTraversedAreReported) {
  Define_Module module(
      "define Hook\n    record\n        run [ <= ]\n        words Array[Word]\n"
      "    generate parse, traverse, print\n");
  const std::string& text = module.generated;
  // The message does not stop the output: the parse call breaks off after parse@ and the null test
  // follows on the same line.
  EXPECT_NE(text.find("    run :@= parse@    if run == null@[ <= ]\n"), std::string::npos) << text;
  // With no field after it, words has no stop lexeme, and no parse statement is written for it.
  EXPECT_EQ(text.find("words :@="), std::string::npos) << text;
  EXPECT_EQ(module.messages(),
            "test.zrc:3: parse routine for [ <= ] not allowed\n"
            "test.zrc:3: Traverse of type ([ <= ]) not allowed\n"
            "test.zrc:4: List field \"words\" is the last field of Hook: no field follows to end the list\n"
            "test.zrc:5: Unrecognized \"print\" generate keyword\n");
}

}  // namespace
