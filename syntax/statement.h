#pragma once
// Statements: one line each, or a header line and the indented block of
// statements under it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/expression.h"
#include "syntax/parser.h"

/// A line of a nested block. `break` and `continue` may stand here but not
/// at the top of a routine body; `fail` only there.
#define VARIANT Statement
#define VARIANT_KIND Statement_Kind
#define VARIANT_LIST "syntax/statement_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// One part of an if statement.
#define VARIANT If_Clause
#define VARIANT_KIND If_Clause_Kind
#define VARIANT_LIST "syntax/if_clause_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// A line in a switch block.
#define VARIANT Switch_Clause
#define VARIANT_KIND Switch_Clause_Kind
#define VARIANT_LIST "syntax/switch_clause_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// `assert` expression
struct Assert_Statement {
  Token* assert = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;

  static Assert_Statement* parse(Parser& parser);
  static void traverse(Assert_Statement* statement, Traverser& traverser);
};

/// `break` levels
struct Break_Level_Statement {
  Token* break_ = nullptr;
  Token* number = nullptr;
  Token* end_of_line = nullptr;

  static Break_Level_Statement* parse(Parser& parser);
  static void traverse(Break_Level_Statement* statement, Traverser& traverser);
};

/// `break`
struct Break_Empty_Statement {
  Token* break_ = nullptr;
  Token* end_of_line = nullptr;

  static Break_Empty_Statement* parse(Parser& parser);
  static void traverse(Break_Empty_Statement* statement, Traverser& traverser);
};

/// `call` expression
struct Call_Statement {
  Token* call = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;

  static Call_Statement* parse(Parser& parser);
  static void traverse(Call_Statement* statement, Traverser& traverser);
};

/// `continue` levels
struct Continue_Level_Statement {
  Token* continue_ = nullptr;
  Token* number = nullptr;
  Token* end_of_line = nullptr;

  static Continue_Level_Statement* parse(Parser& parser);
  static void traverse(Continue_Level_Statement* statement, Traverser& traverser);
};

/// `continue`
struct Continue_Empty_Statement {
  Token* continue_ = nullptr;
  Token* end_of_line = nullptr;

  static Continue_Empty_Statement* parse(Parser& parser);
  static void traverse(Continue_Empty_Statement* statement, Traverser& traverser);
};

/// `do_nothing`
struct Do_Nothing_Statement {
  Token* do_nothing = nullptr;
  Token* end_of_line = nullptr;

  static Do_Nothing_Statement* parse(Parser& parser);
  static void traverse(Do_Nothing_Statement* statement, Traverser& traverser);
};

/// `fail` "text"
struct Fail_Statement {
  Token* fail = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;

  static Fail_Statement* parse(Parser& parser);
  static void traverse(Fail_Statement* statement, Traverser& traverser);
};

/// An `if` line with its block and the `else_if` and `else` lines (with
/// their blocks) that follow it at the same level.
struct If_Statement {
  Node_List<If_Clause> if_clauses;

  static If_Statement* parse(Parser& parser);
  static void traverse(If_Statement* statement, Traverser& traverser);
};

/// `if` expression, then a block.
struct If_Part {
  Token* if_ = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Statement> statements;
  Token* close_indent = nullptr;

  static If_Part* parse(Parser& parser);
  static void traverse(If_Part* part, Traverser& traverser);
};

/// `else_if` expression, then a block.
struct Else_If_Part {
  Token* else_if = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Statement> statements;
  Token* close_indent = nullptr;

  static Else_If_Part* parse(Parser& parser);
  static void traverse(Else_If_Part* part, Traverser& traverser);
};

/// `else`, then a block.
struct Else_Part {
  Token* else_ = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Statement> statements;
  Token* close_indent = nullptr;

  static Else_Part* parse(Parser& parser);
  static void traverse(Else_Part* part, Traverser& traverser);
};

/// `return` expression
struct Return_Clause_Expression {
  Token* return_ = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;

  static Return_Clause_Expression* parse(Parser& parser);
  static void traverse(Return_Clause_Expression* clause, Traverser& traverser);
};

/// `return`
struct Return_Clause_Empty {
  Token* return_ = nullptr;
  Token* end_of_line = nullptr;

  static Return_Clause_Empty* parse(Parser& parser);
  static void traverse(Return_Clause_Empty* clause, Traverser& traverser);
};

/// An assignment line: the `set` token the tokenizer put in front of it and
/// the whole assignment as one expression.
struct Set_Statement {
  Token* set = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;

  static Set_Statement* parse(Parser& parser);
  static void traverse(Set_Statement* statement, Traverser& traverser);
};

/// `switch` expression, then a block of cases.
struct Switch_Statement {
  Token* switch_ = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Switch_Clause> switch_clauses;
  Token* close_indent = nullptr;

  static Switch_Statement* parse(Parser& parser);
  static void traverse(Switch_Statement* statement, Traverser& traverser);
};

/// `case` name, ..., then a block.
struct Switch_Case {
  Token* case_ = nullptr;
  Expression cases = nullptr;  ///< one case name or a comma list of them
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Statement> statements;
  Token* close_indent = nullptr;

  static Switch_Case* parse(Parser& parser);
  static void traverse(Switch_Case* clause, Traverser& traverser);
};

/// `default`, then a block.
struct Switch_Default {
  Token* default_ = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Statement> statements;
  Token* close_indent = nullptr;

  static Switch_Default* parse(Parser& parser);
  static void traverse(Switch_Default* clause, Traverser& traverser);
};

/// `all_cases_required`
struct Switch_All_Cases_Required {
  Token* all_cases_required = nullptr;
  Token* end_of_line = nullptr;

  static Switch_All_Cases_Required* parse(Parser& parser);
  static void traverse(Switch_All_Cases_Required* clause, Traverser& traverser);
};

/// `while` expression, then a block.
struct While_Statement {
  Token* while_ = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Statement> statements;
  Token* close_indent = nullptr;

  static While_Statement* parse(Parser& parser);
  static void traverse(While_Statement* statement, Traverser& traverser);
};

/// A case name; case labels are parsed as expressions, so no rule uses it.
struct Case_Name {
  Token* name = nullptr;

  static Case_Name* parse(Parser& parser);
  static void traverse(Case_Name* name, Traverser& traverser);
};

/// `return` with or without an expression.
#define VARIANT Return_Statement
#define VARIANT_KIND Return_Clause_Kind
#define VARIANT_LIST "syntax/return_clause_kind.def"
#include "syntax/variant.inc"
