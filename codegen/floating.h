#pragma once
// Floating types under other names.

struct Type;
struct Type_Context;

/// Whether `type` is a floating scalar, or stands for one: an alias stands
/// for what it names, and a numeric definition for its scalar. C passes and
/// switches over such values differently from words and integers.
bool is_floating(Type* type, const Type_Context& context);
