#include "base/name.h"

#include <cstring>
#include <vector>

#include "base/arena.h"

namespace {

/// Every spelling by number, its hash, and an open-addressed index of the
/// numbers (0 marks a free slot, so slot values are numbers plus one).
struct Name_Table {
  std::vector<std::string_view> texts{std::string_view()};
  std::vector<std::uint32_t> hashes{0};
  std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(1024, 0);
};

/// Made before main runs, so that reading a name asks no guard.
Name_Table name_table;

Name_Table& table() { return name_table; }

/// Eight bytes at a time, mixed by multiplication; the tail is read as one
/// word too. Any good mix will do: only equality of spellings is asked.
std::uint32_t text_hash(std::string_view text) {
  constexpr std::uint64_t multiplier = 0x9e3779b97f4a7c15u;
  std::uint64_t hash = text.size() * multiplier;
  const char* bytes = text.data();
  std::size_t left = text.size();
  for (; left >= 8; bytes += 8, left -= 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    hash = (hash ^ word) * multiplier;
    hash ^= hash >> 32;
  }
  if (left > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, left);
    hash = (hash ^ word) * multiplier;
    hash ^= hash >> 32;
  }
  return static_cast<std::uint32_t>(hash ^ (hash >> 29));
}

/// Doubles the index when it is half full.
void slots_grow(Name_Table& names) {
  std::vector<std::uint32_t> slots(names.slots.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t id = 1; id < names.texts.size(); id++) {
    std::size_t slot = names.hashes[id] & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = id + 1;
  }
  names.slots.swap(slots);
}

/// The name of `text`; when it is new, it is entered as `kept()` gives it.
template <typename Keep>
Name name_find(std::string_view text, Keep kept) {
  if (text.empty()) return Name{};
  Name_Table& names = table();
  const std::uint32_t hash = text_hash(text);
  const std::size_t mask = names.slots.size() - 1;
  std::size_t slot = hash & mask;
  for (; names.slots[slot] != 0; slot = (slot + 1) & mask) {
    std::uint32_t id = names.slots[slot] - 1;
    if (names.hashes[id] == hash && names.texts[id] == text) return Name{id};
  }
  const auto id = static_cast<std::uint32_t>(names.texts.size());
  names.texts.push_back(kept());
  names.hashes.push_back(hash);
  names.slots[slot] = id + 1;
  if (names.texts.size() * 2 > names.slots.size()) slots_grow(names);
  return Name{id};
}

}  // namespace

Name Name::intern(std::string_view text) {
  return name_find(text, [text] { return text; });
}

Name Name::intern_copy(std::string_view text) {
  return name_find(text, [text] {
    Arena_Lasting_Scope lasting;  // the table keeps it to the end, past any scratch step
    auto* copy = static_cast<char*>(arena_allocate(text.size(), 1));
    std::memcpy(copy, text.data(), text.size());
    return std::string_view(copy, text.size());
  });
}

std::string_view Name::text() const { return table().texts[id]; }

std::uint32_t Name::hash() const { return table().hashes[id]; }
