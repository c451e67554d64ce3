#pragma once
// Constant expressions as C text: case labels and constant arguments.
#include <cstdint>

struct Code_Chunk;
struct Compiler;
struct Constant_Declaration;
struct Expression;

/// The C text and type of a constant expression; nullptr, after a message
/// for most forms, when it is not a constant.
Code_Chunk* Expression_constant_evaluate(Expression* expression, Compiler& compiler, std::uint32_t level);

/// Whether the value of `constant` is given, through the constants its
/// expression names, in terms of itself: such a constant has no value.
bool Constant_Declaration_is_circular(const Constant_Declaration* constant, Compiler& compiler);
