/*
 * Runs the scan that turns prefix declarations into lists of C macros, then compares the lists and
 * messages as text. The helper `scanned` writes a header and a module to a scratch directory,
 * registers the module, scans it and returns the compiler, whose first source then holds the
 * results. Tests that need another preprocessor set it in the options and repeat these steps
 * themselves. Registering must come before scanning, because the scan is given `sources[0]`.
 */
#include <gtest/gtest.h>

#include "core_support.h"
#include "syntax/define_data.h"

namespace {

// Holds a macro of each kind the scan has to tell apart. Plain decimal and octal numbers are
// taken, while a shift expression, a string, a negative number and a macro with arguments are
// passed over.
constexpr const char* flags_header =
    "#define O_RDONLY 0\n"
    "#define O_CREAT 0100\n"
    "#define X_BIG (1<<20)\n"
    "#define X_NAME \"x\"\n"
    "#define X_NEGATIVE -1\n"
    "#define X_TWICE(a) ((a) * 2)\n"
    "#define COLOR_RED 1\n"
    "#define COLOR_BLUE 2\n";

// Writes one line per entry as old>new=value@type, in list order, so that comparing the text also
// checks the sorting.
std::string datas_text(const std::vector<Define_Data*>& datas) {
  std::string text;
  for (const Define_Data* data : datas) {
    text += data->old_name + ">" + data->new_name + "=" + data->value + "@" + data->type_name + "\n";
  }
  return text;
}

/// Scans the module `m` made of `module` beside the header flags.h.
Compiler& scanned(const Scratch_Directory& directory, const std::string& module) {
  directory.write("flags.h", flags_header);
  directory.write("m.zrc", module);
  Compiler& compiler = core_compiler();
  compiler.source_register("m", nullptr);
  EXPECT_EQ(messages_text(compiler), "");
  EXPECT_EQ(Source::prefix_scan(compiler.sources[0], compiler), 0u);
  compiler.private_directory.remove();
  return compiler;
}

}  // namespace

TEST(PrefixScan, TakesTheNumericMacrosWithThePrefixInNameOrder) {
  Scratch_Directory directory;
  Compiler& compiler = scanned(directory,
                               "include \"flags.h\"\n"
                               "defines_prefix file_o_ = O_ @ Unsigned\n"
                               "defines_prefix x_ = X_ @ Integer\n"
                               "defines_prefix all_ = O @ Flags\n");
  // All four `X_` macros are passed over, and a prefix that ends up with no entries is not an
  // error.
  EXPECT_EQ(messages_text(compiler), "");
  // The new prefix replaces the old one and the rest is put in lower case: `O_CREAT` without `O_`
  // gives `file_o_` + `creat`, but without `O` it gives `all_` + `_creat`. A macro that fits two
  // prefixes is entered for both, in the order of the declarations.
  EXPECT_EQ(datas_text(compiler.sources[0]->zrc->define_datas),
            "O_CREAT>file_o_creat=0100@Unsigned\n"
            "O_CREAT>all__creat=0100@Flags\n"
            "O_RDONLY>file_o_rdonly=0@Unsigned\n"
            "O_RDONLY>all__rdonly=0@Flags\n");
  EXPECT_EQ(compiler.define_datas, &compiler.sources[0]->zrc->define_datas);
}

TEST(PrefixScan, EnumerationPrefixesFillTheirClauses) {
  Scratch_Directory directory;
  Compiler& compiler = scanned(directory,
                               "include \"flags.h\"\n"
                               "define Color\n"
                               "    enumeration_prefix COLOR_\n");
  EXPECT_EQ(messages_text(compiler), "");
  // Index 1 is the define, since the include is declaration 0.
  Enumeration_Prefix_Clause* clause = compiler.sources[0]->zrc->root->declarations[1]->define->enumeration_prefix_get();
  EXPECT_TRUE(clause->define_datas_initialized);
  // An enumeration prefix has no replacement, so the whole macro name is put in lower case and the
  // type stays empty. BLUE precedes RED although the header defines it later.
  EXPECT_EQ(datas_text(clause->define_datas), "COLOR_BLUE>color_blue=2@\nCOLOR_RED>color_red=1@\n");
  EXPECT_TRUE(compiler.sources[0]->zrc->define_datas.empty());
}

TEST(PrefixScan, ModulesWithoutPrefixesRunNoPreprocessor) {
  auto* options = new Options;
  // Running this name would fail, so a result of 0 with nothing on standard error shows that no
  // preprocessor was started.
  options->compiler_executable = "false-compiler-that-does-not-exist";
  Scratch_Directory directory;
  directory.write("m.zrc", "include \"flags.h\"\n");
  Compiler& compiler = core_compiler(options);
  compiler.source_register("m", nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Source::prefix_scan(compiler.sources[0], compiler), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(messages_text(compiler), "");
}

TEST(PrefixScan, PrefixesWithoutIncludesAreReported) {
  Scratch_Directory directory;
  Compiler& compiler = scanned(directory, "\ndefines_prefix x_ = X_ @ Integer\n");
  EXPECT_EQ(messages_text(compiler), "m.zrc:2: There are no 'include' declarations to fetch from\n");
  Compiler& enumerations = scanned(directory, "define Color\n    enumeration_prefix COLOR_\n");
  EXPECT_EQ(messages_text(enumerations), "m.zrc:2: There are no 'include' declarations to fetch from\n");
}

TEST(PrefixScan, AMacroAfterALineEndingInAnOperatorIsTaken) {
  Scratch_Directory directory;
  // A stand-in preprocessor with a fixed listing in which each wanted macro
  // follows a line that ends in an operator.
  directory.write("fakecc",
                  "#!/bin/sh\nprintf '#define __ptr_t void *\\n#define O_APPEND 02000\\n"
                  "#define __attr_list(x) x,\\n#define O_SYNC 04010000\\n'\n");
  // The listing comes from a shell script, which has to be executable before it can be run as the
  // compiler.
  ASSERT_EQ(std::system("chmod +x fakecc"), 0);
  auto* options = new Options;
  options->compiler_executable = "./fakecc";
  directory.write("m.zrc", "include \"flags.h\"\ndefines_prefix file_o_ = O_ @ Unsigned\n");
  Compiler& compiler = core_compiler(options);
  compiler.source_register("m", nullptr);
  EXPECT_EQ(Source::prefix_scan(compiler.sources[0], compiler), 0u);
  compiler.private_directory.remove();
  EXPECT_EQ(messages_text(compiler), "");
  EXPECT_EQ(datas_text(compiler.sources[0]->zrc->define_datas),
            "O_APPEND>file_o_append=02000@Unsigned\nO_SYNC>file_o_sync=04010000@Unsigned\n");
}
