#include "base/content_hash.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The digest of what `context` took, in lower-case hexadecimal.
std::string digest_hex(sha256_ctx& context) {
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex(2 * sizeof digest, '0');
  for (std::size_t index = 0; index < sizeof digest; index++) {
    hex[2 * index] = digits[digest[index] >> 4];
    hex[2 * index + 1] = digits[digest[index] & 15];
  }
  return hex;
}

}  // namespace

std::string content_hash(std::string_view text) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
  return digest_hex(context);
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
  int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return "";
  // Hashed as it is read: a generated C file of deep nesting runs to tens
  // of megabytes, which a copy in memory would take fresh pages for.
  sha256_ctx context;
  sha256_init(&context);
  std::uint8_t block[65536];
  ssize_t count;
  while ((count = ::read(descriptor, block, sizeof block)) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    sha256_update(&context, static_cast<std::size_t>(count), block);
  }
  ::close(descriptor);
  return count == 0 ? digest_hex(context) : "";
}
