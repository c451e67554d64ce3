#pragma once
// The objects this user's builds have compiled, kept between builds and
// shared by every build on the machine: a compile whose inputs are unchanged
// takes its object from here instead of running the C compiler.
//
// An entry is found by a key made of the compile command as shown, the
// compiler programs it names (their contents) and the C file's contents, in
// whatever directory the build runs: a program copied elsewhere is not
// compiled again (its objects' debugging information then names the
// directory of the build that made them; a debugger that does not find a
// source there looks in the current directory). The entry lists every file the compile read (from the
// compiler's dependency output, system headers included) with its
// fingerprint; it is used only while all of them are unchanged. Entries are
// written whole under a new name and renamed into place, carry a checksum
// of their own (a damaged entry is removed and the object compiled again),
// and the least recently used go when the cache outgrows its bound.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// What a look-up found.
enum class Cache_Find { hit, miss, damaged };

class Object_Cache {
 public:
  /// The cache of this user: `$XDG_CACHE_HOME/zrcc`, else `$HOME/.cache/zrcc`.
  /// It keeps nothing when ZRCC_NO_CACHE is set to a non-empty value, when
  /// neither variable gives a directory, or when `compiler` (the -C text) has
  /// shell syntax or names a program that is not found: what such a command
  /// runs cannot be known. ZRCC_CACHE_SIZE bounds it in megabytes (default 1024).
  static Object_Cache open(const std::string& compiler);

  /// Whether it keeps anything.
  bool on() const { return !root_.empty(); }

  /// The key of compiling the C file `source` with `command`.
  std::string key(const std::string& command, const std::string& source);

  /// When the entry `key` exists and every file it was made from is
  /// unchanged, writes its object to `object` and gives what the compile
  /// wrote (its warnings, say) in `output` and `error`.
  Cache_Find fetch(const std::string& key, const std::string& object, std::string& output, std::string& error);

  /// Enters `object` under `key`, with the files named by the compiler's
  /// dependency output `dependencies` and what the compile wrote to its
  /// standard output and error; an object whose inputs cannot all be read
  /// is not entered.
  void store(const std::string& key, const std::string& object, const std::string& dependencies,
             std::string_view output, std::string_view error);

  /// The key of the link `command` (as shown) that makes `output`, bound to
  /// the current directory and the contents of every other file the command
  /// names; "" when the link cannot be reused: it names libraries the linker
  /// looks up (-l, -L, linker options), or has shell syntax.
  std::string link_key(const std::string& command, const std::string& output);

  /// Whether the link `key` made `output` as it is now.
  bool link_holds(const std::string& key, const std::string& output);

  /// Enters the output `output` of the link `key`.
  void link_store(const std::string& key, const std::string& output);

  /// After a build that entered objects: removes the least recently used
  /// entries until the cache is within its bound again.
  void trim();

 private:
  /// The fingerprint of the file `path`, read once per run ("" when it cannot be read).
  const std::string& path_hash(const std::string& path);
  std::string entry_path(const std::string& key) const;
  /// Reads the entry `path` into `text` without its checksum.
  Cache_Find entry_read(const std::string& path, std::string& text);
  /// Removes the damaged entry `path`.
  Cache_Find entry_damaged(const std::string& path);
  /// Writes the entry `path`: `text` and its checksum.
  void entry_write(const std::string& path, std::string text);

  std::string root_;
  std::string identity_;  ///< the compiler programs and the environment that steers them
  std::uint64_t bound_ = 0;
  bool stored_ = false;
  std::map<std::string, std::string> hashes_;
};
