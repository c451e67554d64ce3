// while loops, and the break and continue labels they place.
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/statement.h"
#include "codegen/statement_block.h"
#include "base/fail.h"
#include "syntax/statement.h"

// Writes a C while loop in the emit phase and nothing in other phases. While the body is visited,
// the loop owns one entry in each of three parallel stacks; a label number found there afterwards
// is placed as a label, and the stacks are then cut back to their former size.
void While_Statement_visit(While_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  compiler.pad_append(buffer);
  form_append(buffer, "while (%s%) {\n", condition_code(statement->expression, compiler));
  std::size_t loops = compiler.loop_levels.size();
  // Index `loops` names this loop's entry in all three stacks only if they start equally long.
  ZRCC_ASSERT(compiler.break_labels.size() == loops && compiler.continue_labels.size() == loops);
  compiler.break_labels.push_back(0);
  compiler.continue_labels.push_back(0);
  compiler.loop_levels.push_back(compiler.level);
  compiler.level_begin();
  for (Statement* body_statement : statement->statements) {
    Statement_visit(body_statement, buffer, compiler);
  }
  // Zero means no label is wanted. The label stands last in the body, so a jump to it goes on to
  // the next test of the condition; the empty statement gives the label something to mark.
  if (compiler.continue_labels[loops] != 0) {
    compiler.pad_append(buffer);
    form_append(buffer, "continue__%d%:;\n", compiler.continue_labels[loops]);
  }
  compiler.level_end();
  compiler.pad_append(buffer);
  buffer += "}\n";
  if (compiler.break_labels[loops] != 0) {
    compiler.pad_append(buffer);
    form_append(buffer, "break__%d%:;\n", compiler.break_labels[loops]);
  }
  compiler.break_labels.resize(loops);
  compiler.continue_labels.resize(loops);
  compiler.loop_levels.resize(loops);
}
