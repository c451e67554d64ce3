// The preprocessor's macro listing and the grammar it is read with.
#include "compiler/macro_listing.h"

#include <algorithm>
#include <cstdint>

#include "base/arena.h"
#include "base/form.h"
#include "compiler/compiler.h"
#include "lexer/file.h"
#include "lexer/messages.h"
#include "syntax/grammar_engine.h"

RECORD(Define_Root, LIST(defines), TOKEN(end_of_file))
RECORD(Define_Line, KEYWORD(define), SYMBOL(name), TOKEN(number), TOKEN(end_of_line))

#define VARIANT Define
#define VARIANT_KIND Define_Kind
#define VARIANT_LIST "compiler/macro_listing_kind.def"
#include "syntax/variant_rules.inc"

int Define_Line::compare(const Define_Line* line1, const Define_Line* line2) {
  int result = line1->name->value().compare(line2->name->value());
  return result < 0 ? -1 : result > 0 ? 1 : 0;
}

std::string_view define_listing_filter() {
  // The sed programs are quoted: unquoted, the shell would take the
  // bracket expressions for file name patterns.
  return "sed 's,#,,g' | sed '/[0-9]EE/d' | sed '/[0-9]D[DLF]/d'";
}

std::string define_listing_command(std::string_view preprocess) {
  return form("%s% | %s%", preprocess, define_listing_filter());
}

std::vector<Token*>& output_tokenize(Compiler& compiler, std::string_view name, std::string text,
                                     std::vector<std::uint32_t>* grown) {
  File* listing = File::create(name, std::move(text));
  Tokenizer& tokenizer = *compiler.tokenizer;
  tokenizer.start(listing);
  // A tool writes one item per line: a macro whose value ends in `*` must
  // not swallow the next one.
  tokenizer.continuation_lines = false;
  Token* token;
  do {
    std::uint32_t before = compiler.messages->size_get();
    token = tokenizer.next();
    listing->tokens.push_back(token);
    if (grown != nullptr && compiler.messages->size_get() != before) {
      grown->push_back(static_cast<std::uint32_t>(listing->tokens.size()));
    }
  } while (token->lexeme != Lexeme::end_of_file);
  tokenizer.finish();
  return listing->tokens;
}

namespace {

/// The value of a digit of `radix`, or `radix` when `character` is none.
unsigned digit_value(char character, unsigned radix) {
  unsigned value = character >= '0' && character <= '9'   ? static_cast<unsigned>(character - '0')
                   : character >= 'a' && character <= 'f' ? static_cast<unsigned>(character - 'a' + 10)
                   : character >= 'A' && character <= 'F' ? static_cast<unsigned>(character - 'A' + 10)
                                                          : radix;
  return value < radix ? value : radix;
}

/// Whether `suffix` is one of C's integer suffixes: u, l or ll in either
/// case, each at most once, in either order.
bool is_c_integer_suffix(std::string_view suffix) {
  bool is_unsigned = false;
  bool is_long = false;
  while (!suffix.empty()) {
    if ((suffix[0] == 'u' || suffix[0] == 'U') && !is_unsigned) {
      is_unsigned = true;
      suffix.remove_prefix(1);
    } else if ((suffix[0] == 'l' || suffix[0] == 'L') && !is_long) {
      is_long = true;
      suffix.remove_prefix(suffix.size() >= 2 && suffix[1] == suffix[0] ? 2 : 1);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<C_Integer> c_integer_read(std::string_view text) {
  unsigned radix = 10;
  std::size_t at = 0;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X' || text[1] == 'b' || text[1] == 'B')) {
    radix = text[1] == 'x' || text[1] == 'X' ? 16 : 2;
    at = 2;
  } else if (!text.empty() && text[0] == '0') {
    radix = 8;
  }
  std::size_t first = at;
  std::uint64_t value = 0;
  for (; at < text.size() && digit_value(text[at], radix) != radix; at++) {
    unsigned digit = digit_value(text[at], radix);
    if (value > (UINT64_MAX - digit) / radix) return std::nullopt;
    value = value * radix + digit;
  }
  if (at == first || !is_c_integer_suffix(text.substr(at))) return std::nullopt;
  return C_Integer{value, radix == 16};
}

std::vector<Define_Line*> define_lines_sorted(const std::vector<Token*>& tokens) {
  Parser* parser = Parser::create(Messages::create());
  parser->tokens = &tokens;
  parser->index = 0;
  std::vector<Define_Line*> lines;
  if (Define_Root* root = Define_Root::parse(*parser)) {
    for (Define* define : root->defines) {
      if (define->kind == Define_Kind::define_line && c_integer_read(define->define_line->number->value())) {
        lines.push_back(define->define_line);
      }
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Define_Line* line1, const Define_Line* line2) {
    return Define_Line::compare(line1, line2) < 0;
  });
  return lines;
}
