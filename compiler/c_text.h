#pragma once
// C text that the source names in a string: a base type, an imported
// structure, a register, a named external. The compiler copies it into the
// header and the C file as it stands, so it has to be there.
#include <string_view>

struct Compiler;
struct Token;

/// Logs "<what> requires C text, not an empty string" at `string` when its
/// contents are empty or only blanks and tabs.
void c_text_check(Token* string, std::string_view what, Compiler& compiler);
/// As c_text_check, and logs at `string` when its contents are no C
/// identifier (the name of a C object), or a C keyword or macro of the
/// headers, or are written with an escape whose code is beyond a byte.
void c_name_check(Token* string, std::string_view what, Compiler& compiler);
/// As c_text_check, and logs at `string` when its contents are not the
/// words and stars of a C type that a typedef can name, or are written
/// with an escape whose code is beyond a byte.
void c_type_check(Token* string, std::string_view what, Compiler& compiler);
/// Logs at `string` when its contents cannot stand between the quotes of a
/// C #include: empty, or holding a quote or a control character.
void header_name_check(Token* string, Compiler& compiler);
