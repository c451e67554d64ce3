#include "declarations/external_prototype.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "base/c_library_prototypes.h"
#include "base/form.h"
#include "compiler/compiler.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

std::string canonical_type(Type* type, Type* owner, Compiler& compiler);

/// A routine type's C pointer to a function, spelt as its result and
/// argument types are: "" when one of them is none of the C library's.
std::string routine_pointer_type(Type* type, Type* owner, Compiler& compiler) {
  Node_List<Type> results = type_items(type->routine->return_types);
  std::string text = canonical_type(results.empty() ? nullptr : results[0], owner, compiler);
  if (text.empty()) return "";
  std::string arguments;
  for (Type* argument : type_items(type->routine->takes_types)) {
    std::string spelt = canonical_type(argument, owner, compiler);
    if (spelt.empty()) return "";
    form_append(arguments, arguments.empty() ? "%s%" : ", %s%", spelt);
  }
  return form("%s% (*)(%s%)", text, arguments.empty() ? "void" : arguments);
}

/// The canonical C type of a type of the language where the C library can
/// have it: the headers' type names (the runtime's), a type parameter's `void *`, no
/// result's `void`. Any other type is a pointer to a structure of the
/// program, or a type that only the program's C names: none of the C
/// library's, "" here.
std::string canonical_type(Type* type, Type* owner, Compiler& compiler) {
  if (type == nullptr) return "void";
  if (Type::is_routine(type)) return routine_pointer_type(type, owner, compiler);
  std::string text = Type::c_type(type, owner, "", compiler.type_context);
  if (text == "void *") return text;
  return std::string(c_library_type(text));
}

/// A C declaration's text in the canonical spelling: words apart by one
/// blank, the stars of a pointer together after a blank, and no `restrict`
/// (which C leaves out when it compares prototypes).
std::string spelling_normalise(std::string_view text) {
  std::string result;
  bool after_star = false;
  std::size_t at = 0;
  while (at < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) {
      at++;
      continue;
    }
    if (text[at] == '*') {
      result += after_star ? "*" : " *";
      after_star = true;
      at++;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && text[end] != '*' && !std::isspace(static_cast<unsigned char>(text[end]))) end++;
    std::string_view word = text.substr(at, end - at);
    at = end;
    if (word == "restrict") continue;
    if (!result.empty()) result += ' ';
    result += word;
    after_star = false;
  }
  if (result.starts_with(' ')) result.erase(0, 1);
  return result;
}

/// The same, each type name of the table (size_t, FILE, In_Stream) spelt
/// as the type it names.
std::string canonical_spelling(std::string_view text) {
  std::string named;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) end++;
    if (end == at) {
      named += text[at++];
      continue;
    }
    std::string_view word = text.substr(at, end - at);
    std::string_view type = c_library_type(word);
    form_append(named, " %s% ", type.empty() ? word : type);
    at = end;
  }
  return spelling_normalise(named);
}

/// Whether a `takes_import` argument's literal C declaration, which may end
/// in the argument's name, declares an argument of type `wanted`.
bool import_is(std::string_view declaration, std::string_view wanted) {
  std::string text = canonical_spelling(declaration);
  if (text == wanted) return true;
  std::size_t blank = text.rfind(' ');
  return blank != std::string::npos && text.substr(0, blank) == wanted && text[blank + 1] != '*';
}

/// The argument types of a prototype of the table, apart.
std::vector<std::string_view> arguments_of(std::string_view arguments) {
  std::vector<std::string_view> result;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t at = 0; at < arguments.size(); at++) {
    if (arguments[at] == '(') depth++;
    if (arguments[at] == ')') depth--;
    if (arguments[at] == ',' && depth == 0) {
      result.push_back(arguments.substr(start, at - start));
      start = at + 2;
    }
  }
  if (!arguments.empty()) result.push_back(arguments.substr(start));
  return result;
}

bool prototype_is(Routine_Declaration* routine, const C_Library_Prototype& prototype, Compiler& compiler) {
  Type* owner = routine->typed_name->type;
  if (canonical_type(Routine_Declaration_return_type(routine), owner, compiler) != prototype.result) return false;
  std::vector<std::string_view> wanted = arguments_of(prototype.arguments);
  std::vector<Routine_Clause> takes = Routine_Declaration_take_clauses_extract(routine);
  if (takes.size() != wanted.size()) return false;
  for (std::size_t index = 0; index < takes.size(); index++) {
    Routine_Clause take = takes[index];
    bool same = take->kind == Routine_Clause_Kind::take_import
                    ? import_is(Token::string_convert_quiet(take->take_import->string, compiler), wanted[index])
                    : canonical_type(take->take->type, owner, compiler) == wanted[index];
    if (!same) return false;
  }
  return true;
}

}  // namespace

void External_prototype_check(Routine_Declaration* routine, Compiler& compiler) {
  std::string_view external = Routine_Declaration_external(routine);
  const C_Library_Prototype* prototype = c_library_prototype(external);
  if (prototype == nullptr || prototype_is(routine, *prototype, compiler)) return;
  std::string_view arguments = prototype->arguments.empty() ? "void" : prototype->arguments;
  compiler.log(routine->typed_name->name,
               form("%t% is external %s%, which the C headers declare with another prototype: %s% %s%(%s%)",
                    routine->typed_name, external, prototype->result, external, arguments));
}
