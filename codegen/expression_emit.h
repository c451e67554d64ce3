#pragma once
// Expression translation: every expression of a routine body is typed and
// turned into C in one recursive walk over its tree, giving a `Code_Chunk`.
//
// The translation routines are free functions named `Node_routine` after
// the node they translate, so the syntax headers stay free of code
// generation. `level` is the nesting depth, used only to indent trace lines;
// sub-expressions are translated at `level + 1`.
//
// Errors are never fatal: a problem is logged at a token and the result is
// nullptr or a chunk without a type, and callers stop generating code for
// the enclosing expression while the rest of the module is still checked.
#include <cstdint>
#include <optional>
#include <utility>

#include "codegen/code_chunk.h"

struct Binary_Expression;
struct Bracket_Expression;
struct Compiler;
class Expression;
struct List_Expression;
struct Token;
struct Type;
struct Unary_Expression;

/// Translates any expression, by its kind.
Code_Chunk* Expression_c_emit(Expression expression, Compiler& compiler, std::uint32_t level);
/// A call, a type invocation or an element access, by the opening token.
Code_Chunk* Bracket_Expression_c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level);
/// A prefix operator: its text, then the operand; the operand's type.
Code_Chunk* Unary_Expression_c_emit(Unary_Expression* unary, Compiler& compiler, std::uint32_t level);

/// A variable or argument name.
Code_Chunk* Expression_symbol_c_emit(Token* symbol, Compiler& compiler);
/// A string literal, in the runtime's literal form cast to `String`.
Code_Chunk* Expression_string_c_emit(Token* string, Compiler& compiler);
/// A character literal, cast to `Character`.
Code_Chunk* Expression_character_c_emit(Token* character, Compiler& compiler);
/// An integer literal: its type comes from its suffix.
Code_Chunk* Expression_number_c_emit(Token* number, Compiler& compiler);
/// The value of an integer literal that is a well-formed number of the type
/// of its suffix, and that type; nullopt, without a message, otherwise.
std::optional<std::pair<std::uint64_t, Type*>> Expression_number_value(Token* number, Compiler& compiler);
/// The C text of the digits of an `Unsigned` literal, typed `Unsigned` in C too.
std::string unsigned_literal_c_text(std::string_view digits);
/// Decimal digits without their leading zeros (one zero stays), since C
/// reads a leading zero as octal; hexadecimal text is returned unchanged.
std::string_view decimal_c_digits(std::string_view digits);
/// What the digits at the start of an integer literal's text read as:
/// decimal, or hexadecimal after "0x".
struct Integer_Digits {
  std::uint64_t value = 0;
  bool whole = false;         ///< the digits are the whole text
  bool out_of_range = false;  ///< they do not fit 64 bits
};
Integer_Digits integer_digits_read(std::string_view text);
/// A floating literal: `Double`, or `Float` with an f suffix.
Code_Chunk* Expression_float_number_c_emit(Token* float_number, Compiler& compiler);

/// Reads an expression that stands for a type (the part after the "@" of a
/// typed name); nullptr, after a message, when it is no well-formed type.
Type* Expression_type_convert(Expression expression, Compiler& compiler, std::uint32_t level);

/// Structural equality: same kinds, equal tokens, equal parts. Error
/// expressions are never equal.
bool Expression_equal(Expression expression1, Expression expression2);
bool Binary_Expression_equal(Binary_Expression* binary1, Binary_Expression* binary2);
bool Bracket_Expression_equal(Bracket_Expression* bracket1, Bracket_Expression* bracket2);
bool List_Expression_equal(List_Expression* list1, List_Expression* list2);
bool Unary_Expression_equal(Unary_Expression* unary1, Unary_Expression* unary2);

/// The contents of call brackets as an argument list: an empty list or a
/// comma list as it stands, anything else wrapped in a one-member list.
Expression Expression_comma_listify(Expression expression);
/// The innermost expression inside any number of parentheses.
Expression Expression_parenthesis_remove(Expression expression);
