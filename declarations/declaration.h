#pragma once
// What each top-level declaration of a module contributes in each pass.
//
// A pass visits a module's declarations in source order with the compiler's
// `phase` set to the output it builds; every declaration looks at the phase
// and either appends text to the pass's buffer, enters something into the
// compiler's tables, or does nothing. Type definitions and routines have
// handlers of their own (declarations/define*, declarations/routine*); this
// file dispatches to them.
#include <string>
#include <string_view>

struct Collection_Declaration;
struct Compiler;
struct Constant_Declaration;
struct Declaration;
struct Defines_Prefix_Declaration;
struct Error;
struct External_Declaration;
struct External_Named_Declaration;
struct Global_Declaration;
struct Global_Library_Declaration;
struct Include_String_Declaration;
struct Interface_Declaration;
struct Library_Declaration;
struct Load_Declaration;
struct Note;
struct Require_Declaration;
struct Token;
struct Zarn_C_Declaration;

/// What `declaration` contributes in the compiler's current phase. The
/// location label "Declaration" stays on the compiler's location stack for
/// the time of the visit, so that an internal failure names the line.
void Declaration_visit(Declaration declaration, std::string& buffer, Compiler& compiler);

/// Where a declaration stands: a blank line's own token, an error line's
/// first token, else the token that ends the declaration's first line.
Token* Declaration_location_get(Declaration declaration);

// One handler per kind, each driven by `compiler.phase`.

/// A blank line: a blank line in the C file.
void End_Of_Line_visit(Token* end_of_line, std::string& buffer, Compiler& compiler);
/// A comment line: a C comment in the C file.
void Note_visit(Note* note, std::string& buffer, Compiler& compiler);
/// The language version line: nothing.
void Zarn_C_Declaration_visit(Zarn_C_Declaration* declaration, std::string& buffer, Compiler& compiler);
/// A line that did not parse (already reported): nothing.
void Error_visit(Error* error, std::string& buffer, Compiler& compiler);

void Defines_Prefix_Declaration_visit(Defines_Prefix_Declaration* declaration, std::string& buffer, Compiler& compiler);
void Include_String_Declaration_visit(Include_String_Declaration* declaration, std::string& buffer, Compiler& compiler);
void Library_Declaration_visit(Library_Declaration* declaration, std::string& buffer, Compiler& compiler);
void Interface_Declaration_visit(Interface_Declaration* declaration, std::string& buffer, Compiler& compiler);
void Global_Library_Declaration_visit(Global_Library_Declaration* declaration, std::string& buffer, Compiler& compiler);
/// What `library`, `interface` and `global_library` share: exactly one of
/// the three declarations is given (the others are nullptr); `library_name`
/// is the module it names.
void Declaration_library_visit(Library_Declaration* library, Interface_Declaration* interface,
                               Global_Library_Declaration* global_library, std::string_view library_name,
                               std::string& buffer, Compiler& compiler);
void Load_Declaration_visit(Load_Declaration* declaration, std::string& buffer, Compiler& compiler);
void Require_Declaration_visit(Require_Declaration* declaration, std::string& buffer, Compiler& compiler);
void Collection_Declaration_visit(Collection_Declaration* declaration, std::string& buffer, Compiler& compiler);

void External_Declaration_visit(External_Declaration* declaration, std::string& buffer, Compiler& compiler);
void External_Named_Declaration_visit(External_Named_Declaration* declaration, std::string& buffer, Compiler& compiler);
void Global_Declaration_visit(Global_Declaration* declaration, std::string& buffer, Compiler& compiler);
void Constant_Declaration_visit(Constant_Declaration* declaration, std::string& buffer, Compiler& compiler);

/// The include guard of a C header name: upper case, and every character
/// that may not stand in a C identifier made "_" (sys/stat.h: SYS_STAT_H).
/// A header included as "name" is guarded by <guard>_INCLUDED.
std::string include_guard(std::string_view name);
