/*
 * Feeds texts to the tokenizer and compares the token list, rendered as one line, with an expected
 * string. The table-driven tests go through cases_check, which tokenizes each text with a new
 * compiler, then compares the tokens and the logged messages and, where no message is expected,
 * runs File::check on the result. Tests of positions, dispatch, comparison and literal decoding
 * call the functions directly, since the rendered line does not show those results. The last test
 * draws random texts from a fixed seed and checks rules that hold whatever the bytes: one
 * end_of_file, at the end, and balanced indents.
 */
#include "lexer/tokenizer.h"

#include <gtest/gtest.h>

#include "front_end_support.h"

namespace {

/// Bytes as they are written in the expected token lists.
std::string shown(std::string_view text) {
  // A backslash already in the text is copied unchanged, so the result cannot be turned back: a
  // line feed and a backslash followed by n look the same.
  std::string out;
  for (char character : text) {
    switch (character) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += character; break;
    }
  }
  return out;
}

/// Each token as [white space]lexeme(value), blank-separated.
std::string tokens_render(const std::vector<Token*>& tokens) {
  std::string out;
  for (Token* token : tokens) {
    if (!out.empty()) {
      out += ' ';
    }
    // White space belongs to the token after it, and a missing bracket means that its length is
    // zero.
    if (token->white_size() != 0) {
      out += "[" + shown(token->white_space()) + "]";
    }
    out += string_convert(token->lexeme);
    if (!token->value().empty()) {
      out += "(" + shown(token->value()) + ")";
    }
  }
  return out;
}

// One row of a table. Leaving out messages means that no lexical error is expected, which in turn
// switches on the File::check step in cases_check.
struct Case {
  const char* text;
  const char* tokens;
  const char* messages = "";
};

/// Tokenizes each case as file "t.zrc" and checks the tokens, the messages
/// and, for text without lexical errors, that the tokens give back the text.
void cases_check(std::initializer_list<Case> cases) {
  for (const Case& each : cases) {
    Compiler& compiler = compiler_new();
    File* file = file_tokenize(compiler, "t.zrc", each.text);
    EXPECT_EQ(tokens_render(file->tokens), each.tokens) << shown(each.text);
    EXPECT_EQ(messages_dump(compiler), each.messages) << shown(each.text);
    // Looks at the first character, since comparing the pointer with an empty literal would not
    // compare the text. Rows with messages skip the check because an error token need not carry
    // its source bytes: $ is expected as error without a value.
    if (*each.messages == '\0') {
      File::check(file, file->tokens, compiler);
      EXPECT_EQ(messages_dump(compiler), "") << shown(each.text);
    }
  }
}

// Each assignment operator puts one set token at the front of its line, so a := b :@= c begins
// with two. The indentation then belongs to set, and the symbol after it has none. A line without
// such an operator, like f(x) in the last row, gets no set.
TEST(Tokenizer, AssignmentLinesStartWithSet) {
  cases_check({
      {"x := 1\n", "set symbol(x) [ ]assign(:=) [ ]number(1) end_of_line(\\n) end_of_file"},
      {"if a\n    x := 1\n",
       "symbol(if) [ ]symbol(a) end_of_line(\\n) open_indent [    ]set symbol(x) [ ]assign(:=) "
       "[ ]number(1) end_of_line(\\n) close_indent end_of_file"},
      {"a := b :@= c\n",
       "set set symbol(a) [ ]assign(:=) [ ]symbol(b) [ ]define_assign(:@=) [ ]symbol(c) "
       "end_of_line(\\n) end_of_file"},
      // An assignment that opens its line is the line's first token itself.
      {"  := 1\n", "open_indent [  ]set assign(:=) [ ]number(1) end_of_line(\\n) close_indent end_of_file"},
      {"f(x)\ny :=\n  2\n",
       "symbol(f) open_parenthesis(() symbol(x) close_parenthesis()) end_of_line(\\n) set "
       "symbol(y) [ ]assign(:=) [\\n  ]number(2) end_of_line(\\n) end_of_file"},
  });
}

// A line feed after + or a comma becomes white space of the next token, with no end_of_line and no
// indent token. A run of line feeds gives one end_of_line whose value is the last of them; four
// after a show as three in brackets and one in the value.
TEST(Tokenizer, ContinuationLinesAndBlankLines) {
  cases_check({
      {"a = b +\n    c\nd\n",
       "symbol(a) [ ]equals(=) [ ]symbol(b) [ ]add(+) [\\n    ]symbol(c) end_of_line(\\n) "
       "symbol(d) end_of_line(\\n) end_of_file"},
      {"f(a,\n  b)\n",
       "symbol(f) open_parenthesis(() symbol(a) comma(,) [\\n  ]symbol(b) close_parenthesis()) "
       "end_of_line(\\n) end_of_file"},
      {"a\n\n\n\nb\n", "symbol(a) [\\n\\n\\n]end_of_line(\\n) symbol(b) end_of_line(\\n) end_of_file"},
      {"a\n  \n\t\nb\n", "symbol(a) [\\n  \\n\\t]end_of_line(\\n) symbol(b) end_of_line(\\n) end_of_file"},
      {"\n\na\n", "[\\n]end_of_line(\\n) symbol(a) end_of_line(\\n) end_of_file"},
      {"a\r\nb\r\n", "symbol(a) [\\r]end_of_line(\\n) symbol(b) [\\r]end_of_line(\\n) end_of_file"},
      {"", "end_of_file"},
  });
}

// In the first column a comment is a token of its own and closes open indents as code there would.
// After other tokens or indentation it becomes white space of the next end_of_line. An indented
// comment still sets the level: # first opens the indent, so b below it opens no second one.
TEST(Tokenizer, Comments) {
  cases_check({
      {"a # note\n", "symbol(a) [ # note]end_of_line(\\n) end_of_file"},
      {"# alone\na\n", "comment(# alone) end_of_line(\\n) symbol(a) end_of_line(\\n) end_of_file"},
      {"if a\n    # first\n    b\n",
       "symbol(if) [ ]symbol(a) end_of_line(\\n) open_indent [    # first]end_of_line(\\n) "
       "[    ]symbol(b) end_of_line(\\n) close_indent end_of_file"},
      {"if a\n    b\n# out\n",
       "symbol(if) [ ]symbol(a) end_of_line(\\n) open_indent [    ]symbol(b) end_of_line(\\n) "
       "close_indent comment(# out) end_of_line(\\n) end_of_file"},
      // A comment ends even a line that an operator would continue.
      {"a +# why\n  b\n",
       "symbol(a) [ ]add(+) [# why]end_of_line(\\n) open_indent [  ]symbol(b) end_of_line(\\n) "
       "close_indent end_of_file"},
  });
}

// Going back several levels gives one close_indent for each, and the end of the file closes what
// is still open before end_of_file. The literal with byte 160 is split in two because the b after
// it would otherwise be read as one more hex digit of the escape.
TEST(Tokenizer, Indentation) {
  cases_check({
      // A tab reaches the next multiple of 8, as do eight blanks.
      {"a\n\tb\n        c\n    \td\n",
       "symbol(a) end_of_line(\\n) open_indent [\\t]symbol(b) end_of_line(\\n) [        ]symbol(c) "
       "end_of_line(\\n) [    \\t]symbol(d) end_of_line(\\n) close_indent end_of_file"},
      {"a\n  b\n    c\nd\n",
       "symbol(a) end_of_line(\\n) open_indent [  ]symbol(b) end_of_line(\\n) open_indent "
       "[    ]symbol(c) end_of_line(\\n) close_indent close_indent symbol(d) end_of_line(\\n) "
       "end_of_file"},
      {"a\n  b\n    c\n",
       "symbol(a) end_of_line(\\n) open_indent [  ]symbol(b) end_of_line(\\n) open_indent "
       "[    ]symbol(c) end_of_line(\\n) close_indent close_indent end_of_file"},
      // A width between two open levels closes the inner one and opens its own.
      {"a\n    b\n  c\n",
       "symbol(a) end_of_line(\\n) open_indent [    ]symbol(b) end_of_line(\\n) close_indent "
       "open_indent [  ]symbol(c) end_of_line(\\n) close_indent end_of_file"},
      // White space that reaches the end of the file goes to end_of_file.
      {"if a\n  b +\n",
       "symbol(if) [ ]symbol(a) end_of_line(\\n) open_indent [  ]symbol(b) [ ]add(+) close_indent "
       "[\\n]end_of_file"},
      // Byte 160 is a blank too.
      {"a\n\xa0"
       "b\n",
       "symbol(a) end_of_line(\\n) open_indent [\xa0]symbol(b) end_of_line(\\n) close_indent "
       "end_of_file"},
  });
}

TEST(Tokenizer, LongIndentation) {
  // Runs of blanks longer than a word, broken by a tab or byte 160 at any
  // place, in lines with tokens and in blank lines.
  auto blanks = [](std::size_t count) { return std::string(count, ' '); };
  // Widths in this text: nine blanks and a tab reach 16, as do sixteen blanks and fifteen with
  // byte 160, so b, c and d share a level. The lines of e and f both have 24, the latter as 8 + 1
  // + 15. The lines of 20 and 11 blanks hold no token and must not change the level.
  const std::string text = "a\n" + blanks(9) + "\tb\n" + blanks(16) + "c\n" + blanks(15) + "\xa0" + "d\n" + blanks(20) +
                           "\n" + blanks(11) + "\n" + blanks(24) + "e\n" + blanks(8) + "\xa0" + blanks(15) + "f\n" +
                           blanks(13);
  const std::string tokens =
      "symbol(a) end_of_line(\\n) open_indent [" + blanks(9) + "\\t]symbol(b) end_of_line(\\n) [" + blanks(16) +
      "]symbol(c) end_of_line(\\n) [" + blanks(15) + "\xa0]symbol(d) [\\n" + blanks(20) + "\\n" + blanks(11) +
      "]end_of_line(\\n) open_indent [" + blanks(24) + "]symbol(e) end_of_line(\\n) [" + blanks(8) + "\xa0" +
      blanks(15) + "]symbol(f) end_of_line(\\n) close_indent close_indent [" + blanks(13) + "]end_of_file";
  // The row holds pointers into text and tokens, so both strings must live until cases_check
  // returns.
  cases_check({{text.c_str(), tokens.c_str()}});
}

// The longest operator wins: @( without a gap is one type_invoke, while @ ( gives at_sign and
// open_parenthesis. In a:b the colon stands alone, so the line gets no set.
TEST(Tokenizer, OperatorsAndPunctuation) {
  cases_check({
      {"+ - * / % ^ & | ~ ! && || @ @( . ? << >> < <= > >= = == != !== : , ; ( ) [ ] { }\n",
       "add(+) [ ]minus(-) [ ]multiply(*) [ ]divide(/) [ ]remainder(%) [ ]xor(^) [ ]and(&) "
       "[ ]or(|) [ ]not(~) [ ]logical_not(!) [ ]conditional_and(&&) [ ]conditional_or(||) "
       "[ ]at_sign(@) [ ]type_invoke(@() [ ]dot(.) [ ]question_mark(?) [ ]left_shift(<<) "
       "[ ]right_shift(>>) [ ]less_than(<) [ ]less_than_or_equal(<=) [ ]greater_than(>) "
       "[ ]greater_than_or_equal(>=) [ ]equals(=) [ ]identical(==) [ ]not_equal(!=) "
       "[ ]not_identical(!==) [ ]colon(:) [ ]comma(,) [ ]semicolon(;) [ ]open_parenthesis(() "
       "[ ]close_parenthesis()) [ ]open_bracket([) [ ]close_bracket(]) [ ]open_brace({) "
       "[ ]close_brace(}) end_of_line(\\n) end_of_file"},
      {"f@(x) g@ (y) a:b\n",
       "symbol(f) type_invoke(@() symbol(x) close_parenthesis()) [ ]symbol(g) at_sign(@) "
       "[ ]open_parenthesis(() symbol(y) close_parenthesis()) [ ]symbol(a) colon(:) symbol(b) "
       "end_of_line(\\n) end_of_file"},
      {"Ab_9x eE xy_\n", "symbol(Ab_9x) [ ]symbol(eE) [ ]symbol(xy_) end_of_line(\\n) end_of_file"},
  });
}

// A decimal point makes a float_number. Without one the letter e counts as a hex digit, so 12e5
// stops after the e, logs a message and leaves 5 as a second number. A message does not by itself
// change the lexeme: 12a is still a number, whereas a second decimal point gives an error token.
TEST(Tokenizer, Numbers) {
  cases_check({
      {"0x1F 1.5e-3 .5 1.5Q 12LU 0 017 1b 2F 7u 8L\n",
       "number(0x1F) [ ]float_number(1.5e-3) [ ]float_number(.5) [ ]float_number(1.5Q) "
       "[ ]number(12LU) [ ]number(0) [ ]number(017) [ ]number(1b) [ ]number(2F) [ ]number(7u) "
       "[ ]number(8) symbol(L) end_of_line(\\n) end_of_file"},
      {"0xeE 3.25d 1.0e+10f 0x 1.x 5.\n",
       "number(0xeE) [ ]float_number(3.25d) [ ]float_number(1.0e+10f) [ ]number(0x) "
       "[ ]float_number(1.) symbol(x) [ ]float_number(5.) end_of_line(\\n) end_of_file"},
      {"1.2.3\n", "error(1.2.) float_number(.3) end_of_line(\\n) end_of_file",
       "t.zrc:1: Multiple decimal points in number (\"1.2.\")\n"},
      {"12e5\n", "number(12e) number(5) end_of_line(\\n) end_of_file",
       "t.zrc:1: Decimal number with hex digit ((\"12e\"))\n"},
      {"12a\n", "number(12a) end_of_line(\\n) end_of_file", "t.zrc:1: Decimal number with hex digit (\"12a\")\n"},
      {"1.5e+-2 1.5e\n", "float_number(1.5e+-2) [ ]float_number(1.5e) end_of_line(\\n) end_of_file",
       "t.zrc:1: Multple exponent signs\n"
       "t.zrc:1: No floating point exponent (\"1.5e\")\n"},
      {"1.5e--\n", "float_number(1.5e--) end_of_line(\\n) end_of_file",
       "t.zrc:1: Multple exponent signs\n"
       "t.zrc:1: No floating point exponent (\"1.5e--\")\n"},
  });
}

// A quote after a backslash still ends the string. An unterminated literal stops before the line
// feed, or before a control byte such as 1, and scanning goes on from there, so the closing quote
// after byte 1 begins a literal of its own and fails too. The last row has five error tokens but
// four messages: byte 127 logs none and is kept as the value.
TEST(Tokenizer, LiteralsAndIllegalBytes) {
  cases_check({
      {"\"a'b\\n\\\" 'x' \"\"\n",
       "string(\"a'b\\n\\\") [ ]character('x') [ ]string(\"\") end_of_line(\\n) end_of_file"},
      {"\"ab\ncd\n", "error(\"ab) end_of_line(\\n) symbol(cd) end_of_line(\\n) end_of_file",
       "t.zrc:1: Unterminated string/character \"...\"\n"},
      {"'a\r\n", "error('a) [\\r]end_of_line(\\n) end_of_file", "t.zrc:1: Unterminated string/character '...'\n"},
      {"\"a\x01\"\n", "error(\"a) error(\x01) error(\") end_of_line(\\n) end_of_file",
       "t.zrc:1: Unterminated string/character \"...\"\n"
       "t.zrc:1: Unterminated string/character \"...\"\n"},
      {"$ \\ ` \xc0 \x7f\n", "error [ ]error [ ]error [ ]error [ ]error(\x7f) end_of_line(\\n) end_of_file",
       "t.zrc:1: Illegal character '$' (dollar)\n"
       "t.zrc:1: Illegal character '\\bsl\\' (back_slash)\n"
       "t.zrc:1: Illegal character '`' (grave_accent)\n"
       "t.zrc:1: Illegal character '\\192\\' (latin9)\n"},
  });
}

// Byte 173 becomes a minus whose value is an ordinary -, not the byte found in the file.
TEST(Tokenizer, SoftHyphenIsAMinusSign) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "t.zrc", "a \xad b\n");
  EXPECT_EQ(tokens_render(file->tokens), "symbol(a) [ ]minus(-) [ ]symbol(b) end_of_line(\\n) end_of_file");
  EXPECT_EQ(file->tokens[1]->position(), 2u);
}

TEST(Tokenizer, PositionsOfTokens) {
  Compiler& compiler = compiler_new();
  // Offsets: a at 0, line feed at 1, blanks at 2 and 3, b at 4, := at 6, 1 at 9, line feed at 10,
  // end at 11. Tokens without text borrow a place: open_indent the start of its line, set that of
  // b, close_indent the end.
  File* file = file_tokenize(compiler, "t.zrc", "a\n  b := 1\n");
  std::vector<std::uint32_t> positions;
  for (Token* token : file->tokens) {
    positions.push_back(token->position());
    EXPECT_EQ(token->file(), file);
  }
  // a, end_of_line, open_indent, set, b, :=, 1, end_of_line, close_indent, end_of_file
  EXPECT_EQ(positions, (std::vector<std::uint32_t>{0, 1, 2, 4, 4, 6, 9, 10, 11, 11}));
}

// A token names its file and position in one place of the text of all files:
// the tokens of files made one after the other stay apart, and white space
// longer than any field of a token keeps its length.
TEST(Tokenizer, PlacesOfTokensInSeveralFiles) {
  Compiler& compiler = compiler_new();
  File* first = file_tokenize(compiler, "first.zrc", "a\n");
  std::string long_white((std::size_t{1} << 24) + 3, ' ');
  File* second = file_tokenize(compiler, "second.zrc", "b" + long_white + "c\n");
  // An empty file still has an end_of_file token, which must name this file and not a neighbour.
  File* third = file_tokenize(compiler, "third.zrc", "");
  for (File* file : {first, second, third}) {
    for (Token* token : file->tokens) EXPECT_EQ(token->file(), file);
  }
  EXPECT_EQ(first->tokens.back()->position(), 2u);
  // The blanks are white space of c and make no token, so c has index 1 and its position is 1 +
  // 16777219 = 16777220.
  Token* c = second->tokens[1];
  EXPECT_EQ(c->value(), "c");
  EXPECT_EQ(c->white_size(), long_white.size());
  EXPECT_EQ(c->position(), 1 + long_white.size());
  EXPECT_EQ(Token::line_number_get(c), 1u);
  File::check(second, second->tokens, compiler);
  EXPECT_EQ(messages_dump(compiler), "");
}

// No end_of_line is made up for the missing line feed, and a message there shows 4294967295, the
// largest 32-bit unsigned number, as its line. Several rows stop where a longer token could go on,
// such as : or != before =, so the tokenizer has to notice the end there.
TEST(Tokenizer, TextFromMemoryWithoutAFinalLineFeed) {
  // Past the last line feed a position is on no line.
  cases_check({
      {"x", "symbol(x) end_of_file"},
      {"a\n  12", "symbol(a) end_of_line(\\n) open_indent [  ]number(12) close_indent end_of_file"},
      {"# c", "comment(# c) end_of_file"},
      {"a # c", "symbol(a) [ # c]end_of_file"},
      {"1.5e", "float_number(1.5e) end_of_file", "t.zrc:4294967295: No floating point exponent (\"1.5e\")\n"},
      {"0x", "number(0x) end_of_file"},
      {"3L", "number(3) symbol(L) end_of_file"},
      {"a +", "symbol(a) [ ]add(+) end_of_file"},
      {"a\n  \n", "symbol(a) [\\n  ]end_of_line(\\n) end_of_file"},
      {"\"ab", "error(\"ab) end_of_file", "t.zrc:4294967295: Unterminated string/character \"...\"\n"},
      {":", "colon(:) end_of_file"},
      {"\t#x", "open_indent close_indent [\\t#x]end_of_file"},
      {"!=", "not_equal(!=) end_of_file"},
  });
}

TEST(Tokenizer, NextKeepsReturningTheEndOfFile) {
  Compiler& compiler = compiler_new();
  File* file = File::create("m.h", "a");
  Tokenizer& tokenizer = *compiler.tokenizer;
  tokenizer.start(file);
  EXPECT_EQ(tokenizer.next()->lexeme, Lexeme::symbol);
  Token* end = tokenizer.next();
  EXPECT_EQ(end->lexeme, Lexeme::end_of_file);
  EXPECT_EQ(end->position(), 1u);
  // Reading past the end gives the same token object again, not a new one.
  EXPECT_EQ(tokenizer.next(), end);
}

TEST(TokenizerDeathTest, TokenizingAFileTwiceIsAnInternalFailure) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "t.zrc", "a\n");
  // EXPECT_DEATH runs the statement in a child process, so the abort does not end the other tests,
  // and it matches the text on standard error.
  EXPECT_DEATH(compiler.tokenizer->tokenize(file), "Assertion failure");
}

TEST(Tokenizer, DispatchTable) {
  struct Case {
    unsigned char byte;
    Dispatch dispatch;
  };
  // Letters and digits are split by their part in a number: E may be an exponent or a hex digit, F
  // is a hex digit and G is neither, and 8 is not octal. Above 127 the classes are mixed, with
  // blank, hyphen, latin9 and illegal bytes.
  for (Case each : {Case{0, Dispatch::illegal}, Case{9, Dispatch::tab}, Case{'E', Dispatch::e}, Case{'x', Dispatch::x},
                    Case{'F', Dispatch::hex_letter}, Case{'G', Dispatch::letter}, Case{'0', Dispatch::zero},
                    Case{'7', Dispatch::octal_digit}, Case{'8', Dispatch::decimal_digit}, Case{160, Dispatch::space},
                    Case{173, Dispatch::hyphen}, Case{166, Dispatch::latin9}, Case{187, Dispatch::illegal},
                    Case{191, Dispatch::illegal}, Case{255, Dispatch::latin9}, Case{127, Dispatch::illegal},
                    Case{'`', Dispatch::grave_accent}}) {
    EXPECT_EQ(Tokenizer::dispatch(each.byte), each.dispatch) << int(each.byte);
  }
  // The counter is wider than a byte, since an unsigned char stays below 256 and the loop would
  // not end.
  for (unsigned byte = 0; byte < 256; byte++) {
    EXPECT_NE(Tokenizer::dispatch(static_cast<unsigned char>(byte)), Dispatch::ascii);
  }
}

TEST(Tokenizer, LexemeClassifications) {
  EXPECT_TRUE(is_continuation(Lexeme::add));
  EXPECT_TRUE(is_continuation(Lexeme::type_invoke));
  EXPECT_TRUE(is_continuation(Lexeme::open_parenthesis));
  EXPECT_FALSE(is_continuation(Lexeme::colon));
  EXPECT_FALSE(is_continuation(Lexeme::open_brace));
  EXPECT_FALSE(is_continuation(Lexeme::close_parenthesis));
  EXPECT_FALSE(is_continuation(static_cast<Lexeme>(99)));
  EXPECT_TRUE(is_lexeme_string("end_of_line"));
  EXPECT_TRUE(is_lexeme_string("less_than_or_equal"));
  EXPECT_FALSE(is_lexeme_string("symbol"));
  EXPECT_FALSE(is_lexeme_string("add"));
}

TEST(Token, ComparisonsHashAndLines) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "t.zrc", "ab abc\nb\n");
  Token* ab = file->tokens[0];
  Token* abc = file->tokens[1];
  Token* b = file->tokens[3];
  // Order goes byte by byte with a prefix first: ab is before abc, and b after abc although it is
  // shorter.
  EXPECT_EQ(Token::compare(ab, abc), -1);
  EXPECT_EQ(Token::compare(b, abc), 1);
  // Only the value counts here: a token without a file matches, and in the next check so does one
  // of another lexeme.
  EXPECT_EQ(Token::compare(ab, Token::create(nullptr, 0, Lexeme::symbol, "ab")), 0);
  EXPECT_TRUE(Token::equal(ab, Token::create(nullptr, 0, Lexeme::string, "ab")));
  EXPECT_FALSE(Token::equal(ab, abc));
  EXPECT_EQ(Token::hash(ab), 97u + 98u);
  EXPECT_EQ(Token::line_number_get(b), 2u);
  EXPECT_EQ(Token::line_number_get(nullptr), 1u);
  EXPECT_EQ(Token::source_name_get(b), "t.zrc");
  EXPECT_EQ(Token::source_name_get(nullptr), "");
  std::string buffer;
  Token::buffer_append(abc, buffer);
  EXPECT_EQ(buffer, " abc");
}

/// The decoded text of the first token of `text`, and the messages.
std::pair<std::string, std::string> literal_decode(const char* text) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "t.zrc", std::string(text) + "\n");
  std::string decoded = Token::string_convert(file->tokens[0], compiler);
  return {decoded, messages_dump(compiler)};
}

TEST(Token, LiteralDecoding) {
  struct Case {
    const char* literal;
    std::string decoded;
    const char* messages = "";
  };
  // Backslashes work in pairs around a list of codes parted by commas: names such as n or dq,
  // decimal numbers, or hex after 0x. 321 gives A because 321 - 256 = 65 is what fits in a byte.
  // An unknown name logs a message and adds nothing, and the end of the literal may close a pair,
  // as in the row with a and a line feed.
  for (const Case& each : {
           Case{"\"plain\"", "plain"},
           Case{"\"A\\n,t\\B\"", "A\n\tB"},
           Case{"'\\sq\\'", "'"},
           Case{"\"\\65,66\\\"", "AB"},
           Case{"\"\\0x41\\\"", "A"},
           Case{"\"\\bsl,dq,sq,t,n,bs,cr\\\"", "\\\"'\t\n\b\r"},
           Case{"\"\\321\\\"", "A"},
           Case{"\"a\\n\"", "a\n"},
           Case{"\"\\zz\\x\"", "x", "t.zrc:1: Unrecognized character code '\"zz\"'\n"},
           // The offending byte ends the item and separates it from the next.
           Case{"\"\\1q2\\\"", "\x01\x02", "t.zrc:1: Illegal character 'q' in number \"\\dq,bsl\\1q2\\bsl,dq\\\"\n"},
           Case{"\"\\0\\\"", std::string("\0", 1)},
       }) {
    auto [decoded, messages] = literal_decode(each.literal);
    EXPECT_EQ(decoded, each.decoded) << each.literal;
    EXPECT_EQ(messages, each.messages) << each.literal;
  }
}

TEST(Token, LiteralDecodingTracesDigits) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "t.zrc", "\"\\0x41\\\"\n");
  // Switched on after tokenizing, so the captured output holds nothing from that step.
  compiler.tracing = true;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Token::string_convert(file->tokens[0], compiler), "A");
  // One line for each digit with the value so far: 0, then 4, then 4 * 16 + 1 = 65. The x prints
  // nothing.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "num:0\nnum:4\nnum:65\n");
}

TEST(TokenDeathTest, DecodingAnotherLexemeIsAnInternalFailure) {
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, "t.zrc", "x\n");
  EXPECT_DEATH(Token::string_convert(file->tokens[0], compiler), "Assertion failure");
}

}  // namespace

namespace {

/// Random text over the bytes that steer the tokenizer, from a fixed seed:
/// whatever the bytes, the list is well formed and, without lexical errors,
/// gives back the text.
TEST(Tokenizer, ArbitraryBytesGiveAWellFormedList) {
  const std::string_view alphabet = " \t\n\n\r#:=@!<>&|.0x1e5aF+-(\"'\\$\xa0\x01\xc0";
  std::uint32_t state = 12345;
  auto random = [&state](std::uint32_t bound) {
    // A linear congruential step; unsigned overflow wraps by definition. The low bits of such a
    // generator repeat quickly, so the result is taken from bit 16 upward. bound must not be 0.
    state = state * 1103515245u + 12345u;
    return (state >> 16) % bound;
  };
  for (int round = 0; round < 3000; round++) {
    std::string text;
    for (std::uint32_t length = random(40); length > 0; length--) {
      text += alphabet[random(static_cast<std::uint32_t>(alphabet.size()))];
    }
    Compiler& compiler = compiler_new();
    File* file = file_tokenize(compiler, "r.zrc", text);
    const std::vector<Token*>& tokens = file->tokens;
    ASSERT_FALSE(tokens.empty());
    int depth = 0;
    for (std::size_t index = 0; index < tokens.size(); index++) {
      Token* token = tokens[index];
      // One comparison states two rules: the last token is end_of_file, and no earlier one is.
      ASSERT_EQ(token->lexeme == Lexeme::end_of_file, index + 1 == tokens.size()) << shown(text);
      ASSERT_LE(token->position(), text.size());
      // depth counts the open indents. It may not fall below 0 on the way and must be 0 after the
      // loop.
      depth += token->lexeme == Lexeme::open_indent ? 1 : 0;
      depth -= token->lexeme == Lexeme::close_indent ? 1 : 0;
      ASSERT_GE(depth, 0) << shown(text);
    }
    ASSERT_EQ(depth, 0) << shown(text);
    if (compiler.messages->size_get() == 0) {
      File::check(file, tokens, compiler);
      ASSERT_EQ(messages_dump(compiler), "") << shown(text);
    }
  }
}

}  // namespace
