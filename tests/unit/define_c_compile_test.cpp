// The C text of type definitions compiles, with the mistakes that C
// compilers only warn about by default made errors.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "syntax/define_data.h"
#include "tests/unit/define_fixture.h"

namespace {

// With -fsyntax-only the compiler checks the text and writes no object file. The leading space
// lets the flags follow the compiler's name directly.
constexpr const char* strict_flags =
    " -fsyntax-only -Werror=implicit-int -Werror=implicit-function-declaration"
    " -Werror=incompatible-pointer-types -Werror=int-conversion";

/// Definitions of every kind, with fields of every kind of type.
constexpr std::string_view every_kind_module =
    "define Logical\n    external\ndefine Unsigned\n    external\ndefine Double\n    external\n"
    "define String\n    external\ndefine Array[Item]\n    external\n"
    "define Color\n    enumeration\n        red\n        green\n"
    "define Flag\n    enumeration_prefix F_\n"
    "define Name\n    simple String\n"
    "define Hue\n    simple Color\n"
    "define Count\n    simple_numeric Unsigned\n"
    "define Handle\n    base_type \"void *\"\n"
    "define Port\n    registers\n        byte data = \"PORTB\"\n        bit ready = \"PB0\"\n"
    "define Stat\n    record_import \"struct stat *\"\n        st_size = size Unsigned\n"
    "define Pair\n    record\n        left Pair\n        count Unsigned\n        ratio Double\n        color Color\n"
    "        hue Hue\n        flag Flag\n        items Array[String]\n        action [Unsigned <= Pair, String]\n"
    "        default Logical\n        Label Name\n        total Count\n        handle Handle\n"
    "define Box[Element]\n    record\n        item Element\n        boxes Array[Box]\n"
    "define Shape\n    variant kind Shape_Kind\n        circle Pair\n        name String\n    record\n"
    "        origin Pair\n        line Unsigned\n"
    "define Switch\n    record\n        next Switch\n";

/// The module's header and C file as one translation unit, after `prelude`.
std::string translation_unit(Define_Module& module, std::string_view prelude) {
  // C wants a type name declared before a field uses it, and the records here refer to each other
  // and to themselves, so all typedefs come before the first struct body and the definitions come
  // last. The sys/stat.h include supplies the struct that record_import names.
  std::string text = "#include \"Zarn_C_C.h\"\n#include <sys/stat.h>\n" + std::string(prelude);
  text += module.emit_both(Phase::h_typedefs_emit);
  text += module.compiler->other_typedefs;
  text += module.emit_both(Phase::h_structs_emit);
  text += module.emit_both(Phase::h_externs_emit);
  text += module.emit(Phase::c_defines_emit);
  return text;
}

/// Compiles `text` with `c_compiler` and the strict flags; its messages
/// when it fails, "" when it compiles.
std::string c_errors(const std::string& c_compiler, const std::string& text) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zrcc_define_c.XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer; each
  // call gets a new directory.
  std::filesystem::path directory = ::mkdtemp(pattern.data());
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the compiler reads it.
  std::ofstream(directory / "test.c") << text;
  // popen passes on standard output only, so the redirection is needed to catch the compiler's
  // messages.
  std::string command =
      c_compiler + strict_flags + " -I" ZRCC_SOURCE_DIR "/runtime " + (directory / "test.c").string() + " 2>&1";
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  // The character is an int so that EOF stays distinct from each byte value. Reading to the end
  // before pclose keeps the compiler from being cut off while it still writes.
  for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  int status = ::pclose(pipe);
  std::filesystem::remove_all(directory);
  // A failure without output still returns a text, since "" means success to the callers; warnings
  // from a successful run are dropped.
  return status == 0 ? "" : output.empty() ? "failed" : output;
}

class Define_C_Compile : public testing::TestWithParam<const char*> {};

// The module must parse and emit without messages before its C text is judged. The
// enumeration_prefix clause of Flag gets its values by hand, and the flag after them must be set
// for the C passes to use them.
TEST_P(Define_C_Compile, EveryKindOfDefinitionCompiles) {
  Define_Module module(every_kind_module);
  ASSERT_EQ(module.parse_messages, "");
  Enumeration_Prefix_Clause* prefix = module.define("Flag")->enumeration_prefix_get();
  prefix->define_datas = {new Define_Data{"F_ONE", "f_one", "1", ""}, new Define_Data{"F_TWO", "f_two", "2", ""}};
  prefix->define_datas_initialized = true;
  std::string text = translation_unit(module, "");
  EXPECT_EQ(module.messages(), "");
  EXPECT_EQ(c_errors(GetParam(), text), "") << text;
}

TEST_P(Define_C_Compile, ARecordCompilesAfterTheCLibraryHeader) {
  Define_Module module("define Unsigned\n    external\ndefine Pair\n    record\n        count Unsigned\n");
  std::string text = translation_unit(module, "#include <stdlib.h>\n");
  // The prelude does not contain this word, so finding it proves that the record's own text
  // mentions malloc and can clash with the library's declaration.
  EXPECT_NE(text.find("malloc"), std::string::npos);
  EXPECT_EQ(c_errors(GetParam(), text), "") << text;
}

// Each test runs once per command name. A compiler that is not installed fails the test, as the
// shell's error status and message come back as compile errors.
INSTANTIATE_TEST_SUITE_P(Compilers, Define_C_Compile, testing::Values("gcc", "clang"));

}  // namespace
