// value(arguments): the value before the parenthesis has a routine type.
#include "codegen/bracket.h"
#include "codegen/call.h"
#include "codegen/emit_support.h"
#include "codegen/code_chunk.h"
#include "codegen/expression_emit.h"
#include "compiler/fail.h"

Code_Chunk* Bracket_Expression_invoke_c_emit(Bracket_Expression* bracket, Compiler& compiler,
                                             std::uint32_t level) {
  ZRCC_ASSERT(bracket->open_bracket->lexeme == Lexeme::open_invoke);
  ZRCC_ASSERT(bracket->close_bracket->lexeme == Lexeme::close_invoke);
  emit_trace(compiler, "%p%=>invoke_c_emit@bracket_expression(%e% %s% %e% %s%)\n", level, bracket->expression1,
              bracket->open_bracket->value, bracket->expression2, bracket->close_bracket->value);
  Code_Chunk* code_chunk = Code_Chunk::create();
  Code_Chunk* routine = Expression_c_emit(bracket->expression1, compiler, level + 1);
  Expression* arguments = Expression_comma_listify(bracket->expression2);
  Type* type = Code_Chunk::type(routine, bracket->expression1, compiler);
  if (Type::is_routine(type)) {
    Compiler_routine_call(compiler, bracket->expression1, type->routine, routine, bracket->open_bracket,
                          arguments->list->expressions, nullptr, code_chunk, level + 1);
  } else if (type != nullptr) {
    compiler.log(Expression::location_get(bracket->expression1),
                 form("%qe% is not a routine", bracket->expression1));
  }
  emit_trace(compiler, "%p%<=invoke_c_emit@bracket_expression(%e% %s% %e% %s%) => %x%\n", level,
              bracket->expression1, bracket->open_bracket->value, bracket->expression2,
              bracket->close_bracket->value, code_chunk);
  return code_chunk;
}
