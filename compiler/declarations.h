#pragma once
// How the passes reach the declarations.
//
// Every pass has one shape: a routine per module (`Pass_Routine`, run over
// every module by `Compiler::phase_run`) sets up its buffer and visits the
// module's tree with `Root_visit` in the phase of the output it builds.
// `Root_visit` makes that phase the compiler's current one and hands each
// declaration to the compiler's `declarations.visit`; the declaration decides
// from `compiler.phase` what, if anything, to append to the buffer or to
// enter into the compiler's tables. A new declaration kind is one more case
// of that visit, and a new pass one more routine and phase: neither touches
// the pass loop.
//
// The declarations (declarations/) provide the routines of
// `Declaration_Routines`; the driver installs them in the compiler, and the
// compiler core's own tests install small doubles, so the core is testable
// without them.
#include <cstdint>
#include <string>

#include "compiler/phase.h"

struct Compiler;
struct Declaration;
struct Root;
struct Source;
struct Typed_Name_Object;

/// One module's part of a pass; returns the module's error count.
using Pass_Routine = std::uint32_t (*)(Source* source, Compiler& compiler);

/// What the compiler core asks of each declaration.
struct Declaration_Routines {
  /// What `declaration` contributes in `compiler.phase`: text appended to
  /// `buffer`, or entries in the compiler's tables. Pushes the location label
  /// "Declaration" with the declaration's location for the time of the visit,
  /// so that an internal failure names what was being processed.
  void (*visit)(Declaration declaration, std::string& buffer, Compiler& compiler) = nullptr;
  /// Whether a second declaration of a typed name says the same as the
  /// first, so that it may be entered again silently.
  bool (*typed_name_object_equal)(Typed_Name_Object* object1, Typed_Name_Object* object2) = nullptr;
};

/// Visits every declaration of `root` in `phase`, then restores the phase
/// that was current before.
void Root_visit(Root* root, std::string& buffer, Compiler& compiler, Phase phase);
