#pragma once
// A type's name is its C name: the C header declares the type by it, and
// its object routines name their variables after it in lower case. Names
// that C cannot take there are reported at the definition, before any C is
// written.
#include <string_view>

struct Compiler;
struct Define_Declaration;
struct Typed_Name;

/// Logs the name of `define`, and the tag type of each of its variants,
/// when C cannot take it for a type: a C keyword, a name that the C headers
/// of every module declare, or a name in lower case, which the variables
/// that its routines name after it would hide. An external type names C's
/// own type and an alias has no C name of its own: neither is looked at
/// but for keywords.
void define_c_name_check(Define_Declaration* define, Compiler& compiler);

/// What `define`'s own C objects and routines that have no typed name call
/// `name` (T__erase, T__Initialize, T__Initial): "erase routine",
/// "Initialize routine", "initial object"; "" when none does. A routine or
/// global name@T of such a name would be a second C definition of it.
std::string_view define_own_c_name(const Define_Declaration* define, std::string_view name);

/// Logs a routine or global that `typed_name` defines in a program without
/// the runtime's declarations when the runtime's C header, which every
/// module includes, declares its C name (abort@Zarn_C is Zarn_C__abort).
void runtime_header_c_name_check(Typed_Name* typed_name, Compiler& compiler);
