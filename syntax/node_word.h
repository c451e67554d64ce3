#pragma once
// A node held in one word: its kind in the top byte, beside the address of
// its record or token, which user-space addresses leave free.
#include <cstdint>
#include <cstring>

#include "base/fail.h"

namespace node_word {

constexpr unsigned kind_shift = 56;
constexpr std::uintptr_t address_mask = (std::uintptr_t{1} << kind_shift) - 1;

/// The word of a node of `kind` at `node`.
inline std::uintptr_t make(std::uint8_t kind, const void* node) {
  auto address = reinterpret_cast<std::uintptr_t>(node);
  ZRCC_ASSERT((address & ~address_mask) == 0);
  return address | std::uintptr_t{kind} << kind_shift;
}

/// The kind of the node in `word`.
inline std::uint8_t kind(std::uintptr_t word) { return static_cast<std::uint8_t>(word >> kind_shift); }

/// Stores the address in `word` as the pointer `*to`, whichever member of a
/// union of pointers it is.
template <typename Pointer>
void address_store(std::uintptr_t word, Pointer* to) {
  static_assert(sizeof(Pointer) == sizeof(std::uintptr_t));
  std::uintptr_t address = word & address_mask;
  std::memcpy(to, &address, sizeof address);
}

}  // namespace node_word
