/*
 * Finds the headers a module's C file must include ahead of its own, by a depth-first walk of the
 * includes on an explicit stack. Each source keeps its header list after the first lookup, so the
 * trees and the source table must be complete by then.
 */
#include "compiler/include_prefix.h"

#include <algorithm>

#include "compiler/compiler.h"
#include "syntax/root.h"

const std::vector<Source*>& headers_named(const Source* source, Compiler& compiler) {
  if (source->headers_found) return source->headers;
  source->headers_found = true;
  for (const File* file : {source->zrc, source->zrg}) {
    if (file == nullptr || file->root == nullptr) continue;
    for (Declaration declaration : file->root->declarations) {
      Token* name = declaration->kind == Declaration_Kind::library          ? declaration->library->name
                    : declaration->kind == Declaration_Kind::interface      ? declaration->interface->name
                    : declaration->kind == Declaration_Kind::global_library ? declaration->global_library->name
                                                                            : nullptr;
      if (name == nullptr) continue;
      // A name not in the table is skipped; a repeated one stays, and the walk passes over it.
      if (Source* named = table_lookup(compiler.source_table, name->value())) source->headers.push_back(named);
    }
  }
  return source->headers;
}

std::vector<Source*> include_prefix(Source* source, Compiler& compiler) {
  /// An include under way: the headers it has still to enter.
  struct Open {
    Source* const* next;
    Source* const* end;
  };
  // The pointers stay valid because a source's list is filled only once.
  auto open_of = [&](const Source* header) {
    const std::vector<Source*>& named = headers_named(header, compiler);
    return Open{named.data(), named.data() + named.size()};
  };
  // A module's C sees the headers of the whole chain of modules after it:
  // a header is told entered by its mark, not looked up.
  const std::uint32_t walk = ++compiler.include_walks;
  source->include_walk = walk;
  std::vector<Open> open{open_of(source)};
  std::vector<Source*> prefix;
  while (!open.empty()) {
    Open& top = open.back();
    if (top.next == top.end) {
      open.pop_back();
      continue;
    }
    Source* header = *top.next++;
    if (header->include_walk == walk) continue;
    header->include_walk = walk;
    // The stack size is the header's depth: in a chain of 40, depths 16 and 32 are taken, then
    // reversed, so 16 finds 32 already included.
    if (open.size() % include_nesting_most == 0) prefix.push_back(header);
    // This may reallocate the stack, so `top` must not be used afterwards.
    open.push_back(open_of(header));
  }
  std::reverse(prefix.begin(), prefix.end());
  return prefix;
}
