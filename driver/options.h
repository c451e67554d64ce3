#pragma once
// The command line of one compiler run, read once and then only consulted.
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/settings.h"

/// Everything the command line `ZRCC [options] base...` says: the settings
/// handed to the compiler, and what only the driver reads.
struct Options : Settings {
  std::string command_name;                  ///< the name the compiler was started under
  bool compile_only = false;                 ///< -c
  std::string executable_name;               ///< -o: output of the link ("" for the default)
  std::string executable_directory;          ///< directory of the running compiler's executable
  std::string information;                   ///< "--help" or "--version" when given (the last one)
  std::string interface_extract;             ///< -X: C library whose interface is extracted
  std::string interface_full_extract;        ///< -F: C library whose full interface is extracted by clang
  std::uint32_t jobs = 0;                    ///< -j: commands run at once (0: one per processor)
  std::string linker_executable;             ///< program of the final link (the C compiler)
  std::vector<std::string> linker_searches;  ///< -L values in command-line order
  std::string linker_options;                ///< " -L<directory>" for each of `linker_searches`
  std::vector<std::string> source_bases;     ///< the non-option arguments, in order

  /// Reads the whole argument list (the command name first). Every problem is
  /// written to standard error as it is found and the walk goes on, so that
  /// one run reports them all; the result is then nullptr.
  static Options* extract(const std::vector<std::string>& arguments);
};
