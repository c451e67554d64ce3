// Tokenizes and parses arbitrary bytes. Nothing may crash or hang; the tree
// must write back exactly the text of its tokens, and a text without lexical
// errors (none logged by the tokenizer or by the check of its tokens against
// the file) must come back byte for byte.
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

/// The text of the tokens.
std::string tokens_text(const std::vector<Token*>& tokens) {
  std::string text;
  for (Token* token : tokens) {
    Token::buffer_append(token, text);
  }
  return text;
}

/// The text that the tree writes back; without a tree, the text of the only
/// token, `end_of_file`.
std::string written_back(Root* root, const std::vector<Token*>& tokens) {
  if (root == nullptr) {
    return tokens_text(tokens);
  }
  std::string text;
  Traverser traverser;
  traverser.buffer = &text;
  Root::traverse(root, traverser);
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
  File::check(file, file->tokens, *compiler);
  bool lexical_error = messages->size_get() != 0;
  Root* root = parser->parse(file->tokens);
  std::string text = written_back(root, file->tokens);
  if (text != tokens_text(file->tokens) || (!lexical_error && text != file->contents)) {
    std::abort();
  }
  scratch.clear();
  messages->dump(scratch);  // formats every message, and empties the list
  return 0;
}
