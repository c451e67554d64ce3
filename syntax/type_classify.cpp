// Names, locations and classifications of types.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "base/arena.h"
#include "syntax/type.h"
#include "syntax/type_items.h"

// While this is null, type printing uses a context that resolves no names, so aliases print as
// written.
Type_Context* Type_Context::installed = nullptr;

namespace {

// Indexed by the numeric value of Type_Kind, so the entries must follow the order of the
// enumerators. A fourth entry would not compile, and a missing one would leave an empty name at
// the end.
constexpr std::array<std::string_view, 3> kind_names = {
#define TYPE_KIND(identifier, name) name,
#include "syntax/type_kind.def"
#undef TYPE_KIND
};

bool is_simple(Type* type) { return type != nullptr && type->kind == Type_Kind::simple; }

bool named_one_of(Type* type, std::initializer_list<std::string_view> names) {
  return is_simple(type) && std::find(names.begin(), names.end(), type->simple->value()) != names.end();
}

}  // namespace

std::string_view string_convert(Type_Kind kind) {
  auto index = static_cast<std::size_t>(kind);
  // A value outside the table yields empty text instead of a read past its end.
  return index < kind_names.size() ? kind_names[index] : std::string_view();
}

Type* Type::simple_create(std::string_view name) {
  // Caches of the type tables may name the type and its token, so they
  // last; the token's interned name keeps a copy of the caller's text.
  Arena_Lasting_Scope lasting;
  // The kind keeps its default, which must be simple, as other methods choose the member to read
  // by it.
  auto* type = arena_new<Type>();
  type->simple = Token::create(nullptr, 0, Lexeme::symbol, name);
  return type;
}

std::string_view Type::base_name(Type* type) {
  if (type == nullptr) return "";
  switch (type->kind) {
    case Type_Kind::parameterized: return type->parameterized->name->value();
    case Type_Kind::simple: return type->simple->value();
    case Type_Kind::routine: break;
  }
  return "NONE";
}

// Follows the same cases as base_name: a null type has the empty key, and all routine types share
// the key "NONE". Typed_Name compares by this key but hashes by base_name, so the two must keep
// agreeing.
Name Type::base_key(Type* type) {
  if (type != nullptr) {
    switch (type->kind) {
      case Type_Kind::parameterized: return type->parameterized->name->name;
      case Type_Kind::simple: return type->simple->name;
      case Type_Kind::routine: break;
    }
  }
  static const Name none = Name::intern("NONE");
  return type == nullptr ? Name{} : none;
}

Token* Type::location_get(Type* type) {
  if (type == nullptr) return nullptr;
  switch (type->kind) {
    case Type_Kind::parameterized: return type->parameterized->name;
    case Type_Kind::simple: return type->simple;
    case Type_Kind::routine: break;
  }
  // A routine type has no name token, so its opening bracket marks the place.
  return type->routine->open_bracket;
}

bool Type::is_parameterized(Type* type) { return type != nullptr && type->kind == Type_Kind::parameterized; }

bool Type::is_routine(Type* type) { return type != nullptr && type->kind == Type_Kind::routine; }

// Only simple types qualify. The type's own name is tried first, and its definitions are followed
// only if that lookup fails.
bool Type::is_scalar(Type* type, const Type_Context& context) {
  // An alias counts as the type it stands for, whether or not its own name
  // has been registered as a scalar yet.
  return is_simple(type) && (context.scalar_lookup(type->simple->value()) != nullptr ||
                             context.scalar_lookup(c_base_name(type, context)) != nullptr);
}

// Compares the name as written. There is no context to follow definitions with, so an alias of
// Double gives false unless the caller passes the type it stands for.
bool Type::is_float_scalar(Type* type) { return named_one_of(type, {"Double", "Float", "Quad"}); }

// Beyond the listed names, whatever the context knows as a scalar counts too, aliases included.
bool Type::is_number_scalar(Type* type, const Type_Context& context) {
  return named_one_of(type, {"Byte", "Character", "Double", "Integer", "Long_Integer", "Long_Unsigned", "Float", "Quad",
                             "Short", "Unsigned"}) ||
         is_scalar(type, context);
}

bool Type::is_whole_scalar(Type* type) {
  return named_one_of(type, {"Byte", "Character", "Integer", "Long_Integer", "Long_Unsigned", "Short", "Unsigned"});
}

bool Type::is_logical(Type* type) { return named_one_of(type, {"Logical"}); }

// Looks for marks at any depth of the type. Unlike carries_mark, it does not read the mark on a
// routine type itself, only those within its results and arguments.
bool Type::is_replaced(Type* type) {
  if (type == nullptr) return false;
  auto any_replaced = [](const Comma_Separated<Type>* list) {
    return std::ranges::any_of(type_items(list), Type::is_replaced);
  };
  switch (type->kind) {
    // A parameterized type that stands where a parameter was is replaced
    // as a whole: it travels as a word.
    case Type_Kind::parameterized: return type->replaced || any_replaced(type->parameterized->sub_types);
    case Type_Kind::simple: return type->replaced;
    case Type_Kind::routine: break;
  }
  return any_replaced(type->routine->return_types) || any_replaced(type->routine->takes_types);
}

// Here `type` is the parameterized type whose arguments are searched: with Array[Element], Element
// gives true and String false. A null or other kind of `type` has no parameters and gives false.
bool Type::is_parameter(Type* parameter, Type* type) {
  return is_parameterized(type) && std::ranges::any_of(type_items(type->parameterized->sub_types),
                                                       [parameter](Type* sub) { return equal(sub, parameter); });
}
