#pragma once
// The prototypes that the C headers included by every module whose C
// includes the runtime's header give their functions, and the C types of the
// types that the runtime's header declares, as canonical C spellings.
#include <string_view>

/// A function's prototype: its result type and its argument types,
/// separated by ", " ("" for none, "..." last for a variable list).
struct C_Library_Prototype {
  std::string_view result;
  std::string_view arguments;
};

/// The prototype that the headers give the function `name`; nullptr when
/// they declare no function of that name.
const C_Library_Prototype* c_library_prototype(std::string_view name);

/// The canonical C type, as an argument's, of the runtime header's type
/// `name` (`int` for Integer); empty when the header declares no such type.
std::string_view c_library_type(std::string_view name);
