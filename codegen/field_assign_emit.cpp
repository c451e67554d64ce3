// Assignments to fields and globals: the left side is itself a binary
// expression, `record.field` or `name@Type`.
#include "base/fail.h"
#include "codegen/binary_emit.h"
#include "codegen/call.h"
#include "codegen/emit_support.h"
#include "declarations/define_declaration.h"
#include "syntax/define_clause.h"
#include "syntax/root.h"

namespace {

/// What a global or external assignment stores into: its C name and, where
/// the declaration gives one, its type.
struct Store_Target {
  std::string c_name;
  Type* type = nullptr;
};

bool store_target_find(Typed_Name_Object* object, Token* name, Type* type, Compiler& compiler, Store_Target& target) {
  switch (object->kind) {
    case Typed_Name_Object_Kind::global:
      target = {form("%s%__%s%", Type::base_name(type), name->value()), object->global->type};
      return true;
    case Typed_Name_Object_Kind::external:
      target = {form("%s%__%s%", Type::base_name(type), name->value()), object->external->type};
      return true;
    case Typed_Name_Object_Kind::external_named:
      target = {Token::string_convert(object->external_named->string, compiler), type};
      return true;
    default: return false;
  }
}

/// Logs the mismatch of a stored value's type against the place's type.
bool types_agree(Type* place_type, Expression place, Type* value_type, Expression value, Token* at,
                 Compiler& compiler) {
  if (Type::equal(place_type, value_type)) {
    return true;
  }
  compiler.log(at, form("Type mismatch: %t% (%e%) != %t% (%e%)", place_type, place, value_type, value));
  return false;
}

/// name@Type := value
Code_Chunk* global_assign_c_emit(Binary_Expression* assign, Binary_Expression* typed_name, Expression left,
                                 Code_Chunk* value, Type* value_type, Compiler& compiler, std::uint32_t level) {
  Type* type = Expression_type_convert(Expression_parenthesis_remove(typed_name->right), compiler, level + 1);
  if (type == nullptr) {
    return nullptr;
  }
  Expression name_part = Expression_parenthesis_remove(typed_name->left);
  if (name_part->kind != Expression_Kind::symbol) {
    compiler.log(Expression::location_get(name_part), form("%e% is not a simple name to left of '@'", name_part));
    return nullptr;
  }
  Token* name = name_part->symbol;
  Typed_Name_Object* object = compiler.type_name_lookup(name->value(), type, typed_name->operator_);
  if (object == nullptr) {
    return nullptr;
  }
  Store_Target target;
  if (!store_target_find(object, name, type, compiler, target)) {
    compiler.log(typed_name->operator_, form("%s%@%t% is not a global/external variable", name->value(), type));
    return nullptr;
  }
  // Every declared global has a type; a value of another type would reach
  // C unchecked.
  if (target.type != nullptr &&
      !types_agree(target.type, left, value_type, Expression_parenthesis_remove(assign->right), assign->operator_,
                   compiler)) {
    return nullptr;
  }
  Code_Chunk* chunk = chunk_make(target.c_name + " = ", nullptr);
  Compiler_routine_value_fit(chunk->code, compiler, value->code, value_type, target.type);
  chunk->contains_call = value->contains_call;
  return chunk;
}

/// A bit or byte of a registers type; the record's value is not used, the
/// registers are C objects named directly.
Code_Chunk* register_assign_c_emit(Define_Declaration* define, Token* field, Code_Chunk* value, Compiler& compiler) {
  std::string bit_name(Define_Declaration_register_bit_name(define, field->value(), compiler));
  if (!bit_name.empty()) {
    std::string byte_name(Define_Declaration_register_bit_byte_name(define, field->value(), compiler));
    if (value->code == "1") {
      return chunk_form(nullptr, "%s% |= 1<<%s%", byte_name, bit_name);
    }
    if (value->code == "0") {
      return chunk_form(nullptr, "%s% &= ~(1<<%s%)", byte_name, bit_name);
    }
    return chunk_form(nullptr, "if (%c%) { %s% |= (1<<%s%); } else { %s% &= ~(1<<%s%); }", value, byte_name, bit_name,
                      byte_name, bit_name);
  }
  std::string byte_name(Define_Declaration_register_byte_name(define, field->value(), compiler));
  if (!byte_name.empty()) {
    return chunk_form(nullptr, "%s% = %c%", byte_name, value);
  }
  compiler.log(field, form("Field name %s% is not recoginized", field->value()));
  return nullptr;
}

/// The value stored into a field of type `type`. A field declared with a
/// type parameter holds a pointer-sized word, as it is read back: a scalar
/// goes in through the runtime's CAST union, an object as a `void *`, and
/// inside a routine generic over that parameter the value is a word already.
/// A field of a routine type on type parameters holds a routine on words.
std::string word_write(Code_Chunk* value, Type* value_type, Type* type, Compiler& compiler) {
  if (!type->replaced) {
    std::string word;
    Compiler_routine_value_fit(word, compiler, value->code, value_type, type);
    return word;
  }
  switch (Compiler_result_form(compiler, type)) {
    case Result_Form::scalar: return Compiler_scalar_word(compiler, value->code, type);
    case Result_Form::object: return form("((void *)(%c%))", value);
    case Result_Form::plain:
    case Result_Form::parameter: break;
  }
  return value->code;
}

/// The record a field store writes into: checked by the runtime not to be
/// its type's null object, which every null@T shares, unless the type keeps
/// its null object as its one object (it has a one_and_only routine).
std::string stored_record(std::string_view record, Type* record_type, Compiler& compiler) {
  if (compiler.type_name_lookup("one_and_only", record_type, nullptr) != nullptr) return std::string(record);
  std::string_view c_name = Type::c_base_name(record_type, compiler.type_context);
  return form("((%s%)Zarn_C_C__object_store(%s%, %s%__null))", c_name, record, c_name);
}

/// A record field, a variant's tag, an imported field, or a variant member
/// (whose tag is set along with it).
Code_Chunk* record_assign_c_emit(Binary_Expression* assign, Define_Declaration* define, Expression left, Token* field,
                                 Code_Chunk* record, Type* record_type, Code_Chunk* value, Type* value_type,
                                 Compiler& compiler, std::uint32_t level) {
  Expression right = Expression_parenthesis_remove(assign->right);
  if (Type* declared_type = Define_Declaration_record_field_type(define, field->value())) {
    // The field as the record's instance sees it, as a read of it does.
    Type* field_type =
        Type::replace(declared_type, define->type, record_type, assign->operator_, level + 1, compiler.type_context);
    if (!types_agree(field_type, left, value_type, right, assign->operator_, compiler)) {
      return nullptr;
    }
    return chunk_form(nullptr, "%s%->%k% = %s%", stored_record(record->code, record_type, compiler),
                      Define_Declaration_record_field_name(define, field->value()),
                      word_write(value, value_type, field_type, compiler));
  }
  Type* declared_member_type = Define_Declaration_variant_field_type(define, field->value());
  if (declared_member_type == nullptr) {
    compiler.log(field, form("Field %ds% does not exist for type %t%", field->value(), record_type));
    return nullptr;
  }
  Type* member_type =
      variant_member_type(declared_member_type, define->type, record_type, assign->operator_, level + 1, compiler);
  if (!types_agree(member_type, left, value_type, right, assign->operator_, compiler)) {
    return nullptr;
  }
  Variant_Clause* variant = Define_Declaration_variant_lookup(define, field->value());
  std::string_view tag = variant->kind_name->value();
  Record_Twice named = record_twice(record, record_type, compiler);
  return chunk_make(
      form("%s%->%k% = %s%___%s%; %s%->%s%__union.%k% = %s%", stored_record(named.first, record_type, compiler), tag,
           Type::base_name(variant->kind_type), field->value(), named.again, tag, field->value(),
           word_write(value, value_type, member_type, compiler)),
      nullptr);
}

/// record.field := value
Code_Chunk* field_assign_c_emit(Binary_Expression* assign, Binary_Expression* field_access, Expression left,
                                Code_Chunk* value, Type* value_type, Compiler& compiler, std::uint32_t level) {
  Expression field_part = Expression_parenthesis_remove(field_access->right);
  if (field_part->kind != Expression_Kind::symbol) {
    compiler.log(Expression::location_get(field_part), form("%e% must be a simple field name", field_part));
    return nullptr;
  }
  Expression record_part = Expression_parenthesis_remove(field_access->left);
  Code_Chunk* record = Expression_c_emit(record_part, compiler, level + 1);
  Type* record_type = Code_Chunk::type(record, record_part, compiler);
  if (record_type == nullptr || value_type == nullptr) {
    return nullptr;
  }
  std::string_view base_name = Type::base_name(record_type);
  Define_Declaration* define = table_lookup(compiler.define_table, base_name);
  if (define == nullptr) {
    compiler.log(Expression::location_get(record_part), form("%e% is not a known record type", record_part));
    return nullptr;
  }
  if (Define_Declaration_is_registers(define)) {
    emit_trace(compiler, "%p%%v% is registers\n", level, base_name);
    return register_assign_c_emit(define, field_part->symbol, value, compiler);
  }
  emit_trace(compiler, "%p%%v% is record\n", level, base_name);
  return record_assign_c_emit(assign, define, left, field_part->symbol, record, record_type, value, value_type,
                              compiler, level);
}

Code_Chunk* target_assign_c_emit(Binary_Expression* assign, Expression left, Expression right, Compiler& compiler,
                                 std::uint32_t level) {
  Code_Chunk* value = Expression_c_emit(right, compiler, level + 1);
  Binary_Expression* target = left->binary;
  switch (target->operator_->lexeme) {
    case Lexeme::at_sign:
    case Lexeme::dot: {
      Type* value_type = Code_Chunk::type(value, right, compiler);
      if (value_type == nullptr) {
        return nullptr;
      }
      return target->operator_->lexeme == Lexeme::at_sign
                 ? global_assign_c_emit(assign, target, left, value, value_type, compiler, level)
                 : field_assign_c_emit(assign, target, left, value, value_type, compiler, level);
    }
    default:
      compiler.log(Expression::location_get(left), form("%e% is not allowed to the left of an assignemt", left));
      return nullptr;
  }
}

}  // namespace

Code_Chunk* Binary_Expression_binary_assign_c_emit(Binary_Expression* assign_expression, Compiler& compiler,
                                                   std::uint32_t level) {
  Lexeme lexeme = assign_expression->operator_->lexeme;
  ZRCC_ASSERT(lexeme == Lexeme::assign || lexeme == Lexeme::define_assign);
  return binary_traced({"binary_assign_c_emit@Bin_Expr", "binary_assign_c_emit@Bin_Expr"}, assign_expression, compiler,
                       level, [&](Expression left, Expression right) {
                         ZRCC_ASSERT(left->kind == Expression_Kind::binary);
                         Code_Chunk* chunk = target_assign_c_emit(assign_expression, left, right, compiler, level);
                         return chunk != nullptr ? chunk : Code_Chunk::create();
                       });
}
