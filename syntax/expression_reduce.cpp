// Expression parsing, second pass: operator-precedence shift-reduce over the
// tokens that the prescan accepted. Runs of one associative level become a
// single flat list.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/arena.h"
#include "base/fail.h"
#include "base/form.h"
#include "lexer/messages.h"
#include "syntax/expression.h"
#include "syntax/expression_lexemes.h"

namespace {

enum class Reduction : std::uint8_t { list, binary, unary, bracket, group, start };

Reduction reduction_of(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::add:
    case Lexeme::minus:
    case Lexeme::multiply:
    case Lexeme::divide:
    case Lexeme::remainder:
    case Lexeme::and_:
    case Lexeme::or_:
    case Lexeme::xor_:
    case Lexeme::left_shift:
    case Lexeme::right_shift:
    case Lexeme::conditional_and:
    case Lexeme::conditional_or:
    case Lexeme::comma: return Reduction::list;
    case Lexeme::assign:
    case Lexeme::define_assign:
    case Lexeme::at_sign:
    case Lexeme::dot:
    case Lexeme::equals:
    case Lexeme::identical:
    case Lexeme::not_equal:
    case Lexeme::not_identical:
    case Lexeme::less_than:
    case Lexeme::less_than_or_equal:
    case Lexeme::greater_than:
    case Lexeme::greater_than_or_equal: return Reduction::binary;
    case Lexeme::negative:
    case Lexeme::positive:
    case Lexeme::not_:
    case Lexeme::logical_not: return Reduction::unary;
    case Lexeme::open_bracket:
    case Lexeme::open_invoke:
    case Lexeme::open_type:
    case Lexeme::type_invoke: return Reduction::bracket;
    case Lexeme::open_parenthesis: return Reduction::group;
    case Lexeme::start: return Reduction::start;
    default: break;
  }
  std::fputs(form("%s%\n", string_convert(lexeme)).c_str(), stderr);
  fail("Assertion", __FILE_NAME__, __LINE__);
}

/// Whether `opener` and `closer` pair up after the prescan's rewrites.
bool brackets_pair(Lexeme opener, Lexeme closer) {
  switch (opener) {
    case Lexeme::open_bracket: return closer == Lexeme::close_bracket;
    case Lexeme::open_invoke:
    case Lexeme::type_invoke: return closer == Lexeme::close_invoke;
    case Lexeme::open_type: return closer == Lexeme::close_type;
    default: return false;
  }
}

/// After the prescan, prefix operators and grouping parentheses stand only
/// where an operand begins, so they cannot end the operand before them: they
/// are shifted at once. By precedence alone, "." and "@" (which bind tighter
/// than either) would be reduced first, without their right operand, in
/// a.(b) or a.-b, and take the wrong operands in x * a.(b).
bool starts_operand(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::negative:
    case Lexeme::positive:
    case Lexeme::not_:
    case Lexeme::logical_not:
    case Lexeme::open_parenthesis: return true;
    default: return false;
  }
}

/// Operators nested deeper than this are refused: every later walk over an
/// expression recurses, and no program needs more.
constexpr std::uint32_t depth_limit = 256;

/// The walk of one shift-reduce pass.
class Shift_Reduce {
 public:
  Shift_Reduce(Parser& parser, std::uint32_t end_index, bool trace)
      : parser_(parser), end_index_(end_index), trace_(trace), first_(parser.current()) {}

  Expression run() {
    parser_.expressions.clear();
    parser_.operators.clear();
    depths_.clear();
    parser_.operators.push_back(parser_.token_start);
    std::uint32_t position = parser_.index;
    for (; position <= end_index_ + 1 && !error_; position++) {
      Token* token = position == end_index_ + 1 ? parser_.token_end : (*parser_.tokens)[position];
      Expression_Kind kind = leaf_kind(token->lexeme);
      if (kind != Expression_Kind::error) {
        parser_.expressions.push_back(Expression::create(kind, token));
        depths_.push_back(0);
      } else {
        shift(token, position);
      }
      if (trace_) stacks_show(parser_, position);
    }
    if (error_) return nullptr;
    if (parser_.expressions.size() != 1 || position != end_index_ + 2) {
      parser_.messages->log(first_, "Unable to parse expression");
      return nullptr;
    }
    return parser_.expressions.back();
  }

 private:
  /// Reduces while the operator on the stack binds tighter, then pushes.
  void shift(Token* token, std::uint32_t position) {
    bool absorbed = false;
    while (!error_ && !absorbed && !starts_operand(token->lexeme) &&
           f_precedence(parser_.operators.back()->lexeme) > g_precedence(token->lexeme)) {
      absorbed = reduce(token, position);
    }
    if (!absorbed && !error_) parser_.operators.push_back(token);
  }

  /// One reduction by the class of the top operator; true when `token` was absorbed.
  bool reduce(Token* token, std::uint32_t position) {
    switch (reduction_of(parser_.operators.back()->lexeme)) {
      case Reduction::list: list_reduce(); return false;
      case Reduction::binary: binary_reduce(); return false;
      case Reduction::unary: unary_reduce(); return false;
      case Reduction::bracket: bracket_reduce(token, position); return true;
      case Reduction::group: group_reduce(token, position); return true;
      case Reduction::start: return true;
    }
    return false;
  }

  void fault(std::string_view text) {
    parser_.messages->log(first_, text);
    error_ = true;
  }

  /// Whether `count` operands are there; otherwise the reduction fails with `text`.
  bool operands_present(std::size_t count, std::string_view text) {
    if (parser_.expressions.size() >= count) return true;
    fault(text);
    return false;
  }

  /// The operand `from_top` places below the top of the stack.
  Expression operand(std::size_t from_top) const {
    return parser_.expressions[parser_.expressions.size() - 1 - from_top];
  }

  Token* operator_pop() {
    Token* token = parser_.operators.back();
    parser_.operators.pop_back();
    return token;
  }

  /// Replaces the top `count` operands by `result`, one level deeper than
  /// the deepest of them (a leaf is at level 0).
  void operands_replace(std::size_t count, Expression result) {
    std::uint32_t depth = 1;
    for (std::size_t i = depths_.size() - count; i < depths_.size(); i++) depth = std::max(depth, depths_[i] + 1);
    parser_.expressions.resize(parser_.expressions.size() - count);
    depths_.resize(depths_.size() - count);
    parser_.expressions.push_back(result);
    depths_.push_back(depth);
    if (depth > depth_limit) fault(form("Expression nested too deeply (more than %d% levels)", depth_limit));
  }

  void unary_reduce() {
    if (!operands_present(1, "Unable to parse expression (in unary reduce)")) return;
    auto* unary = arena_new<Unary_Expression>();
    unary->operator_ = operator_pop();
    unary->expression = operand(0);
    operands_replace(1, Expression::create(unary));
  }

  void binary_reduce() {
    if (!operands_present(2, "Unable to parse expression (in binary reduce)")) return;
    auto* binary = arena_new<Binary_Expression>();
    binary->left = operand(1);
    binary->operator_ = operator_pop();
    binary->right = operand(0);
    operands_replace(2, Expression::create(binary));
  }

  /// The run of operators of one level on top of the stack becomes one list.
  void list_reduce() {
    auto& operators = parser_.operators;
    std::uint32_t precedence = f_precedence(operators.back()->lexeme);
    std::size_t run_start = operators.size() - 1;
    while (run_start > 0 && f_precedence(operators[run_start - 1]->lexeme) == precedence) run_start--;
    std::size_t count = operators.size() - run_start + 1;
    if (!operands_present(count, "Unable to parse expression (list reduce)")) return;
    std::vector<Token*> list_operators{operators[run_start]};
    list_operators.insert(list_operators.end(), operators.begin() + run_start, operators.end());
    std::span<const Expression> members{parser_.expressions.end() - count, parser_.expressions.end()};
    auto* list = List_Expression::create(list_operators, members, Expression::location_get(members.front()));
    operators.resize(run_start);
    operands_replace(count, Expression::create(list));
  }

  /// Whether the opener stands directly before the closing token.
  bool is_empty(Token* opener, std::uint32_t close_position) const {
    return close_position > 0 && (*parser_.tokens)[close_position - 1] == opener;
  }

  void bracket_reduce(Token* close, std::uint32_t position) {
    Token* opener = operator_pop();
    ZRCC_ASSERT(brackets_pair(opener->lexeme, close->lexeme));
    bool empty = is_empty(opener, position);
    std::size_t count = empty ? 1 : 2;
    if (!operands_present(count, "Unable to parse expression (in bracket reduce)")) return;
    auto* bracket = arena_new<Bracket_Expression>();
    bracket->expression1 = operand(count - 1);
    bracket->open_bracket = opener;
    if (empty) {
      // Empty call brackets hold an empty list located at the opener.
      bracket->expression2 = Expression::create(List_Expression::create({}, {}, opener));
    } else {
      bracket->expression2 = operand(0);
    }
    bracket->close_bracket = close;
    operands_replace(count, Expression::create(bracket));
  }

  void group_reduce(Token* close, std::uint32_t position) {
    constexpr std::string_view failure = "Unable to parse expression (in group reduce)";
    if (!operands_present(1, failure)) return;
    Token* open = operator_pop();
    ZRCC_ASSERT(open->lexeme == Lexeme::open_parenthesis && close->lexeme == Lexeme::close_parenthesis);
    if (is_empty(open, position)) {
      fault(failure);
      return;
    }
    auto* parenthesis = arena_new<Parenthesis_Expression>();
    parenthesis->open_parenthesis = open;
    parenthesis->expression = operand(0);
    parenthesis->close_parenthesis = close;
    operands_replace(1, Expression::create(parenthesis));
  }

  Parser& parser_;
  std::uint32_t end_index_;
  bool trace_;
  Token* first_;  ///< where reduction messages go
  /// The depth of each operand on the stack; the parser keeps the storage
  /// from one expression to the next, as it does for both stacks.
  std::vector<std::uint32_t>& depths_ = parser_.depths;
  bool error_ = false;
};

}  // namespace

Expression Expression::shift_reduce(Parser& parser, std::uint32_t end_index, bool trace) {
  return Shift_Reduce(parser, end_index, trace).run();
}

void stacks_show(const Parser& parser, std::uint32_t index) {
  std::string text = form("%d%:", index);
  for (std::size_t i = 0; i < parser.expressions.size(); i++) {
    text += form(" Exp[%d%]=(%e%)", i, parser.expressions[i]);
  }
  for (std::size_t i = 0; i < parser.operators.size(); i++) {
    text += form(" Op[%d%]=%qv%", i, parser.operators[i]->value());
  }
  text += '\n';
  std::fputs(text.c_str(), stderr);
}
