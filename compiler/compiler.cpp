#include "compiler/compiler.h"

#include <cstdio>

#include "lexer/arena.h"

namespace {

Compiler* the_compiler = nullptr;

}  // namespace

Compiler* Compiler::create(Messages* messages) {
  auto* compiler = arena_new<Compiler>();
  compiler->messages = messages;
  // The list reads the trace switch through the compiler, so there is only
  // one switch to set.
  messages->tracing = &compiler->tracing;
  compiler->tokenizer = Tokenizer::create(*compiler);
  the_compiler = compiler;
  return compiler;
}

Compiler* Compiler::one_and_only() { return the_compiler; }

void Compiler::log(Token* location, std::string_view text) {
  messages->log(location, text);
  if (tracing) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
}

bool Compiler::messages_dump() { return messages->dump(stderr); }

void Compiler::trace(Token* location) {
  tracing = Token::line_number_get(location) == trace_line;
}
