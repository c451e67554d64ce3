// Constants whose values lead back to themselves: `a@T = b@T + 1` with
// `b@T = a@T` has no value, its evaluation would never end and its C macros
// would name each other.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "codegen/constant.h"
#include "codegen/declaration_emit.h"
#include "compiler/compiler.h"
#include "declarations/typed_name_object.h"
#include "syntax/expression.h"
#include "syntax/root.h"

namespace {

/// The constant that the typed name `name@Type` stands for, or nullptr. Only
/// the type's base name counts, as in every lookup of a typed name.
Constant_Declaration* constant_named(const Binary_Expression* binary, Compiler& compiler) {
  Expression type_part = binary->right;
  if (type_part->kind == Expression_Kind::bracket) type_part = type_part->bracket->expression1;
  if (binary->left->kind != Expression_Kind::symbol || type_part->kind != Expression_Kind::symbol) return nullptr;
  Typed_Name_Object* object = compiler.type_name_lookup(binary->left->symbol->value(),
                                                        Type::simple_create(type_part->symbol->value()), nullptr);
  return object != nullptr && object->kind == Typed_Name_Object_Kind::constant ? object->constant : nullptr;
}

/// Adds to `named` every constant that `expression` names directly.
void named_add(Expression expression, std::vector<const Constant_Declaration*>& named, Compiler& compiler) {
  if (expression == nullptr) return;
  switch (expression->kind) {
    case Expression_Kind::binary: {
      const Binary_Expression* binary = expression->binary;
      if (binary->operator_->lexeme != Lexeme::at_sign) {
        named_add(binary->left, named, compiler);
        named_add(binary->right, named, compiler);
      } else if (const Constant_Declaration* constant = constant_named(binary, compiler)) {
        named.push_back(constant);
      }
      return;
    }
    case Expression_Kind::bracket:
      named_add(expression->bracket->expression1, named, compiler);
      named_add(expression->bracket->expression2, named, compiler);
      return;
    case Expression_Kind::list:
      for (Expression member : expression->list->expressions()) named_add(member, named, compiler);
      return;
    case Expression_Kind::parenthesis: named_add(expression->parenthesis->expression, named, compiler); return;
    case Expression_Kind::unary: named_add(expression->unary->expression, named, compiler); return;
    default: return;
  }
}

/// A constant being looked into by `circles_find`: the constants it names,
/// and how many of them have been looked into.
struct Frame {
  const Constant_Declaration* constant;
  std::vector<const Constant_Declaration*> named;
  std::size_t next = 0;
};

struct Visit {
  std::size_t order;  ///< when the walk reached it
  std::size_t low;    ///< the earliest constant still open that it reaches
  bool open;          ///< on the walk's stack of constants without a verdict
};

/// Decides, for `start` and every constant it leads to that has no verdict
/// yet, whether it leads back to itself: a constant does when it shares a
/// strongly connected group with another one, or names itself. Tarjan's
/// walk with a stack of its own, so that a long chain of constants cannot
/// exhaust the C++ stack; each constant is looked into once per run.
void circles_find(const Constant_Declaration* start, Compiler& compiler) {
  std::unordered_map<const Constant_Declaration*, Visit> visits;
  std::vector<const Constant_Declaration*> open;
  std::vector<Frame> frames;
  auto enter = [&](const Constant_Declaration* constant) {
    visits.emplace(constant, Visit{visits.size(), visits.size(), true});
    open.push_back(constant);
    frames.push_back(Frame{constant, {}});
    named_add(constant->expression, frames.back().named, compiler);
  };
  enter(start);
  while (!frames.empty()) {
    Frame& frame = frames.back();
    Visit& visit = visits.at(frame.constant);
    if (frame.next < frame.named.size()) {
      const Constant_Declaration* named = frame.named[frame.next++];
      if (compiler.constants_circular.contains(named)) continue;
      auto seen = visits.find(named);
      if (seen == visits.end()) {
        enter(named);
      } else if (seen->second.open) {
        visit.low = std::min(visit.low, seen->second.order);
      }
      continue;
    }
    const Constant_Declaration* constant = frame.constant;
    bool names_itself = std::ranges::find(frame.named, constant) != frame.named.end();
    std::size_t low = visit.low;
    frames.pop_back();
    if (!frames.empty()) {
      Visit& caller = visits.at(frames.back().constant);
      caller.low = std::min(caller.low, low);
    }
    if (low != visits.at(constant).order) continue;
    bool group = open.back() != constant;
    const Constant_Declaration* member = nullptr;
    do {
      member = open.back();
      open.pop_back();
      visits.at(member).open = false;
      compiler.constants_circular.emplace(member, group || names_itself);
    } while (member != constant);
  }
}

}  // namespace

bool Constant_Declaration_is_circular(const Constant_Declaration* constant, Compiler& compiler) {
  if (!compiler.constants_circular.contains(constant)) circles_find(constant, compiler);
  return compiler.constants_circular.at(constant);
}
