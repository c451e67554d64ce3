#pragma once
// The three files interface extraction writes for a C library X: the Zarn
// interface X.zrc, and the C glue it refers to, X_C.h and X_C.c.
#include <string>
#include <string_view>
#include <vector>

struct C_Extern;
struct C_Root;
struct C_Struct;
struct Define_Line;

/// What the library's header declares, as far as the interface takes it.
struct Interface {
  std::string name;                   ///< the library's name, as given to -X
  std::string lower_name;             ///< the name in lower case: the prefix of the macro constants
  std::vector<C_Struct*> structures;  ///< those whose Zarn name does not begin with "_"
  std::vector<C_Extern*> functions;
  std::vector<Define_Line*> macros;   ///< in name order; none whose name begins with "_"

  /// The interface of library `name` from its declarations (`root` may be
  /// nullptr: nothing was declared) and its numeric macros in name order.
  static Interface create(std::string_view name, C_Root* root, const std::vector<Define_Line*>& macros);
};

/// The Zarn module: the structures as external types, the functions as
/// external routines, accessors of the plain fields, the macros as constants.
std::string interface_zrc_text(const Interface& interface);
/// The glue header: the library's own header, the runtime's, and a pointer
/// typedef per structure.
std::string interface_h_text(const Interface& interface);
/// The glue C file: per structure its null object, allocation, the macro
/// globals with the Initialize routine that sets them, and field accessors.
std::string interface_c_text(const Interface& interface);
