#pragma once
// What the compiler takes from the command line. The driver reads the
// options (driver/options.h) and hands the compiler this part of them, so
// that nothing below the driver depends on the option record.
#include <cstdint>
#include <string>
#include <vector>

/// The settings of one compilation.
struct Settings {
  bool collect = false;               ///< -G: allocate from the garbage collector
  std::string compiler_executable;    ///< -C: C compiler and preprocessor program ("gcc")
  bool debug = false;                 ///< -d
  bool iso_c = false;                 ///< -i: compound literals instead of casts to union
  bool line_directives = false;       ///< -g: #line directives in the generated C
  bool optimize = false;              ///< -O
  bool plain_main = false;            ///< -M
  bool profile = false;               ///< -p
  std::string search_options;         ///< "-I<directory> " for each of `searches`
  std::vector<std::string> searches;  ///< -I values, the executable directory, "."
  std::string suffix;                 ///< -S: middlefix of every generated file name
  std::uint32_t trace_line = 0;       ///< -T: source line at which tracing starts
  bool verbose = false;               ///< -v: list the search directories and what is reused or skipped
};
