#pragma once
// What the call, list, constant and statement translators share: trace
// lines and the type context of the compiler.
#include <cstdio>
#include <string_view>

#include "compiler/compiler.h"
#include "lexer/form.h"
#include "syntax/expression.h"
#include "syntax/type.h"

/// Writes a trace line to standard error while the compiler is tracing; the
/// text is built only then.
template <typename... Values>
void trace_write(const Compiler& compiler, std::string_view format, const Values&... values) {
  if (compiler.tracing) {
    std::fputs(form(format, values...).c_str(), stderr);
  }
}

/// The scalar and simple-type tables and the message list, as the type
/// operations see them.
inline Type_Context& type_context(Compiler& compiler) { return compiler.type_context; }
