#pragma once
// Scalars under other names: what an alias or a numeric definition stands
// for, as far as C is concerned.

#include <string_view>

struct Type;
struct Type_Context;

/// Whether `type` is a floating scalar, or stands for one: an alias stands
/// for what it names, and a numeric definition for its scalar. C passes and
/// switches over such values differently from words and integers.
bool is_floating(Type* type, const Type_Context& context);

/// The member of the runtime's CAST union, through which scalars become
/// words, that has the C type of values of the scalar `type`; empty when it
/// has none: a `base_type` scalar is a C type of its own.
std::string_view cast_member(Type* type, const Type_Context& context);
