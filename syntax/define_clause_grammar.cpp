// The grammar of the clauses of a type definition.
#include "syntax/define_clause.h"

#include "syntax/define_data.h"
#include "syntax/grammar_engine.h"

// Sets out the clauses of a type definition as rules, one per clause with its parts in source
// order, and collects the value names of both enumeration forms. Each part names a field of the
// clause's struct; BLOCK names only the list of lines, though the struct also has the indent
// tokens around it. Comma_Separated parses a generate clause's names one by one through
// Generate_Name, whose rule therefore has no end_of_line: the clause itself has it, after the last
// name.
RECORD(Enumeration_Clause, KEYWORD(enumeration), TOKEN(end_of_line), BLOCK(item_clauses))
RECORD(Item, SYMBOL(name), TOKEN(end_of_line))
RECORD(Enumeration_Prefix_Clause, KEYWORD(enumeration_prefix), SYMBOL(prefix), TOKEN(end_of_line))
RECORD(Record_Clause, KEYWORD(record), TOKEN(end_of_line), BLOCK(field_clauses))
RECORD(Field, SYMBOL(name), NODE(type), TOKEN(end_of_line))
RECORD(Record_Import_Clause, KEYWORD(record_import), TOKEN(string), TOKEN(end_of_line), BLOCK(import_field_clauses))
RECORD(Import_Field, SYMBOL(c_name), TOKEN(equals), SYMBOL(name), NODE(type), TOKEN(end_of_line))
RECORD(Registers_Clause, KEYWORD(registers), TOKEN(end_of_line), BLOCK(register_clauses))
RECORD(Register_Bit, KEYWORD(bit), SYMBOL(name), TOKEN(equals), TOKEN(string), TOKEN(end_of_line))
RECORD(Register_Byte, KEYWORD(byte), SYMBOL(name), TOKEN(equals), TOKEN(string), TOKEN(end_of_line))
RECORD(Variant_Clause, KEYWORD(variant), SYMBOL(kind_name), NODE(kind_type), TOKEN(end_of_line), BLOCK(field_clauses))
RECORD(Generate_Clause, KEYWORD(generate), LIST(names), TOKEN(end_of_line))
RECORD(Generate_Name, SYMBOL(name))
RECORD(Simple_Clause, KEYWORD(simple), NODE(type), TOKEN(end_of_line))
RECORD(Simple_Numeric_Clause, KEYWORD(simple_numeric), NODE(type), TOKEN(end_of_line))
RECORD(External_Clause, KEYWORD(external), TOKEN(end_of_line))
RECORD(Base_Type_Clause, KEYWORD(base_type), TOKEN(string), TOKEN(end_of_line))

#define VARIANT Define_Clause
#define VARIANT_KIND Define_Clause_Kind
#define VARIANT_LIST "syntax/define_clause_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT Item_Clause
#define VARIANT_KIND Item_Clause_Kind
#define VARIANT_LIST "syntax/item_clause_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT Field_Clause
#define VARIANT_KIND Field_Clause_Kind
#define VARIANT_LIST "syntax/field_clause_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT Import_Field_Clause
#define VARIANT_KIND Import_Field_Clause_Kind
#define VARIANT_LIST "syntax/import_field_clause_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT Register_Clause
#define VARIANT_KIND Register_Clause_Kind
#define VARIANT_LIST "syntax/register_clause_kind.def"
#include "syntax/variant_rules.inc"

std::vector<std::string_view> Enumeration_Clause::item_names() const {
  std::vector<std::string_view> names;
  for (Item_Clause clause : item_clauses) {
    // The kind decides which alternative may be read, so it is tested before `item`. The lines
    // Red, a note, an empty line and Green give {Red, Green}: Green has index 1, though it is the
    // fourth line.
    if (clause->kind == Item_Clause_Kind::item) {
      names.push_back(clause->item->name->value());
    }
  }
  return names;
}

// Needs `define_datas` filled first; until then the result is empty, just as for a prefix that
// matched nothing.
std::vector<std::string_view> Enumeration_Prefix_Clause::item_names() const {
  std::vector<std::string_view> names;
  for (Define_Data* data : define_datas) {
    // The view points into the `new_name` string of the Define_Data, so it holds only while that
    // object lives and its name is unchanged.
    names.push_back(data->new_name);
  }
  return names;
}
