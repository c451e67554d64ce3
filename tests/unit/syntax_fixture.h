#pragma once
// Parsing texts in memory for the tests of the parser and the grammar.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compiler.h"
#include "lexer/file.h"
#include "lexer/messages.h"
#include "syntax/grammar_engine.h"
#include "syntax/parser.h"
#include "syntax/root.h"

/// Item `index` of a node list; past its end, std::out_of_range, as a
/// vector's `at` throws.
template <typename Item>
Item item_at(std::span<const Item> items, std::size_t index) {
  if (index >= items.size()) {
    throw std::out_of_range("node list index");
  }
  return items[index];
}

/// A text tokenized and parsed, with everything that was logged.
struct Parsed {
  File* file = nullptr;
  Parser* parser = nullptr;
  Root* root = nullptr;
  std::string messages;  ///< as printed: "file:line: text\n" per message
};

/// Tokenizes and parses `text` as the module "test.zrc".
inline Parsed parse_text(std::string_view text, std::string_view name = "test.zrc") {
  Parsed parsed;
  Messages* messages = Messages::create();
  Compiler* compiler = Compiler::create(messages);
  parsed.file = File::create(name, std::string(text));
  compiler->tokenizer->tokenize(parsed.file);
  parsed.parser = Parser::create(messages);
  parsed.root = parsed.parser->parse(parsed.file->tokens);
  messages->dump(parsed.messages);
  return parsed;
}

/// The source text of a node, as its traverse writes it.
template <typename T>
std::string source_of(T* node) {
  std::string text;
  Traverser traverser;
  traverser.buffer = &text;
  T::traverse(node, traverser);
  return text;
}

/// The compact outline of a node.
template <typename T>
std::string outline_of(T* node) {
  Outline outline;
  Traverser traverser;
  traverser.outline = &outline;
  T::traverse(node, traverser);
  return outline.text;
}

/// The compact outline of a list of nodes: `[item ...]`.
template <typename Item>
std::string outline_of(std::span<const Item> items) {
  Outline outline;
  Traverser traverser;
  traverser.outline = &outline;
  grammar::array_traverse<grammar::Node_Of<Item>>(items, traverser);
  return outline.text;
}
