// The grammar of a source file and its declarations.
#include "syntax/root.h"

#include "syntax/expression.h"
#include "syntax/grammar_engine.h"

// Sets down the layout of the top-level lines as tables: a RECORD names the fields of one struct
// in the order their text stands in the source, and BLOCK covers the indented list with its
// opening and closing indent. Root is a list of declarations closed by end_of_file. Both
// `external` records begin with a typed name and part only at the next piece, `=` or a type. The
// routine's prototype has no entry because it is not read from source. The two accessors at the
// end search the clauses of a definition already built.
RECORD(Root, LIST(declarations), TOKEN(end_of_file))

RECORD(Zarn_C_Declaration, KEYWORD(zarn_c), TOKEN(float_number), TOKEN(end_of_line))
RECORD(Define_Declaration, KEYWORD(define), NODE(type), TOKEN(end_of_line), BLOCK(define_clauses))
RECORD(Defines_Prefix_Declaration, KEYWORD(defines_prefix), SYMBOL(prefix), TOKEN(equals), SYMBOL(match),
       TOKEN(at_sign), SYMBOL(type_name), TOKEN(end_of_line))
RECORD(External_Named_Declaration, KEYWORD(external), NODE(typed_name), TOKEN(equals), TOKEN(string),
       TOKEN(end_of_line))
RECORD(External_Declaration, KEYWORD(external), NODE(typed_name), NODE(type), TOKEN(end_of_line))
RECORD(Global_Declaration, KEYWORD(global), NODE(typed_name), NODE(type), TOKEN(end_of_line))
RECORD(Global_Library_Declaration, KEYWORD(global_library), SYMBOL(name), TOKEN(end_of_line))
RECORD(Library_Declaration, KEYWORD(library), SYMBOL(name), TOKEN(end_of_line))
RECORD(Interface_Declaration, KEYWORD(interface), SYMBOL(name), TOKEN(end_of_line))
RECORD(Load_Declaration, KEYWORD(load), TOKEN(string), TOKEN(end_of_line))
RECORD(Include_String_Declaration, KEYWORD(include), TOKEN(string), TOKEN(end_of_line))
RECORD(Constant_Declaration, KEYWORD(constant), NODE(typed_name), NODE(type), TOKEN(equals), NODE(expression),
       TOKEN(end_of_line))
RECORD(Require_Declaration, KEYWORD(require), SYMBOL(name), TOKEN(end_of_line))
RECORD(Collection_Declaration, KEYWORD(collection), SYMBOL(name), TOKEN(float_number), TOKEN(end_of_line))
RECORD(Routine_Declaration, KEYWORD(routine), NODE(typed_name), TOKEN(end_of_line), BLOCK(routine_clauses))

#define VARIANT Declaration
#define VARIANT_KIND Declaration_Kind
#define VARIANT_LIST "syntax/declaration_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT Typed_Name_Object
#define VARIANT_KIND Typed_Name_Object_Kind
#define VARIANT_LIST "syntax/typed_name_object_kind.def"
#include "syntax/variant_rules.inc"

namespace {

/// The first clause of `kind` among the definition's clauses.
template <typename Clause>
Clause* first_clause(const Define_Declaration* define, Define_Clause_Kind kind, Clause* Define_Clause::Node::*member) {
  // Goes in list order and stops at the first match, so later duplicates are ignored: for
  // enumeration_prefix, enumeration, enumeration, a search for enumeration returns the second
  // entry.
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == kind) {
      // The member is read on the strength of the kind test alone. Both arguments must name the
      // same alternative, and the compiler cannot check that, since Clause is deduced from the
      // member only.
      return clause.node().*member;
    }
  }
  // An empty clause list ends here too, so callers must be ready for nullptr.
  return nullptr;
}

}  // namespace

Enumeration_Clause* Define_Declaration::enumeration_get() const {
  return first_clause(this, Define_Clause_Kind::enumeration, &Define_Clause::Node::enumeration);
}

Enumeration_Prefix_Clause* Define_Declaration::enumeration_prefix_get() const {
  return first_clause(this, Define_Clause_Kind::enumeration_prefix, &Define_Clause::Node::enumeration_prefix);
}
