/*
 * Reads the environment once, at construction, then reports the time between successive laps.
 */
#include "driver/stage_clock.h"

#include <cstdio>
#include <cstdlib>

#include "base/form.h"

Stage_Clock::Stage_Clock() : last_(std::chrono::steady_clock::now()) {
  const char* value = std::getenv("ZRCC_STAGE_TIMES");
  on_ = value != nullptr && *value != '\0';
}

void Stage_Clock::lap(std::string_view stage) {
  if (!on_) return;
  auto now = std::chrono::steady_clock::now();
  double seconds = std::chrono::duration<double>(now - last_).count();
  std::fputs(form("stage %s%: %6f% s\n", stage, seconds).c_str(), stderr);
  // Taken before the write, so the time spent printing counts towards the next lap.
  last_ = now;
}
