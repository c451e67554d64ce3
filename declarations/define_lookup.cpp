// The queries of field, variant and register access: names to types and to C names.
#include "compiler/compiler.h"
#include "declarations/define_declaration.h"
#include "declarations/define_support.h"

namespace {

/// A field that record access reaches: its type and its C member name.
struct Record_Member {
  Type* type = nullptr;
  std::string_view c_name;
};

/// The first field line of `lines` named `field_name`, or nullptr. Every
/// field access asks, so it builds no list of the fields.
Field* field_find(Node_List<Field_Clause> lines, std::string_view field_name) {
  for (Field_Clause line : lines) {
    if (line->kind == Field_Clause_Kind::field && line->field->name->value() == field_name) return line->field;
  }
  return nullptr;
}

/// An imported field, a variant's tag or a record field named `field_name`,
/// whichever clause has it first; variant members are not record fields.
Record_Member record_member(const Define_Declaration* define, std::string_view field_name) {
  for (Define_Clause clause : define->define_clauses) {
    switch (clause->kind) {
      case Define_Clause_Kind::record_import:
        for (Import_Field_Clause line : clause->record_import->import_field_clauses) {
          if (line->kind == Import_Field_Clause_Kind::import_field && line->import_field->name->value() == field_name) {
            return {line->import_field->type, line->import_field->c_name->value()};
          }
        }
        break;
      case Define_Clause_Kind::variant:
        if (clause->variant->kind_name->value() == field_name) return {clause->variant->kind_type, field_name};
        break;
      case Define_Clause_Kind::record:
        if (Field* field = field_find(clause->record->field_clauses, field_name)) return {field->type, field_name};
        break;
      default: break;
    }
  }
  return {};
}

/// The first variant member named `field_name` and its clause.
std::pair<Variant_Clause*, Field*> variant_member(const Define_Declaration* define, std::string_view field_name) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind != Define_Clause_Kind::variant) continue;
    if (Field* field = field_find(clause->variant->field_clauses, field_name)) return {clause->variant, field};
  }
  return {nullptr, nullptr};
}

/// Walks the register lines of every registers clause in order until
/// `visit` returns true.
template <typename Visit>
void registers_walk(const Define_Declaration* define, Visit visit) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind != Define_Clause_Kind::registers) continue;
    for (Register_Clause line : clause->registers->register_clauses) {
      if (visit(line)) return;
    }
  }
}

/// The register's name token and C name token, or nullptrs for other lines.
std::pair<Token*, Token*> register_tokens(Register_Clause line) {
  switch (line->kind) {
    case Register_Clause_Kind::bit: return {line->bit->name, line->bit->string};
    case Register_Clause_Kind::byte: return {line->byte->name, line->byte->string};
    default: return {nullptr, nullptr};
  }
}

std::string register_name(const Define_Declaration* define, Register_Clause_Kind kind, std::string_view name,
                          Compiler& compiler) {
  std::string found;
  registers_walk(define, [&](Register_Clause line) {
    auto [name_token, c_name] = register_tokens(line);
    if (line->kind != kind || name_token->value() != name) return false;
    found = Token::string_convert(c_name, compiler);
    return true;
  });
  return found;
}

}  // namespace

Type* Define_Declaration_record_field_type(const Define_Declaration* define, std::string_view field_name) {
  return record_member(define, field_name).type;
}

std::string_view Define_Declaration_record_field_name(const Define_Declaration* define, std::string_view field_name) {
  return record_member(define, field_name).c_name;
}

Type* Define_Declaration_variant_field_type(const Define_Declaration* define, std::string_view field_name) {
  Field* member = variant_member(define, field_name).second;
  return member == nullptr ? nullptr : member->type;
}

Variant_Clause* Define_Declaration_variant_lookup(const Define_Declaration* define, std::string_view field_name) {
  return variant_member(define, field_name).first;
}

std::string Define_Declaration_register_bit_name(const Define_Declaration* define, std::string_view name,
                                                 Compiler& compiler) {
  return register_name(define, Register_Clause_Kind::bit, name, compiler);
}

std::string Define_Declaration_register_byte_name(const Define_Declaration* define, std::string_view name,
                                                  Compiler& compiler) {
  return register_name(define, Register_Clause_Kind::byte, name, compiler);
}

std::string Define_Declaration_register_bit_byte_name(const Define_Declaration* define, std::string_view name,
                                                      Compiler& compiler) {
  Token* last_byte = nullptr;
  Token* byte_of_bit = nullptr;
  registers_walk(define, [&](Register_Clause line) {
    if (line->kind == Register_Clause_Kind::byte) last_byte = line->byte->string;
    if (line->kind != Register_Clause_Kind::bit || line->bit->name->value() != name) return false;
    byte_of_bit = last_byte;
    return true;
  });
  return byte_of_bit == nullptr ? std::string() : Token::string_convert(byte_of_bit, compiler);
}
