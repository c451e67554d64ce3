// The C text that declarations and routines become compiles with gcc and
// clang, with the mistakes that C compilers only warn about made errors:
// each valid golden case is built again with both.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* strict_flags =
    " -Werror=implicit-int -Werror=implicit-function-declaration"
    " -Werror=incompatible-pointer-types -Werror=int-conversion";

struct Build {
  const char* case_name;
  const char* arguments;             ///< after -C
  std::vector<const char*> objects;  ///< what a clean build leaves
};

/// Runs `command` in `directory`; its standard output and error.
std::string run_in(const fs::path& directory, const std::string& command) {
  std::string line = "cd '" + directory.string() + "' && " + command + " 2>&1";
  std::string output;
  FILE* pipe = ::popen(line.c_str(), "r");
  for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  ::pclose(pipe);
  return output;
}

class Routine_C_Compile : public testing::TestWithParam<const char*> {};

TEST_P(Routine_C_Compile, ValidGoldenCasesBuild) {
  const Build builds[] = {
      {"decl_every_kind", "-M main", {"main.o", "part.o", "face.o", "extra.o", "helper.o", "main"}},
      {"routine_signatures", "shapes", {"shapes.o", "libshapes.so.1.0"}},
      {"cg_stmt_loops", "loops", {"loops.o", "libloops.so.1.0"}},
      {"cg_call_generic", "calls", {"calls.o", "libcalls.so.1.0"}},
  };
  for (const Build& build : builds) {
    std::string pattern = (fs::temp_directory_path() / "zrcc_routine_c.XXXXXX").string();
    fs::path directory = ::mkdtemp(pattern.data());
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(ZRCC_SOURCE_DIR) / "tests/golden" / build.case_name)) {
      if (entry.is_regular_file()) fs::copy_file(entry.path(), directory / entry.path().filename());
    }
    std::string output =
        run_in(directory, std::string(ZRCC_BIN_DIR "/ZRCC -C '") + GetParam() + strict_flags + "' " + build.arguments);
    EXPECT_EQ(output.find("error:"), std::string::npos) << build.case_name << "\n" << output;
    for (const char* object : build.objects) {
      EXPECT_TRUE(fs::exists(directory / object)) << build.case_name << ": " << object << "\n" << output;
    }
    fs::remove_all(directory);
  }
}

INSTANTIATE_TEST_SUITE_P(Compilers, Routine_C_Compile, testing::Values("gcc", "clang"));

}  // namespace
