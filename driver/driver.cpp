#include "driver/driver.h"

#include <cstdint>
#include <cstdio>

#include "compiler/compiler.h"
#include "compiler/output_file.h"
#include "driver/build.h"
#include "driver/help.h"
#include "driver/options.h"
#include "base/shell.h"
#include "driver/stage_clock.h"

namespace {

struct Pass {
  const char* label;
  Pass_Routine routine;
};

/// The passes over all modules, in order; each must end cleanly for the next to run.
constexpr Pass passes[] = {
    {"5a", Source::prefix_scan}, {"5b", Source::zrg_generate}, {"7", Source::typed_name_object_find},
    {"8", Source::h_emit},       {"9", Source::c_emit},
};

/// Compiles the required C files, writes the entry file, shows the link
/// command and runs it. `failures` counts the tools that failed so far: every
/// command still runs, but a run in which any failed ends with status 1.
int link_run(Compiler& compiler, std::uint32_t failures) {
  Build build = Build::create(compiler);
  if (!build.library_generate && build.main_file_name.empty()) return 1;
  failures += requires_compile(compiler, build);
  std::string command = link_command(compiler, build);
  if (!build.library_generate && !text_write(build.main_file_name, main_file_text(compiler.scanned_types))) {
    return 1;
  }
  std::fputs(form("link command: %v%\n", command).c_str(), stderr);
  if (!shell_execute(command)) ++failures;
  return compiler.messages_dump() || failures != 0 ? 1 : 0;
}

/// The stages after the command line; the exit status.
int stages_run(Compiler& compiler) {
  Stage_Clock clock;
  if (Zarn_C::translate(compiler, clock)) return 1;
  std::uint32_t failures = 0;
  for (Source* source : compiler.sources) failures += Source::c_compile(source, compiler);
  if (compiler.messages_dump()) return 1;
  clock.lap("C compilation");
  int status = link_run(compiler, failures);
  clock.lap("link");
  return status;
}

}  // namespace

bool Zarn_C::translate(Compiler& compiler, Stage_Clock& clock) {
  for (const std::string& base : compiler.options->source_bases) compiler.source_register(base, nullptr);
  if (compiler.messages_dump()) return true;
  clock.lap("registration");
  compiler.defines_check();
  if (compiler.messages_dump()) return true;
  clock.lap("definition check");
  for (const Pass& pass : passes) {
    if (compiler.phase_run(pass.label, pass.routine)) return true;
    clock.lap(pass.label);
  }
  return false;
}

int Zarn_C::main(const std::vector<std::string>& arguments, const Declaration_Routines& declarations) {
  Options* options = Options::extract(arguments);
  if (options == nullptr) return 1;
  if (!options->information.empty()) {
    std::fputs((options->information == "--help" ? help_text() : version_text()).c_str(), stdout);
    return 0;
  }
  // Every compile and link carries -g, whatever the command line said.
  options->debug = true;
  if (!options->interface_extract.empty()) {
    Compiler& compiler = *Compiler::create(options, Messages::create());
    return framus(options->interface_extract, compiler, options, compiler.messages);
  }
  if (options->source_bases.empty()) {
    std::fputs("No source base given: ZRCC [options] base...\n", stderr);
    return 1;
  }
  Compiler& compiler = *Compiler::create(options, Messages::create());
  compiler.declarations = declarations;
  int status = stages_run(compiler);
  compiler.private_directory.remove();
  return status;
}
