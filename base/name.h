#pragma once
// Interned names: one small number per distinct spelling, so that tokens
// hold four bytes of their text and tables compare and hash numbers.
#include <cstdint>
#include <string_view>
#include <vector>

/// A spelling, by its number in the table of every spelling seen. Equal
/// spellings have equal numbers; the text lives until exit.
struct Name {
  std::uint32_t id = 0;  ///< 0 is the empty spelling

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
  std::string_view text() const { return spellings[id]; }

  friend bool operator==(Name name1, Name name2) { return name1.id == name2.id; }

  /// Every spelling by number (`absent` has none).
  static std::vector<std::string_view> spellings;
};

inline const Name Name::absent{0xffffffffu};

/// Names as keys of standard tables: the number is hash enough.
struct Name_Hash {
  std::size_t operator()(Name name) const { return name.id; }
};
