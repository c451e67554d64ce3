#include "cimport/files_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "base/form.h"

namespace {

/// Writes `text` to a new temporary file beside `name`, with the permissions
/// a new file gets, and returns its name; "" when it cannot be written.
std::string temporary_write(const std::string& name, const std::string& text) {
  std::string temporary = name + ".XXXXXX";
  int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return "";
  mode_t mask = ::umask(0);
  ::umask(mask);
  bool written = ::fchmod(descriptor, 0666 & ~mask) == 0;
  for (std::size_t done = 0; written && done < text.size();) {
    ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
    written = count > 0;
    if (written) done += static_cast<std::size_t>(count);
  }
  written = ::close(descriptor) == 0 && written;
  if (written) return temporary;
  std::remove(temporary.c_str());
  return "";
}

/// Whether `name` is absent or a file a rename can replace.
bool replaceable(const std::string& name) {
  struct stat status;
  return ::lstat(name.c_str(), &status) != 0 || !S_ISDIR(status.st_mode);
}

bool failed(const std::string& name) {
  std::fputs(form("Can not write %v% file\n", name).c_str(), stderr);
  return false;
}

}  // namespace

bool files_replace(const std::vector<File_Text>& files) {
  std::vector<std::string> temporaries;
  auto undo = [&temporaries](std::size_t from) {
    for (std::size_t index = from; index < temporaries.size(); index += 1) std::remove(temporaries[index].c_str());
  };
  for (const File_Text& file : files) {
    std::string temporary = replaceable(file.name) ? temporary_write(file.name, file.text) : "";
    if (temporary.empty()) {
      undo(0);
      return failed(file.name);
    }
    temporaries.push_back(std::move(temporary));
  }
  for (std::size_t index = 0; index < files.size(); index += 1) {
    if (std::rename(temporaries[index].c_str(), files[index].name.c_str()) != 0) {
      // The files placed so far go too: they belong with the ones that failed.
      for (std::size_t placed = 0; placed < index; placed += 1) std::remove(files[placed].name.c_str());
      undo(index);
      return failed(files[index].name);
    }
  }
  return true;
}
