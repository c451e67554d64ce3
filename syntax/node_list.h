#pragma once
// The items of a list or block field of a node.
#include <span>
#include <vector>

#include "base/arena.h"

/// An array in the arena, sized once when the list has been parsed.
template <typename T>
using Node_List = std::span<T* const>;

/// A copy of `items` in the arena.
template <typename T>
Node_List<T> node_list_make(const std::vector<T*>& items) {
  return arena_copy(std::span<T* const>(items));
}
