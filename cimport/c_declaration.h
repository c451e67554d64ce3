#pragma once
// The C declarations that interface extraction reads from a preprocessed
// header: typedefs, structures and function declarations, each of a plain
// enough form to be given a Zarn type. Everything else is skipped up to the
// next semicolon.
#include <string>
#include <vector>

#include "syntax/parser.h"

struct C_Argument;
struct C_Field;

/// How a C type stands to the C type of the Zarn type it maps to.
enum class C_Form : std::uint8_t {
  same,       ///< that very type: `int`, `unsigned int`, `float`, `double`, `void`, `struct X *`
  converted,  ///< another scalar or pointer C converts to and from it: `char`, `unsigned long`, `const struct X *`
  structure,  ///< `struct X` itself, the object the Zarn type points at
};

/// A C type, as the Zarn type it maps to ("" for `void`). The mapping is
/// hand-written: `const` qualifiers, `unsigned` forms, `struct X` (and
/// `struct X *`), the plain scalar words, and typedef names seen before.
struct C_Type {
  std::string type;
  C_Form form = C_Form::same;
  bool constant = false;  ///< the object itself is `const` (not the structure a pointer points at): it cannot be set

  static C_Type* parse(Parser& parser);
  /// Records `name` as a typedef of `type` in the parser's typedef table.
  static void typedef_record(Parser& parser, std::string_view name, const C_Type& type);
  /// Writes nothing: the tokens a type consumed are not kept.
  static void traverse(C_Type* type, Traverser& traverser);
};

/// The tokens of a declaration that no other form accepts, up to and
/// without its semicolon (nullptr when the text ended first).
struct C_Error {
  std::vector<Token*> tokens;
  Token* semicolon = nullptr;

  /// Never fails; at the end of the text it consumes nothing.
  static C_Error* parse(Parser& parser);
  static void traverse(C_Error* error, Traverser& traverser);
};

/// `typedef` type name `;`: the name stands for the type from now on.
struct C_Typedef {
  Token* typedef_ = nullptr;
  C_Type* type = nullptr;
  Token* name = nullptr;
  Token* semicolon = nullptr;

  /// Records the name in the parser's typedef table when it succeeds.
  static C_Typedef* parse(Parser& parser);
  static void traverse(C_Typedef* declaration, Traverser& traverser);
};

/// `struct` name `{` fields `}` `;`
struct C_Struct {
  Token* struct_ = nullptr;
  Token* name = nullptr;
  Token* open_brace = nullptr;
  Node_List<C_Field> fields;
  Token* close_brace = nullptr;
  Token* semicolon = nullptr;

  static C_Struct* parse(Parser& parser);
  static void traverse(C_Struct* declaration, Traverser& traverser);
};

/// `(` nothrow `)`, the inner parentheses of an attribute.
struct C_Nest2 {
  Token* open_parenthesis = nullptr;
  Token* nothrow = nullptr;
  Token* close_parenthesis = nullptr;

  static C_Nest2* parse(Parser& parser);
  static void traverse(C_Nest2* nest, Traverser& traverser);
};

/// `(` `(` nothrow `)` `)`
struct C_Nest1 {
  Token* open_parenthesis = nullptr;
  C_Nest2* nest = nullptr;
  Token* close_parenthesis = nullptr;

  static C_Nest1* parse(Parser& parser);
  static void traverse(C_Nest1* nest, Traverser& traverser);
};

/// `extern` type name `(` arguments `)` attribute `((` nothrow `))` `;`
struct C_Extern1 {
  Token* extern_ = nullptr;
  C_Type* return_type = nullptr;
  Token* name = nullptr;
  Token* open_parenthesis = nullptr;
  Comma_Separated<C_Argument>* arguments = nullptr;
  Token* close_parenthesis = nullptr;
  Token* attribute = nullptr;
  C_Nest1* nest = nullptr;
  Token* semicolon = nullptr;

  static C_Extern1* parse(Parser& parser);
  static void traverse(C_Extern1* declaration, Traverser& traverser);
};

/// `extern` type name `(` arguments `)` `;`
struct C_Extern2 {
  Token* extern_ = nullptr;
  C_Type* return_type = nullptr;
  Token* name = nullptr;
  Token* open_parenthesis = nullptr;
  Comma_Separated<C_Argument>* arguments = nullptr;
  Token* close_parenthesis = nullptr;
  Token* semicolon = nullptr;

  static C_Extern2* parse(Parser& parser);
  static void traverse(C_Extern2* declaration, Traverser& traverser);
};

/// type name `[` number `]` `;`: an array field.
struct C_Field1 {
  C_Type* type = nullptr;
  Token* name = nullptr;
  Token* open_bracket = nullptr;
  Token* number = nullptr;
  Token* close_bracket = nullptr;
  Token* semicolon = nullptr;

  static C_Field1* parse(Parser& parser);
  static void traverse(C_Field1* field, Traverser& traverser);
};

/// type name `;`: a plain field.
struct C_Field2 {
  C_Type* type = nullptr;
  Token* name = nullptr;
  Token* semicolon = nullptr;

  static C_Field2* parse(Parser& parser);
  static void traverse(C_Field2* field, Traverser& traverser);
};

/// type name: one named argument of a function.
struct C_Argument {
  C_Type* type = nullptr;
  Token* name = nullptr;

  static C_Argument* parse(Parser& parser);
  static void traverse(C_Argument* argument, Traverser& traverser);
};

#define VARIANT C_Field
#define VARIANT_KIND C_Field_Kind
#define VARIANT_LIST "cimport/c_field_kind.def"
#include "syntax/variant.inc"

#define VARIANT C_Extern
#define VARIANT_KIND C_Extern_Kind
#define VARIANT_LIST "cimport/c_extern_kind.def"
#include "syntax/variant.inc"

#define VARIANT C_Declaration
#define VARIANT_KIND C_Declaration_Kind
#define VARIANT_LIST "cimport/c_declaration_kind.def"
#include "syntax/variant.inc"

/// The whole preprocessed header: at least one declaration, then the end.
struct C_Root {
  Node_List<C_Declaration> c_declarations;
  Token* end_of_file = nullptr;

  static C_Root* parse(Parser& parser);
  static void traverse(C_Root* root, Traverser& traverser);
};

/// What a function declaration declares, whichever form it has.
struct C_Function {
  C_Type* return_type;
  Token* name;
  Comma_Separated<C_Argument>* arguments;
};
/// The function of either form of `extern` declaration.
C_Function c_function(const C_Extern* declaration);
