// Code chunks: their formatting and the single-type rule.
#include "codegen/code_chunk.h"

#include <gtest/gtest.h>

#include "cg_expression_support.h"

namespace {

TEST(Code_Chunk, formats_code_or_expanded_form) {
  Compiler& compiler = *Compiler::create(Messages::create());
  Code_Chunk* chunk = Code_Chunk::create();
  chunk->string_append("a+b");
  chunk->type_append(compiler.type_unsigned);
  // `%c%` prints only the code, while `%x%` adds the list of types.
  EXPECT_EQ(form("%c%", chunk), "a+b");
  EXPECT_EQ(form("%x%", chunk), "{ a+b <[Unsigned]> }");
  chunk->type_append(compiler.type_string);
  EXPECT_EQ(form("%x%", chunk), "{ a+b <[Unsigned, String]> }");
  EXPECT_EQ(form("%x%", Code_Chunk::create()), "{  <[]> }");
  Code_Chunk* none = nullptr;
  EXPECT_EQ(form("%x%", none), "{?? <>}");
  EXPECT_EQ(form("[%c%]", none), "[]");
}

TEST(Code_Chunk, appends_code_and_the_call_mark_but_not_types) {
  Compiler& compiler = *Compiler::create(Messages::create());
  Code_Chunk* call = Code_Chunk::create();
  call->string_append("f(x)");
  call->type_append(compiler.type_string);
  call->contains_call = true;
  Code_Chunk* chunk = Code_Chunk::create();
  chunk->character_append('(');
  chunk->chunk_append(call);
  chunk->space_append();
  // The largest 32-bit unsigned value; printed as a signed number it would come out as -1.
  chunk->decimal_append(4294967295u);
  chunk->character_append(')');
  EXPECT_EQ(chunk->code, "(f(x) 4294967295)");
  EXPECT_TRUE(chunk->contains_call);
  // Appending a chunk passes on its code and call mark but not its types, because the whole may
  // have another type than its part. The caller adds the types itself.
  EXPECT_TRUE(chunk->types.empty());
  chunk->types_append(call->types);
  EXPECT_EQ(chunk->types, call->types);
}

TEST(Code_Chunk, has_one_type_or_reports_the_count) {
  Compiler& compiler = *Compiler::create(Messages::create());
  Expression expression = call_expression_parse(compiler, "    call f(x)\n");
  Code_Chunk* chunk = Code_Chunk::create();
  // A null chunk gives no type and no message; only the two calls with 0 and 2 types are logged
  // below.
  EXPECT_EQ(Code_Chunk::type(nullptr, expression, compiler), nullptr);
  EXPECT_EQ(Code_Chunk::type(chunk, expression, compiler), nullptr);
  chunk->type_append(compiler.type_logical);
  EXPECT_EQ(Code_Chunk::type(chunk, expression, compiler), compiler.type_logical);
  // The same type twice still counts as two, as the entries are counted and not compared.
  chunk->type_append(compiler.type_logical);
  EXPECT_EQ(Code_Chunk::type(chunk, expression, compiler), nullptr);
  std::string messages;
  compiler.messages->dump(messages);
  EXPECT_EQ(messages,
            "test.zrc:2: Expression  f(x) evaluates to 0 types\n"
            "test.zrc:2: Expression  f(x) evaluates to 2 types\n");
}

TEST(Code_Chunk, names_typed_names_in_c) {
  Compiler& compiler = *Compiler::create(Messages::create());
  // The C name is the type's base name, two underscores and the routine name. The parameters
  // `[String, Unsigned]` leave no trace in it.
  Expression expression = call_expression_parse(compiler, "    call lookup@Hash_Table[String, Unsigned]\n");
  Typed_Name typed_name;
  typed_name.name = expression->binary->left->symbol;
  typed_name.type = Expression_type_convert(expression->binary->right, compiler, 0);
  Code_Chunk* chunk = Code_Chunk::create();
  chunk->typed_name_append(&typed_name);
  EXPECT_EQ(chunk->code, "Hash_Table__lookup");
}

}  // namespace
