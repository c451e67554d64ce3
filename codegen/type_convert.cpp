// Expressions that stand for types: the part after the "@" of a typed name,
// `String` or `Array[String]` or `Hash_Table[String, Unsigned]`.
#include <vector>

#include "base/arena.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "syntax/expression.h"

namespace {

/// The parameters of a type being converted, gathered before its list is made.
struct Type_List_Items {
  // Holds the comma before types[i] at i - 1, so a single parameter leaves it empty.
  std::vector<Token*> commas;
  std::vector<Type*> types;
};

// Makes the type from the name's token alone; whether such a type is declared is not checked here.
Type* simple_type_make(Token* name) {
  auto* type = arena_new<Type>();
  type->kind = Type_Kind::simple;
  type->simple = name;
  return type;
}

/// The members of a list inside type brackets; false after a message.
bool list_parameters_convert(List_Expression* list, Expression list_expression, Type_List_Items& parameters,
                             Compiler& compiler, std::uint32_t level) {
  emit_trace(compiler, "%p%list\n", level);
  // The size is tested first so that operator 1 is read only when there is a second member.
  if (list->expressions().size() > 1 && list->operators()[1]->lexeme != Lexeme::comma) {
    emit_trace(compiler, "%p%comma error\n", level);
    compiler.log(list->operators()[1], form("%e% does not separate parameters with commas", list_expression));
    return false;
  }
  for (std::size_t index = 0; index < list->expressions().size(); index++) {
    Expression member = list->expressions()[index];
    emit_trace(compiler, "%p%[%d%]: %e%\n", level, index, member);
    // Each member goes through the whole conversion again, so brackets can nest, as in
    // Hash_Table[String, Array[Unsigned]].
    Type* parameter = Expression_type_convert(member, compiler, level + 1);
    if (parameter == nullptr) {
      // The failed conversion has already logged the inner cause; this message adds the member
      // that contains it.
      compiler.log(Expression::location_get(member), form("%e% is not a correctly formed type", member));
      return false;
    }
    // For Hash_Table[String, Unsigned], index 0 adds String alone and index 1 adds operator 1
    // before Unsigned: one comma, two types.
    if (index != 0) {
      parameters.commas.push_back(list->operators()[index]);
    }
    parameters.types.push_back(parameter);
  }
  return true;
}

/// The parameters inside the brackets; false after a message.
bool parameters_convert(Expression inside, Type_List_Items& parameters, Compiler& compiler, std::uint32_t level) {
  switch (inside->kind) {
    // A list is accepted only here, between brackets; kind_type_convert refuses one standing as a
    // type by itself.
    case Expression_Kind::list: return list_parameters_convert(inside->list, inside, parameters, compiler, level);
    case Expression_Kind::symbol:
    case Expression_Kind::bracket: {
      Type* parameter = Expression_type_convert(inside, compiler, level + 1);
      // No message is needed, since the conversion logged one before it returned null.
      if (parameter == nullptr) {
        return false;
      }
      parameters.types.push_back(parameter);
      return true;
    }
    default:
      compiler.log(Expression::location_get(inside), form("%e% is not a correctly formed type", inside));
      return false;
  }
}

/// Name[parameters].
Type* bracket_type_convert(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level) {
  emit_trace(compiler, "%p%bracket\n", level);
  Expression base = bracket->expression1;
  // The base must be a bare symbol, because the parameterized type stores its name as a single
  // token.
  if (base->kind != Expression_Kind::symbol) {
    compiler.log(Expression::location_get(base), form("%e% does not specify a base type", base));
    return nullptr;
  }
  emit_trace(compiler, "%p%base_name=%s%\n", level, base->symbol->value());
  Type_List_Items parameters;
  // Parameters are converted before any node of this type is allocated, so a failure at any depth
  // returns null without leaving a half-filled type.
  if (!parameters_convert(bracket->expression2, parameters, compiler, level)) {
    return nullptr;
  }
  auto* parameterized = arena_new<Parameterized_Type>();
  parameterized->name = base->symbol;
  parameterized->open_bracket = bracket->open_bracket;
  parameterized->sub_types = arena_new<Comma_Separated<Type>>();
  parameterized->sub_types->commas = node_list_make(parameters.commas);
  parameterized->sub_types->sub_types = node_list_make(parameters.types);
  parameterized->close_bracket = bracket->close_bracket;
  auto* type = arena_new<Type>();
  type->kind = Type_Kind::parameterized;
  type->parameterized = parameterized;
  return type;
}

// Each path that returns null has logged a message first, and callers rely on this when they give
// up silently.
Type* kind_type_convert(Expression expression, Compiler& compiler, std::uint32_t level) {
  switch (expression->kind) {
    case Expression_Kind::symbol:
      emit_trace(compiler, "%p%symbol=%ds%\n", level, expression->symbol->value());
      return simple_type_make(expression->symbol);
    case Expression_Kind::bracket: return bracket_type_convert(expression->bracket, compiler, level);
    default:
      compiler.log(Expression::location_get(expression), form("%e% is not a valid type", expression));
      return nullptr;
  }
}

}  // namespace

// Both the entry point and the step of the recursion: Array[String] passes through
// bracket_type_convert and parameters_convert, then comes back here for String with level + 1.
// Within these functions the level serves only the trace. Null means the expression is no type.
Type* Expression_type_convert(Expression expression, Compiler& compiler, std::uint32_t level) {
  emit_trace(compiler, "%p%=>type_convert(%e%)\n", level, expression);
  Type* type = kind_type_convert(expression, compiler, level);
  emit_trace(compiler, "%p%<=type_convert(%e%) => %t%\n", level, expression, type);
  return type;
}
