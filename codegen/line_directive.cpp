/*
 * Renders a token's place as one `#line` text and weaves it into C text already written; nested
 * statements must have inserted theirs first, since existing directives are kept.
 */
#include "codegen/line_directive.h"

#include <string_view>

#include "base/escape.h"
#include "compiler/compiler.h"
#include "lexer/file.h"
#include "lexer/token.h"

void line_directive_append(std::string& buffer, Compiler& compiler, Token* location) {
  if (!compiler.settings->line_directives || location == nullptr || location->file() == nullptr) return;
  const File& file = *location->file();
  // Directory `lib` and name `a` give `lib/a`; an empty directory or `.` gives just `a`.
  std::string path = file.directory.empty() || file.directory == "." ? file.name : file.directory + '/' + file.name;
  form_append(buffer, "#line %d% \"", Token::line_number_get(location));
  for (char character : path) c_character_append(buffer, static_cast<unsigned char>(character));
  buffer += "\"\n";
}

void line_directives_insert(std::string& buffer, std::size_t start, Compiler& compiler, Token* location) {
  if (!compiler.settings->line_directives || start >= buffer.size()) return;
  std::string directive;
  line_directive_append(directive, compiler, location);
  if (directive.empty()) return;
  std::string text;
  bool directed = false;
  // `rest` views `buffer`, so the result grows in `text` and `buffer` stays untouched until the
  // loop ends.
  std::string_view rest = std::string_view(buffer).substr(start);
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
    rest.remove_prefix(line.size());
    bool is_directive = line.starts_with("#line ");
    if (!is_directive && !directed && line != "\n") text += directive;
    text += line;
    // A directive covers one line only: after `#line`, `x;`, `y;`, just `y;` gets a new one. A
    // blank line uses it up too.
    directed = is_directive;
  }
  buffer.replace(start, std::string::npos, text);
}
