#pragma once
// The whole-number types of the language by their C base names: the width
// and range that a value of each is held in.
#include <cstdint>
#include <string_view>

struct Type;
struct Type_Context;

/// A whole-number type: its width and the least and most values it holds.
struct Whole_Type {
  std::string_view name;
  unsigned bits;
  bool is_signed;
  std::int64_t least;
  std::uint64_t most;

  /// The whole-number type that `type` is stored as, or nullptr.
  static const Whole_Type* of(Type* type, const Type_Context& context);
  /// All ones in the type's width.
  std::uint64_t mask() const { return bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1; }
  /// Whether the type holds the value `value`, which is not negative. A
  /// hexadecimal number may write any bit pattern of the width, as in a
  /// number of the type itself.
  bool holds_positive(std::uint64_t value, bool hexadecimal) const;
};
