#include "base/name.h"

#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "base/arena.h"
#include "base/fail.h"
#include "base/form.h"

std::vector<std::string_view> Name::spellings{std::string_view()};

namespace {

/// The hash of every spelling by number, and an open-addressed index of
/// the numbers (0 marks a free slot, so slot values are numbers plus one).
struct Spelling_Index {
  std::vector<std::uint32_t> hashes{0};
  std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(1024, 0);
};

Spelling_Index spelling_index;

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
void slots_grow(Spelling_Index& index) {
  std::vector<std::uint32_t> slots(index.slots.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (std::uint32_t id = 1; id < index.hashes.size(); id++) {
    std::size_t slot = index.hashes[id] & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = id + 1;
  }
  index.slots.swap(slots);
}

/// The name of `text`; when it is new, it is entered as `kept()` gives it,
/// or, without `kept`, `absent` is the answer.
template <typename Keep>
Name name_find(std::string_view text, Keep kept) {
  if (text.empty()) return Name{};
  Spelling_Index& index = spelling_index;
  const std::uint32_t hash = text_hash(text);
  const std::size_t mask = index.slots.size() - 1;
  std::size_t slot = hash & mask;
  for (; index.slots[slot] != 0; slot = (slot + 1) & mask) {
    std::uint32_t id = index.slots[slot] - 1;
    if (index.hashes[id] == hash && Name::spellings[id] == text) return Name{id};
  }
  if constexpr (std::is_same_v<Keep, std::nullptr_t>) {
    return Name::absent;
  } else {
    const auto id = static_cast<std::uint32_t>(Name::spellings.size());
    if (id == Name::absent.id()) {
      std::fputs(form("The program holds more than %d% distinct names\n", Name::absent.id() - 1).c_str(), stderr);
      fail("Memory", __FILE_NAME__, __LINE__);
    }
    Name::spellings.push_back(kept());
    index.hashes.push_back(hash);
    index.slots[slot] = id + 1;
    if (index.hashes.size() * 2 > index.slots.size()) slots_grow(index);
    return Name{id};
  }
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

Name Name::find(std::string_view text) { return name_find(text, nullptr); }
