// The preprocessor's macro listing and the grammar it is read with.
#include "compiler/macro_listing.h"

#include <algorithm>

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
  int result = line1->name->value.compare(line2->name->value);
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

std::vector<Define_Line*> define_lines_sorted(const std::vector<Token*>& tokens) {
  Parser* parser = Parser::create(Messages::create());
  parser->tokens = &tokens;
  parser->index = 0;
  std::vector<Define_Line*> lines;
  if (Define_Root* root = Define_Root::parse(*parser)) {
    for (Define* define : root->defines) {
      if (define->kind == Define_Kind::define_line) lines.push_back(define->define_line);
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Define_Line* line1, const Define_Line* line2) {
    return Define_Line::compare(line1, line2) < 0;
  });
  return lines;
}
