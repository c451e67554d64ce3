// assert: a run-time check of a Logical expression.
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/statement.h"
#include "syntax/statement.h"

// Writes a C `if` that calls System__assert_fail when the expression is false, after checking that
// its type is Logical; on a type error nothing is appended.
void Assert_Statement_visit(Assert_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Expression* expression = statement->expression;
  Code_Chunk* chunk = Expression_c_emit(expression, compiler, 0);
  Type* type = Code_Chunk::type(chunk, expression, compiler);
  if (type == nullptr) {
    return;
  }
  if (!Type::equal(type, compiler.type_logical)) {
    compiler.log(Expression::location_get(expression),
                 form("assert expression %e% is type %t%, not Logical", expression, type));
    return;
  }
  Token* keyword = statement->assert->keyword;
  // One pad serves all three lines, and the call is set four spaces deeper: pad 4 puts `if` at
  // column 4 and the call at 8.
  std::uint32_t pad = compiler.c_pad_get();
  form_append(buffer, "%p%if (!(%s%)) {\n", pad, chunk->code);
  form_append(buffer, "%p%    System__assert_fail((String)%e%, %d%);\n", pad, Token::source_name_get(keyword),
              Token::line_number_get(keyword));
  form_append(buffer, "%p%}\n", pad);
}
