#include "codegen/code_chunk.h"

#include <deque>

#include "base/form.h"
#include "compiler/compiler.h"
#include "syntax/expression.h"
#include "syntax/type.h"

namespace {

/// Every chunk made so far (a deque keeps their addresses), the first
/// `live_count` of them in use since the last release. A released chunk is
/// made again in place, so that its text and types keep the memory they grew:
/// the chunks of one routine are mostly the size of those of the one before.
std::deque<Code_Chunk> chunks;
std::size_t live_count = 0;

}  // namespace

Code_Chunk* Code_Chunk::create() {
  if (live_count == chunks.size()) {
    live_count++;
    return &chunks.emplace_back();
  }
  Code_Chunk& chunk = chunks[live_count++];
  chunk.types.clear();
  chunk.code.clear();
  chunk.contains_call = false;
  chunk.value.reset();
  chunk.scalar_cast = nullptr;
  return &chunk;
}

void Code_Chunk_release_all() { live_count = 0; }

void Code_Chunk::decimal_append(std::uint32_t number) { code += std::to_string(number); }

void Code_Chunk::chunk_append(const Code_Chunk* from) {
  code += from->code;
  contains_call = contains_call || from->contains_call;
}

void Code_Chunk::typed_name_append(Typed_Name* typed_name) {
  code += Type::base_name(typed_name->type);
  code += "__";
  code += typed_name->name->value();
}

void Code_Chunk::types_append(const std::vector<Type*>& more_types) {
  types.insert(types.end(), more_types.begin(), more_types.end());
}

Type* Code_Chunk::type(const Code_Chunk* chunk, Expression expression, Compiler& compiler) {
  if (chunk == nullptr) {
    return nullptr;
  }
  if (chunk->types.size() != 1) {
    compiler.log(Expression::location_get(expression),
                 form("Expression %e% evaluates to %d% types", expression, chunk->types.size()));
    return nullptr;
  }
  return chunk->types.front();
}

void f(std::string& out, std::string_view directive, Code_Chunk* chunk) {
  if (!directive_has(directive, 'x')) {
    if (chunk != nullptr) {
      out += chunk->code;
    }
    return;
  }
  if (chunk == nullptr) {
    out += "{?? <>}";
    return;
  }
  form_append(out, "{ %s% <[", chunk->code);
  for (std::size_t index = 0; index < chunk->types.size(); index++) {
    form_append(out, index == 0 ? "%t%" : ", %t%", chunk->types[index]);
  }
  out += "]> }";
}
