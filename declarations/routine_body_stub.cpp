// Stand-in for the statement translator: until it is built, routine bodies
// translate to nothing, and every routine gets its C function with its
// signature, declarations and closing brace around an empty body.
#include "declarations/routine_body.h"

void Routine_Clause_statement_visit(Routine_Clause*, std::string&, Compiler&) {}
