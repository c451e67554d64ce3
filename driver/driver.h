#pragma once
// The compiler's main routine: the stages of one run, each followed by a
// check point that prints the messages so far and stops the run at the
// first stage that produced any.
#include <string>
#include <vector>

#include "compiler/declarations.h"

/// The routines of the compiler program itself.
struct Zarn_C {
  /// Runs the whole compilation for the command line `arguments` (the command
  /// name first), with `declarations` as the visits of the passes, and
  /// returns the exit status: 0 after a clean run, 1 after any diagnostic,
  /// when a file could not be written, or when a C compile or the link failed.
  static int main(const std::vector<std::string>& arguments, const Declaration_Routines& declarations);
};
