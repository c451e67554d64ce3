/*
 * Compares a formatting list with the directives of its literal in two steps. The check first
 * walks the members after the leading form@, testing each bracket together with the operator that
 * joins it to the member before, then counts the directives of the converted literal and sets that
 * against the number of members. A list that starts in another way is left at once.
 */
#include "codegen/operator_list_form.h"

#include "base/form.h"
#include "compiler/compiler.h"
#include "syntax/expression.h"

namespace {

/// Whether `expression` is name@(...) for the symbol `name`.
bool is_type_invoke_of(Expression expression, std::string_view name) {
  // The order of the tests matters: each kind is confirmed before the node of that kind is read.
  return expression->kind == Expression_Kind::bracket &&
         expression->bracket->open_bracket->lexeme == Lexeme::type_invoke &&
         expression->bracket->expression1->kind == Expression_Kind::symbol &&
         expression->bracket->expression1->symbol->value() == name;
}

/// The directives of a format: "%%" is none; any other "%" opens one that
/// ends at the next "%" or at the end of the text.
std::size_t directive_count(std::string_view format) {
  std::size_t count = 0;
  std::size_t cursor = 0;
  while ((cursor = format.find('%', cursor)) != std::string_view::npos) {
    if (cursor + 1 < format.size() && format[cursor + 1] == '%') {
      cursor += 2;
      continue;
    }
    count++;
    // In "%d% of %%" the search from the first "%" finds its closing one at 2 and goes on at 3;
    // the "%%" is then skipped, so the count is 1. An unclosed directive moves the cursor to the
    // end, which stops the loop.
    std::size_t end = format.find('%', cursor + 1);
    cursor = end == std::string_view::npos ? format.size() : end + 1;
  }
  return count;
}

}  // namespace

void List_Expression_form_check(List_Expression* list, Compiler& compiler) {
  std::span<const Expression> members = list->expressions();
  Expression start = members[0];
  if (!is_type_invoke_of(start, "form") || start->bracket->expression2->kind != Expression_Kind::string) {
    return;
  }
  Token* literal = start->bracket->expression2->string;
  std::size_t last = members.size() - 1;
  for (std::size_t index = 1; index <= last; index++) {
    Expression member = members[index];
    // Such a member skips the operator checks too, but still counts as a field below.
    if (member->kind != Expression_Kind::bracket) {
      continue;
    }
    Token* operator_token = list->operators()[index];
    if (!is_type_invoke_of(member, "f")) {
      compiler.log(operator_token, form("Expression %e% should be f@(...) instead", member));
    }
    if (index == last && operator_token->lexeme != Lexeme::divide) {
      compiler.log(operator_token,
                   form("Last operator form@(%s%) is '%s%' not '/'", literal->value(), operator_token->value()));
    }
    if (index != last && operator_token->lexeme != Lexeme::remainder) {
      compiler.log(operator_token, form("Operator %d% after form@(%s%) is '%s%' not '%%'", index, literal->value(),
                                        operator_token->value()));
    }
  }
  // The format's own translation, as member 0, has reported its escapes.
  std::size_t count = directive_count(Token::string_convert_quiet(literal, compiler));
  // The form@ itself is a member, so two directives need three members.
  if (members.size() != count + 1) {
    compiler.log(literal, form("form@(%s%) has %d% fields, only %d% fields supplied", literal->value(), count, last));
  }
}
