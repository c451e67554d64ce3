#include "compiler/fail_report.h"

#include "base/fail.h"
#include "compiler/compiler.h"

namespace {

/// What the compiler was doing: a message at the innermost location naming
/// the kind of thing processed and the phase, then every pending message.
void compilation_report(std::string_view kind, std::string_view file_name, unsigned line_number) {
  Compiler* compiler = Compiler::one_and_only();
  if (compiler == nullptr) return;
  if (!compiler->error_kinds.empty() && !compiler->error_tokens.empty()) {
    compiler->log(compiler->error_tokens.back(),
                  form("Processing a %s% caused a %s% failure in %v% at line %d% (phase %s%)",
                       compiler->error_kinds.back(), kind, file_name, line_number, compiler->phase));
  }
  compiler->messages_dump();
  compiler->private_directory.remove();
}

}  // namespace

void compilation_report_install() { fail_report_install(compilation_report); }
