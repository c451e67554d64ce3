// The process in which the runtime's tests run.
#include "runtime_test.h"

// The runtime never frees what it allocates, by design: a leak report
// would only list every object a test made.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

/// The runtime is started once per test program, as the program entry does.
struct Runtime_Environment : ::testing::Environment {
  void SetUp() override { Zarn_C__Initialize(); }
};

::testing::Environment* const runtime_environment = ::testing::AddGlobalTestEnvironment(new Runtime_Environment);

}  // namespace
