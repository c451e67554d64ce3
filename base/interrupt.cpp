#include "base/interrupt.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int handled_signals[] = {SIGINT, SIGTERM, SIGHUP};

/// Paths to remove: the plain C strings that the handler reads (it may not
/// allocate) and, for noting and forgetting, where each stands among them.
/// A build notes an object and a dependency file for each of its modules
/// before it runs their compiles, thousands for a long chain of modules.
struct Noted_Paths {
  std::vector<char*> paths;  ///< in no particular order
  std::unordered_map<std::string, std::size_t> places;
};

// Read by the handler only while no change is under way (changes hold the
// signals back).
Noted_Paths noted_files;
Noted_Paths noted_directories;
std::vector<pid_t> noted_children;

sigset_t handled_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int handled : handled_signals) sigaddset(&set, handled);
  return set;
}

void note(Noted_Paths& noted, const std::string& path) {
  Interrupt::Hold hold;
  if (!noted.places.try_emplace(path, noted.paths.size()).second) return;
  noted.paths.push_back(strdup(path.c_str()));
}

void forget(Noted_Paths& noted, const std::string& path) {
  Interrupt::Hold hold;
  auto found = noted.places.find(path);
  if (found == noted.places.end()) return;
  // The last path takes the place of the one forgotten.
  std::size_t place = found->second;
  std::free(noted.paths[place]);
  noted.paths[place] = noted.paths.back();
  noted.paths.pop_back();
  noted.places.erase(found);
  if (place < noted.paths.size()) noted.places[noted.paths[place]] = place;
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
  for (char* path : noted_files.paths) unlink(path);
  for (char* path : noted_directories.paths) rmdir(path);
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
