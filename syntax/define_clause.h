#pragma once
// The clauses of a type definition (`define T` and the block under it) and
// the lines of their own blocks.
#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/parser.h"
#include "syntax/type.h"

struct Define_Data;

/// A line in an enumeration block.
#define VARIANT Item_Clause
#define VARIANT_KIND Item_Clause_Kind
#define VARIANT_LIST "syntax/item_clause_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// A line in a record or variant block.
#define VARIANT Field_Clause
#define VARIANT_KIND Field_Clause_Kind
#define VARIANT_LIST "syntax/field_clause_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// A line in a record_import block.
#define VARIANT Import_Field_Clause
#define VARIANT_KIND Import_Field_Clause_Kind
#define VARIANT_LIST "syntax/import_field_clause_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// A line in a registers block.
#define VARIANT Register_Clause
#define VARIANT_KIND Register_Clause_Kind
#define VARIANT_LIST "syntax/register_clause_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// A line in the block of a type definition.
#define VARIANT Define_Clause
#define VARIANT_KIND Define_Clause_Kind
#define VARIANT_LIST "syntax/define_clause_kind.def"
#define VARIANT_WORD
#include "syntax/variant.inc"

/// `enumeration`, then a block of value names.
struct Enumeration_Clause {
  Token* enumeration = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Item_Clause> item_clauses;
  Token* close_indent = nullptr;

  static Enumeration_Clause* parse(Parser& parser);
  static void traverse(Enumeration_Clause* clause, Traverser& traverser);
  /// The value names of the `Item` lines in order (notes, empty lines and
  /// error lines skipped).
  std::vector<std::string_view> item_names() const;
};

/// One value name of an enumeration.
struct Item {
  Token* name = nullptr;
  Token* end_of_line = nullptr;

  static Item* parse(Parser& parser);
  static void traverse(Item* item, Traverser& traverser);
};

/// `enumeration_prefix` prefix: the values are C #define names with that prefix.
struct Enumeration_Prefix_Clause {
  Token* enumeration_prefix = nullptr;
  Token* prefix = nullptr;
  Token* end_of_line = nullptr;
  // Not read from the source: filled when the prefix is matched against the
  // #define values taken from C.
  std::vector<Define_Data*> define_datas;
  bool define_datas_initialized = false;

  static Enumeration_Prefix_Clause* parse(Parser& parser);
  static void traverse(Enumeration_Prefix_Clause* clause, Traverser& traverser);
  /// The Zarn names of the values taken from C, in order.
  std::vector<std::string_view> item_names() const;
};

/// `record`, then a block of fields.
struct Record_Clause {
  Token* record = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Field_Clause> field_clauses;
  Token* close_indent = nullptr;

  static Record_Clause* parse(Parser& parser);
  static void traverse(Record_Clause* clause, Traverser& traverser);
};

/// name Type: a record field or a variant alternative.
struct Field {
  Token* name = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static Field* parse(Parser& parser);
  static void traverse(Field* field, Traverser& traverser);
};

/// `record_import` "C type", then a block of imported fields.
struct Record_Import_Clause {
  Token* record_import = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Import_Field_Clause> import_field_clauses;
  Token* close_indent = nullptr;

  static Record_Import_Clause* parse(Parser& parser);
  static void traverse(Record_Import_Clause* clause, Traverser& traverser);
};

/// c_name `=` name Type: a field of a C structure under a Zarn name.
struct Import_Field {
  Token* c_name = nullptr;
  Token* equals = nullptr;
  Token* name = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static Import_Field* parse(Parser& parser);
  static void traverse(Import_Field* field, Traverser& traverser);
};

/// `registers`, then a block of bit and byte registers.
struct Registers_Clause {
  Token* registers = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Register_Clause> register_clauses;
  Token* close_indent = nullptr;

  static Registers_Clause* parse(Parser& parser);
  static void traverse(Registers_Clause* clause, Traverser& traverser);
};

/// `bit` name `=` "register"
struct Register_Bit {
  Token* bit = nullptr;
  Token* name = nullptr;
  Token* equals = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;

  static Register_Bit* parse(Parser& parser);
  static void traverse(Register_Bit* bit, Traverser& traverser);
};

/// `byte` name `=` "register"
struct Register_Byte {
  Token* byte = nullptr;
  Token* name = nullptr;
  Token* equals = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;

  static Register_Byte* parse(Parser& parser);
  static void traverse(Register_Byte* byte, Traverser& traverser);
};

/// `variant` kind_name kind_type, then a block naming the alternatives.
struct Variant_Clause {
  Token* variant = nullptr;
  Token* kind_name = nullptr;
  Type* kind_type = nullptr;
  Token* end_of_line = nullptr;
  Token* open_indent = nullptr;
  Node_List<Field_Clause> field_clauses;
  Token* close_indent = nullptr;

  static Variant_Clause* parse(Parser& parser);
  static void traverse(Variant_Clause* clause, Traverser& traverser);
};

/// One name of a `generate` clause.
struct Generate_Name {
  Token* name = nullptr;

  static Generate_Name* parse(Parser& parser);
  static void traverse(Generate_Name* name, Traverser& traverser);
};

/// `generate` name, ...: routines for the compiler to write.
struct Generate_Clause {
  Token* generate = nullptr;
  Comma_Separated<Generate_Name>* names = nullptr;
  Token* end_of_line = nullptr;

  static Generate_Clause* parse(Parser& parser);
  static void traverse(Generate_Clause* clause, Traverser& traverser);
};

/// `simple` Type
struct Simple_Clause {
  Token* simple = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static Simple_Clause* parse(Parser& parser);
  static void traverse(Simple_Clause* clause, Traverser& traverser);
};

/// `simple_numeric` Type
struct Simple_Numeric_Clause {
  Token* simple_numeric = nullptr;
  Type* type = nullptr;
  Token* end_of_line = nullptr;

  static Simple_Numeric_Clause* parse(Parser& parser);
  static void traverse(Simple_Numeric_Clause* clause, Traverser& traverser);
};

/// `external`: the type is defined in C.
struct External_Clause {
  Token* external = nullptr;
  Token* end_of_line = nullptr;

  static External_Clause* parse(Parser& parser);
  static void traverse(External_Clause* clause, Traverser& traverser);
};

/// `base_type` "C type"
struct Base_Type_Clause {
  Token* base_type = nullptr;
  Token* string = nullptr;
  Token* end_of_line = nullptr;

  static Base_Type_Clause* parse(Parser& parser);
  static void traverse(Base_Type_Clause* clause, Traverser& traverser);
};
