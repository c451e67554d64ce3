#pragma once
// Type definitions: what a `define` declaration contributes in every pass
// (its C types, its objects and object routines, the generated declarations
// in the language's own syntax, and the parse and traverse routines of a
// `generate` clause), and the queries that expression translation asks of it.
//
// A definition may hold clauses of several kinds; every routine here looks at
// all its clauses in order.
#include <string>
#include <string_view>

struct Compiler;
struct Define_Declaration;
struct Generate_Clause;
struct Type;
struct Variant_Clause;

/// What `define` contributes in the compiler's current phase: an entry in the
/// compiler's lists or tables, or text appended to `buffer`.
void Define_Declaration_visit(Define_Declaration* define, std::string& buffer, Compiler& compiler);

// Kinds of definition: each holds when at least one clause has that kind.

/// An `enumeration` or `enumeration_prefix` clause.
bool Define_Declaration_is_enumeration(const Define_Declaration* define);
bool Define_Declaration_is_record(const Define_Declaration* define);
bool Define_Declaration_is_variant(const Define_Declaration* define);
bool Define_Declaration_is_record_import(const Define_Declaration* define);
bool Define_Declaration_is_registers(const Define_Declaration* define);
/// A `simple` or `simple_numeric` clause.
bool Define_Declaration_is_simple(const Define_Declaration* define);
bool Define_Declaration_is_simple_numeric(const Define_Declaration* define);
bool Define_Declaration_is_external(const Define_Declaration* define);
bool Define_Declaration_is_base_type(const Define_Declaration* define);

/// The first `generate` clause, or nullptr.
Generate_Clause* Define_Declaration_generate(const Define_Declaration* define);

// Lookups by name; the first clause that has the name decides.

/// The type of an imported field, a variant's tag or a record field; nullptr if none.
Type* Define_Declaration_record_field_type(const Define_Declaration* define, std::string_view field_name);
/// The C member name of the same: an imported field's C name, else the name
/// itself; "" if none.
std::string_view Define_Declaration_record_field_name(const Define_Declaration* define, std::string_view field_name);
/// The type of a variant member; nullptr if none.
Type* Define_Declaration_variant_field_type(const Define_Declaration* define, std::string_view field_name);
/// The variant clause that has a member of that name; nullptr if none.
Variant_Clause* Define_Declaration_variant_lookup(const Define_Declaration* define, std::string_view field_name);
/// The C name of the register bit `name`; "" if none.
std::string Define_Declaration_register_bit_name(const Define_Declaration* define, std::string_view name,
                                                 Compiler& compiler);
/// The C name of the register byte `name`; "" if none.
std::string Define_Declaration_register_byte_name(const Define_Declaration* define, std::string_view name,
                                                  Compiler& compiler);
/// The C name of the byte that the bit `name` belongs to: the last byte
/// declared before it; "" if no byte comes before it or there is no such bit.
std::string Define_Declaration_register_bit_byte_name(const Define_Declaration* define, std::string_view name,
                                                      Compiler& compiler);
