// The value of every whole-number constant is the one the compiler works
// out, whatever C would make of its text: a table of constants over every
// integer type, of numbers, named constants, conversions and operators, is
// evaluated here and built into a program that prints each one through its
// macro, as a case label and as code, with gcc unoptimised and optimised
// and with clang, under the warnings of C's undefined arithmetic as errors.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cg_expression_support.h"
#include "codegen/constant_value.h"
#include "codegen/declaration_emit.h"
#include "syntax/whole_type.h"

namespace {

namespace fs = std::filesystem;

/// Named constants the table's expressions build on.
constexpr std::string_view named =
    "constant b_most@Table Byte = 255b\n"
    "constant s_most@Table Short = 32767s\n"
    "constant i_most@Table Integer = 2147483647i\n"
    "constant i_least@Table Integer = -2147483647i - 1i\n"
    "constant u_most@Table Unsigned = 4294967295\n"
    "constant u_zero@Table Unsigned = 0\n"
    "constant li_most@Table Long_Integer = 9223372036854775807li\n"
    "constant lu_most@Table Long_Unsigned = 18446744073709551615lu\n";

struct Row {
  std::string_view type;
  std::string_view expression;
  bool in_code = true;  ///< code has the conversion routine the expression calls
};

// clang-format off
constexpr Row rows[] = {
    {"Byte", "255b + 1b"}, {"Byte", "b_most@Table + 1b"}, {"Byte", "b_most@Table * 2b"}, {"Byte", "~0b"},
    {"Byte", "-1b"}, {"Byte", "b_most@Table << 1b"}, {"Byte", "b_most@Table >> 3b"}, {"Byte", "b_most@Table ^ 15b"},
    {"Byte", "Byte@(300 - 100)"}, {"Byte", "Byte@(s_most@Table >> 8s)", false},
    {"Short", "s_most@Table + 1s"}, {"Short", "-s_most@Table - 2s"}, {"Short", "s_most@Table * s_most@Table"},
    {"Short", "~s_most@Table"}, {"Short", "1s << 15s"}, {"Short", "0s - 32767s - 2s"},
    {"Short", "Short@(u_most@Table >> 17)"}, {"Short", "Short@(b_most@Table + 1b)", false},
    {"Integer", "i_most@Table + 1i"}, {"Integer", "i_least@Table - 1i"}, {"Integer", "-i_least@Table"},
    {"Integer", "i_least@Table / -1i"}, {"Integer", "i_least@Table % -1i"}, {"Integer", "i_most@Table * 2i"},
    {"Integer", "1i << 31i"}, {"Integer", "-8i >> 1i"}, {"Integer", "(0i - 8i) / 3i"}, {"Integer", "(0i - 8i) % 3i"},
    {"Integer", "~i_most@Table"}, {"Integer", "i_most@Table ^ -1i"}, {"Integer", "0xFFFFFFFFi + 1i"},
    {"Integer", "i_most@Table & 65535i | 65536i"}, {"Integer", "Integer@(u_most@Table >> 1)"},
    {"Integer", "Integer@(0xFFFFFFFF)"}, {"Integer", "Integer@(li_most@Table >> 33li)", false},
    {"Unsigned", "0 - 1"}, {"Unsigned", "u_zero@Table - 1"}, {"Unsigned", "u_most@Table + 1"},
    {"Unsigned", "65536 * 65536"}, {"Unsigned", "(0 - 8) / 2"}, {"Unsigned", "(0 - 8) >> 1"},
    {"Unsigned", "(0 - 8) % 3"}, {"Unsigned", "u_most@Table / 3"}, {"Unsigned", "~0"}, {"Unsigned", "-1"},
    {"Unsigned", "1 << 31"}, {"Unsigned", "2147483647 + 1"}, {"Unsigned", "u_most@Table >> 31"},
    {"Unsigned", "(0 - 1) * (0 - 1)"}, {"Unsigned", "Unsigned@(i_most@Table)"},
    {"Unsigned", "Unsigned@(b_most@Table + 1b)"}, {"Unsigned", "Unsigned@(0li - 1li + 4294967296li)"},
    {"Long_Integer", "0 - 1"}, {"Long_Integer", "u_zero@Table - 1"}, {"Long_Integer", "2147483647i + 1i"},
    {"Long_Integer", "li_most@Table + 1li"}, {"Long_Integer", "-li_most@Table - 2li"},
    {"Long_Integer", "Long_Integer@(u_zero@Table - 1)"}, {"Long_Integer", "Long_Integer@(0 - 1) * 2li"},
    {"Long_Integer", "Long_Integer@(i_least@Table)", false}, {"Long_Integer", "1li << 63li"},
    {"Long_Integer", "-1li >> 1li"}, {"Long_Integer", "4294967296li * 4294967296li"},
    {"Long_Integer", "li_most@Table / -1li"}, {"Long_Integer", "(0li - 7li) / 2li"}, {"Long_Integer", "i_most@Table"},
    {"Long_Unsigned", "0 - 1"}, {"Long_Unsigned", "u_zero@Table - 1"}, {"Long_Unsigned", "lu_most@Table + 1lu"},
    {"Long_Unsigned", "0lu - 1lu"}, {"Long_Unsigned", "Long_Unsigned@(u_zero@Table - 1)"},
    {"Long_Unsigned", "lu_most@Table >> 63lu"}, {"Long_Unsigned", "lu_most@Table * lu_most@Table"},
    {"Long_Unsigned", "~0lu"}, {"Long_Unsigned", "Long_Unsigned@(u_most@Table) << 32lu"},
    {"Long_Unsigned", "4294967296lu * 4294967296lu + 1lu"}, {"Long_Unsigned", "Long_Unsigned@(li_most@Table) + 9223372036854775809lu", false},
};
// clang-format on

/// A number of the type of `value` as the runtime prints it.
std::string value_text(const Constant_Value& value, Compiler& compiler) {
  const Whole_Type* whole = Whole_Type::of(value.type, compiler.type_context);
  if (!whole->is_signed) return std::to_string(value.bits);
  std::uint64_t bits = value.bits;
  if (whole->bits < 64 && (bits >> (whole->bits - 1)) != 0) bits |= ~whole->mask();
  return std::to_string(static_cast<std::int64_t>(bits));
}

/// A zero of `type`, as a number.
std::string zero(std::string_view type) {
  if (type == "Byte") return "0b";
  if (type == "Short") return "0s";
  if (type == "Integer") return "0i";
  if (type == "Long_Integer") return "0li";
  if (type == "Long_Unsigned") return "0lu";
  return "0";
}

/// The program and, line by line, what it must print and what each line
/// shows, from the compiler's own evaluation of the constants.
struct Program {
  std::string text;
  std::vector<std::pair<std::string, std::string>> lines;  ///< expected output, what it shows
  std::string messages;
};

Program program_make() {
  std::string constants(named);
  for (std::size_t index = 0; index < std::size(rows); index++) {
    form_append(constants, "constant c%d%@Table %s% = %s%\n", index, rows[index].type, rows[index].expression);
  }
  Program program;
  Compiler& compiler = *Compiler::create(Messages::create());
  File* file = File::create("constants.zrc", constants);
  compiler.tokenizer->tokenize(file);
  Root* root = compiler.parser->parse(file->tokens);
  declarations_enter(root, compiler);
  std::string body;
  std::size_t first = root->declarations.size() - std::size(rows);
  for (std::size_t index = 0; index < std::size(rows); index++) {
    const Row& row = rows[index];
    Constant_Declaration* constant = root->declarations[first + index]->constant;
    std::optional<Constant_Value> value = Constant_Declaration_constant_value(constant, compiler);
    std::optional<Constant_Value> own = Expression_constant_value(constant->expression, compiler);
    if (!value || !own) {
      program.messages += form("no value: %s% %s%\n", row.type, row.expression);
      continue;
    }
    std::string name = "c" + std::to_string(index) + "@Table";
    std::string expression(row.expression);
    body += "    call p@(form@(\"%d%\\n\\\") / f@(" + name + "))\n";
    program.lines.emplace_back(value_text(*value, compiler), form("%s% = %s% (macro)", name, row.expression));
    if (!row.in_code) continue;
    body += "    call p@(form@(\"%d%\\n\\\") / f@(" + expression + "))\n";
    program.lines.emplace_back(value_text(*own, compiler), form("%s% (code)", row.expression));
    if (!Type::equal(value->type, own->type)) continue;
    // Comparisons read the whole value; a case label is the expression's text.
    body += "    call p@(form@(\"%l% %l%\\n\\\") % f@(" + expression + " = " + name + ") / f@(" + expression + " < " +
            zero(row.type) + "))\n";
    bool negative = value_text(*value, compiler).front() == '-';
    program.lines.emplace_back(negative ? "true true" : "true false", form("%s% compared", row.expression));
    body += "    switch " + name + "\n      case " + expression + "\n        call p@(form@(\"case\\n\\\"))\n" +
            "      default\n        call p@(form@(\"no case\\n\\\"))\n";
    program.lines.emplace_back("case", form("case %s%", row.expression));
  }
  compiler.messages->dump(program.messages);
  program.text = "library Zarn_C\n\n" + constants +
                 "\nroutine main@Zarn_C\n    takes arguments Array[String]\n    returns Integer\n\n" + body +
                 "    return 0i\n";
  return program;
}

/// Runs `command` in `directory`: its standard output and error, and whether it succeeded.
bool run_in(const fs::path& directory, const std::string& command, std::string& output) {
  std::string line = "cd '" + directory.string() + "' && " + command + " 2>&1";
  FILE* pipe = ::popen(line.c_str(), "r");
  if (pipe == nullptr) return false;
  for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  return ::pclose(pipe) == 0;
}

constexpr const char* strict_flags =
    " -Werror=implicit-int -Werror=implicit-function-declaration"
    " -Werror=incompatible-pointer-types -Werror=int-conversion";

struct Build {
  const char* name;
  const char* options;  ///< of ZRCC, before -C
  const char* compiler;
};

/// gcc, with what it reports of C's undefined arithmetic in constants made errors.
constexpr const char* gcc_arithmetic =
    "gcc -Werror=overflow -Werror=shift-count-overflow -Werror=shift-negative-value -Werror=div-by-zero";

const Build builds[] = {
    {"gcc -O0", "", gcc_arithmetic},
    {"gcc -O2", "-O", gcc_arithmetic},
    {"clang -O2", "-O",
     "clang -Werror=integer-overflow -Werror=shift-count-overflow -Werror=shift-negative-value "
     "-Werror=division-by-zero -Werror=constant-conversion"},
};

TEST(Constant_Value, ProgramsPrintTheCompilersValues) {
  Program program = program_make();
  ASSERT_EQ(program.messages, "");
  std::string pattern = (fs::temp_directory_path() / "zrcc_constant_value.XXXXXX").string();
  fs::path directory = ::mkdtemp(pattern.data());
  std::ofstream(directory / "constants.zrc") << program.text;
  for (const Build& build : builds) {
    std::string output;
    bool built = run_in(
        directory,
        form("%s%/ZRCC %s% -C '%s%%s%' constants", ZRCC_BIN_DIR, build.options, build.compiler, strict_flags), output);
    ASSERT_TRUE(built) << build.name << "\n" << output;
    output.clear();
    ASSERT_TRUE(run_in(directory, "./constants", output)) << build.name << "\n" << output;
    std::istringstream printed(output);
    std::string line;
    for (const auto& [expected, shows] : program.lines) {
      if (!std::getline(printed, line)) line = "(nothing)";
      EXPECT_EQ(line, expected) << build.name << ": " << shows;
    }
  }
  fs::remove_all(directory);
}

// A constant may name a chain of constants of any length, declared in any
// order: its value is still worked out, so its text is still written as
// the value where C's would overflow.
TEST(Constant_Value, ChainsOfAnyLengthAndOrder) {
  constexpr int length = 20000;
  std::string constants = form("constant over@Chain Integer = c%d%@Chain + 1i\n", length);
  for (int index = length; index > 0; index--) {
    form_append(constants, "constant c%d%@Chain Integer = c%d%@Chain\n", index, index - 1);
  }
  constants += "constant c0@Chain Integer = 2147483647i\n";
  Compiler& compiler = *Compiler::create(Messages::create());
  File* file = File::create("chain.zrc", constants);
  compiler.tokenizer->tokenize(file);
  Root* root = compiler.parser->parse(file->tokens);
  declarations_enter(root, compiler);
  Constant_Declaration* over = root->declarations.front()->constant;
  EXPECT_EQ(Expression_constant_c_value(over->expression, over->type, compiler), "(-2147483647-1)");
  std::string messages;
  compiler.messages->dump(messages);
  EXPECT_EQ(messages, "");
}

}  // namespace
