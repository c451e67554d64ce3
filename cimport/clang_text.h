#pragma once
// The three files of a full interface of library X: the Zarn module X.zrc
// and its C glue X_C.h and X_C.c. Every routine of the module is a glue
// routine X__f with Zarn types, which converts its arguments, calls f and
// converts what comes back, so C's own declaration of f stays the only one.
#include <string>

#include "cimport/clang_library.h"

/// The first line of every module the full extraction writes: a module
/// that begins with it may be extracted again.
std::string full_interface_mark(const std::string& name);

std::string full_zrc_text(const std::string& name, const C_Library& library);
std::string full_h_text(const std::string& name, const C_Library& library);
std::string full_c_text(const std::string& name, const C_Library& library);
