#pragma once
// What the clauses of type definitions must agree on before any C is
// written for them: the C header gives a type a single form, the members of
// a structure, of a union and of an enumeration each need names of their
// own, the C texts they name are not empty, and aliases end in a type.
struct Compiler;
struct Define_Declaration;

/// Logs every clause of `define` that would give the type a second C form
/// (record and variant clauses share one structure and count as one form),
/// and every structure field or variant tag, variant member and enumeration
/// item whose name an earlier one of the same group already has, and every
/// empty C text of a base type, an imported structure or a register.
void define_clauses_check(Define_Declaration* define, Compiler& compiler);

/// Logs, in the order of the definitions, every `simple` definition whose
/// chain of aliases comes back to it: its C name would stand for no type.
/// Needs every definition registered; linear in their number.
void define_aliases_check(Compiler& compiler);
