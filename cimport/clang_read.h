#pragma once
// Reading a library's .x.h with clang into a C_Library.
#include <string>
#include <vector>

#include "cimport/clang_library.h"

/// Parses `header` (the .x.h of the library `name`) as C with `include_directories` (each as -I)
/// and gathers what an interface can offer from the headers it names: the
/// headers the .x.h includes, and the headers those include by a quoted
/// name (the library's own) or under bits/ (the parts of a system header).
/// Types those need come from wherever they are declared. False, with the
/// compiler's errors in `errors` (one line each), when the headers do not
/// compile.
bool library_read(const std::string& name, const std::string& header,
                  const std::vector<std::string>& include_directories, C_Library& library, std::string& errors);
