// Statements to C: the dispatch, blocks and locations, and the statements
// of one line or one C if: assert, call, set, return, if, and the routine
// clauses that are statements.
#include "codegen/statement_emit.h"
#include "codegen/declaration_emit.h"

#include "codegen/call.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/line_directive.h"
#include "codegen/routine_context.h"
#include "declarations/routine_declaration.h"
#include "syntax/routine_clause.h"
#include "syntax/statement.h"

// The statement dispatch, its location, and the one-line statements.
Token* Statement_location_get(Statement statement) {
  switch (statement->kind) {
    case Statement_Kind::end_of_line: return statement->end_of_line;
    case Statement_Kind::note: return statement->note->comment;
    case Statement_Kind::assert: return statement->assert->assert;
    case Statement_Kind::break_level: return statement->break_level->end_of_line;
    case Statement_Kind::break_empty: return statement->break_empty->end_of_line;
    case Statement_Kind::call: return statement->call->call;
    case Statement_Kind::continue_level: return statement->continue_level->end_of_line;
    case Statement_Kind::continue_empty: return statement->continue_empty->end_of_line;
    case Statement_Kind::do_nothing: return statement->do_nothing->do_nothing;
    // Only a leading if_part supplies the location. The emptiness test must come before clauses[0]
    // is read, and an if without such a clause gives nullptr.
    case Statement_Kind::if_: {
      Node_List<If_Clause> clauses = statement->if_->if_clauses;
      bool has_if = !clauses.empty() && clauses[0]->kind == If_Clause_Kind::if_part;
      return has_if ? clauses[0]->if_part->if_ : nullptr;
    }
    // The clause kind decides which member holds the `return` token, so it is tested before either
    // is read.
    case Statement_Kind::return_:
      return statement->return_->kind == Return_Clause_Kind::expression ? statement->return_->expression->return_
                                                                        : statement->return_->empty->return_;
    case Statement_Kind::set: return statement->set->set;
    case Statement_Kind::switch_: return statement->switch_->switch_;
    case Statement_Kind::while_: return statement->while_->while_;
    case Statement_Kind::error: return statement->error->tokens.empty() ? nullptr : statement->error->tokens[0];
  }
  return nullptr;
}

namespace {

/// Whether the statement makes C code (blank lines and comments do not).
bool is_code(Statement_Kind kind) { return kind != Statement_Kind::end_of_line && kind != Statement_Kind::note; }

// Blank lines, notes and do_nothing are written right here and so test the phase themselves. The
// other kinds go to their own visits in every phase; those defined in this file return at once
// outside c_emit.
void statement_dispatch(Statement statement, std::string& buffer, Compiler& compiler) {
  switch (statement->kind) {
    case Statement_Kind::end_of_line:
      if (compiler.phase == Phase::c_emit) buffer += '\n';
      return;
    case Statement_Kind::note:
      if (compiler.phase == Phase::c_emit)
        comment_append(buffer, routine_context_get(compiler).c_pad_get(), statement->note->comment->value(), " */\n");
      return;
    case Statement_Kind::assert: return Assert_Statement_visit(statement->assert, buffer, compiler);
    case Statement_Kind::break_level: return Break_Level_Statement_visit(statement->break_level, buffer, compiler);
    case Statement_Kind::break_empty: return Break_Empty_Statement_visit(statement->break_empty, buffer, compiler);
    case Statement_Kind::call: return Call_Statement_visit(statement->call, buffer, compiler);
    case Statement_Kind::continue_level:
      return Continue_Level_Statement_visit(statement->continue_level, buffer, compiler);
    case Statement_Kind::continue_empty:
      return Continue_Empty_Statement_visit(statement->continue_empty, buffer, compiler);
    case Statement_Kind::do_nothing:
      if (compiler.phase == Phase::c_emit) {
        routine_context_get(compiler).pad_append(buffer);
        buffer += "/* do_nothing */\n";
      }
      return;
    case Statement_Kind::if_: return If_Statement_visit(statement->if_, buffer, compiler);
    case Statement_Kind::return_: return Return_Statement_visit(statement->return_, buffer, compiler);
    case Statement_Kind::set: return Set_Statement_visit(statement->set, buffer, compiler);
    case Statement_Kind::switch_: return Switch_Statement_visit(statement->switch_, buffer, compiler);
    case Statement_Kind::while_: return While_Statement_visit(statement->while_, buffer, compiler);
    case Statement_Kind::error: return;
  }
}

}  // namespace

// The compiler's location and tracing are changed only for the duration of this statement. The
// push and the pop enclose the dispatch, so messages logged by nested visits find the enclosing
// statements still on the stack.
void Statement_visit(Statement statement, std::string& buffer, Compiler& compiler) {
  Token* location = Statement_location_get(statement);
  compiler.location_push("statement", location);
  bool tracing = compiler.tracing;
  compiler.tracing = Token::line_number_get(location) == compiler.trace_line;
  // The buffer already holds the text of earlier statements, so the size before dispatch marks
  // where this statement's own text begins.
  std::size_t start = buffer.size();
  statement_dispatch(statement, buffer, compiler);
  // Runs after dispatch, when the statement's text is complete. For a compound statement the
  // nested visits have already inserted their directives by then, so the text from `start` on
  // includes them. Blank lines and notes get none.
  if (compiler.phase == Phase::c_emit && is_code(statement->kind)) {
    line_directives_insert(buffer, start, compiler, location);
  }
  compiler.tracing = tracing;
  compiler.location_pop();
}

// The level is raised for the nested statements only. The caller writes the opening line before
// this call and the closing brace after it, so both stand at the outer indentation; a missing
// level_end would shift everything that follows.
void Statement_block_visit(Node_List<Statement> statements, std::string& buffer, Compiler& compiler) {
  Routine_Context& context = routine_context_get(compiler);
  context.level_begin();
  for (Statement statement : statements) {
    Statement_visit(statement, buffer, compiler);
  }
  context.level_end();
}

// Code_Chunk::type is wanted for the error it logs, not for its result. The test for a call with
// no types limits that to calls that return nothing, and a null chunk skips it and yields empty
// text.
std::string_view condition_code(Expression condition, Compiler& compiler) {
  Code_Chunk* chunk = Expression_c_emit(condition, compiler, 0);
  // A call made without a result; after other errors nothing more is said.
  if (chunk != nullptr && chunk->contains_call && chunk->types.empty()) Code_Chunk::type(chunk, condition, compiler);
  return chunk_code(chunk);
}

// Takes the pad as a plain number of spaces, so it needs no routine context. The text is copied
// character by character, and the caller supplies the end of the comment in `closing`.
void comment_append(std::string& buffer, std::uint32_t pad, std::string_view text, std::string_view closing) {
  buffer.append(pad, ' ');
  buffer += "/* ";
  for (std::size_t index = 0; index < text.size(); index++) {
    buffer += text[index];
    if (text[index] == '*' && index + 1 < text.size() && text[index + 1] == '/') {
      buffer += ' ';
    }
  }
  buffer += closing;
}

void Call_Statement_visit(Call_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Routine_Context& context = routine_context_get(compiler);
  // Raised only while this call is translated, then set to false rather than to an earlier value.
  // Leaving it up would affect the expressions of later statements.
  context.cast_suppress = true;
  Code_Chunk* chunk = Expression_c_emit(statement->expression, compiler, 0);
  context.cast_suppress = false;
  // The pad is appended after the expression is translated, directly before the line it indents.
  // The `(void)` cast discards the value of the call in C.
  context.pad_append(buffer);
  form_append(buffer, "(void)%s%;\n", chunk_code(chunk));
}

void Set_Statement_visit(Set_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  // The chunk already contains the complete assignment, so for code `a = b` the line written is
  // the pad followed by `a = b;`.
  Code_Chunk* chunk = Expression_c_emit(statement->expression, compiler, 0);
  routine_context_get(compiler).pad_append(buffer);
  form_append(buffer, "%s%;\n", chunk_code(chunk));
}

// assert: a run-time check of a Logical expression.
void Assert_Statement_visit(Assert_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Expression expression = statement->expression;
  Code_Chunk* chunk = Expression_c_emit(expression, compiler, 0);
  Type* type = Code_Chunk::type(chunk, expression, compiler);
  // No type means no check can be written. This test must precede Type::equal and the message,
  // which both use the type.
  if (type == nullptr) {
    return;
  }
  // Nothing has been appended yet, so a wrong type leaves the buffer as it was and the assert
  // simply vanishes from the C text.
  if (!Type::equal(type, compiler.type_logical)) {
    compiler.log(Expression::location_get(expression),
                 form("assert expression %e% is type %t%, not Logical", expression, type));
    return;
  }
  // The keyword token supplies the source name and line passed to System__assert_fail, so a
  // failure at run time points at the assert in the source.
  Token* keyword = statement->assert;
  std::uint32_t pad = routine_context_get(compiler).c_pad_get();
  form_append(buffer, "%p%if (!(%s%)) {\n", pad, chunk->code);
  form_append(buffer, "%p%    System__assert_fail((String)%e%, %d%);\n", pad, Token::source_name_get(keyword),
              Token::line_number_get(keyword));
  form_append(buffer, "%p%}\n", pad);
}

// if, else_if, else: one C if statement.
void If_Statement_visit(If_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Routine_Context& context = routine_context_get(compiler);
  // Each later clause starts with the brace that closes the block before it. For if a, else_if b,
  // else, the lines are `if (a) {`, `} else if (b) {`, `} else {`, and the brace after the loop
  // closes the last block.
  for (If_Clause clause : statement->if_clauses) {
    // An else_if_part is padded in its own case, because its line directive has to go in first.
    // Padding it here as well would put spaces ahead of the directive.
    if (clause->kind != If_Clause_Kind::else_if_part) context.pad_append(buffer);
    switch (clause->kind) {
      case If_Clause_Kind::if_part:
        form_append(buffer, "if (%s%) {\n", condition_code(clause->if_part->expression, compiler));
        Statement_block_visit(clause->if_part->statements, buffer, compiler);
        break;
      case If_Clause_Kind::else_if_part:
        line_directive_append(buffer, compiler, clause->else_if_part->else_if);
        context.pad_append(buffer);
        form_append(buffer, "} else if (%s%) {\n", condition_code(clause->else_if_part->expression, compiler));
        Statement_block_visit(clause->else_if_part->statements, buffer, compiler);
        break;
      case If_Clause_Kind::else_part:
        buffer += "} else {\n";
        Statement_block_visit(clause->else_part->statements, buffer, compiler);
        break;
    }
  }
  context.pad_append(buffer);
  buffer += "}\n";
}

// return, with or without a value, checked against the routine's result.
namespace {

// Writes what stands between `return` and the semicolon; the caller adds both. A value is appended
// only if its type equals the routine's result type, and the other outcomes log an error.
void value_return(Return_Clause_Expression* clause, Type* result, std::string& buffer, Compiler& compiler) {
  if (result == nullptr) {
    compiler.log(clause->end_of_line, "Returning a value from a routine that returns nothing");
    return;
  }
  buffer += ' ';
  Expression expression = clause->expression;
  Code_Chunk* chunk = Expression_c_emit(expression, compiler, 0);
  Type* type = Code_Chunk::type(chunk, expression, compiler);
  Token* location = Expression::location_get(expression);
  // The missing type is handled first, because the comparison and the mismatch message below need
  // one.
  if (type == nullptr) {
    compiler.log(location, form("Expression %e% does not have a type", expression));
  } else if (Type::equal(type, result)) {
    Compiler_routine_value_fit(buffer, compiler, chunk->code, type, result);
  } else {
    compiler.log(location, form("Returning '%e%' (type %t%) instead of type %t%", expression, type, result));
  }
}

}  // namespace

void Return_Statement_visit(Return_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Routine_Context& context = routine_context_get(compiler);
  context.pad_append(buffer);
  buffer += "return";
  // A null result type means the routine returns nothing. Then a bare `return` is right and a
  // value is an error; with a result type it is the other way round.
  Type* result = Routine_Declaration_return_type(context.routine);
  if (statement->kind == Return_Clause_Kind::expression) {
    value_return(statement->expression, result, buffer, compiler);
  } else if (result != nullptr) {
    compiler.log(statement->empty->end_of_line, form("Routine needs to return a value of type %t%", result));
  }
  buffer += ";\n";
}

// The statements at the top of a routine body reach the same visits as
// those of nested blocks.
namespace {

// Maps the clause kinds that are also statements to the visits used for nested blocks, so both
// produce the same C text.
void routine_clause_dispatch(Routine_Clause routine_clause, std::string& buffer, Compiler& compiler) {
  switch (routine_clause->kind) {
    case Routine_Clause_Kind::assert: return Assert_Statement_visit(routine_clause->assert, buffer, compiler);
    case Routine_Clause_Kind::call: return Call_Statement_visit(routine_clause->call, buffer, compiler);
    case Routine_Clause_Kind::if_: return If_Statement_visit(routine_clause->if_, buffer, compiler);
    case Routine_Clause_Kind::return_: return Return_Statement_visit(routine_clause->return_, buffer, compiler);
    case Routine_Clause_Kind::set: return Set_Statement_visit(routine_clause->set, buffer, compiler);
    case Routine_Clause_Kind::switch_: return Switch_Statement_visit(routine_clause->switch_, buffer, compiler);
    case Routine_Clause_Kind::while_: return While_Statement_visit(routine_clause->while_, buffer, compiler);
    // Ends in a semicolon, unlike the nested form, so C sees an empty statement here.
    case Routine_Clause_Kind::do_nothing:
      routine_context_get(compiler).pad_append(buffer);
      buffer += "/* do_nothing */;\n";
      return;
    case Routine_Clause_Kind::fail:
      routine_context_get(compiler).pad_append(buffer);
      buffer += "/* fail() */;\n";
      return;
    // Clauses of other kinds add no text.
    default: return;
  }
}

}  // namespace

// The counterpart of Statement_visit for the top of a routine body. It saves and restores tracing
// in the same way but pushes no location.
void Routine_Clause_visit(Routine_Clause routine_clause, std::string& buffer, Compiler& compiler) {
  bool tracing = compiler.tracing;
  Token* location = Routine_Clause_location_get(routine_clause);
  compiler.trace(location);
  // Taken before dispatch, so that the directives are inserted only into this clause's text and
  // not into what the buffer already held.
  std::size_t start = buffer.size();
  routine_clause_dispatch(routine_clause, buffer, compiler);
  line_directives_insert(buffer, start, compiler, location);
  compiler.tracing = tracing;
}
