#pragma once
// The prototypes that the C library's headers which a module's C includes
// (through the runtime's header and the libraries' headers) give their
// functions, and the C types of the type names of those headers, the
// runtime's among them, as canonical C spellings.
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

/// The canonical C type, as an argument's, of the headers' type name `name`
/// (`int` for Integer, `unsigned long` for size_t); empty when the headers
/// declare no such type.
std::string_view c_library_type(std::string_view name);
