#pragma once
// The compiler's main routine: the stages of one run, each followed by a
// check point that prints the messages so far and stops the run at the
// first stage that produced any.
#include <string>
#include <vector>

#include "compiler/declarations.h"

struct Compiler;
struct Options;
class Stage_Clock;

/// The routines of the compiler program itself (interface extraction,
/// `Zarn_C::framus`, is declared in cimport/interface_extraction.h).
namespace Zarn_C {

/// Runs the whole compilation for the command line `arguments` (the command
/// name first), with `declarations` as the visits of the passes, and
/// returns the exit status: 0 after a clean run, 1 after any diagnostic,
/// when a file could not be written, or when a C compile or the link failed.
int main(const std::vector<std::string>& arguments, const Declaration_Routines& declarations);
/// The stages that turn the modules of `options.source_bases`
/// into generated files: registration, the definition check and the passes,
/// each followed by its check point and a lap of `clock`. True when one of
/// them produced messages: the run then stops with status 1.
bool translate(Compiler& compiler, const Options& options, Stage_Clock& clock);

}  // namespace Zarn_C
