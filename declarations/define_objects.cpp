// A type definition's objects and object routines: the null object, and the
// new, erase and Initialize routines in the C file, and their declarations
// in the header. The names are the convention that generated and
// hand-written C share: T__null, T__Initial, T__new, T__erase,
// T__Initialize, and T__v with the C enumerator T___v for each value v.
#include <algorithm>

#include "base/form.h"
#include "compiler/compiler.h"
#include "declarations/define_declaration.h"
#include "declarations/define_emit.h"
#include "declarations/define_support.h"
#include "syntax/define_data.h"

namespace {

/// What a definition gets; the first kind it has decides.
enum class Object_Kind {
  external,
  enumeration,
  record,  ///< a record or a variant
  record_import,
  registers,
  simple_numeric,
  simple,
  base_type,
  other,
};

Object_Kind object_kind(const Define_Declaration* define) {
  if (Define_Declaration_is_external(define)) return Object_Kind::external;
  if (Define_Declaration_is_enumeration(define)) return Object_Kind::enumeration;
  if (Define_Declaration_is_record(define) || Define_Declaration_is_variant(define)) return Object_Kind::record;
  if (Define_Declaration_is_record_import(define)) return Object_Kind::record_import;
  if (Define_Declaration_is_registers(define)) return Object_Kind::registers;
  if (Define_Declaration_is_simple_numeric(define)) return Object_Kind::simple_numeric;
  if (Define_Declaration_is_simple(define)) return Object_Kind::simple;
  if (Define_Declaration_is_base_type(define)) return Object_Kind::base_type;
  return Object_Kind::other;
}

/// How a record field is set up, by its type. A field of a parameterized
/// type gets a new empty object of its own, unless making that object would
/// make one of the field's own record again (`recursive`, a list node's
/// `next`): such a field points at the null object instead, as a field of
/// a plain record type does, so that new and erase end.
enum class Field_Kind { parameter, routine, parameterized, recursive, float_scalar, scalar, object };

/// Whether a new object of the parameterized `type` makes a new object of
/// `define`: the definition of `type` is `define`, or one of its fields of a
/// parameterized type leads back to it. `seen` holds the definitions
/// already followed.
bool new_reaches(Type* type, const Define_Declaration* define, Compiler& compiler,
                 std::vector<std::string_view>& seen) {
  std::string_view name = Type::base_name(type);
  if (name == define_name(define)) return true;
  if (std::find(seen.begin(), seen.end(), name) != seen.end()) return false;
  seen.push_back(name);
  Define_Declaration* field_define = table_lookup(compiler.define_table, name);
  if (field_define == nullptr) return false;
  for (Field* field : record_fields(field_define)) {
    if (Type::is_parameterized(field->type) && new_reaches(field->type, define, compiler, seen)) return true;
  }
  return false;
}

/// A field of an alias is set up as a field of the type the alias stands for.
Field_Kind field_kind(const Field* field, const Define_Declaration* define, Compiler& compiler) {
  Type* actual = Type::actual_type(field->type, compiler.type_context);
  if (Type::is_routine(actual)) return Field_Kind::routine;
  if (Type::is_parameter(field->type, define->type)) return Field_Kind::parameter;
  if (Type::is_parameterized(actual)) {
    std::vector<std::string_view> seen;
    return new_reaches(actual, define, compiler, seen) ? Field_Kind::recursive : Field_Kind::parameterized;
  }
  if (Type::is_float_scalar(field->type)) return Field_Kind::float_scalar;
  if (Type::is_scalar(field->type, compiler.type_context)) return Field_Kind::scalar;
  return Field_Kind::object;
}

/// Calls `visit` with the tag type's name and each member of every variant clause.
template <typename Visit>
void variant_members_walk(const Define_Declaration* define, Visit visit) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind != Define_Clause_Kind::variant) continue;
    std::string_view kind_name = Type::base_name(clause->variant->kind_type);
    for (Field* member : fields_of(clause->variant->field_clauses)) visit(kind_name, member);
  }
}

/// The null value and the value globals of each variant's tag enumeration:
/// the tag enumeration is a definition of the generated text, whose objects
/// are not written with it. The null value is what a field of the tag's
/// type starts as.
void variant_globals_emit(Define_Declaration* define, std::string& buffer, Object_Kind kind) {
  if (kind == Object_Kind::external || kind == Object_Kind::enumeration) return;
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind != Define_Clause_Kind::variant) continue;
    std::string_view kind_name = Type::base_name(clause->variant->kind_type);
    form_append(buffer, "%k% %s%__null = (%k%)0;\n", kind_name, kind_name, kind_name);
    for (Field* member : fields_of(clause->variant->field_clauses)) {
      form_append(buffer, "%k% %t%__%s% = %s%___%s%;\n", kind_name, kind_name, member->name->value(), kind_name,
                  member->name->value());
    }
  }
}

/// Whether the type's null object is an `__Initial` structure that a field
/// can point at: enumerations, imported C pointers and registers are plain
/// values whose null is 0.
bool has_initial(const Define_Declaration* define) {
  return !Define_Declaration_is_enumeration(define) && !Define_Declaration_is_record_import(define) &&
         !Define_Declaration_is_registers(define);
}

/// A field's value in the null object's structure: every field 0 but those
/// of other defined object types, which point at their null objects. An
/// alias stands for the type it names, as everywhere in C. "" for a field of
/// an undefined type, which is reported.
std::string initial_value(Define_Declaration* define, Field* field, Compiler& compiler) {
  Field_Kind kind = field_kind(field, define, compiler);
  if (kind == Field_Kind::parameter || kind == Field_Kind::routine) return "0";
  if (table_lookup(compiler.define_table, Type::base_key(field->type)) == nullptr) {
    compiler.log(field->name, form("Field type %t% is not defined", field->type));
    return "";
  }
  std::string_view c_name = Type::c_base_name(field->type, compiler.type_context);
  Define_Declaration* c_define = table_lookup(compiler.define_table, c_name);
  if (kind == Field_Kind::float_scalar || kind == Field_Kind::scalar) return "0";
  if (kind == Field_Kind::parameterized || kind == Field_Kind::recursive ||
      (c_define != nullptr && !has_initial(c_define))) {
    return form("(%s%)0", c_name);
  }
  return form("&%s%__Initial", c_name);
}

/// The null object's structure, whose members are those of the record and
/// variant clauses in clause order. A variant's tag and union stay zero; a
/// record field after them is designated by its name, since its position is
/// no longer its place among the record fields.
void initial_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  std::string_view name = define_name(define);
  form_append(buffer, "struct %s%__Struct %s%__Initial = {\n", name, name);
  bool after_variant = false;
  for (Define_Clause clause : define->define_clauses) {
    after_variant = after_variant || clause->kind == Define_Clause_Kind::variant;
    if (clause->kind != Define_Clause_Kind::record) continue;
    for (Field* field : fields_of(clause->record->field_clauses)) {
      std::string value = initial_value(define, field, compiler);
      if (value.empty()) {
        buffer += ",\n";
      } else if (after_variant) {
        form_append(buffer, "    .%k% = %s%,\n", field->name->value(), value);
      } else {
        form_append(buffer, "    %s%,\n", value);
      }
    }
  }
  buffer += "};\n\n";
}

void null_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler, Object_Kind kind) {
  std::string_view name = define_name(define);
  switch (kind) {
    case Object_Kind::enumeration:
      form_append(buffer, "%k% %s%__null = (%k%)0;\n", name, name, name);
      for (const Value_Name& value : value_names(define, true)) {
        if (value.data == nullptr) {
          form_append(buffer, "%k% %s%__%s% = %s%___%s%;\n", name, name, value.name, name, value.name);
          continue;
        }
        form_append(buffer, "%s% %s%__%s% = %s%___%s%;\n", name, name, value.name, name, value.name);
        form_append(buffer, "Unsigned Unsigned__%s% = %s%;\n", value.name, value.data->value);
      }
      return;
    case Object_Kind::record:
      initial_emit(define, buffer, compiler);
      form_append(buffer, "%k% %s%__null = &%s%__Initial;\n", name, name, name);
      return;
    case Object_Kind::record_import:
    case Object_Kind::base_type: form_append(buffer, "%k% %s%__null;\n", name, name); return;
    case Object_Kind::simple_numeric: form_append(buffer, "%k% %s%__null = (%t%)0;\n", name, name, name); return;
    // The generated text declares null@T for registers too: it is how a
    // program reaches them (null@Port.ready), so it must exist at the link.
    case Object_Kind::registers: form_append(buffer, "%k% %s%__null = (%k%)0;\n", name, name, name); return;
    case Object_Kind::other:
      compiler.log(define->define, "No record, enumeration, variant, or record_import clause");
      return;
    default: return;
  }
}

/// Resets one field of the record `variable` to its type's default.
void erase_field_emit(Define_Declaration* define, Field* field, std::string& buffer, Compiler& compiler) {
  std::string_view name = define_name(define);
  std::string_view field_name = field->name->value();
  std::string_view type_name = Type::c_base_name(field->type, compiler.type_context);
  switch (field_kind(field, define, compiler)) {
    case Field_Kind::parameter:
      form_append(buffer, "    /* %s% (type %t%) is parameterized */\n", field_name, field->type);
      return;
    case Field_Kind::float_scalar: form_append(buffer, "    %lk%->%k% = 0.0;\n", name, field_name); return;
    case Field_Kind::scalar: form_append(buffer, "    %lk%->%k% = 0;\n", name, field_name); return;
    case Field_Kind::object:
      // The C name, so that an alias reaches its target's null object.
      form_append(buffer, "    %lk%->%k% = %cb%__null;\n", name, field_name, field->type);
      return;
    case Field_Kind::parameterized:
      form_append(buffer, "    if (%lk%->%k% == 0) {\n", name, field_name);
      form_append(buffer, "\t%lk%->%k% = %s%__new();\n", name, field_name, type_name);
      buffer += "    } else {\n";
      form_append(buffer, "\t%s%__erase(%lk%->%k%);\n", type_name, name, field_name);
      buffer += "    }\n";
      return;
    case Field_Kind::recursive:
      form_append(buffer, "    %lk%->%k% = %s%__null;\n", name, field_name, type_name);
      return;
    case Field_Kind::routine: form_append(buffer, "\t%lk%->%k% = 0;\n", name, field_name); return;
  }
}

/// The head of a routine that takes one object of the define's type.
void erase_head_emit(std::string_view name, std::string& buffer) {
  form_append(buffer, "void %s%__erase(\n", name);
  form_append(buffer, "  %k% %lk%)\n", name, name);
  buffer += "{\n";
}

void erase_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler, Object_Kind kind) {
  std::string_view name = define_name(define);
  switch (kind) {
    case Object_Kind::enumeration:
      erase_head_emit(name, buffer);
      buffer += "    /* do nothing */\n}\n\n";
      return;
    case Object_Kind::record:
      erase_head_emit(name, buffer);
      for (Field* field : record_fields(define)) erase_field_emit(define, field, buffer, compiler);
      buffer += "}\n\n";
      return;
    case Object_Kind::other:
      compiler.log(define->define, "There is no enumeration, record, variant, or record_import clause");
      return;
    default: return;
  }
}

/// Gives one field of a new record its type's default.
void new_field_emit(Define_Declaration* define, Field* field, std::string& buffer, Compiler& compiler) {
  std::string_view name = define_name(define);
  std::string_view field_name = field->name->value();
  switch (field_kind(field, define, compiler)) {
    case Field_Kind::parameter:
    case Field_Kind::routine: form_append(buffer, "    %lk%->%k% = 0;\n", name, field_name); return;
    case Field_Kind::parameterized:
      form_append(buffer, "    %lk%->%k% = %s%__new();\n", name, field_name,
                  Type::c_base_name(field->type, compiler.type_context));
      return;
    case Field_Kind::recursive:
      form_append(buffer, "    %lk%->%k% = %s%__null;\n", name, field_name,
                  Type::c_base_name(field->type, compiler.type_context));
      return;
    default:
      // The C name, so that an alias reaches its target's null object.
      form_append(buffer, "    %lk%->%k% = %cb%__null;\n", name, field_name, field->type);
      return;
  }
}

void new_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  if (!Define_Declaration_has_new(define)) return;
  std::string_view name = define_name(define);
  form_append(buffer, "%k% %s%__new(void)\n", name, name);
  buffer += "{\n";
  form_append(buffer, "    %k% %lk%;\n", name, name);
  // Declared as the C library does, so that a module that includes
  // <stdlib.h> compiles too. Under -G the runtime's allocation routine
  // takes the memory from the collector.
  std::string_view allocate = compiler.settings->collect ? "Zarn_C__allocate" : "malloc";
  form_append(buffer, "    extern void *%s%(__SIZE_TYPE__);\n", allocate);
  buffer += "\n";
  form_append(buffer, "    %lk% = (%k%)%s%(sizeof(*%lk%));\n", name, name, allocate, name);
  // A new variant starts as the null object does, tag and member zero: left
  // as allocated, the tag that reads check and the member are indeterminate.
  if (Define_Declaration_is_variant(define)) form_append(buffer, "    *%lk% = %s%__Initial;\n", name, name);
  for (Field* field : record_fields(define)) new_field_emit(define, field, buffer, compiler);
  form_append(buffer, "    return %lk%;\n", name);
  buffer += "}\n\n";
}

void initialize_emit(Define_Declaration* define, std::string& buffer, Object_Kind kind) {
  if (kind != Object_Kind::enumeration && kind != Object_Kind::record && kind != Object_Kind::record_import &&
      kind != Object_Kind::other) {
    return;
  }
  std::string_view name = define_name(define);
  form_append(buffer, "void %s%__Initialize(void)\n", name);
  buffer += "{\n";
  if (kind != Object_Kind::record_import) form_append(buffer, "    %s%__erase(%s%__null);\n", name, name);
  buffer += "}\n\n";
}

}  // namespace

bool Define_Declaration_has_new(const Define_Declaration* define) {
  Object_Kind kind = object_kind(define);
  return kind == Object_Kind::record || kind == Object_Kind::record_import || kind == Object_Kind::other;
}

void Define_Declaration_c_defines_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  compiler.undefs_append(buffer);
  form_append(buffer, "/* {%s%} stuff: */\n\n", define_name(define));
  Object_Kind kind = object_kind(define);
  variant_globals_emit(define, buffer, kind);
  null_emit(define, buffer, compiler, kind);
  erase_emit(define, buffer, compiler, kind);
  new_emit(define, buffer, compiler);
  initialize_emit(define, buffer, kind);
}

void Define_Declaration_h_externs_emit(Define_Declaration* define, std::string& buffer, Compiler&) {
  std::string_view name = define_name(define);
  switch (object_kind(define)) {
    case Object_Kind::external:
    case Object_Kind::registers:
    case Object_Kind::simple_numeric:
    case Object_Kind::simple:
    case Object_Kind::base_type: return;
    case Object_Kind::enumeration:
      for (const Value_Name& value : value_names(define, false)) {
        if (value.data == nullptr) {
          form_append(buffer, "extern %k% %s%__%s%;/*D3*/\n", name, name, value.name);
          continue;
        }
        form_append(buffer, "extern Unsigned Unsigned__%s%;/*D4*/\n", value.name);
        form_append(buffer, "extern %s% %s%__%s%;/*D5*/\n", name, name, value.name);
      }
      form_append(buffer, "extern %cb% %s%__null;/*D6*/\n", define->type, name);
      form_append(buffer, "extern String %s%__string_convert(%k%);/*D7*/\n", name, name);
      form_append(buffer, "extern void %s%__erase(%k%);/*D8*/\n", name, name);
      return;
    default:
      variant_members_walk(define, [&](std::string_view kind_name, Field* member) {
        form_append(buffer, "extern %k% %s%__%s%;/*D9*/\n", kind_name, kind_name, member->name->value());
      });
      form_append(buffer, "extern %s% %s%__null;/*D10*/\n", name, name);
      form_append(buffer, "extern %s% %s%__new(void);/*D11*/\n", name, name);
      form_append(buffer, "extern void %s%__erase(%s%);/*D12*/\n", name, name);
      return;
  }
}
