#pragma once
// The three files interface extraction writes for a C library X: the Zarn
// interface X.zrc, and the C glue it refers to, X_C.h and X_C.c.
#include <string>
#include <string_view>
#include <vector>

#include "cimport/c_declaration.h"

struct Define_Line;

/// A structure of the interface: its Zarn type, the variable that names one
/// in the glue (the type in lower case), and the plain fields it accesses.
struct Interface_Structure {
  C_Struct* declaration;
  std::string type;
  std::string variable;
  std::vector<C_Field2*> fields;  ///< arrays, and fields of a type the interface lacks, are not accessed
  bool assignable = true;         ///< no `const` member, nor one in a structure it holds: C copies it with `=`
};

/// What the library's header declares, as far as the interface takes it.
struct Interface {
  std::string name;                             ///< the library's name, as given to -X
  std::string lower_name;                       ///< the name in lower case: the prefix of the macro constants
  std::vector<Interface_Structure> structures;  ///< those whose Zarn name does not begin with "_"
  std::vector<C_Function> functions;            ///< those of no type the interface lacks
  std::vector<Define_Line*> macros;             ///< in name order; none whose name begins with "_"

  /// The interface of library `name` from its declarations (`root` may be
  /// nullptr: nothing was declared) and its numeric macros in name order.
  static Interface create(std::string_view name, C_Root* root, const std::vector<Define_Line*>& macros);
  /// The structure whose Zarn type is `type`, or nullptr.
  const Interface_Structure* structure_find(std::string_view type) const;
};

/// The Zarn module: the structures as external types, the functions as
/// external routines, accessors of the plain fields, the macros as constants.
std::string interface_zrc_text(const Interface& interface);
/// The glue header: the library's own header, the runtime's, and a pointer
/// typedef per structure.
std::string interface_h_text(const Interface& interface);
/// The glue C file: per structure its null object, allocation, the macro
/// globals with the Initialize routine that sets them, and field accessors;
/// then the routines that stand between Zarn and the functions whose C
/// types are not those of their Zarn types.
std::string interface_c_text(const Interface& interface);
