#pragma once
// The lines of a routine body: header clauses (what the routine takes and
// returns, its locals, how it maps to C) mixed with top-level statements.
#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/parser.h"
#include "syntax/statement.h"
#include "syntax/type.h"

/// A line of a routine body. `fail` may stand here but not in nested
/// blocks; `break` and `continue` only there.
#define VARIANT Routine_Clause
#define VARIANT_KIND Routine_Clause_Kind
#define VARIANT_LIST "syntax/routine_clause_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// `takes_nothing`
struct Takes_Nothing_Clause {
  Token* takes_nothing = nullptr;
  Token* end_of_line = nullptr;

  static Takes_Nothing_Clause* parse(Parser& parser);
  static void traverse(Takes_Nothing_Clause* clause, Traverser& traverser);
};

/// `takes_import` name Type `=` "C expression"
struct Take_Import_Clause {
  Token* takes_import = nullptr;
  Token* name = nullptr;
  Type* type = nullptr;
  Token* equals = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;

  static Take_Import_Clause* parse(Parser& parser);
  static void traverse(Take_Import_Clause* clause, Traverser& traverser);
};

/// `takes` name Type: one argument.
struct Take_Clause {
  Token* takes = nullptr;
  Token* name = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static Take_Clause* parse(Parser& parser);
  static void traverse(Take_Clause* clause, Traverser& traverser);
};

/// `interrupt` name
struct Interrupt_Clause {
  Token* interrupt = nullptr;
  Token* name = nullptr;
  Token* end_of_line = nullptr;

  static Interrupt_Clause* parse(Parser& parser);
  static void traverse(Interrupt_Clause* clause, Traverser& traverser);
};

/// `returns_nothing`
struct Returns_Nothing_Clause {
  Token* returns_nothing = nullptr;
  Token* end_of_line = nullptr;

  static Returns_Nothing_Clause* parse(Parser& parser);
  static void traverse(Returns_Nothing_Clause* clause, Traverser& traverser);
};

/// `returns` Type, ...
struct Returns_Clause {
  Token* returns = nullptr;
  Comma_Separated<Type>* return_types = nullptr;
  Token* end_of_line = nullptr;

  static Returns_Clause* parse(Parser& parser);
  static void traverse(Returns_Clause* clause, Traverser& traverser);
};

/// `external` name: the routine is the C function of that name.
struct External_Routine_Clause {
  Token* external = nullptr;
  Token* name = nullptr;
  Token* end_of_line = nullptr;

  static External_Routine_Clause* parse(Parser& parser);
  static void traverse(External_Routine_Clause* clause, Traverser& traverser);
};

/// `c_array_access`
struct C_Array_Access_Clause {
  Token* c_array_access = nullptr;
  Token* end_of_line = nullptr;

  static C_Array_Access_Clause* parse(Parser& parser);
  static void traverse(C_Array_Access_Clause* clause, Traverser& traverser);
};

/// `scalar_cast` Type
struct Scalar_Cast_Clause {
  Token* scalar_cast = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static Scalar_Cast_Clause* parse(Parser& parser);
  static void traverse(Scalar_Cast_Clause* clause, Traverser& traverser);
};

/// `local` name Type
struct Local_Clause {
  Token* local = nullptr;
  Token* name = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static Local_Clause* parse(Parser& parser);
  static void traverse(Local_Clause* clause, Traverser& traverser);
};
