#pragma once
// Translating a routine body written in memory to C, for the tests of the
// statement, call and list translators: the module's declarations enter the
// compiler's tables as the passes would enter them, the arguments and locals
// become variables, and every statement of the body is visited in order, as
// the routine emitter visits them.
#include <cstdio>
#include <string>
#include <string_view>

#include "cg_expression_support.h"
#include "codegen/statement_emit.h"
#include "declarations/routine_declaration.h"
#include "syntax/routine_clause.h"

/// The C text of a body and the messages, as printed.
struct Translated {
  std::string c;
  std::string messages;
};

/// The top-level clauses of a body: arguments and locals are registered,
/// the rest visited as the routine emitter visits them.
inline void clause_visit(Routine_Clause clause, std::string& buffer, Routine_Context& context) {
  switch (clause->kind) {
    case Routine_Clause_Kind::take:
      context.variable_insert(clause->take->name->value(), clause->take->type, true);
      return;
    case Routine_Clause_Kind::local:
      context.variable_insert(clause->local->name->value(), clause->local->type, false);
      return;
    default: Routine_Clause_visit(clause, buffer, context.compiler); return;
  }
}

/// Parses `declarations` and then `body` as the body of `routine`, enters
/// the declarations and translates the body of the last routine. What
/// parsing logs comes first in the messages. With a
/// `trace_line`, tracing switches on for that line (of the whole text).
inline Translated translate(std::string_view declarations, std::string_view body,
                            std::string_view routine = "routine test@Test\n", std::uint32_t trace_line = 0) {
  Compiler& compiler = *Compiler::create(Messages::create());
  compiler.trace_line = trace_line;
  std::string text(declarations);
  text += routine;
  text += body;
  File* file = File::create("test.zrc", text);
  compiler.tokenizer->tokenize(file);
  Root* root = compiler.parser->parse(file->tokens);
  Translated translated;
  declarations_enter(root, compiler);
  Routine_Declaration* last = nullptr;
  for (Declaration declaration : root->declarations) {
    if (declaration->kind == Declaration_Kind::routine) last = declaration->routine;
  }
  Routine_Context context(compiler, last);
  compiler.routine_context = &context;
  context.level_begin();
  for (Routine_Clause clause : last->routine_clauses) {
    clause_visit(clause, translated.c, context);
  }
  context.level_end();
  compiler.routine_context = nullptr;
  for (Variable* temporary : context.temporaries) {
    form_append(translated.c, "temporary %s% %t%\n", temporary->name, temporary->type);
  }
  compiler.messages->dump(translated.messages);
  return translated;
}
