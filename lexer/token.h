#pragma once
// Tokens: the kind, the place and the exact text of every piece of a source
// file, with the white space before it, so that a tree can be written back
// byte for byte.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/form.h"
#include "base/name.h"

struct Message_Sink;
struct File;
struct Parser;
struct Traverser;

/// The kinds of token.
enum class Lexeme : std::uint8_t {
#define LEXEME(identifier, name) identifier,
#include "lexer/lexeme.def"
#undef LEXEME
};

/// A token holds its lexeme in seven bits.
static_assert(0
#define LEXEME(identifier, name) +1
#include "lexer/lexeme.def"
#undef LEXEME
                  <= 128,
              "a token holds its lexeme in seven bits");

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

/// Whether a line feed after a token of this kind continues the line.
bool is_continuation(Lexeme lexeme);
/// Whether a `Token` field of a generated parser named `name` matches the
/// lexeme of that name (every other `Token` field matches a symbol).
bool is_lexeme_string(std::string_view name);

/// The lexeme's name, formatted as text.
void f(std::string& out, std::string_view directive, Lexeme lexeme);
/// The class's name, formatted as text.
void f(std::string& out, std::string_view directive, Dispatch dispatch);

/// One token, in 8 bytes: a program has millions of them. The text is an
/// interned name, so equal texts are equal numbers. The token's file and
/// position are one place in the text of all the files (see
/// File::place_find); its white space runs from where the tokenizer began
/// the scan that found it (File::white_start) to that position, so a token
/// holds nothing of it.
struct Token {
  std::uint32_t place = 0;  ///< the file's first place plus the position; 0 for no file
  Name name;                ///< the text
  Lexeme lexeme : 7 = Lexeme::error;
  /// Whether the token stands without the white space before its position:
  /// one the compiler makes, or the first token of a line that holds an
  /// assignment, whose `set` token took its white space.
  bool white_none : 1 = false;

  /// The token's text.
  std::string_view value() const { return name.text(); }
  /// Makes `text` the token's text (copied when it is a new name).
  void value_set(std::string_view text) { name = Name::intern_copy(text); }

  /// The length of the white space before the value.
  std::uint32_t white_size() const;
  /// The white space before the value.
  std::string_view white_space() const;
  /// The file the token comes from; nullptr for none.
  File* file() const;
  /// The byte offset in its file where the token stands; 0 for no file.
  std::uint32_t position() const;

  /// A token the compiler makes itself (sentinels, names of lookups), with
  /// no white space; `value` is copied when it is a new name.
  static Token* create(File* file, std::uint32_t position, Lexeme lexeme, std::string_view value);

  /// Consumes the next token if it has `lexeme`; nullptr otherwise (syntax/).
  static Token* parse(Parser& parser, Lexeme lexeme);
  /// Writes white space and value to the traverser's buffer and collects the token (syntax/).
  static void traverse(Token* token, Traverser& traverser);

  /// Order, equality and hash of tokens by value alone.
  static int compare(Token* token1, Token* token2);
  static bool equal(Token* token1, Token* token2);
  static std::uint32_t hash(Token* token);

  /// Appends white space, then value.
  static void buffer_append(Token* token, std::string& buffer);
  /// The 1-based line of the token; 1 for no token.
  static std::uint32_t line_number_get(Token* token);
  /// The name of the token's file ("" when it has none).
  static std::string_view source_name_get(Token* token);
  /// The decoded contents of a `string` or `character` token: quotes
  /// removed, escape groups resolved. Problems are logged at the token.
  static std::string string_convert(Token* token, Message_Sink& sink);
  /// The same contents without logging its problems, for a literal whose
  /// own translation reports them.
  static std::string string_convert_quiet(Token* token, Message_Sink& sink);
  /// The same quiet contents, or nullopt when an escape's character code
  /// is beyond 255, so that the byte it gives is not the code written.
  static std::optional<std::string> string_convert_exact(Token* token, Message_Sink& sink);
};

static_assert(sizeof(Token) == 8, "a program has millions of tokens");

/// A token as its value, formatted as text; with the letter x the whole
/// token, "[Token: space=... value=... lexeme=...]", as trace lines show it.
void f(std::string& out, std::string_view directive, Token* token);
