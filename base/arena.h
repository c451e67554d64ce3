#pragma once
// Storage for objects that live until the compiler exits: tokens, files,
// messages. Allocation is a pointer bump in large blocks; nothing is freed,
// and every block stays reachable, so leak checkers see no loss.
#include <cstddef>
#include <new>
#include <utility>

/// `size` bytes aligned to `alignment` (a power of two up to alignof(max_align_t)).
void* arena_allocate(std::size_t size, std::size_t alignment);

/// A new T in the arena; its destructor never runs.
template <typename T, typename... Arguments>
T* arena_new(Arguments&&... arguments) {
  return new (arena_allocate(sizeof(T), alignof(T))) T(std::forward<Arguments>(arguments)...);
}
