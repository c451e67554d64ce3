// The table of the C library's prototypes (base/c_library_prototypes.def)
// holds what the headers that the runtime's C header includes declare, as
// clang reads them: the canonical result and argument types of each function
// of base/c_library_names.def, and the canonical type of each type that the
// runtime's header declares and of the headers' types of that table
// (size_t, FILE), as an argument has it. A name of that table
// that the headers declare as a macro (sigsetjmp), or not at all by default
// (strlcpy in an older C library), has no entry.
//
//   c_library_prototypes RUNTIME_DIRECTORY TABLE     compares with TABLE
//   c_library_prototypes RUNTIME_DIRECTORY --print   writes the entries
#include <clang-c/Index.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace {

/// Whether the table of the headers' names lists `name` with `kind`:
/// declared for a function, data for a type or an object.
bool listed_as(std::string_view name, std::string_view kind) {
  static const std::map<std::string_view, std::string_view> names{
#define C_LIBRARY_NAME(name, kind) {#name, #kind},
#include "base/c_library_names.def"
#undef C_LIBRARY_NAME
  };
  auto found = names.find(name);
  return found != names.end() && found->second == kind;
}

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

bool in_runtime_header(CXCursor cursor) {
  CXFile file;
  clang_getSpellingLocation(clang_getCursorLocation(cursor), &file, nullptr, nullptr, nullptr);
  return file != nullptr && std::string_view(text_of(clang_getFileName(file))).ends_with("/Zarn_C_C.h");
}

struct Entries {
  std::map<std::string, std::string> prototypes;
  std::map<std::string, std::string> types;
};

CXChildVisitResult entry_visit(CXCursor cursor, CXCursor, CXClientData data) {
  auto& entries = *static_cast<Entries*>(data);
  std::string name = text_of(clang_getCursorSpelling(cursor));
  CXCursorKind kind = clang_getCursorKind(cursor);
  if (kind == CXCursor_TypedefDecl && (in_runtime_header(cursor) || listed_as(name, "data"))) {
    entries.types[name] = argument_spelling(clang_getTypedefDeclUnderlyingType(cursor));
  } else if (kind == CXCursor_FunctionDecl && listed_as(name, "declared")) {
    CXType type = clang_getCursorType(cursor);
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

std::string table_text(const std::string& runtime_directory) {
  std::string include = "-I" + runtime_directory;
  const char* arguments[] = {"-xc", include.c_str()};
  CXUnsavedFile unit{"prototypes.c", "#include \"Zarn_C_C.h\"\n", 22};
  CXIndex index = clang_createIndex(0, 1);
  CXTranslationUnit tu =
      clang_parseTranslationUnit(index, "prototypes.c", arguments, 2, &unit, 1, CXTranslationUnit_SkipFunctionBodies);
  if (tu == nullptr) {
    std::cerr << "clang cannot read " << runtime_directory << "/Zarn_C_C.h\n";
    std::exit(1);
  }
  Entries entries;
  clang_visitChildren(clang_getTranslationUnitCursor(tu), entry_visit, &entries);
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
    std::cerr << "usage: c_library_prototypes RUNTIME_DIRECTORY (TABLE | --print)\n";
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
