#pragma once
// The classes of tokens that the two passes of the expression parser tell
// apart.
#include "syntax/expression.h"

/// The kind of leaf an operand token makes; `error` for every other token.
inline Expression_Kind leaf_kind(Lexeme lexeme) {
  switch (lexeme) {
    case Lexeme::character: return Expression_Kind::character;
    case Lexeme::float_number: return Expression_Kind::float_number;
    case Lexeme::number: return Expression_Kind::number;
    case Lexeme::string: return Expression_Kind::string;
    case Lexeme::symbol: return Expression_Kind::symbol;
    default: return Expression_Kind::error;
  }
}

inline bool is_operand(Lexeme lexeme) { return leaf_kind(lexeme) != Expression_Kind::error; }
