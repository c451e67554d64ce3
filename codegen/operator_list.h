#pragma once
// Runs of operators of one precedence level: arithmetic, bitwise, shift,
// logical and comma lists, and lists of objects joined by their type's
// operator routines (the form@(...) % f@(...) / f@(...) construct).
#include <cstdint>

struct Code_Chunk;
struct Compiler;
struct List_Expression;

/// The C text of a list, its calls evaluated in the written order; nullptr
/// when a member has no single type or the operator is unknown.
Code_Chunk* List_Expression_c_emit(List_Expression* list, Compiler& compiler, std::uint32_t level);
