#include "compiler/module_visibility.h"

#include <algorithm>

#include "base/form.h"
#include "compiler/compiler.h"
#include "compiler/include_prefix.h"
#include "syntax/root.h"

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

namespace {

/// Logs at `location` that what `what()` names is declared by the header of
/// `owner`, unless the C there sees that header or the pair was told. The
/// text is made only then: most uses are seen.
template <typename What>
void unseen_report(const Source* owner, Token* location, What what, Compiler& compiler) {
  Module_Visibility& visibility = compiler.visibility;
  const Source* user = visibility.source_of(location->file(), compiler);
  if (user == nullptr || owner == nullptr || visibility.sees(user, owner, compiler) ||
      !visibility.first_report(user, owner)) {
    return;
  }
  compiler.log(location, form("%s% module %s%, which this module does not name (library %s%)", what(), owner->base_name,
                              owner->base_name));
}

}  // namespace

void type_visibility_check(Type* type, Define_Declaration* define, Token* location, Compiler& compiler) {
  std::string_view c_name = Type::c_base_name(type, compiler.type_context);
  if (c_name != Type::base_name(type)) define = table_lookup(compiler.define_table, c_name);
  if (location == nullptr || define == nullptr || define->define == nullptr) return;
  const Source* owner = compiler.visibility.source_of(define->define->file(), compiler);
  unseen_report(
      owner, location, [c_name] { return form("Type %s% is defined in", c_name); }, compiler);
}

void type_visibility_check(Type* type, Token* location, Compiler& compiler) {
  if (Type::is_routine(type)) return;
  if (Define_Declaration* define =
          table_lookup(compiler.define_table, Type::c_base_name(type, compiler.type_context))) {
    type_visibility_check(type, define, location, compiler);
  }
}

void typed_name_visibility_check(Typed_Name* typed_name, const Typed_Name_Object* object, Token* declared_at,
                                 Token* location, Compiler& compiler) {
  Module_Visibility& visibility = compiler.visibility;
  const Source* user = visibility.source_of(location->file(), compiler);
  if (user == nullptr) return;
  // Another module may declare it the same way.
  for (const File* file : visibility.others_declaring(object)) {
    const Source* other = visibility.source_of(file, compiler);
    if (other != nullptr && visibility.sees(user, other, compiler)) return;
  }
  const Source* owner = visibility.source_of(declared_at->file(), compiler);
  unseen_report(
      owner, location, [typed_name] { return form("%t% is declared in", typed_name); }, compiler);
}
