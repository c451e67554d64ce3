#include "base/c_library_names.h"

#include <unordered_map>

#include "base/escape.h"

namespace {

/// Every name of the headers, and whether it is a macro.
const std::unordered_map<std::string_view, bool>& c_library_names() {
  static const std::unordered_map<std::string_view, bool> names{
#define C_LIBRARY_NAME(name, is_macro) {#name, is_macro},
#include "base/c_library_names.def"
#undef C_LIBRARY_NAME
  };
  return names;
}

}  // namespace

bool is_c_library_name(std::string_view text) { return c_library_names().contains(text); }

bool is_c_library_macro(std::string_view text) {
  auto found = c_library_names().find(text);
  return found != c_library_names().end() && found->second;
}

bool is_c_reserved(std::string_view text) { return is_c_keyword(text) || is_c_library_macro(text); }
