// Copies of types: new records for the structure, shared tokens. A part
// that carries no replaced mark is shared too: a copy of it would be the same
// in every way, and no type is changed once made.
#include <algorithm>

#include "base/arena.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

bool list_carries_mark(const Comma_Separated<Type>* list) {
  return std::ranges::any_of(type_items(list), Type::carries_mark);
}

/// The same commas, a copy of every item.
Comma_Separated<Type>* copy_list(const Comma_Separated<Type>* list) {
  auto* copy = arena_new<Comma_Separated<Type>>();
  Comma_Separated<Type>::copy_to(copy, type_list(list), Type::copy);
  return copy;
}

}  // namespace

bool Type::carries_mark(Type* type) {
  if (type == nullptr) return false;
  if (type->replaced) return true;
  switch (type->kind) {
    case Type_Kind::simple: return false;
    case Type_Kind::parameterized: return list_carries_mark(type->parameterized->sub_types);
    case Type_Kind::routine: break;
  }
  return list_carries_mark(type->routine->return_types) || list_carries_mark(type->routine->takes_types);
}

Type* Type::copy(Type* type) {
  if (type == nullptr) return nullptr;
  auto* copy = arena_new<Type>();
  copy->kind = type->kind;
  switch (type->kind) {
    case Type_Kind::simple: copy->simple = type->simple; break;
    case Type_Kind::parameterized:
      copy->parameterized = list_carries_mark(type->parameterized->sub_types)
                                ? Parameterized_Type::copy(type->parameterized)
                                : type->parameterized;
      break;
    case Type_Kind::routine:
      copy->routine = list_carries_mark(type->routine->return_types) || list_carries_mark(type->routine->takes_types)
                          ? Routine_Type::copy(type->routine)
                          : type->routine;
      break;
  }
  return copy;
}
Parameterized_Type* Parameterized_Type::copy(Parameterized_Type* type) {
  auto* copy = arena_new<Parameterized_Type>(*type);
  copy->sub_types = copy_list(type->sub_types);
  return copy;
}

Routine_Type* Routine_Type::copy(Routine_Type* type) {
  auto* copy = arena_new<Routine_Type>(*type);
  copy->return_types = copy_list(type->return_types);
  copy->takes_types = copy_list(type->takes_types);
  return copy;
}
