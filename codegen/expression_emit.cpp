// The dispatch over expression kinds, and the kinds that only wrap another
// expression: parentheses and prefix operators.
#include "codegen/expression_emit.h"

#include "base/fail.h"
#include "codegen/binary_emit.h"
#include "codegen/bracket.h"
#include "codegen/c_pointer.h"
#include "codegen/constant_value.h"
#include "codegen/emit_support.h"
#include "codegen/operator_list.h"
#include "syntax/expression.h"

namespace {

/// What a prefix operator needs of its operand's type, and the message when
/// the operand lacks it (the same texts as for lists of these operators).
struct Prefix_Rule {
  Lexeme lexeme;
  bool (*fits)(Type* type, Compiler& compiler);
  std::string_view message;
};

bool is_number(Type* type, Compiler& compiler) {
  return Type::is_number_scalar(type, compiler.type_context) && !Type_is_c_pointer(type, compiler);
}
bool is_logical(Type* type, Compiler&) { return Type::is_logical(type); }
bool is_integer(Type* type, Compiler&) { return Type::is_whole_scalar(type); }

constexpr Prefix_Rule prefix_rules[] = {
    {Lexeme::negative, is_number, "%e% isn't Integer/Unsigned/Float/Double"},
    {Lexeme::positive, is_number, "%e% isn't Integer/Unsigned/Float/Double"},
    {Lexeme::logical_not, is_logical, "%e% is an not of type Logical"},
    {Lexeme::not_, is_integer, "%e% is neither Integer nor Unsigned"},
};

/// Whether the operand's type suits the operator; logs at the operator if not.
bool prefix_fits(Unary_Expression* unary, Type* type, Compiler& compiler) {
  for (const Prefix_Rule& rule : prefix_rules) {
    if (rule.lexeme == unary->operator_->lexeme && !rule.fits(type, compiler)) {
      compiler.log(unary->operator_, form(rule.message, unary->expression));
      return false;
    }
  }
  return true;
}

/// "(inner)" with the inner expression's single type; nullptr without one.
Code_Chunk* parenthesis_c_emit(Parenthesis_Expression* parenthesis, Compiler& compiler, std::uint32_t level) {
  Code_Chunk* inner = Expression_c_emit(parenthesis->expression, compiler, level + 1);
  Type* type = Code_Chunk::type(inner, parenthesis->expression, compiler);
  if (type == nullptr) {
    return nullptr;
  }
  Code_Chunk* chunk = chunk_make("(", type);
  chunk->chunk_append(inner);
  chunk->character_append(')');
  chunk->value = inner->value;
  return chunk;
}

Code_Chunk* kind_c_emit(Expression expression, Compiler& compiler, std::uint32_t level) {
  switch (expression->kind) {
    case Expression_Kind::binary: return Binary_Expression_c_emit(expression->binary, compiler, level);
    case Expression_Kind::bracket: return Bracket_Expression_c_emit(expression->bracket, compiler, level);
    case Expression_Kind::character: return Expression_character_c_emit(expression->character, compiler);
    case Expression_Kind::float_number: return Expression_float_number_c_emit(expression->float_number, compiler);
    case Expression_Kind::list: return List_Expression_c_emit(expression->list, compiler, level);
    case Expression_Kind::number: return Expression_number_c_emit(expression->number, compiler);
    case Expression_Kind::parenthesis: return parenthesis_c_emit(expression->parenthesis, compiler, level);
    case Expression_Kind::string: return Expression_string_c_emit(expression->string, compiler);
    case Expression_Kind::symbol: return Expression_symbol_c_emit(expression->symbol, compiler);
    case Expression_Kind::unary: return Unary_Expression_c_emit(expression->unary, compiler, level);
    case Expression_Kind::error: return nullptr;
  }
  fail("Variant", __FILE_NAME__, __LINE__);
}

}  // namespace

Code_Chunk* Expression_c_emit(Expression expression, Compiler& compiler, std::uint32_t level) {
  emit_trace(compiler, "%p%=>c_emit@Expression(%e%)\n", level, expression);
  Code_Chunk* chunk = kind_c_emit(expression, compiler, level);
  emit_trace(compiler, "%p%<=c_emit@Expression(%e%) => %x%\n", level, expression, chunk);
  return chunk;
}

Code_Chunk* Bracket_Expression_c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level) {
  switch (bracket->open_bracket->lexeme) {
    case Lexeme::open_invoke: return Bracket_Expression_invoke_c_emit(bracket, compiler, level);
    case Lexeme::type_invoke: return Bracket_Expression_type_invoke_c_emit(bracket, compiler, level);
    case Lexeme::open_bracket: return Bracket_Expression_array_access_c_emit(bracket, compiler, level);
    default: fail("Assertion", __FILE_NAME__, __LINE__);
  }
}

Code_Chunk* Unary_Expression_c_emit(Unary_Expression* unary, Compiler& compiler, std::uint32_t level) {
  Code_Chunk* operand = Expression_c_emit(unary->expression, compiler, level + 1);
  if (operand == nullptr) {
    return nullptr;
  }
  // C would give a number (or reject the text) for an operand of another
  // kind, so the operand's type is checked here.
  Type* type = Code_Chunk::type(operand, unary->expression, compiler);
  Code_Chunk* chunk = chunk_make(std::string(unary->operator_->value()), nullptr);
  chunk->contains_call = operand->contains_call;
  // Negating the most negative value wraps round to it; a literal has no
  // such value.
  std::string_view unsigned_name = type == nullptr ? "" : wrapping_unsigned(type, compiler);
  if (unary->operator_->lexeme == Lexeme::negative && !unsigned_name.empty() &&
      unary->expression->kind != Expression_Kind::number) {
    chunk->code.clear();
    form_append(chunk->code, "(%s%)-(%s%)", Type::c_base_name(type, compiler.type_context), unsigned_name);
  }
  operand_append(chunk->code, operand->code);
  if (type != nullptr && prefix_fits(unary, type, compiler)) {
    chunk->type_append(type);
    // A number that C's int would negate otherwise stands as its value.
    if (operand->value) chunk->value = Unary_Expression_constant_fold(unary, operand->value, compiler);
    if (std::optional<std::string> value = Constant_Value_c_text(chunk->value, type, compiler)) chunk->code = *value;
  }
  return chunk;
}
