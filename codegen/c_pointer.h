#pragma once
// Which types of the language are pointers in C, which C converts neither
// to nor from a floating value and takes no sign of.

struct Compiler;
struct Type;

/// Whether the C type of values of `type` is a pointer: strings, records,
/// variants, parameterized and routine types, and base types whose C text
/// is one (`base_type "char *"`), under their own names or an alias's.
bool Type_is_c_pointer(Type* type, Compiler& compiler);
