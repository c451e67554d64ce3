/*
 * Turns the name a program was started under into the directory of its real file. A name with a
 * slash goes straight to realpath, any other through the PATH search, and the path found is then
 * cut at its last slash. The bool results report failure, so callers go on when they get false.
 */
#include "driver/executable_directory.h"

#include <climits>
#include <cstdlib>

namespace Unix {

bool real_path(std::string_view path, std::string& resolved_path) {
  // realpath needs a terminated string, which a string_view does not promise.
  std::string name(path);
  char buffer[PATH_MAX];
  if (realpath(name.c_str(), buffer) == nullptr) return true;
  resolved_path = buffer;
  return false;
}

std::string directory_part(std::string_view path) {
  auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::string();
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

namespace {

// Walks PATH as the search has always done: every ':' and the end of the value
// close a candidate, except that the end closes nothing after a final ':'.
bool path_search(std::string_view executable_name, std::string& resolved) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return true;
  std::string_view elements(path);
  std::string candidate;
  // The index runs one past the last character so that the end closes the final element:
  // "/bin:/usr/bin" with "cc" tries "/bin/cc" at index 4, then "/usr/bin/cc" at 13.
  for (std::size_t index = 0; index <= elements.size(); index++) {
    bool at_end = index == elements.size();
    if (!at_end && elements[index] != ':') {
      candidate += elements[index];
      continue;
    }
    if (at_end && candidate.empty()) break;
    candidate += '/';
    candidate += executable_name;
    if (!real_path(candidate, resolved)) return false;
    candidate.clear();
  }
  return true;
}

}  // namespace

bool executable_directory_lookup(std::string_view executable_name, std::string& executable_directory) {
  std::string resolved;
  bool failed = executable_name.find('/') != std::string_view::npos ? real_path(executable_name, resolved)
                                                                    : path_search(executable_name, resolved);
  if (failed) return true;
  executable_directory = directory_part(resolved);
  return false;
}

}  // namespace Unix
