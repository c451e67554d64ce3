#pragma once
// What the visits of declarations/ ask of code generation: the one header of
// codegen/ they include. Code generation reads the declarations through
// their own headers; declarations reach code generation only through this.
#include <string>
#include <string_view>

// Routines place the line directives of -g around their prototypes and
// bodies, as statements do.
#include "codegen/line_directive.h"

struct Compiler;
struct Constant_Declaration;
struct Expression;
struct Routine_Clause;
struct Token;
struct Type;

/// Appends the C text of one top-level statement of a routine body (an
/// `assert`, `call`, `if`, `return`, `set`, `switch` or `while` clause),
/// indented to the compiler's current C indentation.
void Routine_Clause_statement_visit(Routine_Clause* routine_clause, std::string& buffer, Compiler& compiler);

/// Appends a comment line holding `text`, indented, as "/* text" and
/// `closing`. A "*/" inside the text would end the C comment early, so it
/// is written "* /".
void comment_append(std::string& buffer, Compiler& compiler, std::string_view text, std::string_view closing);

/// Appends the macro text of `expression` (a constant's value, for a C
/// #define) to `result` and returns it. A form that has no macro text is
/// reported at the expression.
std::string& Expression_macro_evaluate(Expression* expression, Compiler& compiler, std::string& result);

/// Whether an integer literal has digits of its radix and a value of `type`
/// (nullptr: the type its suffix gives; a type that is no integer scalar:
/// any value of 64 bits); logs at the number, once, if not.
bool Expression_number_fits(Token* number, Type* type, Compiler& compiler);

/// Whether the value of `constant` is given, through the constants its
/// expression names, in terms of itself: such a constant has no value.
bool Constant_Declaration_is_circular(const Constant_Declaration* constant, Compiler& compiler);

/// Frees every code chunk made so far; called when a routine has been
/// written, so that a large module does not keep the chunks of all its
/// routines.
void Code_Chunk_release_all();
