// Types named by declarations exist, and the C of the module that names
// them sees their definitions.
#include "declarations/type_defined.h"

#include <algorithm>
#include <string_view>

#include "base/form.h"
#include "compiler/compiler.h"
#include "compiler/module_visibility.h"
#include "declarations/define_declaration.h"
#include "syntax/root.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

constexpr std::string_view undefined = "Type %t% is not defined";

/// The types that the runtime's C header, which every module's header
/// includes, declares beside the scalars: a program without the runtime's
/// declarations may name them as its C side does.
constexpr std::string_view runtime_header_types[] = {
    "Array", "CAST", "In_Stream", "Out_Stream", "Pointer_Pointer", "String", "System", "System_Jump_Buffer",
};

/// Whether a defined type is one that no C defines as a type: the runtime
/// module's own type, which only owns the module's routines and objects.
bool has_no_c_type(const Define_Declaration* define, const Compiler& compiler) {
  return define == table_lookup(compiler.define_table, "Zarn_C") && Define_Declaration_is_external(define);
}

/// The type is visible where it is named, and C has a type of it.
void defined_type_check(Type* type, Define_Declaration* define, Compiler& compiler) {
  if (has_no_c_type(define, compiler)) {
    compiler.log(Type::location_get(type), form("Type %t% names the runtime module, which has no C type", type));
    return;
  }
  type_visibility_check(type, define, Type::location_get(type), compiler);
}

bool has_runtime(const Compiler& compiler) { return table_lookup(compiler.define_table, "Zarn_C") != nullptr; }

/// Whether the C of the module where `type` is named includes a C header:
/// the runtime's, which declares the scalars and the types above, or
/// another that may include it.
bool module_includes_c_header(Type* type, Compiler& compiler) {
  const Source* user = compiler.visibility.source_of(Type::location_get(type)->file(), compiler);
  return user != nullptr && compiler.visibility.sees_c_include(user, compiler);
}

/// Whether a type of this name that no definition declares is still one
/// that the module's C sees. With the runtime's declarations, the scalars
/// are those of its module, whose visibility is checked with its other
/// types; without them, only a header that the module's C includes can
/// declare them.
bool declared_in_c(Type* type, Compiler& compiler) {
  bool scalar = Type::is_scalar(type, compiler.type_context);
  if (has_runtime(compiler)) return scalar;
  bool header_type =
      scalar || std::ranges::find(runtime_header_types, Type::base_name(type)) != std::end(runtime_header_types);
  return header_type && module_includes_c_header(type, compiler);
}

void check(Type* type, Type* parameters_type, bool undefined_reported, Compiler& compiler) {
  if (type == nullptr) return;
  switch (type->kind) {
    case Type_Kind::simple: {
      if (Type::is_parameter(type, parameters_type)) return;
      if (Define_Declaration* define = table_lookup(compiler.define_table, type->simple->value())) {
        defined_type_check(type, define, compiler);
      } else if (undefined_reported && !declared_in_c(type, compiler)) {
        compiler.log(Type::location_get(type), form(undefined, type));
      }
      return;
    }
    case Type_Kind::parameterized:
      if (Define_Declaration* define = table_lookup(compiler.define_table, Type::base_key(type))) {
        defined_type_check(type, define, compiler);
      } else if (undefined_reported && !declared_in_c(type, compiler)) {
        compiler.log(Type::location_get(type), form(undefined, type));
      }
      for (Type* sub_type : type_items(type->parameterized->sub_types)) {
        check(sub_type, parameters_type, undefined_reported, compiler);
      }
      return;
    case Type_Kind::routine:
      for (Type* result : type_items(type->routine->return_types)) {
        check(result, parameters_type, undefined_reported, compiler);
      }
      for (Type* argument : type_items(type->routine->takes_types)) {
        check(argument, parameters_type, undefined_reported, compiler);
      }
      return;
  }
}

}  // namespace

void Type_defined_check(Type* type, Type* parameters_type, Compiler& compiler) {
  check(type, parameters_type, true, compiler);
}

void Type_visible_check(Type* type, Type* parameters_type, Compiler& compiler) {
  if (has_runtime(compiler)) check(type, parameters_type, false, compiler);
}
