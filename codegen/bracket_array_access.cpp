// container[index]: the container type's fetch1 routine, or C indexing.
#include "base/fail.h"
#include "codegen/bracket.h"
#include "codegen/call.h"
#include "codegen/code_chunk.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/routine_context.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"
#include "syntax/type_items.h"

namespace {

/// Whether the prototype of fetch1@container_type fits container[index];
/// reports the first misfit at the container.
bool fetch_fits(Compiler& compiler, Type* prototype, Type* container_type, Type* index_type, Token* location) {
  Node_List<Type> takes = type_items(prototype->routine->takes_types);
  Node_List<Type> returns = type_items(prototype->routine->return_types);
  std::string problem;
  // The counts are tested before the types, so takes[0] and takes[1] exist when the later branches
  // read them, and a true result lets the caller take the single return type without a test of its
  // own.
  if (takes.size() != 2) {
    problem = form("fetch1@%t% takes %d% arguments instead of 2", container_type, takes.size());
  } else if (returns.size() != 1) {
    problem = form("fetch1@%t% returns %d% values instead of 1", container_type, returns.size());
  } else if (!Type::equal(takes[0], container_type)) {
    problem = form("fetch1@%t% takes %t% as 1st arg, not %t%", container_type, takes[0], container_type);
  } else if (!Type::equal(takes[1], index_type)) {
    problem = form("fetch1@%t% takes %t% as 2nd arg, not %t%", container_type, takes[1], index_type);
  } else {
    return true;
  }
  compiler.log(location, problem);
  return false;
}

// Translates both operands, finds fetch1 through the container's type, fits its prototype to that
// type and writes the access. Nothing is appended to code_chunk until the last check has passed,
// so an early return leaves it as it came in.
void array_access(Compiler& compiler, Bracket_Expression* bracket, Code_Chunk* code_chunk, std::uint32_t level) {
  Code_Chunk* container = Expression_c_emit(bracket->expression1, compiler, level + 1);
  Code_Chunk* index = Expression_c_emit(bracket->expression2, compiler, level + 1);
  Type* container_type = Code_Chunk::type(container, bracket->expression1, compiler);
  Type* index_type = Code_Chunk::type(index, bracket->expression2, compiler);
  // Tested only after both operands are translated, so a container without a type does not keep
  // the index from being translated.
  if (container_type == nullptr || index_type == nullptr) {
    return;
  }
  Typed_Name_Object* object = compiler.type_name_routine_lookup("fetch1", container_type, bracket->open_bracket);
  if (object == nullptr) {
    return;
  }
  Routine_Declaration* routine = object->routine;
  Token* location = Expression::location_get(bracket->expression1);
  // The declaration may be written on type parameters. Replacing them by the container's own type
  // gives takes and return types that fetch_fits can compare with the operands, and marks the
  // result as replaced where it comes back as a word.
  Type* prototype = Type::replace(Routine_Declaration_prototype_extract(routine), routine->typed_name->type,
                                  container_type, location, level + 1, compiler.type_context);
  if (!fetch_fits(compiler, prototype, container_type, index_type, location)) {
    return;
  }
  Type* result = type_items(prototype->routine->return_types)[0];
  std::string temporary;
  // Closes the parenthesis that the parameter and object forms open. It stays empty for plain,
  // which opens none, and for scalar, which is closed after the access.
  std::string_view suffix;
  std::string& code = code_chunk->code;
  switch (Compiler_result_form(compiler, result)) {
    case Result_Form::plain: break;
    case Result_Form::parameter:
      code += "((void *)";
      suffix = ")";
      break;
    case Result_Form::scalar:
      // The word needs a variable because the scalar is read back through its address, and the
      // result of a call has none.
      temporary = routine_context_get(compiler).variable_temporary(compiler.type_pointer_pointer);
      form_append(code, "(%s% = (Pointer_Pointer)(", temporary);
      break;
    case Result_Form::object:
      form_append(code, "((%s%)", Compiler_word_c_type(compiler, result));
      suffix = ")";
      break;
  }
  // Indexing and calls bind tighter than the cast written before them, so ((T)c[i]) casts the
  // fetched element and not the container.
  if (Routine_Declaration_c_array_access(routine)) {
    form_append(code, "%s%[%s%]%s%", container->code, index->code, suffix);
  } else {
    form_append(code, "%s%__fetch1(%s%, %s%)%s%", Type::base_name(container_type), container->code, index->code,
                suffix);
  }
  // Only the scalar form has a temporary. With temporary t, result type T and container type List,
  // the whole text is (t = (Pointer_Pointer)(List__fetch1(c, i)), *(T *)(&t)), a comma expression
  // whose value is the T read out of the word.
  if (!temporary.empty()) {
    form_append(code, "), *(%s% *)(&%s%))", Compiler_word_c_type(compiler, result), temporary);
  }
  code_chunk->types.push_back(result);
  code_chunk->contains_call = true;
}

}  // namespace

Code_Chunk* Bracket_Expression_array_access_c_emit(Bracket_Expression* bracket, Compiler& compiler,
                                                   std::uint32_t level) {
  ZRCC_ASSERT(bracket->open_bracket->lexeme == Lexeme::open_bracket);
  emit_trace(compiler, "%p%=>array_access_c_emit@bracket_expression(%e% %s% %e% %s%)\n", level, bracket->expression1,
             bracket->open_bracket->value(), bracket->expression2, bracket->close_bracket->value());
  Code_Chunk* code_chunk = Code_Chunk::create();
  array_access(compiler, bracket, code_chunk, level);
  emit_trace(compiler, "%p%<=array_access_c_emit@bracket_expression(%e% %s% %e% %s%) => %x%\n", level,
             bracket->expression1, bracket->open_bracket->value(), bracket->expression2,
             bracket->close_bracket->value(), code_chunk);
  return code_chunk;
}
