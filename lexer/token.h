#pragma once
// Tokens: the kind, the place and the exact text of every piece of a source
// file, with the white space before it, so that a tree can be written back
// byte for byte.
#include <cstdint>
#include <string_view>

struct File;
struct Parser;
struct Traverser;

/// The kinds of token.
enum class Lexeme : std::uint8_t {
#define LEXEME(identifier, name) identifier,
#include "lexer/lexeme.def"
#undef LEXEME
};

/// The character classes that drive the tokenizer.
enum class Dispatch : std::uint8_t {
#define DISPATCH(identifier, name) identifier,
#include "lexer/dispatch.def"
#undef DISPATCH
};

/// The name of a lexeme ("" for an unknown value).
std::string_view string_convert(Lexeme lexeme);
/// The name of a character class ("" for an unknown value).
std::string_view string_convert(Dispatch dispatch);

/// One token. Values and white space are slices of the file's contents (or
/// constant strings), so they stay valid for the whole run.
struct Token {
  File* file = nullptr;
  Lexeme lexeme = Lexeme::error;
  std::uint32_t position = 0;
  std::string_view value;
  std::string_view white_space;

  /// Consumes the next token if it has `lexeme`; nullptr otherwise (syntax/).
  static Token* parse(Parser& parser, Lexeme lexeme);
  /// Writes white space and value to the traverser's buffer and collects the token (syntax/).
  static void traverse(Token* token, Traverser& traverser);
};
