// The #define extraction against the real system headers, and the listing
// grammar on its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "base/shell.h"
#include "compiler/macro_listing.h"
#include "core_support.h"
#include "syntax/define_data.h"

namespace {

/// The numeric value of a C number text (decimal, octal or hexadecimal).
unsigned long long number_value(const std::string& text) { return std::strtoull(text.c_str(), nullptr, 0); }

/// What the C compiler itself says each extracted macro is: a tiny program
/// printing "NAME value" for each, built and run in the current directory.
std::map<std::string, unsigned long long> compiler_values(const std::vector<Define_Data*>& datas) {
  std::string program = "#include <fcntl.h>\n#include <errno.h>\n#include <stdio.h>\nint main(void)\n{\n";
  for (const Define_Data* data : datas) {
    program +=
        "    printf(\"%s %llu\\n\", \"" + data->old_name + "\", (unsigned long long)(" + data->old_name + "));\n";
  }
  program += "    return 0;\n}\n";
  std::ofstream("values.c") << program;
  std::string output = shell_read("gcc -o values values.c && ./values");
  std::map<std::string, unsigned long long> values;
  std::istringstream lines(output);
  std::string name;
  unsigned long long value;
  while (lines >> name >> value) values[name] = value;
  return values;
}

}  // namespace

TEST(DefineExtraction, SystemHeaderValuesAreTheCompilersOwn) {
  Scratch_Directory directory;
  directory.write("m.zrc",
                  "include \"fcntl.h\"\n"
                  "include \"errno.h\"\n"
                  "defines_prefix unix_errno_ = E @ Unsigned\n"
                  "defines_prefix unix_file_o_ = O_ @ Unsigned\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("m", nullptr);
  ASSERT_EQ(Source::prefix_scan(compiler.sources[0], compiler), 0u);
  compiler.private_directory.remove();
  // A lexical problem anywhere in the listing would fail the pass.
  EXPECT_EQ(messages_text(compiler), "");

  const std::vector<Define_Data*>& datas = compiler.sources[0]->zrc->define_datas;
  std::map<std::string, Define_Data*> by_new_name;
  for (Define_Data* data : datas) by_new_name[data->new_name] = data;
  for (const char* wanted :
       {"unix_errno_noent", "unix_errno_again", "unix_errno_inval", "unix_errno_badf", "unix_errno_fault",
        "unix_file_o_rdonly", "unix_file_o_wronly", "unix_file_o_rdwr", "unix_file_o_creat", "unix_file_o_excl",
        "unix_file_o_trunc", "unix_file_o_append", "unix_file_o_nonblock", "unix_file_o_sync", "unix_file_o_async",
        "unix_file_o_noctty", "unix_file_o_accmode"}) {
    EXPECT_TRUE(by_new_name.count(wanted)) << wanted;
  }
  // Every numeric macro of the listing with a wanted prefix is taken.
  std::istringstream listing(shell_read("printf '#include <fcntl.h>\\n#include <errno.h>\\n' | gcc -E -dM -"));
  std::size_t numeric = 0;
  for (std::string line; std::getline(listing, line);) {
    std::istringstream words(line);
    std::string define, name, value, more;
    words >> define >> name >> value;
    bool is_number = !value.empty() && value.find_first_not_of("0123456789abcdefABCDEFxX") == std::string::npos &&
                     value[0] >= '0' && value[0] <= '9';
    if (!(words >> more) && is_number && (name.starts_with("E") || name.starts_with("O_"))) numeric += 1;
  }
  EXPECT_EQ(datas.size(), numeric);
  std::map<std::string, unsigned long long> values = compiler_values(datas);
  ASSERT_FALSE(values.empty());
  std::string previous;
  for (const Define_Data* data : datas) {
    EXPECT_EQ(values[data->old_name], number_value(data->value)) << data->old_name << " = " << data->value;
    EXPECT_EQ(data->type_name, "Unsigned");
    EXPECT_LE(previous, data->old_name) << "in macro-name order";
    previous = data->old_name;
  }
}

TEST(DefineExtraction, ListingKeepsOnlyPlainNumberLinesSortedByName) {
  Scratch_Directory directory;
  Compiler& compiler = core_compiler();
  // The listing as the filters leave it: the preprocessor's "#define" lines
  // with every "#" removed, and no malformed number forms.
  std::string listing = shell_read(define_listing_command(
      "printf '#define ZED 3\\n#define A_HEX 0x1F\\n#define B_DEC 1.5DF\\n#define C_EXP 2EE\\n"
      "#define ALPHA 010\\n\\n#define F(x) 4\\n#define STR \"s\"\\n#define NEG -1\\n#define EMPTY\\n"
      "#define TWO 1 2\\n#define PASTE a ## b\\n#define ALPHA 7\\n'"));
  EXPECT_EQ(listing,
            "define ZED 3\ndefine A_HEX 0x1F\ndefine ALPHA 010\n\ndefine F(x) 4\ndefine STR \"s\"\n"
            "define NEG -1\ndefine EMPTY\ndefine TWO 1 2\ndefine PASTE a  b\ndefine ALPHA 7\n");
  std::string lines;
  for (const Define_Line* line : define_lines_sorted(output_tokenize(compiler, "listing", listing))) {
    lines += form("%s%=%s% ", line->name->value(), line->number->value());
  }
  EXPECT_EQ(lines, "ALPHA=010 ALPHA=7 A_HEX=0x1F ZED=3 ");
  // Parse problems of the listing are never reported.
  EXPECT_EQ(messages_text(compiler), "");
}

TEST(DefineExtraction, LexicalProblemsOfTheListingAreReportedWhereTheyGrewTheList) {
  Scratch_Directory directory;
  Compiler& compiler = core_compiler();
  std::vector<std::uint32_t> grown;
  std::vector<Token*>& tokens = output_tokenize(compiler, "listing", "define A 12e5\ndefine B 1\n", &grown);
  EXPECT_EQ(messages_text(compiler), "listing:1: Decimal number with hex digit ((\"12e\"))\n");
  ASSERT_EQ(grown.size(), 1u);
  EXPECT_EQ(tokens[grown[0] - 1]->value(), "12e");
  EXPECT_EQ(tokens.back()->lexeme, Lexeme::end_of_file);
  std::string lines;
  for (const Define_Line* line : define_lines_sorted(tokens)) lines += line->name->value();
  EXPECT_EQ(lines, "B");
}

TEST(DefineExtraction, EveryListingLineEndsAtItsLineFeed) {
  Scratch_Directory directory;
  Compiler& compiler = core_compiler();
  // Each macro follows a line whose last token would continue a Zarn line.
  std::string listing =
      "define __ptr_t void *\ndefine A 1\ndefine P (\ndefine B 2\ndefine L x ,\ndefine C 3\n"
      "define S a.\ndefine D 4\ndefine M -\ndefine E 5\ndefine Q [\ndefine F 6\ndefine R x =\ndefine G 7\n";
  std::string lines;
  for (const Define_Line* line : define_lines_sorted(output_tokenize(compiler, "listing", listing))) {
    lines += form("%s%=%s% ", line->name->value(), line->number->value());
  }
  EXPECT_EQ(lines, "A=1 B=2 C=3 D=4 E=5 F=6 G=7 ");
  // Zarn sources read afterwards still continue a line after an operator.
  File* source = File::create("m.zrc", "x := 1 +\n    2\n");
  compiler.tokenizer->tokenize(source);
  std::string kinds;
  for (const Token* token : source->tokens) kinds += form("%s% ", string_convert(token->lexeme));
  EXPECT_EQ(kinds, "set symbol assign number add number end_of_line end_of_file ");
}
