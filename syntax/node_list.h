#pragma once
// The items of a list or block field of a node.
#include <span>
#include <vector>

#include "base/arena.h"

/// How a list holds a node of type T: a record by its address; a variant
/// held in one word (see syntax/variant.inc) as that word.
template <typename T>
struct Node_Item {
  using type = T*;
};

/// An array in the arena, sized once when the list has been parsed.
template <typename T>
using Node_List = std::span<const typename Node_Item<T>::type>;

/// A copy of `items` in the arena.
template <typename Item>
std::span<const Item> node_list_make(const std::vector<Item>& items) {
  return arena_copy(std::span<const Item>(items));
}
