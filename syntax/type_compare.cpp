// Ordering, equality and hashing of types and typed names, for the
// compiler's tables.
#include "syntax/type.h"
#include "syntax/type_items.h"

namespace {

/// Routine types sort first, then parameterized, then simple.
int kind_rank(Type_Kind kind) {
  switch (kind) {
    case Type_Kind::routine: return 0;
    case Type_Kind::parameterized: return 1;
    case Type_Kind::simple: break;
  }
  return 2;
}

// Text comparison may return any integer, so results are reduced to -1, 0 or 1: for -7 this is 0 -
// 1 = -1.
int sign(int value) { return (value > 0) - (value < 0); }

/// Item by item up to the shorter list, then by count.
int compare_lists(const Comma_Separated<Type>* list1, const Comma_Separated<Type>* list2) {
  // A list that was never made compares as an empty one.
  return Comma_Separated<Type>::compare(type_list(list1), type_list(list2), Type::compare);
}

/// The sum of the byte values, as tokens hash their text.
std::uint32_t string_hash(std::string_view text) {
  std::uint32_t hash = 0;
  // Read as unsigned, so bytes above 127 add the same amount whether or not char is signed. Letter
  // order has no effect: "ab" and "ba" both give 97 + 98 = 195.
  for (unsigned char byte : text) hash += byte;
  return hash;
}

std::uint32_t hash_list(const Comma_Separated<Type>* list) {
  return Comma_Separated<Type>::hash(type_list(list), Type::hash);
}

}  // namespace

// Null sorts before every type, and two nulls are equal. The replaced mark takes no part, so a
// marked copy compares equal to its unmarked original.
int Type::compare(Type* type1, Type* type2) {
  if (type1 == nullptr || type2 == nullptr) return (type1 != nullptr) - (type2 != nullptr);
  if (type1->kind != type2->kind) return sign(kind_rank(type1->kind) - kind_rank(type2->kind));
  switch (type1->kind) {
    case Type_Kind::simple:
      // The same name settles equality without comparing text; the text is needed only for the
      // order.
      if (type1->simple->name == type2->simple->name) return 0;
      return sign(type1->simple->value().compare(type2->simple->value()));
    case Type_Kind::parameterized: {
      Parameterized_Type* parameterized1 = type1->parameterized;
      Parameterized_Type* parameterized2 = type2->parameterized;
      // The name decides first, so Array[Byte] and Array[Integer] get as far as their arguments,
      // where Byte sorts first.
      if (int result = sign(parameterized1->name->value().compare(parameterized2->name->value())); result != 0) {
        return result;
      }
      return compare_lists(parameterized1->sub_types, parameterized2->sub_types);
    }
    case Type_Kind::routine: break;
  }
  if (int result = compare_lists(type1->routine->return_types, type2->routine->return_types); result != 0) {
    return result;
  }
  return compare_lists(type1->routine->takes_types, type2->routine->takes_types);
}

// Types that compare equal must hash alike, so marks are left out here too. Sums ignore position:
// [A <= B] and [B <= A] share a hash, and compare tells them apart.
std::uint32_t Type::hash(Type* type) {
  if (type == nullptr) return 0;
  switch (type->kind) {
    case Type_Kind::simple: return Token::hash(type->simple);
    case Type_Kind::parameterized:
      return Token::hash(type->parameterized->name) + hash_list(type->parameterized->sub_types);
    case Type_Kind::routine: break;
  }
  return hash_list(type->routine->return_types) + hash_list(type->routine->takes_types);
}

// Only the base name of the type counts: x@Array[Byte] equals x@Array[Integer].
bool Typed_Name::equal(Typed_Name* typed_name1, Typed_Name* typed_name2) {
  if (typed_name1 == nullptr || typed_name2 == nullptr) return typed_name1 == typed_name2;
  return typed_name1->name->name == typed_name2->name->name &&
         Type::base_key(typed_name1->type) == Type::base_key(typed_name2->type);
}

std::uint32_t Typed_Name::hash(Typed_Name* typed_name) {
  if (typed_name == nullptr) return 0;
  // Built from the base name alone, because equal ignores type arguments; hashing them would give
  // equal typed names different hashes.
  return Token::hash(typed_name->name) + string_hash(Type::base_name(typed_name->type));
}
