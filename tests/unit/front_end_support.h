#pragma once
// Helpers for tests of the front end: a fresh compiler, files from text,
// messages as printed.
#include <string>
#include <string_view>

#include "compiler/compiler.h"

/// A compiler with an empty message list and no search directories.
inline Compiler& compiler_new() { return *Compiler::create(Messages::create()); }

/// A file made from `text` and tokenized, as a module read from disk would be.
inline File* file_tokenize(Compiler& compiler, std::string_view name, std::string text) {
  File* file = File::create(name, std::move(text));
  compiler.tokenizer->tokenize(file);
  return file;
}

/// The pending messages as the driver prints them; the list is emptied.
inline std::string messages_dump(Compiler& compiler) {
  std::string out;
  compiler.messages->dump(out);
  return out;
}
