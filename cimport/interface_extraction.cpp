// Interface extraction (-X name): the C preprocessor reads name.x.h, the C
// declarations and numeric macros it yields become a Zarn interface and its
// C glue.
#include "cimport/interface_extraction.h"

#include <cstdio>

#include "base/form.h"
#include "base/shell.h"
#include "cimport/c_declaration.h"
#include "cimport/files_replace.h"
#include "cimport/interface_text.h"
#include "compiler/compiler.h"
#include "compiler/macro_listing.h"

namespace {

bool is_structure_token(const Token* token) {
  return token->lexeme == Lexeme::open_indent || token->lexeme == Lexeme::close_indent ||
         token->lexeme == Lexeme::end_of_line;
}

/// Runs the preprocessor command `preprocess` piped through `filter`; when
/// the preprocessor fails (no header, a header it rejects), says so.
bool preprocessed_read(std::string_view preprocess, std::string_view filter, const std::string& header,
                       std::string& output) {
  if (shell_pipe_read(preprocess, filter, output)) return true;
  std::fputs(form("Can not preprocess %v% file\n", header).c_str(), stderr);
  return false;
}

/// The header's C declarations: the preprocessed text without line markers,
/// its tokens without the structure tokens of indentation and line ends.
/// False when the preprocessor fails.
bool declarations_read(Compiler& compiler, const Settings& settings, const std::string& header, Messages* messages,
                       C_Root*& root) {
  std::string text;
  std::string preprocess = form("%s% -E %s%", settings.compiler_executable, shell_quote(header));
  if (!preprocessed_read(preprocess, "grep -v '#'", header, text)) return false;
  std::vector<Token*>& all = output_tokenize(compiler, header, std::move(text));
  auto* tokens = arena_new<std::vector<Token*>>();
  for (Token* token : all) {
    if (!is_structure_token(token)) tokens->push_back(token);
  }
  Parser* parser = Parser::create(messages);
  parser->tokens = tokens;
  parser->index = 0;
  root = C_Root::parse(*parser);
  return true;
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

/// The header's numeric macros in name order. False when the preprocessor fails.
bool macros_read(Compiler& compiler, const Settings& settings, const std::string& header,
                 std::vector<Define_Line*>& macros) {
  std::string listing;
  std::string preprocess =
      form("%s% -dM -E %s% -I. %s%", settings.compiler_executable, settings.search_options, shell_quote(header));
  if (!preprocessed_read(preprocess, define_listing_filter(), header, listing)) return false;
  std::vector<std::uint32_t> grown;
  std::vector<Token*>& tokens = output_tokenize(compiler, header, std::move(listing), &grown);
  token_contexts_write(tokens, grown);
  macros = define_lines_sorted(tokens);
  return true;
}

}  // namespace

int Zarn_C::framus(const std::string& interface_extract, Compiler& compiler, Messages* messages) {
  std::string header = interface_extract + ".x.h";
  // Nothing is written unless both preprocessor runs succeed, and the three
  // files are written together or not at all.
  C_Root* root = nullptr;
  std::vector<Define_Line*> macros;
  if (!declarations_read(compiler, *compiler.settings, header, messages, root) ||
      !macros_read(compiler, *compiler.settings, header, macros)) {
    return 1;
  }
  Interface interface = Interface::create(interface_extract, root, std::move(macros));
  bool written = files_replace({{interface_extract + ".zrc", interface_zrc_text(interface)},
                                {interface_extract + "_C.h", interface_h_text(interface)},
                                {interface_extract + "_C.c", interface_c_text(interface)}});
  return written ? 0 : 1;
}
