#pragma once
// The call builder shared by every form of call: argument checks, and the
// casts that carry typed values through routines declared for type
// parameters, which work on untyped pointer-sized words.
#include <cstdint>
#include <vector>

struct Code_Chunk;
struct Compiler;
struct Expression;
struct Routine_Type;
struct Token;

/// Appends to `code_chunk` the call of the routine whose C text is
/// `left_code_chunk` and whose type is `routine_type`, with `expressions`
/// as arguments, and gives `code_chunk` the routine's return types.
/// `left_expression` is what names the routine in messages; they are
/// logged at `open_bracket`. `level` indents trace lines.
void Compiler_routine_call(Compiler& compiler, Expression* left_expression, Routine_Type* routine_type,
                           Code_Chunk* left_code_chunk, Token* open_bracket,
                           const std::vector<Expression*>& expressions, Code_Chunk* code_chunk,
                           std::uint32_t level);
