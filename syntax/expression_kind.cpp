/*
 * Turns expression kinds and prescan states into their names by using the enumerator's value as an
 * index into a table built from a .def list; a value past the table's end gives an empty view
 * instead of an out-of-range read.
 */
#include <array>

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
