#pragma once
// A numeric value taken from a C #define line.
#include <string>

/// One extracted #define value.
struct Define_Data {
  std::string old_name;   ///< the C macro name
  std::string new_name;   ///< the Zarn name
  std::string value;      ///< the text of the macro's number, as the preprocessor wrote it
  std::string type_name;  ///< the Zarn type the value belongs to; "" for enumeration items
};
