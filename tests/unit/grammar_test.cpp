// The grammar of declarations, clauses, types and statements, as trees in
// outline form, with the messages of bad lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/define_data.h"
#include "syntax/root.h"
#include "syntax_fixture.h"

namespace {

// One row of a tree test. The text is a whole module or only a body, depending on the parse
// function it is run with. The outline writes a node as its type with its parts in parentheses and
// a list in square brackets, so the body "return" gives [Return_Clause_Empty(return)].
struct Outline_Case {
  const char* text;
  const char* outline;
};

/// Indents every line of `lines` by `indent`.
std::string indented(const std::string& indent, const char* lines) {
  std::string text;
  std::string_view rest = lines;
  while (!rest.empty()) {
    // Each line must end in a line feed, since the step of end + 1 bytes takes the line together
    // with it. Blank lines are indented too, so "a\n\nb\n" becomes three indented lines.
    std::size_t end = rest.find('\n');
    text += indent;
    text += rest.substr(0, end + 1);
    rest.remove_prefix(end + 1);
  }
  return text;
}

/// The declarations of a module.
Parsed module(const char* text) { return parse_text(text); }
/// A routine whose body is `lines`.
Parsed routine_body(const char* lines) { return parse_text("routine r@T\n" + indented("    ", lines)); }
/// A loop inside a routine whose body is `lines`: a nested block.
Parsed loop_body(const char* lines) { return parse_text("routine r@T\n    while go\n" + indented("\t", lines)); }

// Works for texts whose first declaration is a routine, as routine_body and loop_body make them.
Node_List<Routine_Clause> clauses_of(Parsed& parsed) {
  return item_at(parsed.root->declarations, 0)->routine->routine_clauses;
}

// Parses each text, requires that it gives no messages, and compares the part of the tree that
// outline picks. The two functions belong together: loop_outline, for example, expects the while
// that loop_body wraps around the text.
void expect_outlines(const std::vector<Outline_Case>& cases, Parsed (*parse)(const char*),
                     std::string (*outline)(Parsed&)) {
  for (const Outline_Case& each : cases) {
    Parsed parsed = parse(each.text);
    // Checked before the root so that the messages of a failed parse are printed even when there
    // is no tree.
    EXPECT_EQ(parsed.messages, "") << each.text;
    // The outline functions dereference the root, so a missing one ends the whole table here.
    ASSERT_NE(parsed.root, nullptr) << each.text;
    EXPECT_EQ(outline(parsed), each.outline) << each.text;
  }
}

std::string declarations_outline(Parsed& parsed) { return outline_of(parsed.root->declarations); }
std::string define_outline(Parsed& parsed) {
  // Only the clauses of the first declaration are shown; its name and any later declarations are
  // not compared.
  return outline_of(item_at(parsed.root->declarations, 0)->define->define_clauses);
}
std::string body_outline(Parsed& parsed) { return outline_of(clauses_of(parsed)); }
std::string loop_outline(Parsed& parsed) {
  Routine_Clause loop = item_at(clauses_of(parsed), 0);
  // The while_ member is read on the next line, which makes sense only for this kind. An ASSERT
  // can't be used, because it returns without a value and this function returns a string.
  EXPECT_EQ(loop->kind, Routine_Clause_Kind::while_);
  return outline_of(loop->while_->statements);
}

TEST(GrammarTest, Declarations) {
  // Blank lines at the very start show up as an end_of_line item before the note, while a comment
  // behind a declaration leaves no node at all. The name after defines_prefix stays three loose
  // tokens, E @ Errno, where the other declarations build a Typed_Name. The last two rows show
  // that an indented block becomes a list inside its declaration.
  expect_outlines(
      {
          {"zarn_c 1.0\n", "[Zarn_C_Declaration(zarn_c 1.0)]"},
          {"\n\n# just a note\n", "[end_of_line Note(# just a note)]"},
          {"library Zarn_C # a trailing comment\n", "[Library_Declaration(library Zarn_C)]"},
          {"global_library Unix\ninterface Streams\nrequire Glue_C\n",
           "[Global_Library_Declaration(global_library Unix) Interface_Declaration(interface Streams) "
           "Require_Declaration(require Glue_C)]"},
          {"collection Graphics 2.3\nload \"glue.o\"\ninclude \"stdio.h\"\n",
           "[Collection_Declaration(collection Graphics 2.3) Load_Declaration(load \"glue.o\") "
           "Include_String_Declaration(include \"stdio.h\")]"},
          {"defines_prefix errno_ = E@Errno\n", "[Defines_Prefix_Declaration(defines_prefix errno_ = E @ Errno)]"},
          {"external errno_value@Errno = \"errno\"\nexternal out@Out_Stream Out_Stream\n",
           "[External_Named_Declaration(external Typed_Name(errno_value @ Errno) = \"errno\") "
           "External_Declaration(external Typed_Name(out @ Out_Stream) Out_Stream)]"},
          {"global names@Table Array[String]\n",
           "[Global_Declaration(global Typed_Name(names @ Table) Parameterized_Type(Array [ String ]))]"},
          {"constant limit@Buffer Unsigned = 4096\n",
           "[Constant_Declaration(constant Typed_Name(limit @ Buffer) Unsigned = 4096)]"},
          {"routine main@Zarn_C\n    takes_nothing\n    return 0\n",
           "[Routine_Declaration(routine Typed_Name(main @ Zarn_C) [Takes_Nothing_Clause(takes_nothing) "
           "Return_Clause_Expression(return 0)])]"},
          {"define Point\n    record\n\tx Double\n",
           "[Define_Declaration(define Point [Record_Clause(record [Field(x Double)])])]"},
      },
      module, declarations_outline);
}

TEST(GrammarTest, Types) {
  // Closing brackets written together, as in Array[Integer]], must count as two tokens so that
  // each type gets its own. Either side of <= in a routine type may be empty, and so may both. The
  // name after @ may itself be a parameterized type, and routine types nest.
  expect_outlines(
      {
          {"global g@T Table[String, Array[Integer]]\n",
           "[Global_Declaration(global Typed_Name(g @ T) Parameterized_Type(Table [ String , "
           "Parameterized_Type(Array [ Integer ]) ]))]"},
          {"global g@T [Logical <= String, Unsigned]\n",
           "[Global_Declaration(global Typed_Name(g @ T) Routine_Type([ Logical <= String , Unsigned ]))]"},
          {"global g@T [ <= ]\nglobal h@T [Integer, String <= ]\nglobal i@T [<= Integer]\n",
           "[Global_Declaration(global Typed_Name(g @ T) Routine_Type([ <= ])) "
           "Global_Declaration(global Typed_Name(h @ T) Routine_Type([ Integer , String <= ])) "
           "Global_Declaration(global Typed_Name(i @ T) Routine_Type([ <= Integer ]))]"},
          {"global g@Array[T] [Array[T] <= [ <= ]]\n",
           "[Global_Declaration(global Typed_Name(g @ Parameterized_Type(Array [ T ])) "
           "Routine_Type([ Parameterized_Type(Array [ T ]) <= Routine_Type([ <= ]) ]))]"},
      },
      module, declarations_outline);
}

TEST(GrammarTest, DefineClauses) {
  // Clauses are indented by four blanks and their items by a tab, which counts as deeper. Inside a
  // block a blank line leaves no item, so red, a blank line, a note and green give three items.
  // Fields, import fields and registers are separate node types, chosen by the clause that holds
  // them.
  expect_outlines(
      {
          {"define Colour\n    enumeration\n\tred\n\n\t# a note\n\tgreen\n    generate parse, traverse\n",
           "[Enumeration_Clause(enumeration [Item(red) Note(# a note) Item(green)]) "
           "Generate_Clause(generate Generate_Name(parse) , Generate_Name(traverse))]"},
          {"define Errno\n    enumeration_prefix E\n", "[Enumeration_Prefix_Clause(enumeration_prefix E)]"},
          {"define Shape\n    variant kind Shape_Kind\n\tcircle Circle\n\tnone Token\n",
           "[Variant_Clause(variant kind Shape_Kind [Field(circle Circle) Field(none Token)])]"},
          {"define Stat\n    record_import \"struct stat\"\n\tst_size = size Long_Unsigned\n",
           "[Record_Import_Clause(record_import \"struct stat\" [Import_Field(st_size = size Long_Unsigned)])]"},
          {"define Port\n    registers\n\tbit ready = \"A.0\"\n\tbyte data = \"B\"\n    external\n",
           "[Registers_Clause(registers [Register_Bit(bit ready = \"A.0\") Register_Byte(byte data = \"B\")]) "
           "External_Clause(external)]"},
          {"define Handle\n    simple Integer\n    simple_numeric Double\n    base_type \"double\"\n",
           "[Simple_Clause(simple Integer) Simple_Numeric_Clause(simple_numeric Double) "
           "Base_Type_Clause(base_type \"double\")]"},
          // The first line of a block, if a comment, is white space of an empty line.
          {"define Nothing\n    # only notes\n    # here\n", "[end_of_line Note(# here)]"},
      },
      module, define_outline);
}

TEST(GrammarTest, RoutineClauses) {
  // Clauses such as takes and returns share one list with the statements, in the order of the
  // text. A return with and without an expression gives two different nodes. In the last row the
  // blank line after the note disappears and the while gets its own nested list.
  expect_outlines(
      {
          {"takes_nothing\nreturns_nothing\n",
           "[Takes_Nothing_Clause(takes_nothing) Returns_Nothing_Clause(returns_nothing)]"},
          {"takes items Array[T]\ntakes_import flags Unsigned = \"O_RDONLY\"\n",
           "[Take_Clause(takes items Parameterized_Type(Array [ T ])) "
           "Take_Import_Clause(takes_import flags Unsigned = \"O_RDONLY\")]"},
          {"returns Integer, Logical\nlocal index Unsigned\n",
           "[Returns_Clause(returns Integer , Logical) Local_Clause(local index Unsigned)]"},
          {"external C_name\nc_array_access\nscalar_cast Integer\ninterrupt timer\n",
           "[External_Routine_Clause(external C_name) C_Array_Access_Clause(c_array_access) "
           "Scalar_Cast_Clause(scalar_cast Integer) Interrupt_Clause(interrupt timer)]"},
          {"assert x < 1\ncall f(x)\ndo_nothing\nfail \"never\"\nx := y\n",
           "[Assert_Statement(assert x < 1) Call_Statement(call f ( x )) Do_Nothing_Statement(do_nothing) "
           "Fail_Statement(fail \"never\") Set_Statement(x := y)]"},
          {"return\nreturn a, b\n", "[Return_Clause_Empty(return) Return_Clause_Expression(return a , b)]"},
          {"do_nothing\n# a note\n\nwhile go\n    do_nothing\n",
           "[Do_Nothing_Statement(do_nothing) Note(# a note) "
           "While_Statement(while go [Do_Nothing_Statement(do_nothing)])]"},
      },
      routine_body, body_outline);
}

TEST(GrammarTest, Statements) {
  // These run inside a loop because break and continue are refused directly in a routine body. The
  // parts of an if gather in one If_Statement even with a blank line between them, and the next if
  // starts a new one. A condition that ends in && goes on in the next line, so the body of that
  // while starts only at assert.
  expect_outlines(
      {
          {"break 2\nbreak\ncontinue 1\ncontinue\n",
           "[Break_Level_Statement(break 2) Break_Empty_Statement(break) "
           "Continue_Level_Statement(continue 1) Continue_Empty_Statement(continue)]"},
          {"x := y\nx :@= new@T()\n", "[Set_Statement(x := y) Set_Statement(x :@= new @ T ( ))]"},
          {"if a\n    do_nothing\n\nelse_if b\n    break\nelse\n    return\nif c\n    return\n",
           "[If_Statement([If_Part(if a [Do_Nothing_Statement(do_nothing)]) "
           "Else_If_Part(else_if b [Break_Empty_Statement(break)]) Else_Part(else [Return_Clause_Empty(return)])]) "
           "If_Statement([If_Part(if c [Return_Clause_Empty(return)])])]"},
          {"switch colour\n  case red, green\n    do_nothing\n  # a note\n  default\n    break\n"
           "  all_cases_required\n",
           "[Switch_Statement(switch colour [Switch_Case(case red , green [Do_Nothing_Statement(do_nothing)]) "
           "Note(# a note) Switch_Default(default [Break_Empty_Statement(break)]) "
           "Switch_All_Cases_Required(all_cases_required)])]"},
          {"switch size\n  # only notes\n  # here\n", "[Switch_Statement(switch size [end_of_line Note(# here)])]"},
          {"while a &&\n  b\n    assert a\n", "[While_Statement(while a && b [Assert_Statement(assert a)])]"},
      },
      loop_body, loop_outline);
}

TEST(GrammarTest, SwitchCasesAreOneExpression) {
  Parsed parsed = loop_body("switch colour\n  case red, green, blue\n    do_nothing\n");
  // The chain below takes the kinds of the nodes for granted, so a parse with messages must stop
  // the test first.
  ASSERT_EQ(parsed.messages, "");
  // From the outside in: the while that loop_body adds, its first statement, and below that the
  // first clause of the switch.
  Switch_Statement* switch_ = item_at(item_at(clauses_of(parsed), 0)->while_->statements, 0)->switch_;
  Expression cases = item_at(switch_->switch_clauses, 0)->case_->cases;
  ASSERT_EQ(cases->kind, Expression_Kind::list);
  // The three names are counted without the two commas between them.
  EXPECT_EQ(cases->list->expressions().size(), 3u);
}

struct Message_Case {
  Parsed (*parse)(const char*);
  const char* text;
  const char* messages;
};

void expect_messages(const std::vector<Message_Case>& cases) {
  for (const Message_Case& each : cases) {
    Parsed parsed = each.parse(each.text);
    EXPECT_EQ(parsed.messages, each.messages) << each.text;
    ASSERT_NE(parsed.root, nullptr) << each.text;
    // The tree must give back the whole source even after errors. A line that could not be parsed
    // therefore has to stay in the tree, not be dropped.
    EXPECT_EQ(source_of(parsed.root), parsed.file->contents) << each.text;
  }
}

TEST(GrammarTest, LinesThatFitNoAlternative) {
  // A message quotes the whole line with its indentation shrunk to one blank. Lines that need a
  // block, such as define X or while go, fail when nothing is indented below them. The rows for
  // fail and break show the two sides of the context rule: fail is refused in a loop and break
  // outside one. Lines after the bad one draw no message, so parsing picks up again at the next
  // line; in the switch only the case without a body is reported.
  expect_messages({
      {module, "Define X\n    record\n", "test.zrc:1: Could not parse 'Define X'\n"},
      {module, "define X\nlibrary Y\n", "test.zrc:1: Could not parse 'define X'\n"},
      // The end_of_line of a line followed by blank lines stands at the last of them.
      {module, "routine r@T\n\nlibrary Y\n", "test.zrc:2: Could not parse 'routine r@T'\n"},
      {module, "global g@T\n", "test.zrc:1: Could not parse 'global g@T'\n"},
      {module, "define Colour\n    generate parse traverse\n",
       "test.zrc:2: Could not parse ' generate parse traverse'\n"},
      {module, "define Colour\n    generate\n", "test.zrc:2: Could not parse ' generate'\n"},
      {module, "global g@T [Integer <= String,]\n", "test.zrc:1: Could not parse 'global g@T [Integer <= String,]'\n"},
      {routine_body, "f(x)\n", "test.zrc:2: Could not parse ' f(x)'\n"},
      {routine_body, "break\n", "test.zrc:2: Could not parse ' break'\n"},
      {routine_body, "continue 1\n", "test.zrc:2: Could not parse ' continue 1'\n"},
      {loop_body, "fail \"not here\"\n", "test.zrc:3: Could not parse ' fail \"not here\"'\n"},
      {loop_body, "break x\n", "test.zrc:3: Could not parse ' break x'\n"},
      {loop_body, "switch x\n  case a\n  default\n    break\n", "test.zrc:4: Could not parse ' case a'\n"},
      {routine_body, "while go\ndo_nothing\n", "test.zrc:2: Could not parse ' while go'\n"},
  });
}

TEST(GrammarTest, IfStatementMessages) {
  // A specific reason comes first, followed by the general message for the same line. When a later
  // part of an if is refused, the statement ends before it and the line is tried again as a
  // statement of its own. That adds the message about a lone else or else_if, so a second else
  // gives three messages. An else_if after an else is only reported and stays in the statement,
  // hence its single message. The block below a refused line draws no message of its own.
  expect_messages({
      {routine_body, "if a\ndo_nothing\n",
       "test.zrc:2: Unable to parse if statement\n"
       "test.zrc:2: Could not parse ' if a'\n"},
      {routine_body, "else_if a\n    do_nothing\n",
       "test.zrc:2: Lone 'else_if' with no preceeding 'if'\n"
       "test.zrc:2: Could not parse ' else_if a'\n"},
      {routine_body, "else\n    do_nothing\n",
       "test.zrc:2: Lone 'else' with no preceeding 'if'\n"
       "test.zrc:2: Could not parse ' else'\n"},
      {routine_body, "if a\n    do_nothing\nelse\n    do_nothing\nelse_if b\n    do_nothing\n",
       "test.zrc:6: 'else_if' follows 'else' in if statement\n"},
      {routine_body, "if a\n    do_nothing\nelse_if b\ndo_nothing\n",
       "test.zrc:4: Unable to parse 'else_if'\n"
       "test.zrc:4: Lone 'else_if' with no preceeding 'if'\n"
       "test.zrc:4: Could not parse ' else_if b'\n"},
      {routine_body, "if a\n    do_nothing\nelse\n    do_nothing\nelse\n    do_nothing\n",
       "test.zrc:6: More that one 'else' in if statement\n"
       "test.zrc:6: Lone 'else' with no preceeding 'if'\n"
       "test.zrc:6: Could not parse ' else'\n"},
      {routine_body, "if a\n    do_nothing\nelse\ndo_nothing\n",
       "test.zrc:4: Unable to parse 'else' clause\n"
       "test.zrc:4: Lone 'else' with no preceeding 'if'\n"
       "test.zrc:4: Could not parse ' else'\n"},
      // A comment line at the level of the if ends the statement.
      {routine_body, "if a\n    do_nothing\n# between\nelse\n    do_nothing\n",
       "test.zrc:5: Lone 'else' with no preceeding 'if'\n"
       "test.zrc:5: Could not parse ' else'\n"},
  });
}

TEST(GrammarTest, IfStatementTakesElseIfAfterElse) {
  Parsed parsed = routine_body("if a\n    do_nothing\nelse\n    do_nothing\nelse_if b\n    do_nothing\n");
  // Had the else_if been split off, there would be a second clause here.
  ASSERT_EQ(clauses_of(parsed).size(), 1u);
  // The three are if, else and the misplaced else_if, kept despite the message.
  EXPECT_EQ(clauses_of(parsed)[0]->if_->if_clauses.size(), 3u);
}

// `return` alone parses without a word, so that routines that return
// nothing can return early; a return expression still reports its errors.
TEST(GrammarTest, ReturnWithoutExpressionIsNoError) {
  Parsed parsed = routine_body("returns_nothing\nif done\n    return\nreturn\n");
  EXPECT_EQ(parsed.messages, "");
  // Index 2 is the last line, after returns_nothing and the if; the other return lies inside the
  // if.
  EXPECT_EQ(item_at(clauses_of(parsed), 2)->return_->kind, Return_Clause_Kind::empty);

  Parsed bad = routine_body("return a b\n");
  // The expression breaks off at b, which no operator joins to a, and the error there comes before
  // the general message for the line.
  EXPECT_EQ(bad.messages,
            "test.zrc:2: Expression error at \"b\" (leaf symbol)\n"
            "test.zrc:2: Could not parse ' return a b'\n");
}

TEST(GrammarTest, AccessorsOfTypeDefinitions) {
  // The text sets traps for the accessors: a record before the first enumeration, a note and a bad
  // line among its items, and a second enumeration. The bad line gives a message, so
  // parsed.messages is not compared here.
  Parsed parsed = module(
      "define Colour\n    record\n\tx Integer\n    enumeration\n\tred\n\t# note\n\tbad line\n\tgreen\n"
      "    enumeration\n\tblue\n    enumeration_prefix E\n");
  Define_Declaration* define = item_at(parsed.root->declarations, 0)->define;
  // Must pass over the record and stop at the first enumeration; with the second one, the names
  // below would be blue.
  Enumeration_Clause* enumeration = define->enumeration_get();
  ASSERT_NE(enumeration, nullptr);
  // Notes and lines that failed to parse are items of the block but have no name, so they are left
  // out.
  EXPECT_EQ(enumeration->item_names(), (std::vector<std::string_view>{"red", "green"}));
  Enumeration_Prefix_Clause* prefix = define->enumeration_prefix_get();
  ASSERT_NE(prefix, nullptr);
  EXPECT_EQ(prefix->prefix->value(), "E");
  // Parsing alone leaves the list empty and the flag unset; the clause knows its prefix but no
  // items yet.
  EXPECT_TRUE(prefix->define_datas.empty());
  EXPECT_FALSE(prefix->define_datas_initialized);
  // The clause gets only pointers to these two, so they must live until item_names has been called
  // and its result compared.
  Define_Data open{"E_OPEN", "e_open", "1", ""};
  Define_Data shut{"E_SHUT", "e_shut", "2", ""};
  prefix->define_datas = {&open, &shut};
  // The names come from the second member of each entry, e_open, not from the first, E_OPEN.
  EXPECT_EQ(prefix->item_names(), (std::vector<std::string_view>{"e_open", "e_shut"}));

  // A define with neither clause gives null from both accessors, so callers must test the result
  // before use.
  Parsed plain = module("define Point\n    record\n\tx Integer\n");
  EXPECT_EQ(item_at(plain.root->declarations, 0)->define->enumeration_get(), nullptr);
  EXPECT_EQ(item_at(plain.root->declarations, 0)->define->enumeration_prefix_get(), nullptr);
}

// Some enumerators end in an underscore because the plain word is a C++ keyword; the text drops
// it, so while_ gives "while" and default_ gives "default".
TEST(GrammarTest, KindNames) {
  EXPECT_EQ(string_convert(Declaration_Kind::zarn_c), "zarn_c");
  EXPECT_EQ(string_convert(Declaration_Kind::error), "error");
  EXPECT_EQ(string_convert(Routine_Clause_Kind::while_), "while");
  EXPECT_EQ(string_convert(Statement_Kind::break_level), "break_level");
  EXPECT_EQ(string_convert(Switch_Clause_Kind::default_), "default");
  EXPECT_EQ(string_convert(Return_Clause_Kind::empty), "empty");
  EXPECT_EQ(string_convert(Typed_Name_Object_Kind::routine), "routine");
  // Pins the number behind error in two enumerations, so that a change in their numbering shows up
  // here.
  EXPECT_EQ(static_cast<int>(Routine_Clause_Kind::error), 21);
  EXPECT_EQ(static_cast<int>(Statement_Kind::error), 14);
  // A number that belongs to no kind gives empty text.
  EXPECT_EQ(string_convert(static_cast<Define_Clause_Kind>(14)), "");
}

}  // namespace
