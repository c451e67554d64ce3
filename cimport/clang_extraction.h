#pragma once
// The full interface extraction: a library's .x.h read by clang becomes a
// Zarn module with its C glue, on the command line (-F) or in a build,
// where a module named by `library` or `interface` that has no module file
// but a .x.h is extracted, and extracted again when its headers change.
#include <string>
#include <string_view>

struct Compiler;

/// -F name: writes name.zrc, name_C.h and name_C.c into the current
/// directory from name.x.h, found along the search directories. The exit
/// status: 0, or 1 when the headers do not compile or a file cannot be written.
int interface_full_extract(Compiler& compiler, const std::string& name);

/// Before the module `base_name` is looked up: when no search directory
/// holds its module file but one holds `base_name`.x.h, or when the module
/// file in the current directory is one this extraction wrote and a file
/// it was made from has changed since, extracts it into the current
/// directory. "" when there was nothing to do or it worked; otherwise what
/// went wrong, as a message.
std::string interface_module_make(Compiler& compiler, std::string_view base_name);
