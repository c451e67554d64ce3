#pragma once
// Running a build's commands: up to N at once, each shown with its output
// whole and in the build's order. A command without shell syntax is started
// directly; one with shell syntax (what a -C text may hold) goes through
// /bin/sh as written.
#include <string>
#include <string_view>
#include <vector>

class Private_Directory;

/// Splits `command` into the words a POSIX shell makes of it, when it holds
/// nothing but blanks, plain characters, single-quoted parts and characters
/// escaped by a backslash. False when the shell would interpret something in
/// it (a variable, a redirection, a pattern, an assignment in front of the
/// command...): then only the shell can run it.
bool command_words(std::string_view command, std::vector<std::string>& words);

/// One command of a build and what became of it.
struct Command_Job {
  std::string shown;       ///< written to standard error before the command's output ("" for nothing)
  std::string note;        ///< a further line after `shown` ("" for none)
  std::string text;        ///< the command that runs
  bool skip = false;       ///< nothing to run: only the lines and `output` and `error` are written
  bool succeeded = false;  ///< set by the run: it ran and exited with status 0
  std::string output;      ///< what it wrote to its standard output
  std::string error;       ///< what it wrote to its standard error
};

/// Runs `jobs`, at most `parallel` at once (0 counts as 1). Each job's lines
/// and then everything it wrote (kept in the job) are written in the order
/// of `jobs`, as if they had run one after another. A command that cannot
/// be started is reported with the reason. `scratch` takes the run's own
/// files (the arguments of a command too long to be started as it is).
void commands_run(std::vector<Command_Job>& jobs, unsigned parallel, Private_Directory& scratch);

/// Runs one command, its line first, writing straight to the terminal;
/// whether it succeeded.
bool command_run(Command_Job job, Private_Directory& scratch);
