#pragma once
// What SIGINT, SIGTERM and SIGHUP undo. A run that is interrupted ends the
// commands it started, removes the files it was half-way through writing
// and its private directory, and then ends by the same signal, so the
// caller (a shell, make) sees how it ended. Everything the handler touches is
// registered here beforehand; registering blocks the signals for the
// moment it takes, so the handler never sees a list half changed.
#include <csignal>
#include <string>

#include <sys/types.h>

namespace Interrupt {

/// Installs the handler of SIGINT, SIGTERM and SIGHUP.
void install();

/// `path` is removed if the run is interrupted before `file_forget(path)`.
void file_note(const std::string& path);
void file_forget(const std::string& path);

/// The directory `path` is removed (after the files noted) when interrupted.
void directory_note(const std::string& path);
void directory_forget(const std::string& path);

/// The process group `group` (a command the run started) is ended and
/// waited for when interrupted.
void child_note(pid_t group);
void child_forget(pid_t group);

/// Holds the signals back while it lives: a command is started and
/// noted as one step.
class Hold {
 public:
  Hold();
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  sigset_t before_;
};

}  // namespace Interrupt
