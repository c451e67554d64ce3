// The dispatch of binary expressions by operator, and the comparisons, which
// map directly onto C operators once both sides have the same type.
#include "codegen/binary_emit.h"

#include <array>
#include <cstdio>

#include "base/fail.h"
#include "codegen/constant_value.h"
#include "codegen/emit_support.h"
#include "codegen/operator_list.h"
#include "declarations/define_declaration.h"

namespace {

/// A comparison operator and the C text that stands for it.
struct Comparison {
  Lexeme lexeme;
  std::string_view c_operator;  ///< with the blanks written around it
  bool identity;                ///< also compares objects, by pointer
};

// Equality and identity share their C text and differ only in the flag, which decides whether
// comparison_c_emit demands a value type. The conditional operators are here too, as they need the
// same checks; C's && and || bring the short circuit, so the right side runs only when needed.
constexpr std::array<Comparison, 10> comparisons = {{
    {Lexeme::equals, " == ", false},
    {Lexeme::identical, " == ", true},
    {Lexeme::not_equal, " != ", false},
    {Lexeme::not_identical, " != ", true},
    {Lexeme::less_than, " < ", false},
    {Lexeme::less_than_or_equal, " <= ", false},
    {Lexeme::greater_than, " > ", false},
    {Lexeme::greater_than_or_equal, " >= ", false},
    {Lexeme::conditional_and, "  &&  ", false},
    {Lexeme::conditional_or, "  ||  ", false},
}};

// Returns nullptr for an operator that is no comparison; operator_c_emit relies on that to notice
// operators nobody handles.
const Comparison* comparison_find(Lexeme lexeme) {
  for (const Comparison& comparison : comparisons) {
    if (comparison.lexeme == lexeme) {
      return &comparison;
    }
  }
  return nullptr;
}

/// Values of enumerations and number scalars compare by value.
bool is_value_comparable(Type* type, Compiler& compiler) {
  if (Type::is_number_scalar(type, compiler.type_context)) {
    return true;
  }
  // A type with no entry in the define table counts as not comparable by value, so only the
  // identity operators accept it.
  Define_Declaration* define = table_lookup(compiler.define_table, Type::base_key(type));
  return define != nullptr && Define_Declaration_is_enumeration(define);
}

// Returns nullptr after a logged error or a missing type; Binary_Expression_c_emit makes an empty
// chunk of it.
Code_Chunk* comparison_c_emit(Binary_Expression* binary, const Comparison& comparison, Expression left,
                              Expression right, Compiler& compiler, std::uint32_t level) {
  Code_Chunk* left_chunk = Expression_c_emit(left, compiler, level + 1);
  Code_Chunk* right_chunk = Expression_c_emit(right, compiler, level + 1);
  Type* left_type = Code_Chunk::type(left_chunk, left, compiler);
  Type* right_type = Code_Chunk::type(right_chunk, right, compiler);
  if (left_type == nullptr || right_type == nullptr) {
    return nullptr;
  }
  // Equal types are demanded because C would convert silently: in C, -1 < 1u is false, since -1
  // becomes a large unsigned number.
  if (!Type::equal(left_type, right_type)) {
    compiler.log(binary->operator_, form("%e% %s% %e% Type mismatch (%t% != %t%)", left, binary->operator_->value(),
                                         right, left_type, right_type));
    return nullptr;
  }
  // Testing the left type is enough, as both types are known to be equal by now.
  if (!comparison.identity && !is_value_comparable(left_type, compiler)) {
    compiler.log(binary->operator_, form("%e% is not scalar type (Character, ...)", left));
    return nullptr;
  }
  // A comparison reads the whole C value: numbers whose C int is another
  // value stand as their value, and Byte and Short sums are cast back.
  for (auto [side, chunk] : {std::pair{left, left_chunk}, std::pair{right, right_chunk}}) {
    // The constant's text must be in place before the narrowing below, which works on the chunk as
    // it then stands.
    if (std::optional<std::string> value = Constant_Value_whole_c_text(chunk->value, compiler)) {
      chunk->code = *value;
    }
    // C adds small integers as int: with an unsigned 8-bit type, 200 + 100 is 300 until it is cast
    // back to 44, and would compare as the wrong number.
    Expression_narrow(chunk, side, compiler);
  }
  // The outer parentheses keep the grouping when comparisons nest. Without them, (a < b) used as
  // the right side of a == would be safe only by C's precedence, and a == b used as an operand of
  // < would be regrouped.
  Code_Chunk* chunk = chunk_make("(", compiler.type_logical);
  chunk->chunk_append(left_chunk);
  chunk->string_append(comparison.c_operator);
  chunk->chunk_append(right_chunk);
  chunk->character_append(')');
  return chunk;
}

Code_Chunk* operator_c_emit(Binary_Expression* binary, Expression left, Expression right, Compiler& compiler,
                            std::uint32_t level) {
  Lexeme lexeme = binary->operator_->lexeme;
  // These four take the whole expression and examine the operands themselves. They must be handled
  // before the table lookup, because they are not in the table and would end in the failure below.
  switch (lexeme) {
    case Lexeme::assign: return Binary_Expression_assign_c_emit(binary, compiler, level);
    case Lexeme::define_assign: return Binary_Expression_define_assign_c_emit(binary, compiler, level);
    case Lexeme::dot: return Binary_Expression_field_access_c_emit(binary, compiler, level);
    case Lexeme::at_sign: return Binary_Expression_typed_name_access_c_emit(binary, compiler, level);
    default: break;
  }
  const Comparison* comparison = comparison_find(lexeme);
  if (comparison == nullptr) {
    // An operator in neither the switch nor the table is a gap in the compiler, not an error in
    // the source, so it is not logged. The call of fail must not return: comparison is
    // dereferenced right after this block.
    std::fputs(form("Need some code for %l%\n", lexeme).c_str(), stderr);
    fail("Assertion", __FILE_NAME__, __LINE__);
  }
  return comparison_c_emit(binary, *comparison, left, right, compiler, level);
}

}  // namespace

Code_Chunk* Binary_Expression_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level) {
  return binary_traced({"c_emit@Binary_Expression", "c_emit@Binary_Expression"}, binary, compiler, level,
                       [&](Expression left, Expression right) {
                         Code_Chunk* chunk = operator_c_emit(binary, left, right, compiler, level);
                         // Callers append or inspect the result without a test, so an error yields
                         // an empty chunk in place of nullptr.
                         return chunk != nullptr ? chunk : Code_Chunk::create();
                       });
}
