#include "compiler/c_text.h"

#include <algorithm>
#include <optional>

#include "base/c_library_names.h"
#include "compiler/compiler.h"

void c_text_check(Token* string, std::string_view what, Compiler& compiler) {
  if (Token::string_convert_quiet(string, compiler).find_first_not_of(" \t") == std::string::npos) {
    compiler.log(string, form("%s% requires C text, not an empty string", what));
  }
}

namespace {

bool is_identifier_character(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') || character == '_';
}

/// Checks the text of `string` with `fits`, after the check for empty text;
/// logs "<what> requires <kind>, not <text>" when it does not fit. An escape
/// whose code is beyond a byte gives C a byte that was not written, so the
/// literal is shown as written.
template <typename Fits>
void c_text_fit_check(Token* string, std::string_view what, std::string_view kind, Fits fits, Compiler& compiler) {
  std::optional<std::string> exact = Token::string_convert_exact(string, compiler);
  if (!exact) {
    compiler.log(string, form("%s% requires %s%, not %s%", what, kind, string->value()));
    return;
  }
  const std::string& text = *exact;
  if (text.find_first_not_of(" \t") == std::string::npos) {
    c_text_check(string, what, compiler);
  } else if (!fits(text)) {
    compiler.log(string, form("%s% requires %s%, not %v%", what, kind, text));
  }
}

}  // namespace

void c_name_check(Token* string, std::string_view what, Compiler& compiler) {
  // A keyword or a macro of the headers (EOF, linux) never names a C object.
  auto fits = [](const std::string& text) {
    return !(text[0] >= '0' && text[0] <= '9') && std::ranges::all_of(text, is_identifier_character) &&
           !is_c_reserved(text);
  };
  c_text_fit_check(string, what, "a C name", fits, compiler);
}

void c_type_check(Token* string, std::string_view what, Compiler& compiler) {
  auto fits = [](const std::string& text) {
    return std::ranges::all_of(text, [](char character) {
      return is_identifier_character(character) || character == ' ' || character == '\t' || character == '*';
    });
  };
  c_text_fit_check(string, what, "a C type name", fits, compiler);
}

void header_name_check(Token* string, Compiler& compiler) {
  std::string name = Token::string_convert_quiet(string, compiler);
  if (name.find_first_not_of(" \t") == std::string::npos) {
    c_text_check(string, "include", compiler);
  } else if (std::ranges::any_of(name, [](char character) {
               return character == '"' || static_cast<unsigned char>(character) < ' ';
             })) {
    compiler.log(string,
                 form("include requires a C header name, not %v%: #include \"...\" ends at a quote or line end", name));
  }
}
