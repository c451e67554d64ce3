#pragma once
// A directory of the run's own for the files it writes outside the current
// directory (the program entry file, the preprocessor's include list). A
// fixed name in a shared /tmp could be planted by another user or clash with
// a concurrent build; a directory made by mkdtemp can be neither.
#include <string>

/// The run's private directory, made on first use and removed at the end.
class Private_Directory {
 public:
  /// `name` inside the directory. When the directory cannot be made, says so
  /// on standard error and returns "": the caller ends the run with status 1.
  std::string file_path(const std::string& name);
  /// Removes the directory and everything in it; a later `path` makes a new one.
  void remove();
  /// The base directory: `$TMPDIR`, else /tmp.
  static std::string base();

 private:
  std::string path_;
};
