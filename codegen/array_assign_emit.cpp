// Assignments to elements, container[index] := value: a call of the
// container type's `store1` routine, or plain C indexing.
#include <array>

#include "base/fail.h"
#include "codegen/binary_emit.h"
#include "codegen/call.h"
#include "codegen/emit_support.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"
#include "syntax/type_items.h"

namespace {

/// The types of the three operands of an element assignment.
struct Element_Types {
  Type* container;
  Type* index;
  Type* value;
};

/// The routine's replaced prototype fits `store1@T` for these operands;
/// otherwise the first misfit is logged at `at`.
bool store1_prototype_check(Routine_Type* prototype, const Element_Types& types, Token* at, Compiler& compiler) {
  // Both lists come from the prototype after replacement, so they hold the types of this
  // container's instance and can be compared with the operands directly.
  Node_List<Type> takes = type_items(prototype->takes_types);
  Node_List<Type> returns = type_items(prototype->return_types);
  // The count has to be settled first: the loop below reads takes[0] to takes[2], and
  // element_assign_c_emit later takes item 2 of the same list.
  if (takes.size() != 3) {
    compiler.log(at, form("Routine store1@%t% has %d% arguments instead of 3", types.container, takes.size()));
    return false;
  }
  // The store is emitted as a bare C call whose result nobody takes, so a routine with return
  // values does not fit an assignment.
  if (!returns.empty()) {
    compiler.log(at, form("Routine store1@%t% has %d% returns instead of 0", types.container, returns.size()));
    return false;
  }
  constexpr std::array<std::string_view, 3> wrong_argument = {
      "Routine store1@%t% wants arg 1 to be %t% not %t%",
      "Routine store1@%t% wants arg 2 to be %t% not %t%",
      "Routine store1%t% wants arg 3 to be %t% not %t%",
  };
  // The order is that of the routine's parameters: container, index, value. The same position
  // picks the message, so the two arrays must stay in step.
  const std::array<Type*, 3> wanted = {types.container, types.index, types.value};
  for (std::size_t index = 0; index < wanted.size(); index++) {
    // The loop ends at the first misfit, so one assignment logs at most one argument error here.
    if (!Type::equal(takes[index], wanted[index])) {
      compiler.log(at, form(wrong_argument[index], types.container, takes[index], wanted[index]));
      return false;
    }
  }
  return true;
}

/// The value as the routine's third argument wants it: a routine declared
/// for a type parameter takes a pointer-sized word, which a scalar reaches
/// through the runtime's CAST union and an object by a plain cast.
Code_Chunk* word_wrap(Code_Chunk* value, Type* declared, Type* replaced, Compiler& compiler) {
  // Equal types mean that replacement changed nothing: the parameter has a fixed type, and the
  // value goes in as it is.
  if (Type::equal(declared, replaced)) {
    return value;
  }
  // The test is on the replaced type, the value's real one; the declared type is only the
  // parameter's and does not tell a scalar from an object.
  if (Type::is_scalar(replaced, compiler.type_context)) {
    return chunk_make(Compiler_scalar_word(compiler, value->code, replaced), nullptr);
  }
  // The inner parentheses make the cast cover the whole value: v becomes (void *)(v), and a longer
  // expression is not cast by its first operand alone.
  Code_Chunk* chunk = chunk_make("(void *)(", nullptr);
  chunk->chunk_append(value);
  chunk->string_append(")");
  return chunk;
}

// Returns nullptr after an error, which Binary_Expression_array_assign_c_emit turns into an empty
// chunk. The order matters: operand types, then the routine lookup, then the prototype check, and
// only then C text.
Code_Chunk* element_assign_c_emit(Binary_Expression* assign, Bracket_Expression* element, Expression right,
                                  Compiler& compiler, std::uint32_t level) {
  // One expression kind covers both indexing and invocations, told apart by the opening lexeme. An
  // invocation on the left is a mistake in the source and is logged; any other lexeme here breaks
  // an assumption of the compiler.
  Lexeme open = element->open_bracket->lexeme;
  if (open == Lexeme::open_invoke || open == Lexeme::type_invoke) {
    Expression left = Expression_parenthesis_remove(assign->left);
    compiler.log(Expression::location_get(left), form("Can not assign to a routine invocation (%e%)", left));
    return nullptr;
  }
  ZRCC_ASSERT(open == Lexeme::open_bracket);
  Expression container = Expression_parenthesis_remove(element->expression1);
  Expression index = Expression_parenthesis_remove(element->expression2);
  // All three operands are emitted before any type is tested, so one without a type does not keep
  // the others from being emitted.
  Code_Chunk* value = Expression_c_emit(right, compiler, level + 1);
  Code_Chunk* container_chunk = Expression_c_emit(container, compiler, level + 1);
  Code_Chunk* index_chunk = Expression_c_emit(index, compiler, level + 1);
  Element_Types types = {Code_Chunk::type(container_chunk, container, compiler),
                         Code_Chunk::type(index_chunk, index, compiler), Code_Chunk::type(value, right, compiler)};
  if (types.container == nullptr || types.index == nullptr || types.value == nullptr) {
    return nullptr;
  }
  Typed_Name_Object* store1 = compiler.type_name_routine_lookup("store1", types.container, element->open_bracket);
  if (store1 == nullptr) {
    return nullptr;
  }
  Routine_Declaration* routine = store1->routine;
  // Two forms of the prototype are needed. The declared one may still name type parameters, the
  // replaced one has the container's actual types in their place; word_wrap compares the two to
  // see whether the value must travel as a word.
  Type* declared = Routine_Declaration_prototype_extract(routine);
  Type* replaced = Type::replace(declared, routine->typed_name->type, types.container, element->open_bracket, level + 1,
                                 compiler.type_context);
  if (!store1_prototype_check(replaced->routine, types, assign->operator_, compiler)) {
    return nullptr;
  }
  // With plain indexing the value is stored as it is; word_wrap is only for the routine call
  // below.
  if (Routine_Declaration_c_array_access(routine)) {
    return chunk_form(nullptr, "%c%[%c%] = %c%", container_chunk, index_chunk, value);
  }
  Code_Chunk* word = word_wrap(value, type_items(declared->routine->takes_types)[2],
                               type_items(replaced->routine->takes_types)[2], compiler);
  // For a container type with base name Array and operands a, i and v this gives Array__store1(a,
  // i, v), where v may have been wrapped.
  Code_Chunk* chunk = chunk_make(
      form("%s%__store1(%c%, %c%, %c%)", Type::base_name(types.container), container_chunk, index_chunk, word),
      nullptr);
  // The chunk is made from finished text, so the call inside it has to be marked by hand.
  chunk->contains_call = true;
  return chunk;
}

}  // namespace

Code_Chunk* Binary_Expression_array_assign_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level) {
  return binary_traced({"array_assign_c_emit@Bin_Expr", "array_assign_c_emit@Bin_Expr"}, binary, compiler, level,
                       [&](Expression left, Expression right) {
                         ZRCC_ASSERT(left->kind == Expression_Kind::bracket);
                         Code_Chunk* chunk = element_assign_c_emit(binary, left->bracket, right, compiler, level);
                         return chunk != nullptr ? chunk : Code_Chunk::create();
                       });
}
