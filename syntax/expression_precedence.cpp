// The precedence functions of the expression parser and the lexeme rewrites
// that the prescan applies from context.
#include <array>
#include <cstdio>

#include "base/fail.h"
#include "base/form.h"
#include "syntax/expression.h"
#include "syntax/expression_lexemes.h"

namespace {

/// No precedence: asking for it is an internal failure.
constexpr std::uint32_t none = 0;

// `f` applies to a token on the operator stack and `g` to the incoming one. With f below g, as for
// add (125, 128), a + b - c keeps both operators stacked for one flat list; with f above g, as for
// equals (75, 73), the left comparison is reduced first.
struct Precedence {
  std::uint32_t f = none;
  std::uint32_t g = none;
};

struct Precedence_Row {
  Lexeme lexeme;
  Precedence precedence;
};

/// From loosest to tightest binding. An operator on the stack is reduced
/// while its f is greater than the g of the incoming token.
constexpr Precedence_Row precedence_rows[] = {
    {Lexeme::start, {5, none}},
    {Lexeme::end, {none, 3}},
    {Lexeme::open_type, {15, 173}},
    {Lexeme::open_bracket, {25, 163}},
    {Lexeme::open_brace, {25, 163}},
    {Lexeme::open_invoke, {25, 163}},
    {Lexeme::open_parenthesis, {25, 163}},
    {Lexeme::type_invoke, {25, 163}},
    {Lexeme::assign, {35, 38}},
    {Lexeme::define_assign, {35, 38}},
    {Lexeme::semicolon, {35, 38}},
    {Lexeme::comma, {45, 48}},
    {Lexeme::conditional_or, {55, 58}},
    {Lexeme::conditional_and, {65, 68}},
    {Lexeme::equals, {75, 73}},
    {Lexeme::identical, {75, 73}},
    {Lexeme::not_equal, {75, 73}},
    {Lexeme::not_identical, {75, 73}},
    {Lexeme::less_than, {75, 73}},
    {Lexeme::less_than_or_equal, {75, 73}},
    {Lexeme::greater_than, {75, 73}},
    {Lexeme::greater_than_or_equal, {75, 73}},
    {Lexeme::or_, {85, 88}},
    {Lexeme::xor_, {95, 98}},
    {Lexeme::and_, {105, 108}},
    {Lexeme::left_shift, {115, 118}},
    {Lexeme::right_shift, {115, 118}},
    {Lexeme::add, {125, 128}},
    {Lexeme::minus, {125, 128}},
    {Lexeme::multiply, {135, 138}},
    {Lexeme::divide, {135, 138}},
    {Lexeme::remainder, {135, 138}},
    {Lexeme::concatenate, {145, 148}},
    {Lexeme::logical_not, {155, 158}},
    {Lexeme::negative, {155, 158}},
    {Lexeme::not_, {155, 158}},
    {Lexeme::positive, {155, 158}},
    {Lexeme::at_sign, {165, 163}},
    {Lexeme::dot, {165, 163}},
    {Lexeme::close_bracket, {165, 23}},
    {Lexeme::close_brace, {165, 23}},
    {Lexeme::close_invoke, {165, 23}},
    {Lexeme::close_parenthesis, {165, 23}},
    {Lexeme::close_type, {175, 13}},
};

// Takes xor_ as the highest enumerator; a lexeme with a larger value falls outside the table and
// gets 0.
constexpr std::size_t lexeme_count = static_cast<std::size_t>(Lexeme::xor_) + 1;

// Built at compile time so that a lookup is a plain index. Lexemes without a row keep `none` for
// both functions, which precedence_get treats as a failure.
constexpr std::array<Precedence, lexeme_count> precedence_table = [] {
  std::array<Precedence, lexeme_count> table{};
  for (const auto& row : precedence_rows) table[static_cast<std::size_t>(row.lexeme)] = row.precedence;
  return table;
}();

/// Looks up one of the two functions; a lexeme outside the enumeration has 0.
template <typename Pick>
std::uint32_t precedence_get(Lexeme lexeme, Pick pick, bool explain) {
  auto index = static_cast<std::size_t>(lexeme);
  if (index >= lexeme_count) return 0;
  std::uint32_t precedence = pick(precedence_table[index]);
  if (precedence != none) return precedence;
  if (explain) std::fputs(form("Unexpected lexeme for g(%l%)\n", lexeme).c_str(), stderr);
  fail("Assertion", __FILE_NAME__, __LINE__);
}

}  // namespace

// For the stacked operator: in a * b + c, f(multiply) = 135 exceeds g(add) = 128, so the product
// is reduced before the sum is pushed.
std::uint32_t f_precedence(Lexeme lexeme) {
  return precedence_get(
      lexeme, [](Precedence precedence) { return precedence.f; }, false);
}

// For the incoming token. Operands go to the expression stack and need no g; if one is asked for,
// the lookup fails without the extra message.
std::uint32_t g_precedence(Lexeme lexeme) {
  return precedence_get(
      lexeme, [](Precedence precedence) { return precedence.g; }, !is_operand(lexeme));
}

// Called only where the prescan expects an operand, so a sign here must be a prefix; operators
// with a single reading come back unchanged.
Lexeme unary_transmute(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::add: return Lexeme::positive;
    case Lexeme::minus: return Lexeme::negative;
    case Lexeme::concatenate: return Lexeme::not_;
    default: return lexeme;
  }
}

Lexeme invoke_transmute(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::open_parenthesis: return Lexeme::open_invoke;
    case Lexeme::close_parenthesis: return Lexeme::close_invoke;
    default: return lexeme;
  }
}

// The new lexeme changes the binding. In a@b[c], g(open_type) = 173 is above f(at_sign) = 165, so
// the brackets attach to b first; open_bracket, with 163, would let a@b be reduced before them.
Lexeme type_transmute(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::open_bracket: return Lexeme::open_type;
    case Lexeme::close_bracket: return Lexeme::close_type;
    default: return lexeme;
  }
}
