#include "compiler/fail.h"

#include <cstdio>
#include <cstdlib>
#include <string>

void fail(std::string_view kind, std::string_view file_name, unsigned line_number) {
  std::string report(kind);
  report += " failure in \"";
  report += file_name;
  report += "\" at line ";
  report += std::to_string(line_number);
  report += '\n';
  std::fflush(stdout);
  std::fputs(report.c_str(), stderr);
  std::fflush(stderr);
  std::abort();
}
