#pragma once
// The values of whole-number constants, worked out while the program is
// compiled, for the faults of their operators that would fail at run time or
// that C leaves undefined in a constant: a division by zero, a shift by a
// count outside the width of its type, a conversion to a type that does not
// hold the value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Compiler;
class Expression;
struct List_Expression;
struct Token;
struct Type;
struct Unary_Expression;

/// How C's own evaluation of a constant's text, literals and operators as
/// they stand, compares with the constant's value.
enum class C_Fit {
  unknown,  ///< the text holds more than numbers and operators of int or long long
  exact,    ///< C works out the value, in int or long long, without overflow
  inexact,  ///< C's int or long long overflows or gives another value
};

/// A whole number of `type`: the low bits of the type's width.
struct Constant_Value {
  Type* type;
  std::uint64_t bits;
  C_Fit fit = C_Fit::unknown;
  std::int64_t c_value = 0;  ///< C's value of the text, when exact
};

/// The value of `expression` when it is a whole-number constant: a number, a
/// constant's typed name, or prefix operators, lists of operators and scalar
/// conversions over those; nullopt for any other expression, and after a
/// fault in it, which is reported once at its operator or conversion.
std::optional<Constant_Value> Expression_constant_value(Expression expression, Compiler& compiler);

/// The values of numbers, and of the lists and prefix operators over them,
/// worked out as the expressions are translated: a list or an operator
/// from the values of its members (nullopt for a member that is none).
std::optional<Constant_Value> Number_constant_value(Token* number, Compiler& compiler);
std::optional<Constant_Value> List_Expression_constant_fold(List_Expression* list,
                                                            const std::vector<std::optional<Constant_Value>>& members,
                                                            Compiler& compiler);
std::optional<Constant_Value> Unary_Expression_constant_fold(Unary_Expression* unary,
                                                             const std::optional<Constant_Value>& operand,
                                                             Compiler& compiler);

/// The C text of `value` as a value of `type` when C's int or long long
/// works the text it came from out otherwise (65536 * 65536, (0 - 8) / 2
/// of Unsigned); nullopt when that text serves.
std::optional<std::string> Constant_Value_c_text(const std::optional<Constant_Value>& value, Type* type,
                                                 Compiler& compiler);

/// As Constant_Value_c_text, for an operand of a comparison, which reads
/// the whole C value: also where C's int is not the value itself (0 - 1 is
/// -1 in C, the Unsigned 4294967295 here).
std::optional<std::string> Constant_Value_compared_c_text(const std::optional<Constant_Value>& value, Type* type,
                                                          Compiler& compiler);

/// Reports at `operator_`, a divide, remainder or shift operator on values
/// of `type`, a divisor of zero or a shift count outside the type's width
/// when `operand`, the divisor or count, is a constant. True when C's own
/// operator takes it as it is: a constant without a fault for Unsigned or
/// Long_Unsigned, which C neither promotes nor leaves undefined there.
bool Expression_operand_check(Token* operator_, Expression operand, Type* type, Compiler& compiler);

/// Reports `argument` when it is a constant that the whole-number `type` it
/// is converted to does not hold.
void Expression_conversion_check(Expression argument, Type* type, Compiler& compiler);
