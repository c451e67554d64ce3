// The .x.h through clang: which headers are the library's, and the
// functions, structures, enumeration constants and macros they declare.
#include "cimport/clang_read.h"

#include "cimport/clang_api.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/form.h"
#include "cimport/clang_macros.h"
#include "cimport/clang_session.h"
#include "cimport/clang_types.h"

namespace {

/// Which files' declarations the interface offers.
struct File_Choice {
  std::string main;                ///< the .x.h
  std::set<std::string> taken;     ///< real paths
  std::vector<std::string> files;  ///< every file read, in the order met

  bool takes(CXFile file) const { return file != nullptr && taken.contains(file_path(file)); }
};

struct Inclusion {
  std::string includer;
  std::string included;
  bool own;  ///< named in quotes, or under bits/: a part of the header that includes it
};

/// Whether an #include names its file in quotes: its first token after
/// the directive's name is a string literal.
bool quoted(CXTranslationUnit unit, CXCursor directive) {
  CXToken* tokens = nullptr;
  unsigned count = 0;
  clang_tokenize(unit, clang_getCursorExtent(directive), &tokens, &count);
  bool found = false;
  for (unsigned index = 0; index < count; index += 1) {
    if (clang_getTokenKind(tokens[index]) == CXToken_Literal) found = true;
  }
  clang_disposeTokens(unit, tokens, count);
  return found;
}

/// The .x.h's own includes are taken; so, from a taken header, are those
/// that are its own parts. Repeated until nothing changes: a header first
/// met through an untaken one may be named again by a taken one.
File_Choice files_choose(CXTranslationUnit unit, const std::string& main) {
  File_Choice choice{main, {main}, {main}};
  std::vector<Inclusion> inclusions;
  Session::children_visit(clang_getTranslationUnitCursor(unit), [&](CXCursor cursor) {
    if (clang_getCursorKind(cursor) != CXCursor_InclusionDirective) return;
    CXFile included = clang_getIncludedFile(cursor);
    if (included == nullptr) return;
    std::string name = text_take(clang_getCursorSpelling(cursor));
    inclusions.push_back({location_path(clang_getCursorLocation(cursor)), file_path(included),
                          name.starts_with("bits/") || quoted(unit, cursor)});
  });
  for (bool changed = true; changed;) {
    changed = false;
    for (const Inclusion& inclusion : inclusions) {
      bool wanted = inclusion.includer == main || (inclusion.own && choice.taken.contains(inclusion.includer));
      if (wanted && choice.taken.insert(inclusion.included).second) changed = true;
    }
  }
  clang_getInclusions(
      unit,
      [](CXFile file, CXSourceLocation*, unsigned, CXClientData data) {
        auto* files = static_cast<std::vector<std::string>*>(data);
        std::string path = file_path(file);
        if (std::ranges::find(*files, path) == files->end()) files->push_back(path);
      },
      &choice.files);
  return choice;
}

bool is_public(std::string_view name) { return !name.empty() && name[0] != '_'; }

/// A function of a taken header: a routine, or a line saying why not.
void function_take(CXCursor cursor, Type_Mapper& mapper, const std::set<std::string>& identifiers, C_Library& library) {
  std::string name = text_take(clang_getCursorSpelling(cursor));
  CXType type = clang_getCursorType(cursor);
  std::string why;
  C_Routine routine{name, {}, {}, false};
  if (clang_getCursorAvailability(cursor) == CXAvailability_Deprecated) {
    why = "deprecated";
  } else if (identifiers.contains("__stub_" + name)) {
    // The C library says so with a macro; the link would warn.
    why = "not implemented by the C library";
  } else if (type.kind == CXType_FunctionNoProto) {
    why = "no prototype";
  } else if (clang_isFunctionTypeVariadic(type)) {
    why = "variadic";
  } else if (!mapper.result_map(clang_getResultType(type), routine.result, why)) {
    why = "returns " + why;
  } else {
    int count = clang_Cursor_getNumArguments(cursor);
    for (int index = 0; index < count && why.empty(); index += 1) {
      CXCursor argument = clang_Cursor_getArgument(cursor, static_cast<unsigned>(index));
      C_Parameter parameter{parameter_name(text_take(clang_getCursorSpelling(argument)), index, routine), {}};
      if (!mapper.parameter_map(clang_getCursorType(argument), parameter.type, why)) {
        why = form("takes %s% (%s%)", why, parameter.name);
      }
      routine.parameters.push_back(std::move(parameter));
    }
  }
  library.functions += 1;
  if (!why.empty()) {
    library.skips.push_back({location_text(clang_getCursorLocation(cursor)), name, why});
    return;
  }
  library.routines.push_back(std::move(routine));
}

/// Every constant of an enumeration of a taken header.
void enumeration_take(CXCursor cursor, Type_Mapper& mapper, C_Library& library) {
  Mapped type;
  std::string why;
  if (!mapper.scalar_map(clang_getCursorType(cursor), type, why)) return;
  bool is_unsigned = type.zarn == "Long_Unsigned";
  Session::children_visit(cursor, [&](CXCursor constant) {
    if (clang_getCursorKind(constant) != CXCursor_EnumConstantDecl) return;
    std::string name = text_take(clang_getCursorSpelling(constant));
    std::string value = is_unsigned ? std::to_string(clang_getEnumConstantDeclUnsignedValue(constant))
                                    : std::to_string(clang_getEnumConstantDeclValue(constant));
    if (is_public(name)) library.constants.push_back({name, type.zarn, value});
  });
}

struct Macros {
  std::vector<CXCursor> objects;    ///< object-like macros: constants, if clang can evaluate them
  std::vector<CXCursor> functions;  ///< function-like macros: routines, if numbers fit their arguments
};

/// The declarations of the taken headers, in the order met.
void declarations_take(CXTranslationUnit unit, const File_Choice& choice, Type_Mapper& mapper, C_Library& library,
                       Macros& macros) {
  std::set<std::string> functions;
  std::set<std::string> identifiers;
  Session::children_visit(clang_getTranslationUnitCursor(unit), [&](CXCursor cursor) {
    CXCursorKind kind = clang_getCursorKind(cursor);
    if (kind == CXCursor_EnumDecl) {
      Session::children_visit(
          cursor, [&](CXCursor constant) { identifiers.insert(text_take(clang_getCursorSpelling(constant))); });
    } else if (kind == CXCursor_TypedefDecl || kind == CXCursor_FunctionDecl || kind == CXCursor_VarDecl ||
               kind == CXCursor_MacroDefinition) {
      identifiers.insert(text_take(clang_getCursorSpelling(cursor)));
    }
  });
  for (const std::string& identifier : identifiers) mapper.identifier_add(identifier);
  Session::children_visit(clang_getTranslationUnitCursor(unit), [&](CXCursor cursor) {
    CXFile file = location_file(clang_getCursorLocation(cursor));
    if (!choice.takes(file)) return;
    std::string name = text_take(clang_getCursorSpelling(cursor));
    switch (clang_getCursorKind(cursor)) {
      case CXCursor_FunctionDecl:
        if (is_public(name) && functions.insert(name).second) function_take(cursor, mapper, identifiers, library);
        break;
      case CXCursor_StructDecl:
        if (clang_isCursorDefinition(cursor)) mapper.record_take(clang_getCursorType(cursor));
        break;
      case CXCursor_EnumDecl:
        if (clang_isCursorDefinition(cursor)) enumeration_take(cursor, mapper, library);
        break;
      case CXCursor_MacroDefinition:
        if (!is_public(name)) break;
        (clang_Cursor_isMacroFunctionLike(cursor) ? macros.functions : macros.objects).push_back(cursor);
        break;
      default: break;
    }
  });
  // A function-like macro that stands for a function of the same name is
  // that function: the glue calls it, so C expands the macro.
  std::erase_if(macros.functions, [&functions](CXCursor cursor) {
    return functions.contains(text_take(clang_getCursorSpelling(cursor)));
  });
}

/// The link options of the .x.h: each line `// load "TEXT"`.
std::vector<std::string> loads_read(const std::string& text) {
  std::vector<std::string> loads;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(start, end - start);
    start = end + 1;
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with("//")) continue;
    line.remove_prefix(2);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with("load")) continue;
    line.remove_prefix(4);
    std::size_t open = line.find_first_not_of(" \t");
    if (open == 0 || open == std::string_view::npos || line[open] != '"') continue;
    std::size_t close = line.find('"', open + 1);
    if (close != std::string_view::npos) loads.emplace_back(line.substr(open + 1, close - open - 1));
  }
  return loads;
}

}  // namespace

bool library_read(const std::string& name, const std::string& header,
                  const std::vector<std::string>& include_directories, C_Library& library, std::string& errors) {
  if (!clang_api_loaded(errors)) return false;
  Session session(include_directories);
  std::string source;
  if (!session.file_read(header, source)) {
    errors = form("Can not read %v% file\n", header);
    return false;
  }
  CXTranslationUnit unit = session.parse(header, "", errors);
  if (unit == nullptr) return false;
  std::string main = file_path(clang_getFile(unit, header.c_str()));
  File_Choice choice = files_choose(unit, main);
  library.files = choice.files;
  library.files.front() = header;
  library.loads = loads_read(source);
  library.pointer = name + "_Pointer";
  Type_Mapper mapper(library);
  Macros macros;
  declarations_take(unit, choice, mapper, library, macros);
  macros_evaluate(session, header, macros.objects, macros.functions, mapper, library);
  return true;
}
