#include "compiler/define_clauses_check.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compiler/c_text.h"
#include "compiler/compiler.h"
#include "syntax/define_clause.h"
#include "syntax/root.h"

namespace {

/// The keyword of a clause that gives its type a C form, or nullptr for a
/// clause that gives none (`external`, `generate`, notes, empty lines).
Token* form_keyword(Define_Clause clause) {
  switch (clause->kind) {
    case Define_Clause_Kind::enumeration: return clause->enumeration->enumeration;
    case Define_Clause_Kind::enumeration_prefix: return clause->enumeration_prefix->enumeration_prefix;
    case Define_Clause_Kind::record: return clause->record->record;
    case Define_Clause_Kind::record_import: return clause->record_import->record_import;
    case Define_Clause_Kind::registers: return clause->registers->registers;
    case Define_Clause_Kind::variant: return clause->variant->variant;
    case Define_Clause_Kind::simple: return clause->simple->simple;
    case Define_Clause_Kind::simple_numeric: return clause->simple_numeric->simple_numeric;
    case Define_Clause_Kind::base_type: return clause->base_type->base_type;
    default: return nullptr;
  }
}

/// The define's first `simple` clause, or nullptr.
const Simple_Clause* simple_clause(const Define_Declaration* define) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == Define_Clause_Kind::simple) return clause->simple;
  }
  return nullptr;
}

bool is_structure(Define_Clause_Kind kind) {
  return kind == Define_Clause_Kind::record || kind == Define_Clause_Kind::variant;
}

/// The names of an enumeration's own objects and routines in C (T__null,
/// T__erase, ...), beside which each of its values is a global T__value: a
/// variant's members are the values of its tag's enumeration.
constexpr std::string_view enumeration_c_names[] = {"null", "erase", "string_convert", "Initialize"};

/// A name met in one name space of a definition, under its C name.
struct Named {
  Token* name;
  bool is_union;  ///< the C name is that of the union of the variant tag `name`
};

/// Names met so far in one name space of a definition. Structure members
/// are renamed in C as keywords are (`int` is `int___k`), and beside them
/// stands the union of each variant tag, `TAG__union`: two names must not
/// come to one C name.
struct Names {
  std::string_view what;         ///< "Field", "Variant member", "Item"
  std::string_view enumeration;  ///< the enumeration whose values the names are, or ""
  std::unordered_map<std::string, Named> c_names;

  bool is_member = true;  ///< the names are structure or union members, not only parts of C names

  /// The C name of the member or item `name`.
  std::string c_name_of(std::string_view name) const { return is_member ? form("%k%", name) : std::string(name); }

  /// Adds `name`, reporting it when an earlier name is the same or has its C
  /// name, or when it is a value named like one of the enumeration's own C
  /// names.
  void add(Token* name, Define_Declaration* define, Compiler& compiler) {
    auto [earlier, added] = c_names.emplace(c_name_of(name->value()), Named{name, false});
    Token* other = earlier->second.name;
    if (!added && !earlier->second.is_union && other->value() == name->value()) {
      compiler.messages->log2(name, other,
                              form("%s% %qv% is defined more than once in %t%", what, name->value(), define->type));
    } else if (!added) {
      compiler.messages->log2(
          name, other,
          form("%s% %qv% of %t% has the C name %s% of %s% %qv%", what, name->value(), define->type, earlier->first,
               earlier->second.is_union ? std::string("the union of variant tag") : form("%l%", what), other->value()));
    } else if (!enumeration.empty() &&
               std::ranges::find(enumeration_c_names, name->value()) != std::end(enumeration_c_names)) {
      compiler.log(name, form("%s% %qv% of %t% has the C name %s%__%s% of the enumeration's own %s%", what,
                              name->value(), define->type, enumeration, name->value(), name->value()));
    }
  }

  /// Adds the union of the variant tag `tag`, reporting an earlier member
  /// of its C name.
  void union_add(Token* tag, Define_Declaration* define, Compiler& compiler) {
    auto [earlier, added] = c_names.emplace(form("%s%__union", tag->value()), Named{tag, true});
    if (added) return;
    Token* other = earlier->second.name;
    compiler.messages->log2(tag, other,
                            form("The union of variant tag %qv% of %t% has the C name %s% of %l% %qv%", tag->value(),
                                 define->type, earlier->first, what, other->value()));
  }
};

void fields_add(Node_List<Field_Clause> clauses, Names& names, Define_Declaration* define, Compiler& compiler) {
  for (Field_Clause clause : clauses) {
    if (clause->kind == Field_Clause_Kind::field) names.add(clause->field->name, define, compiler);
  }
}

/// The C texts of base types, imported structures and registers.
void c_texts_check(Define_Declaration* define, Compiler& compiler) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == Define_Clause_Kind::base_type) {
      c_type_check(clause->base_type->string, "base_type", compiler);
    } else if (clause->kind == Define_Clause_Kind::record_import) {
      c_type_check(clause->record_import->string, "record_import", compiler);
    } else if (clause->kind == Define_Clause_Kind::registers) {
      for (Register_Clause line : clause->registers->register_clauses) {
        if (line->kind == Register_Clause_Kind::bit) c_text_check(line->bit->string, "bit", compiler);
        if (line->kind == Register_Clause_Kind::byte) c_text_check(line->byte->string, "byte", compiler);
      }
    }
  }
}

/// Every clause after the first that gives the type a C form of its own.
void forms_check(Define_Declaration* define, Compiler& compiler) {
  Define_Clause first = nullptr;
  for (Define_Clause clause : define->define_clauses) {
    Token* keyword = form_keyword(clause);
    if (keyword == nullptr) continue;
    if (first == nullptr) {
      first = clause;
    } else if (!(is_structure(first->kind) && is_structure(clause->kind))) {
      compiler.messages->log2(keyword, form_keyword(first),
                              form("Clause %s% conflicts with the %s% clause of %t%", string_convert(clause->kind),
                                   string_convert(first->kind), define->type));
    }
  }
}

/// The structure's members (record fields and variant tags), each union's
/// members and each enumeration's items.
void names_check(Define_Declaration* define, Compiler& compiler) {
  Names members{"Field", "", {}};
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == Define_Clause_Kind::record) {
      fields_add(clause->record->field_clauses, members, define, compiler);
    } else if (clause->kind == Define_Clause_Kind::variant) {
      members.add(clause->variant->kind_name, define, compiler);
      members.union_add(clause->variant->kind_name, define, compiler);
      Names alternatives{"Variant member", Type::base_name(clause->variant->kind_type), {}};
      fields_add(clause->variant->field_clauses, alternatives, define, compiler);
    } else if (clause->kind == Define_Clause_Kind::enumeration) {
      Names items{"Item", Type::base_name(define->type), {}, false};
      for (Item_Clause item : clause->enumeration->item_clauses) {
        if (item->kind == Item_Clause_Kind::item) items.add(item->item->name, define, compiler);
      }
    }
  }
}

}  // namespace

void define_clauses_check(Define_Declaration* define, Compiler& compiler) {
  forms_check(define, compiler);
  names_check(define, compiler);
  c_texts_check(define, compiler);
}

void define_aliases_check(Compiler& compiler) {
  // Each definition leads to at most one other, so one walk from every
  // definition not yet reached finds each circle once: a walk that meets a
  // definition of its own has closed a circle from there to its end.
  struct Reached {
    std::size_t walk;
    std::size_t index;
  };
  std::unordered_map<const Define_Declaration*, Reached> reached;
  std::unordered_set<const Define_Declaration*> circular;
  auto next = [&](const Define_Declaration* define) -> const Define_Declaration* {
    const Simple_Clause* alias = simple_clause(define);
    return alias == nullptr ? nullptr : table_lookup(compiler.define_table, Type::base_key(alias->type));
  };
  auto registered = [&](const Define_Declaration* define) {
    return table_lookup(compiler.define_table, Type::base_key(define->type)) == define;
  };
  std::vector<const Define_Declaration*> walk;
  for (std::size_t number = 0; number < compiler.defines.size(); ++number) {
    walk.clear();
    const Define_Declaration* current = compiler.defines[number];
    if (!registered(current)) continue;
    for (; current != nullptr && !reached.contains(current); current = next(current)) {
      reached.emplace(current, Reached{number, walk.size()});
      walk.push_back(current);
    }
    if (current == nullptr) continue;
    const Reached& met = reached.at(current);
    if (met.walk == number) circular.insert(walk.begin() + met.index, walk.end());
  }
  for (const Define_Declaration* define : compiler.defines) {
    if (registered(define) && circular.contains(define)) {
      compiler.log(simple_clause(define)->simple, form("Simple type %t% stands for itself", define->type));
    }
  }
}
