// Declarations known by a typed name: externals, globals and constants. Each
// enters the typed-name table in the scan pass and writes its C declaration
// into the module header.
#include <string_view>

#include "codegen/declaration_emit.h"
#include "compiler/c_text.h"
#include "compiler/compiler.h"
#include "compiler/define_c_name_check.h"
#include "declarations/declaration.h"
#include "declarations/type_defined.h"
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

/// The C declaration of the object `c_name` of `type`: the C name of the
/// type (an alias spelled as the type it stands for; an external type, C's
/// own, by its name), or a pointer to a function for a routine type or an
/// alias of one.
std::string object_c_declaration(Type* type, std::string_view c_name, Compiler& compiler) {
  if (Type::is_routine(Type::actual_type(type, compiler.type_context))) {
    return Type::c_type(type, nullptr, c_name, compiler.type_context);
  }
  return form("%s% %s%", Type::c_base_name(type, compiler.type_context), c_name);
}

/// OWNER__NAME: the C name of an object known by `typed_name`.
std::string typed_name_c_name(Typed_Name* typed_name) {
  return form("%s%__%s%", Type::base_name(typed_name->type), typed_name->name->value());
}

constexpr std::string_view external_from = "visit@External_Declaration";
constexpr std::string_view external_message = "external declaration requires a simple type, not %t%";

}  // namespace

void External_Declaration_visit(External_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  Typed_Name* typed_name = declaration->typed_name;
  switch (compiler.phase) {
    case Phase::h_externs_emit:
      Type_defined_check(declaration->type, nullptr, compiler);
      form_append(buffer, "extern %s%;;/*D13*/\n",
                  object_c_declaration(declaration->type, typed_name_c_name(typed_name), compiler));
      return;
    case Phase::zrh_scan: simple_owner_register(declaration, compiler, external_from, external_message); return;
    default: return;
  }
}

void External_Named_Declaration_visit(External_Named_Declaration* declaration, std::string& buffer,
                                      Compiler& compiler) {
  Typed_Name* typed_name = declaration->typed_name;
  switch (compiler.phase) {
    case Phase::h_externs_emit:
      // The C object that the declaration names, of the typed name's type,
      // as an external routine's prototype carries its C name.
      Type_defined_check(typed_name->type, nullptr, compiler);
      form_append(
          buffer, "extern %s%;/*D14*/\n",
          object_c_declaration(typed_name->type, Token::string_convert(declaration->string, compiler), compiler));
      return;
    case Phase::zrh_scan:
      simple_owner_register(declaration, compiler, external_from, external_message);
      c_name_check(declaration->string, "external", compiler);
      compiler.external_c_name_add(Token::string_convert_quiet(declaration->string, compiler), declaration->string);
      return;
    default: return;
  }
}

void Global_Declaration_visit(Global_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  Typed_Name* typed_name = declaration->typed_name;
  switch (compiler.phase) {
    case Phase::h_externs_emit:
      // Declared in the header, defined once in the module's own C file:
      // every C file that includes the header shares the one object.
      Type_defined_check(declaration->type, nullptr, compiler);
      form_append(buffer, "extern %s%;\n",
                  object_c_declaration(declaration->type, typed_name_c_name(typed_name), compiler));
      return;
    case Phase::c_emit:
      // Of identical declarations in several modules, the one entered first
      // defines the object, so that it is defined once.
      if (Typed_Name_Object* entry = compiler.typed_name_lookup(typed_name, nullptr);
          entry == nullptr || entry->kind != Typed_Name_Object_Kind::global || entry->global != declaration) {
        return;
      }
      form_append(buffer, "%s%;\n", object_c_declaration(declaration->type, typed_name_c_name(typed_name), compiler));
      return;
    case Phase::zrh_scan:
      simple_owner_register(declaration, compiler, "visit@Global_Declaration",
                            "global declaration requires a simple type, not %t%");
      runtime_header_c_name_check(typed_name, compiler);
      return;
    default: return;
  }
}

namespace {

/// The constant as a C macro of the value's type, for the header.
void constant_define(Constant_Declaration* declaration, std::string& buffer, Compiler& compiler) {
  Type* type = declaration->type;
  if (!is_simple(type)) return;
  if (!Type::is_scalar(type, compiler.type_context)) {
    compiler.log(declaration->constant, form("%t% is not a scalar type like 'Unsigned'", type));
    return;
  }
  if (Constant_Declaration_is_circular(declaration, compiler)) {
    compiler.log(declaration->constant, form("Constant %t% is defined in terms of itself", declaration->typed_name));
    return;
  }
  // A lone number is a value of the constant's type; where the digits do
  // not fit it, the cast in the macro would wrap them.
  if (declaration->expression->kind == Expression_Kind::number &&
      !Expression_number_fits(declaration->expression->number, type, compiler)) {
    return;
  }
  Constant_Declaration_value_check(declaration, compiler);
  std::string value;
  Expression_macro_evaluate(declaration->expression, compiler, value);
  // Where C would work the text out otherwise, the value is written.
  if (std::optional<std::string> exact = Expression_constant_c_value(declaration->expression, type, compiler)) {
    value = *exact;
  }
  form_append(buffer, "#define %s%__%s% ((%s%)%s%)\n", Type::base_name(declaration->typed_name->type),
              declaration->typed_name->name->value(), Type::c_base_name(type, compiler.type_context), value);
}

/// The checks of the C pass; the constant itself lives in the header.
void constant_check(Constant_Declaration* declaration, Compiler& compiler) {
  Token* location = declaration->constant;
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
  compiler.location_push("constant declaration", declaration->constant);
  switch (compiler.phase) {
    case Phase::h_typedefs_emit: constant_define(declaration, buffer, compiler); break;
    case Phase::c_emit: constant_check(declaration, compiler); break;
    case Phase::zrh_scan:
      compiler.typed_name_insert(declaration->typed_name, Typed_Name_Object_create(declaration),
                                 declaration->typed_name->name, "visit@Constant_Declaration");
      break;
    default: break;
  }
  compiler.location_pop();
}
