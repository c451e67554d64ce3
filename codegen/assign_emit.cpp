// Assignments to variables: `:=` (with its dispatch by the kind of the left
// side) and the defining `:@=`. The C declaration of every local is written
// by the routine emitter from the routine's variable list; an assignment
// only produces the store.
#include "base/fail.h"
#include "codegen/binary_emit.h"
#include "codegen/call.h"
#include "codegen/emit_support.h"
#include "codegen/routine_context.h"
#include "compiler/module_visibility.h"
#include "declarations/routine_declaration.h"

namespace {

/// "name = value", in the variable's C name.
Code_Chunk* store_make(const Variable* variable, Code_Chunk* value) {
  // The chunk is made with nullptr for its type because an assignment yields no value to an
  // enclosing expression.
  Code_Chunk* chunk = chunk_make(variable->c_name, nullptr);
  chunk->code += " = ";
  chunk->chunk_append(value);
  return chunk;
}

/// The value as the variable holds it: a routine on words and the same
/// routine on an instance's types differ in C.
Code_Chunk* fitted(Compiler& compiler, Code_Chunk* value, Type* value_type, Type* variable_type) {
  // The fitted text goes into a new chunk, so the call mark must be copied over or it would be
  // lost. The type is not copied, as store_make only appends the value.
  Code_Chunk* chunk = Code_Chunk::create();
  Compiler_routine_value_fit(chunk->code, compiler, value->code, value_type, variable_type);
  chunk->contains_call = value->contains_call;
  return chunk;
}

// Each case passes the whole assignment on, since the emitter it calls takes both operands from it
// again. The nullptr of the default case travels up through Binary_Expression_assign_c_emit, and
// Binary_Expression_c_emit replaces it with an empty chunk.
Code_Chunk* left_kind_assign_c_emit(Binary_Expression* binary, Expression left, Compiler& compiler,
                                    std::uint32_t level) {
  switch (left->kind) {
    case Expression_Kind::bracket: return Binary_Expression_array_assign_c_emit(binary, compiler, level);
    case Expression_Kind::binary: return Binary_Expression_binary_assign_c_emit(binary, compiler, level);
    case Expression_Kind::symbol: return Binary_Expression_symbol_assign_c_emit(binary, compiler, level);
    default:
      compiler.log(Expression::location_get(left),
                   form("%e% must be either a symbol, field, or array assignment", left));
      return nullptr;
  }
}

// The right side is emitted before the variable is looked up, so its own errors are reported even
// when the name on the left is unknown.
Code_Chunk* symbol_store_c_emit(Binary_Expression* binary, Token* name, Expression right, Compiler& compiler,
                                std::uint32_t level) {
  Routine_Context& context = routine_context_get(compiler);
  Code_Chunk* value = Expression_c_emit(right, compiler, level + 1);
  Variable* variable = context.variable_lookup(name->name);
  if (variable == nullptr) {
    compiler.log(name, form("Argument/global/local %qv% is not defined", name->value()));
    return Code_Chunk::create();
  }
  Type* type = Code_Chunk::type(value, right, compiler);
  if (type == nullptr) {
    return Code_Chunk::create();
  }
  // A mismatch is logged but does not end the routine: the store is still built. define_c_emit, in
  // contrast, gives up at its mismatch.
  if (!Type::equal(variable->type, type)) {
    compiler.log(binary->operator_, form("Variable %qv% type %t% != expression %e% type %dt%", name->value(),
                                         variable->type, right, type));
  }
  // The lookup also finds locals whose block has ended. Such a variable is brought back into scope
  // here, before the store that uses it.
  if (variable->level == level_out_of_scope) {
    context.variable_define(variable);
  }
  return store_make(variable, fitted(compiler, value, type, variable->type));
}

// Three outcomes: an unknown name becomes a new local, a known one of equal type whose block has
// ended is revived, and one still in scope is an error.
Code_Chunk* define_c_emit(Binary_Expression* binary, Expression left, Expression right, Compiler& compiler,
                          std::uint32_t level) {
  // This comes first because left->symbol is read below and belongs to the symbol kind only.
  if (left->kind != Expression_Kind::symbol) {
    compiler.log(binary->operator_, form("%e% is not a symbol; only a variable can be to the left of :@=", left));
    return nullptr;
  }
  Routine_Context& context = routine_context_get(compiler);
  Token* name = left->symbol;
  // The value is emitted before the name is inserted, so in x :@= x + 1 with a new x, the x on the
  // right does not yet find the local being defined.
  Code_Chunk* value = Expression_c_emit(right, compiler, level + 1);
  Type* type = Code_Chunk::type(value, right, compiler);
  if (type == nullptr) {
    return Code_Chunk::create();
  }
  Variable* variable = context.variable_lookup(name->name);
  if (variable == nullptr) {
    // The new local takes its type from the value; there is no separate declaration to check
    // against.
    variable = context.variable_insert(name, type, false);
    context.variable_define(variable);
    // The routine's C declares the local with the C name of its type (a
    // type parameter of the routine is a word).
    if (!Routine_Declaration_is_parameter(context.routine, type)) type_visibility_check(type, name, compiler);
    // No fitting is needed, unlike in the revived case below: variable and value share the very
    // same type.
    return store_make(variable, value);
  }
  // The type is checked before the scope. A local has one entry in the routine's variable list,
  // and so one C declaration, which means even a definition in a later block must keep the first
  // type.
  if (!Type::equal(variable->type, type)) {
    compiler.log(binary->operator_, form("Previous variable %qv% type %t% != expr %e% type %dt%", name->value(),
                                         variable->type, right, type));
    return Code_Chunk::create();
  }
  // A local whose block has ended may be defined again.
  if (variable->level == level_out_of_scope) {
    // The existing entry is reused rather than a second one inserted, so the store goes to the
    // same C variable as in the earlier block.
    context.variable_define(variable);
    return store_make(variable, fitted(compiler, value, type, variable->type));
  }
  // Here the type agrees but the variable is still in scope, so no store is produced.
  compiler.log(binary->operator_, form("Variable %qv% defined earlier", name->value()));
  return Code_Chunk::create();
}

}  // namespace

Code_Chunk* Binary_Expression_assign_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level) {
  ZRCC_ASSERT(binary->operator_->lexeme == Lexeme::assign);
  return binary_traced(
      {"assign_c_emit@Binary_Expr", "assign_c_emit@Binary_Expr"}, binary, compiler, level,
      [&](Expression left, Expression) { return left_kind_assign_c_emit(binary, left, compiler, level); });
}

// Both operators are accepted and get the same store: symbol_store_c_emit does not look at the
// operator, and makes no complaint when the variable is already defined.
Code_Chunk* Binary_Expression_symbol_assign_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level) {
  Lexeme lexeme = binary->operator_->lexeme;
  ZRCC_ASSERT(lexeme == Lexeme::assign || lexeme == Lexeme::define_assign);
  return binary_traced({"symbol_assign_c_emit@Bin_Expr", "symbol_assign_c_emit@Bin_Expr"}, binary, compiler, level,
                       [&](Expression left, Expression right) {
                         ZRCC_ASSERT(left->kind == Expression_Kind::symbol);
                         return symbol_store_c_emit(binary, left->symbol, right, compiler, level);
                       });
}

Code_Chunk* Binary_Expression_define_assign_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level) {
  return binary_traced(
      {"define_assign_c_emit@Bin_Expr", "define_assign_c_emit@Bin_Expr"}, binary, compiler, level,
      [&](Expression left, Expression right) { return define_c_emit(binary, left, right, compiler, level); });
}
