#include "base/interrupt.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int handled_signals[] = {SIGINT, SIGTERM, SIGHUP};

// Read by the handler only while no change is under way (changes hold the
// signals back); plain C strings, as the handler may not allocate.
std::vector<char*> noted_files;
std::vector<char*> noted_directories;
std::vector<pid_t> noted_children;

sigset_t handled_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int handled : handled_signals) sigaddset(&set, handled);
  return set;
}

void note(std::vector<char*>& list, const std::string& path) {
  Interrupt::Hold hold;
  if (std::any_of(list.begin(), list.end(), [&](char* noted) { return path == noted; })) return;
  list.push_back(strdup(path.c_str()));
}

void forget(std::vector<char*>& list, const std::string& path) {
  Interrupt::Hold hold;
  auto found = std::find_if(list.begin(), list.end(), [&](char* noted) { return path == noted; });
  if (found == list.end()) return;
  std::free(*found);
  list.erase(found);
}

extern "C" void on_signal(int signal_number) {
  // Commands first, so none writes a file after it was removed. They are
  // asked to end (a compiler removes its own temporary files then) and
  // waited for.
  for (pid_t group : noted_children) kill(-group, SIGTERM);
  for (pid_t group : noted_children) {
    while (waitpid(group, nullptr, 0) == -1 && errno == EINTR) {
    }
  }
  for (char* path : noted_files) unlink(path);
  for (char* path : noted_directories) rmdir(path);
  std::signal(signal_number, SIG_DFL);
  sigset_t set = handled_set();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);
}

}  // namespace

namespace Interrupt {

void install() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  // A second signal while the first is handled waits: the handler ends the run anyway.
  action.sa_mask = handled_set();
  for (int handled : handled_signals) {
    // A signal ignored by whoever started the run (a background job of a
    // script) stays ignored, as it does for the commands the run starts.
    struct sigaction before {};
    sigaction(handled, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(handled, &action, nullptr);
  }
}

void file_note(const std::string& path) { note(noted_files, path); }
void file_forget(const std::string& path) { forget(noted_files, path); }
void directory_note(const std::string& path) { note(noted_directories, path); }
void directory_forget(const std::string& path) { forget(noted_directories, path); }

void child_note(pid_t group) {
  Hold hold;
  noted_children.push_back(group);
}

void child_forget(pid_t group) {
  Hold hold;
  std::erase(noted_children, group);
}

Hold::Hold() {
  sigset_t set = handled_set();
  sigprocmask(SIG_BLOCK, &set, &before_);
}

// A hold inside another leaves the signals held.
Hold::~Hold() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace Interrupt
