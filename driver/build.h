#pragma once
// What one run builds and how it is linked: an executable with its generated
// entry file, or the versioned shared library of the first module's
// collection.
#include <cstdint>
#include <string>
#include <vector>

#include "driver/command_run.h"

struct Collection;
struct Compiler;
struct Options;
class Object_Cache;
struct Type;

/// The product of the run, decided by the first registered module.
struct Build {
  const Options* options = nullptr;   ///< the command line of the run
  bool library_generate = false;      ///< the first module belongs to a collection
  Collection* collection0 = nullptr;  ///< the first module's collection
  std::string main_file_name;         ///< an executable's entry file, set by `main_file_keep`
  std::string library_full_name;      ///< "lib<name>.so.<major>.<minor>"
  std::string library_partial_name;   ///< the soname, "lib<name>.so.<major>"

  /// The build of `compiler`'s modules for the command line `options`.
  static Build create(Compiler& compiler, const Options& options);
};

/// One C compile of the build: the command shown and the one that runs,
/// which makes the object under a name of its own (and, with the cache, the
/// list of the files it read) until it is put in its place.
struct Compile {
  Command_Job job;
  std::string object;        ///< the object's name
  std::string made;          ///< where the command makes it
  std::string dependencies;  ///< the compiler's dependency output ("" without the cache)
  std::string key;           ///< its key in the cache ("" when it is not kept there)
};

/// The C compiles of the build, in the order they are shown: each module of
/// the build in `sources` order, then the C files named by `require`, sorted
/// and each once, that some search directory holds (those of a library
/// position-independent, as its modules are). Those whose object `cache`
/// holds are marked as done.
std::vector<Compile> compiles_prepare(Compiler& compiler, const Build& build, Object_Cache& cache);

/// Runs `compiles`, `parallel` at once, and puts each object made in its
/// place (entering it in `cache`); the number that failed.
std::uint32_t compiles_run(Compiler& compiler, std::vector<Compile>& compiles, unsigned parallel, Object_Cache& cache);

/// The link command of the build, making its output `output` ("" for the
/// output the command line asks for). The link scan of every module linked
/// as an object (filling the compiler's `scanned_types` and `loads`) must
/// have run: see `link_scan_all`.
std::string link_command(Compiler& compiler, const Build& build, const std::string& output = "");

/// The name of the link's output.
std::string output_name(const Compiler& compiler, const Build& build);

/// Runs the link scan of every module the link names as an object.
void link_scan_all(Compiler& compiler, const Build& build);

/// Keeps the entry file of an executable (see entry_directory.h) and sets
/// `main_file_name`; false when it cannot be written.
bool main_file_keep(Compiler& compiler, Build& build);

/// The program entry file: a C `main` that turns its arguments into an
/// Array of String, initialises every type of `scanned_types` (sorted and
/// without repeats) and returns what the program's main routine returns.
std::string main_file_text(std::vector<Type*> scanned_types);
