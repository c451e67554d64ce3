// The parser core: the parser itself, tokens, keywords, error recovery and
// comment lines.
#include "syntax/parser.h"

#include <algorithm>
#include <vector>

#include "base/arena.h"
#include "base/fail.h"
#include "base/form.h"
#include "lexer/file.h"
#include "lexer/messages.h"
#include "syntax/grammar_engine.h"
#include "syntax/root.h"

Parser* Parser::create(Messages* messages) {
  auto* parser = arena_new<Parser>();
  parser->messages = messages;
  parser->token_start = Token::create(nullptr, 0, Lexeme::start, "");
  parser->token_end = Token::create(nullptr, 0, Lexeme::end, "");
  return parser;
}

Root* Parser::parse(const std::vector<Token*>& list) {
  ZRCC_ASSERT(!list.empty());
  tokens = &list;
  index = 0;
  depth = 0;
  depth_reported = false;
  return Root::parse(*this);
}

void Parser::file_parse(File* file) {
  file->root = parse(file->tokens);
  tokens = nullptr;
  std::vector<Token*>().swap(file->tokens);
}

void Parser::parse_append(Root* root, const std::vector<Token*>& list) {
  Root* more = parse(list);
  if (more != nullptr) {
    std::vector<Declaration> all(root->declarations.begin(), root->declarations.end());
    all.insert(all.end(), more->declarations.begin(), more->declarations.end());
    root->declarations = node_list_make(all);
  }
}

Root* Parser::two_parse(const std::vector<Token*>& zrc_tokens, const std::vector<Token*>& zrg_tokens) {
  ZRCC_ASSERT(!zrc_tokens.empty() && !zrg_tokens.empty());
  if (zrg_tokens.size() == 1) {
    return parse(zrc_tokens);
  }
  // The trees keep pointing into the list, so it lives as long as they do.
  auto* both = arena_new<std::vector<Token*>>(zrc_tokens.begin(), zrc_tokens.end() - 1);
  both->insert(both->end(), zrg_tokens.begin(), zrg_tokens.end());
  return parse(*both);
}

bool Parser::nesting_enter() {
  if (depth == depth_limit) {
    if (!depth_reported) {
      messages->log(current(), form("Nested too deeply (more than %d% levels)", depth_limit));
      depth_reported = true;
    }
    return false;
  }
  depth += 1;
  return true;
}

Token* Token::parse(Parser& parser, Lexeme lexeme) {
  Token* token = parser.current();
  if (token->lexeme != lexeme) {
    return nullptr;
  }
  parser.index += 1;
  return token;
}

void Token::traverse(Token* token, Traverser& traverser) {
  if (traverser.outline != nullptr) {
    grammar::outline_token(traverser, token);
  } else if (traverser.buffer != nullptr) {
    traverser.buffer->append(token->white_space());
    traverser.buffer->append(token->value());
  }
  traverser.tokens.push_back(token);
}

Token* Keyword::parse(Parser& parser, std::string_view match) {
  Token* token = parser.current();
  if (token->lexeme != Lexeme::symbol || token->value() != match) {
    return nullptr;
  }
  parser.index += 1;
  return token;
}

namespace {

/// Logs "Could not parse '...'" at `location`, quoting the skipped tokens
/// with one blank for the white space before each.
void could_not_parse(Parser& parser, Token* location, std::span<Token* const> skipped) {
  std::string& text = parser.temporary;
  text.clear();
  for (Token* token : skipped) {
    if (token->white_size() != 0) {
      text += ' ';
    }
    text += token->value();
  }
  parser.messages->log(location, form("Could not parse '%s%'", text));
}

/// Appends the block that starts at `index` (an `open_indent`) up to and
/// including its matching `close_indent`.
void block_skip(Parser& parser, std::vector<Token*>& skipped) {
  std::uint32_t depth = 0;
  do {
    Token* token = parser.current();
    ZRCC_ASSERT(token->lexeme != Lexeme::end_of_file);
    if (token->lexeme == Lexeme::open_indent) {
      depth += 1;
    } else if (token->lexeme == Lexeme::close_indent) {
      depth -= 1;
    }
    skipped.push_back(token);
    parser.index += 1;
  } while (depth != 0);
}

/// The last of `tokens` that holds text, or nullptr.
Token* last_text(std::span<Token* const> tokens) {
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
    if (!(*token)->value().empty()) {
      return *token;
    }
  }
  return nullptr;
}

/// Reports a block that no rule expects by its first line: the tokens up to
/// its first end_of_line, logged there.
void stray_block_report(Parser& parser, const std::vector<Token*>& block) {
  auto line_end = std::ranges::find_if(block, [](Token* token) { return token->lexeme == Lexeme::end_of_line; });
  std::span<Token* const> line(block.begin(), line_end);
  Token* location = line_end != block.end() ? *line_end : last_text(line);
  if (location != nullptr) {
    could_not_parse(parser, location, line);
  }
}

}  // namespace

Error* Error::parse(Parser& parser) {
  auto* error = arena_new<Error>();
  std::vector<Token*>& skipped = error->tokens;
  // A line indented deeper than the one before it opens a block where none
  // belongs. The block goes whole, up to its own close_indent: that token
  // left behind would end the enclosing block early, and every later line of
  // that block would be reported in turn.
  if (parser.current()->lexeme == Lexeme::open_indent) {
    block_skip(parser, skipped);
    stray_block_report(parser, skipped);
    return error;
  }
  for (;;) {
    Token* token = parser.current();
    if (token->lexeme == Lexeme::end_of_file) {
      // A last line continued into the end of the file has no end_of_line;
      // its text must not vanish without a word. The end of the file lies on
      // no line, so the message stands at the line's last word.
      if (Token* location = last_text(skipped)) {
        could_not_parse(parser, location, skipped);
      }
      return error;
    }
    if (token->lexeme == Lexeme::end_of_line) {
      could_not_parse(parser, token, skipped);
      skipped.push_back(token);
      parser.index += 1;
      if (parser.current()->lexeme == Lexeme::open_indent) {
        block_skip(parser, skipped);
      }
      return error;
    }
    skipped.push_back(token);
    parser.index += 1;
  }
}

void Error::traverse(Error* error, Traverser& traverser) {
  if (traverser.no_errors) {
    return;
  }
  if (traverser.outline != nullptr) {
    grammar::outline_open(traverser, "Error", '(');
  }
  for (Token* token : error->tokens) {
    Token::traverse(token, traverser);
  }
  if (traverser.outline != nullptr) {
    grammar::outline_close(traverser, ')');
  }
}

RECORD(Note, TOKEN(comment), TOKEN(end_of_line))
