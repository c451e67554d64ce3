#pragma once
// Storage for objects that live until the compiler exits: tokens, files,
// messages. Allocation is a pointer bump in large blocks; nothing is freed,
// and every block stays reachable, so leak checkers see no loss.
//
// One step may take its records from a scratch region instead, freed when
// the step ends: the C function of a routine is written from types and
// copies that no later routine reads.
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <utility>

/// `size` bytes aligned to `alignment` (a power of two up to alignof(max_align_t)).
void* arena_allocate(std::size_t size, std::size_t alignment);

/// A new T in the arena; its destructor never runs.
template <typename T, typename... Arguments>
T* arena_new(Arguments&&... arguments) {
  return new (arena_allocate(sizeof(T), alignof(T))) T(std::forward<Arguments>(arguments)...);
}

/// A copy of `items` in the arena.
template <typename T>
std::span<const T> arena_copy(std::span<const T> items) {
  auto* copy = static_cast<T*>(arena_allocate(items.size_bytes(), alignof(T)));
  std::uninitialized_copy(items.begin(), items.end(), copy);
  return {copy, items.size()};
}

/// While one lives, the arena's objects come from the scratch region, which
/// is emptied when it ends. Scopes do not nest.
class Arena_Scratch_Scope {
 public:
  Arena_Scratch_Scope();
  ~Arena_Scratch_Scope();
  Arena_Scratch_Scope(const Arena_Scratch_Scope&) = delete;
  Arena_Scratch_Scope& operator=(const Arena_Scratch_Scope&) = delete;
};

/// While one lives, the arena's objects last until exit again, inside a
/// scratch scope too: for what is kept beyond the step (messages, tokens,
/// the records that tables and caches point to).
class Arena_Lasting_Scope {
 public:
  Arena_Lasting_Scope();
  ~Arena_Lasting_Scope();
  Arena_Lasting_Scope(const Arena_Lasting_Scope&) = delete;
  Arena_Lasting_Scope& operator=(const Arena_Lasting_Scope&) = delete;

 private:
  bool was_scratch_;
};
