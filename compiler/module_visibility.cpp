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

namespace {

/// Adds to `seen`, which holds the modules to start from, every module from
/// which the includes lead to the header of one of them.
void includers_close(std::vector<const Source*> open, std::unordered_set<const Source*>& seen,
                     std::unordered_map<const Source*, std::vector<const Source*>>& includers) {
  while (!open.empty()) {
    const Source* header = open.back();
    open.pop_back();
    for (const Source* includer : includers[header]) {
      if (seen.insert(includer).second) open.push_back(includer);
    }
  }
}

/// Whether the module's own tree or companion has an `include` declaration.
bool has_c_include(const Source* source) {
  for (const File* file : {source->zrc, source->zrg}) {
    if (file == nullptr || file->root == nullptr) continue;
    for (Declaration declaration : file->root->declarations) {
      if (declaration->kind == Declaration_Kind::include_string) return true;
    }
  }
  return false;
}

}  // namespace

void Module_Visibility::includers_find(Compiler& compiler) {
  if (includers_found) return;
  includers_found = true;
  for (const Source* source : compiler.sources) {
    for (const Source* header : headers_named(source, compiler)) includers[header].push_back(source);
  }
}

bool Module_Visibility::sees(const Source* user, const Source* owner, Compiler& compiler) {
  if (user == owner) return true;
  const std::vector<Source*>& named = headers_named(user, compiler);
  if (std::ranges::find(named, owner) != named.end()) return true;
  includers_find(compiler);
  auto [entry, added] = seers.try_emplace(owner);
  if (added) {
    entry->second.insert(owner);
    includers_close({owner}, entry->second, includers);
  }
  return entry->second.contains(user);
}

bool Module_Visibility::sees_c_include(const Source* user, Compiler& compiler) {
  if (!include_seers_found) {
    includers_find(compiler);
    std::vector<const Source*> open;
    for (const Source* source : compiler.sources) {
      if (has_c_include(source) && include_seers.insert(source).second) open.push_back(source);
    }
    includers_close(std::move(open), include_seers, includers);
    include_seers_found = true;
  }
  return include_seers.contains(user);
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
