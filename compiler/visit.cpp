/*
 * Visits a module's declarations in source order under the given phase, then puts the previous
 * phase back, so a walk started inside another leaves the outer one's phase intact.
 */
#include "compiler/compiler.h"
#include "syntax/root.h"

void Root_visit(Root* root, std::string& buffer, Compiler& compiler, Phase phase) {
  Phase outer = compiler.phase;
  compiler.phase = phase;
  for (Declaration declaration : root->declarations) compiler.declarations.visit(declaration, buffer, compiler);
  compiler.phase = outer;
}
