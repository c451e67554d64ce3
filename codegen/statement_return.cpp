// return, with or without a value, checked against the routine's result.
#include "codegen/call.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/statement.h"
#include "declarations/routine_declaration.h"
#include "syntax/statement.h"

namespace {

// Appends a space and the fitted value after the `return` its caller has written. Without a result
// type it logs and leaves at once; a missing or different type is logged and no value is appended.
void value_return(Return_Clause_Expression* clause, Type* result, std::string& buffer, Compiler& compiler) {
  if (result == nullptr) {
    compiler.log(clause->end_of_line, "Returning a value from a routine that returns nothing");
    return;
  }
  buffer += ' ';
  Expression* expression = clause->expression;
  Code_Chunk* chunk = Expression_c_emit(expression, compiler, 0);
  Type* type = Code_Chunk::type(chunk, expression, compiler);
  Token* location = Expression::location_get(expression);
  if (type == nullptr) {
    compiler.log(location, form("Expression %e% does not have a type", expression));
  } else if (Type::equal(type, result)) {
    buffer += Compiler_routine_value_fit(compiler, chunk->code, type, result);
  } else {
    compiler.log(location, form("Returning '%e%' (type %t%) instead of type %t%", expression, type, result));
  }
}

}  // namespace

void Return_Statement_visit(Return_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  compiler.pad_append(buffer);
  buffer += "return";
  // Null for a routine that returns nothing, which decides whether a value is required or
  // forbidden.
  Type* result = Routine_Declaration_return_type(compiler.current_routine);
  if (statement->kind == Return_Clause_Kind::expression) {
    value_return(statement->expression, result, buffer, compiler);
  } else if (result != nullptr) {
    compiler.log(statement->empty->end_of_line, form("Routine needs to return a value of type %t%", result));
  }
  // Written on every path, errors included, so the C line is always ended. For a matching value
  // the pieces add up to `return`, a space, the value and `;`.
  buffer += ";\n";
}
