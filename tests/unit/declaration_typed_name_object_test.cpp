/*
 * Checks the table entries made from declarations: when two of them count as the same, and what
 * each shows as its kind and location. The equality test builds entries directly through entry_of,
 * while the display test takes them from the table that zrh_scan fills. Equality is what lets a
 * repeated declaration pass without a message, so the rows here set the limits of that rule.
 */
#include <gtest/gtest.h>

#include "declaration_support.h"

namespace {

/// The typed-name entry of the one declaration in `text`.
Typed_Name_Object* entry_of(Compiler& compiler, const char* text) {
  // Only the first declaration counts. A blank first line is a declaration of its own, so a text
  // with one would end in the default case below and give null.
  Declaration declaration = module_parse(compiler, text)->declarations.front();
  switch (declaration->kind) {
    case Declaration_Kind::constant: return Typed_Name_Object_create(declaration->constant);
    case Declaration_Kind::external: return Typed_Name_Object_create(declaration->external);
    case Declaration_Kind::external_named: return Typed_Name_Object_create(declaration->external_named);
    case Declaration_Kind::global: return Typed_Name_Object_create(declaration->global);
    case Declaration_Kind::routine: return Typed_Name_Object_create(declaration->routine);
    default: return nullptr;
  }
}

// Constant expressions are compared as written, not by value and not by spacing: 4 + 1 equals 4+1,
// but 4 differs from (4). The kind counts as well, so an external and a global of the same name
// and type are different.
TEST(TypedNameObject, EqualWhenTheDeclarationsSayTheSame) {
  struct Case {
    const char* first;
    const char* second;
    bool equal;
  } cases[] = {
      {"constant size@Main Unsigned = 4 + 1\n", "constant size@Main  Unsigned =  4+1\n", true},
      {"constant size@Main Unsigned = 4 + 1\n", "constant size@Main Unsigned = 4 - 1\n", false},
      {"constant size@Main Unsigned = 4\n", "constant size@Main Unsigned = (4)\n", false},
      {"constant size@Main Unsigned = 4\n", "constant size@Main Integer = 4\n", false},
      {"external limit@Main Unsigned\n", "external limit@Main Unsigned\n", true},
      {"external limit@Main Unsigned\n", "external limit@Main Integer\n", false},
      {"external limit@Main Unsigned\n", "global limit@Main Unsigned\n", false},
      {"external input@Main = \"stdin\"\n", "external input@Main = \"stdin\"\n", true},
      {"external input@Main = \"stdin\"\n", "external input@Main = \"stdout\"\n", false},
      {"global total@Main Array[String]\n", "global total@Main Array[String]\n", true},
      {"global total@Main Array[String]\n", "global total@Main Array[Integer]\n", false},
      {"constant size@Main Unsigned = 4\n", "external size@Main Unsigned\n", false},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    Typed_Name_Object* first = entry_of(compiler, item.first);
    Typed_Name_Object* second = entry_of(compiler, item.second);
    ASSERT_TRUE(first != nullptr && second != nullptr) << item.first << item.second;
    EXPECT_EQ(Typed_Name_Object_equal(first, second), item.equal) << item.first << item.second;
    // The answer must not depend on which declaration was met first, so each pair is also compared
    // the other way round.
    EXPECT_EQ(Typed_Name_Object_equal(second, first), item.equal) << item.first << item.second;
  }
}

TEST(TypedNameObject, ShowsItsKindAndLocation) {
  struct Case {
    const char* text;
    const char* kind;
  } cases[] = {
      {"\nconstant size@Main Unsigned = 4\n", "constant"},       {"\nexternal limit@Main Unsigned\n", "external"},
      {"\nexternal input@Main = \"stdin\"\n", "external_named"}, {"\nglobal total@Main Unsigned\n", "global"},
      {"\nroutine run@Main\n    takes_nothing\n", "routine"},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    Root* root = module_parse(compiler, item.text);
    pass_text(compiler, root, Phase::zrh_scan);
    // With exactly one entry, begin() is sure to be the declaration under test.
    ASSERT_EQ(compiler.typed_name_object_table.size(), 1u) << item.text;
    Typed_Name_Object* object = compiler.typed_name_object_table.begin()->second;
    std::string shown;
    Typed_Name_Object_show(object, shown);
    EXPECT_EQ(shown, item.kind);
    Token* location = Typed_Name_Object_location_get(object);
    EXPECT_EQ(location->lexeme, Lexeme::end_of_line) << item.text;
    EXPECT_EQ(Token::line_number_get(location), 2u) << item.text;
    EXPECT_EQ(location, Declaration_location_get(root->declarations.back())) << item.text;
  }
  // Null is a valid argument for showing an entry and gives a fixed text.
  std::string shown;
  Typed_Name_Object_show(nullptr, shown);
  EXPECT_EQ(shown, "null@Typed_Name_Object");
}

}  // namespace
