#pragma once
// Routine declarations: their entry in the typed-name table, and the
// questions that the translation of routines and calls asks about them.
#include <string>
#include <string_view>
#include <vector>

struct Compiler;
struct Routine_Clause;
struct Routine_Declaration;
struct Token;
struct Type;

/// What the routine contributes in the compiler's current phase. The trace
/// switch is on for the time of the visit, so that routine-level messages
/// show at once.
void Routine_Declaration_visit(Routine_Declaration* routine, std::string& buffer, Compiler& compiler);

/// The routine's type as calls see it: its argument types and result type.
/// Made once per routine and shared: callers never change it.
Type* Routine_Declaration_prototype_extract(Routine_Declaration* routine);
/// Whether two declarations of one typed name may stand side by side: the
/// same prototype, and at most one body (a declaration of an external C
/// function beside the definition, or two declarations of the same one).
bool Routine_Declaration_compatible(Routine_Declaration* routine1, Routine_Declaration* routine2);

// Queries: the first clause of the kind decides.

/// The C function named by an `external` clause; "" without one.
std::string_view Routine_Declaration_external(Routine_Declaration* routine);
/// The vector named by an `interrupt` clause; "" without one.
std::string_view Routine_Declaration_interrupt(Routine_Declaration* routine);
/// The type of a `scalar_cast` clause; nullptr without one.
Type* Routine_Declaration_scalar_cast(Routine_Declaration* routine);
/// Whether calls become C array indexing.
bool Routine_Declaration_c_array_access(Routine_Declaration* routine);
/// The `takes` and `takes_import` clauses, in order.
std::vector<Routine_Clause> Routine_Declaration_take_clauses_extract(Routine_Declaration* routine);
/// The result type: the first type of the last `returns` clause; nullptr
/// for none. A clause with more types is reported in the scan pass.
Type* Routine_Declaration_return_type(Routine_Declaration* routine);
/// Whether `type` is one of the type parameters of the routine's own type.
bool Routine_Declaration_is_parameter(Routine_Declaration* routine, Type* type);

/// The token that locates a routine clause on its line; nullptr for header
/// clauses, `fail`, and empty `if` or error lines.
Token* Routine_Clause_location_get(Routine_Clause routine_clause);
/// `%r%`: the clause's source text.
void f(std::string& out, std::string_view directive, Routine_Clause routine_clause);
