#include "codegen/floating.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "syntax/type.h"

bool is_floating(Type* type, const Type_Context& context) {
  // Names already passed stop the walk: definitions may lead in a circle.
  std::vector<std::string_view> passed;
  while (type != nullptr && type->kind == Type_Kind::simple && !Type::is_float_scalar(type)) {
    std::string_view name = Type::c_base_name(type, context);
    if (std::ranges::find(passed, name) != passed.end()) return false;
    passed.push_back(name);
    type = context.scalar_lookup(name);
  }
  return Type::is_float_scalar(type);
}
