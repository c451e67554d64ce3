#include "base/file_replace.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/form.h"
#include "base/interrupt.h"

namespace {

bool write_failed(const std::string& made, const std::string& path, bool report) {
  replacement_abandon(made);
  if (report) std::fputs(form("Can not write %v% file\n", path).c_str(), stderr);
  return false;
}

/// Renames `made` onto `path`.
bool commit(const std::string& made, const std::string& path, bool report) {
  if (std::rename(made.c_str(), path.c_str()) != 0) return write_failed(made, path, report);
  Interrupt::file_forget(made);
  return true;
}

/// Writes all of `text` to `descriptor`.
bool all_write(int descriptor, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Whether the regular file `path` holds exactly `text`.
bool holds(const std::string& path, std::string_view text) {
  int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  bool same = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<std::size_t>(status.st_size) == text.size();
  char block[65536];
  std::size_t position = 0;
  while (same && position < text.size()) {
    ssize_t count = ::read(descriptor, block, sizeof block);
    same = count > 0 && text.substr(position, static_cast<std::size_t>(count)) ==
                            std::string_view(block, static_cast<std::size_t>(count));
    position += count > 0 ? static_cast<std::size_t>(count) : 0;
  }
  ::close(descriptor);
  return same;
}

}  // namespace

std::string replacement_name(const std::string& path) {
  static unsigned made_count = 0;
  std::size_t slash = path.rfind('/');
  std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string made = form("%s%.%s%.%d%-%d%.tmp", directory, name, static_cast<long>(::getpid()), ++made_count);
  Interrupt::file_note(made);
  return made;
}

bool replacement_commit(const std::string& made, const std::string& path) { return commit(made, path, true); }

void replacement_abandon(const std::string& made) {
  ::unlink(made.c_str());
  Interrupt::file_forget(made);
}

bool file_replace(const std::string& path, std::string_view text, bool report) {
  // A file that already holds the text is left as it is: replacing a file by
  // rename makes some file systems write the new one out at once, which
  // costs a rebuild more than all its compiles from the cache.
  if (holds(path, text)) return true;
  std::string made = replacement_name(path);
  // Created as a new file, with the permissions the umask gives new files.
  int descriptor = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return write_failed(made, path, report);
  bool written = all_write(descriptor, text);
  // A full disk may show only when the file is closed.
  written = ::close(descriptor) == 0 && written;
  if (!written) return write_failed(made, path, report);
  return commit(made, path, report);
}
