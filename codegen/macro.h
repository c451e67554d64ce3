#pragma once
// Constant expressions as the value text of a C macro (#define).
#include <string>

struct Compiler;
struct Expression;

/// Appends the macro text of `expression` to `result` and returns it. A form
/// that has no macro text is reported at the expression.
std::string& Expression_macro_evaluate(Expression* expression, Compiler& compiler, std::string& result);
