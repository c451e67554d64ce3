// Every Zarn module of the source tree, tokenized and parsed, is written
// back byte for byte by traversing its tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "syntax_fixture.h"

namespace {

namespace fs = std::filesystem;

/// The .zrc files under the source tree, build and version-control
/// directories left out.
std::vector<fs::path> modules() {
  std::vector<fs::path> found;
  fs::path root = ZRCC_SOURCE_DIR;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    std::string name = entry->path().filename().string();
    if (entry->is_directory() && (name.starts_with("build") || name.starts_with("."))) {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file() && entry->path().extension() == ".zrc") {
      found.push_back(entry->path());
    }
  }
  return found;
}

std::string contents_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  std::string text = contents.str();
  if (text.empty() || text.back() != '\n') {
    text += '\n';
  }
  return text;
}

TEST(RoundTripTest, EveryModuleOfTheTreeComesBackByteForByte) {
  std::vector<fs::path> paths = modules();
  ASSERT_FALSE(paths.empty());
  for (const fs::path& path : paths) {
    std::string contents = contents_of(path);
    Parsed parsed = parse_text(contents, path.filename().string());
    std::string checked;
    File::check(parsed.file, parsed.file->tokens, *Compiler::one_and_only());
    Compiler::one_and_only()->messages->dump(checked);
    EXPECT_EQ(checked, "") << path;
    ASSERT_NE(parsed.root, nullptr) << path;
    EXPECT_EQ(source_of(parsed.root), contents) << path;
    if (path.parent_path().filename() == "syntax") {
      EXPECT_EQ(parsed.messages, "") << path;  // the grammar's own samples are all valid
    }
  }
}

}  // namespace
