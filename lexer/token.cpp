/*
 * Derives a token's file, position and white space from its single 32-bit place, and compares,
 * hashes and prints tokens by their text. The file is looked up from the place, the position is
 * the distance from that file's first place, and white space is cut out of the file's contents on
 * demand.
 */
#include "lexer/token.h"

#include "base/arena.h"
#include "base/fail.h"
#include "lexer/file.h"

std::uint32_t Token::white_size() const {
  File* file = this->file();
  if (white_none || file == nullptr) return 0;
  const std::uint32_t position = place - file->first_place;
  // With the token at position 10 and the last marked start at 7, the white space is 3 bytes long.
  return position - file->white_start(position);
}

std::string_view Token::white_space() const {
  const std::uint32_t size = white_size();
  if (size == 0) return {};
  return std::string_view(file()->contents).substr(place - file()->first_place - size, size);
}

File* Token::file() const { return File::place_find(place); }

std::uint32_t Token::position() const {
  File* file = this->file();
  return file == nullptr ? 0 : place - file->first_place;
}

Token* Token::create(File* file, std::uint32_t position, Lexeme lexeme, std::string_view value) {
  Arena_Lasting_Scope lasting;  // messages may name it
  auto* token = arena_new<Token>();
  token->place = File::place_of(file, position);
  token->lexeme = lexeme;
  // Without this flag, white_size would reach back to the nearest marked start and claim text that
  // belongs to other tokens.
  token->white_none = true;
  token->value_set(value);
  return token;
}

int Token::compare(Token* token1, Token* token2) {
  int result = token1->value().compare(token2->value());
  return result < 0 ? -1 : result > 0 ? 1 : 0;
}

bool Token::equal(Token* token1, Token* token2) { return token1->name == token2->name; }

std::uint32_t Token::hash(Token* token) {
  // A plain byte sum: "ab" and "ba" both give 97 + 98 = 195, so equal hashes do not mean equal
  // values.
  std::uint32_t sum = 0;
  for (char character : token->value()) {
    sum += static_cast<unsigned char>(character);
  }
  return sum;
}

void Token::buffer_append(Token* token, std::string& buffer) {
  buffer += token->white_space();
  buffer += token->value();
}

std::uint32_t Token::line_number_get(Token* token) {
  return token == nullptr ? 1 : File::line_number(token->file(), token->position());
}

std::string_view Token::source_name_get(Token* token) {
  File* file = token == nullptr ? nullptr : token->file();
  return file == nullptr ? std::string_view() : std::string_view(file->name);
}

void f(std::string& out, std::string_view directive, Token* token) {
  if (directive_has(directive, 'x')) {
    if (token == nullptr) {
      out += "null@Token";
      return;
    }
    form_append(out, "[Token: space=%v% value=%v% lexeme=%s%]", token->white_space(), token->value(), token->lexeme);
    return;
  }
  f(out, directive, token == nullptr ? std::string_view() : token->value());
}
