/*
 * Cuts the text of a file into tokens in one forward pass and turns changes of indentation into
 * tokens that open and close blocks. `start` resets the state; each call of `next` then measures
 * the white space from `index`, compares the width of a new line with the stack in `indents`, and
 * lets the class of the next byte choose a scan. The scans make their token through `token_make`,
 * which moves `index` and stores the token in `previous`, and the following call depends on both.
 * `tokenize` runs this loop into the file's list and puts a `set` token ahead of a line's first
 * token when it meets an assignment.
 */
#include "lexer/tokenizer.h"

#include <algorithm>
#include <cstring>

#include "base/arena.h"
#include "base/fail.h"
#include "base/form.h"
#include "lexer/file.h"
#include "lexer/message_sink.h"

namespace {

using Table = std::array<Dispatch, 256>;

// The counter is wider than a byte on purpose: with `last` at 255, an unsigned char would wrap to
// 0 and the loop would not end.
constexpr void range_set(Table& table, unsigned first, unsigned last, Dispatch dispatch) {
  for (unsigned byte = first; byte <= last; byte++) {
    table[byte] = dispatch;
  }
}

/// Ranges first, then single bytes: later assignments win, which is how E,
/// e, X and x get classes of their own.
constexpr Table dispatch_table_build() {
  Table table{};
  // Filling the whole table first leaves bytes that no later entry names, such as 0 and 127,
  // illegal.
  range_set(table, 0, 255, Dispatch::illegal);
  range_set(table, 71, 90, Dispatch::letter);
  range_set(table, 65, 70, Dispatch::hex_letter);
  range_set(table, 103, 122, Dispatch::letter);
  range_set(table, 97, 102, Dispatch::hex_letter);
  range_set(table, 49, 55, Dispatch::octal_digit);
  range_set(table, 56, 57, Dispatch::decimal_digit);
  range_set(table, 188, 190, Dispatch::latin9);
  range_set(table, 192, 255, Dispatch::latin9);
  struct Single {
    unsigned char byte;
    Dispatch dispatch;
  };
  constexpr Single singles[] = {{9, Dispatch::tab},
                                {10, Dispatch::line_feed},
                                {13, Dispatch::carriage_return},
                                {32, Dispatch::space},
                                {160, Dispatch::space},
                                {'!', Dispatch::exclamation_point},
                                {'"', Dispatch::double_quote},
                                {'#', Dispatch::hash},
                                {'$', Dispatch::dollar},
                                {'%', Dispatch::percent},
                                {'&', Dispatch::amphersand},
                                {'\'', Dispatch::apostrophe},
                                {'(', Dispatch::open_parenthesis},
                                {')', Dispatch::close_parenthesis},
                                {'*', Dispatch::asterisk},
                                {'+', Dispatch::plus_sign},
                                {',', Dispatch::comma},
                                {'-', Dispatch::hyphen},
                                {173, Dispatch::hyphen},
                                {'.', Dispatch::period},
                                {'/', Dispatch::forward_slash},
                                {'0', Dispatch::zero},
                                {':', Dispatch::colon},
                                {';', Dispatch::semicolon},
                                {'<', Dispatch::less_than},
                                {'=', Dispatch::equals},
                                {'>', Dispatch::greater_than},
                                {'?', Dispatch::question_mark},
                                {'@', Dispatch::at_sign},
                                {'E', Dispatch::e},
                                {'e', Dispatch::e},
                                {'X', Dispatch::x},
                                {'x', Dispatch::x},
                                {'[', Dispatch::open_bracket},
                                {'\\', Dispatch::back_slash},
                                {']', Dispatch::close_bracket},
                                {'^', Dispatch::caret},
                                {'_', Dispatch::underscore},
                                {'`', Dispatch::grave_accent},
                                {'{', Dispatch::open_brace},
                                {'|', Dispatch::vertical_bar},
                                {'}', Dispatch::close_brace},
                                {'~', Dispatch::tilde},
                                {166, Dispatch::latin9},
                                {168, Dispatch::latin9},
                                {180, Dispatch::latin9},
                                {184, Dispatch::latin9}};
  for (Single single : singles) {
    table[single.byte] = single.dispatch;
  }
  return table;
}

constexpr Table dispatch_table = dispatch_table_build();

// Must be greater than the largest Dispatch value, because `operator_scan` indexes the table below
// with a class and no range check.
constexpr std::size_t dispatch_count = 46;

/// The lexeme of each class that always makes a one-byte token.
constexpr std::array<Lexeme, dispatch_count> single_lexemes_build() {
  std::array<Lexeme, dispatch_count> table{};
  // `error` marks a class without a fixed one-byte token; `operator_scan` tests for it after the
  // lookup.
  table.fill(Lexeme::error);
  struct Single {
    Dispatch dispatch;
    Lexeme lexeme;
  };
  constexpr Single singles[] = {{Dispatch::asterisk, Lexeme::multiply},
                                {Dispatch::caret, Lexeme::xor_},
                                {Dispatch::close_brace, Lexeme::close_brace},
                                {Dispatch::close_bracket, Lexeme::close_bracket},
                                {Dispatch::close_parenthesis, Lexeme::close_parenthesis},
                                {Dispatch::comma, Lexeme::comma},
                                {Dispatch::forward_slash, Lexeme::divide},
                                {Dispatch::open_brace, Lexeme::open_brace},
                                {Dispatch::open_bracket, Lexeme::open_bracket},
                                {Dispatch::open_parenthesis, Lexeme::open_parenthesis},
                                {Dispatch::percent, Lexeme::remainder},
                                {Dispatch::plus_sign, Lexeme::add},
                                {Dispatch::question_mark, Lexeme::question_mark},
                                {Dispatch::semicolon, Lexeme::semicolon},
                                {Dispatch::tilde, Lexeme::not_}};
  for (Single single : singles) {
    table[static_cast<std::size_t>(single.dispatch)] = single.lexeme;
  }
  return table;
}

constexpr std::array<Lexeme, dispatch_count> single_lexemes = single_lexemes_build();

// Digits are spread over three classes, so a test for one of them alone misses some: '0' is
// `zero`, '1' to '7' are `octal_digit`, '8' and '9' are `decimal_digit`.
bool is_digit(Dispatch dispatch) {
  return dispatch == Dispatch::zero || dispatch == Dispatch::octal_digit || dispatch == Dispatch::decimal_digit;
}

bool is_symbol_start(Dispatch dispatch) {
  return dispatch == Dispatch::letter || dispatch == Dispatch::hex_letter || dispatch == Dispatch::e ||
         dispatch == Dispatch::x || dispatch == Dispatch::underscore;
}

// `close_indent` counts so that one line can close several blocks, one per call. `open_indent`
// does not: the white space scanned again after it must lead to the line's first token, not to
// another decision.
bool is_line_start(Lexeme lexeme) { return lexeme == Lexeme::end_of_line || lexeme == Lexeme::close_indent; }

bool one_of(char byte, std::string_view bytes) { return bytes.find(byte) != std::string_view::npos; }

/// The offset of the first byte from `at` on that is no space. The
/// indentation of deeply nested blocks is most of a module's bytes, so runs
/// of spaces are skipped eight at a time.
std::uint32_t spaces_end(std::string_view text, std::uint32_t at) {
  constexpr std::uint64_t eight_spaces = 0x2020202020202020u;
  // With 11 spaces from offset 0, one word is skipped, the next would end at 16 and is not read,
  // and the byte loop takes the last three.
  for (std::uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
    // Copying avoids an unaligned read. Byte order does not matter, as the eight bytes compared
    // are all equal.
    std::memcpy(&word, text.data() + at, sizeof word);
    if (word != eight_spaces) break;
  }
  while (at < text.size() && text[at] == ' ') at++;
  return static_cast<std::uint32_t>(at);
}

}  // namespace

// The tokenizer lives in the arena and keeps only the address of `sink`, so the sink must outlive
// its use.
Tokenizer* Tokenizer::create(Message_Sink& sink) {
  auto* tokenizer = arena_new<Tokenizer>();
  tokenizer->sink = &sink;
  return tokenizer;
}

Dispatch Tokenizer::dispatch(unsigned char byte) { return dispatch_table[byte]; }

Dispatch Tokenizer::class_at(std::uint32_t offset) const {
  // Past the end every scan sees a blank, which ends symbols and numbers.
  return offset < contents.size() ? dispatch_table[static_cast<unsigned char>(contents[offset])] : Dispatch::space;
}

// Can be called again for another file: it drops widths left from the last one. `contents` is only
// a view, so the text must stay in place while tokens are made.
void Tokenizer::start(File* new_file) {
  file = new_file;
  contents = new_file->contents;
  index = 0;
  indents.assign(1, 0);
  tokens = &new_file->tokens;
  previous = Token::create(new_file, 0, Lexeme::end_of_line, "\n");
  end_white_space = static_cast<std::uint32_t>(contents.size());
  continuation_lines = true;
}

void Tokenizer::tokenize(File* new_file) {
  // `anchor_index` starts at 0, which is the first token of the first line only if the list is
  // empty.
  ZRCC_ASSERT(new_file->tokens.empty());
  start(new_file);
  // A guess of one token per six bytes, so 600 bytes reserve 101 places; a wrong guess only costs
  // memory or a reallocation.
  tokens->reserve(contents.size() / 6 + 1);
  std::size_t anchor_index = 0;
  for (;;) {
    Token* token = next();
    switch (token->lexeme) {
      case Lexeme::assign:
      case Lexeme::define_assign:
        // The assignment goes in before `set_insert` runs, since it may itself be the token at
        // `anchor_index`.
        tokens->push_back(token);
        set_insert(anchor_index);
        break;
      case Lexeme::end_of_line:
      case Lexeme::open_indent:
      case Lexeme::close_indent:
        // The structure token takes index `size()`, so the first token of the line will stand one
        // past it. Computed before the push; after it, the sum would be one too high.
        anchor_index = tokens->size() + 1;
        tokens->push_back(token);
        break;
      case Lexeme::end_of_file:
        tokens->push_back(token);
        finish();
        return;
      default: tokens->push_back(token); break;
    }
  }
}

/// The `set` token takes the place and the white space of the line's first
/// token, so the text is unchanged. When the assignment is itself the first
/// token of its line, it is that token.
void Tokenizer::set_insert(std::size_t anchor_index) {
  Token* anchor = (*tokens)[anchor_index];
  // An empty value where the anchor's begins, so that its white space ends there.
  Token* set = Token::create(file, anchor->position(), Lexeme::set, "");
  // The two flags change together: `set` now reports the white space and the anchor no longer
  // does. If both reported it, writing the tokens back would double it.
  set->white_none = false;
  anchor->white_none = true;
  // For `a := b` the list goes from `a :=` to `set a :=`, and `b` follows later. Only the tokens
  // of the current line are shifted, as nothing later has been scanned yet.
  tokens->insert(tokens->begin() + static_cast<std::ptrdiff_t>(anchor_index), set);
}

/// Symbols, numbers, literals and comments are spelled in many ways; every
/// other lexeme in one (the soft hyphen's minus is respelled after).
Name Tokenizer::name_make(Lexeme lexeme, std::string_view text) {
  switch (lexeme) {
    case Lexeme::symbol:
    case Lexeme::number:
    case Lexeme::float_number:
    case Lexeme::string:
    case Lexeme::character:
    case Lexeme::comment:
    case Lexeme::error: return Name::intern(text);
    default: break;
  }
  Name& spelled = spelled_names[static_cast<std::size_t>(lexeme)];
  std::string_view known = spelled.text();
  // The cached name is used only if the text matches, because a lexeme can still vary: `minus` is
  // made from '-' or from byte 173, and each change of spelling refreshes the entry.
  if (known.size() != text.size() || !std::equal(known.begin(), known.end(), text.begin())) {
    spelled = Name::intern(text);
  }
  return spelled;
}

// Makes the token and advances the state: `index` goes just past its text and `previous` points to
// it. A caller that needs another resume point must set `index` after this call, not before.
Token* Tokenizer::token_make(Lexeme lexeme, std::uint32_t position, std::uint32_t length,
                             std::string_view white_space) {
  // Names and white space are slices of the contents, which never change,
  // so a new name needs no copy.
  auto* token = arena_new<Token>();
  token->place = File::place_of(file, position);
  token->lexeme = lexeme;
  token->name = name_make(lexeme, contents.substr(position, length));
  // A token does not store its white space, only what `white_start_mark` records, so the white
  // space passed must end exactly where the token begins.
  ZRCC_ASSERT(white_space.empty() || white_space.data() + white_space.size() == contents.data() + position);
  file->white_start_mark(position - static_cast<std::uint32_t>(white_space.size()));
  index = position + length;
  previous = token;
  return token;
}

/// Indentation tokens stand where the line's white space begins; that white
/// space is scanned again by the next call.
Token* Tokenizer::structure_make(Lexeme lexeme, std::uint32_t scan_start) {
  Token* token = token_make(lexeme, scan_start, 0, {});
  index = scan_start;
  return token;
}

/// The offset of the line feed that ends the line of `offset`, or the end of
/// the text.
std::uint32_t Tokenizer::line_end(std::uint32_t offset) const {
  const void* line_feed = std::memchr(contents.data() + offset, '\n', contents.size() - offset);
  return line_feed == nullptr ? static_cast<std::uint32_t>(contents.size())
                              : static_cast<std::uint32_t>(static_cast<const char*>(line_feed) - contents.data());
}

/// The last line feed of the run of blank lines that starts at `line_feed`.
std::uint32_t Tokenizer::line_feeds_skip(std::uint32_t line_feed) const {
  // In "a\n\n  \n    b" the third line feed is returned. The earlier ones become white space of
  // the one `end_of_line`, and the four spaces before b are left for the next call to measure.
  std::uint32_t last = line_feed;
  for (std::uint32_t ahead = spaces_end(contents, line_feed + 1); ahead < contents.size();
       ahead = spaces_end(contents, ahead + 1)) {
    Dispatch dispatch = class_at(ahead);
    if (dispatch == Dispatch::line_feed) {
      last = ahead;
    } else if (dispatch != Dispatch::space && dispatch != Dispatch::tab) {
      break;
    }
  }
  return last;
}

/// The white space before the next token, from `index`: whether it ends at
/// the first token of a line, where the indentation is decided, and its
/// width in `indent`.
bool Tokenizer::white_space_scan(std::uint32_t& indent) {
  // Read once before the loop: `previous` does not change during a scan, and only at a line start
  // may the width decide about blocks.
  const bool line_start = is_line_start(previous->lexeme);
  // Indentation is most of the white space of a module: the loop keeps its
  // position and width in locals and stores them once at the end.
  std::uint32_t at = index;
  std::uint32_t width = indent;
  bool decide = false;
  for (const auto size = static_cast<std::uint32_t>(contents.size()); at < size; at++) {
    Dispatch dispatch = dispatch_table[static_cast<unsigned char>(contents[at])];
    if (dispatch == Dispatch::space) {
      // The search starts at `at + 1` because the byte at `at` may be 160, which has the space
      // class but is not the ' ' that `spaces_end` looks for. It counts as one column.
      const std::uint32_t end = spaces_end(contents, at + 1);
      width += end - at;
      // One short of the end, as the loop's own increment adds the last step.
      at = end - 1;
    } else if (dispatch == Dispatch::tab) {
      // Advances to the next multiple of 8: widths 0 and 3 both become 8, and 8 becomes 16.
      width = (width | 7) + 1;
    } else if (dispatch == Dispatch::carriage_return) {
      continue;
    } else if (dispatch == Dispatch::hash) {
      // A comment after a token belongs to the white space of the line end.
      decide = line_start;
      // Stops on the line feed, not past it, so that `next` still makes an `end_of_line`, with the
      // comment in its white space.
      if (!line_start) at = line_end(at);
      break;
    } else if (dispatch == Dispatch::line_feed) {
      // After an operator the line feed is plain white space: "a +\n    b" gives neither
      // `end_of_line` nor `open_indent`, since `line_start` is false and the width is not used.
      if (continuation_lines && is_continuation(previous->lexeme)) continue;
      // One end_of_line stands for a run of blank lines.
      at = line_feeds_skip(at);
      break;
    } else {
      decide = line_start;
      break;
    }
  }
  index = at;
  indent = width;
  return decide;
}

// Returns one token per call. A line that changes the indentation first yields structure tokens,
// each leaving `index` at the start of the white space, and then its own first token once the
// width matches the stack or a block was just opened.
Token* Tokenizer::next() {
  if (previous->lexeme == Lexeme::end_of_file) {
    return previous;
  }
  const auto size = static_cast<std::uint32_t>(contents.size());
  const std::uint32_t scan_start = index;
  std::uint32_t indent = 0;
  bool decide = white_space_scan(indent);
  if (decide) {
    // The stack is never empty: widths are unsigned, so the bottom 0 cannot be greater than
    // `indent`, and the end of the text pops only while more than one is left.
    std::uint32_t top = indents.back();
    if (indent > top) {
      indents.push_back(indent);
      return structure_make(Lexeme::open_indent, scan_start);
    }
    if (indent < top) {
      // Pops one level per call. With widths 0, 4, 8 and a line of width 0, two calls return
      // `close_indent` and the third the token. With 0, 4 and a line of width 2, a `close_indent`
      // is followed by an `open_indent` that pushes 2.
      indents.pop_back();
      return structure_make(Lexeme::close_indent, scan_start);
    }
  }
  if (index >= size) {
    // The white space is not scanned again after each close_indent: a
    // comment in it would count as a line start then, and open a block anew.
    end_white_space = std::min(end_white_space, scan_start);
    if (indents.size() > 1) {
      indents.pop_back();
      // `structure_make` moves `index` back to the start of the white space, so it is set to the
      // end again below. Later calls then start at `size`, and the minimum above keeps the first
      // start for `end_of_file`.
      Token* token = structure_make(Lexeme::close_indent, end_white_space);
      index = size;
      return token;
    }
    return token_make(Lexeme::end_of_file, size, 0, contents.substr(end_white_space, size - end_white_space));
  }
  // Taken only after the structure tokens are done, so the white space goes to the token that has
  // text.
  std::string_view white_space = contents.substr(scan_start, index - scan_start);
  const std::uint32_t position = index;
  Dispatch dispatch = dispatch_table[static_cast<unsigned char>(contents[position])];
  switch (dispatch) {
    case Dispatch::apostrophe:
    case Dispatch::double_quote: return literal_scan(position, white_space);
    case Dispatch::zero:
    case Dispatch::octal_digit:
    case Dispatch::decimal_digit:
    case Dispatch::period: return number_scan(position, white_space);
    case Dispatch::hash: return comment_scan(position, white_space);
    case Dispatch::line_feed: return token_make(Lexeme::end_of_line, position, 1, white_space);
    case Dispatch::illegal:
      // The parser reports the error token.
      return token_make(Lexeme::error, position, 1, white_space);
    default: break;
  }
  if (is_symbol_start(dispatch)) {
    return symbol_scan(position, white_space);
  }
  return operator_scan(position, white_space);
}

// The first byte equal to the opening quote closes the literal; a back slash has no special
// meaning here, and escapes are resolved later from the token's text. The text keeps both quotes,
// so "ab" has length 4.
Token* Tokenizer::literal_scan(std::uint32_t position, std::string_view white_space) {
  const char quote = contents[position];
  std::uint32_t cursor = position + 1;
  for (;;) {
    // Text from memory may end without a line feed: the end of the text ends
    // an unclosed literal as a line feed would.
    if (cursor >= contents.size()) {
      break;
    }
    if (contents[cursor] == quote) {
      return token_make(quote == '"' ? Lexeme::string : Lexeme::character, position, cursor + 1 - position,
                        white_space);
    }
    Dispatch dispatch = class_at(cursor);
    if (dispatch == Dispatch::line_feed || dispatch == Dispatch::carriage_return || dispatch == Dispatch::illegal) {
      break;
    }
    cursor++;
  }
  // The error token stops before the byte that ended the scan, so a line feed there still makes
  // its own `end_of_line`.
  Token* token = token_make(Lexeme::error, position, cursor - position, white_space);
  sink->log(token, form("Unterminated string/character %c%...%c%", quote, quote));
  return token;
}

Token* Tokenizer::symbol_scan(std::uint32_t position, std::string_view white_space) {
  std::uint32_t cursor = position + 1;
  // Needs no bounds check: `class_at` gives `space` past the end, which stops the loop.
  for (Dispatch dispatch = class_at(cursor); is_symbol_start(dispatch) || is_digit(dispatch);
       dispatch = class_at(++cursor)) {
  }
  return token_make(Lexeme::symbol, position, cursor - position, white_space);
}

// Reached only for a comment that starts a line, as `white_space_scan` skips the others. The line
// feed is left for the next token.
Token* Tokenizer::comment_scan(std::uint32_t position, std::string_view white_space) {
  return token_make(Lexeme::comment, position, line_end(position) - position, white_space);
}

Token* Tokenizer::number_scan(std::uint32_t position, std::string_view white_space) {
  std::uint32_t cursor = position;
  // Made empty at first so that problems can be logged at it while the scan runs. This puts
  // `index` back at `position`, so each way out must set both `name` and `index`, or the next call
  // would scan the same number again.
  Token* token = token_make(Lexeme::number, position, 0, white_space);
  auto value = [&](std::uint32_t end) { return contents.substr(position, end - position); };
  bool hexadecimal = false;
  if (class_at(position) == Dispatch::period) {
    // A period is a number only with a digit behind it: `.5` is a float, while the period in `a.b`
    // becomes `dot`.
    if (!is_digit(class_at(position + 1))) {
      token->lexeme = Lexeme::dot;
      token->name = Name::intern(value(position + 1));
      index = position + 1;
      return token;
    }
    token->lexeme = Lexeme::float_number;
    cursor++;
  } else if (class_at(position) == Dispatch::zero && class_at(position + 1) == Dispatch::x) {
    hexadecimal = true;
    // Skips "0x", so that the loop sees only what follows; the x itself would end it.
    cursor += 2;
  }
  for (bool going = true; going;) {
    Dispatch dispatch = class_at(cursor);
    if (is_digit(dispatch)) {
      cursor++;
    } else if (dispatch == Dispatch::period && token->lexeme == Lexeme::number) {
      // The lexeme doubles as the record that a period was seen, which is how the next branch
      // recognizes a second one.
      token->lexeme = Lexeme::float_number;
      cursor++;
    } else if (dispatch == Dispatch::period) {
      // The value ends with the second period, but the next token starts at it.
      token->lexeme = Lexeme::error;
      // For `1.2.3` the error token reads "1.2." and the next token is the float `.3`, so the
      // second period is in the text of both.
      token->name = Name::intern(value(cursor + 1));
      index = cursor;
      sink->log(token, form("Multiple decimal points in number (%v%)", token->value()));
      return token;
    } else if (dispatch == Dispatch::e && token->lexeme == Lexeme::float_number) {
      // An exponent is read only after a period has made the number a float: `2.5e-3` is one
      // token. Extra signs are consumed and logged, so the scan goes on behind them.
      cursor++;
      std::uint32_t signs = 0;
      for (; cursor < contents.size() && one_of(contents[cursor], "+-"); cursor++) {
        signs++;
      }
      if (signs > 1) {
        sink->log(token, "Multple exponent signs");
      }
      std::uint32_t digits_start = cursor;
      while (is_digit(class_at(cursor))) {
        cursor++;
      }
      if (cursor == digits_start) {
        sink->log(token, form("No floating point exponent (%v%)", value(cursor)));
      }
      going = false;
    } else if (dispatch == Dispatch::e && !hexadecimal) {
      cursor++;
      sink->log(token, form("Decimal number with hex digit ((%v%))", value(cursor)));
      going = false;
    } else if ((dispatch == Dispatch::e || dispatch == Dispatch::hex_letter) && token->lexeme == Lexeme::number) {
      cursor++;
      // In a decimal number b and f pass without a message, as they are also suffixes: `12b` is
      // accepted, while `12c` is logged.
      if (!hexadecimal && !one_of(contents[cursor - 1], "bBfF")) {
        sink->log(token, form("Decimal number with hex digit (%v%)", value(cursor)));
        going = false;
      }
    } else {
      going = false;
    }
  }
  // At most one suffix joins the token. An l counts only with i or u behind it: `5lu` is one
  // number, but in `5l` the l is left and becomes a symbol.
  if (cursor < contents.size()) {
    char suffix = contents[cursor];
    if (token->lexeme == Lexeme::float_number) {
      cursor += one_of(suffix, "fFdDqQ") ? 1 : 0;
    } else if (one_of(suffix, "bBfFiIsStTuU")) {
      cursor++;
    } else if (one_of(suffix, "lL") && cursor + 1 < contents.size() && one_of(contents[cursor + 1], "iIuU")) {
      cursor += 2;
    }
  }
  token->name = Name::intern(value(cursor));
  index = cursor;
  return token;
}

// Tries longer spellings before their prefixes, so `>=` is not split into `>` and `=`. Lookups
// past the end of the text simply fail to match.
Token* Tokenizer::operator_scan(std::uint32_t position, std::string_view white_space) {
  Dispatch dispatch = class_at(position);
  Dispatch next_class = class_at(position + 1);
  auto next_is = [&](std::uint32_t offset, char byte) {
    return position + offset < contents.size() && contents[position + offset] == byte;
  };
  auto pick = [&](bool two, Lexeme double_lexeme, Lexeme single_lexeme) {
    return two ? token_make(double_lexeme, position, 2, white_space)
               : token_make(single_lexeme, position, 1, white_space);
  };
  switch (dispatch) {
    case Dispatch::amphersand: return pick(next_is(1, '&'), Lexeme::conditional_and, Lexeme::and_);
    case Dispatch::vertical_bar: return pick(next_is(1, '|'), Lexeme::conditional_or, Lexeme::or_);
    // `type_invoke` includes the parenthesis in its text, so no `open_parenthesis` follows it.
    case Dispatch::at_sign: return pick(next_is(1, '('), Lexeme::type_invoke, Lexeme::at_sign);
    case Dispatch::equals: return pick(next_is(1, '='), Lexeme::identical, Lexeme::equals);
    case Dispatch::colon:
      if (next_is(1, '=')) {
        return token_make(Lexeme::assign, position, 2, white_space);
      }
      // Needs all three bytes: `:@` without the equals sign gives a `colon`, and the at sign is
      // scanned by the next call.
      if (next_is(1, '@') && next_is(2, '=')) {
        return token_make(Lexeme::define_assign, position, 3, white_space);
      }
      return token_make(Lexeme::colon, position, 1, white_space);
    case Dispatch::exclamation_point:
      // Must come before the test for `!=`, which is a prefix of `!==`.
      if (next_is(1, '=') && next_is(2, '=')) {
        return token_make(Lexeme::not_identical, position, 3, white_space);
      }
      return pick(next_is(1, '='), Lexeme::not_equal, Lexeme::logical_not);
    case Dispatch::greater_than:
      if (next_class == Dispatch::equals) {
        return token_make(Lexeme::greater_than_or_equal, position, 2, white_space);
      }
      return pick(next_class == Dispatch::greater_than, Lexeme::right_shift, Lexeme::greater_than);
    case Dispatch::less_than:
      if (next_class == Dispatch::equals) {
        return token_make(Lexeme::less_than_or_equal, position, 2, white_space);
      }
      return pick(next_class == Dispatch::less_than, Lexeme::left_shift, Lexeme::less_than);
    case Dispatch::hyphen: {
      Token* token = token_make(Lexeme::minus, position, 1, white_space);
      // A soft hyphen is a minus sign, "-" in C too.
      if (contents[position] != '-') token->name = Name::intern("-");
      return token;
    }
    default: break;
  }
  Lexeme single = single_lexemes[static_cast<std::size_t>(dispatch)];
  if (single != Lexeme::error) {
    return token_make(single, position, 1, white_space);
  }
  // Bytes that have a class but no token: back slash, dollar, grave accent,
  // Latin-9 letters.
  Token* token = token_make(Lexeme::error, position, 0, white_space);
  // The token has length 0, so `token_make` left `index` on this byte; without the step past it,
  // `next` would return the same error forever.
  index = position + 1;
  sink->log(token, form("Illegal character %v% (%d%)", contents[position], dispatch));
  return token;
}
