/*
 * Takes routine declarations from Zarn text through the compiler's passes and compares the C
 * header lines, the C functions, the registration and the messages with exact text. Most tests are
 * tables whose cases each get a new compiler, so that names and messages from one case cannot
 * reach the next. `module_parse` builds the tree, `pass_text` runs one phase over it and returns
 * what that phase wrote, and `messages_take` collects the messages. The rest call the query
 * functions on a parsed routine directly.
 */
#include <gtest/gtest.h>

#include "declaration_support.h"
#include "declarations/routine_declaration.h"

namespace {

/// The routine of a module that holds one.
Routine_Declaration* routine_of(Compiler& compiler, const std::string& text) {
  Root* root = module_parse(compiler, text);
  for (Declaration declaration : root->declarations) {
    if (declaration->kind == Declaration_Kind::routine) return declaration->routine;
  }
  // Null means that the text holds no routine; the callers pass texts that have one.
  return nullptr;
}

/// The C function of a module's routines, without the file's #undef block.
std::string c_function(Compiler& compiler, const std::string& text) {
  // Tells the phase that the block is already written, so the result starts with the first
  // function.
  compiler.undefs_generated = true;
  return pass_text(compiler, module_parse(compiler, text), Phase::c_emit);
}

// The extern line follows the C side of a routine and the prototype its Zarn side. An imported
// argument appears as its quoted C text in the first and as Unsigned in the second, and a type
// parameter such as Element becomes `void *` in C but keeps its name in the prototype. A routine
// with an `external` clause is declared under that C name.
TEST(RoutineHeader, DeclaresEveryRoutineWhateverItsClauses) {
  struct Case {
    const char* text;
    const char* header;
    const char* prototype;
  } cases[] = {
      {"routine start@Shapes\n    takes_nothing\n    returns_nothing\n", "extern void Shapes__start(void);\n",
       "[ <= ]"},
      {"routine area@Shapes\n    takes width Unsigned\n    takes height Unsigned\n    returns Unsigned\n",
       "extern Unsigned Shapes__area(Unsigned, Unsigned);\n", "[Unsigned <= Unsigned, Unsigned]"},
      {"routine open@Shapes\n    takes_import mode Unsigned = \"unsigned mode\"\n    returns Logical\n",
       "extern Logical Shapes__open(unsigned mode);\n", "[Logical <= Unsigned]"},
      {"routine first@Array[Element]\n    takes array Array[Element]\n    takes item Element\n    returns Element\n",
       "extern void * Array__first(Array, void *);\n", "[Element <= Array[Element], Element]"},
      {"routine sort@Shapes\n    takes compare [Integer <= String, String]\n",
       "extern void Shapes__sort(Integer (*)(String, String));\n", "[ <= [Integer <= String, String]]"},
      {"routine area_of@Shapes\n    takes width Unsigned\n    returns Unsigned\n    external shapes_area\n",
       "extern Unsigned shapes_area(Unsigned);\n", "[Unsigned <= Unsigned]"},
      {"routine byte@Shapes\n    takes value Integer\n    returns Byte\n    scalar_cast Byte\n",
       "extern Byte Shapes__byte(Integer);\n", "[Byte <= Integer]"},
      {"routine timer@Shapes\n    interrupt TIMER0_OVF_vect\n", "extern void Shapes__timer(void);\n", "[ <= ]"},
      // The last returns clause decides.
      {"routine count@Shapes\n    returns Integer\n    returns Unsigned\n", "extern Unsigned Shapes__count(void);\n",
       "[Unsigned <= ]"},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    Root* root = module_parse(compiler, item.text);
    EXPECT_EQ(pass_text(compiler, root, Phase::h_externs_emit), item.header) << item.text;
    Routine_Declaration* routine = root->declarations.front()->routine;
    // Prototypes read [results <= arguments], and a side with nothing in it stays blank.
    EXPECT_EQ(form("%t%", Routine_Declaration_prototype_extract(routine)), item.prototype) << item.text;
  }
}

// A prototype is put together from the clauses, so its brackets, arrow and commas have no place of
// their own in the source. They borrow the place of the routine's name, which gives a message
// about the type a line to show.
TEST(RoutinePrototype, TokensStandAtTheRoutineName) {
  Compiler& compiler = declaration_compiler();
  Routine_Declaration* routine =
      routine_of(compiler, "routine area@Shapes\n    takes width Unsigned\n    takes height Unsigned\n");
  Type* prototype = Routine_Declaration_prototype_extract(routine);
  ASSERT_EQ(prototype->kind, Type_Kind::routine);
  Routine_Type* type = prototype->routine;
  // Two arguments need one comma between them; the loop below reads that comma, so the count has
  // to hold first.
  ASSERT_EQ(type->takes_types->commas.size(), 1u);
  for (Token* token :
       {type->open_bracket, type->less_than_or_equal, type->takes_types->commas[0], type->close_bracket}) {
    EXPECT_EQ(token->file(), routine->typed_name->name->file());
    EXPECT_EQ(token->position(), routine->typed_name->name->position());
  }
  EXPECT_EQ(type->less_than_or_equal->lexeme, Lexeme::less_than_or_equal);
  // A routine without a returns clause has an empty list of results, not a null one.
  EXPECT_TRUE(type->return_types->sub_types.empty());
}

// Locals are declared at the top of the function, ahead of the statements. The argument named
// `int` gets a changed name because it is a C keyword. An interrupt routine becomes `ISR(...)`
// with its vector, and its argument is left out of the C text.
TEST(RoutineFunction, WritesSignatureDeclarationsAndBody) {
  struct Case {
    const char* text;
    const char* c;
  } cases[] = {
      {"routine start@Shapes\n    takes_nothing\n    returns_nothing\n    do_nothing\n",
       "void Shapes__start(void)\n{\n    /* do_nothing */;\n}\n\n"},
      {"routine area@Shapes\n    takes width Unsigned\n    takes height Unsigned\n    returns Unsigned\n"
       "    local result Unsigned\n    local scale Double\n    fail \"never\"\n",
       "Unsigned Shapes__area(\n  Unsigned width,\n  Unsigned height)\n{\n    Unsigned result;\n    Double scale;\n"
       "    /* fail() */;\n}\n\n"},
      {"routine open@Shapes\n    takes_import mode Unsigned = \"unsigned mode\"\n    takes int Integer\n",
       "void Shapes__open(\n  unsigned mode,\n  Integer int___k)\n{\n}\n\n"},
      {"routine first@Array[Element]\n    takes item Element\n    local found Element\n",
       "void Array__first(\n  void *item)\n{\n    void *found;\n}\n\n"},
      {"routine timer@Shapes\n    interrupt TIMER0_OVF_vect\n    takes count Unsigned\n    returns_nothing\n"
       "    do_nothing\n",
       "ISR(TIMER0_OVF_vect)\n{\n    /* do_nothing */;\n}\n\n"},
      {"routine main@Zarn_C\n    takes arguments Array[String]\n    returns Integer\n    fail \"stop\"\n",
       "Integer Zarn_C__main(\n  Array arguments)\n{\n    /* fail() */;\n}\n\n"},
      // Implemented elsewhere: no function at all.
      {"routine area_of@Shapes\n    returns Unsigned\n    external shapes_area\n", ""},
      {"routine byte@Shapes\n    takes value Integer\n    returns Byte\n    scalar_cast Byte\n", ""},
      {"routine item@Shapes\n    takes index Unsigned\n    returns Integer\n    c_array_access\n", ""},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    EXPECT_EQ(c_function(compiler, item.text), item.c) << item.text;
    // Routines that produce no function, such as casts and externals, must do so without a
    // message.
    EXPECT_EQ(messages_take(compiler), "") << item.text;
  }
}

// With `plain_main` set, `main@Zarn_C` becomes C's own `main`. The type decides as well as the
// name, so `main@Other` keeps its prefixed form.
TEST(RoutineFunction, PlainMainIsTheProgramsMain) {
  const char* text =
      "routine main@Zarn_C\n    takes_nothing\n    returns Integer\n    fail \"stop\"\n"
      "routine main@Other\n    takes_nothing\n    returns Integer\n    fail \"stop\"\n";
  auto* options = new Options;
  options->plain_main = true;
  Compiler& compiler = declaration_compiler(options);
  EXPECT_EQ(c_function(compiler, text),
            "Integer main(void)\n{\n    /* fail() */;\n}\n\nInteger Other__main(void)\n{\n    /* fail() */;\n}\n\n");
}

TEST(RoutineFunction, UndefBlockComesOncePerFile) {
  Compiler& compiler = declaration_compiler();
  Root* root = module_parse(compiler,
                            "routine one@Main\n    takes_nothing\n"
                            "routine two@Main\n    takes_nothing\n");
  std::string text = pass_text(compiler, root, Phase::c_emit);
  // Position 0 means that the block opens the output, ahead of all functions.
  EXPECT_EQ(text.find("/* #undef lower case macros */\n"), 0u);
  // Equal positions show that the two functions follow the `#undef alloca` line directly, with no
  // second block between or after them in the compared text.
  EXPECT_EQ(text.find("#undef alloca\n\nvoid Main__one(void)\n{\n}\n\nvoid Main__two(void)\n{\n}\n\n"),
            text.find("#undef alloca\n"));
  // The first and the last occurrence are the same one, so the block was written once for the two
  // routines.
  EXPECT_EQ(text.rfind("#undef i386"), text.find("#undef i386"));
}

TEST(RoutineFunction, StartsLabelsAndVariablesAfresh) {
  Compiler& compiler = declaration_compiler();
  // The second routine's labels count from 1 again, and its argument may
  // have the name of the first one's.
  const char* loops = "    takes i Unsigned\n    while i < 10\n        while i < 5\n            break 2\n";
  std::string text = std::string("routine one@Main\n") + loops + "routine two@Main\n" + loops;
  // Everything after the function's name is the same for both routines, down to the label
  // `break__1`.
  std::string function =
      "(\n  Unsigned i)\n{\n    while ((i < 10)) {\n        while ((i < 5)) {\n            goto break__1;\n"
      "        }\n    }\n    break__1:;\n}\n\n";
  EXPECT_EQ(c_function(compiler, text), "void Main__one" + function + "void Main__two" + function);
  EXPECT_EQ(messages_take(compiler), "");
  // The context belongs to the routine being written, so none may be left set once the phase is
  // over.
  EXPECT_EQ(compiler.routine_context, nullptr);
}

// Only the kind of the last statement counts, not the paths through it. An if whose two branches
// both return is still reported, and so is a loop with a return inside. Comments are skipped, so a
// return followed by a comment is accepted.
TEST(RoutineFunction, ChecksTheLastStatementOfAValueRoutine) {
  struct Case {
    const char* body;
    bool reported;
  } cases[] = {
      {"    return 1\n", false},
      {"    fail \"no\"\n", false},
      {"    return 1\n    # trailing comment\n", false},
      {"    do_nothing\n", true},
      {"    local x Unsigned\n", true},
      {"    while 1 > 0\n        return 1\n", true},
      {"    if 1 > 0\n        return 1\n    else\n        return 2\n", true},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    // The C text is ignored here, since these cases differ only in their messages.
    c_function(compiler, std::string("routine value@Main\n    returns Unsigned\n") + item.body);
    EXPECT_EQ(messages_take(compiler),
              item.reported ? "main.zrc:1: value@Main returns Unsigned but does not end in return/fail\n" : "")
        << item.body;
  }
}

// Arguments and locals share one set of names, and the first holder keeps the name. The local `x`
// therefore gets no C declaration beside the argument, and `y` is declared once, as Integer.
TEST(RoutineFunction, RepeatedArgumentAndLocalNamesAreReported) {
  Compiler& compiler = declaration_compiler();
  std::string c = c_function(compiler,
                             "routine twice@Main\n    takes x Unsigned\n    local x Integer\n"
                             "    local y Integer\n    local y Unsigned\n");
  EXPECT_EQ(c, "void Main__twice(\n  Unsigned x)\n{\n    Integer y;\n}\n\n");
  EXPECT_EQ(messages_take(compiler),
            "main.zrc:2: Variable/argument \"x\" previously defined here\n"
            "main.zrc:3: Variable/argument \"x\" is already defined\n"
            "main.zrc:4: Variable/argument \"y\" previously defined here\n"
            "main.zrc:5: Variable/argument \"y\" is already defined\n");
}

TEST(RoutineFunction, RoutineLevelMessagesShowAtOnce) {
  Compiler& compiler = declaration_compiler();
  testing::internal::CaptureStderr();
  c_function(compiler, "routine value@Main\n    returns Unsigned\n    do_nothing\n");
  std::string echoed = testing::internal::GetCapturedStderr();
  // The message reaches standard error during the phase, once with its position and once bare,
  // before anyone collects the stored messages.
  EXPECT_EQ(echoed,
            "file:\"main.zrc\" line:1 value@Main returns Unsigned but does not end in return/fail\n"
            "value@Main returns Unsigned but does not end in return/fail\n");
  // Showing a message at once must not leave tracing switched on for the routines that follow.
  EXPECT_FALSE(compiler.tracing);
}

// The limit of one result holds for the routine itself and for routine types at any depth shown
// here: in an argument, an imported argument, a local's type parameter or the argument of another
// routine type. The message names the routine in the first situation and the offending type in the
// others.
TEST(RoutineRegistration, EntersTheTypedNameAndRejectsSeveralResults) {
  struct Case {
    const char* clause;
    const char* messages;
  } cases[] = {
      {"    returns Integer\n", ""},
      {"    returns Integer, Integer\n", "main.zrc:2: run@Main returns 2 types; only one is supported\n"},
      {"    takes compare [Integer, Logical <= String]\n",
       "main.zrc:2: [Integer, Logical <= String] returns 2 types; only one is supported\n"},
      {"    takes_import compare [Integer, Logical <= ] = \"void *compare\"\n",
       "main.zrc:2: [Integer, Logical <= ] returns 2 types; only one is supported\n"},
      {"    local items Array[[ <= [Unsigned, Unsigned, Unsigned <= ]]]\n",
       "main.zrc:2: [Unsigned, Unsigned, Unsigned <= ] returns 3 types; only one is supported\n"},
      {"    returns [Integer <= [Logical, Logical <= ]]\n",
       "main.zrc:2: [Logical, Logical <= ] returns 2 types; only one is supported\n"},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    Root* root = module_parse(compiler, std::string("routine run@Main\n") + item.clause);
    // Messages are echoed while the phase runs; the capture keeps that echo out of the test
    // output, and its text is dropped.
    testing::internal::CaptureStderr();
    pass_text(compiler, root, Phase::zrh_scan);
    testing::internal::GetCapturedStderr();
    // The typed name is entered even when its clause is rejected, so other code that mentions the
    // routine can still find it.
    EXPECT_EQ(compiler.typed_name_object_table.size(), 1u) << item.clause;
    EXPECT_EQ(messages_take(compiler), item.messages) << item.clause;
  }
}

// Two declarations of one routine may stand together if at most one has a body. A body and an
// external agree in either order, but two externals also need the same C name, as `Main_put`
// against `put_text` shows. Different argument types or routine names never agree.
TEST(RoutineCompatibility, AllowsOneBodyBesideExternalDeclarations) {
  constexpr const char* body = "routine put@Main\n    takes text String\n    returns_nothing\n";
  constexpr const char* external = "routine put@Main\n    takes text String\n    external Main_put\n";
  constexpr const char* other_external = "routine put@Main\n    takes text String\n    external put_text\n";
  constexpr const char* other_type = "routine put@Main\n    takes text Unsigned\n    external Main_put\n";
  constexpr const char* other_name = "routine get@Main\n    takes text String\n    external Main_put\n";
  struct Case {
    const char* first;
    const char* second;
    bool compatible;
  } cases[] = {
      {body, body, false},
      {body, external, true},
      {external, body, true},
      {external, external, true},
      {external, other_external, false},
      {external, other_type, false},
      {external, other_name, false},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    EXPECT_EQ(Routine_Declaration_compatible(routine_of(compiler, item.first), routine_of(compiler, item.second)),
              item.compatible)
        << item.first << item.second;
  }
}

TEST(RoutineQueries, AnswerFromTheFirstClauseOfTheirKind) {
  Compiler& compiler = declaration_compiler();
  // The repeated interrupt and external clauses make the order visible: the queries have to answer
  // with the first of each. A single routine carries all the kinds of clauses because it is only
  // parsed and queried here, never written as C.
  Routine_Declaration* routine = routine_of(compiler,
                                            "routine get@Array[Element]\n"
                                            "    takes array Array[Element]\n"
                                            "    takes_import index Unsigned = \"unsigned index\"\n"
                                            "    returns Element\n"
                                            "    interrupt VECTOR\n    interrupt OTHER\n"
                                            "    external array_get\n    external other_get\n"
                                            "    scalar_cast Integer\n    c_array_access\n");
  EXPECT_EQ(Routine_Declaration_external(routine), "array_get");
  EXPECT_EQ(Routine_Declaration_interrupt(routine), "VECTOR");
  EXPECT_EQ(form("%t%", Routine_Declaration_scalar_cast(routine)), "Integer");
  EXPECT_TRUE(Routine_Declaration_c_array_access(routine));
  std::vector<Routine_Clause> takes = Routine_Declaration_take_clauses_extract(routine);
  // Both plain and imported arguments count, in source order. The elements are read next, so a
  // wrong size has to stop the test.
  ASSERT_EQ(takes.size(), 2u);
  EXPECT_EQ(takes[0]->kind, Routine_Clause_Kind::take);
  EXPECT_EQ(takes[1]->kind, Routine_Clause_Kind::take_import);
  EXPECT_EQ(form("%t%", Routine_Declaration_return_type(routine)), "Element");
  // Element is a parameter of the type in the routine's name, `Array[Element]`. Unsigned is only
  // the type of an argument, so it does not count.
  EXPECT_TRUE(Routine_Declaration_is_parameter(routine, Type::simple_create("Element")));
  EXPECT_FALSE(Routine_Declaration_is_parameter(routine, Type::simple_create("Unsigned")));

  Routine_Declaration* plain = routine_of(compiler, "routine run@Main\n    takes_nothing\n");
  // Without the clause, queries for text answer with an empty string and queries for a type with
  // null, so callers have to test for each accordingly.
  EXPECT_EQ(Routine_Declaration_external(plain), "");
  EXPECT_EQ(Routine_Declaration_interrupt(plain), "");
  EXPECT_EQ(Routine_Declaration_scalar_cast(plain), nullptr);
  EXPECT_FALSE(Routine_Declaration_c_array_access(plain));
  EXPECT_TRUE(Routine_Declaration_take_clauses_extract(plain).empty());
  EXPECT_EQ(Routine_Declaration_return_type(plain), nullptr);
  // The type after the @ is not itself a parameter, and `Main` has none.
  EXPECT_FALSE(Routine_Declaration_is_parameter(plain, Type::simple_create("Main")));
}

TEST(RoutineClause, LocatesItselfAndShowsItsText) {
  Compiler& compiler = declaration_compiler();
  Routine_Declaration* routine = routine_of(compiler,
                                            "routine run@Main\n"
                                            "    takes value Unsigned\n"
                                            "    # note\n"
                                            "    do_nothing\n"
                                            "    x := value + 1\n"
                                            "    if value > 1\n        return\n"
                                            "    return  value\n"
                                            "    fail \"no\"\n");
  // Drops whatever parsing reported, since only the clauses matter here.
  messages_take(compiler);
  struct Expected {
    const char* location;
    unsigned line;
    const char* text;
  } expected[] = {
      {nullptr, 0, "    takes value Unsigned\n"},
      {"# note", 3, "    # note\n"},
      {"do_nothing", 4, "    do_nothing\n"},
      {"", 5, "    x := value + 1\n"},
      {"if", 6, "    if value > 1\n        return\n"},
      {"return", 8, "    return  value\n"},
      {nullptr, 0, "    fail \"no\"\n"},
  };
  Node_List<Routine_Clause> clauses = routine->routine_clauses;
  // The loop indexes `expected` by clause, so the two counts have to agree before it starts.
  ASSERT_EQ(clauses.size(), std::size(expected));
  for (std::size_t index = 0; index < clauses.size(); index++) {
    Token* location = Routine_Clause_location_get(clauses[index]);
    if (expected[index].location == nullptr) {
      EXPECT_EQ(location, nullptr) << index;
    } else {
      // Stops the test on a null token, which the next lines would dereference.
      ASSERT_NE(location, nullptr) << index;
      EXPECT_EQ(location->value(), expected[index].location) << index;
      EXPECT_EQ(Token::line_number_get(location), expected[index].line) << index;
    }
    // The clause is shown as it was written, with its indentation, the two spaces in `return
    // value` and the nested lines of an if.
    EXPECT_EQ(form("%r%", clauses[index]), expected[index].text) << index;
  }
}

}  // namespace
