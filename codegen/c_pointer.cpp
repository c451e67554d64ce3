/*
 * Decides whether a type's values are pointers in C. A type that is not simple counts at once; a
 * simple one is reduced to its C base name, which is compared with two fixed names and then looked
 * up among the definitions, where one pointer clause is enough.
 */
#include "codegen/c_pointer.h"

#include "compiler/compiler.h"
#include "syntax/define_clause.h"
#include "syntax/root.h"

namespace {

/// Whether a clause of a definition makes its C type a pointer.
bool clause_is_pointer(Define_Clause clause, Compiler& compiler) {
  switch (clause->kind) {
    case Define_Clause_Kind::record:
    case Define_Clause_Kind::variant: return true;
    case Define_Clause_Kind::base_type:
      return Token::string_convert_quiet(clause->base_type->string, compiler).find('*') != std::string::npos;
    case Define_Clause_Kind::record_import:
      return Token::string_convert_quiet(clause->record_import->string, compiler).find('*') != std::string::npos;
    default: return false;
  }
}

}  // namespace

bool Type_is_c_pointer(Type* type, Compiler& compiler) {
  if (type == nullptr) return false;
  if (type->kind != Type_Kind::simple) return true;
  // The base name sees through aliases, so an alias of String is answered as String is.
  std::string_view name = Type::c_base_name(type, compiler.type_context);
  if (name == "String" || name == "Pointer_Pointer") return true;
  const Define_Declaration* define = table_lookup(compiler.define_table, name);
  if (define == nullptr) return false;
  for (Define_Clause clause : define->define_clauses) {
    if (clause_is_pointer(clause, compiler)) return true;
  }
  return false;
}
