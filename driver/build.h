#pragma once
// What one run builds and how it is linked: an executable with its generated
// entry file, or the versioned shared library of the first module's
// collection.
#include <cstdint>
#include <string>
#include <vector>

struct Collection;
struct Compiler;
struct Type;

/// The product of the run, decided by the first registered module.
struct Build {
  bool library_generate = false;      ///< the first module belongs to a collection
  Collection* collection0 = nullptr;  ///< the first module's collection
  std::string main_file_name;         ///< an executable's entry file, in the run's private directory
  std::string library_full_name;      ///< "lib<name>.so.<major>.<minor>"
  std::string library_partial_name;   ///< the soname, "lib<name>.so.<major>"

  /// The build of `compiler`'s modules. An executable's entry file goes in the
  /// run's private directory; `main_file_name` is "" when it cannot be made.
  static Build create(Compiler& compiler);
};

/// Compiles the C files named by `require`, sorted and each once, that some
/// search directory holds, showing each command; the number of compiles
/// that failed. Those of a library are compiled position-independent, as
/// its modules are.
std::uint32_t requires_compile(Compiler& compiler, const Build& build);

/// The link command, piece by piece. On the way it runs the link scan of every
/// module linked as an object (filling the compiler's `scanned_types` and
/// `loads`); it names the object of every required C file, compiled or not.
std::string link_command(Compiler& compiler, const Build& build);

/// The program entry file: a C `main` that turns its arguments into an
/// Array of String, initialises every type of `scanned_types` (sorted and
/// without repeats) and returns what the program's main routine returns.
std::string main_file_text(std::vector<Type*> scanned_types);
