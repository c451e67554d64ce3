#include "compiler/module_visibility.h"

#include <algorithm>

#include "base/form.h"
#include "compiler/compiler.h"
#include "compiler/include_prefix.h"

const Source* Module_Visibility::source_of(const File* file, const Compiler& compiler) {
  if (file == nullptr) return nullptr;
  // Asked after every module is registered and has its companion; modules
  // registered since the last look are mapped on a miss.
  if (auto found = file_sources.find(file); found != file_sources.end()) return found->second;
  if (sources_mapped == compiler.sources.size()) return nullptr;
  for (const Source* source : compiler.sources) {
    for (const File* part : {source->zrc, source->zrg}) {
      if (part != nullptr) file_sources.emplace(part, source);
    }
  }
  sources_mapped = compiler.sources.size();
  auto found = file_sources.find(file);
  return found == file_sources.end() ? nullptr : found->second;
}

bool Module_Visibility::sees(const Source* user, const Source* owner, Compiler& compiler) {
  if (user == owner) return true;
  const std::vector<Source*>& named = headers_named(user, compiler);
  if (std::ranges::find(named, owner) != named.end()) return true;
  if (includers.empty()) {
    for (const Source* source : compiler.sources) {
      for (const Source* header : headers_named(source, compiler)) includers[header].push_back(source);
    }
  }
  auto [entry, added] = seers.try_emplace(owner);
  if (added) {
    // Every module from which the includes lead to the owner's header.
    std::vector<const Source*> open{owner};
    entry->second.insert(owner);
    while (!open.empty()) {
      const Source* header = open.back();
      open.pop_back();
      for (const Source* includer : includers[header]) {
        if (entry->second.insert(includer).second) open.push_back(includer);
      }
    }
  }
  return entry->second.contains(user);
}

bool Module_Visibility::first_report(const Source* user, const Source* owner) {
  return reported.insert(form("%s% %s%", user->base_name, owner->base_name)).second;
}
