#pragma once
// The translation of the statements at the top of a routine body, which the
// routine emitter hands over clause by clause.
#include <string>

struct Compiler;
struct Routine_Clause;

/// Appends the C text of one top-level statement of a routine body (an
/// `assert`, `call`, `if`, `return`, `set`, `switch` or `while` clause),
/// indented to the compiler's current C indentation.
void Routine_Clause_statement_visit(Routine_Clause* routine_clause, std::string& buffer, Compiler& compiler);
