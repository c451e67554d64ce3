/*
 * Opens libclang and fills the table of its routines on the first call of either accessor, then
 * keeps that result, good or bad, without a retry. CLANG_API_TABLE must be defined before the
 * include, or the header's macros would rewrite the member names used here.
 */
#define CLANG_API_TABLE
#include "cimport/clang_api.h"

#include <dlfcn.h>

namespace {

struct Loaded {
  Clang_Api api{};
  std::string problem;
};

/// Loads ZRCC_LIBCLANG (the library the build found) and takes each routine.
Loaded load() {
  Loaded loaded;
  void* library = ::dlopen(ZRCC_LIBCLANG, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    loaded.problem =
        std::string("can not load libclang (") + ::dlerror() + "): install libclang1-14 (libclang-14-dev to build)\n";
    return loaded;
  }
// Only the first missing routine is reported, since `problem` is no longer empty after it.
#define CLANG_FUNCTION(name)                                                              \
  loaded.api.name = reinterpret_cast<decltype(loaded.api.name)>(::dlsym(library, #name)); \
  if (loaded.api.name == nullptr && loaded.problem.empty())                               \
    loaded.problem = "libclang " ZRCC_LIBCLANG " lacks " #name ": install libclang1-14\n";
  CLANG_FUNCTIONS(CLANG_FUNCTION)
#undef CLANG_FUNCTION
  return loaded;
}

const Loaded& loaded() {
  static const Loaded once = load();
  return once;
}

}  // namespace

bool clang_api_loaded(std::string& problem) {
  problem = loaded().problem;
  return problem.empty();
}

const Clang_Api& clang_api() { return loaded().api; }
