#pragma once
// Lists of operators of one precedence level: arithmetic, bitwise, shift,
// logical and comma lists, and the operator routines of object types.
#include <cstdint>

#include "codegen/code_chunk.h"

struct Compiler;
struct List_Expression;

/// Translates a list, evaluating calls into temporaries where C would leave
/// their order open.
Code_Chunk* c_emit(List_Expression* list, Compiler& compiler, std::uint32_t level);
