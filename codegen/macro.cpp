#include "codegen/declaration_emit.h"

#include <cctype>
#include <initializer_list>

#include "base/form.h"
#include "codegen/expression_emit.h"
#include "codegen/operator_list.h"
#include "compiler/compiler.h"
#include "syntax/expression.h"
#include "syntax/root.h"
#include "syntax/type.h"

namespace {

/// Reports a form that has no macro text.
std::string& unable(Compiler& compiler, Expression expression, std::string_view reason, std::string& result) {
  compiler.log(Expression::location_get(expression),
               form("Unable to evaluate %e% as a constant (reason: %vs%)", expression, reason));
  return result;
}

bool is_letter(char character) { return std::isalpha(static_cast<unsigned char>(character)) != 0; }

/// Integer text without its type suffix: a last letter goes; "li" and "lu"
/// (either case) become the C suffixes "ll" and "ull". In hexadecimal text
/// the letters a to f are digits, not suffixes.
std::string& number_append(Compiler& compiler, Expression expression, std::string& result) {
  std::string_view text = expression->number->value();
  // The value's type is the constant's: only its suffix letters and its
  // extent in C are known here; a lone number is checked by the declaration.
  if (!Expression_number_fits(expression->number, compiler.type_double, compiler)) {
    result += '0';
    return result;
  }
  bool hexadecimal = text.size() >= 2 && (text[1] == 'x' || text[1] == 'X');
  auto is_suffix = [hexadecimal](char character) {
    return is_letter(character) && !(hexadecimal && std::isxdigit(static_cast<unsigned char>(character)));
  };
  std::size_t digits = hexadecimal ? 3 : 1;  // what a suffix must leave
  std::size_t letters = 0;
  while (text.size() > digits + letters && is_suffix(text[text.size() - 1 - letters])) {
    letters++;
  }
  std::string_view number = decimal_c_digits(text.substr(0, text.size() - letters));
  char last = static_cast<char>(std::tolower(static_cast<unsigned char>(text.back())));
  if (letters <= 1) {
    result += number;
  } else if (letters == 2 && (text[text.size() - 2] | 0x20) == 'l' && (last == 'i' || last == 'u')) {
    result += number;
    result += last == 'i' ? "ll" : "ull";
  } else {
    return unable(compiler, expression, "macro:suffix", result);
  }
  return result;
}

/// Floating text in lower case without its f and d suffix letters.
std::string& float_append(Token* token, std::string& result) {
  for (char character : token->value()) {
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    if (lower != 'f' && lower != 'd') {
      result += lower;
    }
  }
  return result;
}

/// name@Type: the C name of the typed name.
std::string& typed_name_append(Compiler& compiler, Expression expression, std::string& result) {
  Binary_Expression* binary = expression->binary;
  if (binary->operator_->lexeme != Lexeme::at_sign) {
    return unable(compiler, expression, "macro:binary", result);
  }
  if (binary->left->kind != Expression_Kind::symbol) {
    return unable(compiler, expression, "macro:no symbol", result);
  }
  Type* type = Expression_type_convert(binary->right, compiler, 0);
  if (type == nullptr) {
    return unable(compiler, expression, "macro:no type", result);
  }
  // What the macro names must exist, or the C that uses it would not compile.
  Token* name = binary->left->symbol;
  if (compiler.type_name_lookup(name->value(), type, name) == nullptr) return result;
  form_append(result, "%s%__%s%", Type::base_name(type), name->value());
  return result;
}

/// Scalar@(x): a C cast of x's macro text.
std::string& bracket_append(Compiler& compiler, Expression expression, std::string& result) {
  Bracket_Expression* bracket = expression->bracket;
  if (bracket->open_bracket->lexeme != Lexeme::type_invoke || bracket->expression1->kind != Expression_Kind::symbol) {
    return unable(compiler, expression, "macro:bracket", result);
  }
  Token* name = bracket->expression1->symbol;
  Type* scalar = compiler.scalar_lookup(name->value());
  if (scalar == nullptr) {
    compiler.log(name, form("%s% is not a scalar conversion", name->value()));
    return result;
  }
  form_append(result, "((%c%)", scalar);
  Expression_macro_evaluate(bracket->expression2, compiler, result);
  result += ')';
  return result;
}

bool is_floating_type(Type* type, Compiler& compiler) {
  return Type::is_float_scalar(Type::simple_create(Type::c_base_name(type, compiler.type_context)));
}

/// Whether C reads the macro text of `expression` as a floating value.
bool is_floating(Expression expression, Compiler& compiler) {
  switch (expression->kind) {
    case Expression_Kind::float_number: return true;
    case Expression_Kind::parenthesis: return is_floating(expression->parenthesis->expression, compiler);
    case Expression_Kind::unary: return is_floating(expression->unary->expression, compiler);
    case Expression_Kind::list:
      for (Expression member : expression->list->expressions()) {
        if (is_floating(member, compiler)) return true;
      }
      return false;
    case Expression_Kind::bracket: {
      Bracket_Expression* bracket = expression->bracket;
      if (bracket->expression1->kind != Expression_Kind::symbol) return false;
      Type* scalar = compiler.scalar_lookup(bracket->expression1->symbol->value());
      return scalar != nullptr && is_floating_type(scalar, compiler);
    }
    case Expression_Kind::binary: {
      Binary_Expression* binary = expression->binary;
      if (binary->operator_->lexeme != Lexeme::at_sign || binary->left->kind != Expression_Kind::symbol ||
          binary->right->kind != Expression_Kind::symbol) {
        return false;
      }
      Typed_Name_Object* object = compiler.type_name_lookup(
          binary->left->symbol->value(), Type::simple_create(binary->right->symbol->value()), nullptr);
      return object != nullptr && object->kind == Typed_Name_Object_Kind::constant &&
             is_floating_type(object->constant->type, compiler);
    }
    default: return false;
  }
}

/// C has no remainder and no bitwise operators of floating values: each
/// floating operand of one is reported at the operator, as in code.
void whole_operands_check(Compiler& compiler, Token* operator_, std::initializer_list<Expression> operands) {
  for (Expression operand : operands) {
    if (is_floating(operand, compiler)) {
      compiler.log(operator_, form("%e% is neither Integer nor Unsigned", operand));
      return;
    }
  }
}

std::string& list_append(Compiler& compiler, Expression expression, std::string& result) {
  List_Expression* list = expression->list;
  // Several values are no one value: in C the comma would keep the last.
  if (!list->operators().empty() && list->operators().back() != nullptr &&
      list->operators().back()->lexeme == Lexeme::comma) {
    return unable(compiler, expression, "macro:comma", result);
  }
  result += '(';
  for (std::size_t index = 0; index < list->expressions().size(); index++) {
    if (index > 0) {
      Token* operator_ = list->operators()[index];
      if (Lexeme_takes_whole_numbers(operator_->lexeme)) {
        whole_operands_check(compiler, operator_, {list->expressions()[index - 1], list->expressions()[index]});
      }
      result += operator_->value();
    }
    Expression_macro_evaluate(list->expressions()[index], compiler, result);
  }
  result += ')';
  return result;
}

}  // namespace

std::string& Expression_macro_evaluate(Expression expression, Compiler& compiler, std::string& result) {
  switch (expression->kind) {
    case Expression_Kind::binary: return typed_name_append(compiler, expression, result);
    case Expression_Kind::bracket: return bracket_append(compiler, expression, result);
    case Expression_Kind::float_number: return float_append(expression->float_number, result);
    case Expression_Kind::list: return list_append(compiler, expression, result);
    case Expression_Kind::number: return number_append(compiler, expression, result);
    case Expression_Kind::parenthesis:
      result += '(';
      Expression_macro_evaluate(expression->parenthesis->expression, compiler, result);
      result += ')';
      return result;
    case Expression_Kind::unary:
      if (expression->unary->operator_->lexeme == Lexeme::not_) {
        whole_operands_check(compiler, expression->unary->operator_, {expression->unary->expression});
      }
      result += '(';
      result += expression->unary->operator_->value();
      Expression_macro_evaluate(expression->unary->expression, compiler, result);
      result += ')';
      return result;
    case Expression_Kind::character: return unable(compiler, expression, "macro:character", result);
    case Expression_Kind::string: return unable(compiler, expression, "macro:string", result);
    case Expression_Kind::symbol: return unable(compiler, expression, "macro:symbol", result);
    case Expression_Kind::error: break;
  }
  return result;
}
