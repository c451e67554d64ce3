// if, else_if, else: one C if statement.
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/statement.h"
#include "codegen/statement_block.h"
#include "syntax/statement.h"

// Writes all the clauses as one chained C `if`: each else_if or else line opens with the brace
// that closes the block before it, and condition_code runs before its line is appended.
void If_Statement_visit(If_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  for (If_Clause* clause : statement->if_clauses) {
    compiler.pad_append(buffer);
    switch (clause->kind) {
      case If_Clause_Kind::if_part:
        form_append(buffer, "if (%s%) {\n", condition_code(clause->if_part->expression, compiler));
        Statement_block_visit(clause->if_part->statements, buffer, compiler);
        break;
      case If_Clause_Kind::else_if_part:
        form_append(buffer, "} else if (%s%) {\n", condition_code(clause->else_if_part->expression, compiler));
        Statement_block_visit(clause->else_if_part->statements, buffer, compiler);
        break;
      case If_Clause_Kind::else_part:
        buffer += "} else {\n";
        Statement_block_visit(clause->else_part->statements, buffer, compiler);
        break;
    }
  }
  // Closes the last block. An if with an else gives `if (a) {`, `} else {` and this single `}`,
  // all at the same pad.
  compiler.pad_append(buffer);
  buffer += "}\n";
}
