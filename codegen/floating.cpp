/*
 * Resolves a type to the scalar beneath its aliases and numeric definitions, then answers
 * questions about that scalar: whether it is floating, and which cast member name belongs to it.
 * Both public functions share one walk, so they agree on what a type stands for. Nothing is stored
 * between calls; definitions come from the context passed in.
 */
#include "codegen/floating.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "syntax/type.h"

namespace {

/// The scalar that `type` stands for through aliases and numeric
/// definitions; the walk stops at a floating scalar, at a type that stands
/// for itself, and where definitions lead in a circle.
Type* scalar_stood_for(Type* type, const Type_Context& context) {
  std::vector<std::string_view> passed;
  while (type != nullptr && type->kind == Type_Kind::simple && !Type::is_float_scalar(type)) {
    std::string_view name = Type::c_base_name(type, context);
    // A name seen before means a circle: with A defined as B and B as A, the walk visits A, then
    // B, and stops back at A. Without this test it would never end.
    if (std::ranges::find(passed, name) != passed.end()) break;
    passed.push_back(name);
    Type* next = context.scalar_lookup(name);
    if (next == nullptr) break;
    type = next;
  }
  return type;
}

}  // namespace

bool is_floating(Type* type, const Type_Context& context) {
  return Type::is_float_scalar(scalar_stood_for(type, context));
}

// A type defined over Double resolves to Double and gives "xdouble". The result is empty for a
// null or non-simple type and for a scalar not in the table, so callers need to test for that. The
// names are literals and stay valid after the call.
std::string_view cast_member(Type* type, const Type_Context& context) {
  struct Member {
    std::string_view scalar, member;
  };
  static constexpr std::array<Member, 10> members = {{{"Byte", "xbyte"},
                                                      {"Character", "xcharacter"},
                                                      {"Double", "xdouble"},
                                                      {"Float", "xfloat"},
                                                      {"Integer", "xinteger"},
                                                      {"Logical", "xlogical"},
                                                      {"Long_Integer", "xlong_integer"},
                                                      {"Long_Unsigned", "xlong_unsigned"},
                                                      {"Short", "xshort"},
                                                      {"Unsigned", "xunsigned"}}};
  Type* scalar = scalar_stood_for(type, context);
  if (scalar == nullptr || scalar->kind != Type_Kind::simple) return {};
  auto found = std::ranges::find(members, Type::c_base_name(scalar, context), &Member::scalar);
  return found == members.end() ? std::string_view{} : found->member;
}
