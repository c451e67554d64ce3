// Expression nodes: their kinds, the prescan states, and node creation.
#include <array>
#include <memory>
#include <new>

#include "base/arena.h"
#include "base/fail.h"
#include "syntax/expression.h"

namespace {

// The enumerator's value is the index, so the .def rows must stand in enumerator order. A list
// longer than 11 fails to compile, but a shorter one would just leave empty names at the end.
constexpr std::array<std::string_view, 11> kind_names = {
#define EXPRESSION_KIND(identifier, name) name,
#include "syntax/expression_kind.def"
#undef EXPRESSION_KIND
};

constexpr std::array<std::string_view, 5> state_names = {
#define EXPRESSION_STATE(identifier, name) name,
#include "syntax/expression_state.def"
#undef EXPRESSION_STATE
};

}  // namespace

std::string_view string_convert(Expression_Kind kind) {
  auto index = static_cast<std::size_t>(kind);
  return index < kind_names.size() ? kind_names[index] : std::string_view();
}

std::string_view string_convert(Expression_State state) {
  auto index = static_cast<std::size_t>(state);
  return index < state_names.size() ? state_names[index] : std::string_view();
}

// The kind is narrowed to eight bits and joined with the node's address in one word; the `create`
// overloads below all end here.
Expression::Expression(Expression_Kind kind, const void* node)
    : word_(node_word::make(static_cast<std::uint8_t>(kind), node)) {}

List_Expression* List_Expression::create(std::span<Token* const> operators, std::span<const Expression> expressions,
                                         Token* location) {
  // Each member has an operator slot, so list_reduce repeats the first operator: a + b - c arrives
  // as three expressions with the operators +, +, -.
  ZRCC_ASSERT(operators.size() == expressions.size());
  // Equal alignment lets both arrays follow the header in the same arena block without padding.
  static_assert(alignof(Expression) == alignof(List_Expression) && alignof(Token*) == alignof(Expression));
  std::size_t size = sizeof(List_Expression) + expressions.size_bytes() + operators.size_bytes();
  auto* list = new (arena_allocate(size, alignof(List_Expression))) List_Expression;
  list->location = location;
  list->size = static_cast<std::uint32_t>(expressions.size());
  auto* expressions_copy = reinterpret_cast<Expression*>(list + 1);
  std::uninitialized_copy(expressions.begin(), expressions.end(), expressions_copy);
  // The operators begin right after the last expression, so `list->size` must be set before this
  // line.
  std::uninitialized_copy(operators.begin(), operators.end(), reinterpret_cast<Token**>(expressions_copy + list->size));
  return list;
}

Expression Expression::create(Binary_Expression* binary) { return Expression(Expression_Kind::binary, binary); }

Expression Expression::create(Bracket_Expression* bracket) { return Expression(Expression_Kind::bracket, bracket); }

Expression Expression::create(List_Expression* list) { return Expression(Expression_Kind::list, list); }

Expression Expression::create(Parenthesis_Expression* parenthesis) {
  return Expression(Expression_Kind::parenthesis, parenthesis);
}

Expression Expression::create(Unary_Expression* unary) { return Expression(Expression_Kind::unary, unary); }

Expression Expression::create(Error* error) { return Expression(Expression_Kind::error, error); }

// The caller picks the kind; the second pass takes it from leaf_kind, so it matches the token's
// lexeme.
Expression Expression::create(Expression_Kind kind, Token* token) { return Expression(kind, token); }
