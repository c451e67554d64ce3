#include "base/c_library_names.h"

#include <unordered_map>

#include "base/escape.h"

namespace {

/// What a name of the headers is to the C that uses it.
enum class C_Library_Name_Kind {
  declared,    ///< a function
  data,        ///< a type or an object
  written,     ///< a type that generated statements write themselves
  macro,       ///< an object-like macro
  call_macro,  ///< a function-like macro
};

/// Every name of the headers, and its kind.
const std::unordered_map<std::string_view, C_Library_Name_Kind>& c_library_names() {
  static const std::unordered_map<std::string_view, C_Library_Name_Kind> names{
#define C_LIBRARY_NAME(name, kind) {#name, C_Library_Name_Kind::kind},
#include "base/c_library_names.def"
#undef C_LIBRARY_NAME
  };
  return names;
}

bool is_c_library_name_of(std::string_view text, C_Library_Name_Kind kind) {
  auto found = c_library_names().find(text);
  return found != c_library_names().end() && found->second == kind;
}

}  // namespace

bool is_c_library_name(std::string_view text) { return c_library_names().contains(text); }

bool is_c_library_macro(std::string_view text) { return is_c_library_name_of(text, C_Library_Name_Kind::macro); }

bool is_c_library_written(std::string_view text) { return is_c_library_name_of(text, C_Library_Name_Kind::written); }

bool is_c_reserved(std::string_view text) {
  return is_c_keyword(text) || is_c_library_macro(text) || is_c_library_name_of(text, C_Library_Name_Kind::call_macro);
}

bool is_c_implementation_name(std::string_view text) {
  bool reserved_start = text.size() > 1 && text[0] == '_' && (text[1] == '_' || (text[1] >= 'A' && text[1] <= 'Z'));
  return reserved_start && !text.ends_with("___k");
}

bool is_c_renamed(std::string_view text) { return is_c_reserved(text) || is_c_implementation_name(text); }

bool is_c_library_no_function(std::string_view text) {
  return is_c_library_name(text) && !is_c_library_name_of(text, C_Library_Name_Kind::declared) &&
         !is_c_library_name_of(text, C_Library_Name_Kind::call_macro);
}
