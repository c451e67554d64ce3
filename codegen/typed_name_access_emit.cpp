// Reads of typed names, name@Type: routines (usually called at once),
// globals, externals and constants, under their C names.
#include "base/fail.h"
#include "codegen/binary_emit.h"
#include "codegen/constant_value.h"
#include "codegen/emit_support.h"
#include "codegen/routine_context.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"

namespace {

/// The C text and type of what the typed-name table holds for name@type;
/// `called` when the read is the routine of a call.
Code_Chunk* entry_read_c_emit(Typed_Name_Object* object, Token* name, Type* type, Compiler& compiler,
                              std::uint32_t level, bool called) {
  std::string c_name = form("%s%__%s%", Type::base_name(type), name->value());
  switch (object->kind) {
    case Typed_Name_Object_Kind::constant: {
      Code_Chunk* chunk = chunk_make("", object->constant->type);
      chunk->typed_name_append(object->constant->typed_name);
      // Its macro holds its value, so arithmetic on it folds as on numbers.
      chunk->value = Constant_Declaration_constant_value(object->constant, compiler);
      return chunk;
    }
    case Typed_Name_Object_Kind::external: return chunk_make(c_name, object->external->type);
    case Typed_Name_Object_Kind::external_named:
      return chunk_make(Token::string_convert(object->external_named->string, compiler), type);
    case Typed_Name_Object_Kind::global: return chunk_make(c_name, object->global->type);
    case Typed_Name_Object_Kind::routine: {
      Routine_Declaration* routine = object->routine;
      // A cast or C indexing is written where it is called: no C function
      // stands behind it to be passed on as a value.
      if (!called &&
          (Routine_Declaration_scalar_cast(routine) != nullptr || Routine_Declaration_c_array_access(routine))) {
        compiler.log(name, form("%s%@%t% is a C cast or C indexing, which can only be called, not taken as a value",
                                name->value(), type));
      }
      std::string external(Routine_Declaration_external(routine));
      Type* prototype = Type::replace(Routine_Declaration_prototype_extract(routine), routine->typed_name->type, type,
                                      name, level + 1, compiler.type_context);
      emit_trace(compiler, "%p%prototype=%t%\n", level, prototype);
      Code_Chunk* chunk =
          chunk_make(external.empty() ? std::string_view(c_name) : std::string_view(external), prototype);
      chunk->scalar_cast = Routine_Declaration_scalar_cast(routine);
      return chunk;
    }
  }
  fail("Variant", __FILE_NAME__, __LINE__);
}

Code_Chunk* typed_name_read_c_emit(Expression left, Expression right, Compiler& compiler, std::uint32_t level) {
  if (left->kind != Expression_Kind::symbol) {
    compiler.log(Expression::location_get(left), form("%e% must a routine/global/external name", left));
    return nullptr;
  }
  Token* name = left->symbol;
  Type* type = Expression_type_convert(right, compiler, level + 1);
  if (type == nullptr) {
    return nullptr;
  }
  emit_trace(compiler, "%p%l_name=%ds% r_exp=%e% r_type=%t%\n", level, name->value(), right, type);
  Typed_Name_Object* object = compiler.type_name_lookup(name->value(), type, name);
  if (object == nullptr) {
    emit_trace(compiler, "Lookup failed\n");
    return nullptr;
  }
  emit_trace(compiler, "%p%Found %s%@%t%\n", level, name->value(), type);
  // Outside a routine's body (where no call reads it) nothing is reported.
  bool called = compiler.routine_context == nullptr || compiler.routine_context->callee_name == name;
  return entry_read_c_emit(object, name, type, compiler, level, called);
}

}  // namespace

Code_Chunk* Binary_Expression_typed_name_access_c_emit(Binary_Expression* binary, Compiler& compiler,
                                                       std::uint32_t level) {
  ZRCC_ASSERT(binary->operator_->lexeme == Lexeme::at_sign);
  return binary_traced(
      {"typed_name_access_c_emit@Binary_Expression", "typed_name_access_c_emit@Bin_Expr", true}, binary, compiler,
      level, [&](Expression left, Expression right) { return typed_name_read_c_emit(left, right, compiler, level); });
}
