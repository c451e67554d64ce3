#pragma once
// Types named by declarations exist: an undefined one would otherwise
// surface only as an error of the C compiler in the generated header.
struct Compiler;
struct Type;

/// Logs "Type %t% is not defined" at every simple type inside `type` (its
/// type arguments and the argument and result types of routine types
/// included) that is no type argument of `parameters_type`, no scalar and
/// no defined type. Nothing is checked in a program without the runtime.
void Type_defined_check(Type* type, Type* parameters_type, Compiler& compiler);
