#include "compiler/define_c_name_check.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "base/c_library_names.h"
#include "base/escape.h"
#include "base/form.h"
#include "base/runtime_header_names.h"
#include "compiler/compiler.h"
#include "syntax/root.h"

namespace {

bool has_clause(const Define_Declaration* define, std::initializer_list<Define_Clause_Kind> kinds) {
  return std::ranges::any_of(define->define_clauses, [kinds](Define_Clause clause) {
    return std::ranges::find(kinds, clause->kind) != kinds.end();
  });
}

/// The keywords that name a C type alone.
bool is_c_type_keyword(std::string_view name) {
  static constexpr std::string_view type_keywords[] = {"_Bool", "char",   "double", "float",    "int",
                                                       "long",  "signed", "short",  "unsigned", "void"};
  return std::ranges::find(type_keywords, name) != std::end(type_keywords);
}

bool is_lower_case(std::string_view name) {
  return std::ranges::none_of(name, [](char character) { return character >= 'A' && character <= 'Z'; });
}

/// The message for a type of C name `name` that C cannot take, or "". Only
/// a type that the header declares by its name can clash with the C
/// library, and only one with object routines has variables named after it.
std::string_view c_name_problem(std::string_view name, bool is_external, bool declared, bool has_routines) {
  if (is_c_keyword(name)) return "Type %t% is named like a C keyword, which C cannot take for a type name";
  if (!is_external && is_c_implementation_name(name)) {
    return "Type %t% is named as C keeps names for its compilers and libraries (__, or _ and a capital)";
  }
  if (declared && is_c_library_name(name)) {
    return "Type %t% is named like a name of the C library, which the C of every module declares";
  }
  if (has_routines && is_lower_case(name)) {
    return "Type %t% is named in lower case, which C cannot tell from the variables named after it";
  }
  return "";
}

/// Whether a definition of C name `c_name` clashes with the runtime's C
/// header, which every module includes: without the runtime's own
/// declarations nothing else defines its names.
/// (The runtime declares its module as an external type: a program's own
/// record of that name is no runtime.)
bool defines_runtime_header_name(std::string_view c_name, const Compiler& compiler) {
  const Define_Declaration* runtime = table_lookup(compiler.define_table, "Zarn_C");
  bool has_runtime = runtime != nullptr && has_clause(runtime, {Define_Clause_Kind::external});
  return !has_runtime && is_runtime_header_name(c_name);
}

void c_name_report(Type* type, bool is_external, bool declared, bool has_routines, Compiler& compiler) {
  std::string_view problem = c_name_problem(Type::base_name(type), is_external, declared, has_routines);
  if (!problem.empty()) compiler.log(Type::location_get(type), form(problem, type));
}

}  // namespace

void define_c_name_check(Define_Declaration* define, Compiler& compiler) {
  using enum Define_Clause_Kind;
  // An external type is one that C code defines, an object type with its
  // null and initial objects: C's own types (char, double) are none, and
  // the language reaches C's numbers through its own types.
  bool is_external = has_clause(define, {external});
  if (is_external && is_c_type_keyword(Type::base_name(define->type))) {
    compiler.log(
        Type::location_get(define->type),
        form("Type %t% is named like a C type keyword, which no C code can define as an external type", define->type));
    return;
  }
  bool has_routines =
      !is_external && has_clause(define, {record, variant, enumeration, enumeration_prefix, record_import});
  // A macro of the headers (NULL, EOF) names no type, not even an external one.
  bool declared = has_routines || (!is_external && has_clause(define, {registers, simple_numeric, base_type})) ||
                  (is_external && is_c_library_macro(Type::base_name(define->type)));
  c_name_report(define->type, is_external, declared, has_routines, compiler);
  // Without the runtime's declarations, its C header still declares its
  // types, which only an external type or a scalar may stand in for.
  // Its Initialize routine too: a record named Zarn_C would define the
  // runtime module's own.
  std::string initialize = form("%s%__Initialize", Type::base_name(define->type));
  if (has_routines && defines_runtime_header_name(Type::base_name(define->type), compiler)) {
    compiler.log(Type::location_get(define->type),
                 form("Type %t% is named like a name of the runtime's C header, which the C of every module includes",
                      define->type));
  } else if (has_routines && defines_runtime_header_name(initialize, compiler)) {
    compiler.log(
        Type::location_get(define->type),
        form("Type %t% has the C routine %s%, which the runtime's C header declares", define->type, initialize));
  }
  // A new object's routine keeps it in a variable named after the type in
  // lower case, beside its declaration of the C library's malloc.
  if (!is_external && has_clause(define, {record, variant, record_import}) &&
      form("%l%", Type::base_name(define->type)) == "malloc") {
    compiler.log(Type::location_get(define->type),
                 form("Type %t% is named like malloc in lower case, which its new routine calls", define->type));
  }
  // A variant's tag type is an enumeration of its own.
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == variant) c_name_report(clause->variant->kind_type, false, true, true, compiler);
  }
}

void runtime_header_c_name_check(Typed_Name* typed_name, Compiler& compiler) {
  std::string c_name = form("%s%__%s%", Type::base_name(typed_name->type), typed_name->name->value());
  if (defines_runtime_header_name(c_name, compiler)) {
    compiler.log(typed_name->name,
                 form("%t% has the C name %s%, which the runtime's C header declares", typed_name, c_name));
  }
}

std::string_view define_own_c_name(const Define_Declaration* define, std::string_view name) {
  using enum Define_Clause_Kind;
  if (has_clause(define, {external})) return "";
  bool is_structure = has_clause(define, {record, variant});
  if (!is_structure && !has_clause(define, {record_import, enumeration, enumeration_prefix})) return "";
  if (name == "erase") return "erase routine";
  if (name == "Initialize") return "Initialize routine";
  if (is_structure && name == "Initial") return "initial object";
  return "";
}
