// The typed-name, definition and scalar tables: how routines, globals,
// externals, constants and type definitions are found by name.

#include <algorithm>

#include "base/fail.h"
#include "compiler/compiler.h"
#include "compiler/define_c_name_check.h"
#include "compiler/define_clauses_check.h"
#include "syntax/root.h"

namespace {

/// Where the declaration behind a typed-name entry stands.
Token* location_get(Typed_Name_Object* object) {
  switch (object->kind) {
    case Typed_Name_Object_Kind::constant: return object->constant->end_of_line;
    case Typed_Name_Object_Kind::external: return object->external->end_of_line;
    case Typed_Name_Object_Kind::external_named: return object->external_named->end_of_line;
    case Typed_Name_Object_Kind::global: return object->global->end_of_line;
    case Typed_Name_Object_Kind::routine: return object->routine->end_of_line;
  }
  // A kind without a case above ends here, so a new kind of entry needs its own case before it can
  // be named in a message.
  fail("Variant", __FILE_NAME__, __LINE__);
}

}  // namespace

// Hashes the C spelling, so that a typed name and a plain string holding its C name fall in the
// same bucket. Looking up by string in `typed_name_c_names` depends on this.
std::size_t Typed_Name_C_Name_Hash::operator()(Typed_Name* typed_name) const {
  return (*this)(form("%s%__%s%", Type::base_name(typed_name->type), typed_name->name->value()));
}

// Compares piece by piece without building the C name. The length test comes first, so the pieces
// cannot overlap: "A__b__c" has 7 characters and matches c@A__b (4 + 2 + 1) and also b__c@A (1 + 2
// + 4).
bool Typed_Name_C_Name_Equal::operator()(std::string_view c_name, Typed_Name* typed_name) const {
  std::string_view base = Type::base_name(typed_name->type);
  std::string_view name = typed_name->name->value();
  return c_name.size() == base.size() + 2 + name.size() && c_name.starts_with(base) &&
         c_name.substr(base.size(), 2) == "__" && c_name.ends_with(name);
}

// Two different typed names count as equal when their C names agree, so the set keeps one typed
// name for each C name, the first one entered.
bool Typed_Name_C_Name_Equal::operator()(Typed_Name* typed_name1, Typed_Name* typed_name2) const {
  return (*this)(form("%s%__%s%", Type::base_name(typed_name1->type), typed_name1->name->value()), typed_name2);
}

void Compiler::typed_name_c_name_check(Typed_Name* typed_name, Token* error_location) {
  // name@Type is Type__name in C: c@A__b and b__c@A would be one C name.
  std::string_view base = Type::base_name(typed_name->type);
  std::string_view name = typed_name->name->value();
  std::string c_name = form("%s%__%s%", base, name);
  // `found` is dereferenced further down only when nothing was inserted, so the insertion cannot
  // leave a stale iterator in use.
  auto found = typed_name_c_names.find(std::string_view{c_name});
  bool inserted = found == typed_name_c_names.end();
  if (inserted) typed_name_c_names.insert(typed_name);
  // A type's C name is its own name (an alias has none): a type A__b is b@A's.
  if (Define_Declaration* define = table_lookup(define_table, c_name);
      define != nullptr && table_lookup(simple_table, c_name) == nullptr) {
    log(error_location, form("%t% has the C name %s% of the type %t%", typed_name, c_name, define->type));
  }
  // The type's own objects and routines without a typed name: T__erase, ...
  if (Define_Declaration* owner = table_lookup(define_table, base)) {
    std::string_view own = define_own_c_name(owner, name);
    if (!own.empty()) {
      log(error_location, form("%t% has the C name %s% of the type's own %s%", typed_name, c_name, own));
    }
  }
  // The two checks against types come before this return, so they are made whether or not the C
  // name was new.
  if (inserted) return;
  Typed_Name* other = *found;
  // The same name on the same base type shares its C name rightly. Only another split of it is a
  // clash, such as c@A__b against b__c@A.
  if (Type::base_name(other->type) == base && other->name->value() == name) return;
  log(error_location, form("%t% has the C name %s% of %t%", typed_name, c_name, other));
  log(other->name, form("%t% is defined here", other));
}

bool Compiler::typed_name_insert(Typed_Name* typed_name, Typed_Name_Object* typed_name_object, Token* error_location,
                                 std::string_view from) {
  ZRCC_ASSERT(typed_name_object != nullptr);
  // On a repeated name `try_emplace` leaves the table as it is, so `existing` is then the first
  // declaration, and otherwise the object just entered.
  auto [entry, inserted] = typed_name_object_table.try_emplace(typed_name, typed_name_object);
  Typed_Name_Object* existing = entry->second;
  if (inserted) typed_name_c_name_check(typed_name, error_location);
  // An identical second declaration (the same external seen through two
  // interfaces, say) is accepted silently; the first entry stays.
  if (inserted) return false;
  if (declarations.typed_name_object_equal(typed_name_object, existing)) {
    // The file is noted so that `typed_name_visibility_check` also accepts a use whose module sees
    // this declaration and not the first one.
    if (error_location != nullptr) visibility.also_declared(existing, error_location->file());
    return false;
  }
  log(error_location, form("Routine/global/ext/const %t% already exists (from: %s%", typed_name, from));
  log(location_get(existing), form("Previous %t% defined here", typed_name));
  return false;
}

// Gathers, for each C name, the files that declare it, in the order they are first met.
// `declared_at` must not be null unless the name is empty.
void Compiler::external_c_name_add(std::string_view c_name, const Token* declared_at) {
  if (c_name.empty()) return;
  auto entry = external_c_names.find(c_name);
  if (entry == external_c_names.end()) entry = external_c_names.emplace(c_name, std::vector<const File*>{}).first;
  const File* file = declared_at->file();
  // A file that declares the name several times is listed once.
  if (std::ranges::find(entry->second, file) == entry->second.end()) entry->second.push_back(file);
}

Typed_Name_Object* Compiler::typed_name_lookup(Typed_Name* typed_name, Token* error_location) {
  auto found = typed_name_object_table.find(typed_name);
  if (found != typed_name_object_table.end()) {
    // The entry is returned even when this check logs a problem, so the caller carries on with a
    // usable object.
    if (error_location != nullptr)
      typed_name_visibility_check(typed_name, found->second, location_get(found->second), error_location, *this);
    return found->second;
  }
  // Without a location the lookup only probes.
  if (error_location != nullptr) {
    log(error_location, form("Routine/global/external/constant %t% does not exist", typed_name));
  }
  return nullptr;
}

// Builds a typed name on the stack just to serve as the key. It is gone on return, so it must not
// be put in a table; the lookup only reads it.
Typed_Name_Object* Compiler::type_name_lookup(std::string_view name, Type* type, Token* error_location) {
  ZRCC_ASSERT(type != nullptr);
  Token token;
  token.lexeme = Lexeme::symbol;
  token.white_none = true;
  token.value_set(name);
  if (error_location != nullptr) token.place = error_location->place;
  Typed_Name typed_name;
  typed_name.name = &token;
  typed_name.type = type;
  return typed_name_lookup(&typed_name, error_location);
}

// With a location the result is a routine or null, and both failures are logged. Without one, an
// entry of another kind comes back as it is, and the caller has to look at its `kind`.
Typed_Name_Object* Compiler::type_name_routine_lookup(std::string_view name, Type* type, Token* error_location) {
  Typed_Name_Object* found = type_name_lookup(name, type, error_location);
  if (found == nullptr || found->kind == Typed_Name_Object_Kind::routine || error_location == nullptr) {
    return found;
  }
  log(error_location, form("%s%@%t% already exists", name, type));
  log(location_get(found), form("%s%@%t% previously defined here", name, type));
  return nullptr;
}

void Compiler::defines_check() {
  for (Define_Declaration* define : defines) define_register(define);
  // Runs after the loop, when the aliases of all the definitions are in the tables, whatever their
  // order in the source.
  define_aliases_check(*this);
}

void Compiler::define_register(Define_Declaration* define) {
  std::string_view define_name = Type::base_name(define->type);
  if (Define_Declaration* earlier = table_lookup(define_table, define_name)) {
    messages->log2(define->end_of_line, earlier->end_of_line,
                   form("%t% is defined in multiple locations\n", define->type));
    // The earlier definition stays. The clauses of the repeated one are not entered, so it cannot
    // replace an alias or cause a duplicate scalar message.
    return;
  }
  define_table.emplace(define_name, define);
  define_c_name_check(define, *this);
  define_clauses_check(define, *this);
  for (Define_Clause clause : define->define_clauses) {
    switch (clause->kind) {
      case Define_Clause_Kind::simple:
        // Known from here on, so that the generated text already spells an
        // alias's null object in C as its target's.
        simple_type_insert(define_name, clause->simple->type);
        // An alias of a scalar is a scalar too, entered as a type of its own name and not as its
        // target.
        if (Type::is_scalar(clause->simple->type, type_context)) {
          scalar_insert(define_name, Type::simple_create(define_name), clause->simple->end_of_line);
        }
        break;
      case Define_Clause_Kind::simple_numeric:
        // Here the name maps to the type written in the clause, whereas the other two scalar cases
        // map it to a type made from the name itself.
        scalar_insert(define_name, clause->simple_numeric->type, clause->simple_numeric->end_of_line);
        break;
      case Define_Clause_Kind::base_type:
        scalar_insert(define_name, Type::simple_create(define_name), clause->base_type->end_of_line);
        break;
      default: break;
    }
  }
}

void Compiler::scalar_insert(std::string_view name, Type* type, Token* location) {
  // The first entry wins. As repeated definitions are turned away in `define_register`, a second
  // scalar clause within one definition is what gets here from there.
  if (scalar_table.contains(name)) {
    log(location, form("Duplicate scalar %t% being defined", type));
    return;
  }
  scalar_table.emplace(name, type);
}

Type* Compiler::scalar_lookup(std::string_view name) const { return table_lookup(scalar_table, name); }

void Compiler::simple_type_insert(std::string_view simple_name, Type* actual_type) {
  // Unlike `scalar_insert`, a later entry replaces the earlier one. The type context is told after
  // the table has changed, so it can already find the new target.
  simple_table.insert_or_assign(std::string(simple_name), actual_type);
  type_context.simple_type_changed(simple_name);
}

// Gives the target exactly as the alias was written, which may itself be an alias, or null when
// the name is none.
Type* Compiler::simple_type_lookup(Name simple_name) const { return table_lookup(simple_table, simple_name); }
