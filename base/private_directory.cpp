/*
 * Makes one directory on the first request, hands out paths inside it, and notes both with
 * Interrupt so that a signal removes them too.
 */
#include "base/private_directory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/form.h"
#include "base/interrupt.h"

std::string Private_Directory::base() {
  const char* tmpdir = std::getenv("TMPDIR");
  return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
}

std::string Private_Directory::file_path(const std::string& name) {
  if (path_.empty()) {
    std::string pattern = base() + "/zrcc-XXXXXX";
    // mkdtemp overwrites the six X in place, so it needs a writable, null-terminated copy.
    std::vector<char> made(pattern.begin(), pattern.end());
    made.push_back('\0');
    if (::mkdtemp(made.data()) == nullptr) {
      std::fputs(form("Can not make a private directory in %v%\n", base()).c_str(), stderr);
      return "";
    }
    path_ = made.data();
    Interrupt::directory_note(path_);
  }
  std::string path = path_ + "/" + name;
  Interrupt::file_note(path);
  return path;
}

void Private_Directory::remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  // Forgotten only after the removal, so a signal arriving in between still finds the directory
  // noted.
  Interrupt::directory_forget(path_);
  path_.clear();
}
