#pragma once
// Code chunks: what translating an expression gives back, the C text of the
// expression together with the types of the values it yields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/constant_value.h"

struct Compiler;
class Expression;
struct Type;
struct Typed_Name;

/// The C text of an expression and the types it yields: one for an ordinary
/// value, one per member of a comma list, none for a call of a routine that
/// returns nothing and after an error. nullptr stands for "no code".
struct Code_Chunk {
  std::vector<Type*> types;    ///< the types of the values the text yields, in order
  std::string code;            ///< the C text
  bool contains_call = false;  ///< the text calls a routine (operand lists evaluate such members first)
  /// For a text of numbers, named constants, conversions and their
  /// operators alone, which C works out itself, the value they stand for.
  std::optional<Constant_Value> value;
  /// For the typed name of a cast routine, the type it casts to: such a
  /// routine has no C function, and a call of it is a C cast.
  Type* scalar_cast = nullptr;

  /// An empty chunk: no types, no code, no call. It lives until the next
  /// `Code_Chunk_release_all`: a chunk is a value on its way through the translation
  /// of one routine, and nothing keeps one beyond that.
  static Code_Chunk* create();

  void string_append(std::string_view text) { code += text; }
  void character_append(char character) { code += character; }
  void decimal_append(std::uint32_t number);
  void space_append() { code += ' '; }
  /// Appends the code of `from`, and its call mark; its types stay behind.
  void chunk_append(const Code_Chunk* from);
  /// Appends the C name of `name@Type`: the type's base name, "__", the name.
  void typed_name_append(Typed_Name* typed_name);
  void type_append(Type* type) { types.push_back(type); }
  void types_append(const std::vector<Type*>& more_types);

  /// The chunk's single type. No chunk gives no type silently; a chunk
  /// with any other number of types is reported at `expression`.
  static Type* type(const Code_Chunk* chunk, Expression expression, Compiler& compiler);
};

/// `%c%`: the code. With the letter x, "{ code <[types]> }", the form trace
/// lines show; "{?? <>}" for no chunk.
void f(std::string& out, std::string_view directive, Code_Chunk* chunk);

/// Ends every code chunk made so far, their memory kept for the chunks made
/// next; called when a routine has been written, so that a large module
/// does not keep the chunks of all its routines.
void Code_Chunk_release_all();
