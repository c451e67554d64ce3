#include "base/shell.h"

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>

#include "base/form.h"

namespace {

/// Characters no shell gives a meaning inside a word.
bool is_plain(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') ||
         std::string_view("_-./+,:=@%").find(character) != std::string_view::npos;
}

/// Whether a command with the wait status `status` ran and exited with 0.
bool succeeded(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

/// Runs `command` like `shell_read`, leaving its output in `output`; returns
/// whether it ran and exited with status 0.
bool command_read(const std::string& command, std::string& output) {
  std::fflush(stdout);
  std::fflush(stderr);
  output.clear();
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char block[4096];
  std::size_t count;
  while ((count = std::fread(block, 1, sizeof block, pipe)) > 0) output.append(block, count);
  return succeeded(::pclose(pipe));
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
  return succeeded(std::system(command.c_str()));
}

std::string shell_read(const std::string& command) {
  std::string output;
  static_cast<void>(command_read(command, output));
  return output;
}

bool shell_pipe_read(std::string_view producer, std::string_view filter, std::string& output) {
  // The filter writes to descriptor 3, the shell's own output; the
  // producer's status goes through descriptor 4 into `status` and becomes
  // the shell's exit status.
  return command_read(
      form("exec 3>&1; status=$( { { %s%; echo $? >&4; } | %s% >&3; } 4>&1 ); exit \"${status:-1}\"", producer, filter),
      output);
}
