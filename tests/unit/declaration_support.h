#pragma once
// Helpers for tests of the declaration handlers: a compiler whose passes use
// the real visits, modules parsed from text, and one pass's output.
#include <string>
#include <string_view>

#include "compiler/compiler.h"
#include "compiler/source.h"
#include "declarations/declaration.h"
#include "declarations/typed_name_object.h"
#include "driver/options.h"
#include "syntax/parser.h"
#include "syntax/root.h"

/// A compiler with the real declaration visits, for a run with `options`.
inline Compiler& declaration_compiler(Options* options = new Options) {
  Compiler& compiler = *Compiler::create(options, Messages::create());
  compiler.declarations = {Declaration_visit, Typed_Name_Object_equal};
  return compiler;
}

/// The tree of a module made from `text`, registered as a module of the
/// program, as the driver registers the modules it reads.
inline Root* module_parse(Compiler& compiler, std::string text, std::string_view name = "main.zrc") {
  File* file = File::create(name, std::move(text));
  compiler.tokenizer->tokenize(file);
  file->root = compiler.parser->parse(file->tokens);
  Source* source = Source::create(name.substr(0, name.rfind('.')));
  source->zrc = file;
  compiler.sources.push_back(source);
  return file->root;
}

/// What one pass over `root` appends to an empty buffer.
inline std::string pass_text(Compiler& compiler, Root* root, Phase phase) {
  std::string buffer;
  Root_visit(root, buffer, compiler, phase);
  return buffer;
}

/// The pending messages as the driver prints them; the list is emptied.
inline std::string messages_take(Compiler& compiler) {
  std::string out;
  compiler.messages->dump(out);
  return out;
}
