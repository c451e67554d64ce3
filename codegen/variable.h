#pragma once
// The arguments, locals and temporaries of the routine being translated.
#include <cstdint>
#include <string>
#include <string_view>

struct Type;

/// The level of a local that is not defined in the current scope.
constexpr std::uint32_t level_out_of_scope = 0xFFFFFFFFu;

/// One argument, local or temporary.
struct Variable {
  std::string name;
  std::string c_name;  ///< the name as C code reads it, in its declaration and every use
  Type* type = nullptr;
  /// 0 for an argument; the block level at which a local was last defined;
  /// `level_out_of_scope` while it is not defined in the current scope.
  std::uint32_t level = level_out_of_scope;
};
