// Types spelled in C: declarations of fields, arguments, locals and results,
// and the casts of generated calls.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "base/fail.h"
#include "base/form.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

/// " name", or nothing for no name.
std::string declarator(std::string_view name) { return name.empty() ? std::string() : " " + std::string(name); }

/// The items spelled by `spell` in parentheses, joined by ", "; "(void)" for none.
template <typename Spell>
std::string arguments_spell(const Comma_Separated<Type>* list, Spell spell) {
  const auto& items = type_items(list);
  if (items.empty()) return "(void)";
  std::string text = "(";
  for (std::size_t i = 0; i < items.size(); i++) {
    if (i > 0) text += ", ";
    text += spell(items[i]);
  }
  return text + ")";
}

/// The routine type declared as `name`: "(*name)(arguments)" inside the
/// declaration of its result, so that a result that is itself a routine type
/// wraps it as C reads it: "R (*(*name)(A))(B)" for [[R <= B] <= A].
/// `declare` spells a result type around a declarator.
template <typename Spell, typename Declare>
std::string routine_declare(const Routine_Type* routine, std::string_view name, Spell spell, Declare declare) {
  std::string inner = "(*" + std::string(name) + ")" + arguments_spell(routine->takes_types, spell);
  const auto& results = type_items(routine->return_types);
  if (results.empty()) return "void " + inner;
  ZRCC_ASSERT(results.size() == 1);
  return declare(results[0], inner);
}

}  // namespace

void Type_Context::simple_type_changed(std::string_view name) {
  if (!actual_types_read.contains(name)) return;
  actual_types.clear();
  actual_types_read.clear();
}

/// A definition that leads back to a name already passed stops the walk, so
/// circular definitions cannot hang the compiler; such a walk is not
/// remembered, as its end depends on where it started.
Type* Type::actual_type(Type* type, const Type_Context& context) {
  std::vector<std::string_view> passed;
  std::unordered_set<std::string_view> circle;
  while (type != nullptr && type->kind != Type_Kind::routine) {
    std::string_view name = base_name(type);
    Type* next = context.simple_type_lookup(base_key(type));
    // Most types stand for themselves, and their walk allocates nothing.
    if (next == nullptr) break;
    if (auto known = context.actual_types.find(name); known != context.actual_types.end()) {
      type = known->second;
      break;
    }
    if (!circle.insert(name).second) return type;
    passed.push_back(name);
    type = next;
  }
  if (passed.empty()) return type;
  for (std::string_view name : passed) {
    context.actual_types.emplace(name, type);
    context.actual_types_read.insert(name);
  }
  if (type != nullptr && type->kind != Type_Kind::routine) context.actual_types_read.insert(base_name(type));
  return type;
}

std::string_view Type::c_base_name(Type* type, const Type_Context& context) {
  ZRCC_ASSERT(type != nullptr);
  if (type->kind != Type_Kind::simple) return base_name(type);
  return base_name(actual_type(type, context));
}

std::string Type::c_type(Type* type, Type* parameters_type, std::string_view argument_name,
                         const Type_Context& context) {
  if (type == nullptr) return "void" + declarator(argument_name);
  type = actual_type(type, context);
  std::string name(argument_name);
  switch (type->kind) {
    case Type_Kind::simple:
      if (is_parameter(type, parameters_type)) return "void *" + name;
      return std::string(type->simple->value()) + declarator(name);
    case Type_Kind::parameterized: return std::string(type->parameterized->name->value()) + declarator(name);
    case Type_Kind::routine: break;
  }
  // A part that substitution put in place of a type parameter is a word, as
  // the routine that the value came from takes or returns it: a routine
  // field of a generic record, read from an instance, holds such a pointer.
  auto spell = [&](Type* item) {
    return item != nullptr && item->replaced ? std::string("void *") : c_type(item, parameters_type, "", context);
  };
  auto declare = [&](Type* result, const std::string& inner) {
    Type* actual = result == nullptr || result->replaced ? nullptr : actual_type(result, context);
    if (actual != nullptr && actual->kind == Type_Kind::routine) return c_type(actual, parameters_type, inner, context);
    return spell(result) + " " + inner;
  };
  return routine_declare(type->routine, name, spell, declare);
}

namespace {

/// A type as a cast of a generated call spells it, declaring `name`.
std::string replaced_declare(Type* type, std::string_view name) {
  if (type == nullptr) return "void" + declarator(name);
  switch (type->kind) {
    case Type_Kind::simple: return (type->replaced ? "void *" : std::string(type->simple->value())) + declarator(name);
    case Type_Kind::parameterized:
      return (type->replaced ? "void *" : std::string(type->parameterized->name->value())) + declarator(name);
    case Type_Kind::routine: break;
  }
  auto declare = [](Type* result, const std::string& inner) {
    if (result != nullptr && !result->replaced && result->kind == Type_Kind::routine) {
      return replaced_declare(result, inner);
    }
    return replaced_declare(result, "") + " " + inner;
  };
  return routine_declare(
      type->routine, name, [](Type* item) { return replaced_declare(item, ""); }, declare);
}

}  // namespace

std::string Type::replaced_c_type(Type* type) { return replaced_declare(type, ""); }
