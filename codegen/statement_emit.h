#pragma once
// Statements to C. Nested blocks are lists of `Statement`; the statements
// at the top of a routine body are routine clauses, which the routine
// emitter hands to the same visits. Every visit writes only in the c_emit
// pass.
#include <string>
#include <string_view>
#include <vector>

#include "codegen/code_chunk.h"
#include "syntax/routine_clause.h"
#include "syntax/statement.h"

struct Compiler;

/// Translates one statement of a nested block, tracing it when it stands on
/// the trace line.
void Statement_visit(Statement statement, std::string& buffer, Compiler& compiler);
/// The token at which a statement is located.
Token* Statement_location_get(Statement statement);
/// Translates one clause of a routine body, tracing it when it stands on
/// the trace line.
void Routine_Clause_visit(Routine_Clause routine_clause, std::string& buffer, Compiler& compiler);

void Assert_Statement_visit(Assert_Statement* statement, std::string& buffer, Compiler& compiler);
void Break_Empty_Statement_visit(Break_Empty_Statement* statement, std::string& buffer, Compiler& compiler);
void Break_Level_Statement_visit(Break_Level_Statement* statement, std::string& buffer, Compiler& compiler);
void Call_Statement_visit(Call_Statement* statement, std::string& buffer, Compiler& compiler);
void Continue_Empty_Statement_visit(Continue_Empty_Statement* statement, std::string& buffer, Compiler& compiler);
void Continue_Level_Statement_visit(Continue_Level_Statement* statement, std::string& buffer, Compiler& compiler);
void If_Statement_visit(If_Statement* statement, std::string& buffer, Compiler& compiler);
void Return_Statement_visit(Return_Statement* statement, std::string& buffer, Compiler& compiler);
void Set_Statement_visit(Set_Statement* statement, std::string& buffer, Compiler& compiler);
void Switch_Statement_visit(Switch_Statement* statement, std::string& buffer, Compiler& compiler);
void While_Statement_visit(While_Statement* statement, std::string& buffer, Compiler& compiler);

// What the statement translators share.
struct Compiler;
class Expression;

/// One block deeper: every statement of `statements` in order.
void Statement_block_visit(Node_List<Statement> statements, std::string& buffer, Compiler& compiler);

/// The C text of a condition. Its type is not checked, but it must have a
/// value: a call of a routine that returns nothing is reported.
std::string_view condition_code(Expression condition, Compiler& compiler);

/// The C text of a chunk; none for no chunk (after an error).
inline std::string_view chunk_code(const Code_Chunk* chunk) {
  return chunk == nullptr ? std::string_view() : std::string_view(chunk->code);
}
