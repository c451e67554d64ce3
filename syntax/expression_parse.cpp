// Expression parsing, first pass: the prescan checks that operands and
// operators alternate, matches brackets, and rewrites the lexemes whose
// meaning depends on context (prefix signs, call brackets, type arguments).
#include <cstdio>
#include <optional>

#include "base/form.h"
#include "lexer/messages.h"
#include "syntax/expression.h"
#include "syntax/expression_lexemes.h"

namespace {

using State = Expression_State;

// `add` and `minus` are listed here and in is_unary_operator; the prescan state decides which
// reading applies. After an operand they are binary and keep their lexeme.
bool is_binary_operator(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::add:
    case Lexeme::and_:
    case Lexeme::assign:
    case Lexeme::comma:
    case Lexeme::conditional_and:
    case Lexeme::conditional_or:
    case Lexeme::define_assign:
    case Lexeme::divide:
    case Lexeme::dot:
    case Lexeme::equals:
    case Lexeme::greater_than:
    case Lexeme::greater_than_or_equal:
    case Lexeme::identical:
    case Lexeme::left_shift:
    case Lexeme::less_than:
    case Lexeme::less_than_or_equal:
    case Lexeme::minus:
    case Lexeme::multiply:
    case Lexeme::not_equal:
    case Lexeme::not_identical:
    case Lexeme::or_:
    case Lexeme::remainder:
    case Lexeme::right_shift:
    case Lexeme::xor_: return true;
    default: return false;
  }
}

// The results of unary_transmute (positive, negative, not_) are listed too, so a token that has
// already been rewritten is still accepted as a prefix operator.
bool is_unary_operator(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::add:
    case Lexeme::minus:
    case Lexeme::logical_not:
    case Lexeme::not_:
    case Lexeme::positive:
    case Lexeme::negative:
    case Lexeme::concatenate: return true;
    default: return false;
  }
}

bool is_closing(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::close_bracket:
    case Lexeme::close_invoke:
    case Lexeme::close_parenthesis:
    case Lexeme::close_type: return true;
    default: return false;
  }
}

bool is_group_or_call_open(Lexeme lexeme) {
  return lexeme == Lexeme::open_parenthesis || lexeme == Lexeme::open_invoke;
}

bool is_call_open(Lexeme lexeme) { return is_group_or_call_open(lexeme) || lexeme == Lexeme::type_invoke; }

bool is_index_open(Lexeme lexeme) { return lexeme == Lexeme::open_bracket || lexeme == Lexeme::open_type; }

/// What the bracket check does with a closing token: which closing lexemes
/// an opener accepts and what the closing token becomes.
struct Bracket_Pair {
  Lexeme opener;
  Lexeme accepted1;
  Lexeme accepted2;
  Lexeme becomes;  ///< `error` for "unchanged"
};

// The closer follows its opener. In f(x) the opener has become open_invoke, the closer arrives as
// close_parenthesis, matches `accepted2` and becomes close_invoke. The second pass asserts exact
// pairs in bracket_reduce and relies on this rewrite.
constexpr Bracket_Pair bracket_pairs[] = {
    {Lexeme::open_bracket, Lexeme::close_bracket, Lexeme::close_bracket, Lexeme::error},
    {Lexeme::open_invoke, Lexeme::close_invoke, Lexeme::close_parenthesis, Lexeme::close_invoke},
    {Lexeme::type_invoke, Lexeme::close_invoke, Lexeme::close_parenthesis, Lexeme::close_invoke},
    {Lexeme::open_parenthesis, Lexeme::close_parenthesis, Lexeme::close_parenthesis, Lexeme::error},
    {Lexeme::open_type, Lexeme::close_bracket, Lexeme::close_type, Lexeme::close_type},
};

void log(Parser& parser, Token* location, std::string_view text) { parser.messages->log(location, text); }

/// The value of the token before position `index`, or nothing at the start.
std::string_view value_before(const Parser& parser, std::uint32_t index) {
  return index == 0 ? std::string_view() : (*parser.tokens)[index - 1]->value();
}

/// The walk of the prescan over one expression.
class Prescan {
 public:
  Prescan(Parser& parser, bool trace) : parser_(parser), trace_(trace) {}

  /// The index of the expression's last token; nothing on failure.
  std::optional<std::uint32_t> run() {
    // During the prescan this stack holds only open brackets; the second pass clears it again and
    // uses it for operators.
    parser_.operators.clear();
    const auto& tokens = *parser_.tokens;
    for (std::uint32_t index = parser_.index; index < tokens.size(); index++) {
      Token* token = tokens[index];
      if (trace_) {
        std::fputs(form("prescan %s% %l% %qv%\n", string_convert(state_), token->lexeme, token->value()).c_str(),
                   stderr);
      }
      // A line can end the expression only after a complete operand. In the other states the end
      // of line goes to `step`, which logs an error, for example "Expression ends in" after a
      // trailing binary operator.
      if (token->lexeme == Lexeme::end_of_line && (state_ == State::leaf || state_ == State::at_leaf)) {
        return finish(index);
      }
      if (!step(token, index)) return std::nullopt;
    }
    // Every token list ends with end_of_file, which no state accepts.
    return std::nullopt;
  }

 private:
  /// One token in the current state; false after logging an error.
  bool step(Token* token, std::uint32_t index) {
    Lexeme lexeme = token->lexeme;
    switch (state_) {
      // An operand is still due: at the start, after an opening bracket or after a prefix
      // operator. The state stays `unary` after a prefix operator, so two minus tokens in a row
      // both become negative.
      case State::unary:
        if (is_unary_operator(lexeme)) return rewrite(token, unary_transmute, State::unary);
        if (is_operand(lexeme)) return next(State::leaf);
        if (is_group_or_call_open(lexeme)) return push(token, State::unary);
        // This lets the empty call f() through, since `push` left the state at `unary`. An empty
        // grouping pair also passes here and is refused later by group_reduce. A closing square
        // bracket is not accepted, so a[] is an error.
        if (lexeme == Lexeme::close_parenthesis || lexeme == Lexeme::close_invoke) {
          return bracket_pop(token) && next(State::leaf);
        }
        if (lexeme == Lexeme::end_of_line) {
          return error(token, form("Missing expression after %qv%", value_before(parser_, index)));
        }
        return error(token, form("Expression error at %qv% (lexeme=%l%) (unary)", token->value(), lexeme));
      case State::leaf:
        if (is_binary_operator(lexeme)) return next(State::binary);
        if (lexeme == Lexeme::at_sign) return next(State::at_sign);
        // The state stays `leaf`, because a closed bracket completes an operand that can itself be
        // called or indexed, as in a[i][j].
        if (is_closing(lexeme)) return bracket_pop(token);
        // A parenthesis directly after an operand opens a call, so it becomes open_invoke. The
        // stack holds the token itself, so bracket_pop will find the open_invoke row and not the
        // grouping one.
        if (is_call_open(lexeme)) return rewrite(token, invoke_transmute, State::unary) && push(token, State::unary);
        if (is_index_open(lexeme)) return push(token, State::unary);
        if (lexeme == Lexeme::symbol)
          return error(token, form("Expression error at %qv% (leaf symbol)", token->value()));
        return error(token, form("Expression error at %qv% (leaf other)", token->value()));
      // Like `unary`, but a closing bracket is refused because the operator still lacks its right
      // operand: f(a,) fails here while f() passes.
      case State::binary:
        if (is_unary_operator(lexeme)) return rewrite(token, unary_transmute, State::unary);
        if (is_operand(lexeme)) return next(State::leaf);
        if (is_group_or_call_open(lexeme)) return push(token, State::unary);
        if (lexeme == Lexeme::end_of_line) {
          return error(token, form("Expression ends in %qv%", value_before(parser_, index)));
        }
        return error(token, form("Expression error at %qv% (binary)", token->value()));
      case State::at_sign:
        if (lexeme == Lexeme::symbol) return next(State::at_leaf);
        return error(token, form("Expression error at %qv% (at_sign)", token->value()));
      // A symbol after "@" gets its own state because a square bracket means something else here:
      // in a@b[c] it becomes open_type, while in b[c] it stays open_bracket.
      case State::at_leaf:
        if (is_binary_operator(lexeme)) return next(State::binary);
        // Unlike in `leaf`, the state must be changed: in a[x@y][i] the second opening bracket
        // follows a finished index and must not be taken for type arguments.
        if (is_closing(lexeme)) return bracket_pop(token) && next(State::leaf);
        if (is_call_open(lexeme)) return rewrite(token, invoke_transmute, State::unary) && push(token, State::unary);
        if (is_index_open(lexeme)) return rewrite(token, type_transmute, State::unary) && push(token, State::unary);
        if (lexeme == Lexeme::symbol) {
          return error(token, form("Expression error at %qv% (at_leaf symbol)", token->value()));
        }
        return error(token, form("Expression error at %qv% (at leaf other)", token->value()));
    }
    return false;
  }

  // Returns true so that a transition can be the result of `step` or the last link of an && chain.
  bool next(State state) {
    state_ = state;
    return true;
  }

  // Changes the token in the parser's own list; this is how the second pass learns what the
  // prescan found out from context.
  bool rewrite(Token* token, Lexeme (*transmute)(Lexeme), State state) {
    token->lexeme = transmute(token->lexeme);
    return next(state);
  }

  bool push(Token* token, State state) {
    parser_.operators.push_back(token);
    return next(state);
  }

  bool error(Token* location, const std::string& text) {
    log(parser_, location, text);
    return false;
  }

  // Flips the result: the static function returns true on failure, while the steps here return
  // true on success.
  bool bracket_pop(Token* token) { return !Expression::bracket_pop(parser_, token, trace_); }

  /// The end of the line after an operand: every bracket must be closed.
  std::optional<std::uint32_t> finish(std::uint32_t end_of_line_index) {
    // Openers still on the stack were never closed; the message lists them from outermost to
    // innermost.
    if (!parser_.operators.empty()) {
      std::string openers;
      for (Token* opener : parser_.operators) {
        openers += ' ';
        openers += string_convert(opener->lexeme);
      }
      log(parser_, parser_.current(), form("Unmatched parentheses and/or brackets (%qv%)", openers));
      return std::nullopt;
    }
    // The end of line is not part of the expression. `run` gets here only after at least one token
    // was accepted, so the index is above zero and the subtraction cannot wrap.
    return end_of_line_index - 1;
  }

  Parser& parser_;
  bool trace_;
  // An expression starts as if just after an opening bracket, with an operand due.
  State state_ = State::unary;
};

}  // namespace

// Takes the innermost opener off the stack and checks it against `token`. Returns true after
// logging an error and false when they match, in which case the closer may have been given a new
// lexeme.
bool Expression::bracket_pop(Parser& parser, Token* token, bool) {
  if (parser.operators.empty()) {
    log(parser, token, form("Extra unmatched %qv% encountered", token->value()));
    return true;
  }
  Token* opener = parser.operators.back();
  parser.operators.pop_back();
  for (const auto& pair : bracket_pairs) {
    if (pair.opener != opener->lexeme) continue;
    // Each opener has a single row, so a closer it does not accept ends the search and falls
    // through to the mismatch message.
    if (token->lexeme != pair.accepted1 && token->lexeme != pair.accepted2) break;
    if (pair.becomes != Lexeme::error) token->lexeme = pair.becomes;
    return false;
  }
  log(parser, token, form("%qv% does not match %qv%", opener->value(), token->value()));
  return true;
}

std::optional<std::uint32_t> Expression::prescan(Parser& parser, bool trace) { return Prescan(parser, trace).run(); }

// The prescan must come first, since shift_reduce depends on the rewritten lexemes and on the end
// index. Either pass can fail, and the result is then null with the parser's index unmoved.
Expression Expression::parse(Parser& parser) {
  std::optional<std::uint32_t> end_index = prescan(parser, false);
  if (!end_index) return nullptr;
  Expression expression = shift_reduce(parser, *end_index, false);
  // Leaves the parser on the end of line, not past it: with a + b at positions 4 to 6 the prescan
  // returns 6 and the index becomes 7.
  if (expression != nullptr) parser.index = *end_index + 1;
  return expression;
}
