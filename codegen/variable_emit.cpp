// Names of variables and arguments in expressions.
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/routine_context.h"

// Turns a variable's name into its C name and type. An unknown name is logged and gives nullptr,
// but one out of scope is only logged and still yields its chunk, so translation goes on.
Code_Chunk* Expression_symbol_c_emit(Token* symbol, Compiler& compiler) {
  Variable* variable = routine_context_get(compiler).variable_lookup(symbol->name);
  if (variable == nullptr) {
    compiler.log(symbol, form("%ds% is not a variable or argument", symbol->value()));
    return nullptr;
  }
  if (variable->level == level_out_of_scope) {
    compiler.log(symbol, form("Variable/argument %ds% being used before being assigned to", symbol->value()));
  }
  return chunk_make(variable->c_name, variable->type);
}
