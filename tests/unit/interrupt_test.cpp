#include "base/interrupt.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Files noted and forgotten in every order, then the run interrupted: what
/// is still noted is removed, what was forgotten stays.
TEST(InterruptDeathTest, RemovesTheFilesStillNotedWhenInterrupted) {
  // Forked, so that the child notes the files this test made.
  GTEST_FLAG_SET(death_test_style, "fast");
  std::string pattern = (fs::temp_directory_path() / "zrcc-interrupt-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  std::vector<std::string> paths;
  for (int index = 0; index < 6; index++) {
    paths.push_back((root / ("file" + std::to_string(index))).string());
    std::ofstream(paths.back()) << index;
  }
  EXPECT_EXIT(
      {
        Interrupt::install();
        for (const std::string& path : paths) Interrupt::file_note(path);
        Interrupt::file_note(paths[2]);  // noted twice, removed once
        // The first, the last and one between: each forgetting moves another path.
        for (int forgotten : {0, 5, 3}) Interrupt::file_forget(paths[forgotten]);
        Interrupt::file_forget(paths[3]);  // forgotten already
        std::raise(SIGTERM);
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
  std::vector<bool> kept;
  for (const std::string& path : paths) kept.push_back(fs::exists(path));
  EXPECT_EQ(kept, (std::vector<bool>{true, false, false, true, false, true}));
  fs::remove_all(root);
}

}  // namespace
