#pragma once
// Expression translation: every expression of a routine body is typed and
// turned into C in one recursive walk over its tree, giving a `Code_Chunk`.
//
// The translation routines are free functions overloaded on the node they
// translate, so `c_emit(expression, compiler, level)` reads as the tree's own
// routine while the syntax headers stay free of code generation. `level` is
// the nesting depth, used only to indent trace lines; sub-expressions are
// translated at `level + 1`.
//
// Errors are never fatal: a problem is logged at a token and the result is
// nullptr or a chunk without a type, and callers stop generating code for
// the enclosing expression while the rest of the module is still checked.
#include <cstdint>
#include <vector>

#include "codegen/code_chunk.h"

struct Binary_Expression;
struct Bracket_Expression;
struct Compiler;
struct Expression;
struct List_Expression;
struct Token;
struct Type;
struct Unary_Expression;

/// Translates any expression, by its kind.
Code_Chunk* c_emit(Expression* expression, Compiler& compiler, std::uint32_t level);
/// A call, a type invocation or an element access, by the opening token.
Code_Chunk* c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level);
/// A prefix operator: its text, then the operand; the operand's type.
Code_Chunk* c_emit(Unary_Expression* unary, Compiler& compiler, std::uint32_t level);

/// A variable or argument name.
Code_Chunk* symbol_c_emit(Token* symbol, Compiler& compiler);
/// A string literal, in the runtime's literal form cast to `String`.
Code_Chunk* string_c_emit(Token* string, Compiler& compiler);
/// A character literal, cast to `Character`.
Code_Chunk* character_c_emit(Token* character, Compiler& compiler);
/// An integer literal: its type comes from its suffix.
Code_Chunk* number_c_emit(Token* number);
/// A floating literal: `Double`, or `Float` with an f suffix.
Code_Chunk* float_number_c_emit(Token* float_number);

/// Reads an expression that stands for a type (the part after the "@" of a
/// typed name); nullptr, after a message, when it is no well-formed type.
Type* type_convert(Expression* expression, Compiler& compiler, std::uint32_t level);

/// Structural equality: same kinds, equal tokens, equal parts. Error
/// expressions are never equal.
bool equal(Expression* expression1, Expression* expression2);
bool equal(Binary_Expression* binary1, Binary_Expression* binary2);
bool equal(Bracket_Expression* bracket1, Bracket_Expression* bracket2);
bool equal(List_Expression* list1, List_Expression* list2);
bool equal(Unary_Expression* unary1, Unary_Expression* unary2);

/// The contents of call brackets as an argument list: an empty list or a
/// comma list as it stands, anything else wrapped in a one-member list.
Expression* comma_listify(Expression* expression);
/// The members of a comma list, or the expression alone.
std::vector<Expression*> expression_list(Expression* expression);
/// The innermost expression inside any number of parentheses.
Expression* parenthesis_remove(Expression* expression);
