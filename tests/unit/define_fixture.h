#pragma once
// A module of type definitions in memory, taken through the passes that a
// definition takes part in, for the tests of the definitions' texts.
#include <string>
#include <string_view>

#include "compiler/compiler.h"
#include "compiler/source.h"
#include "declarations/define_declaration.h"
#include "lexer/file.h"
#include "lexer/messages.h"
#include "syntax/parser.h"
#include "syntax/root.h"

/// Definitions of the scalar types, so that fields of those types are of
/// defined types, and the runtime's C header, which declares the types of
/// the runtime that the module names without defining them (Array).
constexpr std::string_view scalar_prelude =
    "include \"Zarn_C_C.h\"\n"
    "define Logical\n    external\n"
    "define Unsigned\n    external\n"
    "define Double\n    external\n"
    "define String\n    external\n";

/// Only definitions act: the test looks at their contributions alone.
inline void define_only_visit(Declaration declaration, std::string& buffer, Compiler& compiler) {
  if (declaration->kind == Declaration_Kind::define) Define_Declaration_visit(declaration->define, buffer, compiler);
}

/// A module "test.zrc" taken through the passes before the first header is
/// written, in their order: registration, the definition check, the
/// generated text, the names.
struct Define_Module {
  Compiler* compiler = nullptr;
  Root* root = nullptr;
  std::string parse_messages;  ///< what parsing logged, as printed
  std::string generated;       ///< the text of pass generate_emit
  Root* companion_root = nullptr;

  explicit Define_Module(std::string_view text) {
    compiler = Compiler::create(Messages::create());
    compiler->declarations.visit = define_only_visit;
    File* file = File::create("test.zrc", std::string(text));
    compiler->tokenizer->tokenize(file);
    root = compiler->parser->parse(file->tokens);
    compiler->messages->dump(parse_messages);
    compiler->source = Source::create("test");
    compiler->source->zrc = file;
    file->root = root;
    compiler->sources.push_back(compiler->source);
    std::string ignored;
    Root_visit(root, ignored, *compiler, Phase::source_find);
    compiler->defines_check();
    Root_visit(root, generated, *compiler, Phase::generate_emit);
    Root_visit(root, ignored, *compiler, Phase::zrh_scan);
  }

  /// The text of one pass over the module.
  std::string emit(Phase phase) {
    std::string buffer;
    Root_visit(root, buffer, *compiler, phase);
    return buffer;
  }

  /// The generated companion text parsed, as the later passes see it.
  Root* companion() {
    if (companion_root == nullptr) {
      File* file = File::create("test.zrg", generated);
      compiler->tokenizer->tokenize(file);
      companion_root = compiler->parser->parse(file->tokens);
    }
    return companion_root;
  }

  /// The text of one pass over the module, then over its companion, as a
  /// header section is made.
  std::string emit_both(Phase phase) {
    std::string buffer = emit(phase);
    Root_visit(companion(), buffer, *compiler, phase);
    return buffer;
  }

  /// One definition's text in pass `phase`; the C file already has its
  /// block of #undef lines.
  std::string emit(std::string_view name, Phase phase) {
    std::string buffer;
    compiler->undefs_generated = true;
    compiler->phase = phase;
    Define_Declaration_visit(define(name), buffer, *compiler);
    return buffer;
  }

  /// The messages logged since the last call, as printed; the list is emptied.
  std::string messages() {
    std::string out;
    compiler->messages->dump(out);
    return out;
  }

  /// The definition of the type named `name`.
  Define_Declaration* define(std::string_view name) const { return table_lookup(compiler->define_table, name); }
};
