#pragma once
// The items of a list or block field of a node.
#include <span>

/// An array in the arena, sized once when the list has been parsed.
template <typename T>
using Node_List = std::span<T* const>;
