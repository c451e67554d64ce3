#include "driver/command_run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file_replace.h"
#include "base/form.h"
#include "base/interrupt.h"
#include "base/private_directory.h"

extern char** environ;

namespace {

/// Characters the shell takes as they are, inside a word or alone.
bool is_plain(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') ||
         std::string_view("_-./+,:=@%^").find(character) != std::string_view::npos;
}

/// The text of the file `descriptor` from its start.
std::string captured(int descriptor) {
  std::string text;
  char block[8192];
  ssize_t count;
  ::lseek(descriptor, 0, SEEK_SET);
  while ((count = ::read(descriptor, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(count));
  return text;
}

void all_write(int descriptor, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

/// `word` as gcc and clang read an argument from a response file.
std::string response_quote(std::string_view word) {
  std::string quoted;
  for (char character : word) {
    if (std::string_view(" \t\n\r\f\v'\"\\").find(character) != std::string_view::npos) quoted += '\\';
    quoted += character;
  }
  return quoted;
}

/// A file of the run's own holding `text`; "" when it cannot be made.
std::string scratch_file(Private_Directory& scratch, std::string_view text) {
  static unsigned count = 0;
  std::string path = scratch.file_path(form("command-%d%", ++count));
  return !path.empty() && file_replace(path, text) ? path : "";
}

/// A job being run: its process, and the files that take its output.
struct Running {
  pid_t process = -1;
  int output = -1;
  int error = -1;
  bool finished = false;
  std::string failure;  ///< why it could not be started
};

/// Starts `arguments` in a process group of its own (so that ending the run
/// ends everything it started), with no signal held back; its output goes
/// to `output` and `error` unless they are -1. 0 or the error number of the
/// start. (The signals this run catches are the default again in the
/// command, as after every exec.)
int spawn(const std::vector<std::string>& arguments, bool search, int output, int error, pid_t& process) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  if (error >= 0) posix_spawn_file_actions_adddup2(&actions, error, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  int result;
  {
    Interrupt::Hold hold;
    result = search ? posix_spawnp(&process, argv[0], &actions, &attributes, argv.data(), environ)
                    : posix_spawn(&process, argv[0], &actions, &attributes, argv.data(), environ);
    if (result == 0) Interrupt::child_note(process);
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

/// `words` shorter: the program words (up to the first option, as in
/// "ccache gcc") and then `@file`, a response file of the run's own with the
/// other words, which a compiler driver reads as its arguments; or, when
/// `direct` is false (a shell command), the shell and a script file with the
/// command. Empty when the file cannot be written.
std::vector<std::string> shortened(const std::vector<std::string>& words, bool direct, Private_Directory& scratch) {
  if (!direct) {
    std::string file = scratch_file(scratch, words[2]);
    return file.empty() ? std::vector<std::string>{} : std::vector<std::string>{words[0], file};
  }
  std::size_t first_option = 1;
  while (first_option < words.size() && !words[first_option].starts_with('-')) first_option++;
  std::string rest;
  for (std::size_t index = first_option; index < words.size(); index++) rest += response_quote(words[index]) + "\n";
  std::string file = scratch_file(scratch, rest);
  if (file.empty()) return {};
  std::vector<std::string> shorter(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(first_option));
  shorter.push_back("@" + file);
  return shorter;
}

/// Starts the command `text`: directly when it has no shell syntax, else
/// through /bin/sh. A command too long to be started as it is is started
/// again `shortened`.
void start(const std::string& text, Running& running, Private_Directory& scratch) {
  std::vector<std::string> words;
  bool direct = command_words(text, words) && !words.empty();
  if (!direct) words = {"/bin/sh", "-c", text};
  int result = spawn(words, direct, running.output, running.error, running.process);
  if (result == E2BIG) {
    std::vector<std::string> shorter = shortened(words, direct, scratch);
    if (!shorter.empty()) result = spawn(shorter, direct, running.output, running.error, running.process);
  }
  if (result != 0) running.failure = form("Can not run %v%: %s%\n", words[0], std::string_view(std::strerror(result)));
}

/// A file in memory that takes a command's output; -1 when none can be made
/// (the command then writes to the terminal).
int capture_file() { return ::memfd_create("zrcc-output", MFD_CLOEXEC); }

/// Waits for one of the commands started; the process that ended (-1 when
/// none is left) and whether it exited with status 0.
pid_t one_wait(bool& succeeded) {
  int status = 0;
  pid_t process;
  while ((process = ::waitpid(-1, &status, 0)) == -1 && errno == EINTR) {
  }
  if (process != -1) Interrupt::child_forget(process);
  succeeded = process != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return process;
}

void lines_write(const Command_Job& job) {
  if (!job.shown.empty()) std::fputs(form("%s%\n", job.shown).c_str(), stderr);
  if (!job.note.empty()) std::fputs(form("%s%\n", job.note).c_str(), stderr);
}

/// Writes what `job` wrote (keeping it in the job), after its lines, and closes its files.
void job_show(Command_Job& job, Running& running) {
  lines_write(job);
  std::fflush(stderr);
  if (running.output >= 0) job.output = captured(running.output);
  if (running.error >= 0) job.error = captured(running.error);
  all_write(STDOUT_FILENO, job.output);
  all_write(STDERR_FILENO, job.error);
  all_write(STDERR_FILENO, running.failure);
  for (int descriptor : {running.output, running.error}) {
    if (descriptor >= 0) ::close(descriptor);
  }
}

}  // namespace

bool command_words(std::string_view command, std::vector<std::string>& words) {
  words.clear();
  bool in_word = false;
  for (std::size_t index = 0; index < command.size(); index++) {
    char character = command[index];
    if (character == ' ' || character == '\t') {
      in_word = false;
      continue;
    }
    if (!in_word) words.emplace_back();
    in_word = true;
    if (character == '\'') {
      std::size_t end = command.find('\'', index + 1);
      if (end == std::string_view::npos) return false;
      words.back().append(command.substr(index + 1, end - index - 1));
      index = end;
    } else if (character == '\\' && index + 1 < command.size() && command[index + 1] != '\n') {
      words.back() += command[++index];
    } else if (is_plain(character) && !(character == '=' && words.size() == 1)) {
      // "NAME=value command" sets a variable for the command: the shell's.
      words.back() += character;
    } else {
      return false;
    }
  }
  return true;
}

void commands_run(std::vector<Command_Job>& jobs, unsigned parallel, Private_Directory& scratch) {
  parallel = std::max(parallel, 1u);
  std::vector<Running> runnings(jobs.size());
  std::map<pid_t, std::size_t> started;
  std::size_t next_start = 0;
  std::size_t next_show = 0;
  std::fflush(stdout);
  std::fflush(stderr);
  while (next_show < jobs.size()) {
    while (next_start < jobs.size() && started.size() < parallel) {
      Command_Job& job = jobs[next_start];
      Running& running = runnings[next_start];
      if (job.skip) {
        running.finished = job.succeeded = true;
      } else {
        running.output = capture_file();
        running.error = capture_file();
        start(job.text, running, scratch);
        if (running.failure.empty()) {
          started[running.process] = next_start;
        } else {
          running.finished = true;
        }
      }
      next_start++;
    }
    while (next_show < jobs.size() && runnings[next_show].finished) {
      job_show(jobs[next_show], runnings[next_show]);
      next_show++;
    }
    if (next_show == jobs.size()) break;
    bool succeeded = false;
    pid_t process = one_wait(succeeded);
    if (process == -1) {
      // No process left to wait for: whatever was started counts as failed.
      for (auto [ignored, index] : started) runnings[index].finished = true;
      started.clear();
      continue;
    }
    auto found = started.find(process);
    if (found == started.end()) continue;
    runnings[found->second].finished = true;
    jobs[found->second].succeeded = succeeded;
    started.erase(found);
  }
}

bool command_run(Command_Job job, Private_Directory& scratch) {
  lines_write(job);
  if (job.skip) return true;
  std::fflush(stdout);
  std::fflush(stderr);
  Running running;
  start(job.text, running, scratch);
  if (!running.failure.empty()) {
    std::fputs(running.failure.c_str(), stderr);
    return false;
  }
  bool succeeded = false;
  pid_t process;
  while ((process = one_wait(succeeded)) != running.process && process != -1) {
  }
  return succeeded;
}
