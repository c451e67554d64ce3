#pragma once
// Source files in memory: the text, where its lines end, and its tokens.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Define_Data;
struct File;
struct Message_Sink;
struct Root;
struct Token;

/// Where files are found and kept: the lookup directories, the files read so
/// far, and the tokenizer of a new one. The compiler implements it with its
/// tables.
struct File_Source {
  /// The lookup directories, in order.
  virtual const std::vector<std::string>& search_directories() const = 0;
  /// The file read before under `name` (base name, middlefix and suffix), or nullptr.
  virtual File* file_find(std::string_view name) const = 0;
  /// Keeps `file` under its name.
  virtual void file_add(File* file) = 0;
  /// Fills the token list of `file`.
  virtual void tokenize(File* file) = 0;

 protected:
  ~File_Source() = default;
};

/// The bytes of a file for which it keeps one count of line feeds.
constexpr std::uint32_t line_stretch = 256;

/// One text the compiler reads: a module, a generated companion, a required
/// C file. Created once per name and kept for the whole run.
struct File {
  std::vector<Define_Data*> define_datas;  ///< values taken from C #define lines
  std::string contents;                    ///< the whole text; never changed after creation
  std::string directory;                   ///< search directory that supplied it; "" if built in memory
  std::string name;                        ///< base name, middlefix and suffix ("Parse.zrc")
  /// How many line feeds come before each stretch of `line_stretch` bytes:
  /// a line number counts the rest within its stretch.
  std::vector<std::uint32_t> line_feeds_before;
  std::uint32_t line_end = 0;  ///< the offset after the last line feed; 0 when there is none
  std::vector<Token*> tokens;  ///< the token list of a .zrc or .zrg file, until it is parsed
  /// One bit per position: where a scan of the tokenizer began, so where
  /// the white space of the token it found begins (see white_start).
  std::vector<std::uint64_t> white_starts;
  Root* root = nullptr;           ///< the parse tree, stored by the caller
  std::uint32_t first_place = 0;  ///< the place of the file's first byte (see place_find)

  /// A file from text already in memory; its lines are found at once.
  static File* create(std::string_view file_name, std::string contents);

  /// Finds `base_name` + `middlefix` + `suffix` along the search directories
  /// of `source` (the last one that holds it wins, with a warning on
  /// standard error for each copy that differs from the one before), adds a
  /// missing final line feed, tokenizes .zrc and .zrg files and caches the
  /// result by name. nullptr when no directory holds the file.
  static File* read(std::string_view base_name, std::string_view middlefix, std::string_view suffix,
                    File_Source& source);

  /// The file that holds `place`, or nullptr for place 0. Every file takes
  /// the places after those of the file created before it, one for each
  /// byte and one more for its end, so a place names a file and a position
  /// in 32 bits (a token holds no more of them).
  static File* place_find(std::uint32_t place);
  /// The place of `position` in `file`; 0 for no file.
  static std::uint32_t place_of(File* file, std::uint32_t position);

  /// The 1-based line that holds `position`; 4294967295 after the last line
  /// feed (where the end-of-file token sits) and for no file.
  static std::uint32_t line_number(File* file, std::uint32_t position);

  /// Marks `position` as the start of a token's white space.
  void white_start_mark(std::uint32_t position) {
    if (white_starts.empty()) white_starts.resize(contents.size() / 64 + 1);
    white_starts[position / 64] |= std::uint64_t{1} << (position % 64);
  }
  /// Where the white space of a token at `position` begins: the last
  /// position marked at or before it, or 0 when none is.
  std::uint32_t white_start(std::uint32_t position) const;

  /// Verifies that white space and values of `tokens` give back the
  /// contents exactly; logs the first mismatch.
  static void check(File* file, const std::vector<Token*>& tokens, Message_Sink& sink);

  /// "<File:'name'>", or "<File:null@File>" for no file.
  static void show(File* file, std::string& buffer);
};
