/*
 * Feeds argument lists to Options::extract and compares the object it returns and the text it
 * writes to standard error. A refused command line gives a null result with its messages, and an
 * accepted one gives an object whose fields are checked. The fixture's extract helper supplies the
 * command name, captures the error text and owns the result. The tests also change the working
 * directory and PATH, because the directory of the executable is found from them. Both belong to
 * the whole process, so these tests cannot run side by side in threads.
 */
#include "driver/options.h"
#include "driver/executable_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A scratch tree with an executable file at <root>/bin/ZRCC; the test runs in
// <root> with a PATH of its own choosing, and everything is put back after.
class OptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this must be a writable array;
    // afterwards it holds the name of the new directory.
    char pattern[] = "/tmp/zrcc_options_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // Links in the temporary path are resolved here, because the tests compare paths as text with
    // the resolved ones that extract reports.
    root = fs::canonical(pattern);
    bin = (root / "bin").string();
    executable_add(root / "bin");
    saved_directory = fs::current_path();
    fs::current_path(root);
    if (const char* path = std::getenv("PATH")) saved_path = path;
  }
  // The working directory goes back first, since a test may have left it inside the tree that is
  // about to be removed.
  void TearDown() override {
    fs::current_path(saved_directory);
    fs::remove_all(root);
    if (saved_path)
      setenv("PATH", saved_path->c_str(), 1);
    else
      unsetenv("PATH");
  }

  // The file is empty and gets no execute permission here, so a lookup that finds it can rest only
  // on the file being there.
  void executable_add(const fs::path& directory) {
    fs::create_directories(directory);
    std::ofstream(directory / "ZRCC") << "";
  }

  // Extracts with the command name <root>/bin/ZRCC unless the arguments
  // start with a name of their own; `errors` receives standard error.
  Options* extract(Strings arguments, std::string* errors, std::optional<std::string> command = std::nullopt) {
    // The arguments are taken by value, so this insertion leaves the caller's case unchanged.
    arguments.insert(arguments.begin(), command.value_or(bin + "/ZRCC"));
    testing::internal::CaptureStderr();
    Options* options = Options::extract(arguments);
    *errors = testing::internal::GetCapturedStderr();
    // A null result is stored too, which does no harm since deleting null does nothing. The
    // returned pointer stays valid until the fixture of the running test is destroyed.
    owned.emplace_back(options);
    return options;
  }

  fs::path root;
  std::string bin;
  fs::path saved_directory;
  // Empty when PATH was unset, so that TearDown can unset it again and not leave an empty PATH
  // behind.
  std::optional<std::string> saved_path;
  std::vector<std::unique_ptr<Options>> owned;
};

// Command lines that must be refused, with every message they cause in order.
TEST_F(OptionsTest, RefusedCommandLinesReportEveryProblem) {
  struct Case {
    Strings arguments;
    std::string errors;
  };
  // Reading goes on after a problem, so one line can cause several messages. A final -o without a
  // value is reported as such and then as a duplicate if an earlier -o was given. Special
  // characters in an option are shown by name between backslashes: newline, tab and double quote
  // come out as \n,t,dq\. Of the three base names, only the two with a slash are refused.
  const Case cases[] = {
      {{"-o", "a", "-o", "b", "x"}, "Duplicate \"-o\" option replaces previous\n"},
      {{"-C", "cc", "-C", "gcc", "x"}, "Duplicate \"-C\" option replaces previous\n"},
      {{"-S", "_a", "x", "-S", "_b"}, "Duplicate \"-S\" option replaces previous\n"},
      {{"-X", "a", "-X", "b"}, "Duplicate \"-X\" option replaces previous\n"},
      {{"-T", "5", "-T", "7", "x"}, "Duplicate \"-T\" option replaces previous\n"},
      {{"x", "-o"}, "No value after \"-o\"\n"},
      {{"-o", "a", "x", "-o"}, "No value after \"-o\"\nDuplicate \"-o\" option replaces previous\n"},
      {{"-x", "-", "-ab", "--o", "x"},
       "Unrecognized command line option \"-x\"\n"
       "Unrecognized command line option \"-\"\n"
       "Unrecognized command line option \"-ab\"\n"
       "Unrecognized command line option \"--o\"\n"},
      {{"-q", "x", "-o", "a", "-o", "b", "-T"},
       "Unrecognized command line option \"-q\"\n"
       "Duplicate \"-o\" option replaces previous\n"
       "No value after \"-T\"\n"},
      {{"-\n\t\"x"}, "Unrecognized command line option \"-\\n,t,dq\\x\"\n"},
      {{"-C", "", "x"}, "Empty value after \"-C\"\n"},
      {{"-I", "", "x"}, "Empty value after \"-I\"\n"},
      {{"-L", "", "x"}, "Empty value after \"-L\"\n"},
      {{"src/x", "y", "./z"},
       "Base name \"src/x\" holds a directory: give the directory with -I\n"
       "Base name \"./z\" holds a directory: give the directory with -I\n"},
  };
  for (const Case& c : cases) {
    std::string errors;
    EXPECT_EQ(extract(c.arguments, &errors), nullptr) << c.errors;
    EXPECT_EQ(errors, c.errors);
  }
}

TEST_F(OptionsTest, UsageOnlyForAnEmptyCommandLine) {
  // The helper would put a command name in front, so extract is called directly. A list with no
  // strings and one with only the command name both count as empty.
  for (const Strings& arguments : {Strings{}, Strings{"ZRCC"}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Options::extract(arguments), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Usage: [-[c]]* [-[CIoS] arg]* base\n");
  }
}

// Command lines that are accepted silently, with what they must set.
TEST_F(OptionsTest, AcceptedCommandLinesSetTheirFields) {
  struct Case {
    Strings arguments;
    std::function<void(const Options&)> check;
  };
  // A -T of 0 leaves trace_line at its initial value, so the -T 5 after it is no duplicate, while
  // 5 followed by 7 is refused in the test above. The number may have a leading blank and a
  // hexadecimal prefix: 0x1F is 16 + 15 = 31. Options without a value may be repeated, and a line
  // with options but no base is accepted.
  const Case cases[] = {
      {{"x"},
       [&](const Options& o) {
         EXPECT_EQ(o.command_name, bin + "/ZRCC");
         EXPECT_EQ(o.compiler_executable, "gcc");
         EXPECT_EQ(o.linker_executable, "gcc");
         EXPECT_EQ(o.executable_name, "");
         EXPECT_EQ(o.suffix, "");
         EXPECT_EQ(o.interface_extract, "");
         EXPECT_EQ(o.trace_line, 0u);
         EXPECT_FALSE(o.compile_only || o.debug || o.plain_main || o.optimize || o.profile || o.verbose);
         // The directory of the executable and the current directory come after any -I
         // directories, in that order.
         EXPECT_EQ(o.searches, (Strings{bin, "."}));
         EXPECT_EQ(o.search_options, "-I" + bin + " -I. ");
         EXPECT_EQ(o.linker_options, "");
         EXPECT_TRUE(o.linker_searches.empty());
       }},
      {{"-C", "cc", "x"},
       [](const Options& o) {
         EXPECT_EQ(o.compiler_executable, "cc");
         EXPECT_EQ(o.linker_executable, "cc");
       }},
      {{"-T", "0", "-T", "5", "x"}, [](const Options& o) { EXPECT_EQ(o.trace_line, 5u); }},
      {{"-T", " 0x1F", "x"}, [](const Options& o) { EXPECT_EQ(o.trace_line, 31u); }},
      {{"-I", "x", "-I", "y", "a"},
       [&](const Options& o) {
         EXPECT_EQ(o.searches, (Strings{"x", "y", bin, "."}));
         EXPECT_EQ(o.search_options, "-Ix -Iy -I" + bin + " -I. ");
       }},
      {{"-I", "-v", "a"},
       [&](const Options& o) {
         // The word after -I is its value even when it looks like an option, so -v here names a
         // directory.
         EXPECT_FALSE(o.verbose);
         EXPECT_EQ(o.searches, (Strings{"-v", bin, "."}));
       }},
      {{"-L", "one", "-L", "/two", "a"},
       [](const Options& o) {
         EXPECT_EQ(o.linker_searches, (Strings{"one", "/two"}));
         // Here the blank stands before each option, while in search_options it stands after each
         // one.
         EXPECT_EQ(o.linker_options, " -Lone -L/two");
       }},
      {{"a", "-O", "", "-o", "out", "b", "-S", "_t", "-X", "lib", "c"},
       [](const Options& o) {
         // Bases keep their order however the options are mixed in. An empty base is kept as well,
         // unlike an empty value after -C, -I or -L.
         EXPECT_EQ(o.source_bases, (Strings{"a", "", "b", "c"}));
         EXPECT_TRUE(o.optimize);
         EXPECT_EQ(o.executable_name, "out");
         EXPECT_EQ(o.suffix, "_t");
         EXPECT_EQ(o.interface_extract, "lib");
       }},
      {{"-c", "-d", "-M", "-O", "-p", "-c", "-p", "x"},
       [](const Options& o) {
         EXPECT_TRUE(o.compile_only && o.debug && o.plain_main && o.optimize && o.profile);
         EXPECT_FALSE(o.verbose);
       }},
      {{"-O"}, [](const Options& o) { EXPECT_TRUE(o.source_bases.empty()); }},
  };
  for (const Case& c : cases) {
    std::string errors;
    Options* options = extract(c.arguments, &errors, std::nullopt);
    // This stops the test at once, because the check below dereferences the pointer.
    ASSERT_NE(options, nullptr) << errors;
    EXPECT_EQ(errors, "");
    c.check(*options);
  }
}

TEST_F(OptionsTest, VerboseListsSearchesButNotTheCurrentDirectory) {
  std::string errors;
  Options* options = extract({"-v", "-I", "inc", "x"}, &errors);
  ASSERT_NE(options, nullptr);
  // The list goes to standard error, so text in errors is no sign of failure here.
  EXPECT_EQ(errors, "searches[0]: \"inc\"\nsearches[1]: \"" + bin + "\"\n");
  EXPECT_EQ(options->search_options, "-Iinc -I" + bin + " -I. ");
}

// Directory names reach the C compiler through the shell: they stay one word.
TEST_F(OptionsTest, SearchDirectoriesAreShellWords) {
  // The blank and the dollar sign would each be changed by the shell if the directory were not
  // quoted.
  executable_add(root / "my $bin");
  std::string errors;
  Options* options = extract({"-I", "a b", "-L", "it's", "x"}, &errors, (root / "my $bin" / "ZRCC").string());
  ASSERT_NE(options, nullptr) << errors;
  EXPECT_EQ(options->searches, (Strings{"a b", root.string() + "/my $bin", "."}));
  // Only names that need it are quoted; the plain dot stays bare.
  EXPECT_EQ(options->search_options, "-I'a b' -I'" + root.string() + "/my $bin' -I. ");
  // Nothing can be escaped inside single quotes, so the quote in it's closes the string, follows
  // as a backslash and a quote, and opens a new string.
  EXPECT_EQ(options->linker_options, " -L'it'\\''s'");
}

// The executable directory from the command name or PATH, and whether it
// joins the search list.
TEST_F(OptionsTest, ExecutableDirectory) {
  executable_add(root / "other");
  fs::create_directories(root / "link");
  // The target is relative to the directory of the link, so it leads to bin/ZRCC under the root.
  fs::create_symlink("../bin/ZRCC", root / "link" / "ZRCC");
  fs::create_directories(root / "empty");
  struct Case {
    std::string command;
    std::optional<std::string> path;  // nullopt: PATH unset
    std::string directory;            // relative to the root
    std::string working_directory;    // relative to the root
  };
  const std::string r = root.string();
  // A command with a slash is used as a path, and PATH plays no part. A bare name is looked up in
  // PATH from left to right, passing over directories without the file. A find through link yields
  // bin, because the symbolic link is followed. Relative PATH entries count from the working
  // directory, so ../bin works from inside empty.
  const Case cases[] = {
      {"./bin/ZRCC", "/nowhere", "bin", ""},
      {r + "/bin/ZRCC", std::nullopt, "bin", ""},
      {"link/ZRCC", "/nowhere", "bin", ""},
      {"ZRCC", r + "/empty:" + r + "/bin:" + r + "/other", "bin", ""},
      {"ZRCC", r + "/link::" + r + "/other", "bin", ""},
      {"ZRCC", "empty:other:", "other", ""},
      {"ZRCC", "../bin", "bin", "empty"},
      {"./ZRCC", "/nowhere", "bin", "bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " PATH=" + c.path.value_or("(unset)"));
    if (c.path)
      setenv("PATH", c.path->c_str(), 1);
    else
      unsetenv("PATH");
    // Joining an empty name gives the root itself.
    fs::current_path(root / c.working_directory);
    std::string errors;
    Options* options = extract({"x"}, &errors, c.command);
    ASSERT_NE(options, nullptr) << errors;
    std::string directory = r + "/" + c.directory;
    EXPECT_EQ(options->executable_directory, directory);
    // When the program lies in the working directory, the dot already covers it and the directory
    // is not added a second time.
    if (c.working_directory == c.directory)
      EXPECT_EQ(options->searches, (Strings{"."}));
    else
      EXPECT_EQ(options->searches, (Strings{directory, "."}));
  }
}

TEST_F(OptionsTest, UnknownExecutableDirectoryIsReported) {
  struct Case {
    std::string command;
    std::optional<std::string> path;
  };
  // The colon at the end makes an empty PATH entry, which means the current directory; the root
  // holds no ZRCC either. The path with a slash is not looked up in /usr/bin when it leads
  // nowhere.
  const Case cases[] = {
      {"ZRCC", (root / "empty").string() + ":"},
      {"ZRCC", std::nullopt},
      {"./missing/ZRCC", "/usr/bin"},
  };
  for (const Case& c : cases) {
    if (c.path)
      setenv("PATH", c.path->c_str(), 1);
    else
      unsetenv("PATH");
    std::string errors;
    // The bad option -q shows that the lookup still takes place after an earlier error and adds
    // its message behind it.
    EXPECT_EQ(extract({"-q", "x"}, &errors, c.command), nullptr);
    EXPECT_EQ(errors,
              "Unrecognized command line option \"-q\"\n"
              "Cannot find the directory of the executable \"" +
                  c.command + "\"\n");
  }
}

TEST(DirectoryPart, CutsAtTheLastSlash) {
  EXPECT_EQ(Unix::directory_part("/work/p/bin/ZRCC"), "/work/p/bin");
  // The only slash is kept here, since cutting it off would leave an empty name in place of the
  // root directory.
  EXPECT_EQ(Unix::directory_part("/ZRCC"), "/");
}

}  // namespace
