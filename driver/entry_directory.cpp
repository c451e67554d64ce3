#include "driver/entry_directory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/content_hash.h"
#include "base/file_replace.h"
#include "base/form.h"
#include "base/private_directory.h"

namespace {

/// "zrcc-" and six letters and digits drawn from `seed`.
std::string directory_name(const std::string& seed) {
  static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string hash = content_hash(seed);
  unsigned long long number = std::strtoull(hash.substr(0, 15).c_str(), nullptr, 16);
  std::string name = "zrcc-";
  for (int index = 0; index < 6; index++) {
    name += digits[number % 62];
    number /= 62;
  }
  return name;
}

/// Whether `path` is a directory (not a link to one) that only this user can enter and change.
bool is_private(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
         (status.st_mode & 077) == 0;
}

/// The directory for the entry file: the one of the drawn name, else a new one.
std::string directory_make(const std::string& seed) {
  std::string path = Private_Directory::base() + "/" + directory_name(seed);
  if ((::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) && is_private(path)) return path;
  std::string pattern = Private_Directory::base() + "/zrcc-XXXXXX";
  std::vector<char> made(pattern.begin(), pattern.end());
  made.push_back('\0');
  if (::mkdtemp(made.data()) == nullptr) return "";
  return made.data();
}

}  // namespace

std::string entry_file_keep(const std::string& name, const std::string& text) {
  std::string directory = directory_make(form("%d%\n%s%\n%s%", static_cast<long>(::geteuid()), name, text));
  if (directory.empty()) {
    std::fputs(form("Can not make a private directory in %v%\n", Private_Directory::base()).c_str(), stderr);
    return "";
  }
  std::string path = directory + "/" + name;
  std::string kept;
  if (file_read(path, kept) && kept == text) return path;
  return file_replace(path, text) ? path : "";
}
