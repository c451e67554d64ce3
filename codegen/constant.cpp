#include "codegen/constant.h"

#include "codegen/code_chunk.h"
#include "codegen/constant_value.h"
#include "codegen/declaration_emit.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "syntax/root.h"

namespace {

Code_Chunk* constant_text(Expression expression, Compiler& compiler, std::uint32_t level);

/// Reports why `expression` is no constant.
Code_Chunk* unable(Compiler& compiler, Expression expression, std::string_view reason) {
  compiler.log(Expression::location_get(expression),
               form("Unable to evaluate %e% as a constant (reason: %vs%)", expression, reason));
  return nullptr;
}

bool is_decimal_digits(std::string_view text, std::size_t most) {
  if (text.empty() || text.size() > most) return false;
  for (char character : text) {
    if (character < '0' || character > '9') return false;
  }
  return true;
}

/// The code of the escape between the backslashes of '\escape\', or -1.
int escape_code(std::string_view escape) {
  if (is_decimal_digits(escape, 2)) return std::stoi(std::string(escape));
  if (escape == "n") return 10;
  if (escape == "t") return 9;
  if (escape == "r") return 13;
  return -1;
}

/// 'c' stays as it is; '\escape\' becomes the C octal escape of its code.
/// Codes beyond 127 are written in decimal: C's character constant for one
/// is negative where char is signed, and would match no Character.
Code_Chunk* character_evaluate(Compiler& compiler, Expression expression) {
  std::string_view text = expression->character->value();
  if (text.size() == 3) {
    auto byte = static_cast<unsigned char>(text[1]);
    // A C character constant beyond 127 is negative where char is signed.
    if (byte > 127) return chunk_make(std::to_string(byte), compiler.type_character);
    return chunk_make(std::string(text), compiler.type_character);
  }
  if (text.size() > 4 && text[1] == '\\' && text[text.size() - 2] == '\\') {
    int code = escape_code(text.substr(2, text.size() - 4));
    if (code < 0) {
      // Every other escape group of a character literal (a name such as sq,
      // a longer or hexadecimal code) means what it means in code.
      std::string decoded = Token::string_convert_quiet(expression->character, compiler);
      if (decoded.size() == 1) code = static_cast<unsigned char>(decoded.front());
    }
    if (code < 0) {
      compiler.log(expression->character, form("%e% is not recognized (compiler error?)", expression));
      code = 0;
    }
    if (code > 127) return chunk_make(std::to_string(code), compiler.type_character);
    const char octal[] = {static_cast<char>('0' + ((code >> 6) & 3)), static_cast<char>('0' + ((code >> 3) & 7)),
                          static_cast<char>('0' + (code & 7)), '\0'};
    return chunk_form(compiler.type_character, "'\\%s%'", octal);
  }
  compiler.log(expression->character, form("Unrecognized character constant %e%", expression));
  return chunk_make("0", compiler.type_character);
}

Code_Chunk* float_evaluate(Compiler& compiler, Token* token) {
  std::string_view text = token->value();
  Type* type = compiler.type_double;
  char last = text.empty() ? '\0' : text.back();
  if (last == 'f' || last == 'F') {
    type = compiler.type_float;
    text.remove_suffix(1);
  } else if (last == 'd' || last == 'D') {
    text.remove_suffix(1);
  }
  return chunk_form(type, "((%s%)%s%)", Type::base_name(type), text);
}

/// How deep the value of a constant may be nested, constants naming
/// constants included: each level holds the whole text of the one below,
/// so a long chain would cost time and memory quadratic in its length, and
/// its evaluation the compiler's stack.
constexpr std::uint32_t constant_levels_most = 2000;

/// name@Type: the value of the constant of that typed name.
Code_Chunk* typed_name_evaluate(Compiler& compiler, Expression expression, std::uint32_t level) {
  Binary_Expression* binary = expression->binary;
  if (binary->left->kind != Expression_Kind::symbol) {
    return unable(compiler, expression, "binary:no symbol");
  }
  Type* type = Expression_type_convert(binary->right, compiler, level + 1);
  if (type == nullptr) {
    return unable(compiler, expression, "binary:no type");
  }
  Typed_Name_Object* object = compiler.type_name_lookup(binary->left->symbol->value(), type, binary->operator_);
  if (object == nullptr) {
    return unable(compiler, expression, "binary:no typed_name");
  }
  if (object->kind != Typed_Name_Object_Kind::constant) {
    return unable(compiler, expression, "binary:no constant");
  }
  if (Constant_Declaration_is_circular(object->constant, compiler)) {
    return unable(compiler, expression, "binary:circular");
  }
  if (level > constant_levels_most) {
    return unable(compiler, expression, "binary:nested too deeply");
  }
  return constant_text(object->constant->expression, compiler, level + 1);
}

/// Scalar@(x): x converted to a scalar type.
Code_Chunk* bracket_evaluate(Compiler& compiler, Expression expression, std::uint32_t level) {
  Bracket_Expression* bracket = expression->bracket;
  if (bracket->open_bracket->lexeme != Lexeme::type_invoke || bracket->expression1->kind != Expression_Kind::symbol) {
    return unable(compiler, expression, "bracket");
  }
  Token* name = bracket->expression1->symbol;
  if (compiler.scalar_lookup(name->value()) == nullptr) {
    compiler.log(name, form("%s%@() is not a scalar conversion", name->value()));
    return nullptr;
  }
  Code_Chunk* value = constant_text(bracket->expression2, compiler, level + 1);
  if (value == nullptr) {
    return nullptr;
  }
  // The conversion gives the type it names: a numeric definition's entry in
  // the scalar table is the scalar it is stored as, not the type itself.
  Type* scalar = Type::simple_create(name->value());
  return chunk_form(scalar, "((%c%)(%s%))", scalar, value->code);
}

/// a op b op c: "(a op b op c)", all members of one type.
Code_Chunk* list_evaluate(Compiler& compiler, Expression expression, std::uint32_t level) {
  List_Expression* list = expression->list;
  if (list->expressions().empty()) {
    return unable(compiler, expression, "list:no constant");
  }
  // Several values are no one value: in C the comma would keep the last.
  if (list->operators().back() != nullptr && list->operators().back()->lexeme == Lexeme::comma) {
    return unable(compiler, expression, "list:comma");
  }
  std::string code = "(";
  Type* previous_type = nullptr;
  Expression previous = nullptr;
  for (std::size_t index = 0; index < list->expressions().size(); index++) {
    Expression member = list->expressions()[index];
    Code_Chunk* value = constant_text(member, compiler, level + 1);
    if (value == nullptr) {
      return unable(compiler, expression, "list:no constant");
    }
    if (value->types.size() != 1) {
      return unable(compiler, expression, "list:no type");
    }
    Type* type = value->types[0];
    if (previous != nullptr && !Type::equal(previous_type, type)) {
      compiler.log(Expression::location_get(member),
                   form("Type %t% (%e%) differs from %t% (%e%)", previous_type, previous, type, member));
      return unable(compiler, expression, "list: type diff");
    }
    if (previous != nullptr) {
      form_append(code, " %s% ", list->operators()[index]->value());
    }
    code += value->code;
    previous = member;
    previous_type = previous_type == nullptr ? type : previous_type;
  }
  code += ')';
  return chunk_make(code, previous_type);
}

Code_Chunk* unary_evaluate(Compiler& compiler, Expression expression, std::uint32_t level) {
  Code_Chunk* value = constant_text(expression->unary->expression, compiler, level + 1);
  if (value == nullptr || value->types.size() != 1) {
    return nullptr;
  }
  return chunk_form(value->types[0], "(%s%%s%)", expression->unary->operator_->value(), value->code);
}

/// The C text of a constant expression and its type.
Code_Chunk* constant_text(Expression expression, Compiler& compiler, std::uint32_t level) {
  switch (expression->kind) {
    case Expression_Kind::binary:
      if (expression->binary->operator_->lexeme != Lexeme::at_sign) return nullptr;
      return typed_name_evaluate(compiler, expression, level);
    case Expression_Kind::bracket: return bracket_evaluate(compiler, expression, level);
    case Expression_Kind::character: return character_evaluate(compiler, expression);
    case Expression_Kind::float_number: return float_evaluate(compiler, expression->float_number);
    case Expression_Kind::list: return list_evaluate(compiler, expression, level);
    // Integer constants read as literals in code do, so that a constant of
    // any integer or Logical type serves as a case label of a switch over
    // its type. (A Character suffix c never reaches here: the tokenizer
    // takes it for a digit of a decimal number and reports it.)
    case Expression_Kind::number: return Expression_number_c_emit(expression->number, compiler);
    case Expression_Kind::parenthesis: return constant_text(expression->parenthesis->expression, compiler, level + 1);
    case Expression_Kind::string: return unable(compiler, expression, "string");
    case Expression_Kind::symbol: return unable(compiler, expression, "symbol");
    case Expression_Kind::unary: return unary_evaluate(compiler, expression, level);
    case Expression_Kind::error: break;
  }
  return nullptr;
}

}  // namespace

Code_Chunk* Expression_constant_evaluate(Expression expression, Compiler& compiler, std::uint32_t level) {
  // C rejects a case value, and leaves a value undefined, where the
  // constant's operators or conversions would fail at run time.
  std::optional<Constant_Value> value = Expression_constant_value(expression, compiler);
  Code_Chunk* chunk = constant_text(expression, compiler, level);
  if (chunk != nullptr && value && chunk->types.size() == 1) {
    // Where C would work the text out otherwise, the value is written, as
    // a value of the type the text has.
    if (std::optional<std::string> exact = Expression_constant_text_c_value(expression, chunk->types[0], compiler)) {
      chunk->code = *exact;
    }
  }
  return chunk;
}
