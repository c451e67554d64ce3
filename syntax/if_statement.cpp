// The if statement, parsed by hand: an `if` line and the `else_if` and
// `else` lines after it at the same level form one statement.
#include <vector>

#include "base/arena.h"
#include "base/form.h"
#include "lexer/messages.h"
#include "syntax/grammar_engine.h"
#include "syntax/statement.h"

namespace {

/// Parses a part of kind `kind` and appends it; false if it does not parse.
template <typename Part>
bool part_append(Parser& parser, std::vector<If_Clause>& clauses, If_Clause_Kind kind) {
  Part* part = Part::parse(parser);
  if (part == nullptr) {
    return false;
  }
  clauses.push_back(If_Clause::make(kind, part));
  return true;
}

}  // namespace

If_Statement* If_Statement::parse(Parser& parser) {
  std::vector<If_Clause> clauses;
  bool have_if = false;
  bool have_else = false;
  for (;;) {
    Token* token = parser.current();
    auto log = [&](std::string_view text) { parser.messages->log(token, form(text)); };
    if (token->lexeme != Lexeme::symbol) {
      break;
    }
    if (token->value() == "if") {
      if (have_if) {
        break;  // the next if statement
      }
      if (!part_append<If_Part>(parser, clauses, If_Clause_Kind::if_part)) {
        log("Unable to parse if statement");
        break;
      }
      have_if = true;
    } else if (token->value() == "else_if") {
      if (!have_if) {
        log("Lone 'else_if' with no preceeding 'if'");
        break;
      }
      if (have_else) {
        log("'else_if' follows 'else' in if statement");
      }
      if (!part_append<Else_If_Part>(parser, clauses, If_Clause_Kind::else_if_part)) {
        log("Unable to parse 'else_if'");
        break;
      }
    } else if (token->value() == "else") {
      if (!have_if) {
        log("Lone 'else' with no preceeding 'if'");
        break;
      }
      if (have_else) {
        log("More that one 'else' in if statement");
        break;
      }
      if (!part_append<Else_Part>(parser, clauses, If_Clause_Kind::else_part)) {
        log("Unable to parse 'else' clause");
        break;
      }
      have_else = true;
    } else {
      break;
    }
  }
  if (!have_if) {
    return nullptr;
  }
  auto* statement = arena_new<If_Statement>();
  statement->if_clauses = node_list_make(clauses);
  return statement;
}

RECORD_TABLE(If_Statement, LIST(if_clauses))
RECORD_TRAVERSE(If_Statement)
