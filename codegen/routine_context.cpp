// The variables of the routine being translated (arguments and locals by
// name, and the compiler's own temporaries) and its block levels.
#include "codegen/routine_context.h"

#include <algorithm>
#include <utility>

#include "base/c_library_names.h"
#include "base/form.h"
#include "syntax/root.h"

// The deque only grows at its end, which leaves its elements in place, so the pointers kept in the
// lists and the table stay valid as long as the context.
Variable* Routine_Context::variable_make(std::string_view name, std::string c_name, Type* type) {
  Variable* variable = &variable_store.emplace_back();
  variable->name = name;
  variable->c_name = std::move(c_name);
  variable->type = type;
  return variable;
}

bool Routine_Context::is_generated_form(std::string_view name) const {
  if (name.ends_with("___k")) return true;
  // The search moves on by one character, so overlapping pairs are tried too: "A___b" is tested
  // with the prefixes "A" and "A_".
  for (std::size_t at = name.find("__"); at != std::string_view::npos; at = name.find("__", at + 1)) {
    std::string_view prefix = name.substr(0, at);
    if (prefix == "Zarn_C_C" || compiler.define_table.contains(prefix) || compiler.scalar_table.contains(prefix)) {
      return true;
    }
  }
  return false;
}

std::string Routine_Context::variable_c_name(std::string_view name) {
  if (is_c_renamed(name) || is_c_library_written(name) || is_generated_form(name) || external_c_name_seen(name)) {
    // A variable "x___k" becomes "x___k___k", which keeps it apart from a renamed "x".
    return form("%s%___k", name);
  }
  return std::string(name);
}

bool Routine_Context::external_c_name_seen(std::string_view name) {
  auto found = compiler.external_c_names.find(name);
  if (found == compiler.external_c_names.end()) return false;
  Module_Visibility& visibility = compiler.visibility;
  const Source* user = routine == nullptr ? nullptr : visibility.source_of(routine->typed_name->name->file(), compiler);
  // A source that can't be determined, for the routine or for the external's file, counts as
  // seeing the name: the variable then gets the suffix rather than risk hiding the external.
  return user == nullptr || std::ranges::any_of(found->second, [&](const File* file) {
           const Source* owner = visibility.source_of(file, compiler);
           return owner == nullptr || visibility.sees(user, owner, compiler);
         });
}

Variable* Routine_Context::variable_insert(std::string_view name, Type* type, bool is_argument) {
  return variable_enter(name, variable_c_name(name), type, is_argument);
}

Variable* Routine_Context::variable_enter(std::string_view name, std::string c_name, Type* type, bool is_argument) {
  // On a duplicate the new type, C name and argument flag are dropped, and the first variable
  // keeps its level.
  if (Variable* existing = table_lookup(variable_table, name)) {
    compiler.log(Type::location_get(type), form("Variable/argument %vq% is already defined", name));
    compiler.log(Type::location_get(existing->type), form("Variable/argument %vq% previously defined here", name));
    return existing;
  }
  Variable* variable = variable_make(name, std::move(c_name), type);
  variables.push_back(variable);
  variable_table.emplace(variable->name, variable);
  // Level 0 marks an argument for good: declarations_emit leaves such variables out, as the
  // signature declares them.
  if (is_argument) variable->level = 0;
  return variable;
}

namespace {

/// Whether `name` has the form of the temporaries' names, "t__" and digits.
bool is_temporary_name(std::string_view name) {
  constexpr std::string_view prefix = "t__";
  // The bare prefix must be ruled out here, since the digit search below would find nothing wrong
  // in an empty rest. "t__12" matches, "t__" and "t__1a" do not.
  if (name.size() <= prefix.size() || !name.starts_with(prefix)) return false;
  return name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

}  // namespace

Variable* Routine_Context::variable_insert(Token* name, Type* type, bool is_argument, bool is_import) {
  std::string_view text = name->value();
  if (is_temporary_name(text)) {
    compiler.log(name, form("Variable/argument %vq% has the name of a compiler temporary", text));
  } else if (compiler.define_table.contains(name->name) || compiler.scalar_table.contains(name->name)) {
    compiler.log(name, form("Variable/argument %vq% has the name of a type", text));
  }
  // A name reported above is entered all the same, so later lookups still find it.
  return variable_enter(text, is_import ? std::string(text) : variable_c_name(text), type, is_argument);
}

// Finds a variable whether or not its block is still open, because entries stay in the table;
// scope has to be read from its level. The result is null for an unknown name.
Variable* Routine_Context::variable_lookup(Name name) const { return table_lookup(variable_table, name); }

// Must be called inside a block opened by level_begin: at level 0 the local would pass for an
// argument and get no C declaration.
void Routine_Context::variable_define(Variable* variable) {
  variable->level = level;
  defined_locals.push_back(variable);
}

const std::string& Routine_Context::variable_temporary(Type* type) {
  // The number is the count of temporaries so far, giving t__0, t__1 and so on. Temporaries are
  // kept out of `variable_table`, so a lookup by name doesn't find them.
  std::string name = form("t__%d%", temporaries.size());
  Variable* temporary = variable_make(name, name, type);
  temporaries.push_back(temporary);
  return temporary->name;
}

void Routine_Context::level_begin() {
  ++level;
  ++c_indent;
  // With two locals already defined, 2 is stored here; the block's own locals then start at index
  // 2, and level_end cuts the list back to that size.
  block_starts.push_back(defined_locals.size());
}

void Routine_Context::level_end() {
  // Every level_end needs its level_begin; an unmatched one would wrap the unsigned counters and
  // read an empty stack.
  ZRCC_ASSERT(level != 0 && c_indent != 0 && !block_starts.empty());
  // Locals defined in the closing block are out of scope until defined again;
  // those of inner blocks were already put out when their blocks ended.
  std::size_t start = block_starts.back();
  block_starts.pop_back();
  for (std::size_t index = start; index < defined_locals.size(); ++index) {
    if (defined_locals[index]->level == level) defined_locals[index]->level = level_out_of_scope;
  }
  defined_locals.resize(start);
  // Lowered only after the loop, which compares against the level of the block being closed.
  --level;
  --c_indent;
}
