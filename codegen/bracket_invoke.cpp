// value(arguments): the value before the parenthesis has a routine type.
#include "base/fail.h"
#include "codegen/bracket.h"
#include "codegen/call.h"
#include "codegen/code_chunk.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/operator_list.h"
#include "codegen/routine_context.h"
#include "syntax/root.h"
#include "syntax/type_items.h"

namespace {

/// cast@Type(value) for a cast routine: its argument checked as a call's
/// are, then a C cast of it, as a type invocation of the routine writes it.
void scalar_cast_call(Bracket_Expression* bracket, Code_Chunk* routine, std::span<const Expression> arguments,
                      Compiler& compiler, Code_Chunk* code_chunk, std::uint32_t level) {
  // The caller comes here only when the chunk's type is a routine type, so types[0] has a routine
  // part to read.
  Node_List<Type> takes = type_items(routine->types[0]->routine->takes_types);
  if (arguments.size() != takes.size()) {
    compiler.log(bracket->open_bracket,
                 form(argument_count_message, bracket->expression1, takes.size(), arguments.size()));
    return;
  }
  Code_Chunk* argument = Expression_c_emit(arguments[0], compiler, level + 1);
  Type* argument_type = Code_Chunk::type(argument, arguments[0], compiler);
  if (argument_type == nullptr) {
    return;
  }
  if (!Type::equal(argument_type, takes[0])) {
    compiler.log(bracket->open_bracket, form(argument_type_message, 1, takes[0], argument_type));
    return;
  }
  // Has to run before the cast is appended, since Compiler_scalar_cast_append takes the argument's
  // code and value as they stand. For code x and a cast type named T in C it writes ((T)(x)), or a
  // runtime conversion when x is floating and T is whole.
  Expression_narrow(argument, arguments[0], compiler);
  Compiler_scalar_cast_append(compiler, code_chunk, routine->scalar_cast, argument);
}

}  // namespace

// Translates the callee first, because its chunk tells a cast routine from an ordinary one, and
// then hands the untranslated arguments to the matching builder. The chunk is returned even when a
// problem was logged on the way.
Code_Chunk* Bracket_Expression_invoke_c_emit(Bracket_Expression* bracket, Compiler& compiler, std::uint32_t level) {
  ZRCC_ASSERT(bracket->open_bracket->lexeme == Lexeme::open_invoke);
  ZRCC_ASSERT(bracket->close_bracket->lexeme == Lexeme::close_invoke);
  emit_trace(compiler, "%p%=>invoke_c_emit@bracket_expression(%e% %s% %e% %s%)\n", level, bracket->expression1,
             bracket->open_bracket->value(), bracket->expression2, bracket->close_bracket->value());
  Code_Chunk* code_chunk = Code_Chunk::create();
  // A cast routine may be read here, as the routine of the call.
  Expression callee = bracket->expression1;
  Routine_Context* context = compiler.routine_context;
  // Saved because calls nest: the callee may itself hold a call that sets callee_name, and the
  // outer name must be back once that one is translated.
  Token* outer_callee = context != nullptr ? context->callee_name : nullptr;
  // For convert@T(x) the callee is the binary expression convert@T, so callee_name becomes the
  // symbol convert. The tests run from the outside in, as binary and symbol are read only after
  // the kind that goes with them.
  if (context != nullptr && callee->kind == Expression_Kind::binary &&
      callee->binary->operator_->lexeme == Lexeme::at_sign && callee->binary->left->kind == Expression_Kind::symbol) {
    context->callee_name = callee->binary->left->symbol;
  }
  Code_Chunk* routine = Expression_c_emit(callee, compiler, level + 1);
  // Restored before the arguments are translated, so a cast routine named as an argument is not
  // taken for the routine of this call.
  if (context != nullptr) context->callee_name = outer_callee;
  Expression arguments = Expression_comma_listify(bracket->expression2);
  Type* type = Code_Chunk::type(routine, bracket->expression1, compiler);
  // A cast routine has a routine type too, so it must be picked out first or it would be written
  // as an ordinary C call. A null type gets no message here.
  if (Type::is_routine(type) && routine->scalar_cast != nullptr) {
    scalar_cast_call(bracket, routine, arguments->list->expressions(), compiler, code_chunk, level);
  } else if (Type::is_routine(type)) {
    // The nullptr says that no argument is translated yet, so the call builder translates the
    // first one along with the rest.
    Compiler_routine_call(compiler, bracket->expression1, type->routine, routine, bracket->open_bracket,
                          arguments->list->expressions(), nullptr, code_chunk, level + 1);
  } else if (type != nullptr) {
    compiler.log(Expression::location_get(bracket->expression1), form("%qe% is not a routine", bracket->expression1));
  }
  emit_trace(compiler, "%p%<=invoke_c_emit@bracket_expression(%e% %s% %e% %s%) => %x%\n", level, bracket->expression1,
             bracket->open_bracket->value(), bracket->expression2, bracket->close_bracket->value(), code_chunk);
  return code_chunk;
}
