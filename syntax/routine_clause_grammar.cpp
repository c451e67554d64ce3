// The grammar of the header clauses of a routine body.
#include "syntax/routine_clause.h"

#include "syntax/grammar_engine.h"

// Gives the token order of each header clause a routine body may hold, then builds the rules of
// the variant that chooses among the body's lines. A clause ends with end_of_line and none opens a
// block. `external` takes a bare symbol here, not the typed name it takes at the top level of a
// module.
RECORD(Takes_Nothing_Clause, KEYWORD(takes_nothing), TOKEN(end_of_line))
RECORD(Take_Import_Clause, KEYWORD(takes_import), SYMBOL(name), NODE(type), TOKEN(equals), TOKEN(string),
       TOKEN(end_of_line))
RECORD(Take_Clause, KEYWORD(takes), SYMBOL(name), NODE(type), TOKEN(end_of_line))
RECORD(Interrupt_Clause, KEYWORD(interrupt), SYMBOL(name), TOKEN(end_of_line))
RECORD(Returns_Nothing_Clause, KEYWORD(returns_nothing), TOKEN(end_of_line))
RECORD(Returns_Clause, KEYWORD(returns), LIST(return_types), TOKEN(end_of_line))
RECORD(External_Routine_Clause, KEYWORD(external), SYMBOL(name), TOKEN(end_of_line))
RECORD(C_Array_Access_Clause, KEYWORD(c_array_access), TOKEN(end_of_line))
RECORD(Scalar_Cast_Clause, KEYWORD(scalar_cast), NODE(type), TOKEN(end_of_line))
RECORD(Local_Clause, KEYWORD(local), SYMBOL(name), NODE(type), TOKEN(end_of_line))

#define VARIANT Routine_Clause
#define VARIANT_KIND Routine_Clause_Kind
#define VARIANT_LIST "syntax/routine_clause_kind.def"
#include "syntax/variant_rules.inc"
