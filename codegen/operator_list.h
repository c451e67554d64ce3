#pragma once
// Runs of operators of one precedence level: arithmetic, bitwise, shift,
// logical and comma lists, and lists of objects joined by their type's
// operator routines (the form@(...) % f@(...) / f@(...) construct).
#include <cstdint>

#include "lexer/token.h"

struct Code_Chunk;
struct Compiler;
class Expression;
struct List_Expression;
struct Type;

/// The C text of a list, its calls evaluated in the written order; nullptr
/// when a member has no single type or the operator is unknown.
Code_Chunk* List_Expression_c_emit(List_Expression* list, Compiler& compiler, std::uint32_t level);

/// Whether the operator takes whole numbers only: C has no remainder, no
/// bitwise operators and no shifts of floating values.
bool Lexeme_takes_whole_numbers(Lexeme lexeme);

/// Whether C's value of the text of `expression`, of `type`, may lie beyond
/// the type's range: C works the sums, differences, bitwise operations and
/// negations of Byte and Short values out in int, and the value is brought
/// into the type's range only where it is stored.
bool Expression_is_widened(Expression expression, Type* type, Compiler& compiler);

/// Casts the text of `chunk`, the value of `expression`, to its type where
/// the value may lie beyond the type's range, for a comparison, a
/// conversion or a switch, which read it as it is.
void Expression_narrow(Code_Chunk* chunk, Expression expression, Compiler& compiler);
