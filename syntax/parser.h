#pragma once
// The parser core: backtracking over a token list, keywords, lists, comma
// lists, error recovery, and the traverser that writes a tree back out.
//
// Every node type X has `static X* parse(Parser&)`, which either consumes the
// tokens of one X and returns a new node, or leaves `index` where it found it
// and returns nullptr; and `static void traverse(X*, Traverser&)`, which
// visits the node's tokens in source order.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "lexer/token.h"
#include "syntax/node_list.h"
#include "syntax/node_word.h"

class Expression;
struct File;
struct Messages;
struct Root;

/// The parser's state; one parser is reused for every file.
struct Parser {
  /// C typedef names seen so far, with the Zarn type each stands for.
  std::unordered_map<std::string, std::string> c_typedefs;
  /// The C forms (see C_Form) of the typedef names not of the very C type
  /// of their Zarn type.
  std::unordered_map<std::string, std::uint8_t> c_typedef_forms;
  std::vector<Expression> expressions;          ///< operand stack of the expression parser
  std::uint32_t index = 0;                      ///< index in `tokens` of the next token
  Messages* messages = nullptr;                 ///< where parse errors are logged
  std::vector<Token*> operators;                ///< operator stack of the expression parser
  std::vector<std::uint32_t> depths;            ///< nesting depth of each operand on the operand stack
  std::string temporary;                        ///< scratch text for messages
  Token* token_end = nullptr;                   ///< sentinel of lexeme `end`
  Token* token_start = nullptr;                 ///< sentinel of lexeme `start`
  const std::vector<Token*>* tokens = nullptr;  ///< the token list being parsed
  std::uint32_t depth = 0;                      ///< how many variants are being parsed, one inside the other
  bool depth_reported = false;                  ///< "Nested too deeply" logged for this token list

  /// How deeply variants (types in types, blocks in blocks) may nest: every
  /// later pass walks the tree recursively too.
  static constexpr std::uint32_t depth_limit = 256;

  /// A parser that logs into `messages`, with no token list yet.
  static Parser* create(Messages* messages);
  /// Parses a whole token list (ending in `end_of_file`) into its tree;
  /// nullptr only for a list that holds no line at all.
  Root* parse(const std::vector<Token*>& tokens);
  /// Parses the token list of `file` into `file->root`, then lets the list
  /// go: the tree holds the tokens themselves, and the lists of a large
  /// program would otherwise stay for the whole run.
  void file_parse(File* file);
  /// Parses another token list and appends its declarations to `root`.
  void parse_append(Root* root, const std::vector<Token*>& tokens);
  /// Parses a module and its generated companion as one list; a companion
  /// that holds only `end_of_file` is ignored.
  Root* two_parse(const std::vector<Token*>& zrc_tokens, const std::vector<Token*>& zrg_tokens);
  /// Enters one more level of nesting; past the limit, returns false
  /// instead, after logging "Nested too deeply" at the current token (once
  /// per token list: the failure unwinds through further refusals).
  bool nesting_enter();
  /// Leaves the level entered last.
  void nesting_leave() { depth -= 1; }
  /// The token at `index`; every parse position lies inside the list.
  Token* current() const { return (*tokens)[index]; }
};

/// A compact text form of a tree's shape, for tests and debugging:
/// `Record(field ...)`, `[item ...]` for lists, token values, and no
/// structure tokens (line ends, indentation, `set`), which the node kinds imply.
struct Outline {
  std::string text;
  bool group_start = true;  ///< nothing written yet in the innermost group
};

/// Writes trees back as source text and collects the tokens it visits.
struct Traverser {
  std::string* buffer = nullptr;  ///< where the text goes; nullptr to collect tokens only
  bool no_errors = false;         ///< skip the tokens of `Error` nodes
  std::vector<Token*> tokens;     ///< every token visited, in order
  Outline* outline = nullptr;     ///< when set, receives the outline instead of source text
};

/// A symbol matched as a keyword where the grammar asks for its text; the
/// tree holds its token. Keywords are not reserved: any symbol is a keyword
/// exactly there.
struct Keyword {
  /// The current token, consumed, when it is a symbol of exactly `match`'s text; nullptr otherwise.
  static Token* parse(Parser& parser, std::string_view match);
};

/// The tokens skipped by error recovery: a line that fits no alternative,
/// with the block under it.
struct Error {
  std::vector<Token*> tokens;
  /// Never fails: logs "Could not parse '...'" for the line and skips it.
  static Error* parse(Parser& parser);
  static void traverse(Error* error, Traverser& traverser);
};

/// A comment line inside a clause list.
struct Note {
  Token* comment = nullptr;
  Token* end_of_line = nullptr;
  static Note* parse(Parser& parser);
  static void traverse(Note* note, Traverser& traverser);
};

#include "syntax/comma_separated.h"
