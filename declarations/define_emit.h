#pragma once
// The writers of a type definition's text, one per pass that produces text;
// `Define_Declaration_visit` picks the one of the compiler's current phase.
#include <string>

struct Compiler;
struct Define_Declaration;

/// The header's enumerations and typedefs (pass h_typedefs_emit); the typedef
/// of a numeric alias goes to the compiler's `other_typedefs` instead.
void Define_Declaration_h_typedefs_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler);
/// Reports the record fields and variant members whose routine types have
/// more than one result, which C cannot spell; before any C is written.
void Define_Declaration_members_check(Define_Declaration* define, Compiler& compiler);
/// The header's structure of a record or variant (pass h_structs_emit).
void Define_Declaration_h_structs_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler);
/// The header's declarations of the objects and object routines (pass h_externs_emit).
void Define_Declaration_h_externs_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler);
/// Whether the C file defines the definition's `new` routine: only objects
/// are allocated, so no value type (enumeration, alias, scalar, C base type,
/// registers) nor a type defined in C gets one here.
bool Define_Declaration_has_new(const Define_Declaration* define);
/// The C file's objects and object routines (pass c_defines_emit).
void Define_Declaration_c_defines_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler);
/// The declarations in the language's own syntax that make the objects and
/// routines callable, then the routines of a `generate` clause (pass generate_emit).
void Define_Declaration_generate_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler);
/// The routines the definition's `generate` clause names, in its order
/// (the parser generator).
void Define_Declaration_generated_routines_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler);
/// The routine `parse@NAME` in the language's own syntax.
void Define_Declaration_parse_generate(Define_Declaration* define, std::string& buffer, Compiler& compiler);
/// The routine `traverse@NAME` in the language's own syntax.
void Define_Declaration_traverse_generate(Define_Declaration* define, std::string& buffer, Compiler& compiler);
