#include "driver/object_cache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/content_hash.h"
#include "base/file_replace.h"
#include "base/form.h"
#include "driver/command_run.h"

namespace {

constexpr std::string_view entry_magic = "zrcc object 2\n";
constexpr std::string_view link_magic = "zrcc link 1\n";
constexpr std::size_t checksum_size = 64;

/// Variables that change what a compiler driver reads or runs.
constexpr const char* steering_variables[] = {"CPATH", "C_INCLUDE_PATH", "GCC_EXEC_PREFIX", "COMPILER_PATH",
                                              "SOURCE_DATE_EPOCH"};

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

/// The program file that `word` starts: itself when it holds a slash, else
/// the first executable of that name along PATH; "" when there is none.
std::string program_path(const std::string& word) {
  if (word.find('/') != std::string::npos) return ::access(word.c_str(), X_OK) == 0 ? word : "";
  std::string search = variable("PATH");
  std::size_t start = 0;
  while (start <= search.size()) {
    std::size_t end = std::min(search.find(':', start), search.size());
    std::string directory = end == start ? "." : search.substr(start, end - start);
    std::string path = directory + "/" + word;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0) {
      return path;
    }
    start = end + 1;
  }
  return "";
}

/// The programs of the -C text `compiler` (its words up to the first
/// option, as in "ccache gcc") with their fingerprints, and the variables
/// that steer them; "" when the text cannot be known to run just those.
std::string compiler_identity(const std::string& compiler) {
  std::vector<std::string> words;
  if (!command_words(compiler, words) || words.empty()) return "";
  std::string identity;
  for (const std::string& word : words) {
    if (word.starts_with('-')) break;
    std::string path = program_path(word);
    std::string hash = path.empty() ? "" : file_hash(path);
    if (hash.empty()) return "";
    form_append(identity, "%s% %s%\n", path, hash);
  }
  for (const char* name : steering_variables) form_append(identity, "%s%=%s%\n", name, variable(name));
  return identity;
}

/// The files a dependency output names after its target's colon: the
/// words of a make rule, with "\ " for a blank, "$$" for "$" and
/// backslash-newline between lines.
std::vector<std::string> dependency_paths(std::string_view rule) {
  std::vector<std::string> paths;
  std::size_t colon = rule.find(": ");
  if (colon == std::string_view::npos) return paths;
  std::string word;
  auto word_end = [&] {
    if (!word.empty()) paths.push_back(word);
    word.clear();
  };
  for (std::size_t index = colon + 1; index < rule.size(); index++) {
    char character = rule[index];
    if (character == '\\' && index + 1 < rule.size() && rule[index + 1] == '\n') {
      index++;
      word_end();
    } else if (character == '\\' && index + 1 < rule.size() && (rule[index + 1] == ' ' || rule[index + 1] == '#')) {
      word += rule[++index];
    } else if (character == '$' && index + 1 < rule.size() && rule[index + 1] == '$') {
      word += rule[++index];
    } else if (character == ' ' || character == '\t' || character == '\n') {
      word_end();
    } else {
      word += character;
    }
  }
  word_end();
  return paths;
}

/// Reads the decimal number at `position` of `text` up to `end_character`,
/// moving past it; false when there is none.
bool number_read(const std::string& text, std::size_t& position, char end_character, std::uint64_t& number) {
  std::size_t end = text.find(end_character, position);
  if (end == std::string::npos || end == position || end - position > 19) return false;
  number = 0;
  for (std::size_t index = position; index < end; index++) {
    if (text[index] < '0' || text[index] > '9') return false;
    number = number * 10 + static_cast<std::uint64_t>(text[index] - '0');
  }
  position = end + 1;
  return true;
}

/// One entry as read back: the files it was made from, the object and what
/// the compile wrote to its standard output and error.
struct Entry {
  std::vector<std::pair<std::string, std::string>> inputs;  ///< fingerprint, path
  std::string_view object;
  std::string_view output;
  std::string_view error;
};

/// Reads a size and that many bytes at `position` of `text` into `blob`.
bool blob_read(const std::string& text, std::size_t& position, std::string_view& blob) {
  std::uint64_t size = 0;
  if (!number_read(text, position, '\n', size) || size > text.size() - position) return false;
  blob = std::string_view(text).substr(position, size);
  position += size;
  return true;
}

void blob_append(std::string& text, std::string_view blob) {
  form_append(text, "%d%\n", blob.size());
  text += blob;
}

/// Parses `text` (without its checksum) into `entry`.
bool entry_parse(const std::string& text, Entry& entry) {
  if (!text.starts_with(entry_magic)) return false;
  std::size_t position = entry_magic.size();
  std::uint64_t count = 0;
  if (!number_read(text, position, '\n', count)) return false;
  for (std::uint64_t index = 0; index < count; index++) {
    std::size_t end = text.find('\n', position);
    if (end == std::string::npos || end < position + checksum_size + 2) return false;
    entry.inputs.emplace_back(text.substr(position, checksum_size),
                              text.substr(position + checksum_size + 1, end - position - checksum_size - 1));
    position = end + 1;
  }
  return blob_read(text, position, entry.object) && blob_read(text, position, entry.output) &&
         blob_read(text, position, entry.error) && position == text.size();
}

}  // namespace

Object_Cache Object_Cache::open(const std::string& compiler) {
  Object_Cache cache;
  if (!variable("ZRCC_NO_CACHE").empty()) return cache;
  std::string base = variable("XDG_CACHE_HOME");
  if (base.empty() || base[0] != '/') {
    std::string home = variable("HOME");
    if (home.empty()) return cache;
    base = home + "/.cache";
  }
  cache.identity_ = compiler_identity(compiler);
  if (cache.identity_.empty()) return cache;
  std::error_code error;
  std::filesystem::create_directories(base, error);
  // What the objects say about their sources is for this user only.
  ::mkdir((base + "/zrcc").c_str(), 0700);
  std::filesystem::create_directories(base + "/zrcc/objects", error);
  if (error) return cache;
  cache.root_ = base + "/zrcc";
  std::uint64_t megabytes = 1024;
  std::string size = variable("ZRCC_CACHE_SIZE");
  std::size_t position = 0;
  size += '\n';
  if (size.size() > 1 && !number_read(size, position, '\n', megabytes)) megabytes = 1024;
  cache.bound_ = megabytes << 20;
  return cache;
}

const std::string& Object_Cache::path_hash(const std::string& path) {
  auto [entry, added] = hashes_.emplace(path, "");
  if (added) entry->second = file_hash(path);
  return entry->second;
}

std::string Object_Cache::entry_path(const std::string& key) const {
  return form("%s%/objects/%s%/%s%", root_, key.substr(0, 2), key);
}

std::string Object_Cache::key(const std::string& command, const std::string& source) {
  if (!on()) return "";
  const std::string& source_hash = path_hash(source);
  if (source_hash.empty()) return "";
  return content_hash(form("%s%%s%\n%s%%s%\n", entry_magic, command, identity_, source_hash));
}

Cache_Find Object_Cache::fetch(const std::string& key, const std::string& object, std::string& output,
                               std::string& error) {
  if (key.empty()) return Cache_Find::miss;
  std::string path = entry_path(key);
  std::string text;
  Cache_Find found = entry_read(path, text);
  Entry entry;
  if (found == Cache_Find::hit && !entry_parse(text, entry)) found = entry_damaged(path);
  if (found != Cache_Find::hit) return found;
  for (const auto& [hash, input] : entry.inputs) {
    if (path_hash(input) != hash) return Cache_Find::miss;
  }
  if (!file_replace(object, entry.object)) return Cache_Find::miss;
  output = entry.output;
  error = entry.error;
  return Cache_Find::hit;
}

void Object_Cache::store(const std::string& key, const std::string& object, const std::string& dependencies,
                         std::string_view output, std::string_view error) {
  std::string rule;
  std::string bytes;
  if (key.empty() || !file_read(dependencies, rule) || !file_read(object, bytes)) return;
  std::vector<std::string> inputs = dependency_paths(rule);
  if (inputs.empty()) return;
  std::string text(entry_magic);
  form_append(text, "%d%\n", inputs.size());
  for (const std::string& input : inputs) {
    // A file read during the compile but changed since cannot be told from the one read.
    const std::string& hash = path_hash(input);
    if (hash.empty() || input.find('\n') != std::string::npos) return;
    form_append(text, "%s% %s%\n", hash, input);
  }
  blob_append(text, bytes);
  blob_append(text, output);
  blob_append(text, error);
  entry_write(entry_path(key), std::move(text));
}

std::string Object_Cache::link_key(const std::string& command, const std::string& output) {
  std::vector<std::string> words;
  if (!on() || !command_words(command, words)) return "";
  std::string text = form("%s%\n%s%%s%\n", link_magic, command, identity_);
  text += std::filesystem::current_path().string();
  for (const std::string& word : words) {
    // What the linker may find along its search directories cannot be told.
    if (word.starts_with("-l") || word.starts_with("-L") ||
        (word.starts_with("-Wl,") && !word.starts_with("-Wl,-soname,"))) {
      return "";
    }
    if (word == output) continue;
    struct stat status {};
    if (::stat(word.c_str(), &status) == 0 && S_ISREG(status.st_mode))
      form_append(text, "\n%s% %s%", path_hash(word), word);
  }
  return content_hash(text);
}

bool Object_Cache::link_holds(const std::string& key, const std::string& output) {
  std::string text;
  if (key.empty() || entry_read(entry_path(key), text) != Cache_Find::hit) return false;
  return text == form("%s%%s%\n", link_magic, file_hash(output));
}

void Object_Cache::link_store(const std::string& key, const std::string& output) {
  std::string hash = key.empty() ? "" : file_hash(output);
  if (!hash.empty()) entry_write(entry_path(key), form("%s%%s%\n", link_magic, hash));
}

Cache_Find Object_Cache::entry_read(const std::string& path, std::string& text) {
  if (!file_read(path, text)) return Cache_Find::miss;
  std::size_t body = text.size() - std::min(text.size(), checksum_size + 1);
  if (text.size() <= checksum_size ||
      text.substr(body) != content_hash(std::string_view(text).substr(0, body)) + "\n") {
    return entry_damaged(path);
  }
  text.resize(body);
  // Its time of last use decides what goes first when the cache is trimmed.
  ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
  return Cache_Find::hit;
}

Cache_Find Object_Cache::entry_damaged(const std::string& path) {
  ::unlink(path.c_str());
  return Cache_Find::damaged;
}

void Object_Cache::entry_write(const std::string& path, std::string text) {
  text += content_hash(text);
  text += '\n';
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // Another build may enter the same entry at the same moment: the last rename wins, whole.
  if (!error && file_replace(path, text, false)) stored_ = true;
}

void Object_Cache::trim() {
  if (!stored_) return;
  namespace fs = std::filesystem;
  std::vector<std::pair<fs::file_time_type, fs::path>> entries;
  std::uint64_t total = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_ + "/objects", error)) {
    std::error_code ignored;
    if (!entry.is_regular_file(ignored)) continue;
    total += entry.file_size(ignored);
    entries.emplace_back(entry.last_write_time(ignored), entry.path());
  }
  if (total <= bound_) return;
  std::sort(entries.begin(), entries.end());
  for (const auto& [time, path] : entries) {
    if (total <= bound_) break;
    std::error_code gone;
    std::uint64_t size = fs::file_size(path, gone);
    // A concurrent trim may have removed it first.
    if (!gone) fs::remove(path, gone);
    if (!gone) total -= size;
  }
}
