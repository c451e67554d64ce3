// A type definition in every pass, and the kinds of definition.
#include "declarations/define_declaration.h"

#include "base/fail.h"
#include "compiler/compiler.h"
#include "declarations/define_emit.h"
#include "declarations/define_support.h"
#include "declarations/type_defined.h"

namespace {

void source_find(Define_Declaration* define, Compiler& compiler) {
  ZRCC_ASSERT(compiler.source != nullptr);
  compiler.defines.push_back(define);
  compiler.source->defines.push_back(define);
}

/// The #define extraction fills the clauses gathered here.
void prefix_scan(Define_Declaration* define, Compiler& compiler) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == Define_Clause_Kind::enumeration_prefix) {
      compiler.enumeration_prefixes.push_back(clause->enumeration_prefix);
    }
  }
}

/// Enters the definitions of the generated text, which the definition check
/// did not see, and every definition's aliases. Of two definitions of one
/// name the first stays, silently. Members that C cannot spell are
/// reported here, before any C is written.
void zrh_scan(Define_Declaration* define, Compiler& compiler) {
  Define_Declaration_members_check(define, compiler);
  std::string_view name = define_name(define);
  Define_Declaration* known = table_lookup(compiler.define_table, name);
  if (known != nullptr && known != define) return;
  if (known == nullptr) compiler.define_table.emplace(name, define);
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == Define_Clause_Kind::simple) compiler.simple_type_insert(name, clause->simple->type);
  }
}

/// The type a simple numeric type stands for exists and is a scalar, which
/// C can take arithmetic of.
void simple_numeric_check(Type* type, Define_Declaration* define, Compiler& compiler) {
  Type_defined_check(type, define->type, compiler);
  if (type->kind == Type_Kind::simple && table_lookup(compiler.define_table, Type::base_key(type)) != nullptr &&
      compiler.scalar_lookup(Type::base_name(type)) == nullptr) {
    compiler.log(Type::location_get(type), form("simple_numeric requires a scalar type, not %t%", type));
  }
}

/// The types an alias names and a variant's members hold exist, before C
/// names them (record fields have their own message), and the module sees
/// every type its fields name.
void named_types_check(Define_Declaration* define, Compiler& compiler) {
  for (Define_Clause clause : define->define_clauses) {
    switch (clause->kind) {
      case Define_Clause_Kind::record:
        for (Field* field : fields_of(clause->record->field_clauses)) {
          Type_visible_check(field->type, define->type, compiler);
        }
        break;
      case Define_Clause_Kind::simple: Type_defined_check(clause->simple->type, define->type, compiler); break;
      case Define_Clause_Kind::simple_numeric:
        simple_numeric_check(clause->simple_numeric->type, define, compiler);
        break;
      case Define_Clause_Kind::variant:
        for (Field* member : fields_of(clause->variant->field_clauses)) {
          Type_defined_check(member->type, define->type, compiler);
        }
        break;
      default: break;
    }
  }
}

/// The program entry initialises every type that has an Initialize routine
/// of its own making (an external type brings its own).
void link_scan(Define_Declaration* define, Compiler& compiler) {
  if (Define_Declaration_is_enumeration(define) || Define_Declaration_is_simple(define) ||
      Define_Declaration_is_base_type(define) || Define_Declaration_is_registers(define)) {
    return;
  }
  compiler.scanned_types.push_back(define->type);
}

}  // namespace

void Define_Declaration_visit(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  switch (compiler.phase) {
    case Phase::source_find: source_find(define, compiler); return;
    case Phase::prefix_scan: prefix_scan(define, compiler); return;
    case Phase::zrh_scan: zrh_scan(define, compiler); return;
    case Phase::generate_emit: Define_Declaration_generate_emit(define, buffer, compiler); return;
    case Phase::h_typedefs_emit:
      named_types_check(define, compiler);
      Define_Declaration_h_typedefs_emit(define, buffer, compiler);
      return;
    case Phase::h_structs_emit: Define_Declaration_h_structs_emit(define, buffer, compiler); return;
    case Phase::h_externs_emit: Define_Declaration_h_externs_emit(define, buffer, compiler); return;
    case Phase::c_defines_emit: Define_Declaration_c_defines_emit(define, buffer, compiler); return;
    case Phase::link_scan: link_scan(define, compiler); return;
    default: return;
  }
}

bool Define_Declaration_is_enumeration(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::enumeration) ||
         define_has(define, Define_Clause_Kind::enumeration_prefix);
}

bool Define_Declaration_is_record(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::record);
}

bool Define_Declaration_is_variant(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::variant);
}

bool Define_Declaration_is_record_import(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::record_import);
}

bool Define_Declaration_is_registers(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::registers);
}

bool Define_Declaration_is_simple(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::simple) || define_has(define, Define_Clause_Kind::simple_numeric);
}

bool Define_Declaration_is_simple_numeric(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::simple_numeric);
}

bool Define_Declaration_is_external(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::external);
}

bool Define_Declaration_is_base_type(const Define_Declaration* define) {
  return define_has(define, Define_Clause_Kind::base_type);
}

Generate_Clause* Define_Declaration_generate(const Define_Declaration* define) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == Define_Clause_Kind::generate) return clause->generate;
  }
  return nullptr;
}
