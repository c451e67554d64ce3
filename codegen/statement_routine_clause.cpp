// The statements at the top of a routine body reach the same visits as
// those of nested blocks.
#include "codegen/statement.h"
#include "declarations/routine_body.h"
#include "syntax/routine_clause.h"

// Picks the visit by the clause's kind and passes it the matching member, along with the same
// buffer and compiler. Each case returns straight from its call, so one clause reaches at most one
// visit and the buffer grows in the order the caller hands in the clauses.
void Routine_Clause_statement_visit(Routine_Clause* routine_clause, std::string& buffer, Compiler& compiler) {
  switch (routine_clause->kind) {
    case Routine_Clause_Kind::assert: return Assert_Statement_visit(routine_clause->assert, buffer, compiler);
    case Routine_Clause_Kind::call: return Call_Statement_visit(routine_clause->call, buffer, compiler);
    case Routine_Clause_Kind::if_: return If_Statement_visit(routine_clause->if_, buffer, compiler);
    case Routine_Clause_Kind::return_: return Return_Statement_visit(routine_clause->return_, buffer, compiler);
    case Routine_Clause_Kind::set: return Set_Statement_visit(routine_clause->set, buffer, compiler);
    case Routine_Clause_Kind::switch_: return Switch_Statement_visit(routine_clause->switch_, buffer, compiler);
    case Routine_Clause_Kind::while_: return While_Statement_visit(routine_clause->while_, buffer, compiler);
    // Clauses of other kinds add no text and log nothing here, so a new statement kind needs its
    // own case above.
    default: return;
  }
}
