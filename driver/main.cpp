// The ZRCC command: reads the command line and runs the compiler's stages.
#include <cstdio>
#include <string>
#include <vector>

#include "driver/options.h"
#include "lexer/form.h"

namespace {

// The stages after the command line; the compiler's later stages are not
// built yet, so a run that gets this far must not pass for a success.
int stages_run(const Options& options) {
  if (options.source_bases.empty() && options.interface_extract.empty()) {
    std::fputs(form("No source base given: ZRCC [options] base...\n").c_str(), stderr);
    return 1;
  }
  std::fputs(form("ZRCC: the command line is valid, but compiling is not available yet\n").c_str(), stderr);
  return 1;
}

}  // namespace

// The compiler frees nothing before it exits, by design: in a sanitizer build
// every tree and table would otherwise be reported as a leak.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  Options* options = Options::extract(arguments);
  if (options == nullptr) return 1;
  // Every compile and link carries -g, whatever the command line said.
  options->debug = true;
  return stages_run(*options);
}
