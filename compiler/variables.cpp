// The variables of the routine being translated: arguments and locals by
// name, and the compiler's own temporaries.
#include "compiler/compiler.h"
#include "lexer/arena.h"

Variable* Variable::create(std::string_view name, Type* type) {
  auto* variable = arena_new<Variable>();
  variable->name = name;
  variable->type = type;
  return variable;
}

Variable* Compiler::variable_insert(std::string_view name, Type* type, bool is_argument) {
  if (Variable* existing = table_lookup(variable_table, name)) {
    log(Type::location_get(type), form("Variable/argument %vq% is already defined", name));
    log(Type::location_get(existing->type), form("Variable/argument %vq% previously defined here", name));
    return existing;
  }
  Variable* variable = Variable::create(name, type);
  variables.push_back(variable);
  variable_table.emplace(variable->name, variable);
  if (is_argument) variable->level = 0;
  return variable;
}

Variable* Compiler::variable_lookup(std::string_view name) const { return table_lookup(variable_table, name); }

void Compiler::variable_define(Variable* variable) {
  variable->level = level;
  defined_locals.push_back(variable);
}

const std::string& Compiler::variable_temporary(Type* type) {
  Variable* temporary = Variable::create(form("t__%d%", temporaries.size()), type);
  temporaries.push_back(temporary);
  return temporary->name;
}

void Compiler::variables_clear() {
  for (Variable* variable : variables) {
    auto found = variable_table.find(variable->name);
    if (found == variable_table.end()) {
      std::fputs(form("Unable to delete variable %s%\n", variable->name).c_str(), stderr);
      continue;
    }
    variable_table.erase(found);
  }
}
