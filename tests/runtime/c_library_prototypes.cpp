// The table of the C library's prototypes (base/c_library_prototypes.def)
// holds what the headers that a module's C includes declare, as clang reads
// them: the runtime's header, those of the libraries that come with the
// compiler (Unix, Math) and the C library's headers that they include. For
// each function of the C library, its canonical result and argument types;
// for each type name (the runtime's, size_t, FILE), the canonical type that
// an argument of that type has. Names that begin with _ are left out.
//
//   c_library_prototypes SOURCE_DIRECTORY TABLE     compares with TABLE
//   c_library_prototypes SOURCE_DIRECTORY --print   writes the entries
#include <clang-c/Index.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string text_of(CXString text) {
  std::string result = clang_getCString(text);
  clang_disposeString(text);
  return result;
}

/// The canonical spelling of `type` as an argument's: an array is a pointer
/// to its element, and the qualifiers of the argument itself go (C compares
/// prototypes without them).
std::string argument_spelling(CXType type) {
  type = clang_getCanonicalType(type);
  if (type.kind == CXType_ConstantArray || type.kind == CXType_IncompleteArray) {
    return argument_spelling(clang_getArrayElementType(type)) + " *";
  }
  std::string text = text_of(clang_getTypeSpelling(type));
  for (bool stripped = true; stripped && text.find('*') != std::string::npos;) {
    stripped = false;
    for (std::string_view qualifier : {"restrict", "const", "volatile"}) {
      if (text.ends_with(qualifier)) {
        text.resize(text.size() - qualifier.size());
        while (text.ends_with(' ')) text.pop_back();
        stripped = true;
      }
    }
  }
  for (std::string_view qualifier : {"const ", "volatile "}) {
    while (!(text.find('*') != std::string::npos) && text.starts_with(qualifier)) text.erase(0, qualifier.size());
  }
  return text;
}

/// Whether the declaration is one of the headers of the runtime and the
/// libraries that come with the compiler, whose functions are those of
/// their modules, not the C library's.
bool in_own_header(CXCursor cursor) {
  CXFile file;
  clang_getSpellingLocation(clang_getCursorLocation(cursor), &file, nullptr, nullptr, nullptr);
  if (file == nullptr) return false;
  std::string name = text_of(clang_getFileName(file));
  for (std::string_view own : {"/Zarn_C_C.h", "/Unix_C.h", "/Math_C.h"}) {
    if (std::string_view(name).ends_with(own)) return true;
  }
  return false;
}

struct Entries {
  std::map<std::string, std::string> prototypes;
  std::map<std::string, std::string> types;
};

CXChildVisitResult entry_visit(CXCursor cursor, CXCursor, CXClientData data) {
  auto& entries = *static_cast<Entries*>(data);
  std::string name = text_of(clang_getCursorSpelling(cursor));
  CXCursorKind kind = clang_getCursorKind(cursor);
  // Names that begin with _ are the C implementation's own.
  if (name.empty() || name[0] == '_') return CXChildVisit_Continue;
  if (kind == CXCursor_TypedefDecl) {
    entries.types[name] = argument_spelling(clang_getTypedefDeclUnderlyingType(cursor));
  } else if (kind == CXCursor_FunctionDecl && !in_own_header(cursor)) {
    CXType type = clang_getCursorType(cursor);
    if (type.kind != CXType_FunctionProto) return CXChildVisit_Continue;
    std::string arguments;
    for (int index = 0; index < clang_getNumArgTypes(type); index++) {
      if (index > 0) arguments += ", ";
      arguments += argument_spelling(clang_getArgType(type, index));
    }
    if (clang_isFunctionTypeVariadic(type)) arguments += arguments.empty() ? "..." : ", ...";
    entries.prototypes[name] = "\"" + argument_spelling(clang_getResultType(type)) + "\", \"" + arguments + "\"";
  }
  return CXChildVisit_Continue;
}

/// The headers that a module's C includes: the runtime's, and those of the
/// libraries that come with the compiler, with what their modules include.
constexpr std::string_view headers =
    "#include \"Zarn_C_C.h\"\n#include \"Unix_C.h\"\n#include <errno.h>\n#include <fcntl.h>\n"
    "#include <stdlib.h>\n#include \"Math_C.h\"\n";

std::string table_text(const std::string& source_directory) {
  std::string includes[] = {"-I" + source_directory + "/runtime", "-I" + source_directory + "/unix",
                            "-I" + source_directory + "/math"};
  const char* arguments[] = {"-xc", includes[0].c_str(), includes[1].c_str(), includes[2].c_str()};
  CXUnsavedFile unit{"prototypes.c", headers.data(), headers.size()};
  CXIndex index = clang_createIndex(0, 1);
  CXTranslationUnit tu =
      clang_parseTranslationUnit(index, "prototypes.c", arguments, 4, &unit, 1, CXTranslationUnit_SkipFunctionBodies);
  if (tu == nullptr) {
    std::cerr << "clang cannot read the headers of " << source_directory << "\n";
    std::exit(1);
  }
  Entries entries;
  clang_visitChildren(clang_getTranslationUnitCursor(tu), entry_visit, &entries);
  clang_disposeTranslationUnit(tu);
  clang_disposeIndex(index);
  std::ostringstream out;
  for (const auto& [name, prototype] : entries.prototypes)
    out << "C_LIBRARY_PROTOTYPE(" << name << ", " << prototype << ")\n";
  for (const auto& [name, type] : entries.types) out << "C_LIBRARY_TYPE(" << name << ", \"" << type << "\")\n";
  return out.str();
}

/// The entries of the table file, its comments left out.
std::string table_entries(const char* path) {
  std::ifstream in(path);
  std::string line, entries;
  while (std::getline(in, line)) {
    if (line.starts_with("C_LIBRARY_")) entries += line + "\n";
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: c_library_prototypes SOURCE_DIRECTORY (TABLE | --print)\n";
    return 2;
  }
  std::string text = table_text(argv[1]);
  if (std::string_view(argv[2]) == "--print") {
    std::cout << text;
    return 0;
  }
  if (table_entries(argv[2]) != text) {
    std::cerr << argv[2] << " differs from what the headers declare; the headers' entries:\n" << text;
    return 1;
  }
  return 0;
}
