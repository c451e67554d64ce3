// name@(arguments): the routine `name` of the first argument's type.
#include "base/fail.h"
#include "codegen/bracket.h"
#include "codegen/call.h"
#include "codegen/code_chunk.h"
#include "codegen/constant_value.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/operator_list.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"

namespace {

/// The call once the routine is known: through its external C name, its
/// own C name, or, for a cast routine, as a C cast.
void routine_invoke(Compiler& compiler, Bracket_Expression* bracket, Routine_Declaration* routine, Code_Chunk* first,
                    Type* first_type, std::span<const Expression> arguments, Code_Chunk* code_chunk,
                    std::uint32_t level) {
  Type* prototype = Type::replace(Routine_Declaration_prototype_extract(routine), routine->typed_name->type, first_type,
                                  bracket->open_bracket, level + 1, compiler.type_context);
  std::string_view name = bracket->expression1->symbol->value();
  Code_Chunk* routine_code = Code_Chunk::create();
  std::string_view external = Routine_Declaration_external(routine);
  Type* cast = Routine_Declaration_scalar_cast(routine);
  // The order decides: an external name wins even if the routine is also a cast routine, and only
  // a routine with neither gets the composed name. For base type List and routine append that name
  // is List__append.
  if (!external.empty()) {
    emit_trace(compiler, "%p%external=%v%\n", level, external);
    routine_code->code = external;
  } else if (cast == nullptr) {
    form_append(routine_code->code, "%s%__%s%", Type::base_name(first_type), name);
    emit_trace(compiler, "%p%routine=%v%\n", level, routine_code->code);
  } else {
    emit_trace(compiler, "%p%scalar=%t%\n", level, cast);
    // This path returns without reaching Compiler_routine_call, which compares the counts for the
    // other two, so the count has to be checked here.
    if (arguments.size() != 1) {
      compiler.log(bracket->open_bracket,
                   form("Cast routine %s%@%t% must be called with only 1 argument", name, first_type));
      return;
    }
    // The argument's type is not compared with a takes type on this path, since the routine was
    // looked up by that very type. What is checked is the conversion to the cast's type, before
    // the cast is written.
    Expression_conversion_check(arguments[0], cast, compiler);
    Expression_narrow(first, arguments[0], compiler);
    Compiler_scalar_cast_append(compiler, code_chunk, cast, first);
    return;
  }
  // The list still holds the first expression, so the counts compare rightly, while its chunk is
  // passed beside it. For append@(list, x) two arguments are counted, but only x is translated in
  // the call.
  Compiler_routine_call(compiler, bracket->expression1, prototype->routine, routine_code, bracket->open_bracket,
                        arguments, first, code_chunk, level + 1);
}

// Works from the first argument outward: its type selects the routine, and the routine decides how
// the call is written. Each early return leaves code_chunk as it came in, because only
// routine_invoke appends to it.
void type_invoke(Compiler& compiler, Bracket_Expression* bracket, Code_Chunk* code_chunk, std::uint32_t level) {
  // Must come before the name is taken, as expression1 has a symbol to read only when it is of
  // that kind.
  if (bracket->expression1->kind != Expression_Kind::symbol) {
    compiler.log(bracket->open_bracket, form("%e% @(...) is not a routine name", bracket->expression1));
    return;
  }
  std::string_view name = bracket->expression1->symbol->value();
  std::span<const Expression> arguments = Expression_comma_listify(bracket->expression2)->list->expressions();
  // Without a first argument there is no type to look the routine up by, and arguments[0] below
  // would read past the end.
  if (arguments.empty()) {
    compiler.log(bracket->open_bracket, form("'%s%@(' must be followed by at least one argument", name));
    return;
  }
  // Translated once, to find the routine, and passed on to the call as it is.
  Code_Chunk* first = Expression_c_emit(arguments[0], compiler, level + 1);
  Type* first_type = Code_Chunk::type(first, arguments[0], compiler);
  if (first_type == nullptr) {
    return;
  }
  Typed_Name_Object* object = compiler.type_name_lookup(name, first_type, bracket->open_bracket);
  if (object == nullptr) {
    return;
  }
  // The lookup goes by name and type alone and can also find something else, such as a constant,
  // so the kind is tested before object->routine is read.
  if (object->kind != Typed_Name_Object_Kind::routine) {
    compiler.log(bracket->open_bracket, form("%s%@%t% is not a routine", name, first_type));
    return;
  }
  routine_invoke(compiler, bracket, object->routine, first, first_type, arguments, code_chunk, level);
}

}  // namespace

Code_Chunk* Bracket_Expression_type_invoke_c_emit(Bracket_Expression* bracket, Compiler& compiler,
                                                  std::uint32_t level) {
  ZRCC_ASSERT(bracket->open_bracket->lexeme == Lexeme::type_invoke);
  ZRCC_ASSERT(bracket->close_bracket->lexeme == Lexeme::close_invoke);
  emit_trace(compiler, "%p%=>type_invoke_c_emit@bracket_expression(%e% %s% %e% %s%)\n", level, bracket->expression1,
             bracket->open_bracket->value(), bracket->expression2, bracket->close_bracket->value());
  Code_Chunk* code_chunk = Code_Chunk::create();
  type_invoke(compiler, bracket, code_chunk, level);
  emit_trace(compiler, "%p%<=type_invoke_c_emit@bracket_expression(%e% %s% %e% %s%) => %x%\n", level,
             bracket->expression1, bracket->open_bracket->value(), bracket->expression2,
             bracket->close_bracket->value(), code_chunk);
  return code_chunk;
}
