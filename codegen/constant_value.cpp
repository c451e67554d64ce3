#include "codegen/constant_value.h"

#include <string>

#include "base/arena.h"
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

/// The width of a C type, and whether it is signed.
unsigned c_width(C_Type type) { return type == C_Type::int_ || type == C_Type::unsigned_int ? 32 : 64; }
bool c_signed(C_Type type) { return type == C_Type::int_ || type == C_Type::long_long; }

/// `value` reduced to `bits` bits, as C's conversion to a type of that width
/// gives it (gcc and clang wrap round where C leaves a signed one to them).
__int128 wrapped_to(__int128 value, unsigned bits, bool is_signed) {
  auto low = static_cast<unsigned __int128>(value) & ((static_cast<unsigned __int128>(1) << bits) - 1);
  if (is_signed && (low >> (bits - 1)) != 0) return static_cast<__int128>(low) - (static_cast<__int128>(1) << bits);
  return static_cast<__int128>(low);
}

__int128 c_converted(__int128 value, C_Type type) { return wrapped_to(value, c_width(type), c_signed(type)); }

/// C's value of the text of `value`, as the number its C type gives.
__int128 c_integer(const Constant_Value& value) {
  return wrapped_to(value.c_bits, c_width(value.c_type), c_signed(value.c_type));
}

/// The value of `value` as the number its type gives.
__int128 own_integer(const Constant_Value& value, const Whole_Type& whole) {
  return whole.is_signed ? __int128{signed_value(value.bits, whole)} : __int128{value.bits};
}

/// `value` with C's value `c_value` in `type`: undefined where a signed
/// type does not hold it, as C leaves an overflow.
Constant_Value c_set(Constant_Value value, C_Type type, __int128 c_value) {
  value.c_type = type;
  __int128 held = c_converted(c_value, type);
  value.c_defined = !c_signed(type) || held == c_value;
  value.c_bits = value.c_defined ? static_cast<std::uint64_t>(held) : 0;
  return value;
}

Constant_Value c_undefined(Constant_Value value, C_Type type) {
  value.c_type = type;
  value.c_defined = false;
  value.c_bits = 0;
  return value;
}

/// The C type of a value of `whole` once C has promoted it: Byte and Short
/// become int.
C_Type c_promoted(const Whole_Type& whole) {
  if (whole.bits < 64) return whole.bits == 32 && !whole.is_signed ? C_Type::unsigned_int : C_Type::int_;
  return whole.is_signed ? C_Type::long_long : C_Type::unsigned_long_long;
}

/// The C type of a number of `whole`: its C text has no suffix but for
/// the long types' ll and ull.
C_Type c_number_type(const Whole_Type& whole) {
  if (whole.bits < 64) return C_Type::int_;
  return whole.is_signed ? C_Type::long_long : C_Type::unsigned_long_long;
}

/// A number: its digits as C reads them, undefined (for the constant's
/// text) where C would give them a wider type than its suffix.
Constant_Value number_fit(Constant_Value number, const Whole_Type* whole) {
  if (whole == nullptr) return number;
  return c_set(number, c_number_type(*whole), __int128{number.bits});
}

/// The value of the constant `value`, read through its C name.
Constant_Value named_fit(Constant_Value value, const Whole_Type& whole) {
  return c_set(value, c_promoted(whole), own_integer(value, whole));
}

/// The C side of `result`, a prefix operator `text` applied to `operand`.
Constant_Value c_fit_unary(Constant_Value result, const Constant_Value& operand, std::string_view text) {
  if (operand.c_type == C_Type::none || !operand.c_defined) {
    result.c_type = operand.c_type;
    return result;
  }
  __int128 value = c_integer(operand);
  if (text == "!") return c_set(result, C_Type::int_, __int128{value == 0});
  __int128 c_value = text == "-" ? -value : text == "~" ? ~value : value;
  // An unsigned operand wraps round; a signed one that overflows is undefined.
  if (!c_signed(operand.c_type)) c_value = c_converted(c_value, operand.c_type);
  return c_set(result, operand.c_type, c_value);
}

/// C's value of `a` `lexeme` `b`, in the C type `type` that C gives the
/// operation; nullopt where C leaves it undefined. The operands are the
/// values C has converted them to, but for a shift count.
std::optional<__int128> c_operate(Lexeme lexeme, __int128 a, __int128 b, C_Type type) {
  __int128 least = c_signed(type) ? -(static_cast<__int128>(1) << (c_width(type) - 1)) : 0;
  switch (lexeme) {
    case Lexeme::add: return a + b;
    case Lexeme::minus: return a - b;
    // Unsigned products and shifts wrap round in 64 bits, which holds the
    // widest type.
    case Lexeme::multiply:
      if (!c_signed(type)) return __int128{static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b)};
      return a * b;
    case Lexeme::and_: return a & b;
    case Lexeme::or_: return a | b;
    case Lexeme::xor_: return a ^ b;
    case Lexeme::divide:
    case Lexeme::remainder:
      if (b == 0 || (a == least && b == -1 && c_signed(type))) return std::nullopt;
      return lexeme == Lexeme::divide ? a / b : a % b;
    case Lexeme::left_shift:
    case Lexeme::right_shift:
      if (b < 0 || b >= c_width(type) || (lexeme == Lexeme::left_shift && a < 0)) return std::nullopt;
      if (lexeme == Lexeme::right_shift) return a >> static_cast<int>(b);
      if (!c_signed(type)) return __int128{static_cast<std::uint64_t>(a) << static_cast<int>(b)};
      return a << static_cast<int>(b);
    default: return std::nullopt;
  }
}

/// The value `bits` of `left` `lexeme` `right`, with C's value of its text.
Constant_Value c_fit_operate(const Constant_Value& left, const Constant_Value& right, Lexeme lexeme,
                             std::uint64_t bits) {
  Constant_Value result{left.type, bits};
  if (left.c_type == C_Type::none || right.c_type == C_Type::none) return result;
  bool shift = lexeme == Lexeme::left_shift || lexeme == Lexeme::right_shift;
  // A shift is of its promoted left operand's type; other operators convert
  // both operands to the greater of their types.
  C_Type type = shift ? left.c_type : std::max(left.c_type, right.c_type);
  if (!left.c_defined || !right.c_defined) return c_undefined(result, type);
  __int128 a = c_converted(c_integer(left), type);
  __int128 b = shift ? c_integer(right) : c_converted(c_integer(right), type);
  std::optional<__int128> c_value = c_operate(lexeme, a, b, type);
  if (!c_value) return c_undefined(result, type);
  return c_set(result, type, c_signed(type) ? *c_value : c_converted(*c_value, type));
}

/// The C type of the literal that writes `bits` of `whole`: int, but for
/// the long types and unsigned values beyond int, which take a suffix.
C_Type c_literal_type(std::uint64_t bits, const Whole_Type& whole) {
  if (whole.bits == 64 || (!whole.is_signed && bits > INT32_MAX)) return c_promoted(whole);
  return C_Type::int_;
}

/// `bits` as a C literal of `whole`, in parentheses when negative.
std::string c_literal(std::uint64_t bits, const Whole_Type& whole) {
  C_Type type = c_literal_type(bits, whole);
  std::string_view suffix = type == C_Type::long_long            ? "ll"
                            : type == C_Type::unsigned_long_long ? "ull"
                            : type == C_Type::unsigned_int       ? "u"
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

/// `result`, the value of `argument` converted by C's cast to `to`, with
/// C's value of the cast.
Constant_Value c_fit_converted(Constant_Value result, const Constant_Value& argument, const Whole_Type& to) {
  if (argument.c_type == C_Type::none) return result;
  if (!argument.c_defined) return c_undefined(result, c_promoted(to));
  return c_set(result, c_promoted(to), wrapped_to(c_integer(argument), to.bits, to.is_signed));
}

struct Evaluator {
  Compiler& compiler;
  /// Whether a constant's typed name stands for the text of its expression,
  /// as in a case label, rather than for its C macro, as in a header or code.
  bool names_inline = false;

  std::optional<Constant_Value> value(Expression expression, std::uint32_t level) {
    if (level > levels_most) return std::nullopt;
    switch (expression->kind) {
      case Expression_Kind::number: return number_value(expression->number);
      case Expression_Kind::parenthesis: return value(expression->parenthesis->expression, level + 1);
      case Expression_Kind::unary: return unary_value(expression->unary, level);
      case Expression_Kind::list: return list_value(expression->list, level);
      case Expression_Kind::binary: return typed_name_value(expression->binary);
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
    return c_fit_unary(result, *operand, text);
  }

  /// Every member is evaluated, so that a fault in any is reported.
  std::optional<Constant_Value> list_value(List_Expression* list, std::uint32_t level) {
    std::vector<std::optional<Constant_Value>> members;
    for (Expression member : list->expressions()) members.push_back(value(member, level + 1));
    return list_fold(list, members);
  }

  std::optional<Constant_Value> list_fold(List_Expression* list,
                                          const std::vector<std::optional<Constant_Value>>& members) {
    if (members.empty() || !members[0]) return std::nullopt;
    Constant_Value result = *members[0];
    const Whole_Type* whole = whole_type(result.type, compiler);
    for (std::size_t index = 1; index < members.size(); index++) {
      Token* operator_ = list->operators()[index];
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
      result = c_fit_operate(result, *members[index], operator_->lexeme, *bits);
    }
    return result;
  }

  /// The constant that name@Type names, or nullptr.
  Constant_Declaration* named_constant(Binary_Expression* binary) {
    if (binary->operator_->lexeme != Lexeme::at_sign || binary->left->kind != Expression_Kind::symbol ||
        binary->right->kind != Expression_Kind::symbol) {
      return nullptr;
    }
    Typed_Name_Object* object = compiler.type_name_lookup(binary->left->symbol->value(),
                                                          Type::simple_create(binary->right->symbol->value()), nullptr);
    if (object == nullptr || object->kind != Typed_Name_Object_Kind::constant) return nullptr;
    return object->constant;
  }

  /// name@Type of a constant: its value, worked out once.
  std::optional<Constant_Value> typed_name_value(Binary_Expression* binary) {
    Constant_Declaration* constant = named_constant(binary);
    if (constant == nullptr) return std::nullopt;
    std::optional<Constant_Value> found = constant_value(constant);
    if (!found || names_inline) return found;
    return named_fit(*found, *whole_type(found->type, compiler));
  }

  /// The value of `constant` in its type, with C's value of the text of
  /// its expression.
  std::optional<Constant_Value> constant_value(Constant_Declaration* constant) {
    auto entry = compiler.constant_values.find(constant);
    if (entry == compiler.constant_values.end()) {
      constants_evaluate(constant);
      entry = compiler.constant_values.find(constant);
    }
    if (entry->second == nullptr) return std::nullopt;
    return *entry->second;
  }

  /// The constants that `expression` names where its value reads them.
  void names_collect(Expression expression, std::vector<Constant_Declaration*>& names, std::uint32_t level) {
    if (level > levels_most) return;
    switch (expression->kind) {
      case Expression_Kind::parenthesis: names_collect(expression->parenthesis->expression, names, level + 1); return;
      case Expression_Kind::unary: names_collect(expression->unary->expression, names, level + 1); return;
      case Expression_Kind::list:
        for (Expression member : expression->list->expressions()) names_collect(member, names, level + 1);
        return;
      case Expression_Kind::bracket: names_collect(expression->bracket->expression2, names, level + 1); return;
      case Expression_Kind::binary:
        if (Constant_Declaration* constant = named_constant(expression->binary)) names.push_back(constant);
        return;
      default: return;
    }
  }

  /// Works out `constant` and, before it, each constant it names that is
  /// not worked out yet, the deepest first: so a chain of constants of any
  /// length is followed without a recursion as deep as the chain.
  void constants_evaluate(Constant_Declaration* constant) {
    std::vector<std::pair<Constant_Declaration*, bool>> pending{{constant, false}};  // with: its names are pending
    std::vector<Constant_Declaration*> names;
    while (!pending.empty()) {
      auto [next, named] = pending.back();
      if (named) {
        pending.pop_back();
        compiler.constant_values[next] = own_value(next);
        continue;
      }
      // An entry without a value stands for a constant under way: one that
      // is met again leads back to itself, and gets no value.
      if (!compiler.constant_values.try_emplace(next, nullptr).second) {
        pending.pop_back();
        continue;
      }
      pending.back().second = true;
      names.clear();
      names_collect(next->expression, names, 0);
      for (Constant_Declaration* name : names) {
        if (!compiler.constant_values.contains(name)) pending.emplace_back(name, false);
      }
    }
  }

  /// The value of `constant`, whose names are worked out already.
  const Constant_Value* own_value(Constant_Declaration* constant) {
    std::optional<Constant_Value> found = Evaluator{compiler, true}.value(constant->expression, 0);
    const Whole_Type* from = found ? whole_type(found->type, compiler) : nullptr;
    const Whole_Type* to = whole_type(constant->type, compiler);
    if (from == nullptr || to == nullptr) return nullptr;
    // The text keeps C's value; only the value takes the constant's type.
    auto* result = arena_new<Constant_Value>(*found);
    result->type = constant->type;
    result->bits = wrapped(found->bits, *from, *to);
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
    return c_fit_converted(Constant_Value{type, wrapped(found->bits, *from, *to)}, *found, *to);
  }
};

}  // namespace

std::optional<Constant_Value> Expression_constant_value(Expression expression, Compiler& compiler) {
  return Evaluator{compiler}.value(expression, 0);
}

void Constant_Declaration_value_check(Constant_Declaration* constant, Compiler& compiler) {
  Evaluator{compiler}.constant_value(constant);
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

/// The C text of `value` as a value of `type` when C's value of the text it
/// was worked out from, read in C's promoted type of `type` or, for a reader
/// of the whole value such as a comparison, as it stands, is another value:
/// 0 - 1 of Unsigned is -1 in C, which a comparison or a Long_Integer reads
/// as -1. A rewritten `value` becomes the value of `type` that the new text
/// gives.
std::optional<std::string> value_c_text(std::optional<Constant_Value>& value, Type* type, bool whole,
                                        Compiler& compiler) {
  const Whole_Type* from = value ? whole_type(value->type, compiler) : nullptr;
  const Whole_Type* to = whole_type(type, compiler);
  if (from == nullptr || to == nullptr || value->c_type == C_Type::none) return std::nullopt;
  Constant_Value own{type, wrapped(value->bits, *from, *to)};
  __int128 expected = own_integer(own, *to);
  __int128 read = whole ? c_integer(*value) : c_converted(c_integer(*value), c_promoted(*to));
  if (value->c_defined && read == expected) return std::nullopt;
  value = c_set(own, c_literal_type(own.bits, *to), expected);
  return c_literal(own.bits, *to);
}

bool is_number(Expression expression) {
  return Expression_parenthesis_remove(expression)->kind == Expression_Kind::number;
}

/// The C text of the value of `expression` as a value of `type`, where the
/// text that `names_inline` describes is worked out otherwise by C.
std::optional<std::string> expression_c_value(Expression expression, Type* type, bool names_inline,
                                              Compiler& compiler) {
  if (is_number(expression)) return std::nullopt;
  std::optional<Constant_Value> value = Evaluator{compiler, names_inline}.value(expression, 0);
  return value_c_text(value, type, false, compiler);
}

}  // namespace

std::optional<std::string> Expression_constant_c_value(Expression expression, Type* type, Compiler& compiler) {
  return expression_c_value(expression, type, false, compiler);
}

std::optional<std::string> Expression_constant_text_c_value(Expression expression, Type* type, Compiler& compiler) {
  return expression_c_value(expression, type, true, compiler);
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

std::optional<Constant_Value> Constant_Declaration_constant_value(Constant_Declaration* constant, Compiler& compiler) {
  std::optional<Constant_Value> value = Evaluator{compiler}.constant_value(constant);
  if (!value) return std::nullopt;
  return named_fit(*value, *whole_type(value->type, compiler));
}

std::optional<Constant_Value> Constant_Value_converted(const std::optional<Constant_Value>& value, Type* type,
                                                       Compiler& compiler) {
  const Whole_Type* from = value ? whole_type(value->type, compiler) : nullptr;
  const Whole_Type* to = whole_type(type, compiler);
  if (from == nullptr || to == nullptr || !holds(*to, value->bits, *from, false)) return std::nullopt;
  return c_fit_converted(Constant_Value{type, wrapped(value->bits, *from, *to)}, *value, *to);
}

std::optional<std::string> Constant_Value_c_text(std::optional<Constant_Value>& value, Type* type, Compiler& compiler) {
  return value_c_text(value, type, false, compiler);
}

std::optional<std::string> Constant_Value_whole_c_text(std::optional<Constant_Value>& value, Compiler& compiler) {
  if (!value) return std::nullopt;
  return value_c_text(value, value->type, true, compiler);
}
