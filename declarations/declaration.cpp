// The walk of a module's declarations: one handler per kind, chosen from the
// grammar's own list of declaration kinds.
#include "declarations/declaration.h"

#include "base/fail.h"
#include "codegen/declaration_emit.h"
#include "compiler/compiler.h"
#include "declarations/define_declaration.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"

void Declaration_visit(Declaration declaration, std::string& buffer, Compiler& compiler) {
  // Pushed before the dispatch and popped after it; a handler must leave the location stack as it
  // found it, or the pop removes the wrong entry.
  compiler.location_push("Declaration", Declaration_location_get(declaration));
  switch (declaration->kind) {
// The identifier is both the enumerator and the name of the record's member, and the type's name
// selects the handler. A kind added to the list therefore needs a matching `_visit` function
// before this compiles.
#define ALTERNATIVE(identifier, name, Type)                  \
  case Declaration_Kind::identifier:                         \
    Type##_visit(declaration->identifier, buffer, compiler); \
    break;
// Kinds that are a bare token have no record type of their own, so they all share the blank line's
// handler.
#define TOKEN_ALTERNATIVE(identifier, name, lexeme)               \
  case Declaration_Kind::identifier:                              \
    End_Of_Line_visit(declaration->identifier, buffer, compiler); \
    break;
#include "syntax/declaration_kind.def"
#undef ALTERNATIVE
#undef TOKEN_ALTERNATIVE
    default: fail("Variant", __FILE_NAME__, __LINE__);
  }
  compiler.location_pop();
}

namespace {

/// Every declaration record but the error line ends its first line with `end_of_line`.
template <typename Record>
Token* location_of(Record* record) {
  return record->end_of_line;
}
// The compiler prefers these two plain overloads to the template, which would look for an
// `end_of_line` member in the token or error.
Token* location_of(Token* end_of_line) { return end_of_line; }
// An error without tokens has no location, so callers must expect nullptr.
Token* location_of(Error* error) { return error->tokens.empty() ? nullptr : error->tokens.front(); }

}  // namespace

Token* Declaration_location_get(Declaration declaration) {
  switch (declaration->kind) {
#define ALTERNATIVE(identifier, name, Type) \
  case Declaration_Kind::identifier:        \
    return location_of(declaration->identifier);
// Token kinds need no case of their own here: overload resolution on the member's type already
// picks the right `location_of`.
#define TOKEN_ALTERNATIVE ALTERNATIVE
#include "syntax/declaration_kind.def"
#undef ALTERNATIVE
#undef TOKEN_ALTERNATIVE
  }
  // Each listed kind returns from the switch, so only a value outside the list gets here.
  fail("Variant", __FILE_NAME__, __LINE__);
}

void End_Of_Line_visit(Token*, std::string& buffer, Compiler& compiler) {
  // Other phases leave the buffer alone, so blank lines of the source show up in the C file only.
  if (compiler.phase == Phase::c_emit) buffer += '\n';
}

void Note_visit(Note* note, std::string& buffer, Compiler& compiler) {
  if (compiler.phase == Phase::c_emit) comment_append(buffer, 0, note->comment->value(), " */\n");
}

void Zarn_C_Declaration_visit(Zarn_C_Declaration*, std::string&, Compiler&) {}

void Error_visit(Error*, std::string&, Compiler&) {}
