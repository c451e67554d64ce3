#include "codegen/line_directive.h"

#include "base/escape.h"
#include "compiler/compiler.h"
#include "lexer/file.h"
#include "lexer/token.h"

void line_directive_append(std::string& buffer, Compiler& compiler, Token* location) {
  if (!compiler.options->line_directives || location == nullptr || location->file == nullptr) return;
  const File& file = *location->file;
  std::string path = file.directory.empty() || file.directory == "." ? file.name : file.directory + '/' + file.name;
  form_append(buffer, "#line %d% \"", Token::line_number_get(location));
  for (char character : path) c_character_append(buffer, static_cast<unsigned char>(character));
  buffer += "\"\n";
}
