#include "compiler/include_prefix.h"

#include <algorithm>
#include <unordered_set>

#include "compiler/compiler.h"
#include "syntax/root.h"

const std::vector<Source*>& headers_named(const Source* source, Compiler& compiler) {
  auto [entry, added] = compiler.headers_named.try_emplace(source);
  if (!added) return entry->second;
  for (const File* file : {source->zrc, source->zrg}) {
    if (file == nullptr || file->root == nullptr) continue;
    for (Declaration declaration : file->root->declarations) {
      Token* name = declaration->kind == Declaration_Kind::library          ? declaration->library->name
                    : declaration->kind == Declaration_Kind::interface      ? declaration->interface->name
                    : declaration->kind == Declaration_Kind::global_library ? declaration->global_library->name
                                                                            : nullptr;
      if (name == nullptr) continue;
      if (Source* named = table_lookup(compiler.source_table, name->value())) entry->second.push_back(named);
    }
  }
  return entry->second;
}

std::vector<Source*> include_prefix(Source* source, Compiler& compiler) {
  struct Open {
    const Source* source;
    std::size_t next;  ///< the next header it includes
  };
  std::vector<Open> open{{source, 0}};
  std::unordered_set<const Source*> entered{source};
  std::vector<Source*> prefix;
  while (!open.empty()) {
    Open& top = open.back();
    const std::vector<Source*>& named = headers_named(top.source, compiler);
    if (top.next == named.size()) {
      open.pop_back();
      continue;
    }
    Source* header = named[top.next++];
    if (!entered.insert(header).second) continue;
    if (open.size() % include_nesting_most == 0) prefix.push_back(header);
    open.push_back(Open{header, 0});
  }
  std::reverse(prefix.begin(), prefix.end());
  return prefix;
}
