#pragma once
// The values of whole-number constants, worked out while the program is
// compiled, for the faults of their operators that would fail at run time or
// that C leaves undefined in a constant: a division by zero, a shift by a
// count outside the width of its type, a conversion to a type that does not
// hold the value; and, beside each value, what C makes of the text it is
// written with, so that the value itself is written where C's would differ.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Compiler;
struct Constant_Declaration;
class Expression;
struct List_Expression;
struct Token;
struct Type;
struct Unary_Expression;

/// The C type that C works a constant's text out in: its numbers are int,
/// long long or unsigned long long as their suffixes say, a named constant
/// or a conversion is its type promoted, and operators follow C's usual
/// conversions.
enum class C_Type : std::uint8_t { none, int_, unsigned_int, long_long, unsigned_long_long };

/// A whole number of `type`: the low bits of the type's width, and what C
/// makes of the text it stands for.
struct Constant_Value {
  Type* type;
  std::uint64_t bits;
  C_Type c_type = C_Type::none;  ///< none: C's evaluation of the text is not followed
  bool c_defined = false;        ///< C works the text out without overflow or other undefined operation
  std::uint64_t c_bits = 0;      ///< C's value, in the width of c_type, when defined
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

/// As Expression_constant_c_value (codegen/declaration_emit.h), for the
/// text of a case label or constant argument, in which a constant's typed
/// name stands for the text of the constant's expression.
std::optional<std::string> Expression_constant_text_c_value(Expression expression, Type* type, Compiler& compiler);

/// The value of the constant, read through its C name: its C macro holds
/// the value itself, whatever the text it is written with.
std::optional<Constant_Value> Constant_Declaration_constant_value(Constant_Declaration* constant, Compiler& compiler);

/// `value`, when it is one, converted by C's cast to the whole-number
/// `type`, which holds it; nullopt otherwise.
std::optional<Constant_Value> Constant_Value_converted(const std::optional<Constant_Value>& value, Type* type,
                                                       Compiler& compiler);

/// The C text of `value` as a value of `type` when C's own evaluation of
/// the text it came from gives another value in C's promoted type of
/// `type` (65536 * 65536, (0 - 8) / 2 of Unsigned, 0 - 1 of Unsigned as a
/// Long_Integer); nullopt when that text serves. A text that is rewritten
/// leaves `value` as C reads the new one.
std::optional<std::string> Constant_Value_c_text(std::optional<Constant_Value>& value, Type* type, Compiler& compiler);

/// As Constant_Value_c_text, for a reader of the whole C value, such as an
/// operand of a comparison or a conversion: also where C's value is not the
/// value itself (0 - 1 is -1 in C, the Unsigned 4294967295 here).
std::optional<std::string> Constant_Value_whole_c_text(std::optional<Constant_Value>& value, Compiler& compiler);

/// Reports at `operator_`, a divide, remainder or shift operator on values
/// of `type`, a divisor of zero or a shift count outside the type's width
/// when `operand`, the divisor or count, is a constant. True when C's own
/// operator takes it as it is: a constant without a fault for Unsigned or
/// Long_Unsigned, which C neither promotes nor leaves undefined there.
bool Expression_operand_check(Token* operator_, Expression operand, Type* type, Compiler& compiler);

/// Reports `argument` when it is a constant that the whole-number `type` it
/// is converted to does not hold.
void Expression_conversion_check(Expression argument, Type* type, Compiler& compiler);
