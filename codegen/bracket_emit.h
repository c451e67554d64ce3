#pragma once
// Bracket expressions: routine invocations, type invocations and element
// accesses, each ending in a call of the routine that implements it.
#include <cstdint>

#include "codegen/code_chunk.h"

struct Bracket_Expression;
struct Compiler;

/// `value(arguments)`.
Code_Chunk* invoke_c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level);
/// `name@(arguments)`: the routine `name` of the first argument's type.
Code_Chunk* type_invoke_c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level);
/// `container[index]`: the container type's `fetch1`, or C indexing.
Code_Chunk* array_access_c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level);
