/*
 * Finds the range of a whole-number type by the C base name behind its aliases, and tests whether
 * a number fits that range.
 */
#include "syntax/whole_type.h"

#include "syntax/type.h"

namespace {

constexpr Whole_Type whole_types[] = {
    {"Byte", 8, false, 0, 255},
    // A character is a byte's code, or all ones for the end of input.
    {"Character", 32, false, 0, 255},
    {"Short", 16, true, -32768, 32767},
    {"Integer", 32, true, INT32_MIN, INT32_MAX},
    {"Unsigned", 32, false, 0, UINT32_MAX},
    {"Long_Integer", 64, true, INT64_MIN, INT64_MAX},
    {"Long_Unsigned", 64, false, 0, UINT64_MAX},
    {"Logical", 32, true, 0, 1},
};

}  // namespace

const Whole_Type* Whole_Type::of(Type* type, const Type_Context& context) {
  if (type == nullptr || type->kind != Type_Kind::simple) return nullptr;
  std::string_view name = Type::c_base_name(type, context);
  for (const Whole_Type& whole : whole_types) {
    if (whole.name == name) return &whole;
  }
  return nullptr;
}

bool Whole_Type::holds_positive(std::uint64_t value, bool hexadecimal) const {
  // For Short, hexadecimal 0xFFFF fits the mask 65535, while decimal 40000 exceeds 32767. Logical
  // is signed too, but its most of 1 keeps it to 0 and 1 in either notation.
  std::uint64_t largest = hexadecimal && is_signed && most > 1 ? mask() : most;
  return value <= largest || (name == "Character" && value == UINT32_MAX);
}
