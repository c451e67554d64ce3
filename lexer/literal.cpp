// Decoding the contents of string and character literals. Escapes stand in
// groups between two backslashes, items separated by commas: a character
// code in decimal or, after an x, hexadecimal ("\65,0x42\"), or a name
// ("\n,t\").
#include <cstdio>

#include "base/fail.h"
#include "base/form.h"
#include "lexer/message_sink.h"
#include "lexer/token.h"

namespace {

struct Escape_Name {
  std::string_view name;
  char character;
};

constexpr Escape_Name escape_names[] = {{"bsl", '\\'}, {"dq", '"'},  {"sq", '\''}, {"t", '\t'},
                                        {"n", '\n'},   {"bs", '\b'}, {"cr", '\r'}};

bool is_item_end(char byte) { return byte == ',' || byte == '\\'; }

int hex_value(char byte) {
  if (byte >= '0' && byte <= '9') return byte - '0';
  if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
  if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
  return -1;
}

/// Reads escape groups out of a literal's contents.
struct Literal_Decoder {
  Token* token;
  Message_Sink& sink;
  std::string_view text;  // between the quotes
  bool quiet;             // problems are reported elsewhere
  std::size_t cursor = 0;
  std::string result;
  bool reduced = false;  // a character code did not fit in 8 bits

  void problem(std::string_view message) {
    if (!quiet) {
      sink.log(token, message);
    }
  }

  void code_item() {
    std::uint32_t value = 0;
    std::uint32_t radix = 10;
    for (; cursor < text.size() && !is_item_end(text[cursor]); cursor++) {
      char byte = text[cursor];
      if (byte == 'x' || byte == 'X') {
        radix = 16;
        continue;
      }
      int digit = hex_value(byte);
      if (digit < 0) {
        problem(form("Illegal character %v% in number %v%", byte, token->value()));
        break;
      }
      value = value * radix + static_cast<std::uint32_t>(digit);
      if (sink.is_tracing()) {
        std::fputs(form("num:%d%\n", value).c_str(), stderr);
      }
    }
    reduced = reduced || value > 0xff;
    result += static_cast<char>(value & 0xff);
  }

  void name_item() {
    std::size_t start = cursor;
    while (cursor < text.size() && !is_item_end(text[cursor])) {
      cursor++;
    }
    std::string_view name = text.substr(start, cursor - start);
    for (const Escape_Name& escape : escape_names) {
      if (escape.name == name) {
        result += escape.character;
        return;
      }
    }
    problem(form("Unrecognized character code '%qv%'", name));
  }

  /// One group, its opening backslash already passed. A group that the
  /// literal's end cuts off still takes effect.
  void group_decode() {
    while (cursor < text.size()) {
      if (text[cursor] >= '0' && text[cursor] <= '9') {
        code_item();
      } else {
        name_item();
      }
      if (cursor >= text.size()) {
        return;
      }
      // A backslash closes the group; any other byte separates two items.
      if (text[cursor++] == '\\') {
        return;
      }
    }
  }

  void decode() {
    result.reserve(text.size());
    while (cursor < text.size()) {
      char byte = text[cursor++];
      if (byte == '\\') {
        group_decode();
      } else {
        result += byte;
      }
    }
  }
};

}  // namespace

namespace {

Literal_Decoder contents_decode(Token* token, Message_Sink& sink, bool quiet) {
  ZRCC_ASSERT(token->lexeme == Lexeme::string || token->lexeme == Lexeme::character);
  std::string_view value = token->value();
  ZRCC_ASSERT(value.size() >= 2);
  Literal_Decoder decoder{token, sink, value.substr(1, value.size() - 2), quiet, 0, {}, false};
  decoder.decode();
  return decoder;
}

}  // namespace

std::string Token::string_convert(Token* token, Message_Sink& sink) {
  return std::move(contents_decode(token, sink, false).result);
}

std::string Token::string_convert_quiet(Token* token, Message_Sink& sink) {
  return std::move(contents_decode(token, sink, true).result);
}

std::optional<std::string> Token::string_convert_exact(Token* token, Message_Sink& sink) {
  Literal_Decoder decoder = contents_decode(token, sink, true);
  if (decoder.reduced) return std::nullopt;
  return std::move(decoder.result);
}
