// The C that the expression golden cases expect compiles with clang too, under
// the same strict error flags as the gcc build of every golden run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr const char* strict_flags =
    "-Werror=implicit-int -Werror=implicit-function-declaration -Werror=incompatible-pointer-types "
    "-Werror=int-conversion";

/// What a command printed on standard output and error, and whether it succeeded.
bool command_run(const std::string& command, std::string& output) {
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return false;
  char block[4096];
  for (std::size_t count; (count = std::fread(block, 1, sizeof block, pipe)) > 0;) output.append(block, count);
  return ::pclose(pipe) == 0;
}

TEST(Expression_golden_c, compiles_with_clang) {
  std::string ignored;
  if (!command_run("clang --version", ignored)) GTEST_SKIP() << "clang is not installed";
  namespace fs = std::filesystem;
  fs::path golden = fs::path(ZRCC_SOURCE_DIR) / "tests" / "golden";
  int checked = 0;
  for (const fs::directory_entry& case_entry : fs::directory_iterator(golden)) {
    if (case_entry.path().filename().string().rfind("cg_expr_", 0) != 0) continue;
    fs::path expected = case_entry.path() / "expected";
    if (!fs::is_directory(expected)) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(expected)) {
      if (file.path().extension() != ".c") continue;
      std::string output;
      bool compiled =
          command_run("clang -fsyntax-only " + std::string(strict_flags) + " -I'" + ZRCC_SOURCE_DIR + "/runtime' -I'" +
                          expected.string() + "' -I'" + case_entry.path().string() + "' '" + file.path().string() + "'",
                      output);
      EXPECT_TRUE(compiled) << file.path() << "\n" << output;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
