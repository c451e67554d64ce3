// Expressions written back as their source text, and where to report
// about them.
#include "syntax/expression.h"

// Walks the tree in source order, handing each token to Token::traverse, which records it and,
// when a buffer is set, appends its white space and value. The order of calls in each case is
// therefore the order of the text: for `a[1]` the operand, `[`, the index, `]`. The expression
// must not be null, since its kind is read at once.
void Expression::traverse(Expression expression, Traverser& traverser) {
  switch (expression->kind) {
    case Expression_Kind::binary:
      traverse(expression->binary->left, traverser);
      Token::traverse(expression->binary->operator_, traverser);
      traverse(expression->binary->right, traverser);
      return;
    case Expression_Kind::bracket:
      traverse(expression->bracket->expression1, traverser);
      Token::traverse(expression->bracket->open_bracket, traverser);
      traverse(expression->bracket->expression2, traverser);
      Token::traverse(expression->bracket->close_bracket, traverser);
      return;
    case Expression_Kind::character:
    case Expression_Kind::float_number:
    case Expression_Kind::number:
    case Expression_Kind::string:
    case Expression_Kind::symbol: Token::traverse(expression->symbol, traverser); return;
    case Expression_Kind::list: List_Expression::traverse(expression->list, traverser); return;
    case Expression_Kind::parenthesis:
      Token::traverse(expression->parenthesis->open_parenthesis, traverser);
      traverse(expression->parenthesis->expression, traverser);
      Token::traverse(expression->parenthesis->close_parenthesis, traverser);
      return;
    case Expression_Kind::unary:
      Token::traverse(expression->unary->operator_, traverser);
      traverse(expression->unary->expression, traverser);
      return;
    case Expression_Kind::error: Error::traverse(expression->error, traverser); return;
  }
}

void List_Expression::traverse(List_Expression* list, Traverser& traverser) {
  for (std::size_t i = 0; i < list->expressions().size(); i++) {
    // Operator i stands before expression i, so slot 0 is not written: three expressions use
    // operators 1 and 2.
    if (i > 0) Token::traverse(list->operators()[i], traverser);
    Expression::traverse(list->expressions()[i], traverser);
  }
}

// Picks one token to stand for the whole expression; for `a + b` that is `+`, not the start of
// `a`.
Token* Expression::location_get(Expression expression) {
  switch (expression->kind) {
    case Expression_Kind::binary: return expression->binary->operator_;
    case Expression_Kind::bracket: return expression->bracket->open_bracket;
    case Expression_Kind::character:
    case Expression_Kind::float_number:
    case Expression_Kind::number:
    case Expression_Kind::string:
    case Expression_Kind::symbol: return expression->symbol;
    case Expression_Kind::list: return expression->list->location;
    // The opening parenthesis, so that messages about a group carry a line.
    case Expression_Kind::parenthesis: return expression->parenthesis->open_parenthesis;
    case Expression_Kind::unary: return expression->unary->operator_;
    case Expression_Kind::error: break;
  }
  const auto& tokens = expression->error->tokens;
  // Error recovery that begins at the end of the file skips no tokens, so callers must be ready
  // for null.
  return tokens.empty() ? nullptr : tokens.front();
}

// Appends to `out` without clearing it, beginning with the white space before the first token. A
// null expression adds nothing. The tokens of error nodes are written too, since `no_errors` stays
// false.
void f(std::string& out, std::string_view, Expression expression) {
  if (expression == nullptr) return;
  Traverser traverser;
  traverser.buffer = &out;
  Expression::traverse(expression, traverser);
}
