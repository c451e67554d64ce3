#pragma once
// The objects this user's builds have compiled, kept between builds and
// shared by every build on the machine: a compile whose inputs are unchanged
// takes its object from here instead of running the C compiler.
//
// An entry is found by a key made of the compile command as shown, the
// compiler programs it names (their contents), the C file's contents and,
// for a module of the program, the current directory, which its debugging
// information names. The entry lists every file the compile read (from the
// compiler's dependency output, system headers included) with its
// fingerprint; it is used only while all of them are unchanged. Entries are
// written whole under a new name and renamed into place, carry a checksum
// of their own (a damaged entry is removed and the object compiled again),
// and the least recently used go when the cache outgrows its bound.
#include <cstdint>
#include <map>
#include <string>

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

  /// The key of compiling the C file `source` with `command`; `local` binds
  /// the key to the current directory.
  std::string key(const std::string& command, const std::string& source, bool local);

  /// When the entry `key` exists and every file it was made from is
  /// unchanged, writes its object to `object`.
  Cache_Find fetch(const std::string& key, const std::string& object);

  /// Enters `object` under `key`, with the files named by the compiler's
  /// dependency output `dependencies`; an object whose inputs cannot all be
  /// read is not entered.
  void store(const std::string& key, const std::string& object, const std::string& dependencies);

  /// After a build that entered objects: removes the least recently used
  /// entries until the cache is within its bound again.
  void trim();

 private:
  /// The fingerprint of the file `path`, read once per run ("" when it cannot be read).
  const std::string& path_hash(const std::string& path);
  std::string entry_path(const std::string& key) const;

  std::string root_;
  std::string identity_;  ///< the compiler programs and the environment that steers them
  std::uint64_t bound_ = 0;
  bool stored_ = false;
  std::map<std::string, std::string> hashes_;
};
