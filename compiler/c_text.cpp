#include "compiler/c_text.h"

#include "compiler/compiler.h"

void c_text_check(Token* string, std::string_view what, Compiler& compiler) {
  if (Token::string_convert_quiet(string, compiler).find_first_not_of(" \t") == std::string::npos) {
    compiler.log(string, form("%s% requires C text, not an empty string", what));
  }
}
