// Each macro is tried in a probe file that includes the .x.h and uses the
// macro on a line of its own: `static __auto_type p = (NAME);` for an
// object-like macro, whose initialiser clang then evaluates, and
// `typedef __typeof__(NAME((double)1)) t;` (then with int) for a
// function-like one. An error on a probe's line rules that use out.
#include "cimport/clang_macros.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "base/form.h"
#include "cimport/clang_session.h"
#include "cimport/clang_types.h"

namespace {

/// The tokens of a macro definition: its name first.
std::vector<std::string> macro_tokens(CXTranslationUnit unit, CXCursor macro) {
  CXToken* tokens = nullptr;
  unsigned count = 0;
  clang_tokenize(unit, clang_getCursorExtent(macro), &tokens, &count);
  std::vector<std::string> texts;
  for (unsigned index = 0; index < count; index += 1) {
    texts.push_back(text_take(clang_getTokenSpelling(unit, tokens[index])));
  }
  clang_disposeTokens(unit, tokens, count);
  return texts;
}

/// Whether a macro's body can stand in parentheses as an expression
/// without swallowing the probes after it: no braces or semicolons, and
/// balanced parentheses and brackets.
bool expression_like(const std::vector<std::string>& body) {
  int depth = 0;
  for (const std::string& token : body) {
    if (token == "{" || token == "}" || token == ";" || token == "#" || token == "##") return false;
    if (token == "(" || token == "[") depth += 1;
    if (token == ")" || token == "]") depth -= 1;
    if (depth < 0) return false;
  }
  return depth == 0;
}

/// The number of parameters of a function-like macro; -1 when it has `...`.
int parameter_count(const std::vector<std::string>& tokens, std::size_t& body) {
  int count = 0;
  bool any = false;
  for (std::size_t index = 2; index < tokens.size(); index += 1) {
    const std::string& token = tokens[index];
    if (token == ")") {
      body = index + 1;
      return any ? count + 1 : 0;
    }
    if (token == "...") return -1;
    if (token == ",") count += 1;
    any = true;
  }
  return -1;
}

/// A probe: the macro it tries, and with which argument type for a
/// function-like one ("" for an object-like macro).
struct Probe {
  CXCursor macro;
  std::string name;
  std::string argument;
  int count = 0;
};

std::string number_text(CXEvalResult result) {
  switch (clang_EvalResult_getKind(result)) {
    case CXEval_Int:
      return clang_EvalResult_isUnsignedInt(result) ? std::to_string(clang_EvalResult_getAsUnsigned(result))
                                                    : std::to_string(clang_EvalResult_getAsLongLong(result));
    case CXEval_Float: {
      char text[64];
      std::snprintf(text, sizeof text, "%.17g", clang_EvalResult_getAsDouble(result));
      return text;
    }
    default: return "";
  }
}

/// The constant an object-like macro's probe yields, or why there is none.
bool constant_read(CXCursor variable, Type_Mapper& mapper, C_Constant& constant, std::string& why) {
  CXType type = clang_getCanonicalType(clang_getCursorType(variable));
  if (type.kind == CXType_Pointer && !is_character(clang_getCanonicalType(clang_getPointeeType(type)).kind)) {
    // A constant pointer (a callback such as a destructor that means "copy"):
    // its value means nothing to Zarn.
    constant.zarn = mapper.pointer();
    constant.value = "(pointer)";
    return true;
  }
  CXEvalResult result = clang_Cursor_Evaluate(variable);
  if (result == nullptr) {
    why = "not a constant";
    return false;
  }
  CXEvalResultKind kind = clang_EvalResult_getKind(result);
  bool found = true;
  if (kind == CXEval_StrLiteral && type.kind == CXType_Pointer) {
    constant.zarn = "String";
    constant.value = clang_EvalResult_getAsStr(result);
    // The runtime's literal form holds at most 254 bytes.
    if (constant.value.size() > 254) {
      why = "a string of more than 254 bytes";
      found = false;
    }
  } else if (kind == CXEval_Int || kind == CXEval_Float) {
    Mapped mapped;
    found = mapper.scalar_map(type, mapped, why);
    constant.zarn = mapped.zarn;
    constant.value = number_text(result);
  } else {
    why = "not a number or string constant";
    found = false;
  }
  clang_EvalResult_dispose(result);
  return found;
}

}  // namespace

void macros_evaluate(Session& session, const std::string& header, const std::vector<CXCursor>& objects,
                     const std::vector<CXCursor>& functions, Type_Mapper& mapper, C_Library& library) {
  std::string absolute = std::filesystem::absolute(header).lexically_normal().string();
  std::string probe_file = absolute + ".zrcc-probe.c";
  std::string text = form("#include %a%\n", absolute);
  std::vector<Probe> probes;  // the probe of line N + 2 is probes[N]
  auto skip = [&library](CXCursor macro, std::string name, std::string why) {
    library.skips.push_back({location_text(clang_getCursorLocation(macro)), std::move(name), std::move(why)});
  };
  for (CXCursor macro : objects) {
    std::vector<std::string> tokens = macro_tokens(clang_Cursor_getTranslationUnit(macro), macro);
    if (tokens.size() < 2) continue;  // a flag with no value
    std::vector<std::string> body(tokens.begin() + 1, tokens.end());
    if (!expression_like(body)) {
      skip(macro, tokens[0], "not an expression");
      continue;
    }
    // A string stands bare, as clang evaluates only a literal itself.
    bool string = std::ranges::all_of(body, [](const std::string& token) { return token.starts_with('"'); });
    form_append(text,
                string ? "static __auto_type zrcc_probe_%d% = %s%;\n" : "static __auto_type zrcc_probe_%d% = (%s%);\n",
                probes.size(), tokens[0]);
    probes.push_back({macro, tokens[0], "", 0});
  }
  for (CXCursor macro : functions) {
    std::vector<std::string> tokens = macro_tokens(clang_Cursor_getTranslationUnit(macro), macro);
    std::size_t body = 0;
    int count = parameter_count(tokens, body);
    if (count < 0 || !expression_like({tokens.begin() + static_cast<long>(body), tokens.end()})) {
      skip(macro, tokens[0], count < 0 ? "a variadic macro" : "not an expression");
      continue;
    }
    for (std::string_view argument : {"double", "int"}) {
      std::string arguments;
      for (int index = 0; index < count; index += 1) {
        form_append(arguments, "%s%(%s%)1", index == 0 ? "" : ", ", argument);
      }
      form_append(text, "typedef __typeof__(%s%(%s%)) zrcc_probe_%d%;\n", tokens[0], arguments, probes.size());
      probes.push_back({macro, tokens[0], std::string(argument), count});
    }
  }
  if (probes.empty()) return;
  std::string errors;
  CXTranslationUnit unit = session.parse(probe_file, text, errors, true);
  if (unit == nullptr) return;
  // The lines with errors: their probes are out.
  std::set<unsigned> failed;
  for (unsigned index = 0, count = clang_getNumDiagnostics(unit); index < count; index += 1) {
    CXDiagnostic diagnostic = clang_getDiagnostic(unit, index);
    if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error) {
      CXFile file = nullptr;
      unsigned line = 0;
      clang_getExpansionLocation(clang_getDiagnosticLocation(diagnostic), &file, &line, nullptr, nullptr);
      if (file != nullptr && text_take(clang_getFileName(file)) == probe_file) failed.insert(line);
    }
    clang_disposeDiagnostic(diagnostic);
  }
  std::map<std::string, C_Routine> routines;  // function-like macros, by name: the first type that fits
  std::vector<std::string> order;
  Session::children_visit(clang_getTranslationUnitCursor(unit), [&](CXCursor cursor) {
    CXCursorKind kind = clang_getCursorKind(cursor);
    if (kind != CXCursor_VarDecl && kind != CXCursor_TypedefDecl) return;
    CXFile file = location_file(clang_getCursorLocation(cursor));
    if (file == nullptr || text_take(clang_getFileName(file)) != probe_file) return;
    unsigned probe_line = 0;
    clang_getExpansionLocation(clang_getCursorLocation(cursor), nullptr, &probe_line, nullptr, nullptr);
    if (probe_line < 2 || probe_line - 2 >= probes.size()) return;
    const Probe& probe = probes[probe_line - 2];
    bool valid = !failed.contains(probe_line) && !clang_isInvalidDeclaration(cursor);
    if (probe.argument.empty()) {
      C_Constant constant{probe.name, "", ""};
      std::string why = "not a constant";
      if (valid && constant_read(cursor, mapper, constant, why)) {
        library.constants.push_back(std::move(constant));
      } else {
        skip(probe.macro, probe.name, why);
      }
      return;
    }
    if (std::ranges::find(order, probe.name) == order.end()) order.push_back(probe.name);
    if (!valid || routines.contains(probe.name)) return;
    C_Routine routine{probe.name, {}, {}, true};
    std::string why;
    CXType result = clang_getTypedefDeclUnderlyingType(cursor);
    if (clang_getCanonicalType(result).kind != CXType_Void && !mapper.scalar_map(result, routine.result, why)) return;
    for (int index = 0; index < probe.count; index += 1) {
      Mapped type{Passing::scalar,
                  probe.argument == "double" ? "Double" : "Integer",
                  "",
                  probe.argument,
                  Passing::none,
                  "",
                  false};
      type.c_name = type.zarn;
      routine.parameters.push_back({parameter_name("", index, routine), type});
    }
    routines.emplace(probe.name, std::move(routine));
  });
  for (const std::string& name : order) {
    auto found = routines.find(name);
    if (found != routines.end()) {
      library.routines.push_back(std::move(found->second));
      continue;
    }
    auto probe = std::ranges::find(probes, name, &Probe::name);
    skip(probe->macro, name, "a macro whose arguments are not numbers");
  }
}
