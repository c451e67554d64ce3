#pragma once
// Reading the type lists inside parameterized and routine types.
#include <vector>

#include "syntax/type.h"

/// The items of a type list; none for a missing list.
inline const std::vector<Type*>& type_items(const Comma_Separated<Type>* list) {
  static const std::vector<Type*> none;
  return list == nullptr ? none : list->sub_types;
}
