// Tokenizes and parses arbitrary bytes. Nothing may crash or hang, and a text
// without lexical errors must come back byte for byte from its tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "compiler/compiler.h"
#include "lexer/file.h"
#include "lexer/messages.h"
#include "syntax/parser.h"
#include "syntax/root.h"

namespace {

/// The text that the tree, or without a tree the token list, writes back.
std::string written_back(Root* root, const std::vector<Token*>& tokens) {
  std::string text;
  if (root != nullptr) {
    Traverser traverser;
    traverser.buffer = &text;
    Root::traverse(root, traverser);
  } else {
    for (Token* token : tokens) {
      Token::buffer_append(token, text);
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Messages* messages = Messages::create();
  static Compiler* compiler = Compiler::create(messages);
  static Parser* parser = Parser::create(messages);
  static std::string scratch;

  File* file = File::create("fuzz.zrc", std::string(reinterpret_cast<const char*>(data), size));
  compiler->tokenizer->tokenize(file);
  bool lexical_error = messages->size_get() != 0;
  Root* root = parser->parse(file->tokens);
  if (!lexical_error && written_back(root, file->tokens) != file->contents) {
    std::abort();
  }
  scratch.clear();
  messages->dump(scratch);  // formats every message, and empties the list
  return 0;
}
