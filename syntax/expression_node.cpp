// Expression nodes: their kinds, the prescan states, and node creation.
#include <array>

#include "base/arena.h"
#include "syntax/expression.h"

namespace {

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

template <typename Node>
Expression* create_as(Expression_Kind kind, Node* Expression::*member, Node* node) {
  auto* expression = arena_new<Expression>();
  expression->kind = kind;
  expression->*member = node;
  return expression;
}

}  // namespace

std::string_view string_convert(Expression_Kind kind) {
  auto index = static_cast<std::size_t>(kind);
  return index < kind_names.size() ? kind_names[index] : std::string_view();
}

std::string_view string_convert(Expression_State state) {
  auto index = static_cast<std::size_t>(state);
  return index < state_names.size() ? state_names[index] : std::string_view();
}

Expression* Expression::create(Binary_Expression* binary) {
  return create_as(Expression_Kind::binary, &Expression::binary, binary);
}

Expression* Expression::create(Bracket_Expression* bracket) {
  return create_as(Expression_Kind::bracket, &Expression::bracket, bracket);
}

Expression* Expression::create(List_Expression* list) {
  return create_as(Expression_Kind::list, &Expression::list, list);
}

Expression* Expression::create(Parenthesis_Expression* parenthesis) {
  return create_as(Expression_Kind::parenthesis, &Expression::parenthesis, parenthesis);
}

Expression* Expression::create(Unary_Expression* unary) {
  return create_as(Expression_Kind::unary, &Expression::unary, unary);
}

Expression* Expression::create(Error* error) { return create_as(Expression_Kind::error, &Expression::error, error); }

Expression* Expression::create(Expression_Kind kind, Token* token) {
  return create_as(kind, &Expression::symbol, token);
}
