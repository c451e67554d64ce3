#pragma once
// What the clauses of one type definition must agree on before any C is
// written for it: the C header gives the type a single form, and the members
// of a structure, of a union and of an enumeration each need names of their
// own.
struct Compiler;
struct Define_Declaration;

/// Logs every clause of `define` that would give the type a second C form
/// (record and variant clauses share one structure and count as one form),
/// and every structure field or variant tag, variant member and enumeration
/// item whose name an earlier one of the same group already has.
void define_clauses_check(Define_Declaration* define, Compiler& compiler);
