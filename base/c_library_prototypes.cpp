/*
 * Answers lookups by name from two hash tables filled from one definition list, which is included
 * once for each table with the other kind of entry expanding to nothing. A table is built at the
 * first lookup in it and stays unchanged until exit, so a prototype pointer handed out keeps
 * pointing at a live entry.
 */
#include "base/c_library_prototypes.h"

#include <unordered_map>

namespace {

const std::unordered_map<std::string_view, C_Library_Prototype>& prototypes() {
  static const std::unordered_map<std::string_view, C_Library_Prototype> table{
#define C_LIBRARY_PROTOTYPE(name, result, arguments) {#name, {result, arguments}},
#define C_LIBRARY_TYPE(name, type)
#include "base/c_library_prototypes.def"
#undef C_LIBRARY_TYPE
#undef C_LIBRARY_PROTOTYPE
  };
  return table;
}

const std::unordered_map<std::string_view, std::string_view>& types() {
  static const std::unordered_map<std::string_view, std::string_view> table{
#define C_LIBRARY_PROTOTYPE(name, result, arguments)
#define C_LIBRARY_TYPE(name, type) {#name, type},
#include "base/c_library_prototypes.def"
#undef C_LIBRARY_TYPE
#undef C_LIBRARY_PROTOTYPE
  };
  return table;
}

}  // namespace

const C_Library_Prototype* c_library_prototype(std::string_view name) {
  auto found = prototypes().find(name);
  return found == prototypes().end() ? nullptr : &found->second;
}

std::string_view c_library_type(std::string_view name) {
  auto found = types().find(name);
  return found == types().end() ? std::string_view() : found->second;
}
