// The switch over an enumeration: cases name its values, each at most
// once, and with all_cases_required every value must have its case.
#include <algorithm>

#include "codegen/emit_support.h"
#include "codegen/constant.h"
#include "codegen/statement_switch.h"
#include "syntax/define_clause.h"
#include "syntax/root.h"
#include "syntax/statement.h"

namespace {

/// The value names of an enumeration, from its first enumeration clause or
/// else its first enumeration_prefix clause, sorted.
std::vector<std::string_view> value_names_get(Define_Declaration* define) {
  // Stays empty when the definition has neither clause.
  std::vector<std::string_view> names;
  if (Enumeration_Clause* clause = define->enumeration_get()) {
    names = clause->item_names();
  } else if (Enumeration_Prefix_Clause* prefix = define->enumeration_prefix_get()) {
    names = prefix->item_names();
  }
  // completeness_check walks this list in step with the used names, so both must follow the same
  // plain string order.
  std::sort(names.begin(), names.end());
  return names;
}

// Lives for one switch. switch_write calls case_labels_write for every case clause and cases_check
// once after the last clause; until then the names only gather in used_cases, in source order.
struct Enumeration_Form final : Switch_Form {
  Compiler& compiler;
  Switch_Statement* statement;
  Type* type;
  std::vector<std::string_view> value_names;
  // Tokens rather than strings, so that the later messages can point at the source. Names that
  // fail the lookup are not kept, but repeated ones are.
  std::vector<Token*> used_cases;
  bool complete = false;  ///< all_cases_required was given

  Enumeration_Form(Compiler& compiler, Switch_Statement* statement, Type* type, Define_Declaration* define)
      : compiler(compiler), statement(statement), type(type), value_names(value_names_get(define)) {}

  /// The case of one value name, which must be a value of the enumeration.
  void name_case_write(Token* name, std::string& buffer) {
    if (compiler.type_name_lookup(name->value, type, nullptr) == nullptr) {
      compiler.log(name, form("Case %s% is not valid for %t%", name->value, type));
      return;
    }
    compiler.pad_append(buffer);
    // Value red of type Color gives `case Color___red:`.
    form_append(buffer, "case %s%___%s%:\n", Type::base_name(type), name->value);
    used_cases.push_back(name);
  }

  void case_labels_write(Expression* cases, std::string& buffer) override {
    if (cases->kind == Expression_Kind::symbol) {
      name_case_write(cases->symbol, buffer);
    } else if (is_comma_list(cases)) {
      for (Expression* element : cases->list->expressions) {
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

  // Only a flag is set, because cases that follow this clause still count; its position among the
  // clauses therefore does not matter.
  void all_cases_required(Switch_All_Cases_Required*) override { complete = true; }

  void missing_log(std::string_view name) {
    compiler.log(statement->switch_->keyword, form("Missing case %qv% in switch statement", name));
  }

  void illegal_log(Token* name) {
    compiler.log(name, form("Illegal case %qv% in switch statement", name->value));
  }

  /// Walks the sorted used names and value names together.
  void completeness_check(const std::vector<Token*>& used) {
    // With values blue, green, red and used names green, pink, red: blue sorts before green and is
    // missing, green matches, pink sorts before red and is illegal, red matches.
    std::size_t u = 0;
    std::size_t v = 0;
    while (u < used.size() && v < value_names.size()) {
      int order = used[u]->value.compare(value_names[v]);
      if (order == 0) {
        u++;
        v++;
      } else if (order < 0) {
        illegal_log(used[u++]);
      } else {
        missing_log(value_names[v++]);
      }
    }
    // At most one of the two lists has names left here, so only one of these loops has work to do.
    for (; v < value_names.size(); v++) missing_log(value_names[v]);
    for (; u < used.size(); u++) illegal_log(used[u]);
  }

  void cases_check() override {
    // The stable sort keeps equal names in source order, so the later one is reported as the
    // duplicate and the earlier one as the previous case.
    std::stable_sort(used_cases.begin(), used_cases.end(),
                     [](Token* token1, Token* token2) { return token1->value < token2->value; });
    // Takes the first of each run of equal names. A second copy would find its value already
    // passed in completeness_check and be logged as illegal too.
    std::vector<Token*> distinct;
    for (std::size_t index = 0; index < used_cases.size(); index++) {
      // Compares with the direct neighbour: a third use of a name points back to the second, not
      // to the first.
      if (index > 0 && used_cases[index]->value == used_cases[index - 1]->value) {
        compiler.log(used_cases[index], form("Duplicate case name %qv% in switch", used_cases[index]->value));
        compiler.log(used_cases[index - 1], form("Previous case name %qv% is here", used_cases[index - 1]->value));
      } else {
        distinct.push_back(used_cases[index]);
      }
    }
    if (complete && distinct.size() != value_names.size()) {
      completeness_check(distinct);
    }
  }
};

}  // namespace

void enumeration_switch_write(Switch_Statement* statement, std::string_view code, Type* type,
                              Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  Enumeration_Form form(compiler, statement, type, define);
  switch_write(statement, code, form, buffer, compiler);
}
