// Stand-ins for the translation of routine bodies and constant values
// (codegen/), until it is built. Bodies translate to nothing, so every
// routine gets its C function with signature, declarations and closing brace
// around an empty body; a constant's macro text is its source text.
#include "codegen/macro.h"
#include "declarations/routine_body.h"
#include "syntax/expression.h"

void Routine_Clause_statement_visit(Routine_Clause*, std::string&, Compiler&) {}

std::string& Expression_macro_evaluate(Expression* expression, Compiler&, std::string& result) {
  Traverser traverser;
  for (Expression::traverse(expression, traverser); Token* token : traverser.tokens) {
    if (token != traverser.tokens.front()) result += token->white_space;
    result += token->value;
  }
  return result;
}
