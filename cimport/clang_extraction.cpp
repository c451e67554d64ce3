#include "cimport/clang_extraction.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

#include "base/form.h"
#include "cimport/clang_read.h"
#include "cimport/clang_text.h"
#include "cimport/files_replace.h"
#include "compiler/compiler.h"

namespace {

std::string in_directory(const std::string& directory, const std::string& file) {
  return directory == "." ? file : directory + "/" + file;
}

bool exists(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// The .x.h of `name` along the search directories (the last that holds
/// it, as for modules); "" when none does.
std::string header_find(const Compiler& compiler, const std::string& name) {
  std::string found;
  for (const std::string& directory : compiler.searches) {
    std::string path = in_directory(directory, name + ".x.h");
    if (exists(path)) found = path;
  }
  return found;
}

/// One name per constant and routine: the first of those whose names
/// differ only in case (the constants' Zarn names are in lower case) is
/// kept, and a constant both a macro and an enumeration constant is one.
void library_tidy(C_Library& library) {
  std::set<std::string> names;
  std::vector<C_Constant> constants;
  for (C_Constant& constant : library.constants) {
    std::string lower = form("%l%", constant.name);
    if (names.insert(lower).second) {
      constants.push_back(std::move(constant));
      continue;
    }
    auto same = std::ranges::find(constants, constant.name, &C_Constant::name);
    if (same == constants.end()) library.skips.push_back({"", constant.name, "its name in lower case is taken"});
  }
  library.constants = std::move(constants);
  std::set<std::string> routines;
  std::erase_if(library.routines,
                [&routines](const C_Routine& routine) { return !routines.insert(routine.name).second; });
  std::erase_if(library.records, [](const C_Record& record) { return record.zarn.empty(); });
}

/// The nanoseconds of a file's last change; -1 when it does not exist.
long long changed_at(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return -1;
  return static_cast<long long>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

/// Whether `zrc` is a module this extraction wrote for `name`.
bool extracted(const std::string& zrc, const std::string& name, std::vector<std::string>& sources) {
  std::ifstream in(zrc);
  std::string line;
  if (!std::getline(in, line) || line + "\n" != full_interface_mark(name)) return false;
  std::getline(in, line);  // what the list below is
  while (std::getline(in, line) && line.starts_with("#     ")) sources.push_back(line.substr(6));
  return true;
}

/// Reads the headers and writes the three files; on failure, what went wrong.
std::string extract(Compiler& compiler, const std::string& name, const std::string& header) {
  C_Library library;
  std::string errors;
  if (!library_read(name, header, compiler.searches, library, errors)) return errors;
  library_tidy(library);
  if (compiler.settings->verbose) {
    for (const C_Skip& skip : library.skips) {
      std::fputs(
          form("%s%%s%%s% skipped: %s%\n", skip.where, skip.where.empty() ? "" : ": ", skip.name, skip.reason).c_str(),
          stderr);
    }
  }
  std::uint32_t macro_routines = 0;
  for (const C_Routine& routine : library.routines) macro_routines += routine.macro ? 1 : 0;
  std::fputs(
      form("%s%: %d% routines (%d% of its %d% functions), %d% types, %d% constants; %d% skipped%s%\n", header,
           static_cast<std::uint32_t>(library.routines.size()),
           static_cast<std::uint32_t>(library.routines.size()) - macro_routines, library.functions,
           static_cast<std::uint32_t>(library.records.size()), static_cast<std::uint32_t>(library.constants.size()),
           static_cast<std::uint32_t>(library.skips.size()), compiler.settings->verbose ? "" : " (-v lists them)")
          .c_str(),
      stderr);
  bool written = files_replace({{name + ".zrc", full_zrc_text(name, library)},
                                {name + "_C.h", full_h_text(name, library)},
                                {name + "_C.c", full_c_text(name, library)}});
  return written ? "" : form("Can not write the interface %v%\n", name);
}

}  // namespace

int interface_full_extract(Compiler& compiler, const std::string& name) {
  std::string header = header_find(compiler, name);
  if (header.empty()) {
    std::fputs(form("Can not find %v% file\n", name + ".x.h").c_str(), stderr);
    return 1;
  }
  std::string problem = extract(compiler, name, header);
  std::fputs(problem.c_str(), stderr);
  return problem.empty() ? 0 : 1;
}

std::string interface_module_make(Compiler& compiler, std::string_view base_name) {
  std::string name(base_name);
  std::string header = header_find(compiler, name);
  if (header.empty()) return "";
  std::string zrc = name + ".zrc";
  for (const std::string& directory : compiler.searches) {
    if (directory != "." && exists(in_directory(directory, zrc))) return "";  // a module of its own
  }
  if (exists(zrc)) {
    std::vector<std::string> sources;
    if (!extracted(zrc, name, sources)) return "";
    long long made = changed_at(zrc);
    bool stale = std::ranges::any_of(sources, [made](const std::string& source) { return changed_at(source) >= made; });
    if (!stale) return "";
  }
  std::string problem = extract(compiler, name, header);
  if (problem.empty()) return "";
  while (problem.ends_with('\n')) problem.pop_back();
  return form("Unable to extract the interface %v% from %v%:\n%s%", name, header, problem);
}
