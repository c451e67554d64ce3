#pragma once
// One use of libclang: the index, the compiler arguments shared by every
// parse, the translation units made (disposed of together), and small
// helpers over its C API.
#include "cimport/clang_api.h"

#include <functional>
#include <string>
#include <vector>

/// The text of a clang string, which is disposed of.
std::string text_take(CXString text);
/// The real path of a file ("" for none).
std::string file_path(CXFile file);
/// The file of a location, after macro expansion (nullptr for none).
CXFile location_file(CXSourceLocation location);
/// The real path of the file of a location.
std::string location_path(CXSourceLocation location);
/// "file:line" of a location, for the lines that say what was skipped.
std::string location_text(CXSourceLocation location);

class Session {
 public:
  /// A session whose parses look up headers in `include_directories`.
  explicit Session(const std::vector<std::string>& include_directories);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Reads a whole file; false when it cannot be read.
  bool file_read(const std::string& name, std::string& text) const;
  /// Parses `file` as C; when `contents` is not empty, it is the text of
  /// `file` instead of what is on disk. nullptr, with the errors in
  /// `errors` (a line each), when the text does not compile; with
  /// `tolerant` the unit is kept whatever its errors, which are not listed.
  CXTranslationUnit parse(const std::string& file, const std::string& contents, std::string& errors,
                          bool tolerant = false);
  /// Calls `visit` for each child of `parent`, not descending.
  static void children_visit(CXCursor parent, const std::function<void(CXCursor)>& visit);

 private:
  CXIndex index_;
  std::vector<std::string> arguments_;
  std::vector<CXTranslationUnit> units_;
};
