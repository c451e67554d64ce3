// The statement dispatch, its location, and the one-line statements.
#include "codegen/statement.h"

#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/statement_block.h"
#include "syntax/statement.h"

// Turns statements into C text appended to one shared buffer. Statement_visit finds the
// statement's token, sets location and trace state on the compiler, and hands over to
// statement_dispatch, which picks a translator by kind. Nested lists come back in through
// Statement_block_visit, so the location stack and block level follow the nesting, and each push
// or begin needs its pop or end. The one-line statements write only in the c_emit phase, and
// translate their expression before they append the padded line.
Token* Statement_location_get(Statement* statement) {
  switch (statement->kind) {
    case Statement_Kind::end_of_line: return statement->end_of_line;
    case Statement_Kind::note: return statement->note->comment;
    case Statement_Kind::assert: return statement->assert->assert->keyword;
    case Statement_Kind::break_level: return statement->break_level->end_of_line;
    case Statement_Kind::break_empty: return statement->break_empty->end_of_line;
    case Statement_Kind::call: return statement->call->call->keyword;
    case Statement_Kind::continue_level: return statement->continue_level->end_of_line;
    case Statement_Kind::continue_empty: return statement->continue_empty->end_of_line;
    case Statement_Kind::do_nothing: return statement->do_nothing->do_nothing->keyword;
    // An if is located at its first clause, provided that clause is an if_part. An empty clause
    // list, or one that starts with another kind, gives nullptr.
    case Statement_Kind::if_: {
      const std::vector<If_Clause*>& clauses = statement->if_->if_clauses;
      bool has_if = !clauses.empty() && clauses[0]->kind == If_Clause_Kind::if_part;
      return has_if ? clauses[0]->if_part->if_->keyword : nullptr;
    }
    case Statement_Kind::return_:
      return statement->return_->kind == Return_Clause_Kind::expression
                 ? statement->return_->expression->return_->keyword
                 : statement->return_->empty->return_->keyword;
    case Statement_Kind::set: return statement->set->set;
    case Statement_Kind::switch_: return statement->switch_->switch_->keyword;
    case Statement_Kind::while_: return statement->while_->while_->keyword;
    // The tokens are checked for emptiness before the first is read; an error statement without
    // tokens has no location.
    case Statement_Kind::error:
      return statement->error->tokens.empty() ? nullptr : statement->error->tokens[0];
  }
  return nullptr;
}

namespace {

void statement_dispatch(Statement* statement, std::string& buffer, Compiler& compiler) {
  switch (statement->kind) {
    case Statement_Kind::end_of_line:
      if (compiler.phase == Phase::c_emit) buffer += '\n';
      return;
    case Statement_Kind::note:
      if (compiler.phase == Phase::c_emit) comment_append(buffer, compiler, statement->note->comment->value, " */\n");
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
        compiler.pad_append(buffer);
        buffer += "/* do_nothing */\n";
      }
      return;
    case Statement_Kind::if_: return If_Statement_visit(statement->if_, buffer, compiler);
    case Statement_Kind::return_: return Return_Statement_visit(statement->return_, buffer, compiler);
    case Statement_Kind::set: return Set_Statement_visit(statement->set, buffer, compiler);
    case Statement_Kind::switch_: return Switch_Statement_visit(statement->switch_, buffer, compiler);
    case Statement_Kind::while_: return While_Statement_visit(statement->while_, buffer, compiler);
    // A statement that failed to parse adds no C text in any phase.
    case Statement_Kind::error: return;
  }
}

}  // namespace

void Statement_visit(Statement* statement, std::string& buffer, Compiler& compiler) {
  Token* location = Statement_location_get(statement);
  compiler.location_push("statement", location);
  bool tracing = compiler.tracing;
  compiler.tracing = Token::line_number_get(location) == compiler.trace_line;
  statement_dispatch(statement, buffer, compiler);
  compiler.tracing = tracing;
  compiler.location_pop();
}

void Statement_block_visit(const std::vector<Statement*>& statements, std::string& buffer, Compiler& compiler) {
  compiler.level_begin();
  for (Statement* statement : statements) {
    Statement_visit(statement, buffer, compiler);
  }
  compiler.level_end();
}

// Code_Chunk::type is called here for its report alone, and its result is dropped. A null chunk
// gives empty text. The returned view borrows the chunk's characters.
std::string_view condition_code(Expression* condition, Compiler& compiler) {
  Code_Chunk* chunk = Expression_c_emit(condition, compiler, 0);
  // A call made without a result; after other errors nothing more is said.
  if (chunk != nullptr && chunk->contains_call && chunk->types.empty()) Code_Chunk::type(chunk, condition, compiler);
  return chunk_code(chunk);
}

void comment_append(std::string& buffer, Compiler& compiler, std::string_view text, std::string_view closing) {
  compiler.pad_append(buffer);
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
  // The flag must cover just this call expression, so it is cleared before anything else is
  // translated.
  compiler.cast_suppress = true;
  Code_Chunk* chunk = Expression_c_emit(statement->expression, compiler, 0);
  compiler.cast_suppress = false;
  compiler.pad_append(buffer);
  form_append(buffer, "(void)%s%;\n", chunk_code(chunk));
}

// The expression's chunk is the whole C statement; only the pad, semicolon and newline are added.
void Set_Statement_visit(Set_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Code_Chunk* chunk = Expression_c_emit(statement->expression, compiler, 0);
  compiler.pad_append(buffer);
  form_append(buffer, "%s%;\n", chunk_code(chunk));
}
