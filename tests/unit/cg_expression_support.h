#pragma once
// Translating the expressions of a routine body written in memory, for the
// tests of expression translation: the module's declarations enter the
// compiler's tables as the passes would enter them, the routine's arguments
// and locals become variables, and every `set` and `call` line of the body is
// translated in order.
#include <string>
#include <string_view>

#include "codegen/code_chunk.h"
#include "codegen/expression_emit.h"
#include "codegen/routine_context.h"
#include "compiler/compiler.h"
#include "lexer/file.h"
#include "syntax/root.h"
#include "syntax/routine_clause.h"

/// What translating a body gave: one "%x%" line per translated expression,
/// and the messages as printed.
struct Emitted {
  std::string chunks;
  std::string messages;
};

/// The number of lines of `text`.
inline std::uint32_t lines_count(std::string_view text) {
  std::uint32_t count = 0;
  for (char character : text) count += character == '\n';
  return count;
}

inline void typed_name_enter(Compiler& compiler, Typed_Name* typed_name, Typed_Name_Object_Kind kind,
                             Typed_Name_Object* object) {
  object->kind = kind;
  compiler.typed_name_insert(typed_name, object, typed_name->name, "test");
}

/// Enters the module's definitions, globals, externals, constants and
/// routines into the compiler's tables.
inline void declarations_enter(Root* root, Compiler& compiler) {
  for (Declaration declaration : root->declarations) {
    auto* object = new Typed_Name_Object;
    switch (declaration->kind) {
      case Declaration_Kind::define:
        compiler.defines.push_back(declaration->define);
        compiler.define_register(declaration->define);
        break;
      case Declaration_Kind::global:
        object->global = declaration->global;
        typed_name_enter(compiler, declaration->global->typed_name, Typed_Name_Object_Kind::global, object);
        break;
      case Declaration_Kind::external:
        object->external = declaration->external;
        typed_name_enter(compiler, declaration->external->typed_name, Typed_Name_Object_Kind::external, object);
        break;
      case Declaration_Kind::external_named:
        object->external_named = declaration->external_named;
        typed_name_enter(compiler, declaration->external_named->typed_name, Typed_Name_Object_Kind::external_named,
                         object);
        break;
      case Declaration_Kind::constant:
        object->constant = declaration->constant;
        typed_name_enter(compiler, declaration->constant->typed_name, Typed_Name_Object_Kind::constant, object);
        break;
      case Declaration_Kind::routine:
        object->routine = declaration->routine;
        typed_name_enter(compiler, declaration->routine->typed_name, Typed_Name_Object_Kind::routine, object);
        break;
      default: break;
    }
  }
}

/// Translates the body of the last routine of the module.
inline std::string body_translate(Routine_Declaration* routine, Compiler& compiler) {
  std::string chunks;
  Routine_Context context(compiler, routine);
  compiler.routine_context = &context;
  context.level_begin();
  for (Routine_Clause clause : routine->routine_clauses) {
    switch (clause->kind) {
      case Routine_Clause_Kind::take:
        context.variable_insert(clause->take->name->value(), clause->take->type, true);
        break;
      case Routine_Clause_Kind::local:
        context.variable_insert(clause->local->name->value(), clause->local->type, false);
        break;
      case Routine_Clause_Kind::set:
        form_append(chunks, "%x%\n", Expression_c_emit(clause->set->expression, compiler, 0));
        break;
      case Routine_Clause_Kind::call:
        form_append(chunks, "%x%\n", Expression_c_emit(clause->call->expression, compiler, 0));
        break;
      default: break;
    }
  }
  context.level_end();
  compiler.routine_context = nullptr;
  return chunks;
}

/// Parses `declarations` and then `body` as the routine test@Test (each
/// body line indented by the caller), enters the declarations and
/// translates the body.
inline Emitted emit(std::string_view declarations, std::string_view body) {
  Compiler& compiler = *Compiler::create(Messages::create());
  std::string text(declarations);
  text += "routine test@Test\n";
  text += body;
  File* file = File::create("test.zrc", text);
  compiler.tokenizer->tokenize(file);
  Root* root = compiler.parser->parse(file->tokens);
  Emitted emitted;
  compiler.messages->dump(emitted.messages);
  if (!emitted.messages.empty()) {
    return emitted;  // a test text that does not parse is a broken test
  }
  declarations_enter(root, compiler);
  Routine_Declaration* routine = nullptr;
  for (Declaration declaration : root->declarations) {
    if (declaration->kind == Declaration_Kind::routine) routine = declaration->routine;
  }
  emitted.chunks = body_translate(routine, compiler);
  compiler.messages->dump(emitted.messages);
  return emitted;
}

/// The prefix of a message printed for the body line `line` (1 is the
/// routine's first clause) of a test whose declarations are `declarations`.
inline std::string at(std::string_view declarations, std::uint32_t line) {
  return "test.zrc:" + std::to_string(lines_count(declarations) + 1 + line) + ": ";
}

/// The expression of the first `call` line of `body`, parsed in `compiler`.
inline Expression call_expression_parse(Compiler& compiler, std::string_view body) {
  File* file = File::create("test.zrc", "routine test@Test\n" + std::string(body));
  compiler.tokenizer->tokenize(file);
  Root* root = compiler.parser->parse(file->tokens);
  for (Routine_Clause clause : root->declarations.front()->routine->routine_clauses) {
    if (clause->kind == Routine_Clause_Kind::call) return clause->call->expression;
  }
  return nullptr;
}
