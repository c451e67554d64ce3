#pragma once
// The parser core: backtracking over a token list, keywords, lists, comma
// lists, error recovery, and the traverser that writes a tree back out.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "lexer/token.h"

struct Expression;
struct Messages;
struct Root;

/// The parser's state; one parser is reused for every file.
struct Parser {
  std::unordered_set<std::string> c_typedefs;  ///< C typedef names seen so far
  std::vector<Expression*> expressions;         ///< operand stack of the expression parser
  std::uint32_t index = 0;                      ///< index in `tokens` of the next token
  Messages* messages = nullptr;                 ///< where parse errors are logged
  std::vector<Token*> operators;                ///< operator stack of the expression parser
  std::string temporary;                        ///< scratch text for messages
  Token* token_end = nullptr;                   ///< sentinel of lexeme `end`
  Token* token_start = nullptr;                 ///< sentinel of lexeme `start`
  const std::vector<Token*>* tokens = nullptr;  ///< the token list being parsed

  static Parser* create(Messages* messages);
  /// Parses a whole token list (ending in `end_of_file`) into its tree.
  Root* parse(const std::vector<Token*>& tokens);
  /// The token at `index`; every parse position lies inside the list.
  Token* current() const { return (*tokens)[index]; }
};

/// Writes trees back as source text and collects the tokens it visits.
struct Traverser {
  std::string* buffer = nullptr;  ///< where the text goes; nullptr to collect tokens only
  bool no_errors = false;         ///< skip the tokens of `Error` nodes
  std::vector<Token*> tokens;     ///< every token visited, in order
};

/// A symbol matched as a keyword where the grammar asks for its text.
struct Keyword {
  Token* keyword = nullptr;
  static Keyword* parse(Parser& parser, std::string_view match);
  static void traverse(Keyword* keyword, Traverser& traverser);
};

/// A list of items separated by commas: n items, n - 1 commas.
template <typename T>
struct Comma_Separated {
  std::vector<Token*> commas;
  std::vector<T*> sub_types;
};
