#pragma once
// Broken internal invariants: one routine reports them and ends the process.
// Problems in the compiler's input never come here; they become messages.
#include <string_view>

/// A routine that adds its own report before the process ends (the driver's
/// adds the location stack and the phase). It may itself end the process.
using Fail_Routine = void (*)(std::string_view kind, std::string_view file_name,
                              unsigned line_number);

/// Installs the routine that `fail` calls first.
void fail_routine_set(Fail_Routine routine);

/// Calls the installed routine, writes "<kind> failure in '<file>' at line <n>"
/// to standard error and aborts.
[[noreturn]] void fail(std::string_view kind, std::string_view file_name, unsigned line_number);

#ifdef __FILE_NAME__
#define ZRCC_FILE_NAME __FILE_NAME__
#else
#define ZRCC_FILE_NAME __FILE__
#endif

/// Checks an internal invariant.
#define ZRCC_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : fail("Assertion", ZRCC_FILE_NAME, __LINE__))
