#include "base/fail.h"

#include <cstdio>
#include <cstdlib>

namespace {

Fail_Report installed_report = nullptr;

}  // namespace

void fail_report_install(Fail_Report report) { installed_report = report; }

void fail(std::string_view kind, std::string_view file_name, unsigned line_number) {
  // A failure inside the report (the formatter, say) gets the plain line only.
  if (Fail_Report report = installed_report) {
    installed_report = nullptr;
    report(kind, file_name, line_number);
  }
  // Output written before the failure must not be lost in a buffer.
  std::fflush(stdout);
  // Written without the formatter, which reports its own misuse through here.
  std::fprintf(stderr, "%.*s failure in \"%.*s\" at line %u\n", static_cast<int>(kind.size()), kind.data(),
               static_cast<int>(file_name.size()), file_name.data(), line_number);
  std::fflush(stderr);
  std::abort();
}
