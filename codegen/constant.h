#pragma once
// Constant expressions as C text: case labels and constant arguments.
#include <cstdint>

struct Code_Chunk;
struct Compiler;
class Expression;

/// The C text and type of a constant expression; nullptr, after a message
/// for most forms, when it is not a constant.
Code_Chunk* Expression_constant_evaluate(Expression expression, Compiler& compiler, std::uint32_t level);
