// Constants whose values lead back to themselves: `a@T = b@T + 1` with
// `b@T = a@T` has no value, its evaluation would never end and its C macros
// would name each other.
#include <algorithm>
#include <vector>

#include "codegen/constant.h"
#include "compiler/compiler.h"
#include "declarations/typed_name_object.h"
#include "syntax/expression.h"
#include "syntax/root.h"

namespace {

/// The constant that the typed name `name@Type` stands for, or nullptr. Only
/// the type's base name counts, as in every lookup of a typed name.
Constant_Declaration* constant_named(const Binary_Expression* binary, Compiler& compiler) {
  const Expression* type_part = binary->right;
  if (type_part->kind == Expression_Kind::bracket) type_part = type_part->bracket->expression1;
  if (binary->left->kind != Expression_Kind::symbol || type_part->kind != Expression_Kind::symbol) return nullptr;
  Typed_Name_Object* object = compiler.type_name_lookup(binary->left->symbol->value,
                                                        Type::simple_create(type_part->symbol->value), nullptr);
  return object != nullptr && object->kind == Typed_Name_Object_Kind::constant ? object->constant : nullptr;
}

/// Whether `expression` names `target`, itself or through the constants it
/// names; `followed` holds the constants already looked into.
bool leads_to(const Expression* expression, const Constant_Declaration* target,
              std::vector<const Constant_Declaration*>& followed, Compiler& compiler) {
  if (expression == nullptr) return false;
  switch (expression->kind) {
    case Expression_Kind::binary: {
      const Binary_Expression* binary = expression->binary;
      if (binary->operator_->lexeme != Lexeme::at_sign) {
        return leads_to(binary->left, target, followed, compiler) ||
               leads_to(binary->right, target, followed, compiler);
      }
      const Constant_Declaration* named = constant_named(binary, compiler);
      if (named == nullptr || std::find(followed.begin(), followed.end(), named) != followed.end()) return false;
      if (named == target) return true;
      followed.push_back(named);
      return leads_to(named->expression, target, followed, compiler);
    }
    case Expression_Kind::bracket:
      return leads_to(expression->bracket->expression1, target, followed, compiler) ||
             leads_to(expression->bracket->expression2, target, followed, compiler);
    case Expression_Kind::list:
      return std::any_of(expression->list->expressions.begin(), expression->list->expressions.end(),
                         [&](const Expression* member) { return leads_to(member, target, followed, compiler); });
    case Expression_Kind::parenthesis: return leads_to(expression->parenthesis->expression, target, followed, compiler);
    case Expression_Kind::unary: return leads_to(expression->unary->expression, target, followed, compiler);
    default: return false;
  }
}

}  // namespace

bool Constant_Declaration_is_circular(const Constant_Declaration* constant, Compiler& compiler) {
  std::vector<const Constant_Declaration*> followed;
  return leads_to(constant->expression, constant, followed, compiler);
}
