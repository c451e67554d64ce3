#include "compiler/c_text.h"

#include <algorithm>

#include "compiler/compiler.h"

void c_text_check(Token* string, std::string_view what, Compiler& compiler) {
  if (Token::string_convert_quiet(string, compiler).find_first_not_of(" \t") == std::string::npos) {
    compiler.log(string, form("%s% requires C text, not an empty string", what));
  }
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
