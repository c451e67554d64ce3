#pragma once
// What the full interface extraction learns from a library's headers, read
// by clang: the functions, structures and constants a Zarn interface can
// offer, each with the way its values cross between Zarn and C.
#include <cstdint>
#include <string>
#include <vector>

/// How a value crosses between its Zarn type and its C type in the glue.
enum class Passing {
  none,       ///< `void`: a routine that returns nothing
  scalar,     ///< a number of the Zarn type of the same width; C converts
  text,       ///< `const char *` (or a byte pointer): the bytes of a String; the null string is NULL
  buffer,     ///< `char *`, `unsigned char *`, `void *`: a String whose bytes C may change
  handle,     ///< a pointer to a structure, or an untyped one: a Zarn type of its own
  structure,  ///< a structure by value: a pointer to a copy
  array,      ///< a pointer to scalars, handles or texts: an Array whose elements go in and come back
};

/// The Zarn and C sides of one C type.
struct Mapped {
  Passing passing = Passing::none;
  std::string zarn;                 ///< the Zarn type: "Integer", "String", "Array[Long_Unsigned]", "Sqlite3"
  std::string c_name;               ///< its C type in the glue: "Integer", "String", "Array", "Sqlite3"
  std::string c_spelling;           ///< the C type itself, for casts and locals ("uLongf", "struct stat *")
  Passing element = Passing::none;  ///< arrays: how each element crosses
  std::string member;               ///< scalar elements: the member of the runtime's word union (xlong_unsigned)
  bool input_only = false;          ///< arrays of a `const` element type: nothing comes back
};

/// A parameter of a function.
struct C_Parameter {
  std::string name;  ///< the Zarn name: the C name without leading underscores, or aN
  Mapped type;
};

/// A function of the library, or a function-like macro used as one.
struct C_Routine {
  std::string name;
  Mapped result;
  std::vector<C_Parameter> parameters;
  bool macro = false;  ///< a function-like macro, not a function
};

/// A field of a structure that the interface reads (and, unless `read_only`, sets).
struct C_Member {
  std::string name;
  Mapped type;
  bool read_only = false;   ///< `const`, or a text C owns
  bool characters = false;  ///< a `char` array: read as a String, up to its first zero byte
};

/// A structure: opaque when the headers do not define it.
struct C_Record {
  std::string zarn;    ///< the Zarn type: the tag (or typedef name) with its first letter in upper case
  std::string c_type;  ///< the C type of the structure: "struct stat", "div_t"
  bool complete = false;
  std::vector<C_Member> members;
};

/// A constant: a numeric or string macro, or an enumeration constant.
struct C_Constant {
  std::string name;   ///< the C name
  std::string zarn;   ///< the Zarn type: Integer, Unsigned, Long_Integer, Long_Unsigned, Double, Float, String
  std::string value;  ///< as the interface comments it; for strings, the text itself
};

/// Something the interface cannot offer, and why; listed under -v.
struct C_Skip {
  std::string where;  ///< "file:line"
  std::string name;
  std::string reason;
};

/// The whole of what one .x.h yields.
struct C_Library {
  std::string pointer;  ///< the Zarn type of C's untyped pointers and callbacks: X_Pointer
  std::vector<C_Routine> routines;
  std::vector<C_Record> records;
  std::vector<C_Constant> constants;
  std::vector<C_Skip> skips;
  std::vector<std::string> loads;  ///< link options named by the .x.h's load lines
  std::vector<std::string> files;  ///< every file the headers read, the .x.h first
  std::uint32_t functions = 0;     ///< the functions the headers declare (taken or skipped)
};
