#pragma once
// What the statement translators share.
#include <string>
#include <string_view>
#include <vector>

#include "codegen/code_chunk.h"

struct Compiler;
struct Expression;
struct Statement;

/// One block deeper: every statement of `statements` in order.
void Statement_block_visit(const std::vector<Statement*>& statements, std::string& buffer, Compiler& compiler);

/// The C text of a condition. Its type is not checked, but it must have a
/// value: a call of a routine that returns nothing is reported.
std::string_view condition_code(Expression* condition, Compiler& compiler);

/// The C text of a chunk; none for no chunk (after an error).
inline std::string_view chunk_code(const Code_Chunk* chunk) {
  return chunk == nullptr ? std::string_view() : std::string_view(chunk->code);
}

/// Appends a comment line holding `text`, indented, as "/* text" and
/// `closing`. A "*/" inside the text would end the C comment early, so it
/// is written "* /".
void comment_append(std::string& buffer, Compiler& compiler, std::string_view text, std::string_view closing);
