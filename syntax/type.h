#pragma once
// Types as written in source: plain names, parameterized names and routine
// types, and the typed names `name@Type` that name routines and globals.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "lexer/token.h"
#include "syntax/parser.h"

struct Parameterized_Type;
struct Routine_Type;
struct Type_Context;

/// The alternatives of `Type`, in their fixed order.
enum class Type_Kind : std::uint8_t {
#define TYPE_KIND(identifier, name) identifier,
#include "syntax/type_kind.def"
#undef TYPE_KIND
};

/// The name of a type kind ("" for an unknown value).
std::string_view string_convert(Type_Kind kind);

/// A type; nullptr stands for "no type".
struct Type {
  Type_Kind kind = Type_Kind::simple;
  bool replaced = false;  ///< made by substitution in place of a type parameter
  union {
    Parameterized_Type* parameterized;
    Token* simple;  ///< the symbol naming the type
    Routine_Type* routine;
  };

  Type() : simple(nullptr) {}
  static Type* parse(Parser& parser);
  static void traverse(Type* type, Traverser& traverser);

  /// A simple type named by a new symbol token of its own (no file, position 0).
  static Type* simple_create(std::string_view name);
  /// A copy that carries no replaced mark anywhere. It shares the tokens,
  /// and every part that carries no mark: types are never changed once made.
  static Type* copy(Type* type);
  /// Whether the type or any type inside it is `replaced`.
  static bool carries_mark(Type* type);

  /// Orders routine < parameterized < simple, then by names and sub-types;
  /// `replaced` plays no part. No type sorts before every type.
  static int compare(Type* type1, Type* type2);
  static bool equal(Type* type1, Type* type2) { return compare(type1, type2) == 0; }
  /// Consistent with `equal`: sums of the name hashes of the parts.
  static std::uint32_t hash(Type* type);

  /// The name without type arguments; "NONE" for a routine type.
  static std::string_view base_name(Type* type);
  /// The same as an interned name, for tables keyed by it.
  static Name base_key(Type* type);
  /// What a simple type stands for, followed through the simple-type table;
  /// any other type, or a simple type that is no alias, is itself.
  static Type* actual_type(Type* type, const Type_Context& context);
  /// The base name after following simple types to what they stand for.
  static std::string_view c_base_name(Type* type, const Type_Context& context);
  /// Where to report about the type.
  static Token* location_get(Type* type);

  static bool is_parameterized(Type* type);
  static bool is_routine(Type* type);
  /// A simple type in the compiler's scalar table, or an alias of one.
  static bool is_scalar(Type* type, const Type_Context& context);
  static bool is_float_scalar(Type* type);
  static bool is_number_scalar(Type* type, const Type_Context& context);
  /// The scalars that shifts and `~` take: every whole number type.
  static bool is_whole_scalar(Type* type);
  static bool is_logical(Type* type);
  /// Whether substitution put a type argument anywhere into `type`.
  static bool is_replaced(Type* type);
  /// Whether `parameter` is one of the type arguments of `type`.
  static bool is_parameter(Type* parameter, Type* type);

  /// Substitutes type parameters: where `type` mentions a sub-type of
  /// `formal_type`, the sub-type of `actual_type` at the same position takes
  /// its place. Mismatched shapes are reported at `location` and leave
  /// `type` unchanged. `level` indents trace lines.
  static Type* replace(Type* type, Type* formal_type, Type* actual_type, Token* location, std::uint32_t level,
                       Type_Context& context);

  /// The C declaration of the C name `argument_name`, written as it is
  /// ("" for none), with this type;
  /// type parameters of `parameters_type` become "void *".
  static std::string c_type(Type* type, Type* parameters_type, std::string_view argument_name,
                            const Type_Context& context);
  /// The C spelling inside generated calls: replaced parameters are "void *".
  static std::string replaced_c_type(Type* type);
};

/// A name followed by type arguments in brackets: `Array[String]`.
struct Parameterized_Type {
  Token* name = nullptr;
  Token* open_bracket = nullptr;
  Comma_Separated<Type>* sub_types = nullptr;  ///< at least one
  Token* close_bracket = nullptr;

  static Parameterized_Type* parse(Parser& parser);
  static void traverse(Parameterized_Type* type, Traverser& traverser);
  static Parameterized_Type* copy(Parameterized_Type* type);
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
  static Routine_Type* copy(Routine_Type* type);
};

/// `name@Type`: how routines, globals, constants and externals are named.
struct Typed_Name {
  Token* name = nullptr;
  Token* at_sign = nullptr;
  Type* type = nullptr;

  static Typed_Name* parse(Parser& parser);
  static void traverse(Typed_Name* typed_name, Traverser& traverser);

  /// Same name and same base type: `x@Array[String]` equals `x@Array[Integer]`.
  static bool equal(Typed_Name* typed_name1, Typed_Name* typed_name2);
  /// Consistent with `equal`.
  static std::uint32_t hash(Typed_Name* typed_name);
  /// The display of a typed-name table key: "{null@Typed_Name}" for none.
  static void show(Typed_Name* typed_name, std::string& buffer);
};

/// What the operations on types need from the compiler: its scalar and
/// simple-type tables, its message list and its trace switch. The compiler
/// implements it; tests supply small tables of their own.
struct Type_Context {
  /// The scalar type named `name`, or nullptr.
  virtual Type* scalar_lookup(std::string_view name) const = 0;
  /// The type that the simple type named `name` stands for, or nullptr.
  virtual Type* simple_type_lookup(Name name) const = 0;
  /// Logs a message at `location`.
  virtual void log(Token* location, std::string_view text) = 0;
  /// Whether trace lines are wanted.
  virtual bool tracing() const = 0;

  /// Forgets the walks of `Type::actual_type` that read `name`, whose alias
  /// is new or changed; a context whose aliases change calls it.
  void simple_type_changed(std::string_view name);
  /// Where each alias's walk ended, by its name, and every name such a walk
  /// read: a chain of aliases is followed once, not once per use.
  mutable std::unordered_map<std::string_view, Type*> actual_types;
  mutable std::unordered_set<std::string_view> actual_types_read;

  /// The context that `%t%` consults in C mode, where no argument can carry
  /// one; nullptr (the default) means empty tables.
  static Type_Context* installed;

 protected:
  ~Type_Context() = default;
};

/// `%t%`: a type as written; "c" in the directive follows simple types to
/// their C base names, "b" leaves out type arguments. "NO_TYPE" for none.
void f(std::string& out, std::string_view directive, Type* type);
/// `%r%`: a routine type as written.
void f(std::string& out, std::string_view directive, Routine_Type* routine_type);
/// `%t%` of a typed name: "name@Type".
void f(std::string& out, std::string_view directive, Typed_Name* typed_name);
