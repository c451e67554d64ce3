// C types as Zarn types: the hand-written part of the C declaration grammar.
#include <string>
#include <string_view>

#include "cimport/c_declaration.h"
#include "lexer/arena.h"

namespace {

/// The token `offset` places after the current one, when it is a symbol.
Token* symbol_at(const Parser& parser, std::uint32_t offset) {
  Token* token = (*parser.tokens)[parser.index + offset];
  return token->lexeme == Lexeme::symbol ? token : nullptr;
}

/// The Zarn types of the plain C words.
struct Word_Type {
  std::string_view word;
  std::string_view type;
};
constexpr Word_Type word_types[] = {
    {"int", "Integer"}, {"void", ""}, {"char", "Character"}, {"float", "Float"}, {"double", "Double"},
};

/// `unsigned` with the symbol after it, if any: `unsigned char` is a
/// Character, every other form an Unsigned.
std::string unsigned_type(const Parser& parser, std::uint32_t& offset) {
  Token* next = symbol_at(parser, offset);
  if (next == nullptr) return "Unsigned";
  offset += 1;
  return next->value == "char" ? "Character" : "Unsigned";
}

/// `struct X`, and a `*` after it: the structure's pointer type, X with its
/// first letter in upper case. False when no symbol follows `struct`.
bool struct_type(const Parser& parser, std::uint32_t& offset, std::string& type) {
  Token* name = symbol_at(parser, offset);
  if (name == nullptr) return false;
  offset += 1;
  type = name->value;
  if (type[0] >= 'a' && type[0] <= 'z') type[0] = static_cast<char>(type[0] - 'a' + 'A');
  if ((*parser.tokens)[parser.index + offset]->lexeme == Lexeme::multiply) offset += 1;
  return true;
}

/// The type the word at `offset` begins; false when it names none.
bool word_type(const Parser& parser, std::uint32_t& offset, std::string& type) {
  std::string_view word = symbol_at(parser, offset)->value;
  offset += 1;
  if (word == "unsigned") {
    type = unsigned_type(parser, offset);
    return true;
  }
  if (word == "struct") return struct_type(parser, offset, type);
  for (const Word_Type& word_type : word_types) {
    if (word == word_type.word) {
      type = word_type.type;
      return true;
    }
  }
  auto typedef_name = parser.c_typedefs.find(std::string(word));
  if (typedef_name == parser.c_typedefs.end()) return false;
  type = typedef_name->second;
  return true;
}

}  // namespace

C_Type* C_Type::parse(Parser& parser) {
  // Every look-ahead stops at the end-of-file token, which is no symbol.
  std::uint32_t offset = 0;
  if (symbol_at(parser, offset) == nullptr) return nullptr;
  for (std::string_view word = symbol_at(parser, offset)->value; word == "const" || word == "__const";
       word = symbol_at(parser, offset)->value) {
    offset += 1;
    if (symbol_at(parser, offset) == nullptr) return nullptr;
  }
  std::string type;
  if (!word_type(parser, offset, type)) return nullptr;
  parser.index += offset;
  auto* c_type = arena_new<C_Type>();
  c_type->type = std::move(type);
  return c_type;
}

void C_Type::traverse(C_Type*, Traverser&) {}
