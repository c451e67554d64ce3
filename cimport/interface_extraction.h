#pragma once
// Interface extraction, the compiler's second mode (-X).
#include <string>

struct Compiler;
struct Messages;

namespace Zarn_C {

/// Reads `interface_extract`.x.h through the C preprocessor of `compiler`'s
/// settings and writes the Zarn interface `interface_extract`.zrc with its C
/// glue `interface_extract`_C.h and _C.c. The exit status: 0, or 1 when the
/// preprocessor failed or a file could not be written.
int framus(const std::string& interface_extract, Compiler& compiler, Messages* messages);

}  // namespace Zarn_C
