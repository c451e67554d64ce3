#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "driver/stage_clock.h"

namespace {

/// What two laps of a clock made under `setting` (nullptr: the variable
/// unset) write to standard error.
std::string laps_text(const char* setting) {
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

/// `text` with every run of decimal digits written "#".
std::string digits_hidden(std::string_view text) {
  std::string hidden;
  for (char character : text) {
    bool digit = character >= '0' && character <= '9';
    if (!digit)
      hidden += character;
    else if (hidden.empty() || hidden.back() != '#')
      hidden += '#';
  }
  return hidden;
}

}  // namespace

TEST(StageClock, ReportsEachStageOnlyWhenAskedTo) {
  EXPECT_EQ(laps_text(nullptr), "");
  EXPECT_EQ(laps_text(""), "");
  std::string shown = laps_text("1");
  EXPECT_EQ(digits_hidden(shown), "stage registration: #.# s\nstage #: #.# s\n") << shown;
  // Seconds with six decimals.
  EXPECT_EQ(shown.find('.', 0) + 7, shown.find(" s\n"));
}
