#pragma once
// What the two forms of switch statement share: the switch text with its
// clauses, and the part each form writes differently.
#include <string>
#include <string_view>

struct Compiler;
struct Define_Declaration;
struct Expression;
struct Switch_All_Cases_Required;
struct Switch_Statement;
struct Type;

/// How one form of switch writes its case labels and checks its cases.
struct Switch_Form {
  /// Writes the case lines of one case clause.
  virtual void case_labels_write(Expression* cases, std::string& buffer) = 0;
  virtual void all_cases_required(Switch_All_Cases_Required* clause) = 0;
  /// The checks over all cases, made when every clause is written.
  virtual void cases_check() = 0;

 protected:
  ~Switch_Form() = default;
};

/// Whether `expression` is a comma list of case values.
bool is_comma_list(Expression* expression);

/// Writes the switch over the C text `code` with the case labels of `form`.
void switch_write(Switch_Statement* statement, std::string_view code, Switch_Form& form, std::string& buffer,
                  Compiler& compiler);

/// The switch over a value of the enumeration `type`, defined by `define`.
void enumeration_switch_write(Switch_Statement* statement, std::string_view code, Type* type,
                              Define_Declaration* define, std::string& buffer, Compiler& compiler);
