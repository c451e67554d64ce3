// Copies of types: new records for the structure, shared tokens.
#include "base/arena.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

/// The same commas, a copy of every item.
Comma_Separated<Type>* copy_list(const Comma_Separated<Type>* list) {
  auto* copy = arena_new<Comma_Separated<Type>>();
  Comma_Separated<Type>::copy_to(copy, type_list(list), Type::copy);
  return copy;
}

}  // namespace

Type* Type::copy(Type* type) {
  if (type == nullptr) return nullptr;
  auto* copy = arena_new<Type>();
  copy->kind = type->kind;
  switch (type->kind) {
    case Type_Kind::simple: copy->simple = type->simple; break;
    case Type_Kind::parameterized: copy->parameterized = Parameterized_Type::copy(type->parameterized); break;
    case Type_Kind::routine: copy->routine = Routine_Type::copy(type->routine); break;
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
