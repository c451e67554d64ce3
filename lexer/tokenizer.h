#pragma once
// The tokenizer: bytes to tokens, with the structure tokens of a language
// whose blocks are made by indentation.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lexer/token.h"

struct File;
struct Message_Sink;

/// Turns the text of a file into its token list. One tokenizer serves every
/// file; readers of other texts call `start` and then `next` themselves.
struct Tokenizer {
  Message_Sink* sink = nullptr;           ///< where lexical problems are logged
  File* file = nullptr;                   ///< the file being tokenized
  std::string_view contents;              ///< its text
  std::uint32_t index = 0;                ///< offset where the next call of `next` starts
  std::vector<std::uint32_t> indents;     ///< open indentation widths; the bottom one is 0
  Token* previous = nullptr;              ///< the token returned last
  std::vector<Token*>* tokens = nullptr;  ///< the list `tokenize` fills
  /// Where the white space that reached the end of the text began, once the
  /// blocks still open there are being closed: it goes to `end_of_file`.
  std::uint32_t end_white_space = 0;
  /// Whether a line feed after an operator or an opening bracket continues
  /// the line, as in Zarn sources. `start` sets it; readers of texts made of
  /// one item per line, whatever its last token, clear it after `start`.
  bool continuation_lines = true;
  /// The name of each lexeme that has one spelling, once a token of it was
  /// made: its tokens are most of a file and need no lookup.
  std::array<Name, 256> spelled_names{};

  static Tokenizer* create(Message_Sink& sink);

  /// The character class of a byte.
  static Dispatch dispatch(unsigned char byte);

  /// Fills the file's (empty) token list; it ends with one `end_of_file`
  /// token, and a `set` token starts every line that holds an assignment.
  void tokenize(File* file);
  /// Prepares for `file`: the first line counts as a line start.
  void start(File* file);
  /// The next token; after `end_of_file`, `end_of_file` again.
  Token* next();
  void finish() {}

 private:
  Dispatch class_at(std::uint32_t offset) const;
  Name name_make(Lexeme lexeme, std::string_view text);
  Token* token_make(Lexeme lexeme, std::uint32_t position, std::uint32_t length, std::string_view white_space);
  Token* structure_make(Lexeme lexeme, std::uint32_t scan_start);
  Token* literal_scan(std::uint32_t position, std::string_view white_space);
  Token* symbol_scan(std::uint32_t position, std::string_view white_space);
  Token* number_scan(std::uint32_t position, std::string_view white_space);
  Token* comment_scan(std::uint32_t position, std::string_view white_space);
  Token* operator_scan(std::uint32_t position, std::string_view white_space);
  std::uint32_t line_end(std::uint32_t offset) const;
  std::uint32_t line_feeds_skip(std::uint32_t line_feed) const;
  bool white_space_scan(std::uint32_t& indent);
  void set_insert(std::size_t anchor_index);
};
