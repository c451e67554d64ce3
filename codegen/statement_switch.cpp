// switch statements: the common text, and the form over integer scalars.
// Every case and the default end in their own break: there is no
// fall-through.
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "codegen/emit_support.h"
#include "codegen/constant.h"
#include "codegen/expression_emit.h"
#include "codegen/floating.h"
#include "codegen/statement.h"
#include "codegen/statement_block.h"
#include "codegen/statement_switch.h"
#include "declarations/define_declaration.h"
#include "syntax/root.h"
#include "syntax/statement.h"

namespace {

/// The value of a plain integer literal's C text (decimal or hexadecimal,
/// with C's unsigned and long suffixes) in decimal; any other text as it is.
std::string value_key(const std::string& code) {
  std::string_view digits = code;
  while (!digits.empty() && (digits.back() == 'u' || digits.back() == 'l')) digits.remove_suffix(1);
  Integer_Digits read = integer_digits_read(digits);
  if (digits.empty() || !read.whole) return code;
  return std::to_string(read.value);
}

/// The statements of a case or the default, closed by their break.
void case_block(const std::vector<Statement*>& statements, std::string& buffer, Compiler& compiler) {
  compiler.level_begin();
  for (Statement* statement : statements) {
    Statement_visit(statement, buffer, compiler);
  }
  compiler.pad_append(buffer);
  buffer += "break;\n";
  compiler.level_end();
}

/// Cases of a switch over an integer scalar: constants of its type.
struct Scalar_Form final : Switch_Form {
  Compiler& compiler;
  Type* type;
  /// Where each case value written stands, and its C text, by its value.
  std::unordered_map<std::string, std::pair<Token*, std::string>> used_values;

  Scalar_Form(Compiler& compiler, Type* type) : compiler(compiler), type(type) {}

  /// C rejects a switch with two equal case values; values written alike,
  /// or integers written differently (7 and 0x7), are reported here instead.
  void case_write(Code_Chunk* constant, Token* location, std::string& buffer) {
    auto [place, is_new] = used_values.try_emplace(value_key(constant->code), location, constant->code);
    if (!is_new) {
      compiler.log(location, form("Duplicate case value %qv% in switch", constant->code));
      compiler.log(place->second.first, form("Previous case value %qv% is here", place->second.second));
      return;
    }
    compiler.pad_append(buffer);
    form_append(buffer, "case %s%:\n", constant->code);
  }

  void case_labels_write(Expression* cases, std::string& buffer) override {
    if (!is_comma_list(cases)) {
      Code_Chunk* constant = Expression_constant_evaluate(cases, compiler, 0);
      Token* location = Expression::location_get(cases);
      if (constant == nullptr) {
        compiler.log(location, form("case value %e% is not a const.", cases));
      } else if (Type::equal(constant->types[0], type)) {
        case_write(constant, location, buffer);
      } else {
        compiler.log(location, form("%e% has type %t%, not %t%", cases, constant->types[0], type));
      }
      return;
    }
    for (Expression* element : cases->list->expressions) {
      Code_Chunk* constant = Expression_constant_evaluate(element, compiler, 0);
      Token* location = Expression::location_get(element);
      if (constant == nullptr) {
        compiler.log(location, form("%e% is not a constant", element));
      } else if (!Type::equal(constant->types[0], type)) {
        compiler.log(location, form("Type of %e% is wrong", element));
      } else {
        case_write(constant, location, buffer);
      }
    }
  }

  void all_cases_required(Switch_All_Cases_Required* clause) override {
    compiler.log(clause->all_cases_required->keyword, "all_cases_required not allowed for scalar switch");
  }

  void cases_check() override {}
};

}  // namespace

bool is_comma_list(Expression* expression) {
  return expression->kind == Expression_Kind::list && !expression->list->operators.empty() &&
         expression->list->operators[0] != nullptr && expression->list->operators[0]->lexeme == Lexeme::comma;
}

void switch_write(Switch_Statement* statement, std::string_view code, Switch_Form& form, std::string& buffer,
                  Compiler& compiler) {
  compiler.pad_append(buffer);
  form_append(buffer, "switch (%s%) {\n", code);
  std::size_t switches = compiler.switch_levels.size();
  compiler.switch_levels.push_back(compiler.level);
  compiler.level_begin();
  for (Switch_Clause* clause : statement->switch_clauses) {
    switch (clause->kind) {
      case Switch_Clause_Kind::end_of_line: buffer += '\n'; break;
      case Switch_Clause_Kind::note: comment_append(buffer, compiler, clause->note->comment->value, "*/\n"); break;
      case Switch_Clause_Kind::case_:
        // A list of case values may stand in parentheses.
        form.case_labels_write(Expression_parenthesis_remove(clause->case_->cases), buffer);
        case_block(clause->case_->statements, buffer, compiler);
        break;
      case Switch_Clause_Kind::default_:
        compiler.pad_append(buffer);
        buffer += "default:\n";
        case_block(clause->default_->statements, buffer, compiler);
        break;
      case Switch_Clause_Kind::all_cases_required: form.all_cases_required(clause->all_cases_required); break;
      case Switch_Clause_Kind::error: break;
    }
  }
  compiler.level_end();
  form.cases_check();
  compiler.pad_append(buffer);
  buffer += "}\n";
  compiler.switch_levels.resize(switches);
}

void Switch_Statement_visit(Switch_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Expression* expression = statement->expression;
  Code_Chunk* chunk = Expression_c_emit(expression, compiler, 0);
  Type* type = Code_Chunk::type(chunk, expression, compiler);
  if (type == nullptr) {
    return;
  }
  Define_Declaration* define = table_lookup(compiler.define_table, Type::base_name(type));
  if (define == nullptr) {
    compiler.log(statement->switch_->keyword, form("Type %t% is not declared", type));
    return;
  }
  if (Define_Declaration_is_enumeration(define)) {
    enumeration_switch_write(statement, chunk->code, type, define, buffer, compiler);
    return;
  }
  if (!Type::is_scalar(type, compiler.type_context) || is_floating(type, compiler.type_context)) {
    compiler.log(Expression::location_get(expression),
                 form("Type %t% is not an enumeration or non-float scalar", type));
    return;
  }
  Scalar_Form form(compiler, type);
  switch_write(statement, chunk->code, form, buffer, compiler);
}
