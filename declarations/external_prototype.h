#pragma once
// An external routine that names a function of the C library's headers
// declares it again in its module's header: C accepts that only with the
// headers' own prototype.

struct Compiler;
struct Routine_Declaration;

/// Logs at the routine's name when its `external` clause names a function
/// of the C library's headers that the runtime's and the libraries' headers
/// include, and the prototype that the routine gives it in C is another.
void External_prototype_check(Routine_Declaration* routine, Compiler& compiler);
