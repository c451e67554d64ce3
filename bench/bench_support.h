#pragma once
// What the benchmarks that run ZRCC share: files written and read whole,
// and commands run in a directory with their times and peak memory.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void file_write(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

std::string file_read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// What one command did: its exit status, times and peak resident size;
/// its standard output and error are left in files of the directory.
struct Run {
  int status = -1;
  double wall = 0;   ///< seconds
  double cpu = 0;    ///< user and system seconds
  long peak_kb = 0;  ///< maximum resident set size
};

/// Runs `arguments` in `directory` with `environment` added, standard output
/// and error into `out` and `err` there.
/// A child's stack is limited to `stack_kb` when that is not 0.
Run command_run(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, const std::string& out, const std::string& err,
                long stack_kb = 0) {
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0 || err_fd < 0) _exit(126);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    if (stack_kb != 0) {
      rlimit limit{static_cast<rlim_t>(stack_kb) * 1024, static_cast<rlim_t>(stack_kb) * 1024};
      if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(126);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  Run run;
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return run;
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
  run.peak_kb = usage.ru_maxrss;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace
