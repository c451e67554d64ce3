#include "codegen/constant_value.h"

#include <string>

#include "codegen/declaration_emit.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "syntax/root.h"
#include "syntax/whole_type.h"

namespace {

/// How deep the evaluation follows expressions and the constants they name;
/// deeper values are not known (a case value that deep is reported anyway).
constexpr std::uint32_t levels_most = 500;

const Whole_Type* whole_type(Type* type, Compiler& compiler) { return Whole_Type::of(type, compiler.type_context); }

/// The value of `bits` of `whole` as a signed number, when its type is signed.
std::int64_t signed_value(std::uint64_t bits, const Whole_Type& whole) {
  if (whole.bits < 64 && (bits >> (whole.bits - 1)) != 0) bits |= ~whole.mask();
  return static_cast<std::int64_t>(bits);
}

bool is_negative(std::uint64_t bits, const Whole_Type& whole) {
  return whole.is_signed && signed_value(bits, whole) < 0;
}

std::string value_text(std::uint64_t bits, const Whole_Type& whole) {
  return whole.is_signed ? std::to_string(signed_value(bits, whole)) : std::to_string(bits);
}

/// `bits` of `from` as a value of `to`, wrapped round to its width as C's
/// conversion does.
std::uint64_t wrapped(std::uint64_t bits, const Whole_Type& from, const Whole_Type& to) {
  std::uint64_t extended = from.is_signed ? static_cast<std::uint64_t>(signed_value(bits, from)) : bits;
  return extended & to.mask();
}

/// Whether `to` holds the value `bits` of `from`; hexadecimal digits may
/// write any bit pattern of its width, as in a number of the type itself.
bool holds(const Whole_Type& to, std::uint64_t bits, const Whole_Type& from, bool hexadecimal) {
  if (is_negative(bits, from)) return signed_value(bits, from) >= to.least;
  return to.holds_positive(bits, hexadecimal);
}

/// The C type that a constant's text works a type out in: its unsuffixed,
/// `i`, `b` and `s` literals are int, `li` long long, `lu` unsigned long
/// long.
enum class C_Domain { none, int_, long_long, unsigned_long_long };

C_Domain c_domain(const Whole_Type& whole) {
  if (whole.name == "Integer" || whole.name == "Unsigned" || whole.name == "Byte" || whole.name == "Short") {
    return C_Domain::int_;
  }
  if (whole.name == "Long_Integer") return C_Domain::long_long;
  if (whole.name == "Long_Unsigned") return C_Domain::unsigned_long_long;
  return C_Domain::none;
}

/// `result` with C's value `c_value` of its text in `domain`: exact when C
/// holds it without overflow and it has the bits of the constant's value,
/// or for a Byte or Short, which C works out in int, the value itself.
Constant_Value c_fit_result(Constant_Value result, __int128 c_value, C_Domain domain, const Whole_Type& whole) {
  __int128 least = domain == C_Domain::int_ ? INT32_MIN : INT64_MIN;
  __int128 most = domain == C_Domain::int_ ? INT32_MAX : INT64_MAX;
  __int128 value = whole.is_signed ? __int128{signed_value(result.bits, whole)} : __int128{result.bits};
  bool same = whole.bits < 32 ? c_value == value : (static_cast<std::uint64_t>(c_value) & whole.mask()) == result.bits;
  bool exact = c_value >= least && c_value <= most && same;
  result.fit = exact ? C_Fit::exact : C_Fit::inexact;
  result.c_value = exact ? static_cast<std::int64_t>(c_value) : 0;
  return result;
}

/// A number: C gives a literal beyond its domain a wider type.
Constant_Value number_fit(Constant_Value number, const Whole_Type* whole) {
  C_Domain domain = whole == nullptr ? C_Domain::none : c_domain(*whole);
  if (domain == C_Domain::none) return number;
  if (domain == C_Domain::unsigned_long_long) {
    number.fit = C_Fit::exact;
    return number;
  }
  return c_fit_result(number, static_cast<__int128>(number.bits), domain, *whole);
}

/// The fit of `result`, a prefix operator `text` applied to `operand`.
Constant_Value c_fit_unary(Constant_Value result, const Constant_Value& operand, std::string_view text,
                           const Whole_Type& whole) {
  C_Domain domain = c_domain(whole);
  result.fit = operand.fit;
  if (operand.fit != C_Fit::exact || domain == C_Domain::unsigned_long_long) return result;
  __int128 value = operand.c_value;
  __int128 c_value = text == "-" ? -value : text == "~" ? ~value : text == "!" ? __int128{value == 0} : value;
  return c_fit_result(result, c_value, domain, whole);
}

/// The fit of `bits`, the value of `left` `lexeme` `right`.
Constant_Value c_fit_operate(const Constant_Value& left, const Constant_Value& right, Lexeme lexeme, std::uint64_t bits,
                             const Whole_Type& whole) {
  Constant_Value result{left.type, bits};
  C_Domain domain = c_domain(whole);
  if (left.fit == C_Fit::unknown || right.fit == C_Fit::unknown || domain == C_Domain::none) return result;
  result.fit = C_Fit::inexact;
  if (left.fit == C_Fit::inexact || right.fit == C_Fit::inexact) return result;
  if (domain == C_Domain::unsigned_long_long) {
    result.fit = C_Fit::exact;
    return result;
  }
  __int128 a = left.c_value;
  __int128 b = right.c_value;
  int width = domain == C_Domain::int_ ? 32 : 64;
  bool shift = lexeme == Lexeme::left_shift || lexeme == Lexeme::right_shift;
  if ((shift && (b < 0 || b >= width || (lexeme == Lexeme::left_shift && a < 0))) ||
      ((lexeme == Lexeme::divide || lexeme == Lexeme::remainder) && b == 0)) {
    return result;
  }
  __int128 c_value = 0;
  switch (lexeme) {
    case Lexeme::add: c_value = a + b; break;
    case Lexeme::minus: c_value = a - b; break;
    case Lexeme::multiply: c_value = a * b; break;
    case Lexeme::and_: c_value = a & b; break;
    case Lexeme::or_: c_value = a | b; break;
    case Lexeme::xor_: c_value = a ^ b; break;
    case Lexeme::divide: c_value = a / b; break;
    case Lexeme::remainder: c_value = a % b; break;
    case Lexeme::left_shift: c_value = a << static_cast<int>(b); break;
    case Lexeme::right_shift: c_value = a >> static_cast<int>(b); break;
    default: return result;
  }
  return c_fit_result(result, c_value, domain, whole);
}

/// `bits` as a C literal of `whole`, in parentheses when negative.
std::string c_literal(std::uint64_t bits, const Whole_Type& whole) {
  C_Domain domain = c_domain(whole);
  std::string_view suffix = domain == C_Domain::long_long            ? "ll"
                            : domain == C_Domain::unsigned_long_long ? "ull"
                            : !whole.is_signed && bits > INT32_MAX   ? "u"
                                                                     : "";
  if (!is_negative(bits, whole)) return std::to_string(bits) + std::string(suffix);
  // The most negative value has no literal: its negation is beyond the type.
  std::int64_t value = signed_value(bits, whole);
  if (value == whole.least) return form("(%s%%s%-1)", std::to_string(value + 1), suffix);
  return form("(%s%%s%)", std::to_string(value), suffix);
}

/// The message for a divisor or shift count `operand` of `whole` under the
/// operator `lexeme`, or "" when it is none of the faults.
std::string operand_fault(Lexeme lexeme, std::uint64_t operand, const Whole_Type& whole) {
  if ((lexeme == Lexeme::divide || lexeme == Lexeme::remainder) && operand == 0) return "Division by zero";
  if ((lexeme == Lexeme::left_shift || lexeme == Lexeme::right_shift) &&
      (is_negative(operand, whole) || operand >= whole.bits)) {
    return form("Shift count %s% is outside the %d% bits of %s%", value_text(operand, whole), whole.bits, whole.name);
  }
  return "";
}

/// Logs `message` at `location` unless something was reported there already.
void fault_report(Compiler& compiler, Token* location, const std::string& message) {
  if (compiler.constant_faults_reported.insert(location).second) compiler.log(location, message);
}

/// `left` `lexeme` `right` in the width of `whole`; nullopt for an operator
/// that gives no whole number.
std::optional<std::uint64_t> operate(Lexeme lexeme, std::uint64_t left, std::uint64_t right, const Whole_Type& whole) {
  std::uint64_t mask = whole.mask();
  bool minimum_by_minus_one = whole.is_signed && right == mask && left == (std::uint64_t{1} << (whole.bits - 1));
  switch (lexeme) {
    case Lexeme::add: return (left + right) & mask;
    case Lexeme::minus: return (left - right) & mask;
    case Lexeme::multiply: return (left * right) & mask;
    case Lexeme::and_: return left & right;
    case Lexeme::or_: return left | right;
    case Lexeme::xor_: return left ^ right;
    case Lexeme::divide:
      if (minimum_by_minus_one) return left;
      if (!whole.is_signed) return left / right;
      return static_cast<std::uint64_t>(signed_value(left, whole) / signed_value(right, whole)) & mask;
    case Lexeme::remainder:
      if (minimum_by_minus_one) return 0;
      if (!whole.is_signed) return left % right;
      return static_cast<std::uint64_t>(signed_value(left, whole) % signed_value(right, whole)) & mask;
    case Lexeme::left_shift: return (left << right) & mask;
    case Lexeme::right_shift:
      if (!whole.is_signed) return left >> right;
      return static_cast<std::uint64_t>(signed_value(left, whole) >> right) & mask;
    default: return std::nullopt;
  }
}

struct Evaluator {
  Compiler& compiler;

  std::optional<Constant_Value> value(Expression expression, std::uint32_t level) {
    if (level > levels_most) return std::nullopt;
    switch (expression->kind) {
      case Expression_Kind::number: return number_value(expression->number);
      case Expression_Kind::parenthesis: return value(expression->parenthesis->expression, level + 1);
      case Expression_Kind::unary: return unary_value(expression->unary, level);
      case Expression_Kind::list: return list_value(expression->list, level);
      case Expression_Kind::binary: return typed_name_value(expression->binary, level);
      case Expression_Kind::bracket: return conversion_value(expression->bracket, level);
      default: return std::nullopt;
    }
  }

  std::optional<Constant_Value> number_value(Token* token) {
    auto number = Expression_number_value(token, compiler);
    if (!number) return std::nullopt;
    return number_fit(Constant_Value{number->second, number->first}, whole_type(number->second, compiler));
  }

  std::optional<Constant_Value> unary_value(Unary_Expression* unary, std::uint32_t level) {
    return unary_fold(unary, value(unary->expression, level + 1));
  }

  std::optional<Constant_Value> unary_fold(Unary_Expression* unary, const std::optional<Constant_Value>& operand) {
    const Whole_Type* whole = operand ? whole_type(operand->type, compiler) : nullptr;
    if (whole == nullptr) return std::nullopt;
    std::string_view text = unary->operator_->value();
    Constant_Value result = *operand;
    if (text == "-") {
      result.bits = (0 - operand->bits) & whole->mask();
    } else if (text == "~") {
      result.bits = ~operand->bits & whole->mask();
    } else if (text == "!") {
      // C's logical not, as the constant's C text reads it.
      result.bits = operand->bits == 0 ? 1u : 0u;
    } else if (text != "+") {
      return std::nullopt;
    }
    return c_fit_unary(result, *operand, text, *whole);
  }

  /// Every member is evaluated, so that a fault in any is reported.
  std::optional<Constant_Value> list_value(List_Expression* list, std::uint32_t level) {
    std::vector<std::optional<Constant_Value>> members;
    for (Expression member : list->expressions) members.push_back(value(member, level + 1));
    return list_fold(list, members);
  }

  std::optional<Constant_Value> list_fold(List_Expression* list,
                                          const std::vector<std::optional<Constant_Value>>& members) {
    if (members.empty() || !members[0]) return std::nullopt;
    Constant_Value result = *members[0];
    const Whole_Type* whole = whole_type(result.type, compiler);
    for (std::size_t index = 1; index < members.size(); index++) {
      Token* operator_ = list->operators[index];
      if (whole == nullptr || !members[index] || whole_type(members[index]->type, compiler) != whole) {
        return std::nullopt;
      }
      std::string fault = operand_fault(operator_->lexeme, members[index]->bits, *whole);
      if (!fault.empty()) {
        fault_report(compiler, operator_, fault);
        return std::nullopt;
      }
      std::optional<std::uint64_t> bits = operate(operator_->lexeme, result.bits, members[index]->bits, *whole);
      if (!bits) return std::nullopt;
      result = c_fit_operate(result, *members[index], operator_->lexeme, *bits, *whole);
    }
    return result;
  }

  /// name@Type of a constant: its value, worked out once.
  std::optional<Constant_Value> typed_name_value(Binary_Expression* binary, std::uint32_t level) {
    if (binary->operator_->lexeme != Lexeme::at_sign || binary->left->kind != Expression_Kind::symbol ||
        binary->right->kind != Expression_Kind::symbol) {
      return std::nullopt;
    }
    Typed_Name_Object* object = compiler.type_name_lookup(binary->left->symbol->value(),
                                                          Type::simple_create(binary->right->symbol->value()), nullptr);
    if (object == nullptr || object->kind != Typed_Name_Object_Kind::constant) return std::nullopt;
    return constant_value(object->constant, level);
  }

  std::optional<Constant_Value> constant_value(Constant_Declaration* constant, std::uint32_t level) {
    // A constant met again while its value is worked out leads back to
    // itself: its entry stays without a value.
    auto [entry, is_new] = compiler.constant_values.try_emplace(constant, nullptr, 0);
    if (!is_new) {
      if (entry->second.first == nullptr) return std::nullopt;
      return Constant_Value{entry->second.first, entry->second.second};
    }
    std::optional<Constant_Value> found = value(constant->expression, level + 1);
    const Whole_Type* from = found ? whole_type(found->type, compiler) : nullptr;
    const Whole_Type* to = whole_type(constant->type, compiler);
    if (from == nullptr || to == nullptr) return std::nullopt;
    Constant_Value result{constant->type, wrapped(found->bits, *from, *to)};
    compiler.constant_values[constant] = {result.type, result.bits};
    return result;
  }

  /// Scalar@(x) of a whole-number type.
  std::optional<Constant_Value> conversion_value(Bracket_Expression* bracket, std::uint32_t level) {
    if (bracket->open_bracket->lexeme != Lexeme::type_invoke || bracket->expression1->kind != Expression_Kind::symbol ||
        compiler.scalar_lookup(bracket->expression1->symbol->value()) == nullptr) {
      return std::nullopt;
    }
    return converted(bracket->expression2, Type::simple_create(bracket->expression1->symbol->value()), level);
  }

  /// `argument` converted to `type`, for an argument that the type holds.
  std::optional<Constant_Value> converted(Expression argument, Type* type, std::uint32_t level) {
    std::optional<Constant_Value> found = value(argument, level + 1);
    const Whole_Type* from = found ? whole_type(found->type, compiler) : nullptr;
    const Whole_Type* to = whole_type(type, compiler);
    if (from == nullptr || to == nullptr) return std::nullopt;
    Expression inner = Expression_parenthesis_remove(argument);
    bool hexadecimal = inner->kind == Expression_Kind::number && inner->number->value().size() > 1 &&
                       (inner->number->value()[1] == 'x' || inner->number->value()[1] == 'X');
    if (!holds(*to, found->bits, *from, hexadecimal)) {
      Token* location = Expression::location_get(inner);
      fault_report(compiler, location,
                   inner->kind == Expression_Kind::number
                       ? form("Number %v% is out of the range of %t%", inner->number->value(), type)
                       : form("Value %s% is out of the range of %t%", value_text(found->bits, *from), type));
      return std::nullopt;
    }
    return Constant_Value{type, wrapped(found->bits, *from, *to)};
  }
};

}  // namespace

std::optional<Constant_Value> Expression_constant_value(Expression expression, Compiler& compiler) {
  return Evaluator{compiler}.value(expression, 0);
}

void Constant_Declaration_value_check(Constant_Declaration* constant, Compiler& compiler) {
  Evaluator{compiler}.constant_value(constant, 0);
}

bool Expression_operand_check(Token* operator_, Expression operand, Type* type, Compiler& compiler) {
  const Whole_Type* whole = whole_type(type, compiler);
  std::optional<Constant_Value> value = Expression_constant_value(operand, compiler);
  if (whole == nullptr || !value || whole_type(value->type, compiler) != whole) return false;
  std::string fault = operand_fault(operator_->lexeme, value->bits, *whole);
  if (!fault.empty()) {
    fault_report(compiler, operator_, fault);
    return false;
  }
  return whole->name == "Unsigned" || whole->name == "Long_Unsigned";
}

void Expression_conversion_check(Expression argument, Type* type, Compiler& compiler) {
  Evaluator{compiler}.converted(argument, type, 0);
}

namespace {

/// The C text of `value` as a value of `type`, when C's value of the text
/// it was worked out from differs: inexact, or, for a reader of the whole
/// value such as a comparison, a C int that is not the value itself (-1
/// for the Unsigned 4294967295).
std::optional<std::string> value_c_text(const std::optional<Constant_Value>& value, Type* type, bool whole,
                                        Compiler& compiler) {
  const Whole_Type* from = value ? whole_type(value->type, compiler) : nullptr;
  const Whole_Type* to = whole_type(type, compiler);
  if (from == nullptr || to == nullptr || value->fit == C_Fit::unknown) return std::nullopt;
  __int128 own = from->is_signed ? __int128{signed_value(value->bits, *from)} : __int128{value->bits};
  bool differs = value->fit == C_Fit::inexact || (whole && c_domain(*from) == C_Domain::int_ && value->c_value != own);
  if (!differs) return std::nullopt;
  return c_literal(wrapped(value->bits, *from, *to), *to);
}

bool is_number(Expression expression) {
  return Expression_parenthesis_remove(expression)->kind == Expression_Kind::number;
}

}  // namespace

std::optional<std::string> Expression_constant_c_value(Expression expression, Type* type, Compiler& compiler) {
  if (is_number(expression)) return std::nullopt;
  return value_c_text(Evaluator{compiler}.value(expression, 0), type, false, compiler);
}

std::optional<Constant_Value> Number_constant_value(Token* number, Compiler& compiler) {
  return Evaluator{compiler}.number_value(number);
}

std::optional<Constant_Value> List_Expression_constant_fold(List_Expression* list,
                                                            const std::vector<std::optional<Constant_Value>>& members,
                                                            Compiler& compiler) {
  return Evaluator{compiler}.list_fold(list, members);
}

std::optional<Constant_Value> Unary_Expression_constant_fold(Unary_Expression* unary,
                                                             const std::optional<Constant_Value>& operand,
                                                             Compiler& compiler) {
  return Evaluator{compiler}.unary_fold(unary, operand);
}

std::optional<std::string> Constant_Value_c_text(const std::optional<Constant_Value>& value, Type* type,
                                                 Compiler& compiler) {
  return value_c_text(value, type, false, compiler);
}

std::optional<std::string> Constant_Value_compared_c_text(const std::optional<Constant_Value>& value, Type* type,
                                                          Compiler& compiler) {
  return value_c_text(value, type, true, compiler);
}
