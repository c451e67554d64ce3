// Interface extraction (-X name): the C preprocessor reads name.x.h, the C
// declarations and numeric macros it yields become a Zarn interface and its
// C glue.
#include <cstdio>

#include "cimport/c_declaration.h"
#include "cimport/interface_text.h"
#include "compiler/compiler.h"
#include "compiler/define_extraction.h"
#include "compiler/output_file.h"
#include "driver/driver.h"
#include "driver/shell.h"
#include "lexer/form.h"

namespace {

bool is_structure_token(const Token* token) {
  return token->lexeme == Lexeme::open_indent || token->lexeme == Lexeme::close_indent ||
         token->lexeme == Lexeme::end_of_line;
}

/// The header's C declarations: the preprocessed text without line markers,
/// its tokens without the structure tokens of indentation and line ends.
C_Root* declarations_read(Compiler& compiler, const Options& options, const std::string& header,
                          Messages* messages) {
  std::string command = form("%s% -E %s% | grep -v '#'", options.compiler_executable, shell_quote(header));
  std::vector<Token*>& all = output_tokenize(compiler, header, shell_read(command));
  auto* tokens = arena_new<std::vector<Token*>>();
  for (Token* token : all) {
    if (!is_structure_token(token)) tokens->push_back(token);
  }
  Parser* parser = Parser::create(messages);
  parser->tokens = tokens;
  parser->index = 0;
  return C_Root::parse(*parser);
}

/// Shows the tokens around each token whose reading logged a message, the
/// offending one at [-1]; neighbours beyond the listing are left out.
void token_contexts_write(const std::vector<Token*>& tokens, const std::vector<std::uint32_t>& grown) {
  struct Neighbour {
    int offset;
    std::string_view label;
  };
  constexpr Neighbour neighbours[] = {{-2, "[-2]:%v%"}, {-1, "[-1]:%v%"}, {0, "[0]:%v%"}, {1, "[+1]%v%"}};
  for (std::uint32_t past : grown) {
    std::string line;
    for (const Neighbour& neighbour : neighbours) {
      long long position = static_cast<long long>(past) + neighbour.offset;
      if (position < 0 || position >= static_cast<long long>(tokens.size())) continue;
      if (!line.empty()) line += ' ';
      form_append(line, neighbour.label, tokens[static_cast<std::size_t>(position)]);
    }
    std::fputs((line + "\n").c_str(), stderr);
  }
}

/// The header's numeric macros in name order.
std::vector<Define_Line*> macros_read(Compiler& compiler, const Options& options, const std::string& header) {
  std::string preprocess = form("%s% -dM -E %s% -I. %s%", options.compiler_executable, options.search_options,
                                shell_quote(header));
  std::vector<std::uint32_t> grown;
  std::vector<Token*>& tokens =
      output_tokenize(compiler, header, shell_read(define_listing_command(preprocess)), &grown);
  token_contexts_write(tokens, grown);
  return define_lines_sorted(tokens);
}

}  // namespace

int Zarn_C::framus(const std::string& interface_extract, Compiler& compiler, Options* options,
                   Messages* messages) {
  std::string header = interface_extract + ".x.h";
  C_Root* root = declarations_read(compiler, *options, header, messages);
  Interface interface = Interface::create(interface_extract, root, macros_read(compiler, *options, header));
  if (!text_write(interface_extract + ".zrc", interface_zrc_text(interface))) return 1;
  if (!text_write(interface_extract + "_C.h", interface_h_text(interface))) return 1;
  if (!text_write(interface_extract + "_C.c", interface_c_text(interface))) return 1;
  return 0;
}
