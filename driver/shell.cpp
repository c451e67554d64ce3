#include "driver/shell.h"

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>

namespace {

/// Characters no shell gives a meaning inside a word.
bool is_plain(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') ||
         std::string_view("_-./+,:=@%").find(character) != std::string_view::npos;
}

}  // namespace

std::string shell_quote(std::string_view word) {
  bool plain = !word.empty();
  for (char character : word) plain = plain && is_plain(character);
  if (plain) return std::string(word);
  std::string quoted = "'";
  for (char character : word) {
    // A single quote cannot appear inside single quotes: close, escape it, reopen.
    if (character == '\'') {
      quoted += "'\\''";
    } else {
      quoted += character;
    }
  }
  quoted += '\'';
  return quoted;
}

bool shell_execute(const std::string& command) {
  // Our own buffered output must reach the terminal before the tool's.
  std::fflush(stdout);
  std::fflush(stderr);
  int status = std::system(command.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string shell_read(const std::string& command) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::string output;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char block[4096];
  std::size_t count;
  while ((count = std::fread(block, 1, sizeof block, pipe)) > 0) output.append(block, count);
  ::pclose(pipe);
  return output;
}
