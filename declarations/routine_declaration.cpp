// A routine declaration in every pass, its prototype, and the questions that
// the translation of calls asks about it.
#include "declarations/routine_declaration.h"

#include "base/arena.h"
#include "base/c_library_names.h"
#include "codegen/declaration_emit.h"
#include "compiler/compiler.h"
#include "compiler/define_c_name_check.h"
#include "declarations/external_prototype.h"
#include "declarations/type_defined.h"
#include "declarations/typed_name_object.h"
#include "syntax/root.h"
#include "syntax/type_items.h"

namespace {

/// The first clause of `kind`; nullptr if none.
Routine_Clause clause_find(Routine_Declaration* routine, Routine_Clause_Kind kind) {
  for (Routine_Clause clause : routine->routine_clauses) {
    if (clause->kind == kind) return clause;
  }
  return nullptr;
}

Returns_Clause* last_returns(Routine_Declaration* routine) {
  Returns_Clause* last = nullptr;
  for (Routine_Clause clause : routine->routine_clauses) {
    if (clause->kind == Routine_Clause_Kind::returns) last = clause->returns;
  }
  return last;
}

constexpr std::string_view several_results = "%t% returns %d% types; only one is supported";

/// Routine types inside `type` (an argument, local or result) with more
/// than one result.
void type_results_check(Type* type, Compiler& compiler) {
  if (type == nullptr || type->kind == Type_Kind::simple) return;
  if (type->kind == Type_Kind::parameterized) {
    for (Type* sub_type : type_items(type->parameterized->sub_types)) type_results_check(sub_type, compiler);
    return;
  }
  Node_List<Type> results = type_items(type->routine->return_types);
  if (results.size() > 1) compiler.log(Type::location_get(type), form(several_results, type, results.size()));
  for (Type* result : results) type_results_check(result, compiler);
  for (Type* argument : type_items(type->routine->takes_types)) type_results_check(argument, compiler);
}

/// The types a clause names: the results of a `returns` clause, the type of
/// an argument or a local, the target of a cast; none for the other clauses.
std::vector<Type*> clause_types(Routine_Clause clause) {
  switch (clause->kind) {
    case Routine_Clause_Kind::returns: {
      Node_List<Type> results = type_items(clause->returns->return_types);
      return {results.begin(), results.end()};
    }
    case Routine_Clause_Kind::take: return {clause->take->type};
    case Routine_Clause_Kind::take_import: return {clause->take_import->type};
    case Routine_Clause_Kind::local: return {clause->local->type};
    case Routine_Clause_Kind::scalar_cast: return {clause->scalar_cast->type};
    default: return {};
  }
}

/// Results are single values, in the routine's own `returns` clauses and in
/// the routine types it mentions: anything else is reported before any C
/// text is written.
void results_check(Routine_Declaration* routine, Compiler& compiler) {
  for (Routine_Clause clause : routine->routine_clauses) {
    std::vector<Type*> types = clause_types(clause);
    if (clause->kind == Routine_Clause_Kind::returns && types.size() > 1) {
      compiler.log(clause->returns->returns, form(several_results, routine->typed_name, types.size()));
    }
    for (Type* type : types) type_results_check(type, compiler);
  }
}

/// The types of the routine's arguments, results and locals exist, checked
/// before its prototype names them in C.
void types_defined_check(Routine_Declaration* routine, Compiler& compiler) {
  for (Routine_Clause clause : routine->routine_clauses) {
    for (Type* type : clause_types(clause)) Type_defined_check(type, routine->typed_name->type, compiler);
  }
}

/// The type a take clause gives its argument.
Type* take_type(Routine_Clause clause) {
  return clause->kind == Routine_Clause_Kind::take ? clause->take->type : clause->take_import->type;
}

/// A token made for the prototype, placed at the routine's name.
Token* token_synthesize(Routine_Declaration* routine, Lexeme lexeme, std::string_view value) {
  Token* name = routine->typed_name->name;
  return Token::create(name->file(), name->position(), lexeme, value);
}

/// Enters the C function that an `external` clause names among the names
/// that variables must not hide; a name of the C headers that is no
/// function (stdin, size_t, EOF) is reported.
void external_c_name_register(Routine_Declaration* routine, Compiler& compiler) {
  std::string_view external = Routine_Declaration_external(routine);
  compiler.external_c_name_add(external, routine->typed_name->name);
  if (is_c_library_no_function(external)) {
    compiler.log(routine->typed_name->name, form("%t% is external %s%, which the C headers declare as no function",
                                                 routine->typed_name, external));
  }
}

}  // namespace

void Routine_Declaration_visit(Routine_Declaration* routine, std::string& buffer, Compiler& compiler) {
  if (compiler.phase == Phase::h_externs_emit) {
    types_defined_check(routine, compiler);
    External_prototype_check(routine, compiler);
  }
  bool tracing = compiler.tracing;
  compiler.tracing = true;
  switch (compiler.phase) {
    case Phase::zrh_scan:
      results_check(routine, compiler);
      compiler.typed_name_insert(routine->typed_name, Typed_Name_Object_create(routine), routine->typed_name->name,
                                 "visit@Routine_Declaration");
      external_c_name_register(routine, compiler);
      if (Routine_Declaration_external(routine).empty()) runtime_header_c_name_check(routine->typed_name, compiler);
      break;
    case Phase::h_externs_emit: Routine_Declaration_h_externs_emit(routine, buffer, compiler); break;
    case Phase::c_emit: Routine_Declaration_c_emit(routine, buffer, compiler); break;
    default: break;
  }
  compiler.tracing = tracing;
}

Type* Routine_Declaration_prototype_extract(Routine_Declaration* routine) {
  if (routine->prototype != nullptr) return routine->prototype;
  Arena_Lasting_Scope lasting;  // kept for every later use
  auto* prototype = arena_new<Routine_Type>();
  prototype->open_bracket = token_synthesize(routine, Lexeme::open_bracket, "[");
  // The results are the returns clause's own list: types are never changed once made.
  Returns_Clause* returns = last_returns(routine);
  prototype->return_types = returns != nullptr ? returns->return_types : arena_new<Comma_Separated<Type>>();
  prototype->less_than_or_equal = token_synthesize(routine, Lexeme::less_than_or_equal, "<=");
  prototype->takes_types = arena_new<Comma_Separated<Type>>();
  std::vector<Token*> commas;
  std::vector<Type*> takes;
  for (Routine_Clause clause : Routine_Declaration_take_clauses_extract(routine)) {
    if (!takes.empty()) commas.push_back(token_synthesize(routine, Lexeme::comma, ","));
    takes.push_back(take_type(clause));
  }
  prototype->takes_types->commas = node_list_make(commas);
  prototype->takes_types->sub_types = node_list_make(takes);
  prototype->close_bracket = token_synthesize(routine, Lexeme::close_bracket, "]");
  auto* type = arena_new<Type>();
  type->kind = Type_Kind::routine;
  type->routine = prototype;
  routine->prototype = type;
  return type;
}

bool Routine_Declaration_compatible(Routine_Declaration* routine1, Routine_Declaration* routine2) {
  if (!Typed_Name::equal(routine1->typed_name, routine2->typed_name) ||
      !Type::equal(Routine_Declaration_prototype_extract(routine1), Routine_Declaration_prototype_extract(routine2))) {
    return false;
  }
  Routine_Clause external1 = clause_find(routine1, Routine_Clause_Kind::external);
  Routine_Clause external2 = clause_find(routine2, Routine_Clause_Kind::external);
  // Two bodies for one routine clash; a body beside the declaration of its
  // external C function does not.
  if (external1 == nullptr || external2 == nullptr) return external1 != external2;
  return Token::equal(external1->external->name, external2->external->name);
}

std::string_view Routine_Declaration_external(Routine_Declaration* routine) {
  Routine_Clause clause = clause_find(routine, Routine_Clause_Kind::external);
  return clause == nullptr ? std::string_view() : clause->external->name->value();
}

std::string_view Routine_Declaration_interrupt(Routine_Declaration* routine) {
  Routine_Clause clause = clause_find(routine, Routine_Clause_Kind::interrupt);
  return clause == nullptr ? std::string_view() : clause->interrupt->name->value();
}

Type* Routine_Declaration_scalar_cast(Routine_Declaration* routine) {
  Routine_Clause clause = clause_find(routine, Routine_Clause_Kind::scalar_cast);
  return clause == nullptr ? nullptr : clause->scalar_cast->type;
}

bool Routine_Declaration_c_array_access(Routine_Declaration* routine) {
  return clause_find(routine, Routine_Clause_Kind::c_array_access) != nullptr;
}

std::vector<Routine_Clause> Routine_Declaration_take_clauses_extract(Routine_Declaration* routine) {
  std::vector<Routine_Clause> takes;
  for (Routine_Clause clause : routine->routine_clauses) {
    if (clause->kind == Routine_Clause_Kind::take || clause->kind == Routine_Clause_Kind::take_import) {
      takes.push_back(clause);
    }
  }
  return takes;
}

Type* Routine_Declaration_return_type(Routine_Declaration* routine) {
  Returns_Clause* returns = last_returns(routine);
  if (returns == nullptr) return nullptr;
  Node_List<Type> types = type_items(returns->return_types);
  return types.empty() ? nullptr : types.front();
}

bool Routine_Declaration_is_parameter(Routine_Declaration* routine, Type* type) {
  return Type::is_parameter(type, routine->typed_name->type);
}
