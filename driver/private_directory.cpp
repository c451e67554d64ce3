/*
 * Creates a temporary directory on first request and hands out paths inside it until remove()
 * deletes the whole tree.
 */
#include "driver/private_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

const std::string& Private_Directory::path() {
  if (!path_.empty()) return path_;
  const char* base = std::getenv("TMPDIR");
  std::string pattern = base != nullptr && *base != '\0' ? base : "/tmp";
  pattern += "/zrcc-XXXXXX";
  // mkdtemp fills in the X's in place, so it needs a writable, null-terminated copy; on failure
  // path_ stays empty and the next call tries again.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) != nullptr) path_ = name.data();
  return path_;
}

std::string Private_Directory::file_path(const std::string& name) {
  const std::string& directory = path();
  return directory.empty() ? std::string() : directory + "/" + name;
}

void Private_Directory::remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}
