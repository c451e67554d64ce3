#include "codegen/call.h"

#include "codegen/code_chunk.h"
#include "codegen/constant.h"
#include "codegen/constant_value.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/floating.h"
#include "codegen/routine_context.h"
#include "codegen/word_adapter.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"
#include "syntax/type_items.h"

namespace {

/// A plain name that is no variable but a constant of the expected type
/// stands for the constant's value; nullptr otherwise.
Code_Chunk* constant_argument(Compiler& compiler, Expression argument, Type* expected, std::uint32_t level) {
  if (argument->kind != Expression_Kind::symbol ||
      routine_context_get(compiler).variable_lookup(argument->symbol->name) != nullptr) {
    return nullptr;
  }
  Typed_Name_Object* object = compiler.type_name_lookup(argument->symbol->value(), expected, nullptr);
  if (object == nullptr || object->kind != Typed_Name_Object_Kind::constant) {
    return nullptr;
  }
  Constant_Declaration* constant = object->constant;
  Code_Chunk* value = Expression_constant_evaluate(constant->expression, compiler, level);
  if (value == nullptr || value->types.size() != 1 || !Type::equal(value->types[0], constant->type)) {
    return nullptr;
  }
  return value;
}

/// Whether `expression` is a typed name (name@Type), which as a routine
/// value is the routine's C function itself.
bool is_routine_name(Expression expression) {
  return expression->kind == Expression_Kind::binary && expression->binary->operator_->lexeme == Lexeme::at_sign;
}

/// Appends one argument of type `argument_type`, passed where the routine
/// takes `takes_type`.
void argument_append(std::string& code, Code_Chunk* argument, Type* argument_type, Type* takes_type,
                     Compiler& compiler) {
  if (Type::is_routine(argument_type) && !takes_type->replaced) {
    Compiler_routine_value_fit(code, compiler, argument->code, argument_type, takes_type);
  } else if (takes_type->replaced && Type::is_scalar(takes_type, compiler.type_context)) {
    code += Compiler_scalar_word(compiler, argument->code, takes_type);
  } else if (takes_type->replaced) {
    form_append(code, "((void *)(%s%))", argument->code);
  } else {
    code += argument->code;
  }
}

/// Appends the arguments, the first from `first_argument` when the caller
/// has translated it already; false after an argument of the wrong type.
bool arguments_append(Compiler& compiler, Node_List<Type> takes, Token* open_bracket,
                      std::span<const Expression> expressions, Code_Chunk* first_argument, Code_Chunk* code_chunk,
                      std::uint32_t level) {
  bool first = true;
  for (std::size_t index = 0; index < expressions.size(); index++) {
    Expression expression = expressions[index];
    Type* takes_type = takes[index];
    Code_Chunk* argument = index == 0 ? first_argument : nullptr;
    if (argument == nullptr) {
      argument = constant_argument(compiler, expression, takes_type, level + 1);
    }
    if (argument == nullptr) {
      argument = Expression_c_emit(expression, compiler, level + 1);
    }
    Type* argument_type = Code_Chunk::type(argument, expression, compiler);
    if (argument_type == nullptr) {
      continue;
    }
    if (!Type::equal(argument_type, takes_type)) {
      compiler.log(open_bracket, form(argument_type_message, index + 1, takes_type, argument_type));
      return false;
    }
    if (Type* floating = floating_word(takes_type, compiler); floating != nullptr) {
      // A routine named by its typed name is a C function that an adapter
      // can call; a routine value held elsewhere has no such name.
      if (!is_routine_name(expression)) {
        compiler.log(open_bracket,
                     form("Argument %d%: a routine that takes or returns %s% cannot stand for a routine on type "
                          "parameters",
                          index + 1, Type::base_name(floating)));
        return false;
      }
      argument->code = word_adapter(compiler, argument->code, argument_type, takes_type);
    }
    if (!first) {
      code_chunk->code += ", ";
    }
    first = false;
    argument_append(code_chunk->code, argument, argument_type, takes_type, compiler);
  }
  return true;
}

/// The result form, with the trace lines of its cases.
Result_Form result_form_trace(Compiler& compiler, Type* result, std::uint32_t level) {
  Result_Form shape = Compiler_result_form(compiler, result);
  static constexpr std::string_view names[] = {"", "parameter", "scalar", "default"};
  if (shape != Result_Form::plain) {
    emit_trace(compiler, "%p%return_replaced\n", level);
    emit_trace(compiler, "%p%%s%\n", level, names[static_cast<int>(shape)]);
  }
  return shape;
}

}  // namespace

Result_Form Compiler_result_form(Compiler& compiler, Type* result) {
  if (result == nullptr || !result->replaced) {
    return Result_Form::plain;
  }
  if (Routine_Declaration_is_parameter(routine_context_get(compiler).routine, result)) {
    return Result_Form::parameter;
  }
  return Type::is_scalar(result, compiler.type_context) ? Result_Form::scalar : Result_Form::object;
}

void Compiler_scalar_cast_append(Compiler& compiler, Code_Chunk* code_chunk, Type* cast, Code_Chunk* argument) {
  // The cast reads the whole C value: numbers whose C value is another
  // (0 - 1 of Unsigned as a Long_Integer) stand as their value.
  if (std::optional<std::string> value = Constant_Value_whole_c_text(argument->value, compiler)) {
    argument->code = *value;
  }
  // A `simple` alias has no C typedef: the cast spells the type it stands for.
  std::string_view name = Type::c_base_name(cast, compiler.type_context);
  // C leaves a floating value beyond a whole type's range undefined; the
  // runtime's conversion gives the nearest value.
  std::string_view from =
      argument->types.size() == 1 ? Type::c_base_name(argument->types[0], compiler.type_context) : "";
  bool floating = from == "Float" || from == "Double" || from == "Quad";
  if (floating && Type::is_whole_scalar(Type::simple_create(name))) {
    form_append(code_chunk->code, "Zarn_C_C__%s%_of_%s%(%s%)", name, from, argument->code);
  } else {
    form_append(code_chunk->code, "((%s%)(%s%))", name, argument->code);
  }
  code_chunk->contains_call = argument->contains_call;
  code_chunk->types.push_back(cast);
  code_chunk->value = Constant_Value_converted(argument->value, cast, compiler);
}

std::string Compiler_scalar_word(Compiler& compiler, std::string_view code, Type* type) {
  std::string_view member = cast_member(type, compiler.type_context);
  if (member.empty()) return form("((void *)(%s%))", code);
  // A cast to a union is an extension of GNU C; ISO C names the member.
  if (compiler.settings->iso_c) return form("((CAST){.%s% = (%s%)}).xpointer", member, code);
  return form("((CAST)(%s%)).xpointer", code);
}

void Compiler_routine_value_fit(std::string& out, Compiler& compiler, std::string_view code, Type* value_type,
                                Type* place_type) {
  if (!Type::is_routine(value_type) || !Type::is_routine(place_type)) {
    out += code;
  } else if (Type::is_replaced(place_type)) {
    form_append(out, "((%s%)(%s%))", Type::replaced_c_type(place_type), code);
  } else if (Type::is_replaced(value_type)) {
    form_append(out, "((%s%)(%s%))", Compiler_word_c_type(compiler, place_type), code);
  } else {
    out += code;
  }
}

std::string Compiler_word_c_type(Compiler& compiler, Type* type) {
  Routine_Declaration* routine = routine_context_get(compiler).routine;
  return Type::c_type(type, routine != nullptr ? routine->typed_name->type : nullptr, "", compiler.type_context);
}

void Compiler_routine_call(Compiler& compiler, Expression left_expression, Routine_Type* routine_type,
                           Code_Chunk* left_code_chunk, Token* open_bracket, std::span<const Expression> expressions,
                           Code_Chunk* first_argument, Code_Chunk* code_chunk, std::uint32_t level) {
  emit_trace(compiler, "%p%=>routine_call@Compiler(*, %e%, %r%, %c%, %qv%, *, *)\n", level, left_expression,
             routine_type, left_code_chunk, open_bracket->value());
  Node_List<Type> takes = type_items(routine_type->takes_types);
  Node_List<Type> returns = type_items(routine_type->return_types);
  if (expressions.size() != takes.size()) {
    compiler.log(open_bracket, form(argument_count_message, left_expression, takes.size(), expressions.size()));
  } else {
    Type* result = returns.size() == 1 ? returns[0] : nullptr;
    Result_Form shape = result_form_trace(compiler, result, level);
    std::string temporary;
    std::string& code = code_chunk->code;
    switch (shape) {
      case Result_Form::plain: break;
      case Result_Form::parameter: code += "((void *)"; break;
      case Result_Form::scalar:
        temporary = routine_context_get(compiler).variable_temporary(compiler.type_pointer_pointer);
        form_append(code, "((void *)(%s% = (Pointer_Pointer)(", temporary);
        break;
      case Result_Form::object: form_append(code, "((%s%)", Compiler_word_c_type(compiler, result)); break;
    }
    code += left_code_chunk->code;
    code += '(';
    if (arguments_append(compiler, takes, open_bracket, expressions, first_argument, code_chunk, level)) {
      code += ')';
      code_chunk->contains_call = true;
      if (shape != Result_Form::plain) {
        code += ')';
      }
      if (shape == Result_Form::scalar) {
        form_append(code, "), *(%s% *)(&%s%))", Compiler_word_c_type(compiler, result), temporary);
      }
      code_chunk->types.insert(code_chunk->types.end(), returns.begin(), returns.end());
    }
  }
  emit_trace(compiler, "%p%<=routine_call@Compiler(*, %e%, %r%, %c%, %qv%, *, *)\n", level, left_expression,
             routine_type, left_code_chunk, open_bracket->value());
}
