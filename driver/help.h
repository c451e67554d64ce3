#pragma once
// The texts of --help and --version.
#include <string>

/// The command line, one line for each option of driver/option.def, and where
/// the manual is.
std::string help_text();

/// "ZRCC <version>" and a line end.
std::string version_text();
