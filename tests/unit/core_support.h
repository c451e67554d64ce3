#pragma once
// Helpers for tests of the compiler core: a directory of modules, a compiler
// that searches it, and declaration visits that stand in for the real ones
// (registration of named modules and collections, and a record of every
// visit), so the passes can be tested on their own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/arena.h"
#include "compiler/compiler.h"
#include "driver/options.h"
#include "syntax/parser.h"
#include "syntax/root.h"

/// A fresh directory that is the current directory for the test's lifetime.
class Scratch_Directory {
 public:
  Scratch_Directory() {
    std::string pattern = std::filesystem::temp_directory_path() / "zrcc_core_test.XXXXXX";
    path_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~Scratch_Directory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  const std::filesystem::path& path() const { return path_; }
  /// Writes `text` to `name` in the directory.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }
  /// The contents of `name`; "" when it does not exist.
  std::string read(const std::string& name) const {
    std::ifstream file(path_ / name);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

/// The visits of the test compiler. In `source_find`, `library` and
/// `interface` register the module they name and `collection` its
/// collection; in `link_scan`, `load` records its string and `define` its
/// type; in `h_includes_emit`, `require` records its name; in
/// `generate_emit`, a `define` writes the companion line `load "generated"`;
/// in `prefix_scan`, `include` and `defines_prefix` are collected, and so
/// are the `enumeration_prefix` clauses of a `define`.
/// Besides, in every phase but `source_find` and `generate_emit`, each
/// declaration appends "<phase:kind>" to the buffer.
inline void recording_visit(Declaration declaration, std::string& buffer, Compiler& compiler) {
  if (compiler.phase == Phase::source_find) {
    switch (declaration->kind) {
      case Declaration_Kind::library:
        compiler.source_register(declaration->library->name->value(), declaration->library->name);
        return;
      case Declaration_Kind::interface:
        compiler.source_register(declaration->interface->name->value(), declaration->interface->name);
        return;
      case Declaration_Kind::collection:
        if (compiler.source->collection == nullptr) {
          compiler.source->collection = compiler.collection_register(declaration->collection, compiler.source);
          compiler.source->collection_declaration = declaration->collection;
        }
        return;
      default: return;
    }
  }
  if (compiler.phase == Phase::prefix_scan) {
    if (declaration->kind == Declaration_Kind::include_string) compiler.includes.push_back(declaration->include_string);
    if (declaration->kind == Declaration_Kind::defines_prefix) {
      compiler.defines_prefixes.push_back(declaration->defines_prefix);
    }
    if (declaration->kind == Declaration_Kind::define) {
      if (Enumeration_Prefix_Clause* clause = declaration->define->enumeration_prefix_get()) {
        compiler.enumeration_prefixes.push_back(clause);
      }
    }
    return;
  }
  if (compiler.phase == Phase::generate_emit) {
    if (declaration->kind == Declaration_Kind::define) buffer += "load \"generated\"\n";
    return;
  }
  if (compiler.phase == Phase::link_scan && declaration->kind == Declaration_Kind::load) {
    compiler.loads.push_back(Token::string_convert(declaration->load->string, compiler));
  }
  if (compiler.phase == Phase::link_scan && declaration->kind == Declaration_Kind::define) {
    compiler.scanned_types.push_back(declaration->define->type);
  }
  if (compiler.phase == Phase::h_includes_emit && declaration->kind == Declaration_Kind::require) {
    compiler.require_bases.emplace_back(declaration->require->name->value());
  }
  if (declaration->kind == Declaration_Kind::end_of_line) return;
  form_append(buffer, "<%s%:%s%>", compiler.phase, string_convert(declaration->kind));
}

/// Typed-name entries are the same when they are of one kind and their
/// declarations hold the same type.
inline bool same_type_equal(Typed_Name_Object* object1, Typed_Name_Object* object2) {
  if (object1->kind != object2->kind) return false;
  switch (object1->kind) {
    case Typed_Name_Object_Kind::external: return Type::equal(object1->external->type, object2->external->type);
    case Typed_Name_Object_Kind::global: return Type::equal(object1->global->type, object2->global->type);
    default: return false;
  }
}

/// A compiler that finds modules in the current directory, with `options`
/// changed by the caller first.
inline Compiler& core_compiler(Options* options = new Options) {
  if (options->searches.empty()) options->searches.push_back(".");
  if (options->search_options.empty()) options->search_options = "-I. ";
  if (options->compiler_executable.empty()) options->compiler_executable = options->linker_executable = "gcc";
  Compiler& compiler = *Compiler::create(options, Messages::create());
  compiler.declarations = {recording_visit, same_type_equal};
  return compiler;
}

/// The pending messages as the driver prints them; the list is emptied.
inline std::string messages_text(Compiler& compiler) {
  std::string out;
  compiler.messages->dump(out);
  return out;
}

/// The base names of the compiler's modules, in order, separated by blanks.
inline std::string source_names(const Compiler& compiler) {
  std::string names;
  for (const Source* source : compiler.sources) names += (names.empty() ? "" : " ") + source->base_name;
  return names;
}

/// The declarations of a module made from `text`, parsed as `name`.
inline std::vector<Declaration> declarations_parse(Compiler& compiler, const std::string& name, std::string text) {
  File* file = File::create(name, std::move(text));
  compiler.tokenizer->tokenize(file);
  file->root = compiler.parser->parse(file->tokens);
  std::vector<Declaration> declarations;
  for (Declaration declaration : file->root->declarations) {
    if (declaration->kind != Declaration_Kind::end_of_line) declarations.push_back(declaration);
  }
  return declarations;
}
