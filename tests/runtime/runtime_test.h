// Helpers shared by the tests of the runtime's C half.
#pragma once

#include "Zarn_C_C.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace runtime_test {

/// The text of a string of either form, read byte by byte.
inline std::string text(String string) {
  std::string result;
  for (Unsigned index = 0; index < String__size_get(string); index++) {
    result += static_cast<char>(String__fetch1(string, index));
  }
  return result;
}

/// A new buffered string holding `bytes` (zero bytes included).
inline String buffered(std::string_view bytes) {
  String string = String__new();
  for (char byte : bytes) {
    Character__buffer_append(static_cast<unsigned char>(byte), string);
  }
  return string;
}

/// A literal in writable heap storage, laid out as generated constants are.
/// The block is at least as large as the union the pointer's type names, so
/// that the compiler sees no access past it in the inlined primitives' paths
/// for buffered strings.
inline String literal(std::string_view bytes) {
  auto* block = static_cast<unsigned char*>(std::malloc(std::max(bytes.size() + 2, sizeof(union String__Union))));
  block[0] = static_cast<unsigned char>(bytes.size());
  std::memcpy(block + 1, bytes.data(), bytes.size());
  block[bytes.size() + 1] = 0;
  return reinterpret_cast<String>(block);
}

/// What a body run in a child process wrote and how the child ended.
struct Child_Outcome {
  std::string out;
  std::string err;
  int signal = 0;        // the signal that ended it, or 0
  int exit_status = -1;  // its exit status when it exited
};

inline std::string drain(int fd) {
  std::string result;
  char chunk[4096];
  ssize_t count;
  while ((count = read(fd, chunk, sizeof chunk)) > 0) {
    result.append(chunk, static_cast<size_t>(count));
  }
  close(fd);
  return result;
}

/// Runs `body` in a child process with standard output and standard error
/// captured; a body that returns exits with status 0.
inline Child_Outcome run_in_child(const std::function<void()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {};
  }
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(out[1]);
    close(err[0]);
    close(err[1]);
    body();
    std::fflush(stdout);
    _exit(0);
  }
  close(out[1]);
  close(err[1]);
  Child_Outcome outcome;
  outcome.out = drain(out[0]);
  outcome.err = drain(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  } else if (WIFEXITED(status)) {
    outcome.exit_status = WEXITSTATUS(status);
  }
  return outcome;
}

/// The report of a failed check of this runtime, whose line is that of the
/// check in Zarn_C_C.c.
inline bool is_runtime_failure(const std::string& report, const std::string& kind) {
  const std::string start = kind + " failure in 'Zarn_C_C.c' at line ";
  if (report.compare(0, start.size(), start) != 0 || report.size() < start.size() + 2 || report[start.size()] == '0' ||
      report.back() != '\n') {
    return false;
  }
  for (size_t index = start.size(); index + 1 < report.size(); index++) {
    if (report[index] < '0' || report[index] > '9') {
      return false;
    }
  }
  return true;
}

/// Expects `body` to end the process with the report of a failed `kind` check.
inline void expect_runtime_failure(const std::string& kind, const std::function<void()>& body) {
  Child_Outcome outcome = run_in_child(body);
  EXPECT_EQ(outcome.signal, SIGABRT);
  EXPECT_TRUE(is_runtime_failure(outcome.err, kind)) << outcome.err;
}

/// A fresh directory for files of one test.
inline std::string temporary_directory() {
  std::string pattern = ::testing::TempDir() + "zarn_runtime_XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp failed";
  }
  return pattern;
}

}  // namespace runtime_test
