// The grammar of statements.
#include "syntax/statement.h"

#include "syntax/grammar_engine.h"

// Spells out statement lines and their blocks as tables, one RECORD per form with its fields in
// source order. Forms with a BLOCK of statements hold a list of Statement again, which is how
// nesting arises; a switch block holds switch clauses instead, and those carry the statements.
// `break` and `continue` each have two records that differ after the keyword, a number or the end
// of the line. The variants at the end choose among such forms, and Return_Statement alone has its
// parse written by hand, because the order of its alternatives matters.
RECORD(Assert_Statement, KEYWORD(assert), NODE(expression), TOKEN(end_of_line))
RECORD(Break_Level_Statement, KEYWORD(break_), TOKEN(number), TOKEN(end_of_line))
RECORD(Break_Empty_Statement, KEYWORD(break_), TOKEN(end_of_line))
RECORD(Call_Statement, KEYWORD(call), NODE(expression), TOKEN(end_of_line))
RECORD(Continue_Level_Statement, KEYWORD(continue_), TOKEN(number), TOKEN(end_of_line))
RECORD(Continue_Empty_Statement, KEYWORD(continue_), TOKEN(end_of_line))
RECORD(Do_Nothing_Statement, KEYWORD(do_nothing), TOKEN(end_of_line))
RECORD(Fail_Statement, KEYWORD(fail), TOKEN(string), TOKEN(end_of_line))
RECORD(If_Part, KEYWORD(if_), NODE(expression), TOKEN(end_of_line), BLOCK(statements))
RECORD(Else_If_Part, KEYWORD(else_if), NODE(expression), TOKEN(end_of_line), BLOCK(statements))
RECORD(Else_Part, KEYWORD(else_), TOKEN(end_of_line), BLOCK(statements))
RECORD(Return_Clause_Expression, KEYWORD(return_), NODE(expression), TOKEN(end_of_line))
RECORD(Return_Clause_Empty, KEYWORD(return_), TOKEN(end_of_line))
RECORD(Set_Statement, TOKEN(set), NODE(expression), TOKEN(end_of_line))
RECORD(Switch_Statement, KEYWORD(switch_), NODE(expression), TOKEN(end_of_line), BLOCK(switch_clauses))
RECORD(Switch_Case, KEYWORD(case_), NODE(cases), TOKEN(end_of_line), BLOCK(statements))
RECORD(Switch_Default, KEYWORD(default_), TOKEN(end_of_line), BLOCK(statements))
RECORD(Switch_All_Cases_Required, KEYWORD(all_cases_required), TOKEN(end_of_line))
RECORD(While_Statement, KEYWORD(while_), NODE(expression), TOKEN(end_of_line), BLOCK(statements))
RECORD(Case_Name, SYMBOL(name))

#define VARIANT Statement
#define VARIANT_KIND Statement_Kind
#define VARIANT_LIST "syntax/statement_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT If_Clause
#define VARIANT_KIND If_Clause_Kind
#define VARIANT_LIST "syntax/if_clause_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT Switch_Clause
#define VARIANT_KIND Switch_Clause_Kind
#define VARIANT_LIST "syntax/switch_clause_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT Return_Statement
#define VARIANT_KIND Return_Clause_Kind
#define VARIANT_LIST "syntax/return_clause_kind.def"
#define VARIANT_HAND_PARSED
#include "syntax/variant_rules.inc"

// `return` alone is tried before `return` with an expression: tried the other
// way round, the expression parser would report the missing expression of a
// plain `return` before the empty form had its turn, and a routine that
// returns nothing could not use `return` at all.
Return_Statement* Return_Statement::parse(Parser& parser) {
  using V = Return_Statement;
  // The order of this tuple is the order of trial, so keep the empty form first. For a plain
  // `return`, the empty form finds end_of_line right after the keyword and matches. For `return
  // x`, it meets x where it needs end_of_line, and the expression form gets its turn. Each entry
  // pairs a kind with the member that holds that form, so the two must be changed together.
  static constexpr auto alternatives =
      std::tuple{grammar::alternative<V>(Return_Clause_Kind::empty, &V::empty),
                 grammar::alternative<V>(Return_Clause_Kind::expression, &V::expression)};
  return grammar::variant_parse<V>(parser, alternatives);
}
