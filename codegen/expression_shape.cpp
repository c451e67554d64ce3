// The shape of expressions: structural equality, argument lists, and the
// expression inside parentheses.
#include "base/arena.h"
#include "codegen/expression_emit.h"
#include "syntax/expression.h"

namespace {

// Compares operator slots pairwise. The size test comes first, so one index is in range for both
// spans.
bool tokens_equal(std::span<Token* const> tokens1, std::span<Token* const> tokens2) {
  if (tokens1.size() != tokens2.size()) {
    return false;
  }
  for (std::size_t index = 0; index < tokens1.size(); index++) {
    // The operator slot of a one-member argument list holds no token.
    Token* token1 = tokens1[index];
    Token* token2 = tokens2[index];
    // When either slot is null the pointers themselves are compared, so two empty slots match and
    // an empty one never matches a token. Token::equal is reached only with two non-null tokens.
    if (token1 == nullptr || token2 == nullptr ? token1 != token2 : !Token::equal(token1, token2)) {
      return false;
    }
  }
  return true;
}

// Order matters, and one unequal pair ends the walk. Since an error expression equals nothing, a
// list that holds one is not even equal to itself.
bool expressions_equal(std::span<const Expression> expressions1, std::span<const Expression> expressions2) {
  if (expressions1.size() != expressions2.size()) {
    return false;
  }
  for (std::size_t index = 0; index < expressions1.size(); index++) {
    if (!Expression_equal(expressions1[index], expressions2[index])) {
      return false;
    }
  }
  return true;
}

// Slot 0 belongs to the first member and may be null, so the first separator sits in slot 1: for
// "a, b" that is the comma. A one-member list has no slot 1 and gives false.
bool second_operator_is_comma(List_Expression* list) {
  return list->operators().size() >= 2 && list->operators()[1] != nullptr &&
         list->operators()[1]->lexeme == Lexeme::comma;
}

}  // namespace

bool Expression_equal(Expression expression1, Expression expression2) {
  // The cases below read the same member from both expressions, which is valid only once the kinds
  // are known to match.
  if (expression1->kind != expression2->kind) {
    return false;
  }
  switch (expression1->kind) {
    case Expression_Kind::binary: return Binary_Expression_equal(expression1->binary, expression2->binary);
    case Expression_Kind::bracket: return Bracket_Expression_equal(expression1->bracket, expression2->bracket);
    case Expression_Kind::character:
    case Expression_Kind::float_number:
    case Expression_Kind::number:
    case Expression_Kind::string:
    // All five single-token kinds are read through symbol.
    case Expression_Kind::symbol: return Token::equal(expression1->symbol, expression2->symbol);
    case Expression_Kind::list: return List_Expression_equal(expression1->list, expression2->list);
    case Expression_Kind::parenthesis:
      // Only the inner expressions are compared, yet "(a)" and "a" still differ, because their
      // kinds differ above. Strip outer parentheses with Expression_parenthesis_remove first if
      // they should not count.
      return Expression_equal(expression1->parenthesis->expression, expression2->parenthesis->expression);
    case Expression_Kind::unary: return Unary_Expression_equal(expression1->unary, expression2->unary);
    case Expression_Kind::error: return false;
  }
  return false;
}

bool Binary_Expression_equal(Binary_Expression* binary1, Binary_Expression* binary2) {
  return Expression_equal(binary1->left, binary2->left) && Token::equal(binary1->operator_, binary2->operator_) &&
         Expression_equal(binary1->right, binary2->right);
}

bool Bracket_Expression_equal(Bracket_Expression* bracket1, Bracket_Expression* bracket2) {
  return Expression_equal(bracket1->expression1, bracket2->expression1) &&
         Token::equal(bracket1->open_bracket, bracket2->open_bracket) &&
         Expression_equal(bracket1->expression2, bracket2->expression2) &&
         Token::equal(bracket1->close_bracket, bracket2->close_bracket);
}

// Both halves are needed: "a, b" and "a, c" agree in operators and differ only in members.
bool List_Expression_equal(List_Expression* list1, List_Expression* list2) {
  return tokens_equal(list1->operators(), list2->operators()) &&
         expressions_equal(list1->expressions(), list2->expressions());
}

bool Unary_Expression_equal(Unary_Expression* unary1, Unary_Expression* unary2) {
  return Token::equal(unary1->operator_, unary2->operator_) && Expression_equal(unary1->expression, unary2->expression);
}

// An argument "a" becomes a list with one null operator slot and one member, while "a, b" comes
// back as the same object. A one-member list made here fails the comma test, so passing it in
// again would wrap it a second time.
Expression Expression_comma_listify(Expression expression) {
  if (expression->kind == Expression_Kind::list &&
      (expression->list->expressions().empty() || second_operator_is_comma(expression->list))) {
    return expression;
  }
  Token* const no_operator = nullptr;
  return Expression::create(
      List_Expression::create({&no_operator, 1}, {&expression, 1}, Expression::location_get(expression)));
}

// Peels outer layers only: "((a))" gives "a", but parentheses deeper inside, as in "(a) + b",
// stay.
Expression Expression_parenthesis_remove(Expression expression) {
  while (expression->kind == Expression_Kind::parenthesis) {
    expression = expression->parenthesis->expression;
  }
  return expression;
}
