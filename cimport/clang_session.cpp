/*
 * Wraps the libclang C API so that callers hold C++ strings and translation units they need not
 * free. A Session gathers compiler arguments once, and its parses share them and one index. Units
 * stay alive until the Session is destroyed, so cursors taken from them must not be used after it.
 */
#include "cimport/clang_session.h"

#include <fstream>
#include <sstream>

#include "base/form.h"

std::string text_take(CXString text) {
  // clang can give a null pointer for a string it lacks, and building a std::string from that is
  // undefined. The characters are copied before the disposal, which may free them.
  const char* characters = clang_getCString(text);
  std::string result = characters == nullptr ? "" : characters;
  clang_disposeString(text);
  return result;
}

std::string file_path(CXFile file) {
  if (file == nullptr) return "";
  std::string path = text_take(clang_File_tryGetRealPathName(file));
  // The real path can be empty, and then the name by which clang opened the file stands in.
  return path.empty() ? text_take(clang_getFileName(file)) : path;
}

CXFile location_file(CXSourceLocation location) {
  CXFile file = nullptr;
  clang_getExpansionLocation(location, &file, nullptr, nullptr, nullptr);
  return file;
}

std::string location_path(CXSourceLocation location) { return file_path(location_file(location)); }

std::string location_text(CXSourceLocation location) {
  CXFile file = nullptr;
  unsigned line = 0;
  clang_getExpansionLocation(location, &file, &line, nullptr, nullptr);
  return form("%s%:%d%", file_path(file), line);
}

// The second zero stops clang from printing diagnostics itself, as parse collects them.
Session::Session(const std::vector<std::string>& include_directories) : index_(clang_createIndex(0, 0)) {
  // GNU C as gcc reads it; no error limit, so one bad probe does not end
  // the reading of the others; the mistakes that are errors, as they are in
  // the generated C is held to: an int passed for a pointer is an error.
  arguments_ = {"-x",
                "c",
                "-std=gnu11",
                "-ferror-limit=0",
                "-Werror=int-conversion",
                "-Werror=incompatible-pointer-types",
                "-Werror=implicit-function-declaration"};
  for (const std::string& directory : include_directories) arguments_.push_back("-I" + directory);
}

Session::~Session() {
  // Units go before the index they were made in.
  for (CXTranslationUnit unit : units_) clang_disposeTranslationUnit(unit);
  clang_disposeIndex(index_);
}

bool Session::file_read(const std::string& name, std::string& text) const {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream contents;
  contents << in.rdbuf();
  text = contents.str();
  return true;
}

CXTranslationUnit Session::parse(const std::string& file, const std::string& contents, std::string& errors,
                                 bool tolerant) {
  std::vector<const char*> arguments;
  for (const std::string& argument : arguments_) arguments.push_back(argument.c_str());
  // These structures only borrow the strings, which must outlive the parse call. With empty
  // contents the count passed below is 0, so clang reads the file from disk.
  CXUnsavedFile unsaved{file.c_str(), contents.c_str(), static_cast<unsigned long>(contents.size())};
  CXTranslationUnit unit = nullptr;
  // The detailed record makes macro definitions and include directives show up as cursors, which
  // clang_read.cpp visits. Skipping bodies saves work, as declarations are enough.
  unsigned options = CXTranslationUnit_DetailedPreprocessingRecord | CXTranslationUnit_SkipFunctionBodies;
  CXErrorCode code =
      clang_parseTranslationUnit2(index_, file.c_str(), arguments.data(), static_cast<int>(arguments.size()), &unsaved,
                                  contents.empty() ? 0 : 1, options, &unit);
  if (code != CXError_Success || unit == nullptr) {
    errors += form("clang can not read %v%\n", file);
    return nullptr;
  }
  // Stored before the diagnostics are looked at, so a unit rejected below is still disposed of.
  units_.push_back(unit);
  if (tolerant) return unit;
  bool failed = false;
  for (unsigned index = 0, count = clang_getNumDiagnostics(unit); index < count; index += 1) {
    CXDiagnostic diagnostic = clang_getDiagnostic(unit, index);
    // Warnings pass; errors and fatal errors reject the unit.
    if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error) {
      errors += text_take(clang_formatDiagnostic(diagnostic, clang_defaultDiagnosticDisplayOptions())) + "\n";
      failed = true;
    }
    clang_disposeDiagnostic(diagnostic);
  }
  return failed ? nullptr : unit;
}

void Session::children_visit(CXCursor parent, const std::function<void(CXCursor)>& visit) {
  clang_visitChildren(
      parent,
      [](CXCursor cursor, CXCursor, CXClientData data) {
        (*static_cast<const std::function<void(CXCursor)>*>(data))(cursor);
        // Continue moves on to the next sibling; Recurse would descend into the children.
        return CXChildVisit_Continue;
      },
      const_cast<std::function<void(CXCursor)>*>(&visit));
}
