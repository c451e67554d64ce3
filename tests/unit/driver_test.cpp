/*
 * Tests how a build gets from registered modules to a program or shared library. The LinkCommand
 * and MainFile tests work inside the test process: they register modules, run the passes, scan for
 * types and compare the link command or the text of the entry file. The Driver tests run the whole
 * driver in a forked child, since it depends on the current directory and on stderr, and then
 * examine the exit status, the captured messages and the files left behind. Shell scripts stand in
 * for the C compiler where only the commands matter; some tests build, load and run real output.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "base/shell.h"
#include "core_support.h"
#include "declarations/declaration.h"
#include "declarations/typed_name_object.h"
#include "driver/build.h"
#include "driver/driver.h"
#include "driver/object_cache.h"

namespace {

/// Registers `bases` from the scratch directory, runs the passes and the
/// checks the link depends on, as the driver does.
Compiler& registered(const std::vector<std::string>& bases, Options* options) {
  options->debug = true;
  Compiler& compiler = core_compiler(options);
  for (const std::string& base : bases) compiler.source_register(base, nullptr);
  compiler.defines_check();
  // A type defined twice is reported here; the link then still runs.
  messages_text(compiler);
  for (Pass_Routine routine : {Source::zrg_generate, Source::typed_name_object_find, Source::h_emit}) {
    // A true result from a pass fails the test but does not stop the helper, so the later passes
    // still run.
    EXPECT_FALSE(compiler.phase_run("", routine));
  }
  return compiler;
}

/// The link command, with the entry file's path written @ENTRY@.
std::string link_text(Compiler& compiler, Build& build) {
  // The scan has to come first: it collects the types whose Initialize routines the entry file
  // calls.
  link_scan_all(compiler, build);
  // A library has no main routine, so no entry file is written and its name stays empty.
  if (!build.library_generate) {
    EXPECT_TRUE(main_file_keep(compiler, build));
  }
  std::string command = link_command(compiler, build);
  // The path contains a private directory with a varying name, so it is replaced by a fixed word.
  // The test for an empty name is needed because an empty string is found at position 0, which
  // would put @ENTRY@ in front of a library's command.
  if (!build.main_file_name.empty()) {
    std::size_t at = command.find(build.main_file_name);
    // The command need not name the entry file: with a plain main it does not.
    if (at != std::string::npos) command.replace(at, build.main_file_name.size(), "@ENTRY@");
  }
  return command;
}

// The default argument is evaluated at each call, so every call without options starts from fresh
// ones.
std::string link_text(const std::vector<std::string>& bases, Options* options = new Options) {
  Compiler& compiler = registered(bases, options);
  Build build = Build::create(compiler, *options);
  return link_text(compiler, build);
}

}  // namespace

TEST(LinkCommand, AnExecutableLinksItsEntryFileAndEveryPlainModule) {
  Scratch_Directory directory;
  directory.write("hello.zrc", "library A\nlibrary B\n");
  directory.write("A.zrc", "\n");
  directory.write("B.zrc", "\n");
  auto* options = new Options;
  Compiler& compiler = registered({"hello"}, options);
  Build build = Build::create(compiler, *options);
  EXPECT_FALSE(build.library_generate);
  // The entry file comes first, then the objects: the root module, followed by its libraries in
  // the order it names them.
  EXPECT_EQ(link_text(compiler, build), "gcc -g -o hello @ENTRY@ hello.o A.o B.o");
  std::filesystem::path entry = build.main_file_name;
  // The entry file has the same name as the C file of the module hello, so it has to lie in
  // another directory.
  EXPECT_EQ(entry.filename(), "hello.c");
  // Only the first five characters are fixed; the rest of the directory name varies.
  EXPECT_EQ(entry.parent_path().filename().string().substr(0, 5), "zrcc-");
  compiler.private_directory.remove();
}

TEST(LinkCommand, OptionsShapeIt) {
  Scratch_Directory directory;
  directory.write("hello.zrc", "\n");
  // The suffix reaches both the program and the object, while an output name changes the program
  // alone. A name with a blank is quoted, but `ccache gcc` is not, because it is a command
  // followed by an argument. With a plain main the place of the entry path stays empty, which
  // leaves two blanks.
  struct Case {
    const char* name;
    void (*set)(Options&);
    const char* command;
  } cases[] = {
      {"middlefix", [](Options& options) { options.suffix = "_t"; }, "gcc -g -o hello_t @ENTRY@ hello_t.o"},
      {"output, optimized, profiled",
       [](Options& options) {
         options.executable_name = "prog";
         options.optimize = options.profile = true;
       },
       "gcc -g -O2 -o prog @ENTRY@ hello.o -pg "},
      {"plain main", [](Options& options) { options.plain_main = true; }, "gcc -g -o hello  hello.o"},
      {"output with blanks", [](Options& options) { options.executable_name = "my prog"; },
       "gcc -g -o 'my prog' @ENTRY@ hello.o"},
      {"another compiler",
       [](Options& options) { options.compiler_executable = options.linker_executable = "ccache gcc"; },
       "ccache gcc -g -o hello @ENTRY@ hello.o"},
  };
  for (const Case& c : cases) {
    // Fresh options for each case keep one case's settings out of the next.
    auto* options = new Options;
    c.set(*options);
    EXPECT_EQ(link_text({"hello"}, options), c.command) << c.name;
  }
}

TEST(LinkCommand, ACollectionIsBuiltAsAVersionedSharedLibrary) {
  Scratch_Directory directory;
  // Bar shares the collection of Foo and goes into the library. Baz belongs to no collection and
  // Other to a different one, so neither their objects nor their loads may appear in the command.
  directory.write("Foo.zrc", "collection Foo 1.2\nlibrary Bar\nlibrary Baz\nlibrary Other\n");
  directory.write("Bar.zrc", "collection Foo 1.2\nload \"-lm\"\n");
  directory.write("Baz.zrc", "load \"-lpthread\"\n");
  directory.write("Other.zrc", "collection Other 3.4\nload \"-lz\"\n");
  auto* options = new Options;
  Compiler& compiler = registered({"Foo"}, options);
  Build build = Build::create(compiler, *options);
  EXPECT_TRUE(build.library_generate);
  EXPECT_EQ(build.collection0, compiler.collections[0]);
  EXPECT_EQ(build.main_file_name, "");
  // Version 1.2 gives the file name its full number, while the name recorded in the library keeps
  // only the major number 1.
  EXPECT_EQ(build.library_full_name, "libFoo.so.1.2");
  EXPECT_EQ(build.library_partial_name, "libFoo.so.1");
  // The library is linked with what its own modules load; the program that
  // links the plain modules loads theirs.
  EXPECT_EQ(link_text(compiler, build), "gcc -shared -Wl,-soname,libFoo.so.1 -g -o libFoo.so.1.2  Foo.o Bar.o -lm");
}

TEST(LinkCommand, AnExecutableNamesTheLibrariesOfItsCollections) {
  Scratch_Directory directory;
  directory.write("main.zrc", "library Foo\nlibrary Bar\nlibrary Plain\n");
  directory.write("Foo.zrc", "collection Foo 1.2\n");
  directory.write("Bar.zrc", "collection Foo 1.2\ncollection Bar 1.0\n");
  directory.write("Plain.zrc", "\n");
  auto* options = new Options;
  options->linker_searches = {"lib"};
  options->linker_options = " -Llib";
  // The module Bar is in two collections, Foo first, and only -lFoo is written, once for both
  // modules. Plain belongs to no collection and is linked as an object.
  EXPECT_EQ(link_text({"main"}, options), "gcc -g -o main @ENTRY@ main.o Plain.o -Llib -lFoo");
}

TEST(LinkCommand, LoadsComeLastSortedAndOnce) {
  Scratch_Directory directory;
  directory.write("main.zrc", "load \"-lm\"\nlibrary A\nlibrary L\n");
  directory.write("A.zrc", "load \"-lpthread -ldl\"\nload \"-lm\"\n");
  directory.write("L.zrc", "collection L 1.0\nload \"-lz\"\n");
  // The load -lm is named by two modules and appears once. A load is kept whole, so "-lpthread
  // -ldl" is sorted as one text, after "-lm". The load of L is absent, since L is linked as the
  // library -lL.
  EXPECT_EQ(link_text({"main"}), "gcc -g -o main @ENTRY@ main.o A.o -lL -lm -lpthread -ldl");
}

TEST(LinkCommand, RequiredCFilesAreCompiledAndLinked) {
  Scratch_Directory directory;
  // A C file required twice is compiled once. For `missing` there is no C file and so no compile,
  // but its object still goes into the link.
  directory.write("main.zrc", "require helper\nrequire missing\nrequire helper\n");
  directory.write("helper.c", "int helper;\n");
  auto* options = new Options;
  options->compiler_executable = "true";
  options->linker_executable = "gcc";
  options->optimize = true;
  Compiler& compiler = registered({"main"}, options);
  Build build = Build::create(compiler, *options);
  // The programs true and false ignore their arguments and exit with 0 and 1, so they act as a
  // compiler that succeeds and one that fails, without writing a file.
  for (const char* program : {"true", "false"}) {
    options->compiler_executable = program;
    Object_Cache cache = Object_Cache::open(program);
    // The two compiles are main's own C file and helper.c, with the required file last.
    std::vector<Compile> compiles = compiles_prepare(compiler, build, cache);
    ASSERT_EQ(compiles.size(), 2u);
    EXPECT_EQ(compiles[1].job.shown, form("%s% -g -O2 -c -o helper.o -I.  ./helper.c", program));
    testing::internal::CaptureStderr();
    // The result counts the failed compiles: none with true, both with false. The second one still
    // runs after the first has failed.
    EXPECT_EQ(compiles_run(compiler, compiles, 1, cache), std::string_view(program) == "true" ? 0u : 2u);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(compiles[1].job.shown + "\n"), std::string::npos);
  }
  // The compiler is still set to false here, yet the command begins with gcc, because linking uses
  // its own setting.
  EXPECT_EQ(link_text(compiler, build), "gcc -g -O2 -o main @ENTRY@ main.o helper.o missing.o");
  compiler.private_directory.remove();
}

TEST(MainFile, InitialisesEveryScannedTypeOnceInOrder) {
  Scratch_Directory directory;
  directory.write("main.zrc",
                  "library A\n"
                  "define Token\n    record\n        value String\n"
                  "define Array[Element]\n    external\n"
                  "define Assert_Statement\n    record\n        keyword Token\n");
  directory.write("A.zrc",
                  "define Token\n    record\n        value String\n"
                  "define Hash_Table[Key, Value]\n    external\n");
  auto* options = new Options;
  Compiler& compiler = registered({"main"}, options);
  Build build = Build::create(compiler, *options);
  // This fills the compiler's list of scanned types, from which the text below is made.
  link_scan_all(compiler, build);
  // Token is defined in both modules but is declared and initialised once. The two external types
  // come before the two records, so the order is not that of the text. The entry file declares
  // what it uses by itself and includes no header. With one argument on the command line argc is
  // 2, and the loop appends the program name and then the argument.
  EXPECT_EQ(main_file_text(compiler.scanned_types),
            "typedef struct Array__Struct *Array;\n"
            "typedef struct String__Struct *String;\n\n"
            "extern Array Array__new(void);\n"
            "extern String String__new(void);\n"
            "extern void String__unix_append(String, char *);\n"
            "extern void Array__append(Array, String);\n\n"
            "extern int Zarn_C__main(Array);\n"
            "extern void Array__Initialize(void);\n"
            "extern void Hash_Table__Initialize(void);\n"
            "extern void Assert_Statement__Initialize(void);\n"
            "extern void Token__Initialize(void);\n"
            "int main(\n"
            "  int argc,\n"
            "  char **argv)\n"
            "{\n"
            "    int index;\n"
            "    int phase;\n"
            "    Array arguments;\n"
            "    String argument;\n\n"
            "    arguments = Array__new();\n"
            "    for (index = 0; index < argc; index++) {\n"
            "\targument = String__new();\n"
            "\tString__unix_append(argument, argv[index]);\n"
            "\tArray__append(arguments, argument);\n"
            "    }\n"
            "\n"
            "    Array__Initialize();\n"
            "    Hash_Table__Initialize();\n"
            "    Assert_Statement__Initialize();\n"
            "    Token__Initialize();\n"
            "    return Zarn_C__main(arguments);\n"
            "}\n");
  compiler.private_directory.remove();
}

namespace {

/// A stand-in C compiler: compiles nothing, and a link copies the entry file
/// it names to its output, after a pause that lets concurrent runs overlap.
constexpr const char* fake_compiler =
    "out=''; entry=''\n"
    "while [ $# -gt 0 ]; do\n"
    "  case \"$1\" in\n"
    "    -o) out=\"$2\"; shift ;;\n"
    "    */zrcc-*/*.c) entry=\"$1\" ;;\n"
    "  esac\n"
    "  shift\n"
    "done\n"
    "if [ -n \"$entry\" ]; then sleep 0.3; cp \"$entry\" \"$out\"; fi\n";

/// Runs ZRCC in `directory`, in a child process, with the test's
/// declarations or with `declarations`.
pid_t run_in(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
             Declaration_Routines declarations = {recording_visit, same_type_equal}) {
  // The driver runs in a child because the working directory, stderr and any global state it
  // changes must not reach the test process.
  pid_t child = ::fork();
  if (child == 0) {
    // The directory has to be changed first, so that the relative name "stderr" on the next line
    // lies in it. Programs started by the driver write to the same file.
    std::filesystem::current_path(directory);
    std::freopen("stderr", "w", stderr);
    int status = Zarn_C::main(arguments, declarations);
    // The child ends with _exit, which does not flush the standard streams, so buffered messages
    // would be lost without this line. Ending that way also keeps the test program's own exit
    // handlers from running in the child.
    std::fflush(nullptr);
    ::_exit(status);
  }
  // The parent does not wait here, so two runs can overlap. Each child has to be passed to
  // status_of once.
  return child;
}

int status_of(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit status and gives -1, which no expected status equals.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Driver, ConcurrentBuildsOfSameNamedProgramsEachLinkTheirOwn) {
  Scratch_Directory directory;
  directory.write("fake_cc.sh", fake_compiler);
  std::filesystem::create_directories("one");
  std::filesystem::create_directories("two");
  // Both runs share this directory for temporary files, so entry files of the same name could
  // collide in it.
  std::filesystem::create_directories("tmp");
  directory.write("one/hello.zrc", "define One\n    record\n        x Integer\n");
  directory.write("two/hello.zrc", "define Two\n    record\n        x Integer\n");
  ::setenv("TMPDIR", (directory.path() / "tmp").c_str(), 1);
  std::vector<std::string> arguments = {ZRCC_BIN_DIR "/ZRCC", "-C", "sh " + (directory.path() / "fake_cc.sh").string(),
                                        "hello"};
  pid_t first = run_in(directory.path() / "one", arguments);
  pid_t second = run_in(directory.path() / "two", arguments);
  EXPECT_EQ(status_of(first), 0) << directory.read("one/stderr");
  EXPECT_EQ(status_of(second), 0) << directory.read("two/stderr");
  ::unsetenv("TMPDIR");
  std::string one = directory.read("one/hello"), two = directory.read("two/hello");
  EXPECT_NE(one.find("    One__Initialize();\n"), std::string::npos) << one;
  EXPECT_EQ(one.find("Two__"), std::string::npos) << one;
  EXPECT_NE(two.find("    Two__Initialize();\n"), std::string::npos) << two;
  EXPECT_EQ(two.find("One__"), std::string::npos) << two;
  // Each run removed its private directory and kept its own entry file.
  std::vector<std::string> kept;
  // The search goes into subdirectories, because a kept entry file lies below the shared directory
  // and not directly in it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory.path() / "tmp")) {
    if (entry.is_regular_file()) kept.push_back(entry.path().filename());
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"hello.c", "hello.c"}));
}

TEST(Driver, ShowsEveryCommandAndStopsAtTheFirstStageWithMessages) {
  Scratch_Directory directory;
  directory.write("fake_cc.sh", fake_compiler);
  directory.write("hello.zrc", "define One\n    record\n        x Integer\n");
  std::string compiler = "sh " + (directory.path() / "fake_cc.sh").string();
  std::vector<std::string> arguments = {ZRCC_BIN_DIR "/ZRCC", "-C", compiler, "-I", "inc", "hello"};
  std::filesystem::create_directory("inc");
  EXPECT_EQ(status_of(run_in(directory.path(), arguments)), 0);
  std::string shown = directory.read("stderr");
  // The expected text stops where the path of the entry file begins, since that varies from run to
  // run. The next check looks for the end of the path.
  std::string expected_start =
      compiler + " -c -g -Iinc -I" + ZRCC_BIN_DIR + " -I.  hello.c\n" + "link command: \"" + compiler + " -g -o hello ";
  EXPECT_EQ(shown.substr(0, expected_start.size()), expected_start) << shown;
  EXPECT_NE(shown.find("/hello.c hello.o\"\n"), std::string::npos) << shown;
  EXPECT_NE(directory.read("hello").find("One__Initialize"), std::string::npos);

  // The second run replaces the module by one that names a library that does not exist.
  directory.write("hello.zrc", "library missing\n");
  // The first run left this header behind. With it removed, finding none afterwards shows that the
  // second run stopped before writing headers.
  std::filesystem::remove("hello.h");
  EXPECT_EQ(status_of(run_in(directory.path(), arguments)), 1);
  // The capture file is opened anew for each run, so this is the whole output of the second one:
  // no compile or link command follows the message.
  EXPECT_EQ(directory.read("stderr"), "hello.zrc:1: Unable to find library/interface/require \"missing\"\n\n");
  EXPECT_FALSE(std::filesystem::exists("hello.h"));
}

TEST(Driver, ACollectionBuildsALoadableVersionedLibrary) {
  Scratch_Directory directory;
  // The two modules name each other as libraries, so registration has to cope with a cycle.
  directory.write("Foo.zrc",
                  "collection Foo 1.2\nlibrary Bar\n\ndefine Count\n    base_type \"int\"\n\n"
                  "global counter@Foo Count\n");
  directory.write("Bar.zrc", "collection Foo 1.2\nlibrary Foo\nglobal total@Bar Count\nrequire tally\n");
  // A C file of the library's own, with a global it refers to.
  directory.write("tally.c", "int tally_count;\nint tally_next(void) { return ++tally_count; }\n");
  std::vector<std::string> arguments = {ZRCC_BIN_DIR "/ZRCC", "Foo"};
  // This run uses the real declaration routines and the default C compiler, because the result has
  // to be a library that loads.
  EXPECT_EQ(status_of(run_in(directory.path(), arguments, {Declaration_visit, Typed_Name_Object_equal})), 0)
      << directory.read("stderr");
  // The required C file is compiled with -fPIC like the modules, since it becomes part of a shared
  // library. Only this part of the output is compared, as the compiles of the modules are shown
  // before it.
  EXPECT_NE(directory.read("stderr").find("gcc -g -fPIC -c -o tally.o -I" ZRCC_BIN_DIR " -I.  ./tally.c\n"
                                          "link command: \"gcc -shared -Wl,-soname,libFoo.so.1 -g -o libFoo.so.1.2  "
                                          "Foo.o Bar.o tally.o\"\n"),
            std::string::npos)
      << directory.read("stderr");
  // The name recorded in the library has only the major number, so a program linked with it looks
  // for libFoo.so.1.
  EXPECT_NE(shell_read("readelf -d libFoo.so.1.2").find("Library soname: [libFoo.so.1]"), std::string::npos);
  // RTLD_NOW resolves every function at once, so one left undefined fails here and not at its
  // first call.
  void* library = ::dlopen((directory.path() / "libFoo.so.1.2").c_str(), RTLD_NOW);
  // The lookups below need a valid handle, so the test stops here if loading failed.
  ASSERT_NE(library, nullptr) << ::dlerror();
  // A global written counter@Foo has the C name Foo__counter, type name first.
  EXPECT_NE(::dlsym(library, "Foo__counter"), nullptr);
  EXPECT_NE(::dlsym(library, "Bar__total"), nullptr);
  EXPECT_NE(::dlsym(library, "tally_next"), nullptr);
  ::dlclose(library);
}

TEST(Driver, ALibraryOfAnEmptyDirectoryUsesThePlainModulesAProgramLinks) {
  Scratch_Directory directory;
  directory.write("Shapes.zrc",
                  "collection Shapes 1.0\nlibrary Zarn_C\n\ndefine Square\n    record\n        side Unsigned\n\n"
                  "routine area@Square\n    takes square Square\n    returns Unsigned\n\n"
                  "    return square.side * square.side\n");
  directory.write("draw.zrc",
                  "library Zarn_C\nlibrary Shapes\n\nroutine main@Zarn_C\n"
                  "    takes arguments Array[String]\n    returns Integer\n\n"
                  "    square :@= new@Square()\n    square.side := 7\n"
                  "    call p@(form@(\"area %d%\\n\\\") / f@(area@(square)))\n    return 0i\n");
  Declaration_Routines declarations = {Declaration_visit, Typed_Name_Object_equal};
  EXPECT_EQ(status_of(run_in(directory.path(), {ZRCC_BIN_DIR "/ZRCC", "Shapes"}, declarations)), 0);
  // The runtime's C half stays out of the library: the program links it.
  EXPECT_EQ(directory.read("stderr"), "gcc -c -g -fPIC -I" ZRCC_BIN_DIR
                                      " -I.  Shapes.c\n"
                                      "link command: \"gcc -shared -Wl,-soname,libShapes.so.1 -g -o libShapes.so.1.0  "
                                      "Shapes.o\"\n");
  EXPECT_FALSE(std::filesystem::exists("Zarn_C.c"));
  // The first link is the name the program loader looks for, the second the one that -lShapes
  // finds at link time. The library itself is written under its full version only.
  std::filesystem::create_symlink("libShapes.so.1.0", "libShapes.so.1");
  std::filesystem::create_symlink("libShapes.so.1.0", "libShapes.so");
  // The program names Zarn_C itself and so links the runtime that the library left out.
  EXPECT_EQ(status_of(run_in(directory.path(), {ZRCC_BIN_DIR "/ZRCC", "-L", ".", "draw"}, declarations)), 0)
      << directory.read("stderr");
  // The library lies in the current directory, which the loader does not search by default. A side
  // of 7 gives 7 * 7 = 49.
  EXPECT_EQ(shell_read("LD_LIBRARY_PATH=. ./draw"), "area 49\n");
}

TEST(Driver, AnEntryFileThatCannotBeWrittenEndsTheRunWithStatusOne) {
  Scratch_Directory directory;
  directory.write("fake_cc.sh", fake_compiler);
  directory.write("hello.zrc", "\n");
  ::setenv("TMPDIR", "/nonexistent/zrcc", 1);
  std::vector<std::string> arguments = {ZRCC_BIN_DIR "/ZRCC", "-C", "sh fake_cc.sh", "hello"};
  EXPECT_EQ(status_of(run_in(directory.path(), arguments)), 1);
  ::unsetenv("TMPDIR");
  // The module was compiled before the entry file failed, so its command is shown. No link command
  // follows the message.
  EXPECT_EQ(directory.read("stderr"), "sh fake_cc.sh -c -g -I" ZRCC_BIN_DIR
                                      " -I.  hello.c\n"
                                      "Can not make a private directory in \"/nonexistent/zrcc\"\n");
}

namespace {

/// A stand-in C compiler that fails, after doing nothing, when one of its
/// arguments is the word it is first given.
constexpr const char* failing_compiler =
    "fail=\"$1\"; shift\n"
    "for argument in \"$@\"; do [ \"$argument\" = \"$fail\" ] && exit 1; done\n"
    "exit 0\n";

}  // namespace

TEST(Driver, AnyFailedCompileOrLinkEndsTheRunWithStatusOne) {
  struct Case {
    const char* failing_word;  ///< the argument on which the stand-in fails
    int status;
    // Whether the link command was shown, not whether it succeeded: it is true for hello.o, where
    // the link itself fails.
    bool linked;
  } cases[] = {
      {"nothing", 0, true},      // every tool succeeds
      {"A.c", 1, false},         // a module's compile
      {"./helper.c", 1, false},  // a required C file's compile
      {"hello.o", 1, true},      // the link
  };
  Scratch_Directory directory;
  directory.write("fake_cc.sh", failing_compiler);
  directory.write("hello.zrc", "require helper\nlibrary A\n");
  directory.write("A.zrc", "\n");
  directory.write("helper.c", "int helper;\n");
  for (const Case& test : cases) {
    // The failing word becomes the script's first argument, which it removes before looking at the
    // rest. With A.c the compile of that module has the word a second time and exits with 1. The
    // word hello.o appears only in the link, and "nothing" in no command.
    std::string compiler = "sh " + (directory.path() / "fake_cc.sh").string() + " " + test.failing_word;
    std::vector<std::string> arguments = {ZRCC_BIN_DIR "/ZRCC", "-C", compiler, "hello"};
    EXPECT_EQ(status_of(run_in(directory.path(), arguments)), test.status) << test.failing_word;
    // Every compile is still shown and run, in order; a failed one stops the
    // run before the link.
    std::string shown = directory.read("stderr");
    // The line end is part of the searched text because the failing word also stands near the
    // start of each command; only the file being compiled ends a line.
    std::size_t module = shown.find(" A.c\n"), helper = shown.find(" ./helper.c\n"),
                link = shown.find("link command: ");
    EXPECT_NE(module, std::string::npos) << shown;
    EXPECT_LT(module, helper) << shown;
    EXPECT_EQ(link != std::string::npos, test.linked) << shown;
    if (test.linked) {
      EXPECT_LT(helper, link) << shown;
    } else {
      // The count is 1 in both of these cases, so the other compiles went through although one
      // failed. The message is the last thing written.
      EXPECT_TRUE(shown.ends_with("Not linked: 1 C compile failed\n")) << shown;
    }
  }
}
