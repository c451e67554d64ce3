// The ZRCC command: the compiler's main routine with the declaration visits
// of the passes.
#include <string>
#include <vector>

#include "declarations/declaration.h"
#include "declarations/typed_name_object.h"
#include "driver/driver.h"

// The compiler frees nothing before it exits, by design: in a sanitizer build
// every tree and table would otherwise be reported as a leak.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  return Zarn_C::main(arguments, {Declaration_visit, Typed_Name_Object_equal});
}
