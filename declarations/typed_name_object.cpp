// Entries of the typed-name table and when two of them say the same.
#include "declarations/typed_name_object.h"

#include "base/arena.h"
#include "base/fail.h"
#include "declarations/routine_declaration.h"
#include "syntax/expression.h"
#include "syntax/root.h"

namespace {

/// An entry of `kind` whose declaration is held in `member`.
template <typename Declaration>
Typed_Name_Object* object_make(Typed_Name_Object_Kind kind, Declaration* Typed_Name_Object::*member,
                               Declaration* declaration) {
  // The scope has to open before the allocation below, since it governs where `arena_new` places
  // the entry; it closes again when the function returns.
  Arena_Lasting_Scope lasting;  // tables hold it
  auto* object = arena_new<Typed_Name_Object>();
  object->kind = kind;
  // The pointer to member picks the one field that is filled. `kind` and `member` must name the
  // same alternative, because readers choose the field by `kind` alone.
  object->*member = declaration;
  return object;
}

/// The tokens of an expression in source order; two expressions with the
/// same token values and kinds have the same tree.
std::vector<Token*> expression_tokens(Expression expression) {
  Traverser traverser;
  Expression::traverse(expression, traverser);
  return traverser.tokens;
}

// Flattens both trees to token lists and compares them pairwise, so no case for each kind of
// expression is needed.
bool expressions_equal(Expression expression1, Expression expression2) {
  std::vector<Token*> tokens1 = expression_tokens(expression1);
  std::vector<Token*> tokens2 = expression_tokens(expression2);
  // Also keeps the loop in bounds, as it indexes both lists by the size of the first: `1 + 2`
  // against `1 + 2 + 3` is 3 tokens against 5 and ends here.
  if (tokens1.size() != tokens2.size()) return false;
  for (std::size_t index = 0; index < tokens1.size(); index++) {
    // Lexeme kind and token value must both agree. For `1 + 2` against `1 + 3`, indexes 0 and 1
    // pass and index 2 returns false.
    if (tokens1[index]->lexeme != tokens2[index]->lexeme || !Token::equal(tokens1[index], tokens2[index])) {
      return false;
    }
  }
  return true;
}

/// Same typed name and same declared type.
template <typename Declaration>
bool typed_and_type_equal(Declaration* declaration1, Declaration* declaration2) {
  return Typed_Name::equal(declaration1->typed_name, declaration2->typed_name) &&
         Type::equal(declaration1->type, declaration2->type);
}

}  // namespace

Typed_Name_Object* Typed_Name_Object_create(Constant_Declaration* constant) {
  return object_make(Typed_Name_Object_Kind::constant, &Typed_Name_Object::constant, constant);
}

Typed_Name_Object* Typed_Name_Object_create(External_Declaration* external) {
  return object_make(Typed_Name_Object_Kind::external, &Typed_Name_Object::external, external);
}

Typed_Name_Object* Typed_Name_Object_create(External_Named_Declaration* external_named) {
  return object_make(Typed_Name_Object_Kind::external_named, &Typed_Name_Object::external_named, external_named);
}

Typed_Name_Object* Typed_Name_Object_create(Global_Declaration* global) {
  return object_make(Typed_Name_Object_Kind::global, &Typed_Name_Object::global, global);
}

Typed_Name_Object* Typed_Name_Object_create(Routine_Declaration* routine) {
  return object_make(Typed_Name_Object_Kind::routine, &Typed_Name_Object::routine, routine);
}

// Entries of different kinds are never equal, even under one typed name. The kind test also makes
// it valid to read the same field from both objects below.
bool Typed_Name_Object_equal(Typed_Name_Object* object1, Typed_Name_Object* object2) {
  if (object1->kind != object2->kind) return false;
  switch (object1->kind) {
    // A constant must agree in its value expression too, token by token: `1 + 2` and `3` differ
    // here although they evaluate alike.
    case Typed_Name_Object_Kind::constant:
      return typed_and_type_equal(object1->constant, object2->constant) &&
             expressions_equal(object1->constant->expression, object2->constant->expression);
    case Typed_Name_Object_Kind::external: return typed_and_type_equal(object1->external, object2->external);
    // Compares the string token in place of a declared type.
    case Typed_Name_Object_Kind::external_named:
      return Typed_Name::equal(object1->external_named->typed_name, object2->external_named->typed_name) &&
             Token::equal(object1->external_named->string, object2->external_named->string);
    case Typed_Name_Object_Kind::global: return typed_and_type_equal(object1->global, object2->global);
    case Typed_Name_Object_Kind::routine: return Routine_Declaration_compatible(object1->routine, object2->routine);
  }
  // Every case above returns, so control gets here only with a `kind` outside the enumerators.
  fail("Variant", __FILE_NAME__, __LINE__);
}

Token* Typed_Name_Object_location_get(Typed_Name_Object* object) {
  switch (object->kind) {
// The included list expands this into one case per kind. It relies on each enumerator sharing its
// name with the field that holds the declaration, and on each declaration having an `end_of_line`.
#define ALTERNATIVE(identifier, name, Type) \
  case Typed_Name_Object_Kind::identifier:  \
    return object->identifier->end_of_line;
#include "syntax/typed_name_object_kind.def"
#undef ALTERNATIVE
  }
  fail("Variant", __FILE_NAME__, __LINE__);
}

// Null is tested before `kind` is read, so a failed lookup can be shown as well.
void Typed_Name_Object_show(Typed_Name_Object* object, std::string& buffer) {
  buffer += object == nullptr ? std::string_view("null@Typed_Name_Object") : string_convert(object->kind);
}
