#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "driver/stage_clock.h"

namespace {

/// What one lap of a clock made under `setting` (nullptr: the variable
/// unset) writes to standard error.
std::string lap_text(const char* setting) {
  if (setting == nullptr) {
    ::unsetenv("ZRCC_STAGE_TIMES");
  } else {
    ::setenv("ZRCC_STAGE_TIMES", setting, 1);
  }
  testing::internal::CaptureStderr();
  Stage_Clock clock;
  clock.lap("registration");
  clock.lap("9");
  ::unsetenv("ZRCC_STAGE_TIMES");
  return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(StageClock, ReportsEachStageOnlyWhenAskedTo) {
  EXPECT_EQ(lap_text(nullptr), "");
  EXPECT_EQ(lap_text(""), "");
  std::string shown = lap_text("1");
  EXPECT_TRUE(std::regex_match(shown, std::regex("stage registration: [0-9]+\\.[0-9]{6} s\nstage 9: [0-9]+\\.[0-9]{6} s\n")))
      << shown;
}
