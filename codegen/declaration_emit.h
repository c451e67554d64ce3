#pragma once
// What the visits of declarations/ ask of code generation: the one header of
// codegen/ they include. Code generation reads the declarations through
// their own headers; declarations reach code generation only through this.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Routines place the line directives of -g around their prototypes and
// bodies, as statements do.
#include "codegen/line_directive.h"

struct Compiler;
struct Constant_Declaration;
class Expression;
struct Routine_Declaration;
struct Token;
struct Type;

/// Appends the routine's C prototype, for the module header.
void Routine_Declaration_h_externs_emit(Routine_Declaration* routine, std::string& buffer, Compiler& compiler);
/// Appends the routine's C function: signature, locals and temporaries,
/// body and closing brace. Routines implemented elsewhere write nothing.
/// The body is translated with a routine context of its own
/// (codegen/routine_context.h), made here and gone when the function is written.
void Routine_Declaration_c_emit(Routine_Declaration* routine, std::string& buffer, Compiler& compiler);

/// Appends a comment line holding `text`, indented by `pad` blanks, as
/// "/* text" and `closing`. A "*/" inside the text would end the C comment
/// early, so it is written "* /".
void comment_append(std::string& buffer, std::uint32_t pad, std::string_view text, std::string_view closing);

/// Appends the macro text of `expression` (a constant's value, for a C
/// #define) to `result` and returns it. A form that has no macro text is
/// reported at the expression.
std::string& Expression_macro_evaluate(Expression expression, Compiler& compiler, std::string& result);

/// Whether an integer literal has digits of its radix and a value of `type`
/// (nullptr: the type its suffix gives; a type that is no integer scalar:
/// any value of 64 bits); logs at the number, once, if not.
bool Expression_number_fits(Token* number, Type* type, Compiler& compiler);

/// Reports what in the value of a whole-number constant would fail at run
/// time, and what C leaves undefined in a constant: a division by zero, a
/// shift count outside the width of its type, a conversion to a type that
/// does not hold the value.
void Constant_Declaration_value_check(Constant_Declaration* constant, Compiler& compiler);

/// The C text of the value of `expression`, a whole-number constant of
/// `type`, when C's own evaluation of the expression's text would overflow
/// or give another value (65536 * 65536, 2147483647 + 1); nullopt when the
/// text serves.
std::optional<std::string> Expression_constant_c_value(Expression expression, Type* type, Compiler& compiler);

/// Whether the value of `constant` is given, through the constants its
/// expression names, in terms of itself: such a constant has no value.
bool Constant_Declaration_is_circular(const Constant_Declaration* constant, Compiler& compiler);
