/*
 * Exercises the compiler's tables for typed names, scalars, definitions and simple types. Most
 * tests parse a few declarations from source text, enter them in a table, then check lookups and
 * the exact messages. Reading the messages also clears them, so a later comparison in the same
 * test sees just what was logged since. In the typed-name tests the location argument matters: a
 * null one makes a lookup a silent probe, while a token makes it report a problem at that token's
 * line.
 */
#include <gtest/gtest.h>

#include "core_support.h"
#include "syntax/parser.h"

namespace {

/// A typed-name entry for an `external` or `global` declaration.
Typed_Name_Object* object_of(Declaration declaration) {
  // The kind says which of the entry's pointers is set. Whatever is not external is read as a
  // global, so passing another kind of declaration would break this.
  auto* object = arena_new<Typed_Name_Object>();
  if (declaration->kind == Declaration_Kind::external) {
    object->kind = Typed_Name_Object_Kind::external;
    object->external = declaration->external;
  } else {
    object->kind = Typed_Name_Object_Kind::global;
    object->global = declaration->global;
  }
  return object;
}

Typed_Name* typed_name_of(Declaration declaration) {
  // Has the same precondition as object_of: external or global, nothing else.
  return declaration->kind == Declaration_Kind::external ? declaration->external->typed_name
                                                         : declaration->global->typed_name;
}

void insert(Compiler& compiler, Declaration declaration) {
  Typed_Name* typed_name = typed_name_of(declaration);
  // False is expected even for the conflicting repeat tested below, so a conflict is seen in the
  // messages and not in this result. The last argument is the origin that such a message quotes
  // after "from:".
  EXPECT_FALSE(
      compiler.typed_name_insert(typed_name, object_of(declaration), typed_name->name, "visit@External_Declaration"));
}

}  // namespace

TEST(TypedNameTable, SameNameOfOtherTypesCoexistsAndEqualRepeatsAreSilent) {
  Compiler& compiler = core_compiler();
  auto declarations = declarations_parse(compiler, "a.zrc",
                                         "external put@Out_Stream Integer\n"
                                         "external put@String Integer\n"
                                         "external put@String Integer\n");
  for (Declaration declaration : declarations) insert(compiler, declaration);
  EXPECT_EQ(messages_text(compiler), "");
  // Three insertions leave two entries, put@Out_Stream and put@String, because the third equals
  // the second.
  EXPECT_EQ(compiler.typed_name_object_table.size(), 2u);
  // Looking up with the third declaration's typed name returns the second's external, so an equal
  // repeat does not replace the entry already there.
  EXPECT_EQ(compiler.typed_name_lookup(typed_name_of(declarations[2]), nullptr)->external, declarations[1]->external);
}

TEST(TypedNameTable, ADifferentRepeatIsReportedAtBothPlacesAndTheFirstStays) {
  Compiler& compiler = core_compiler();
  auto declarations = declarations_parse(compiler, "a.zrc",
                                         "external size@Array[Integer] Unsigned\n"
                                         "external size@Array[String] Integer\n");
  // The two declarations differ in the parameter of Array and in the result type, yet they compete
  // for one entry, since both are size on Array.
  for (Declaration declaration : declarations) insert(compiler, declaration);
  // The note about the earlier place is listed first because messages are sorted by line, 1 before
  // 2.
  EXPECT_EQ(messages_text(compiler),
            "a.zrc:1: Previous size@Array[String] defined here\n"
            "a.zrc:2: Routine/global/ext/const size@Array[String] already exists (from: visit@External_Declaration\n");
  // A plain Array with no parameter is enough to find the entry declared for Array[Integer], and
  // it is still the first one.
  EXPECT_EQ(compiler.type_name_lookup("size", Type::simple_create("Array"), nullptr)->external,
            declarations[0]->external);
}

TEST(TypedNameTable, LookupsOfAbsentNames) {
  Compiler& compiler = core_compiler();
  auto declarations = declarations_parse(compiler, "a.zrc", "global count@Parser Unsigned\n");
  insert(compiler, declarations[0]);
  Token* where = declarations[0]->global->end_of_line;
  Type* parser = Type::simple_create("Parser");
  Type* lexer = Type::simple_create("Lexer");
  // Probing without a location is silent.
  EXPECT_EQ(compiler.type_name_lookup("count", lexer, nullptr), nullptr);
  EXPECT_EQ(compiler.type_name_routine_lookup("total", parser, nullptr), nullptr);
  EXPECT_EQ(messages_text(compiler), "");
  // The same miss as above, now with a location: the result is still null, but a message is
  // logged.
  EXPECT_EQ(compiler.type_name_lookup("count", lexer, where), nullptr);
  EXPECT_EQ(messages_text(compiler), "a.zrc:1: Routine/global/external/constant count@Lexer does not exist\n");
  // A routine lookup that finds a global.
  EXPECT_NE(compiler.type_name_routine_lookup("count", parser, nullptr), nullptr);
  // Asked with a location, the routine lookup turns the global down and logs two messages. The
  // silent probe just above hands back the entry although it is not a routine.
  EXPECT_EQ(compiler.type_name_routine_lookup("count", parser, where), nullptr);
  EXPECT_EQ(messages_text(compiler),
            "a.zrc:1: count@Parser already exists\n"
            "a.zrc:1: count@Parser previously defined here\n");
}

TEST(TypedNameTableDeathTest, ANullEntryIsAnInternalFailure) {
  Compiler& compiler = core_compiler();
  auto declarations = declarations_parse(compiler, "a.zrc", "global count@Parser Unsigned\n");
  Typed_Name* typed_name = typed_name_of(declarations[0]);
  // The statement runs in a child process, so the abort does not end the test run; the child's
  // error output must match the text given.
  EXPECT_DEATH(compiler.typed_name_insert(typed_name, nullptr, nullptr, "visit@Global_Declaration"),
               "Assertion failure in \"name_tables.cpp\"");
}

TEST(ScalarTable, HoldsTheElevenBuiltInScalars) {
  Compiler& compiler = core_compiler();
  for (const char* name : {"Byte", "Character", "Double", "Float", "Integer", "Logical", "Long_Integer",
                           "Long_Unsigned", "Quad", "Short", "Unsigned"}) {
    Type* scalar = compiler.scalar_lookup(name);
    ASSERT_NE(scalar, nullptr) << name;
    EXPECT_EQ(Type::base_name(scalar), name);
  }
  // These are types the compiler may know without their being scalars: type_zarn_c exists, yet
  // looking up "Zarn_C" gives null.
  for (const char* name : {"String", "Zarn_C", "Pointer_Pointer", "Array"}) {
    EXPECT_EQ(compiler.scalar_lookup(name), nullptr) << name;
  }
  // Compares pointers: the table hands out the very Type object the compiler keeps in
  // type_integer.
  EXPECT_EQ(compiler.scalar_lookup("Integer"), compiler.type_integer);
  EXPECT_EQ(Type::base_name(compiler.type_zarn_c), "Zarn_C");
}

TEST(DefineTable, RegistersDefinitionsAndTheirScalars) {
  Compiler& compiler = core_compiler();
  auto declarations = declarations_parse(compiler, "a.zrc",
                                         "define Count\n    simple Unsigned\n"
                                         "define Name\n    simple String\n"
                                         "define Size\n    simple_numeric Unsigned\n"
                                         "define Handle\n    base_type \"int\"\n"
                                         "define Count\n    simple_numeric Integer\n"
                                         "define Integer\n    simple_numeric Integer\n");
  for (Declaration declaration : declarations) compiler.defines.push_back(declaration->define);
  // The check reads compiler.defines, so the list must be filled before the call.
  compiler.defines_check();
  EXPECT_EQ(messages_text(compiler),
            "a.zrc:9: file:\"a.zrc\" line:1: Count is defined in multiple locations\n\n"
            "a.zrc:12: Duplicate scalar Integer being defined\n");
  EXPECT_EQ(compiler.define_table.at("Count"), declarations[0]->define);
  // Six definitions give five entries: Count, Name, Size, Handle and Integer. The repeated Count
  // is reported and the first one kept.
  EXPECT_EQ(compiler.define_table.size(), 5u);
  EXPECT_EQ(Type::base_name(compiler.scalar_lookup("Count")), "Count");
  EXPECT_EQ(compiler.scalar_lookup("Name"), nullptr);
  // A simple_numeric definition resolves to the type beneath it, so Size gives Unsigned, whereas
  // Count, defined with simple, keeps its own name. Name rests on String and so is no scalar.
  EXPECT_EQ(Type::base_name(compiler.scalar_lookup("Size")), "Unsigned");
  EXPECT_EQ(Type::base_name(compiler.scalar_lookup("Handle")), "Handle");
}

TEST(DefineTable, AliasesOfScalarsAreScalarsInAnyOrder) {
  Compiler& compiler = core_compiler();
  auto declarations = declarations_parse(compiler, "a.zrc",
                                         "define Span\n    simple Meters\n"
                                         "define Meters\n    simple Double\n"
                                         "define Label\n    simple Name\n"
                                         "define Name\n    simple String\n");
  for (Declaration declaration : declarations) compiler.defines.push_back(declaration->define);
  // Span is listed before the Meters it depends on, and Label before Name, so one look at each
  // definition in list order would not settle them. Span reaches Double through Meters and is a
  // number; Label ends at String and is not a scalar.
  compiler.defines_check();
  EXPECT_EQ(messages_text(compiler), "");
  for (std::string_view name : {"Span", "Meters"}) {
    EXPECT_TRUE(Type::is_scalar(Type::simple_create(name), compiler.type_context)) << name;
    EXPECT_TRUE(Type::is_number_scalar(Type::simple_create(name), compiler.type_context)) << name;
  }
  for (std::string_view name : {"Label", "Name"}) {
    EXPECT_FALSE(Type::is_scalar(Type::simple_create(name), compiler.type_context)) << name;
  }
}

TEST(SimpleTable, InsertReplacesAndLookupFindsTheActualType) {
  Compiler& compiler = core_compiler();
  EXPECT_EQ(compiler.simple_type_lookup(Name::intern("Count")), nullptr);
  compiler.simple_type_insert("Count", compiler.type_integer);
  compiler.simple_type_insert("Count", compiler.type_unsigned);
  // The second insertion under Count wins, unlike the typed-name and define tables, where the
  // first entry stays.
  EXPECT_EQ(compiler.simple_type_lookup(Name::intern("Count")), compiler.type_unsigned);
}
