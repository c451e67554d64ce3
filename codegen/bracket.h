#pragma once
// Bracket expressions other than type arguments: calls of a routine value,
// calls chosen by the type of the first argument, and element access.
#include <cstdint>

struct Bracket_Expression;
struct Code_Chunk;
struct Compiler;

/// value(arguments): a call of a value of routine type.
Code_Chunk* Bracket_Expression_invoke_c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level);
/// name@(arguments): a call of the routine `name` declared for the type of
/// the first argument, or a scalar cast.
Code_Chunk* Bracket_Expression_type_invoke_c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level);
/// container[index]: the container type's `fetch1`, or plain C indexing.
Code_Chunk* Bracket_Expression_array_access_c_emit(Bracket_Expression* bracket, Compiler& compiler,
                                                   std::uint32_t level);
