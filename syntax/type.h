#pragma once
// Types as written in source: plain names, parameterized names and routine
// types, and the typed names `name@Type` that name routines and globals.
#include <cstdint>

#include "lexer/token.h"
#include "syntax/parser.h"

struct Parameterized_Type;
struct Routine_Type;

#define TYPE_KIND(identifier, name) identifier,
/// The alternatives of `Type`, in their fixed order.
enum class Type_Kind : std::uint8_t {
  TYPE_KIND(parameterized, "parameterized")
  TYPE_KIND(simple, "simple")
  TYPE_KIND(routine, "routine")
};
#undef TYPE_KIND

/// A type; nullptr stands for "no type".
struct Type {
  Type_Kind kind = Type_Kind::simple;
  union {
    Parameterized_Type* parameterized;
    Token* simple;  ///< the symbol naming the type
    Routine_Type* routine;
  };
  bool replaced = false;  ///< made by substitution in place of a type parameter

  Type() : simple(nullptr) {}
  static Type* parse(Parser& parser);
  static void traverse(Type* type, Traverser& traverser);
};

/// A name followed by type arguments in brackets: `Array[String]`.
struct Parameterized_Type {
  Token* name = nullptr;
  Token* open_bracket = nullptr;
  Comma_Separated<Type>* sub_types = nullptr;  ///< at least one
  Token* close_bracket = nullptr;

  static Parameterized_Type* parse(Parser& parser);
  static void traverse(Parameterized_Type* type, Traverser& traverser);
};

/// A routine type: `[results <= arguments]`, either list possibly empty.
struct Routine_Type {
  Token* open_bracket = nullptr;
  Comma_Separated<Type>* return_types = nullptr;
  Token* less_than_or_equal = nullptr;
  Comma_Separated<Type>* takes_types = nullptr;
  Token* close_bracket = nullptr;

  static Routine_Type* parse(Parser& parser);
  static void traverse(Routine_Type* type, Traverser& traverser);
};

/// `name@Type`: how routines, globals, constants and externals are named.
struct Typed_Name {
  Token* name = nullptr;
  Token* at_sign = nullptr;
  Type* type = nullptr;

  static Typed_Name* parse(Parser& parser);
  static void traverse(Typed_Name* typed_name, Traverser& traverser);
};
