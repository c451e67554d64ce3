// Where one line of a routine body stands on its line, and its source text
// for trace lines.
#include "declarations/routine_declaration.h"
#include "syntax/root.h"

namespace {

// A return with an expression and an empty one keep their keyword token in different nodes, so the
// kind decides which is read.
Token* return_location(Return_Statement* statement) {
  return statement->kind == Return_Clause_Kind::expression ? statement->expression->return_ : statement->empty->return_;
}

Token* if_location(If_Statement* statement) {
  // The empty test must come first, because front() on an empty list is not valid. A list that
  // opens with another kind of clause has no `if` token to give.
  if (statement->if_clauses.empty() || statement->if_clauses.front()->kind != If_Clause_Kind::if_part) {
    return nullptr;
  }
  return statement->if_clauses.front()->if_part->if_;
}

}  // namespace

// The result can be nullptr: for kinds without a case here, such as take or local, for an `if`
// without a leading if_part, and for an error clause without tokens. Callers must allow for that.
Token* Routine_Clause_location_get(Routine_Clause routine_clause) {
  switch (routine_clause->kind) {
    case Routine_Clause_Kind::end_of_line: return routine_clause->end_of_line;
    case Routine_Clause_Kind::note: return routine_clause->note->comment;
    case Routine_Clause_Kind::assert: return routine_clause->assert->assert;
    case Routine_Clause_Kind::call: return routine_clause->call->call;
    case Routine_Clause_Kind::do_nothing: return routine_clause->do_nothing->do_nothing;
    case Routine_Clause_Kind::switch_: return routine_clause->switch_->switch_;
    case Routine_Clause_Kind::while_: return routine_clause->while_->while_;
    case Routine_Clause_Kind::if_: return if_location(routine_clause->if_);
    case Routine_Clause_Kind::return_: return return_location(routine_clause->return_);
    case Routine_Clause_Kind::set: return routine_clause->set->set;
    case Routine_Clause_Kind::error:
      return routine_clause->error->tokens.empty() ? nullptr : routine_clause->error->tokens.front();
    default: return nullptr;
  }
}

void f(std::string& out, std::string_view, Routine_Clause routine_clause) {
  Traverser traverser;
  // The traverser holds only the address of `out`, so it has to be set before the traversal
  // starts. The unnamed string_view argument has no effect.
  traverser.buffer = &out;
  Routine_Clause::traverse(routine_clause, traverser);
}
