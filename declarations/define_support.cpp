/*
 * Answers questions about a definition by walking its clause list and picking clauses by kind. The
 * kind is tested before the matching member is read, since it tells which member applies. The
 * lists are new vectors, but the Field and Define_Data pointers in them are the syntax tree's own,
 * not copies.
 */
#include "declarations/define_support.h"

#include <algorithm>

#include "syntax/define_data.h"

std::string_view define_name(const Define_Declaration* define) { return Type::base_name(define->type); }

std::vector<Field*> fields_of(Node_List<Field_Clause> clauses) {
  std::vector<Field*> fields;
  for (Field_Clause clause : clauses) {
    if (clause->kind == Field_Clause_Kind::field) fields.push_back(clause->field);
  }
  return fields;
}

std::vector<Field*> record_fields(const Define_Declaration* define) {
  std::vector<Field*> fields;
  for (Define_Clause clause : define->define_clauses) {
    // Variant clauses are passed over too, so their members are missing from the result. Two
    // records with fields a, b and then c give a, b, c.
    if (clause->kind != Define_Clause_Kind::record) continue;
    std::vector<Field*> more = fields_of(clause->record->field_clauses);
    fields.insert(fields.end(), more.begin(), more.end());
  }
  return fields;
}

bool define_has(const Define_Declaration* define, Define_Clause_Kind kind) {
  return std::ranges::any_of(define->define_clauses, [kind](Define_Clause clause) { return clause->kind == kind; });
}

std::vector<Value_Name> value_names(const Define_Declaration* define, bool filled_only) {
  std::vector<Value_Name> names;
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == Define_Clause_Kind::enumeration) {
      for (std::string_view item : clause->enumeration->item_names()) names.push_back({item, nullptr});
    }
    // With filled_only set, a prefix clause whose define_datas_initialized is false adds nothing;
    // enumeration items are added either way.
    if (clause->kind == Define_Clause_Kind::enumeration_prefix &&
        (!filled_only || clause->enumeration_prefix->define_datas_initialized)) {
      for (Define_Data* data : clause->enumeration_prefix->define_datas) names.push_back({data->new_name, data});
    }
  }
  return names;
}
