// A type definition's C types in the module header: enumerations and
// typedefs first, structure bodies later, so that every structure can name
// every type.
#include "base/form.h"
#include "compiler/compiler.h"
#include "declarations/define_emit.h"
#include "declarations/define_support.h"
#include "syntax/define_data.h"
#include "syntax/type_items.h"

namespace {

/// The C enumeration NAME__Enum with its enumerators NAME___value, which
/// take C's default values 0, 1, 2 in order, and its typedef; nothing for a
/// clause without values, since C has no empty enumeration.
void enumeration_emit(std::string& buffer, std::string_view name, const std::vector<std::string_view>& values) {
  if (values.empty()) return;
  form_append(buffer, "enum %s%__Enum {\n", name);
  for (std::string_view value : values) form_append(buffer, "    %s%___%s%,\n", name, value);
  buffer += "};\n";
  form_append(buffer, "typedef enum %s%__Enum %k%;\n", name, name);
}

std::vector<std::string_view> define_data_names(const Enumeration_Prefix_Clause* clause) {
  std::vector<std::string_view> names;
  for (Define_Data* data : clause->define_datas) names.push_back(data->new_name);
  return names;
}

/// The tag member and the union of the alternatives.
void variant_members_emit(std::string& buffer, Define_Declaration* define, Variant_Clause* variant,
                          Compiler& compiler) {
  form_append(buffer, "    %k% %k%;\n", Type::base_name(variant->kind_type), variant->kind_name->value());
  buffer += "    union {\n";
  // Each member is declared as a record field is: a member of a parameterized,
  // routine or type-parameter type has no C name of its own to put before it.
  for (Field* member : fields_of(variant->field_clauses)) {
    form_append(buffer, "\t%s%;/*u*/\n",
                Type::c_type(member->type, define->type, form("%k%", member->name->value()), compiler.type_context));
  }
  form_append(buffer, "    } %s%__union;\n", variant->kind_name->value());
}

/// A routine type within `type` that has more than one result; nullptr if none.
Type* several_results(Type* type) {
  if (Type::is_parameterized(type)) {
    for (Type* sub_type : type_items(type->parameterized->sub_types)) {
      if (Type* found = several_results(sub_type)) return found;
    }
    return nullptr;
  }
  if (!Type::is_routine(type)) return nullptr;
  if (type_items(type->routine->return_types).size() > 1) return type;
  for (const Comma_Separated<Type>* list : {type->routine->return_types, type->routine->takes_types}) {
    for (Type* item : type_items(list)) {
      if (Type* found = several_results(item)) return found;
    }
  }
  return nullptr;
}

}  // namespace

void Define_Declaration_h_typedefs_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  std::string_view name = define_name(define);
  bool is_structure = false;
  for (Define_Clause clause : define->define_clauses) {
    switch (clause->kind) {
      case Define_Clause_Kind::enumeration: enumeration_emit(buffer, name, clause->enumeration->item_names()); break;
      case Define_Clause_Kind::enumeration_prefix:
        if (clause->enumeration_prefix->define_datas_initialized) {
          enumeration_emit(buffer, name, define_data_names(clause->enumeration_prefix));
        }
        break;
      case Define_Clause_Kind::record:
      case Define_Clause_Kind::variant: is_structure = true; break;
      case Define_Clause_Kind::record_import:
        form_append(buffer, "typedef %s% %s%;\n", Token::string_convert(clause->record_import->string, compiler), name);
        break;
      case Define_Clause_Kind::registers: form_append(buffer, "typedef int %s%;\n", name); break;
      case Define_Clause_Kind::simple_numeric:
        // After the includes, where the C types a numeric alias may name are
        // known; an alias it names is spelled as the type it stands for.
        form_append(compiler.other_typedefs, "typedef %c% %s%;\n", clause->simple_numeric->type, name);
        break;
      case Define_Clause_Kind::base_type:
        form_append(buffer, "typedef %s% %s%;\n", Token::string_convert(clause->base_type->string, compiler), name);
        break;
      default: break;
    }
  }
  // A record type is always a pointer to its structure.
  if (is_structure) form_append(buffer, "typedef struct %s%__Struct *%k%;\n", name, name);
}

void Define_Declaration_h_structs_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  std::string_view name = define_name(define);
  bool is_open = false;
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind != Define_Clause_Kind::record && clause->kind != Define_Clause_Kind::variant) continue;
    if (!is_open) form_append(buffer, "struct %s%__Struct {\n", name);
    is_open = true;
    if (clause->kind == Define_Clause_Kind::variant) {
      variant_members_emit(buffer, define, clause->variant, compiler);
      continue;
    }
    for (Field* field : fields_of(clause->record->field_clauses)) {
      form_append(buffer, "    %k%;\n",
                  Type::c_type(field->type, define->type, form("%k%", field->name->value()), compiler.type_context));
    }
  }
  if (!is_open) return;
  buffer += "};\n";
  if (!Type::is_parameterized(define->type)) {
    form_append(buffer, "extern struct %s%__Struct %s%__Initial;/*D1*/\n", name, name);
  }
}

void Define_Declaration_members_check(Define_Declaration* define, Compiler& compiler) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind != Define_Clause_Kind::record && clause->kind != Define_Clause_Kind::variant) continue;
    const auto& lines =
        clause->kind == Define_Clause_Kind::record ? clause->record->field_clauses : clause->variant->field_clauses;
    for (Field* field : fields_of(lines)) {
      if (Type* routine = several_results(field->type)) {
        compiler.log(field->name, form("%t% returns %d% types; only one is supported", routine,
                                       type_items(routine->routine->return_types).size()));
      }
    }
  }
}
