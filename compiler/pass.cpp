// One pass: a routine per module over the growing module list, then the
// check point that prints the pass's messages.
#include "compiler/compiler.h"

// The label names the pass for whoever reads the driver; it is never printed.
bool Compiler::phase_run(std::string_view, Pass_Routine routine) {
  std::uint32_t errors = 0;
  // The size is read again every step: a module added by a visit is visited
  // in the same pass.
  for (std::size_t index = 0; index < sources.size(); ++index) errors += routine(sources[index], *this);
  errors += messages->size_get();
  messages_dump();
  return errors != 0;
}

void Compiler::location_push(std::string_view kind, Token* location) {
  error_kinds.push_back(kind);
  error_tokens.push_back(location);
}

void Compiler::location_pop() {
  error_kinds.pop_back();
  error_tokens.pop_back();
}
