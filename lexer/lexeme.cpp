#include "lexer/token.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 58> lexeme_names = {
#define LEXEME(identifier, name) name,
#include "lexer/lexeme.def"
#undef LEXEME
};

constexpr std::array<std::string_view, 46> dispatch_names = {
#define DISPATCH(identifier, name) name,
#include "lexer/dispatch.def"
#undef DISPATCH
};

}  // namespace

std::string_view string_convert(Lexeme lexeme) {
  auto index = static_cast<std::size_t>(lexeme);
  return index < lexeme_names.size() ? lexeme_names[index] : std::string_view();
}

std::string_view string_convert(Dispatch dispatch) {
  auto index = static_cast<std::size_t>(dispatch);
  return index < dispatch_names.size() ? dispatch_names[index] : std::string_view();
}
