/*
 * Stores an object file in the cache under a key, fetches it back, and checks that a changed
 * header or a damaged entry is no longer served. The key comes from the command line and the
 * source file, while the dependency list given to store names the files an entry depends on. A
 * second test looks only at whether open turns the cache on for a given compiler text. Both set
 * the environment before calling open and keep the cache inside a scratch directory.
 */
#include "driver/object_cache.h"

#include <gtest/gtest.h>

#include "core_support.h"

namespace {

/// Sets the environment variable `name` to `value` ("" unsets it) for its lifetime.
class Variable_Set {
 public:
  Variable_Set(const char* name, const std::string& value) : name_(name) {
    // The old value is copied at once, because setenv and unsetenv may invalidate the pointer
    // getenv returned.
    const char* before = std::getenv(name);
    if (before != nullptr) before_ = before;
    // Tells a variable that was unset from one set to the empty string; before_ is empty in both
    // cases.
    had_ = before != nullptr;
    value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
  }
  ~Variable_Set() { had_ ? ::setenv(name_, before_.c_str(), 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object. The callers here pass literals.
  const char* name_;
  std::string before_;
  bool had_;
};

}  // namespace

TEST(ObjectCache, AnEntryServesWhileEveryFileItWasMadeFromIsUnchanged) {
  Scratch_Directory directory;
  Variable_Set cache_home("XDG_CACHE_HOME", (directory.path() / "cache").string());
  Variable_Set off("ZRCC_NO_CACHE", "");
  std::filesystem::create_directory("dir with blank");
  directory.write("a.c", "#include \"dir with blank/x$.h\"\n");
  directory.write("dir with blank/x$.h", "int x;\n");
  directory.write("made.o", "object bytes");
  // The compiler's dependency output, as make reads it.
  directory.write("a.d", "made.o: a.c dir\\ with\\ blank/x$$.h \\\n  a.c\n");
  {
    Object_Cache cache = Object_Cache::open("gcc");
    ASSERT_TRUE(cache.on());
    std::string key = cache.key("gcc -c a.c", "a.c");
    EXPECT_NE(cache.key("gcc -c -O2 a.c", "a.c"), key);
    std::string output, error;
    EXPECT_EQ(cache.fetch(key, "a.o", output, error), Cache_Find::miss);
    cache.store(key, "made.o", "a.d", "", "a.c:1: warning\n");
    EXPECT_EQ(cache.fetch(key, "a.o", output, error), Cache_Find::hit);
    EXPECT_EQ(directory.read("a.o"), "object bytes");
    // What the compile wrote is written again.
    EXPECT_EQ(output, "");
    EXPECT_EQ(error, "a.c:1: warning\n");
  }
  // A later run, after the header changed.
  directory.write("dir with blank/x$.h", "long x;\n");
  Object_Cache cache = Object_Cache::open("gcc");
  std::string key = cache.key("gcc -c a.c", "a.c");
  std::string output, error;
  // The command and a.c are as before, so only the changed header can cause this miss.
  EXPECT_EQ(cache.fetch(key, "b.o", output, error), Cache_Find::miss);
  EXPECT_FALSE(std::filesystem::exists("b.o"));
  // A damaged entry is reported once and removed.
  directory.write("a.d", "made.o: a.c\n");
  // The new list leaves out the header, so the entry now rests on a.c alone.
  cache.store(key, "made.o", "a.d", "", "");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory.path() / "cache")) {
    // Cutting each file short damages the entry whatever its layout on disk.
    if (entry.is_regular_file()) std::filesystem::resize_file(entry.path(), entry.file_size() - 2);
  }
  EXPECT_EQ(cache.fetch(key, "b.o", output, error), Cache_Find::damaged);
  EXPECT_EQ(cache.fetch(key, "b.o", output, error), Cache_Find::miss);
}

TEST(ObjectCache, KeepsNothingWhenOffOrWhenTheCompilerCannotBeKnown) {
  Scratch_Directory directory;
  Variable_Set cache_home("XDG_CACHE_HOME", (directory.path() / "cache").string());
  struct Case {
    const char* compiler;
    const char* no_cache;
    bool on;
  } cases[] = {
      {"gcc", "", true},
      {"ccache gcc -O1", "", true},
      {"gcc", "1", false},                  // turned off
      {"CCACHE_DISABLE=1 gcc", "", false},  // shell syntax
      {"no-such-compiler-of-zrcc", "", false},
  };
  for (const Case& test : cases) {
    // Declared inside the loop so that one case's setting is undone before the next.
    Variable_Set off("ZRCC_NO_CACHE", test.no_cache);
    EXPECT_EQ(Object_Cache::open(test.compiler).on(), test.on) << test.compiler;
  }
}
