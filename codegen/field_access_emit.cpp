// Reads of named parts of a value, value.field: a record field, a variant
// member (its tag checked at run time), a bit or byte of a registers type,
// or a call of the routine field_get that stands in for a field.
#include "base/fail.h"
#include "codegen/binary_emit.h"
#include "codegen/call.h"
#include "codegen/emit_support.h"
#include "codegen/routine_context.h"
#include "declarations/define_declaration.h"
#include "declarations/routine_declaration.h"
#include "syntax/define_clause.h"
#include "syntax/root.h"
#include "syntax/type_items.h"

namespace {

/// A word that holds a value of a type parameter, read as the instance's
/// type so that the C is well-typed: inside a routine generic over that
/// parameter it stays a `void *`; a scalar is read back through a
/// `Pointer_Pointer` temporary, as call results are; an object is cast.
Code_Chunk* word_read(Code_Chunk* word, Type* type, Compiler& compiler) {
  Routine_Declaration* routine = routine_context_get(compiler).routine;
  if (!type->replaced || (routine != nullptr && Type::is_parameter(type, routine->typed_name->type))) {
    return word;
  }
  std::string c_name = Compiler_word_c_type(compiler, type);
  Code_Chunk* chunk = Code_Chunk::create();
  chunk->type_append(type);
  chunk->contains_call = word->contains_call;
  if (Type::is_scalar(type, compiler.type_context)) {
    const std::string& temporary = routine_context_get(compiler).variable_temporary(compiler.type_pointer_pointer);
    form_append(chunk->code, "(%s% = (Pointer_Pointer)(%c%), *(%s% *)(&%s%))", temporary, word, c_name, temporary);
  } else {
    form_append(chunk->code, "((%s%)%c%)", c_name, word);
  }
  return chunk;
}

Code_Chunk* register_read_c_emit(Define_Declaration* define, Token* field, Compiler& compiler) {
  std::string bit_name(Define_Declaration_register_bit_name(define, field->value(), compiler));
  if (!bit_name.empty()) {
    return chunk_form(compiler.type_logical, "((%s% & (1<<%s%)) != 0)",
                      Define_Declaration_register_bit_byte_name(define, field->value(), compiler), bit_name);
  }
  std::string byte_name(Define_Declaration_register_byte_name(define, field->value(), compiler));
  if (!byte_name.empty()) {
    return chunk_make(byte_name, compiler.type_byte);
  }
  compiler.log(field, form("%s% is not a valid register/bit name", field->value()));
  return nullptr;
}

/// The tag test of a variant member read: the member when the tag holds
/// its value, else the runtime's Variant failure at this source line. The
/// failure's result is cast to the C type of the member's slot in the union
/// (a word for a type parameter, a pointer for a routine type); a member
/// declared with a type parameter then reads as the instance's type, as a
/// record field does.
Code_Chunk* variant_read_c_emit(Define_Declaration* define, Binary_Expression* binary, Token* field, Code_Chunk* record,
                                Type* record_type, Type* declared_type, Compiler& compiler, std::uint32_t level) {
  Token* dot = binary->operator_;
  Type* member_type = variant_member_type(declared_type, define->type, record_type, dot, level + 1, compiler);
  emit_trace(compiler, "%p%variant_type=%t%\n", level, member_type);
  Variant_Clause* variant = Define_Declaration_variant_lookup(define, field->value());
  std::string_view tag = variant->kind_name->value();
  Record_Twice named = record_twice(record, record_type, compiler);
  Code_Chunk* word = chunk_make(
      form("((%s%->%k% == %s%___%s%) ? %s%->%s%__union.%k% : (%s%)System__variant_%s%_fail((String)%e%, %d%))",
           named.first, tag, Type::base_name(variant->kind_type), field->value(), named.again, tag, field->value(),
           Type::c_type(declared_type, define->type, "", compiler.type_context),
           Type::is_scalar(declared_type, compiler.type_context) ? "scalar" : "object", Token::source_name_get(dot),
           Token::line_number_get(dot)),
      member_type);
  return word_read(word, member_type, compiler);
}

/// The routine field_get@T, called on the record.
Code_Chunk* get_routine_c_emit(Binary_Expression* binary, Expression left, Token* field, Code_Chunk* record,
                               Type* record_type, Compiler& compiler, std::uint32_t level) {
  std::string name = form("%s%_get", field->value());
  Token* dot = binary->operator_;
  Typed_Name_Object* found = compiler.type_name_routine_lookup(name, record_type, dot);
  if (found == nullptr) {
    return nullptr;
  }
  Routine_Declaration* routine = found->routine;
  emit_trace(compiler, "%p%Found %s%@%t%\n", level, name, record_type);
  Type* prototype = Type::replace(Routine_Declaration_prototype_extract(routine), routine->typed_name->type,
                                  record_type, dot, level + 1, compiler.type_context);
  emit_trace(compiler, "%p%prototype=%t%\n", level, prototype);
  Node_List<Type> returns = type_items(prototype->routine->return_types);
  Node_List<Type> takes = type_items(prototype->routine->takes_types);
  if (returns.size() != 1) {
    compiler.log(dot, form("%s%@%t% returns %d% values (1 needed)", name, record_type, returns.size()));
    return nullptr;
  }
  if (takes.size() != 1) {
    compiler.log(dot, form("%s%@%t% takes %d% arguments (1 needed)", name, record_type, takes.size()));
    return nullptr;
  }
  emit_trace(compiler, "%p%arg_type=%t% return_type=%t%\n", level, takes.front(), returns.front());
  if (!Type::equal(takes.front(), record_type)) {
    compiler.log(Expression::location_get(left),
                 form("%s%@%t% needs %t% (not %t%) as arg.", name, record_type, takes.front(), record_type));
    return nullptr;
  }
  Code_Chunk* call = chunk_form(returns.front(), "%s%__%s%(%c%)", Type::base_name(record_type), name, record);
  call->contains_call = true;
  return word_read(call, returns.front(), compiler);
}

Code_Chunk* field_read_c_emit(Binary_Expression* binary, Expression left, Expression right, Compiler& compiler,
                              std::uint32_t level) {
  Code_Chunk* record = Expression_c_emit(left, compiler, level + 1);
  if (right->kind != Expression_Kind::symbol) {
    compiler.log(Expression::location_get(right), form("%e% should be a simple field name", right));
    return nullptr;
  }
  Token* field = right->symbol;
  emit_trace(compiler, "%p%field=%s%\n", level, field->value());
  Type* record_type = Code_Chunk::type(record, left, compiler);
  if (record_type == nullptr) {
    return nullptr;
  }
  Define_Declaration* define = table_lookup(compiler.define_table, Type::base_key(record_type));
  if (define == nullptr) {
    compiler.log(Expression::location_get(left), form("Type %t% is not defined for %e%", record_type, left));
    return nullptr;
  }
  if (Define_Declaration_is_registers(define)) {
    return register_read_c_emit(define, field, compiler);
  }
  if (Type* field_type = Define_Declaration_record_field_type(define, field->value())) {
    Type* type =
        Type::replace(field_type, define->type, record_type, binary->operator_, level + 1, compiler.type_context);
    emit_trace(compiler, "%p%record_type= %t% => %t%\n", level, field_type, type);
    Code_Chunk* word =
        chunk_form(type, "%c%->%k%", record, Define_Declaration_record_field_name(define, field->value()));
    return word_read(word, type, compiler);
  }
  if (Type* member_type = Define_Declaration_variant_field_type(define, field->value())) {
    return variant_read_c_emit(define, binary, field, record, record_type, member_type, compiler, level);
  }
  return get_routine_c_emit(binary, left, field, record, record_type, compiler, level);
}

}  // namespace

Code_Chunk* Binary_Expression_field_access_c_emit(Binary_Expression* binary, Compiler& compiler, std::uint32_t level) {
  ZRCC_ASSERT(binary->operator_->lexeme == Lexeme::dot);
  return binary_traced({"field_access_c_emit@Binary_Expression", "field_access_c_emit@Binary_Expression", true}, binary,
                       compiler, level, [&](Expression left, Expression right) {
                         Code_Chunk* chunk = field_read_c_emit(binary, left, right, compiler, level);
                         return chunk != nullptr ? chunk : Code_Chunk::create();
                       });
}

Record_Twice record_twice(Code_Chunk* record, Type* record_type, Compiler& compiler) {
  if (!record->contains_call) {
    return {record->code, record->code};
  }
  const std::string& temporary = routine_context_get(compiler).variable_temporary(record_type);
  return {form("(%s% = %c%)", temporary, record), temporary};
}
