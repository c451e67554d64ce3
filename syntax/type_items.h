#pragma once
// Reading the type lists inside parameterized and routine types.
#include <vector>

#include "syntax/type.h"

/// A type list as stored; an empty list for one that was never made.
inline const Comma_Separated<Type>* type_list(const Comma_Separated<Type>* list) {
  static const Comma_Separated<Type> none;
  return list == nullptr ? &none : list;
}

/// The items of a type list.
inline Node_List<Type> type_items(const Comma_Separated<Type>* list) { return type_list(list)->sub_types; }
