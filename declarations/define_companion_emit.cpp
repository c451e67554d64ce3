// The declarations in the language's own syntax that make a type
// definition's C objects and routines callable from the language: value
// externals, conversion routines, the null object and the new routine. They
// go to the module's generated companion text.
#include "base/form.h"
#include "compiler/compiler.h"
#include "declarations/define_declaration.h"
#include "declarations/define_emit.h"
#include "declarations/define_support.h"
#include "syntax/define_data.h"

namespace {

/// `string_convert@TYPE`: each value converts to its own name, anything else
/// to "". A case names its value as the value is spelled, capitals and all.
void string_convert_emit(std::string& buffer, Type* type, std::string_view name,
                         const std::vector<std::string_view>& values) {
  form_append(buffer, "routine string_convert@%t%\n", type);
  form_append(buffer, "    takes %l% %t%\n", name, type);
  buffer += "    returns String\n\n";
  form_append(buffer, "    switch %l%\n", name);
  for (std::string_view value : values) {
    form_append(buffer, "      case %s%\n", value);
    form_append(buffer, "\treturn %v%\n", value);
  }
  buffer += "    return \"\"\n\n";
}

/// The value externals and the conversion routine of an enumeration clause;
/// nothing for a clause without values, which has nothing to convert.
void enumeration_emit(std::string& buffer, Define_Declaration* define, Enumeration_Clause* enumeration) {
  std::string_view name = define_name(define);
  std::vector<std::string_view> items = enumeration->item_names();
  if (items.empty()) return;
  for (std::string_view item : items) form_append(buffer, "external %s%@%s% %s%\t#D8\n", item, name, name);
  string_convert_emit(buffer, define->type, name, items);
}

/// One routine over the #define values of an enumeration_prefix clause.
struct Value_Routine {
  std::string_view routine;   ///< its name
  std::string returns;        ///< its result type
  std::string_view head_end;  ///< what ends the `returns` line
  std::string_view what;      ///< what its comment says it returns, and of what
  std::string_view result;    ///< its result variable
  std::string initial;        ///< the result's value for a value not listed
};

/// The routine's head and comment, then a `switch` with one `case` per value
/// whose assignment `case_value` makes.
template <typename Case_Value>
void value_routine_emit(std::string& buffer, std::string_view name, const std::vector<Define_Data*>& datas,
                        const Value_Routine& routine, Case_Value case_value) {
  form_append(buffer, "routine %s%@%s%\n", routine.routine, name);
  form_append(buffer, "    takes %l% %s%\n", name, name);
  form_append(buffer, "    returns %s%%s%", routine.returns, routine.head_end);
  form_append(buffer, "    # Return the %s% {%l%}.\n\n", routine.what, name);
  form_append(buffer, "    %s% :@= %s%\n", routine.result, routine.initial);
  form_append(buffer, "    switch %l%\n", name);
  for (std::size_t position = 0; position < datas.size(); ++position) {
    form_append(buffer, "      case %s%\n", datas[position]->new_name);
    form_append(buffer, "\t%s% := %s%\n", routine.result, case_value(position));
  }
  form_append(buffer, "    return %s%\n\n", routine.result);
}

/// The value, text, ordinal and successor routines of the #define values
/// (the last value's successor is the first), and their externals.
void enumeration_prefix_emit(std::string& buffer, Define_Declaration* define, Enumeration_Prefix_Clause* clause) {
  const std::vector<Define_Data*>& datas = clause->define_datas;
  if (datas.empty()) return;
  std::string_view name = define_name(define);
  value_routine_emit(buffer, name, datas, {"value", "Unsigned", "\n\n", "value of", "value", "0"},
                     [&](std::size_t k) { return datas[k]->value; });
  value_routine_emit(buffer, name, datas, {"string", "String", "\n\n", "string for", "result", "\"\""},
                     [&](std::size_t k) { return form("%v%", datas[k]->new_name); });
  value_routine_emit(buffer, name, datas, {"unsigned", "Unsigned", "\n\n", "ordinal of", "result", "0"},
                     [&](std::size_t k) { return form("%d%", static_cast<unsigned>(k)); });
  value_routine_emit(buffer, name, datas, {"next", std::string(name), "\n", "value of", "result", form("%l%", name)},
                     [&](std::size_t k) { return form("%s%@%s%", datas[(k + 1) % datas.size()]->new_name, name); });
  for (Define_Data* data : datas) {
    form_append(buffer, "external %s%@%s% %s%\t#D10\n", data->new_name, name, name);
    form_append(buffer, "external %s%@Unsigned Unsigned\t#D11\n", data->new_name);
  }
}

/// The tag enumeration of a variant as a definition of its own, its value
/// externals and its conversion routine. A variant without members would
/// make an enumeration without values, which C does not have: it is
/// reported instead.
void variant_emit(std::string& buffer, Variant_Clause* variant, Compiler& compiler) {
  Type* kind_type = variant->kind_type;
  std::vector<std::string_view> members;
  for (Field* member : fields_of(variant->field_clauses)) members.push_back(member->name->value());
  if (members.empty()) {
    compiler.log(variant->kind_name, form("Variant %t% has no members", kind_type));
    return;
  }
  form_append(buffer, "define %t%\n", kind_type);
  buffer += "    enumeration\n";
  for (std::string_view member : members) form_append(buffer, "\t%s%\n", member);
  buffer += "\n";
  for (std::string_view member : members) {
    form_append(buffer, "external %s%@%t% %t%\t#D9\n", member, kind_type, kind_type);
  }
  buffer += "\n";
  string_convert_emit(buffer, kind_type, Type::base_name(kind_type), members);
}

}  // namespace

void Define_Declaration_generate_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  std::string_view name = define_name(define);
  bool null_needed = true;
  bool new_needed = true;
  for (Define_Clause clause : define->define_clauses) {
    switch (clause->kind) {
      case Define_Clause_Kind::enumeration: enumeration_emit(buffer, define, clause->enumeration); break;
      case Define_Clause_Kind::enumeration_prefix:
        enumeration_prefix_emit(buffer, define, clause->enumeration_prefix);
        break;
      case Define_Clause_Kind::variant: variant_emit(buffer, clause->variant, compiler); break;
      case Define_Clause_Kind::simple:
        // A routine type has no null object for an alias of it to name.
        if (!Type::is_routine(Type::actual_type(define->type, compiler.type_context))) {
          form_append(buffer, "external null@%t% = \"%c%__null\"\t#D13\n\n", define->type, define->type);
        }
        null_needed = false;
        break;
      case Define_Clause_Kind::external:
        null_needed = false;
        new_needed = false;
        break;
      default: break;
    }
  }
  // C has no empty enumeration; said here, before any C is written. (A
  // prefix that found no #define names is reported by the scan.)
  if (define_has(define, Define_Clause_Kind::enumeration) && value_names(define, true).empty()) {
    compiler.log(define->define, form("Enumeration %s% has no values", name));
  }
  Define_Declaration_generated_routines_emit(define, buffer, compiler);
  if (null_needed) form_append(buffer, "external null@%t% %s%\t#D1\n\n", name, name);
  // Declared only where it is defined, so that asking for a new value of
  // a type without one is reported here and not by the linker.
  if (new_needed && Define_Declaration_has_new(define)) {
    form_append(buffer, "routine new@%t%\n", define->type);
    buffer += "    takes_nothing\n";
    form_append(buffer, "    returns %t%\n", define->type);
    form_append(buffer, "    external %s%__new\n\n", name);
  }
}
