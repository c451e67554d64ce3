// Declarations known by a typed name: externals, globals and constants. Each
// enters the typed-name table in the scan pass and writes its C declaration
// into the module header.
#include <string_view>

#include "codegen/constant.h"
#include "codegen/macro.h"
#include "compiler/c_text.h"
#include "compiler/compiler.h"
#include "declarations/declaration.h"
#include "declarations/typed_name_object.h"
#include "syntax/root.h"

namespace {

bool is_simple(Type* type) { return type != nullptr && type->kind == Type_Kind::simple; }

/// Enters an external or global, whose typed name must belong to a simple type.
template <typename Declaration>
void simple_owner_register(Declaration* declaration, Compiler& compiler, std::string_view from,
                           std::string_view message) {
  Typed_Name* typed_name = declaration->typed_name;
  if (!is_simple(typed_name->type)) {
    compiler.log(typed_name->name, form(message, typed_name->type));
    return;
  }
  compiler.typed_name_insert(typed_name, Typed_Name_Object_create(declaration), typed_name->name, from);
}

constexpr std::string_view external_from = "visit@External_Declaration";
constexpr std::string_view external_message = "external declaration requires a simple type, not %t%";

}  // namespace

void External_Declaration_visit(External_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  Typed_Name* typed_name = declaration->typed_name;
  switch (compiler.phase) {
    case Phase::h_externs_emit:
      form_append(buffer, "extern %cb% %s%__%s%;;/*D13*/\n", declaration->type, Type::base_name(typed_name->type),
                  typed_name->name->value);
      return;
    case Phase::zrh_scan:
      simple_owner_register(declaration, compiler, external_from, external_message);
      return;
    default:
      return;
  }
}

void External_Named_Declaration_visit(External_Named_Declaration* declaration, std::string& buffer,
                                      Compiler& compiler) {
  Typed_Name* typed_name = declaration->typed_name;
  switch (compiler.phase) {
    case Phase::h_externs_emit:
      // The C object that the declaration names, of the typed name's type,
      // as an external routine's prototype carries its C name.
      form_append(buffer, "extern %cb% %s%;/*D14*/\n", typed_name->type,
                  Token::string_convert(declaration->string, compiler));
      return;
    case Phase::zrh_scan:
      simple_owner_register(declaration, compiler, external_from, external_message);
      c_text_check(declaration->string, "external", compiler);
      return;
    default:
      return;
  }
}

void Global_Declaration_visit(Global_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  Typed_Name* typed_name = declaration->typed_name;
  switch (compiler.phase) {
    case Phase::h_externs_emit:
      // Declared in the header, defined once in the module's own C file:
      // every C file that includes the header shares the one object.
      form_append(buffer, "extern %k% %s%__%s%;\n", Type::base_name(declaration->type),
                  Type::base_name(typed_name->type), typed_name->name->value);
      return;
    case Phase::c_emit:
      form_append(buffer, "%k% %s%__%s%;\n", Type::base_name(declaration->type), Type::base_name(typed_name->type),
                  typed_name->name->value);
      return;
    case Phase::zrh_scan:
      simple_owner_register(declaration, compiler, "visit@Global_Declaration",
                            "global declaration requires a simple type, not %t%");
      return;
    default:
      return;
  }
}

namespace {

/// The constant as a C macro of the value's type, for the header.
void constant_define(Constant_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  Type* type = declaration->type;
  if (!is_simple(type)) return;
  if (!Type::is_scalar(type, compiler.type_context)) {
    compiler.log(declaration->constant->keyword, form("%t% is not a scalar type like 'Unsigned'", type));
    return;
  }
  if (Constant_Declaration_is_circular(declaration, compiler)) {
    compiler.log(declaration->constant->keyword,
                 form("Constant %t% is defined in terms of itself", declaration->typed_name));
    return;
  }
  std::string value;
  Expression_macro_evaluate(declaration->expression, compiler, value);
  form_append(buffer, "#define %s%__%s% ((%s%)%s%)\n", Type::base_name(declaration->typed_name->type),
              declaration->typed_name->name->value, Type::c_base_name(type, compiler.type_context), value);
}

/// The checks of the C pass; the constant itself lives in the header.
void constant_check(Constant_Declaration* declaration, Compiler& compiler) {
  Token* location = declaration->constant->keyword;
  Type* owner = declaration->typed_name->type;
  if (!is_simple(owner)) compiler.log(location, form("%t% needs to be a simple type (no parameters)", owner));
  Type* type = declaration->type;
  if (!is_simple(type)) {
    compiler.log(location, form("%t% needs to be a simple type like (no parameters)", type));
  } else if (!Type::is_scalar(type, compiler.type_context)) {
    compiler.log(location, form("%t% is not a scalar type like 'Integer'", type));
  }
}

}  // namespace

void Constant_Declaration_visit(Constant_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  compiler.location_push("constant declaration", declaration->constant->keyword);
  switch (compiler.phase) {
    case Phase::h_typedefs_emit:
      constant_define(declaration, buffer, compiler);
      break;
    case Phase::c_emit:
      constant_check(declaration, compiler);
      break;
    case Phase::zrh_scan:
      compiler.typed_name_insert(declaration->typed_name, Typed_Name_Object_create(declaration),
                                 declaration->typed_name->name, "visit@Constant_Declaration");
      break;
    default:
      break;
  }
  compiler.location_pop();
}
