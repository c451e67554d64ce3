#include "lexer/file.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/arena.h"
#include "base/fail.h"
#include "base/form.h"
#include "lexer/message_sink.h"
#include "lexer/token.h"

namespace {

constexpr std::uint32_t no_line = 4294967295u;

void unreadable_report(const std::string& path, std::string_view reason) {
  std::fputs(form("File %s% cannot be read: %s%\n", path, reason).c_str(), stderr);
}

/// The whole of a regular file, or false when it cannot be opened or read
/// (a directory of that name, or no such file, is no copy of it). A file
/// that is there but cannot be read is reported as such, with the reason,
/// so that it is not taken for a missing one.
bool whole_file_read(const std::string& path, std::string& contents) {
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr) {
    if (errno != ENOENT && errno != ENOTDIR) unreadable_report(path, std::strerror(errno));
    return false;
  }
  struct stat status;
  bool readable = fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode);
  if (!readable) unreadable_report(path, S_ISDIR(status.st_mode) ? "it is a directory" : "it is no regular file");
  contents.clear();
  // Taken in one allocation: a module of deeply nested blocks runs to many
  // megabytes, and growing the text as it is read copies it over and over.
  if (readable) contents.reserve(static_cast<std::size_t>(status.st_size));
  char block[65536];
  while (readable) {
    std::size_t count = std::fread(block, 1, sizeof block, stream);
    contents.append(block, count);
    if (count < sizeof block) {
      readable = std::ferror(stream) == 0;
      if (!readable) unreadable_report(path, std::strerror(errno));
      break;
    }
  }
  std::fclose(stream);
  return readable;
}

/// The line feeds in `text`, eight bytes at a time: a byte of a word is a
/// line feed where its exclusive or with line feeds is zero, which is where
/// the high bit of `marks` stays clear.
std::uint32_t line_feeds_count(std::string_view text) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  constexpr std::uint64_t highs = ones * 0x80;
  constexpr std::uint64_t lows = ~highs;
  std::uint32_t count = 0;
  std::size_t at = 0;
  for (std::uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    const std::uint64_t bytes = word ^ (ones * '\n');
    const std::uint64_t marks = ((bytes & lows) + lows) | bytes;
    count += static_cast<std::uint32_t>((((~marks & highs) >> 7) * ones) >> 56);
  }
  for (; at < text.size(); at++) count += text[at] == '\n' ? 1 : 0;
  return count;
}

bool is_tokenized(std::string_view suffix) { return suffix == ".zrc" || suffix == ".zrg"; }

/// Every file made, in the order of their places.
std::vector<File*>& files_by_place() {
  static std::vector<File*> files;
  return files;
}

/// Gives `file` the places after those of the last file made.
void places_take(File* file) {
  std::vector<File*>& files = files_by_place();
  std::uint64_t first =
      files.empty() ? 1 : std::uint64_t{files.back()->first_place} + files.back()->contents.size() + 1;
  if (first + file->contents.size() + 1 > std::numeric_limits<std::uint32_t>::max()) {
    std::fputs("The files of the program hold more than 4 GB of text\n", stderr);
    fail("Memory", __FILE_NAME__, __LINE__);
  }
  file->first_place = static_cast<std::uint32_t>(first);
  files.push_back(file);
}

}  // namespace

File* File::create(std::string_view file_name, std::string contents) {
  // Byte positions are 32 bits wide everywhere.
  ZRCC_ASSERT(contents.size() < std::numeric_limits<std::uint32_t>::max());
  auto* file = arena_new<File>();
  file->name = file_name;
  file->contents = std::move(contents);
  const std::string_view text = file->contents;
  file->line_feeds_before.reserve(text.size() / line_stretch + 1);
  std::uint32_t line_feeds = 0;
  for (std::size_t stretch = 0; stretch <= text.size(); stretch += line_stretch) {
    file->line_feeds_before.push_back(line_feeds);
    line_feeds += line_feeds_count(text.substr(stretch, line_stretch));
  }
  const std::size_t last = text.rfind('\n');
  file->line_end = last == std::string_view::npos ? 0 : static_cast<std::uint32_t>(last + 1);
  places_take(file);
  return file;
}

File* File::place_find(std::uint32_t place) {
  if (place == 0) return nullptr;
  // Places are mostly asked for one file after another: the last answer
  // is tried first.
  static File* last = nullptr;
  if (last != nullptr && place >= last->first_place && place - last->first_place <= last->contents.size()) {
    return last;
  }
  const std::vector<File*>& files = files_by_place();
  auto after = std::upper_bound(files.begin(), files.end(), place,
                                [](std::uint32_t value, File* file) { return value < file->first_place; });
  ZRCC_ASSERT(after != files.begin());
  last = *(after - 1);
  return last;
}

std::uint32_t File::place_of(File* file, std::uint32_t position) {
  if (file == nullptr) return 0;
  ZRCC_ASSERT(position <= file->contents.size());
  return file->first_place + position;
}

File* File::read(std::string_view base_name, std::string_view middlefix, std::string_view suffix, File_Source& source) {
  std::string name;
  name.append(base_name).append(middlefix).append(suffix);
  if (File* found = source.file_find(name)) return found;
  const std::vector<std::string>& searches = source.search_directories();
  ZRCC_ASSERT(!searches.empty());
  std::string contents;
  std::string candidate;
  const std::string* directory = nullptr;
  for (const std::string& search : searches) {
    std::string path = form("%s%/%s%", search, name);
    if (!whole_file_read(path, candidate)) {
      continue;
    }
    if (candidate.size() >= std::numeric_limits<std::uint32_t>::max()) {
      std::fputs(form("File %s% is too large\n", path).c_str(), stderr);
      continue;
    }
    if (candidate.empty() || candidate.back() != '\n') {
      candidate += '\n';
    }
    if (directory != nullptr && candidate != contents) {
      std::fputs(form("File %s%/%s% is different from %s%/%s%\n", *directory, name, search, name).c_str(), stderr);
    }
    contents.swap(candidate);
    directory = &search;
  }
  if (directory == nullptr) {
    return nullptr;
  }
  File* file = File::create(name, std::move(contents));
  file->directory = *directory;
  if (is_tokenized(suffix)) {
    source.tokenize(file);
    ZRCC_ASSERT(!file->tokens.empty());
  }
  source.file_add(file);
  return file;
}

std::uint32_t File::line_number(File* file, std::uint32_t position) {
  if (file == nullptr || position >= file->line_end) {
    return no_line;
  }
  // A line's own line feed belongs to it: the line of `position` is one more
  // than the line feeds before it.
  const std::uint32_t stretch = position / line_stretch;
  const std::uint32_t start = stretch * line_stretch;
  return file->line_feeds_before[stretch] +
         line_feeds_count(std::string_view(file->contents).substr(start, position - start)) + 1;
}

std::uint32_t File::white_start(std::uint32_t position) const {
  if (white_starts.empty()) return 0;
  std::size_t word = position / 64;
  // The bits at or before `position` in its own word, then whole words back.
  std::uint64_t bits = white_starts[word] & (~std::uint64_t{0} >> (63 - position % 64));
  while (bits == 0) {
    if (word == 0) return 0;
    bits = white_starts[--word];
  }
  return static_cast<std::uint32_t>(word * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits)));
}

void File::check(File* file, const std::vector<Token*>& tokens, Message_Sink& sink) {
  std::string_view contents = file->contents;
  std::size_t cursor = 0;
  for (Token* token : tokens) {
    if (contents.substr(cursor, token->white_size()) != token->white_space()) {
      sink.log(token, form("White space mismatch %v%", token->white_space()));
      return;
    }
    cursor += token->white_size();
    if (contents.substr(cursor, token->value().size()) != token->value()) {
      sink.log(token, form("Value space mismatch %v%", token->value()));
      return;
    }
    cursor += token->value().size();
  }
  if (cursor != contents.size()) {
    sink.log(tokens.empty() ? nullptr : tokens.back(), "Left over stuff");
  }
}

void File::show(File* file, std::string& buffer) {
  if (file == nullptr) {
    buffer += "<File:null@File>";
  } else {
    form_append(buffer, "<File:'%s%'>", file->name);
  }
}
