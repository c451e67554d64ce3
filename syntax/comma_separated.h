#pragma once
// Lists of nodes separated by commas, as in `generate parse, traverse` or the
// type arguments of `Array[String]`, with the operations the type system
// runs over them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/arena.h"
#include "base/fail.h"
#include "lexer/token.h"
#include "syntax/parser.h"

/// A list of items separated by commas: n items, n - 1 commas, the comma at
/// position i standing between items i and i + 1.
template <typename T>
struct Comma_Separated {
  Node_List<Token> commas;
  Node_List<T> sub_types;

  /// Parses `item {, item}` followed by `stop_lexeme` (not consumed). Returns
  /// a list, empty when there is no first item or when a comma or an item is
  /// missing before the stop; a consumed comma stays consumed then, and the
  /// calling record restores its own position.
  static Comma_Separated* parse(Parser& parser, Lexeme stop_lexeme) {
    auto* list = arena_new<Comma_Separated>();
    list->parse_into(parser, stop_lexeme);
    return list;
  }
  /// As `parse`, into this (empty) list; true when it holds items.
  bool parse_into(Parser& parser, Lexeme stop_lexeme) {
    T* item = T::parse(parser);
    if (item == nullptr) {
      return false;
    }
    std::vector<Token*> parsed_commas;
    std::vector<T*> items{item};
    while (parser.current()->lexeme != stop_lexeme) {
      Token* comma = Token::parse(parser, Lexeme::comma);
      item = comma == nullptr ? nullptr : T::parse(parser);
      if (item == nullptr) {
        return false;
      }
      parsed_commas.push_back(comma);
      items.push_back(item);
    }
    commas = node_list_make(parsed_commas);
    sub_types = node_list_make(items);
    return true;
  }
  /// Item 0, then each further item preceded by its comma.
  static void traverse(Comma_Separated* list, Traverser& traverser) {
    for (std::size_t index = 0; index < list->sub_types.size(); ++index) {
      if (index != 0) {
        Token::traverse(list->commas[index - 1], traverser);
      }
      T::traverse(list->sub_types[index], traverser);
    }
  }

  std::size_t size_get() const { return sub_types.size(); }
  T* fetch1(std::size_t index) const {
    ZRCC_ASSERT(index < sub_types.size());
    return sub_types[index];
  }

  /// Items pairwise up to the shorter length, the first non-zero result
  /// deciding; then the sizes.
  template <typename Compare>
  static int compare(const Comma_Separated* list1, const Comma_Separated* list2, Compare compare_routine) {
    std::size_t size1 = list1->sub_types.size();
    std::size_t size2 = list2->sub_types.size();
    for (std::size_t index = 0; index < size1 && index < size2; ++index) {
      int result = compare_routine(list1->sub_types[index], list2->sub_types[index]);
      if (result != 0) {
        return result;
      }
    }
    return size1 < size2 ? -1 : size1 > size2 ? 1 : 0;
  }
  /// The same size and every pair equal.
  template <typename Equal>
  static bool equal(const Comma_Separated* list1, const Comma_Separated* list2, Equal equal_routine) {
    if (list1->sub_types.size() != list2->sub_types.size()) {
      return false;
    }
    for (std::size_t index = 0; index < list1->sub_types.size(); ++index) {
      if (!equal_routine(list1->sub_types[index], list2->sub_types[index])) {
        return false;
      }
    }
    return true;
  }
  /// The sum of the item hashes, modulo 2 to the 32nd.
  template <typename Hash>
  static std::uint32_t hash(const Comma_Separated* list, Hash hash_routine) {
    std::uint32_t sum = 0;
    for (T* item : list->sub_types) {
      sum += static_cast<std::uint32_t>(hash_routine(item));
    }
    return sum;
  }
  /// Replaces the contents of `to` by the commas of `from` (the same tokens)
  /// and a copy of each of its items.
  template <typename Copy>
  static void copy_to(Comma_Separated* to, const Comma_Separated* from, Copy copy_routine) {
    to->commas = from->commas;
    std::vector<T*> items;
    for (T* item : from->sub_types) {
      items.push_back(copy_routine(item));
    }
    to->sub_types = node_list_make(items);
  }
  /// Appends the items to `buffer`, each written by `routine(item, buffer)`,
  /// joined by ", ".
  template <typename Insert>
  static void string_gap_insert(const Comma_Separated* list, std::string& buffer, Insert routine) {
    for (std::size_t index = 0; index < list->sub_types.size(); ++index) {
      if (index != 0) {
        buffer += ", ";
      }
      routine(list->sub_types[index], buffer);
    }
  }
};

/// Formats each item with the same directive, joined by ", ".
template <typename T>
void f(std::string& out, std::string_view directive, Comma_Separated<T>* list) {
  for (std::size_t index = 0; index < list->sub_types.size(); ++index) {
    if (index != 0) {
      out += ", ";
    }
    f(out, directive, list->sub_types[index]);
  }
}
