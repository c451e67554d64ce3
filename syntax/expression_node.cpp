// Expression nodes: their kinds, the prescan states, and node creation.
#include <array>

#include "base/fail.h"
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

}  // namespace

std::string_view string_convert(Expression_Kind kind) {
  auto index = static_cast<std::size_t>(kind);
  return index < kind_names.size() ? kind_names[index] : std::string_view();
}

std::string_view string_convert(Expression_State state) {
  auto index = static_cast<std::size_t>(state);
  return index < state_names.size() ? state_names[index] : std::string_view();
}

Expression::Expression(Expression_Kind kind, const void* node)
    : word_(node_word::make(static_cast<std::uint8_t>(kind), node)) {}

Expression Expression::create(Binary_Expression* binary) { return Expression(Expression_Kind::binary, binary); }

Expression Expression::create(Bracket_Expression* bracket) { return Expression(Expression_Kind::bracket, bracket); }

Expression Expression::create(List_Expression* list) { return Expression(Expression_Kind::list, list); }

Expression Expression::create(Parenthesis_Expression* parenthesis) {
  return Expression(Expression_Kind::parenthesis, parenthesis);
}

Expression Expression::create(Unary_Expression* unary) { return Expression(Expression_Kind::unary, unary); }

Expression Expression::create(Error* error) { return Expression(Expression_Kind::error, error); }

Expression Expression::create(Expression_Kind kind, Token* token) { return Expression(kind, token); }
