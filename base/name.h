#pragma once
// Interned names: one small number per distinct spelling, so that tokens
// hold three bytes of their text and tables compare and hash numbers.
#include <cstdint>
#include <string_view>
#include <vector>

/// A spelling, by its number in the table of every spelling seen. Equal
/// spellings have equal numbers; the text lives until exit. The number takes
/// three bytes, so that a token is eight: a program has millions of tokens,
/// and at most `limit` spellings.
struct Name {
  /// The number of spellings a run can hold, the empty one included.
  static constexpr std::uint32_t limit = std::uint32_t{1} << 24;

  constexpr Name() = default;
  /// The spelling of number `id` (below `limit`).
  constexpr explicit Name(std::uint32_t id)
      : bytes_{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id >> 16)} {
  }

  /// The number; 0 is the empty spelling.
  constexpr std::uint32_t id() const {
    return std::uint32_t{bytes_[0]} | std::uint32_t{bytes_[1]} << 8 | std::uint32_t{bytes_[2]} << 16;
  }

  /// The name of `text`, entered when it is new. The table keeps `text`
  /// itself, so it must outlive the run (a slice of a file's contents);
  /// `intern_copy` is for text that does not.
  static Name intern(std::string_view text);
  /// The same, with a copy of `text` in the arena when it is new.
  static Name intern_copy(std::string_view text);

  /// The name of `text` when it was entered before; `absent` otherwise,
  /// which no table holds.
  static Name find(std::string_view text);
  static const Name absent;

  /// The spelling.
  std::string_view text() const { return spellings[id()]; }

  friend constexpr bool operator==(Name name1, Name name2) { return name1.id() == name2.id(); }

  /// Every spelling by number (`absent` has none).
  static std::vector<std::string_view> spellings;

 private:
  std::uint8_t bytes_[3] = {0, 0, 0};
};

static_assert(sizeof(Name) == 3, "a token holds a name beside its place and lexeme in eight bytes");

inline constexpr Name Name::absent{Name::limit - 1};

/// Names as keys of standard tables: the number is hash enough.
struct Name_Hash {
  std::size_t operator()(Name name) const { return name.id(); }
};
