#pragma once
// The engine behind every record and variant node of the grammar. A record's
// parse and traverse both come from one table of its fields, written with the
// field macros below so that it reads as the grammar:
//
//     RECORD(Field, SYMBOL(name), NODE(type), TOKEN(end_of_line))
//
// A variant's come from its list of alternatives (a .def file of
// ALTERNATIVE and TOKEN_ALTERNATIVE lines, see syntax/variant_rules.inc).
//
// Record rule: match the fields in order; when one fails, put `index` back
// where the record started and fail. A keyword field matches the symbol
// that is its own name; a token field the lexeme given; a node field its
// type's parse; a list field (`Array` or `Comma_Separated`) parses items up to
// the lexeme of the token field that follows it and fails when it is empty.
//
// Variant rule: try the alternatives in order; the first that matches
// decides the kind. Each variant being parsed is one level of nesting, and
// nesting is bounded (Parser::depth_limit).
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/arena.h"
#include "base/fail.h"
#include "lexer/token.h"
#include "syntax/parser.h"

#define GRAMMAR_CONCAT_(a, b) a##b
#define GRAMMAR_CONCAT(a, b) GRAMMAR_CONCAT_(a, b)

class Expression;

namespace grammar {

/// Writes one item of a tree outline, separated from the one before it.
void outline_write(Traverser& traverser, std::string_view text);
/// Writes a token's value, unless it is a structure token (line ends,
/// indentation, `set`, `end_of_file`), which the node kinds imply.
void outline_token(Traverser& traverser, Token* token);
/// Writes the lexeme's name of a structure token that stands alone as a
/// variant's alternative (an empty line), which `outline_token` leaves out.
void outline_structure(Traverser& traverser, Token* token);
/// Opens a bracketed group of an outline: `Name(` or `[`.
void outline_open(Traverser& traverser, std::string_view name, char bracket);
/// Closes the group opened last.
void outline_close(Traverser& traverser, char bracket);

/// The keyword text of a field: its name, less the trailing underscore that
/// C++ keywords get (`if_` matches "if").
constexpr std::string_view keyword_text(std::string_view name) {
  return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

template <typename R>
struct Keyword_Field {
  Token* R::*member;
  std::string_view text;

  bool parse(Parser& parser, R& record, Lexeme) const {
    record.*member = Keyword::parse(parser, text);
    return record.*member != nullptr;
  }
  void traverse(R* record, Traverser& traverser) const { Token::traverse(record->*member, traverser); }
};

template <typename R>
struct Token_Field {
  Token* R::*member;
  Lexeme lexeme;

  bool parse(Parser& parser, R& record, Lexeme) const {
    record.*member = Token::parse(parser, lexeme);
    return record.*member != nullptr;
  }
  void traverse(R* record, Traverser& traverser) const { Token::traverse(record->*member, traverser); }
};

/// A field that holds what `T::parse` gives: a `T*`, or an `Expression`.
template <typename R, typename T, typename Held = T*>
struct Node_Field {
  Held R::*member;

  bool parse(Parser& parser, R& record, Lexeme) const {
    record.*member = T::parse(parser);
    return record.*member != nullptr;
  }
  void traverse(R* record, Traverser& traverser) const { T::traverse(record->*member, traverser); }
};

/// Items up to `stop_lexeme` (not consumed), copied into the arena once the
/// list is complete. An item that consumes nothing (error recovery at the
/// end of the file) ends the list too: the position would never move again.
/// The node type of a list item: what a record's address points to, or the
/// variant a word is.
template <typename Item>
using Node_Of = std::remove_pointer_t<Item>;

template <typename T>
Node_List<T> array_parse(Parser& parser, Lexeme stop_lexeme) {
  std::vector<typename Node_Item<T>::type> items;
  while (parser.current()->lexeme != stop_lexeme) {
    std::uint32_t start = parser.index;
    auto item = T::parse(parser);
    if (item == nullptr || parser.index == start) {
      break;
    }
    items.push_back(item);
  }
  return node_list_make(items);
}

template <typename T>
void array_traverse(Node_List<T> items, Traverser& traverser) {
  if (traverser.outline != nullptr) {
    outline_open(traverser, "", '[');
  }
  for (auto item : items) {
    T::traverse(item, traverser);
  }
  if (traverser.outline != nullptr) {
    outline_close(traverser, ']');
  }
}

template <typename R, typename T>
struct Array_Field {
  Node_List<T> R::*member;

  bool parse(Parser& parser, R& record, Lexeme stop_lexeme) const {
    record.*member = array_parse<T>(parser, stop_lexeme);
    return !(record.*member).empty();
  }
  void traverse(R* record, Traverser& traverser) const { array_traverse<T>(record->*member, traverser); }
};

template <typename R, typename T>
struct Comma_Field {
  Comma_Separated<T>* R::*member;

  bool parse(Parser& parser, R& record, Lexeme stop_lexeme) const {
    Comma_Separated<T> list;
    if (!list.parse_into(parser, stop_lexeme)) {
      return false;
    }
    record.*member = arena_new<Comma_Separated<T>>(std::move(list));
    return true;
  }
  void traverse(R* record, Traverser& traverser) const { Comma_Separated<T>::traverse(record->*member, traverser); }
};

template <typename F>
struct Is_Token_Field : std::false_type {};
template <typename R>
struct Is_Token_Field<Token_Field<R>> : std::true_type {};

template <typename F>
struct Is_List_Field : std::false_type {};
template <typename R, typename T>
struct Is_List_Field<Array_Field<R, T>> : std::true_type {};
template <typename R, typename T>
struct Is_List_Field<Comma_Field<R, T>> : std::true_type {};

// Field constructors; each returns a tuple so that `block` can stand for three.
template <typename R>
constexpr auto keyword(Token* R::*member, std::string_view name) {
  return std::tuple{Keyword_Field<R>{member, keyword_text(name)}};
}
template <typename R>
constexpr auto token(Token* R::*member, Lexeme lexeme) {
  return std::tuple{Token_Field<R>{member, lexeme}};
}
template <typename R, typename T>
constexpr auto node(T* R::*member) {
  return std::tuple{Node_Field<R, T>{member}};
}
template <typename R>
constexpr auto node(Expression R::*member) {
  return std::tuple{Node_Field<R, Expression, Expression>{member}};
}
template <typename R, typename Item>
constexpr auto list(std::span<const Item> R::*member) {
  return std::tuple{Array_Field<R, Node_Of<Item>>{member}};
}
template <typename R, typename T>
constexpr auto list(Comma_Separated<T>* R::*member) {
  return std::tuple{Comma_Field<R, T>{member}};
}
/// An indented block: `open_indent`, at least one item, `close_indent`.
template <typename R, typename Item>
constexpr auto block(Token* R::*open_indent, std::span<const Item> R::*items, Token* R::*close_indent) {
  return std::tuple_cat(token(open_indent, Lexeme::open_indent), list(items),
                        token(close_indent, Lexeme::close_indent));
}

/// The lexeme that ends the list at position I: the one the next field matches.
template <std::size_t I, typename Fields>
constexpr Lexeme stop_lexeme(const Fields& fields) {
  using Field = std::tuple_element_t<I, Fields>;
  if constexpr (Is_List_Field<Field>::value) {
    static_assert(I + 1 < std::tuple_size_v<Fields>, "a list must be followed by a token field");
    using Next = std::tuple_element_t<I + 1, Fields>;
    static_assert(Is_Token_Field<Next>::value, "a list must be followed by a token field");
    return std::get<I + 1>(fields).lexeme;
  } else {
    return Lexeme::error;  // not read by fields other than lists
  }
}

template <typename R, typename Fields, std::size_t... I>
R* record_parse(Parser& parser, const Fields& fields, std::index_sequence<I...>) {
  std::uint32_t start = parser.index;
  R record{};
  if ((std::get<I>(fields).parse(parser, record, stop_lexeme<I>(fields)) && ...)) {
    return arena_new<R>(std::move(record));
  }
  parser.index = start;
  return nullptr;
}

/// The record rule over a field table.
template <typename R, typename Fields>
R* record_parse(Parser& parser, const Fields& fields) {
  return record_parse<R>(parser, fields, std::make_index_sequence<std::tuple_size_v<Fields>>());
}

/// Visits the fields in order.
template <typename R, typename Fields>
void record_traverse(R* record, Traverser& traverser, const Fields& fields, std::string_view name) {
  if (traverser.outline != nullptr) {
    outline_open(traverser, name, '(');
  }
  std::apply([&](const auto&... field) { (field.traverse(record, traverser), ...); }, fields);
  if (traverser.outline != nullptr) {
    outline_close(traverser, ')');
  }
}

/// How a variant V is held: its word, or the address of its record.
template <typename V>
using Variant_Held = typename Node_Item<V>::type;

/// What a held variant reads as: its kind and its alternative's member.
template <typename V>
auto variant_node(Variant_Held<V> variant) {
  if constexpr (std::is_pointer_v<Variant_Held<V>>) {
    return *variant;
  } else {
    return variant.node();
  }
}

/// One alternative of a variant V: a node, or a single token of a lexeme,
/// held as `member` of what V reads as (C).
template <typename V, typename Kind, typename T, typename C>
struct Alternative {
  Kind kind;
  T* C::*member;
  Lexeme lexeme;  ///< for token alternatives

  T* match(Parser& parser) const {
    if constexpr (std::is_same_v<T, Token>) {
      return Token::parse(parser, lexeme);
    } else {
      return T::parse(parser);
    }
  }
  /// The variant of this alternative over `value`.
  Variant_Held<V> make(T* value) const {
    if constexpr (std::is_pointer_v<Variant_Held<V>>) {
      auto* variant = arena_new<V>();
      variant->kind = kind;
      variant->*member = value;
      return variant;
    } else {
      return V::make(kind, value);
    }
  }
  void traverse(const C& node, Traverser& traverser) const {
    if constexpr (std::is_same_v<T, Token>) {
      if (traverser.outline != nullptr) {
        outline_structure(traverser, node.*member);
      }
      Token::traverse(node.*member, traverser);
    } else {
      T::traverse(node.*member, traverser);
    }
  }
};

template <typename V, typename Kind, typename T, typename C>
constexpr auto alternative(Kind kind, T* C::*member) {
  return Alternative<V, Kind, T, C>{kind, member, Lexeme::error};
}
template <typename V, typename Kind, typename C>
constexpr auto alternative(Kind kind, Token* C::*member, Lexeme lexeme) {
  return Alternative<V, Kind, Token, C>{kind, member, lexeme};
}

/// The variant rule: the first alternative that matches.
template <typename V, typename Alternatives>
Variant_Held<V> variant_parse(Parser& parser, const Alternatives& alternatives) {
  if (!parser.nesting_enter()) {
    return nullptr;
  }
  Variant_Held<V> variant = nullptr;
  std::apply(
      [&](const auto&... each) {
        (([&] {
           auto* value = each.match(parser);
           if (value == nullptr) {
             return false;
           }
           variant = each.make(value);
           return true;
         }()) ||
         ...);
      },
      alternatives);
  parser.nesting_leave();
  return variant;
}

/// Visits the chosen alternative; a kind that names none is a broken invariant.
template <typename V, typename Alternatives>
void variant_traverse(Variant_Held<V> variant, Traverser& traverser, const Alternatives& alternatives) {
  auto node = variant_node<V>(variant);
  bool found = std::apply(
      [&](const auto&... each) {
        return ((node.kind == each.kind ? (each.traverse(node, traverser), true) : false) || ...);
      },
      alternatives);
  if (!found) {
    fail("Variant", __FILE_NAME__, __LINE__);
  }
}

}  // namespace grammar

// The field macros of a RECORD table; `R` is the record being described.
#define KEYWORD(member) grammar::keyword(&R::member, #member)
#define TOKEN(member) grammar::token(&R::member, Lexeme::member)
#define SYMBOL(member) grammar::token(&R::member, Lexeme::symbol)
#define NODE(member) grammar::node(&R::member)
#define LIST(member) grammar::list(&R::member)
#define BLOCK(member) grammar::block(&R::open_indent, &R::member, &R::close_indent)

/// Names the field table of record X: `X##_fields`.
#define RECORD_TABLE(X, ...)            \
  namespace {                           \
  constexpr auto X##_fields = [] {      \
    using R = X;                        \
    return std::tuple_cat(__VA_ARGS__); \
  }();                                  \
  }

/// Defines `X::traverse` from the table of X.
#define RECORD_TRAVERSE(X) \
  void X::traverse(X* node, Traverser& traverser) { grammar::record_traverse(node, traverser, X##_fields, #X); }

/// Defines `X::parse` and `X::traverse` from the field table given.
#define RECORD(X, ...)                                                                 \
  RECORD_TABLE(X, __VA_ARGS__)                                                         \
  X* X::parse(Parser& parser) { return grammar::record_parse<X>(parser, X##_fields); } \
  RECORD_TRAVERSE(X)
