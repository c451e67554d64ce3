// switch statements to C: the text both forms share, then the form over
// integer scalars and the form over an enumeration. Every case and the
// default end in their own break: there is no fall-through.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "codegen/constant.h"
#include "codegen/constant_value.h"
#include "codegen/declaration_emit.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/floating.h"
#include "codegen/operator_list.h"
#include "codegen/routine_context.h"
#include "codegen/statement_emit.h"
#include "declarations/define_declaration.h"
#include "syntax/define_clause.h"
#include "syntax/root.h"
#include "syntax/statement.h"

/// How one form of switch writes its case labels and checks its cases.
struct Switch_Form {
  /// Writes the case lines of one case clause.
  virtual void case_labels_write(Expression cases, std::string& buffer) = 0;
  virtual void all_cases_required(Switch_All_Cases_Required* clause) = 0;
  /// The checks over all cases, made when every clause is written.
  virtual void cases_check() = 0;

 protected:
  ~Switch_Form() = default;
};

/// Whether `expression` is a comma list of case values.
bool is_comma_list(Expression expression);

/// Writes the switch over the C text `code` with the case labels of `form`.
void switch_write(Switch_Statement* statement, std::string_view code, Switch_Form& form, std::string& buffer,
                  Compiler& compiler);

/// The switch over a value of the enumeration `type`, defined by `define`.
void enumeration_switch_write(Switch_Statement* statement, std::string_view code, Type* type,
                              Define_Declaration* define, std::string& buffer, Compiler& compiler);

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
void case_block(Node_List<Statement> statements, std::string& buffer, Compiler& compiler) {
  Routine_Context& context = routine_context_get(compiler);
  context.level_begin();
  for (Statement statement : statements) {
    Statement_visit(statement, buffer, compiler);
  }
  context.pad_append(buffer);
  buffer += "break;\n";
  context.level_end();
}

/// Cases of a switch over an integer scalar: constants of its type.
struct Scalar_Form final : Switch_Form {
  Compiler& compiler;
  Type* type;
  /// Where each case value written stands, and its C text, by its value.
  std::unordered_map<std::string, std::pair<Token*, std::string>> used_values;

  Scalar_Form(Compiler& compiler, Type* type) : compiler(compiler), type(type) {}

  /// C rejects a switch with two equal case values; values written alike,
  /// or integers written differently (7, 0x7 and 3 + 4), are reported here
  /// instead.
  void case_write(Expression expression, Code_Chunk* constant, Token* location, std::string& buffer) {
    std::optional<Constant_Value> value = Expression_constant_value(expression, compiler);
    std::string key = value ? std::to_string(value->bits) : value_key(constant->code);
    auto [place, is_new] = used_values.try_emplace(key, location, constant->code);
    if (!is_new) {
      compiler.log(location, form("Duplicate case value %qv% in switch", constant->code));
      compiler.log(place->second.first, form("Previous case value %qv% is here", place->second.second));
      return;
    }
    routine_context_get(compiler).pad_append(buffer);
    form_append(buffer, "case %s%:\n", constant->code);
  }

  void case_labels_write(Expression cases, std::string& buffer) override {
    if (!is_comma_list(cases)) {
      Code_Chunk* constant = Expression_constant_evaluate(cases, compiler, 0);
      Token* location = Expression::location_get(cases);
      if (constant == nullptr) {
        compiler.log(location, form("case value %e% is not a const.", cases));
      } else if (Type::equal(constant->types[0], type)) {
        case_write(cases, constant, location, buffer);
      } else {
        compiler.log(location, form("%e% has type %t%, not %t%", cases, constant->types[0], type));
      }
      return;
    }
    for (Expression element : cases->list->expressions()) {
      Code_Chunk* constant = Expression_constant_evaluate(element, compiler, 0);
      Token* location = Expression::location_get(element);
      if (constant == nullptr) {
        compiler.log(location, form("%e% is not a constant", element));
      } else if (!Type::equal(constant->types[0], type)) {
        compiler.log(location, form("Type of %e% is wrong", element));
      } else {
        case_write(element, constant, location, buffer);
      }
    }
  }

  void all_cases_required(Switch_All_Cases_Required* clause) override {
    compiler.log(clause->all_cases_required, "all_cases_required not allowed for scalar switch");
  }

  void cases_check() override {}
};

}  // namespace

bool is_comma_list(Expression expression) {
  return expression->kind == Expression_Kind::list && !expression->list->operators().empty() &&
         expression->list->operators()[0] != nullptr && expression->list->operators()[0]->lexeme == Lexeme::comma;
}

void switch_write(Switch_Statement* statement, std::string_view code, Switch_Form& form, std::string& buffer,
                  Compiler& compiler) {
  Routine_Context& context = routine_context_get(compiler);
  context.pad_append(buffer);
  form_append(buffer, "switch (%s%) {\n", code);
  std::size_t switches = context.switch_levels.size();
  context.switch_levels.push_back(context.level);
  context.level_begin();
  Switch_Default* first_default = nullptr;
  for (Switch_Clause clause : statement->switch_clauses) {
    switch (clause->kind) {
      case Switch_Clause_Kind::end_of_line: buffer += '\n'; break;
      case Switch_Clause_Kind::note:
        comment_append(buffer, context.c_pad_get(), clause->note->comment->value(), "*/\n");
        break;
      case Switch_Clause_Kind::case_:
        // A list of case values may stand in parentheses.
        form.case_labels_write(Expression_parenthesis_remove(clause->case_->cases), buffer);
        case_block(clause->case_->statements, buffer, compiler);
        break;
      case Switch_Clause_Kind::default_:
        // C rejects a switch with two defaults.
        if (first_default != nullptr) {
          compiler.log(clause->default_->default_, "Duplicate default in switch");
          compiler.log(first_default->default_, "Previous default is here");
          break;
        }
        first_default = clause->default_;
        context.pad_append(buffer);
        buffer += "default:\n";
        case_block(clause->default_->statements, buffer, compiler);
        break;
      case Switch_Clause_Kind::all_cases_required: form.all_cases_required(clause->all_cases_required); break;
      case Switch_Clause_Kind::error: break;
    }
  }
  context.level_end();
  form.cases_check();
  context.pad_append(buffer);
  buffer += "}\n";
  context.switch_levels.resize(switches);
}

void Switch_Statement_visit(Switch_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Expression expression = statement->expression;
  Code_Chunk* chunk = Expression_c_emit(expression, compiler, 0);
  Type* type = Code_Chunk::type(chunk, expression, compiler);
  if (type == nullptr) {
    return;
  }
  Expression_narrow(chunk, expression, compiler);
  Define_Declaration* define = table_lookup(compiler.define_table, Type::base_key(type));
  if (define == nullptr) {
    compiler.log(statement->switch_, form("Type %t% is not declared", type));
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

// The switch over an enumeration: cases name its values, each at most
// once, and with all_cases_required every value must have its case.
namespace {

/// The value names of an enumeration, from its first enumeration clause or
/// else its first enumeration_prefix clause, sorted.
std::vector<std::string_view> value_names_get(Define_Declaration* define) {
  std::vector<std::string_view> names;
  if (Enumeration_Clause* clause = define->enumeration_get()) {
    names = clause->item_names();
  } else if (Enumeration_Prefix_Clause* prefix = define->enumeration_prefix_get()) {
    names = prefix->item_names();
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Enumeration_Form final : Switch_Form {
  Compiler& compiler;
  Switch_Statement* statement;
  Type* type;
  std::vector<std::string_view> value_names;
  std::vector<Token*> used_cases;
  bool complete = false;  ///< all_cases_required was given

  Enumeration_Form(Compiler& compiler, Switch_Statement* statement, Type* type, Define_Declaration* define)
      : compiler(compiler), statement(statement), type(type), value_names(value_names_get(define)) {}

  /// The case of one value name, which must be a value of the enumeration.
  void name_case_write(Token* name, std::string& buffer) {
    if (compiler.type_name_lookup(name->value(), type, nullptr) == nullptr) {
      compiler.log(name, form("Case %s% is not valid for %t%", name->value(), type));
      return;
    }
    routine_context_get(compiler).pad_append(buffer);
    form_append(buffer, "case %s%___%s%:\n", Type::base_name(type), name->value());
    used_cases.push_back(name);
  }

  void case_labels_write(Expression cases, std::string& buffer) override {
    if (cases->kind == Expression_Kind::symbol) {
      name_case_write(cases->symbol, buffer);
    } else if (is_comma_list(cases)) {
      for (Expression element : cases->list->expressions()) {
        if (element->kind == Expression_Kind::symbol) {
          name_case_write(element->symbol, buffer);
        } else {
          compiler.log(Expression::location_get(element), form("%e% is not symbol", element));
        }
      }
    } else {
      // Constants are not values of an enumeration, and neither is anything else.
      Expression_constant_evaluate(cases, compiler, 0);
      compiler.log(Expression::location_get(cases), form("Case %e% is not valid", cases));
    }
  }

  void all_cases_required(Switch_All_Cases_Required*) override { complete = true; }

  void missing_log(std::string_view name) {
    compiler.log(statement->switch_, form("Missing case %qv% in switch statement", name));
  }

  void illegal_log(Token* name) { compiler.log(name, form("Illegal case %qv% in switch statement", name->value())); }

  /// Walks the sorted used names and value names together.
  void completeness_check(const std::vector<Token*>& used) {
    std::size_t u = 0;
    std::size_t v = 0;
    while (u < used.size() && v < value_names.size()) {
      int order = used[u]->value().compare(value_names[v]);
      if (order == 0) {
        u++;
        v++;
      } else if (order < 0) {
        illegal_log(used[u++]);
      } else {
        missing_log(value_names[v++]);
      }
    }
    for (; v < value_names.size(); v++) missing_log(value_names[v]);
    for (; u < used.size(); u++) illegal_log(used[u]);
  }

  void cases_check() override {
    std::stable_sort(used_cases.begin(), used_cases.end(),
                     [](Token* token1, Token* token2) { return token1->value() < token2->value(); });
    std::vector<Token*> distinct;
    for (std::size_t index = 0; index < used_cases.size(); index++) {
      if (index > 0 && used_cases[index]->value() == used_cases[index - 1]->value()) {
        compiler.log(used_cases[index], form("Duplicate case name %qv% in switch", used_cases[index]->value()));
        compiler.log(used_cases[index - 1], form("Previous case name %qv% is here", used_cases[index - 1]->value()));
      } else {
        distinct.push_back(used_cases[index]);
      }
    }
    if (complete) {
      completeness_check(distinct);
      return;
    }
    // A typed name of the type that is no value of it has no C constant.
    for (Token* name : distinct) {
      if (!std::ranges::binary_search(value_names, name->value())) illegal_log(name);
    }
  }
};

}  // namespace

void enumeration_switch_write(Switch_Statement* statement, std::string_view code, Type* type,
                              Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  Enumeration_Form form(compiler, statement, type, define);
  switch_write(statement, code, form, buffer, compiler);
}
