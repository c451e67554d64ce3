// Substitution of type parameters: a routine declared for `Array[Element]`
// applies to `Array[String]` with String in place of Element.
#include <cstddef>
#include <cstdio>

#include "base/arena.h"
#include "base/form.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

/// The shapes must agree: both parameterized with as many arguments. On a
/// mismatch the message is logged and false returned.
bool shapes_agree(Type* formal_type, Type* actual_type, Token* location, Type_Context& context) {
  if (!Type::is_parameterized(formal_type)) {
    if (Type::is_parameterized(actual_type)) {
      context.log(location, form("%t% is parameterized and %t% is not", actual_type, formal_type));
    }
    return false;
  }
  if (!Type::is_parameterized(actual_type)) {
    context.log(location, form("%t% is Parameterized and %t% is not", formal_type, actual_type));
    return false;
  }
  std::size_t formal_count = type_items(formal_type->parameterized->sub_types).size();
  std::size_t actual_count = type_items(actual_type->parameterized->sub_types).size();
  if (formal_count != actual_count) {
    context.log(location, form("Parameter count mismatch %t% (%d%) != %t% (%d%)", formal_type, formal_count,
                               actual_type, actual_count));
    return false;
  }
  return true;
}

/// `list` with every item replaced; `list` itself when no item changes.
Comma_Separated<Type>* replace_list(Comma_Separated<Type>* list, Type* formal_type, Type* actual_type, Token* location,
                                    std::uint32_t level, Type_Context& context) {
  if (list == nullptr) return nullptr;
  std::vector<Type*> items;
  bool changed = false;
  for (Type* item : list->sub_types) {
    Type* replacement = Type::replace(item, formal_type, actual_type, location, level + 1, context);
    changed |= replacement != item;
    items.push_back(replacement);
  }
  if (!changed) return list;
  auto* replaced = arena_new<Comma_Separated<Type>>(*list);
  replaced->sub_types = node_list_make(items);
  return replaced;
}

/// Both shapes agree: the substitution proper. A type that changes is made
/// anew, from new records up to the changed parts; an unchanged part is
/// shared when it carries no replaced mark, and copied without its marks
/// otherwise, so the result never carries the marks of `type`.
Type* substitute(Type* type, Type* formal_type, Type* actual_type, Token* location, std::uint32_t level,
                 Type_Context& context) {
  if (type == nullptr) return nullptr;
  if (type->kind == Type_Kind::simple) {
    const auto& formals = type_items(formal_type->parameterized->sub_types);
    const auto& actuals = type_items(actual_type->parameterized->sub_types);
    for (std::size_t i = 0; i < formals.size(); i++) {
      if (!Type::equal(formals[i], type)) continue;
      Type* replacement = Type::copy(actuals[i]);
      replacement->replaced = true;
      return replacement;
    }
    return type;
  }
  Type* unmarked = Type::carries_mark(type) ? Type::copy(type) : type;
  auto replace = [&](Comma_Separated<Type>* list) {
    return replace_list(list, formal_type, actual_type, location, level, context);
  };
  if (type->kind == Type_Kind::parameterized) {
    Comma_Separated<Type>* sub_types = replace(unmarked->parameterized->sub_types);
    if (sub_types == unmarked->parameterized->sub_types) return unmarked;
    auto* result = arena_new<Type>(*unmarked);
    result->parameterized = arena_new<Parameterized_Type>(*unmarked->parameterized);
    result->parameterized->sub_types = sub_types;
    return result;
  }
  Comma_Separated<Type>* return_types = replace(unmarked->routine->return_types);
  Comma_Separated<Type>* takes_types = replace(unmarked->routine->takes_types);
  if (return_types == unmarked->routine->return_types && takes_types == unmarked->routine->takes_types) {
    return unmarked;
  }
  auto* result = arena_new<Type>(*unmarked);
  result->routine = arena_new<Routine_Type>(*unmarked->routine);
  result->routine->return_types = return_types;
  result->routine->takes_types = takes_types;
  return result;
}

void trace_write(const std::string& text) { std::fputs(text.c_str(), stderr); }

}  // namespace

Type* Type::replace(Type* type, Type* formal_type, Type* actual_type, Token* location, std::uint32_t level,
                    Type_Context& context) {
  bool tracing = context.tracing();
  if (tracing) trace_write(form("%p%=>replace@Type(t:%t%, f:%t%, a:%t%)\n", level, type, formal_type, actual_type));
  Type* result = type;
  if (shapes_agree(formal_type, actual_type, location, context)) {
    result = substitute(type, formal_type, actual_type, location, level, context);
  }
  if (tracing) {
    trace_write(form("%p%<=replace@Type(t:%t%, f:%t%, a:%t%) => %t%\n", level, type, formal_type, actual_type, result));
  }
  return result;
}
