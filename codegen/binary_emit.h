#pragma once
// Binary expressions: comparisons, the four kinds of assignment, and the
// reads of fields, registers and typed names. Every routine strips the
// parentheses from both operands before looking at their kinds.
#include <cstdint>

#include "codegen/code_chunk.h"

struct Binary_Expression;
struct Compiler;

/// Dispatch by operator; comparisons. After an error an empty chunk, never nullptr.
Code_Chunk* Binary_Expression_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level);

/// `:=`, by the kind of the left side. Assignments yield a C expression
/// without a terminating semicolon, and no type.
Code_Chunk* Binary_Expression_assign_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level);
/// Assignment to a variable or argument.
Code_Chunk* Binary_Expression_symbol_assign_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level);
/// `:@=`: defines a new local, or defines again one whose block has ended.
Code_Chunk* Binary_Expression_define_assign_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level);
/// Assignment to a record, variant or register field, or to a global.
Code_Chunk* Binary_Expression_binary_assign_c_emit(Binary_Expression* assign_expression, Compiler& compiler,
                                                   std::uint32_t level);
/// Assignment to an element: the container type's `store1`, or C indexing.
Code_Chunk* Binary_Expression_array_assign_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level);

/// `value.field`: a record field, a variant member (checked at run time), a
/// register bit or byte, or a call of the routine `field_get`.
Code_Chunk* Binary_Expression_field_access_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level);
/// `name@Type`: a routine, global, external or constant.
Code_Chunk* Binary_Expression_typed_name_access_c_emit(Binary_Expression* binary, Compiler& compiler,
                                                       std::uint32_t level);
