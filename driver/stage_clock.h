#pragma once
// Time spent in each stage of a run, for measuring the compiler itself. It is
// switched on by the environment variable ZRCC_STAGE_TIMES (any non-empty
// value) and then writes one line per stage to standard error; switched off,
// it writes nothing and the run's output is untouched.
#include <chrono>
#include <string_view>

/// Lap timer over the stages of one run.
class Stage_Clock {
 public:
  /// A clock started now, on when ZRCC_STAGE_TIMES is set.
  Stage_Clock();
  /// When on, writes "stage <stage>: <seconds> s\n" with the time since the
  /// previous lap (or since the start) to standard error; starts the next lap.
  void lap(std::string_view stage);

 private:
  bool on_;
  std::chrono::steady_clock::time_point last_;
};
