#include "base/content_hash.h"

#include <cerrno>

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

std::string content_hash(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int index = 0; index < size; index++) {
    hex += digits[digest[index] >> 4];
    hex += digits[digest[index] & 15];
  }
  return hex;
}

bool file_read(const std::string& path, std::string& text) {
  int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // Read in one piece where the size is known; a file that grows or is no
  // regular file is read on to its end.
  struct stat status {};
  std::size_t size = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
  text.resize(size + 1);
  std::size_t length = 0;
  bool readable = true;
  for (;;) {
    if (length == text.size()) text.resize(2 * text.size());
    ssize_t count = ::read(descriptor, text.data() + length, text.size() - length);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      readable = count == 0;
      break;
    }
    length += static_cast<std::size_t>(count);
  }
  ::close(descriptor);
  text.resize(length);
  return readable;
}

std::string file_hash(const std::string& path) {
  std::string text;
  return file_read(path, text) ? content_hash(text) : std::string();
}
