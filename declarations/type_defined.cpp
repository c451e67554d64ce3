// Types named by declarations exist.
#include "declarations/type_defined.h"

#include "base/form.h"
#include "compiler/compiler.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

constexpr std::string_view undefined = "Type %t% is not defined";

}  // namespace

void Type_defined_check(Type* type, Type* parameters_type, Compiler& compiler) {
  // The runtime's C header, which every module's header includes, names
  // types of its own: without the runtime's declarations they cannot be
  // told from undefined ones.
  if (type == nullptr || table_lookup(compiler.define_table, "Zarn_C") == nullptr) return;
  switch (type->kind) {
    case Type_Kind::simple:
      if (Type::is_parameter(type, parameters_type) || Type::is_scalar(type, compiler.type_context) ||
          table_lookup(compiler.define_table, type->simple->value) != nullptr) {
        return;
      }
      compiler.log(Type::location_get(type), form(undefined, type));
      return;
    case Type_Kind::parameterized:
      if (table_lookup(compiler.define_table, Type::base_name(type)) == nullptr) {
        compiler.log(Type::location_get(type), form(undefined, type));
      }
      for (Type* sub_type : type_items(type->parameterized->sub_types)) {
        Type_defined_check(sub_type, parameters_type, compiler);
      }
      return;
    case Type_Kind::routine:
      for (Type* result : type_items(type->routine->return_types))
        Type_defined_check(result, parameters_type, compiler);
      for (Type* argument : type_items(type->routine->takes_types)) {
        Type_defined_check(argument, parameters_type, compiler);
      }
      return;
  }
}
