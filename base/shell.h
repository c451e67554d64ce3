#pragma once
// Running the host's tools: every command goes through the shell, so words
// that come from file names and directories are quoted on the way in.
#include <string>
#include <string_view>

/// `word` as a single shell word: a word of plain characters stays exactly as
/// it is; any other is put in single quotes, so blanks, quotes, `$`, `;` and
/// the like reach the tool unchanged instead of being interpreted.
std::string shell_quote(std::string_view word);

/// Runs `command` through the shell (the C library's `system`). The command's
/// own output reaches the terminal. Returns whether it ran and exited with
/// status 0: a tool that fails has said why itself, but the run must not
/// count as a success.
[[nodiscard]] bool shell_execute(const std::string& command);

/// Runs `command` through the shell and returns everything it writes to its
/// standard output; a command that cannot be started yields "".
std::string shell_read(const std::string& command);

/// Runs `producer | filter` through the shell and leaves everything the
/// filter writes in `output`. Returns whether `producer` ran and exited with
/// status 0: a pipeline's own status is that of its last command, which
/// would hide a producer that failed.
[[nodiscard]] bool shell_pipe_read(std::string_view producer, std::string_view filter, std::string& output);
