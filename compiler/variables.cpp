// The variables of the routine being translated: arguments and locals by
// name, and the compiler's own temporaries.
#include "base/arena.h"
#include "compiler/compiler.h"

Variable* Variable::create(std::string_view name, Type* type) {
  auto* variable = arena_new<Variable>();
  variable->name = name;
  variable->type = type;
  return variable;
}

// Enters a variable in both the ordered list and the name table. A name already present is
// reported at both places.
Variable* Compiler::variable_insert(std::string_view name, Type* type, bool is_argument) {
  if (Variable* existing = table_lookup(variable_table, name)) {
    log(Type::location_get(type), form("Variable/argument %vq% is already defined", name));
    log(Type::location_get(existing->type), form("Variable/argument %vq% previously defined here", name));
    // The caller gets the first definition, so the second type is dropped and neither the list nor
    // the table grows.
    return existing;
  }
  Variable* variable = Variable::create(name, type);
  variables.push_back(variable);
  variable_table.emplace(variable->name, variable);
  // Arguments are at level 0 from the start; a local gets its level in `variable_define`.
  if (is_argument) variable->level = 0;
  return variable;
}

namespace {

/// Whether `name` has the form of the temporaries' names, "t__" and digits.
bool is_temporary_name(std::string_view name) {
  constexpr std::string_view prefix = "t__";
  // The length test is needed because the digit search finds nothing wrong in a bare "t__". So
  // "t__12" matches, but "t__" and "t__1a" do not.
  if (name.size() <= prefix.size() || !name.starts_with(prefix)) return false;
  return name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

}  // namespace

// Checks a name taken from the source before entering it. `variable_temporary` does not come
// through here, so its own names are not reported.
Variable* Compiler::variable_insert(Token* name, Type* type, bool is_argument) {
  std::string_view text = name->value;
  if (is_temporary_name(text)) {
    log(name, form("Variable/argument %vq% has the name of a compiler temporary", text));
  } else if (define_table.contains(text) || scalar_table.contains(text)) {
    log(name, form("Variable/argument %vq% has the name of a type", text));
  }
  // A reported name is entered all the same, so that later lookups of it still succeed.
  return variable_insert(text, type, is_argument);
}

Variable* Compiler::variable_lookup(std::string_view name) const { return table_lookup(variable_table, name); }

void Compiler::variable_define(Variable* variable) {
  variable->level = level;
  defined_locals.push_back(variable);
}

// The number is the count of temporaries so far, so the first is t__0 and the third t__2. The
// returned reference points into the variable's own record, not into the list, and stays valid
// when the list grows.
const std::string& Compiler::variable_temporary(Type* type) {
  Variable* temporary = Variable::create(form("t__%d%", temporaries.size()), type);
  temporaries.push_back(temporary);
  return temporary->name;
}

void Compiler::variables_clear() {
  for (Variable* variable : variables) {
    // Erasing needs an entry that exists, so a name missing from the table is reported on standard
    // error and skipped.
    auto found = variable_table.find(variable->name);
    if (found == variable_table.end()) {
      std::fputs(form("Unable to delete variable %s%\n", variable->name).c_str(), stderr);
      continue;
    }
    variable_table.erase(found);
  }
}
