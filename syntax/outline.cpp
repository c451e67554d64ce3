// Outlines of trees: the compact text form of a tree's shape.
#include "syntax/grammar_engine.h"

namespace grammar {

namespace {

bool is_structure(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::end_of_line:
    case Lexeme::open_indent:
    case Lexeme::close_indent:
    case Lexeme::end_of_file:
    case Lexeme::set: return true;
    default: return false;
  }
}

}  // namespace

void outline_write(Traverser& traverser, std::string_view text) {
  Outline& outline = *traverser.outline;
  // The first item after an opening bracket gets no blank, later ones do: `Name(`, `a`, `b` give
  // `Name(a b`.
  if (!outline.group_start) {
    outline.text += ' ';
  }
  outline.text += text;
  outline.group_start = false;
}

void outline_token(Traverser& traverser, Token* token) {
  // An empty value is dropped here because writing it would still add a blank.
  if (!is_structure(token->lexeme) && !token->value().empty()) {
    outline_write(traverser, token->value());
  }
}

void outline_structure(Traverser& traverser, Token* token) {
  if (is_structure(token->lexeme)) {
    outline_write(traverser, string_convert(token->lexeme));
  }
}

void outline_open(Traverser& traverser, std::string_view name, char bracket) {
  // A list passes an empty name, which still brings the separating blank: `a` and then a list give
  // `a [`.
  outline_write(traverser, name);
  traverser.outline->text += bracket;
  traverser.outline->group_start = true;
}

void outline_close(Traverser& traverser, char bracket) {
  traverser.outline->text += bracket;
  // Matters after an empty group, where the flag is still true: `[]` and then `b` give `[] b`.
  traverser.outline->group_start = false;
}

}  // namespace grammar
