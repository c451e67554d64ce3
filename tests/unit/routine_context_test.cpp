/*
 * Checks what is kept while one routine is turned into C: its variables by name, the block level
 * that decides their scope, the indentation, the temporaries and the C names. A local is first
 * inserted and becomes visible only when it is defined, at the level of the block open at that
 * moment. Ending a block puts the locals of that level out of scope again, so begins and ends have
 * to pair up.
 */
#include <gtest/gtest.h>

#include "codegen/routine_context.h"
#include "core_support.h"

TEST(RoutineContext, ArgumentsLocalsAndTemporaries) {
  Compiler& compiler = core_compiler();
  Routine_Context context(compiler, nullptr);
  auto declarations = declarations_parse(compiler, "r.zrc", "global text@Parser String\nglobal size@Parser Unsigned\n");
  Type* string_type = declarations[0]->global->type;
  Type* unsigned_type = declarations[1]->global->type;
  Variable* argument = context.variable_insert("text", string_type, true);
  Variable* local = context.variable_insert("size", unsigned_type, false);
  // An argument is in scope at level 0 from the start, whereas a local waits for its definition.
  EXPECT_EQ(argument->level, 0u);
  EXPECT_EQ(local->level, level_out_of_scope);
  // Inserting a name again returns the first variable, and the new type is dropped. The size of 2
  // checked below shows that nothing was added.
  EXPECT_EQ(context.variable_insert("text", unsigned_type, false), argument);
  EXPECT_EQ(messages_text(compiler),
            "r.zrc:1: Variable/argument \"text\" previously defined here\n"
            "r.zrc:2: Variable/argument \"text\" is already defined\n");
  EXPECT_EQ(context.variable_lookup(Name::intern("size")), local);
  EXPECT_EQ(context.variables.size(), 2u);
  // One counter numbers the temporaries of all types, so a request for another type goes on with
  // 2.
  EXPECT_EQ(context.variable_temporary(string_type), "t__0");
  EXPECT_EQ(context.variable_temporary(string_type), "t__1");
  EXPECT_EQ(context.variable_temporary(unsigned_type), "t__2");
  // Temporaries are kept apart from the variables, so a lookup by name does not find them.
  EXPECT_EQ(context.variable_lookup(Name::intern("t__0")), nullptr);
  EXPECT_EQ(context.temporaries.size(), 3u);
}

TEST(RoutineContext, BlocksRaiseLevelAndIndentationAndEndTheirLocals) {
  Compiler& compiler = core_compiler();
  Routine_Context context(compiler, nullptr);
  Variable* argument = context.variable_insert("a", compiler.type_integer, true);
  context.level_begin();
  Variable* outer = context.variable_insert("b", compiler.type_integer, false);
  context.variable_define(outer);
  context.level_begin();
  Variable* inner = context.variable_insert("c", compiler.type_integer, false);
  context.variable_define(inner);
  // Each level indents by four spaces, so two open blocks give 8.
  EXPECT_EQ(context.c_pad_get(), 8u);
  std::string text = "x";
  context.pad_append(text);
  EXPECT_EQ(text, "x        ");
  context.level_end();
  EXPECT_EQ(inner->level, level_out_of_scope);
  // The inner block's end affects only level 2; `b` was defined at level 1 and lives on.
  EXPECT_EQ(outer->level, 1u);
  context.level_end();
  EXPECT_EQ(outer->level, level_out_of_scope);
  EXPECT_EQ(argument->level, 0u);
  EXPECT_EQ(context.level, 0u);
  EXPECT_EQ(context.c_indent, 0u);
  // Defined again in a later block, a local goes out of scope with that block.
  context.level_begin();
  context.level_begin();
  context.variable_define(inner);
  context.level_end();
  EXPECT_EQ(inner->level, level_out_of_scope);
  context.variable_define(inner);
  // The level comes from the block open at the time of definition, so the same variable is now at
  // 1 instead of 2.
  EXPECT_EQ(inner->level, 1u);
  context.level_end();
  EXPECT_EQ(inner->level, level_out_of_scope);
}

TEST(RoutineContextDeathTest, EndingLevelZeroIsAnInternalFailure) {
  Routine_Context context(core_compiler(), nullptr);
  // The failing call runs in a child process, and the pattern leaves the line number open so that
  // edits to the source do not break the test.
  EXPECT_DEATH(context.level_end(), "^Assertion failure in \"routine_context.cpp\" at line [0-9]+\n$");
}

TEST(RoutineContext, VariableCNamesKeepOffWhatCReadsOtherwise) {
  Compiler& compiler = core_compiler();
  Routine_Context context(compiler, nullptr);
  // Registers hypot as the C name of an external routine, which is the reason its case below
  // expects a changed name.
  compiler.external_c_name_add("hypot", Token::create(nullptr, 0, Lexeme::symbol, "hypot"));
  struct Case {
    std::string_view name;
    std::string_view c_name;
  };
  for (auto [name, c_name] : std::initializer_list<Case>{
           {"size", "size"},                                // an ordinary name
           {"index", "index"},                              // a C library function that no statement writes
           {"_private", "_private"},                        // a name C leaves to programs
           {"int", "int___k"},                              // a keyword
           {"EOF", "EOF___k"},                              // a macro of the headers
           {"CAST", "CAST___k"},                            // written by the statements themselves
           {"hypot", "hypot___k"},                          // an external routine's C function
           {"Unsigned__maximum", "Unsigned__maximum___k"},  // the C name of a typed name
           {"Zarn_C_C__fail", "Zarn_C_C__fail___k"},        // a name of the runtime's C half
           {"my__count", "my__count"},                      // no type's
           {"int___k", "int___k___k"},                      // kept apart from int
           {"_IOFBF", "_IOFBF___k"},                        // kept for the C library
       }) {
    // A clash is settled by adding `___k` to the whole name. A name that already ends that way
    // gets it once more, or `int` and `int___k` would both become `int___k`.
    EXPECT_EQ(context.variable_c_name(name), c_name) << name;
  }
}
