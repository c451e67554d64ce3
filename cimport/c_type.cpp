// C types as Zarn types: the hand-written part of the C declaration grammar.
#include <string>
#include <string_view>

#include "base/arena.h"
#include "cimport/c_declaration.h"

namespace {

/// The token `offset` places after the current one, when it is a symbol.
Token* symbol_at(const Parser& parser, std::uint32_t offset) {
  Token* token = (*parser.tokens)[parser.index + offset];
  return token->lexeme == Lexeme::symbol ? token : nullptr;
}

/// The Zarn types of the plain C words, and how the C words stand to them
/// (a Character is an unsigned int in C).
struct Word_Type {
  std::string_view word;
  std::string_view type;
  C_Form form;
};
constexpr Word_Type word_types[] = {
    {"int", "Integer", C_Form::same}, {"void", "", C_Form::same},         {"char", "Character", C_Form::converted},
    {"float", "Float", C_Form::same}, {"double", "Double", C_Form::same},
};

/// `unsigned` with the symbol after it, if any: `unsigned char` is a
/// Character, every other form an Unsigned, an unsigned int in C.
void unsigned_type(const Parser& parser, std::uint32_t& offset, C_Type& type) {
  type.type = "Unsigned";
  Token* next = symbol_at(parser, offset);
  if (next == nullptr) return;
  offset += 1;
  if (next->value() == "char") type.type = "Character";
  if (next->value() != "int") type.form = C_Form::converted;
}

/// `struct X`, and a `*` after it: the structure's pointer type, X with its
/// first letter in upper case; without the `*` the structure itself, and
/// after `const` a pointer that C converts. False when no symbol follows
/// `struct`.
bool struct_type(const Parser& parser, std::uint32_t& offset, bool constant, C_Type& type) {
  Token* name = symbol_at(parser, offset);
  if (name == nullptr) return false;
  offset += 1;
  type.type = name->value();
  if (type.type[0] >= 'a' && type.type[0] <= 'z') type.type[0] = static_cast<char>(type.type[0] - 'a' + 'A');
  if ((*parser.tokens)[parser.index + offset]->lexeme == Lexeme::multiply) {
    offset += 1;
    type.form = constant ? C_Form::converted : C_Form::same;
    type.constant = false;
  } else {
    type.form = C_Form::structure;
  }
  return true;
}

/// A typedef name seen before; false when `word` is none.
bool typedef_type(const Parser& parser, std::string_view word, C_Type& type) {
  auto typedef_name = parser.c_typedefs.find(std::string(word));
  if (typedef_name == parser.c_typedefs.end()) return false;
  type.type = typedef_name->second;
  auto form = parser.c_typedef_forms.find(std::string(word));
  if (form != parser.c_typedef_forms.end()) type.form = static_cast<C_Form>(form->second);
  return true;
}

/// The type the word at `offset` begins; false when it names none.
bool word_type(const Parser& parser, std::uint32_t& offset, bool constant, C_Type& type) {
  std::string_view word = symbol_at(parser, offset)->value();
  offset += 1;
  type.constant = constant;
  if (word == "unsigned") {
    unsigned_type(parser, offset, type);
    return true;
  }
  if (word == "struct") return struct_type(parser, offset, constant, type);
  for (const Word_Type& word_type : word_types) {
    if (word == word_type.word) {
      type.type = word_type.type;
      type.form = word_type.form;
      return true;
    }
  }
  return typedef_type(parser, word, type);
}

}  // namespace

C_Type* C_Type::parse(Parser& parser) {
  // Every look-ahead stops at the end-of-file token, which is no symbol.
  std::uint32_t offset = 0;
  if (symbol_at(parser, offset) == nullptr) return nullptr;
  for (std::string_view word = symbol_at(parser, offset)->value(); word == "const" || word == "__const";
       word = symbol_at(parser, offset)->value()) {
    offset += 1;
    if (symbol_at(parser, offset) == nullptr) return nullptr;
  }
  C_Type type;
  if (!word_type(parser, offset, offset > 0, type)) return nullptr;
  parser.index += offset;
  return arena_new<C_Type>(std::move(type));
}

void C_Type::typedef_record(Parser& parser, std::string_view name, const C_Type& type) {
  parser.c_typedefs[std::string(name)] = type.type;
  if (type.form == C_Form::same) {
    parser.c_typedef_forms.erase(std::string(name));
  } else {
    parser.c_typedef_forms[std::string(name)] = static_cast<std::uint8_t>(type.form);
  }
}

void C_Type::traverse(C_Type*, Traverser&) {}
