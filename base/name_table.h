#pragma once
// Tables keyed by interned names: a lookup by text finds the text's number
// once and then compares numbers, and a lookup by name hashes nothing.
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "base/fail.h"
#include "base/name.h"

/// A table from names to `Value` (a pointer: a missing key reads as nullptr).
template <typename Value>
class Name_Table {
 public:
  /// The value under `key`, or nullptr.
  Value lookup(Name key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second;
  }
  Value lookup(std::string_view key) const { return lookup(Name::find(key)); }

  bool contains(Name key) const { return entries_.contains(key); }
  bool contains(std::string_view key) const { return contains(Name::find(key)); }
  std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
  std::size_t size() const { return entries_.size(); }
  /// The value under `key`, which must be there.
  Value at(std::string_view key) const {
    auto found = entries_.find(Name::find(key));
    ZRCC_ASSERT(found != entries_.end());
    return found->second;
  }

  /// Enters `value` under `key` unless the key is there already.
  void emplace(std::string_view key, Value value) { entries_.emplace(Name::intern_copy(key), value); }
  /// Enters `value` under `key`, in place of the value there.
  void insert_or_assign(std::string_view key, Value value) { entries_.insert_or_assign(Name::intern_copy(key), value); }

 private:
  std::unordered_map<Name, Value, Name_Hash> entries_;
};

/// The value under `key`, or nullptr.
template <typename Value, typename Key>
Value table_lookup(const Name_Table<Value>& table, Key key) {
  return table.lookup(key);
}
