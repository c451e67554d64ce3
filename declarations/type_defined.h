#pragma once
// Types named by declarations exist, and the C of the module that names them
// sees their definitions: an undefined type, or one of a module whose header
// the module's C does not include, would otherwise surface only as an error
// of the C compiler in the generated header.
struct Compiler;
struct Type;

/// Logs "Type %t% is not defined" at every simple type inside `type` (its
/// type arguments and the argument and result types of routine types
/// included) that is no type argument of `parameters_type`, no scalar and
/// no defined type, and, once for the two modules, every type defined in a
/// module that the module writing it neither is nor reaches through its
/// `library` and `interface` declarations. Nothing is checked in a program
/// without the runtime.
void Type_defined_check(Type* type, Type* parameters_type, Compiler& compiler);

/// The same without the report of undefined types, for declarations that
/// report them in words of their own.
void Type_visible_check(Type* type, Type* parameters_type, Compiler& compiler);
