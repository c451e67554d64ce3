#include "compiler/fail.h"

#include <cstdio>
#include <cstdlib>

#include "compiler/compiler.h"

namespace {

/// What the compiler was doing: a message at the innermost location naming
/// the kind of thing processed and the phase, then every pending message.
void compilation_report(Compiler& compiler, std::string_view kind, std::string_view file_name,
                        unsigned line_number) {
  if (!compiler.error_kinds.empty() && !compiler.error_tokens.empty()) {
    compiler.log(compiler.error_tokens.back(),
                 form("Processing a %s% caused a %s% failure in %v% at line %d% (phase %s%)",
                      compiler.error_kinds.back(), kind, file_name, line_number, compiler.phase));
  }
  compiler.messages_dump();
  compiler.private_directory.remove();
}

}  // namespace

void fail(std::string_view kind, std::string_view file_name, unsigned line_number) {
  // A failure inside the report (the formatter, say) gets the plain line only.
  Compiler* compiler = Compiler::one_and_only();
  if (compiler != nullptr && !compiler->failing) {
    compiler->failing = true;
    compilation_report(*compiler, kind, file_name, line_number);
  }
  // Output written before the failure must not be lost in a buffer.
  std::fflush(stdout);
  // Written without the formatter, which reports its own misuse through here.
  std::fprintf(stderr, "%.*s failure in \"%.*s\" at line %u\n", static_cast<int>(kind.size()), kind.data(),
               static_cast<int>(file_name.size()), file_name.data(), line_number);
  std::fflush(stderr);
  std::abort();
}
