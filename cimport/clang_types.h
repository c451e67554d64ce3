#pragma once
// C types, as clang sees them, to the Zarn types of an interface.
#include "cimport/clang_api.h"

#include <map>
#include <set>
#include <string>

#include "cimport/clang_library.h"

/// Maps the C types of one library, and gathers in it the structures they
/// name. A type that cannot be mapped is refused with the reason in `why`
/// ("a callback", "a union").
class Type_Mapper {
 public:
  explicit Type_Mapper(C_Library& library) : library_(library) {}

  /// An ordinary identifier the headers declare: no Zarn type, which is
  /// also a C type, may have its name.
  void identifier_add(std::string name) { identifiers_.insert(std::move(name)); }
  /// The Zarn type of untyped pointers and callbacks.
  const std::string& pointer() const { return library_.pointer; }

  /// A number: the Zarn scalar of the same width and signedness.
  bool scalar_map(CXType type, Mapped& mapped, std::string& why);
  /// The type of a parameter.
  bool parameter_map(CXType type, Mapped& mapped, std::string& why);
  /// The type of a result: `void`, a number, a text (copied into a String),
  /// a structure by pointer or by value.
  bool result_map(CXType type, Mapped& mapped, std::string& why);
  /// The structure of `type` (a struct or a typedef of one), added to the
  /// library when first met; its Zarn type, or "" when it has none.
  std::string record_take(CXType type);

 private:
  bool pointer_map(CXType type, Mapped& mapped, std::string& why);
  void members_take(CXCursor definition, std::size_t record);

  C_Library& library_;
  std::set<std::string> identifiers_;
  std::map<std::string, std::size_t> records_;  ///< by clang's identifier of the declaration
};

/// Whether a C type of this kind is a char of some signedness: a pointer to
/// one is a text or a buffer.
bool is_character(CXTypeKind kind);

/// The Zarn name of a parameter: its C name without leading underscores,
/// or aN (N counted from 1) when that is empty or taken by an earlier one.
std::string parameter_name(std::string_view c_name, int index, const C_Routine& routine);
