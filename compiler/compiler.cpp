/*
 * Builds the single compiler record of a run and connects it to its messages, parser, tokenizer
 * and type context. Creation also makes the built-in types, and the finished record is then
 * reachable through one_and_only. The remaining methods pass messages and type lookups on to the
 * tables and switches that the record holds.
 */
#include "compiler/compiler.h"

#include <cstdio>

#include "base/arena.h"
#include "compiler/fail_report.h"
#include "syntax/parser.h"

namespace {

Compiler* the_compiler = nullptr;

/// The built-in types, in the order they are made, and whether each is a scalar.
struct Built_In {
  // A pointer to member, so that one loop can fill a different field of the compiler for each row.
  Type* Compiler::*field;
  const char* name;
  bool scalar;
};

constexpr Built_In built_ins[] = {
    {&Compiler::type_byte, "Byte", true},
    {&Compiler::type_character, "Character", true},
    {&Compiler::type_double, "Double", true},
    {&Compiler::type_zarn_c, "Zarn_C", false},
    {&Compiler::type_float, "Float", true},
    {&Compiler::type_integer, "Integer", true},
    {&Compiler::type_long_integer, "Long_Integer", true},
    {&Compiler::type_long_unsigned, "Long_Unsigned", true},
    {&Compiler::type_logical, "Logical", true},
    {&Compiler::type_pointer_pointer, "Pointer_Pointer", false},
    {&Compiler::type_quad, "Quad", true},
    {&Compiler::type_short, "Short", true},
    {&Compiler::type_string, "String", false},
    {&Compiler::type_unsigned, "Unsigned", true},
};

}  // namespace

Compiler* Compiler::create(const Settings* settings, Messages* messages) {
  auto* compiler = arena_new<Compiler>();
  compiler->messages = messages;
  // The list reads the trace switch through the compiler, so there is only
  // one switch to set.
  messages->tracing = &compiler->tracing;
  compiler->middlefix = settings->suffix;
  compiler->settings = settings;
  compiler->parser = Parser::create(messages);
  compiler->searches = settings->searches;
  compiler->search_options = settings->search_options;
  compiler->tokenizer = Tokenizer::create(*compiler);
  compiler->trace_line = settings->trace_line;
  compiler->type_context.compiler = compiler;
  // Printing a type in C mode has no argument to carry the tables.
  Type_Context::installed = &compiler->type_context;
  // Runs after the type context is installed. Every row fills its field, but String,
  // Pointer_Pointer and Zarn_C are not entered as scalars.
  for (const Built_In& built_in : built_ins) {
    Type* type = Type::simple_create(built_in.name);
    compiler->*built_in.field = type;
    if (built_in.scalar) compiler->scalar_insert(built_in.name, type, nullptr);
  }
  // Set only once the record is filled, so one_and_only gives nullptr until then; a later create
  // replaces it.
  the_compiler = compiler;
  compilation_report_install();
  return compiler;
}

// The settings come from the arena because the compiler keeps the pointer after this call returns.
Compiler* Compiler::create(Messages* messages) { return create(arena_new<Settings>(), messages); }

Compiler* Compiler::one_and_only() { return the_compiler; }

// The message is stored in either case; the echo is extra and carries the text without its
// location.
void Compiler::log(Token* location, std::string_view text) {
  messages->log(location, text);
  if (tracing) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
}

bool Compiler::messages_dump() { return messages->dump(stderr); }

void Compiler::trace(Token* location) { tracing = Token::line_number_get(location) == trace_line; }

Type* Compiler_Type_Context::scalar_lookup(std::string_view name) const { return compiler->scalar_lookup(name); }

Type* Compiler_Type_Context::simple_type_lookup(Name name) const { return compiler->simple_type_lookup(name); }

void Compiler_Type_Context::log(Token* location, std::string_view text) { compiler->log(location, text); }

bool Compiler_Type_Context::tracing() const { return compiler->tracing; }
