#pragma once
// Helpers shared by the translators of expressions and statements: trace
// lines, new chunks, the trace frame of binary translators, and records named
// twice.
#include <cstdio>
#include <string_view>

#include "base/form.h"
#include "codegen/code_chunk.h"
#include "codegen/expression_emit.h"
#include "compiler/compiler.h"
#include "syntax/expression.h"
#include "syntax/type.h"

/// Writes a trace line to standard error while the compiler traces.
template <typename... Values>
void emit_trace(Compiler& compiler, std::string_view format, const Values&... values) {
  if (compiler.tracing) {
    std::fputs(form(format, values...).c_str(), stderr);
  }
}

/// A chunk of `code` with `type` (none for nullptr).
inline Code_Chunk* chunk_make(std::string_view code, Type* type) {
  Code_Chunk* chunk = Code_Chunk::create();
  chunk->code.append(code);
  if (type != nullptr) {
    chunk->type_append(type);
  }
  return chunk;
}

/// A chunk with `type` (none for nullptr) whose code is `format` with
/// `values`, written straight into the chunk's text.
template <typename... Values>
Code_Chunk* chunk_form(Type* type, std::string_view format, const Values&... values) {
  Code_Chunk* chunk = chunk_make("", type);
  form_append(chunk->code, format, values...);
  return chunk;
}

/// Appends an operand's C text after an operator's: a space between them
/// where C would read the two as one token ("- -x" is no decrement "--x").
inline void operand_append(std::string& code, std::string_view operand) {
  if (!code.empty() && !operand.empty() && code.back() == operand.front() &&
      (operand.front() == '-' || operand.front() == '+')) {
    code += ' ';
  }
  code += operand;
}

/// The unsigned type of a signed integer type's width ("" for any other
/// type): signed arithmetic goes through it, where it wraps in two's
/// complement, instead of overflowing as C leaves undefined.
inline std::string_view wrapping_unsigned(Type* type, Compiler& compiler) {
  std::string_view name = Type::c_base_name(type, compiler.type_context);
  if (name == "Integer") return "Unsigned";
  if (name == "Long_Integer") return "Long_Unsigned";
  return "";
}

/// The names a binary translator writes in its entry and exit trace lines,
/// and whether the exit line shows the chunk in expanded form.
struct Binary_Trace {
  std::string_view entry;
  std::string_view exit;
  bool expanded = false;
};

/// Runs `translate(left, right)` on the operands without their parentheses,
/// between the entry and exit trace lines of `names`.
template <typename Translate>
Code_Chunk* binary_traced(const Binary_Trace& names, Binary_Expression* binary, Compiler& compiler, std::uint32_t level,
                          Translate&& translate) {
  Expression left = Expression_parenthesis_remove(binary->left);
  Expression right = Expression_parenthesis_remove(binary->right);
  std::string_view operator_text = binary->operator_->value();
  emit_trace(compiler, "%p%=>%s%(%e% %s% %e%)\n", level, names.entry, left, operator_text, right);
  Code_Chunk* chunk = translate(left, right);
  emit_trace(compiler, names.expanded ? "%p%<=%s%(%e% %s% %e%) => %x%\n" : "%p%<=%s%(%e% %s% %e%)=>%c%\n", level,
             names.exit, left, operator_text, right, chunk);
  return chunk;
}

/// The C text of a record that a variant access names twice (the tag test,
/// then the member): a record whose text calls a routine is evaluated once,
/// into a temporary, so that the call is made once.
struct Record_Twice {
  std::string first;  ///< where the record is named first
  std::string again;  ///< where it is named again
};

Record_Twice record_twice(Code_Chunk* record, Type* record_type, Compiler& compiler);

/// A variant member's declared type as the instance `record_type` sees it:
/// the type parameters of a generic variant replaced by the instance's
/// types, as a record field's are.
inline Type* variant_member_type(Type* declared_type, Type* variant_type, Type* record_type, Token* location,
                                 std::uint32_t level, Compiler& compiler) {
  if (!Type::is_parameterized(variant_type)) {
    return declared_type;
  }
  return Type::replace(declared_type, variant_type, record_type, location, level, compiler.type_context);
}
