#include "compiler/fail.h"

#include <cstdio>
#include <cstdlib>

namespace {

Fail_Routine installed_routine = nullptr;

}  // namespace

void fail_routine_set(Fail_Routine routine) { installed_routine = routine; }

void fail(std::string_view kind, std::string_view file_name, unsigned line_number) {
  if (installed_routine != nullptr) {
    installed_routine(kind, file_name, line_number);
  }
  // Output a program wrote before the failure must not be lost in a buffer.
  std::fflush(stdout);
  // Written without the formatter, which reports its own misuse through here.
  std::fprintf(stderr, "%.*s failure in '%.*s' at line %u\n", static_cast<int>(kind.size()),
               kind.data(), static_cast<int>(file_name.size()), file_name.data(), line_number);
  std::fflush(stderr);
  std::abort();
}
