#pragma once
// The tree of a whole source file: its root and the one-line or block
// declarations it is made of.
#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/define_clause.h"
#include "syntax/parser.h"
#include "syntax/routine_clause.h"
#include "syntax/type.h"

class Expression;

/// `zarn_c` version
struct Zarn_C_Declaration {
  Token* zarn_c = nullptr;
  Token* float_number = nullptr;
  Token* end_of_line = nullptr;

  static Zarn_C_Declaration* parse(Parser& parser);
  static void traverse(Zarn_C_Declaration* declaration, Traverser& traverser);
};

/// `define` Type, then a block of clauses: a type definition.
struct Define_Declaration {
  Token* define = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Define_Clause> define_clauses;
  Token* close_indent = nullptr;

  static Define_Declaration* parse(Parser& parser);
  static void traverse(Define_Declaration* declaration, Traverser& traverser);
  /// The first `enumeration` clause, or nullptr.
  Enumeration_Clause* enumeration_get() const;
  /// The first `enumeration_prefix` clause, or nullptr.
  Enumeration_Prefix_Clause* enumeration_prefix_get() const;
};

/// `defines_prefix` prefix `=` match `@` type_name: C #define values to take.
struct Defines_Prefix_Declaration {
  Token* defines_prefix = nullptr;
  Token* prefix = nullptr;
  Token* equals = nullptr;
  Token* match = nullptr;
  Token* at_sign = nullptr;
  Token* type_name = nullptr;
  Token* end_of_line = nullptr;

  static Defines_Prefix_Declaration* parse(Parser& parser);
  static void traverse(Defines_Prefix_Declaration* declaration, Traverser& traverser);
};

/// `external` name@Type `=` "C text"
struct External_Named_Declaration {
  Token* external = nullptr;
  Typed_Name* typed_name = nullptr;
  Token* equals = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;

  static External_Named_Declaration* parse(Parser& parser);
  static void traverse(External_Named_Declaration* declaration, Traverser& traverser);
};

/// `external` name@Type Type
struct External_Declaration {
  Token* external = nullptr;
  Typed_Name* typed_name = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static External_Declaration* parse(Parser& parser);
  static void traverse(External_Declaration* declaration, Traverser& traverser);
};

/// `global` name@Type Type
struct Global_Declaration {
  Token* global = nullptr;
  Typed_Name* typed_name = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static Global_Declaration* parse(Parser& parser);
  static void traverse(Global_Declaration* declaration, Traverser& traverser);
};

/// `global_library` name
struct Global_Library_Declaration {
  Token* global_library = nullptr;
  Token* name = nullptr;
  Token* end_of_line = nullptr;

  static Global_Library_Declaration* parse(Parser& parser);
  static void traverse(Global_Library_Declaration* declaration, Traverser& traverser);
};

/// `library` name
struct Library_Declaration {
  Token* library = nullptr;
  Token* name = nullptr;
  Token* end_of_line = nullptr;

  static Library_Declaration* parse(Parser& parser);
  static void traverse(Library_Declaration* declaration, Traverser& traverser);
};

/// `interface` name
struct Interface_Declaration {
  Token* interface = nullptr;
  Token* name = nullptr;
  Token* end_of_line = nullptr;

  static Interface_Declaration* parse(Parser& parser);
  static void traverse(Interface_Declaration* declaration, Traverser& traverser);
};

/// `load` "file"
struct Load_Declaration {
  Token* load = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;

  static Load_Declaration* parse(Parser& parser);
  static void traverse(Load_Declaration* declaration, Traverser& traverser);
};

/// `include` "header"
struct Include_String_Declaration {
  Token* include = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;

  static Include_String_Declaration* parse(Parser& parser);
  static void traverse(Include_String_Declaration* declaration, Traverser& traverser);
};

/// `constant` name@Type Type `=` expression
struct Constant_Declaration {
  Token* constant = nullptr;
  Typed_Name* typed_name = nullptr;
  Type* type = nullptr;
  Token* equals = nullptr;
  Expression expression = nullptr;
  Token* end_of_line = nullptr;

  static Constant_Declaration* parse(Parser& parser);
  static void traverse(Constant_Declaration* declaration, Traverser& traverser);
};

/// `require` name: a C file to compile with the module.
struct Require_Declaration {
  Token* require = nullptr;
  Token* name = nullptr;
  Token* end_of_line = nullptr;

  static Require_Declaration* parse(Parser& parser);
  static void traverse(Require_Declaration* declaration, Traverser& traverser);
};

/// `collection` name version
struct Collection_Declaration {
  Token* collection = nullptr;
  Token* name = nullptr;
  Token* float_number = nullptr;
  Token* end_of_line = nullptr;

  static Collection_Declaration* parse(Parser& parser);
  static void traverse(Collection_Declaration* declaration, Traverser& traverser);
};

/// `routine` name@Type, then a block of header clauses and statements.
struct Routine_Declaration {
  Token* routine = nullptr;
  Typed_Name* typed_name = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Routine_Clause> routine_clauses;
  Token* close_indent = nullptr;
  /// Not read from the source: the routine's type, made when it is first
  /// asked for (every call of the routine asks) and shared from then on.
  Type* prototype = nullptr;

  static Routine_Declaration* parse(Parser& parser);
  static void traverse(Routine_Declaration* declaration, Traverser& traverser);
};

/// One line (or block) at the top level of a module.
#define VARIANT Declaration
#define VARIANT_KIND Declaration_Kind
#define VARIANT_LIST "syntax/declaration_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// A whole source file: its declarations, then `end_of_file`.
struct Root {
  Node_List<Declaration> declarations;
  Token* end_of_file = nullptr;

  static Root* parse(Parser& parser);
  static void traverse(Root* root, Traverser& traverser);
};

/// A declaration that names something by a typed name, as the compiler's
/// typed-name table stores it. Built by the passes, never parsed.
#define VARIANT Typed_Name_Object
#define VARIANT_KIND Typed_Name_Object_Kind
#define VARIANT_LIST "syntax/typed_name_object_kind.def"
#include "syntax/variant.inc"
