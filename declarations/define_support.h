#pragma once
// What the writers of a type definition's text share: its name, its fields,
// and the view of the compiler's tables that the operations on types consult.
#include <string_view>
#include <vector>

#include "syntax/root.h"

struct Define_Data;

/// The define's name: the base name of its type (a parameterized type's bare name).
std::string_view define_name(const Define_Declaration* define);

/// The fields of a record or variant block (its lines of kind `field`), in order.
std::vector<Field*> fields_of(Node_List<Field_Clause> clauses);

/// Every field of every `record` clause of the define, in clause order.
std::vector<Field*> record_fields(const Define_Declaration* define);

/// Whether any clause of the define has `kind`.
bool define_has(const Define_Declaration* define, Define_Clause_Kind kind);

/// A value of an enumeration: an item of an enumeration clause, or a
/// #define name that an enumeration_prefix clause found.
struct Value_Name {
  std::string_view name;
  const Define_Data* data = nullptr;  ///< the #define behind the value, if any
};

/// The values of the define's enumeration and enumeration_prefix clauses in
/// clause order: of the latter all, or only those of filled clauses.
std::vector<Value_Name> value_names(const Define_Declaration* define, bool filled_only);
