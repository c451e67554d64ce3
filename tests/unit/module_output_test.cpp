/*
 * Writes small modules into a scratch directory, runs the generating passes over them and compares
 * the resulting .zrg, .h and .c files. Expected texts hold markers of the form <routine:kind>,
 * which show the order in which a module's declarations reach each section. A module's companion,
 * the .zrg file, is generated first, and its declarations then follow the module's own in the
 * header and C file. The last test checks the gcc command lines built for the C files.
 */
#include <gtest/gtest.h>

#include "core_support.h"
#include "syntax/define_data.h"

namespace {

/// Registers `base` from the scratch directory and runs the passes that write files.
Compiler& passes_run(const std::string& base, Options* options = new Options) {
  Compiler& compiler = core_compiler(options);
  compiler.source_register(base, nullptr);
  // The companion pass has to come first, since the header and C passes also emit the declarations
  // it produces. A pass returns true on failure, hence the expectation of false.
  for (Pass_Routine routine : {Source::zrg_generate, Source::typed_name_object_find, Source::h_emit, Source::c_emit}) {
    EXPECT_FALSE(compiler.phase_run("", routine));
  }
  return compiler;
}

}  // namespace

TEST(ModuleOutput, HeaderAndCFileSectionsInOrder) {
  Scratch_Directory directory;
  directory.write("A.zrc", "load \"x\"\n\ndefine Pair\n    record\n        left Integer\n");
  auto* options = new Options;
  // The suffix goes into the names of the three written files and into the #include line, but the
  // include guard stays A_INCLUDED.
  options->suffix = "_x";
  passes_run("A", options);
  EXPECT_EQ(directory.read("A_x.zrg"), "load \"generated\"\n");
  // The module has a load and a define, so the second load marker in a section comes from the
  // companion's one line, load "generated". In the typedef section the h_emit2 comment separates
  // the two sources.
  EXPECT_EQ(directory.read("A_x.h"),
            "#ifndef A_INCLUDED\n"
            "#define A_INCLUDED 1\n\n"
            "/* Declare all enum's and typedef's first: */\n"
            "/* h_emit1 */\n"
            "<h_typedefs_emit:load><h_typedefs_emit:define>"
            "/* h_emit2 */\n"
            "<h_typedefs_emit:load>"
            "/* h_emit3 */\n"
            "\n/* Include other libraries exactly once: */\n"
            "<h_includes_emit:load><h_includes_emit:define><h_includes_emit:load>"
            "\n/* Define the structures: */\n"
            "<h_structs_emit:load><h_structs_emit:define><h_structs_emit:load>"
            "\n/* Declare the routine prototypes: */\n"
            "<h_externs_emit:load><h_externs_emit:define><h_externs_emit:load>"
            "#endif /* A_INCLUDED */\n");
  // Companion declarations go through c_emit but not through c_defines_emit, which is why the
  // second run of markers has no closing load.
  EXPECT_EQ(directory.read("A_x.c"),
            "#include \"A_x.h\"/*cc2*/\n"
            "<c_emit:load><c_emit:define><c_emit:load>"
            "<c_defines_emit:load><c_defines_emit:define>"
            "\n");
}

TEST(ModuleOutput, AModuleWithoutGeneratedTextHasNoCompanion) {
  Scratch_Directory directory;
  directory.write("A.zrc", "\n");
  Compiler& compiler = passes_run("A");
  // With nothing to generate, both the parsed companion and the file on disk are absent, and the
  // h_emit2 and h_emit3 comments end up next to each other.
  EXPECT_EQ(compiler.sources[0]->zrg, nullptr);
  EXPECT_FALSE(std::filesystem::exists("A.zrg"));
  EXPECT_NE(directory.read("A.h").find("/* h_emit2 */\n/* h_emit3 */\n"), std::string::npos);
  EXPECT_EQ(directory.read("A.c"), "#include \"A.h\"/*cc2*/\n\n");
}

TEST(ModuleOutput, ExtractedValuesAndCollectedTypedefs) {
  Scratch_Directory directory;
  directory.write("A.zrc", "\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("A", nullptr);
  // The fields are the macro's name, the new name, the value text and the type name. They surface
  // as o_rdonly@Flags in the companion and as Flags__o_rdonly in C.
  Define_Data value{"O_RDONLY", "o_rdonly", "0", "Flags"};
  compiler.sources[0]->zrc->define_datas.push_back(arena_new<Define_Data>(value));
  // Besides writing the file, this pass sets the source's zrg to the parsed companion, which the
  // later passes need to emit the external declaration.
  EXPECT_FALSE(compiler.phase_run("", Source::zrg_generate));
  EXPECT_EQ(directory.read("A.zrg"), "external o_rdonly@Flags Flags\n");
  ASSERT_NE(compiler.sources[0]->zrg, nullptr);
  EXPECT_EQ(compiler.sources[0]->zrg->root->declarations[0]->kind, Declaration_Kind::external);
  compiler.other_typedefs = "typedef int Other;\n";
  EXPECT_FALSE(compiler.phase_run("", Source::h_emit));
  // The header pass uses up the collected typedefs: once written to A.h they are cleared, so a
  // header emitted later would not repeat them.
  EXPECT_EQ(compiler.other_typedefs, "");
  std::string header = directory.read("A.h");
  EXPECT_NE(header.find("\n/* Include other libraries exactly once: */\n<h_includes_emit:external>"
                        "\n/* Other typedefs: */\ntypedef int Other;\n"
                        "\n/* Define the structures: */\n"),
            std::string::npos);
  EXPECT_NE(header.find("<h_externs_emit:external>\n/* Declare extracted #define values: */\n"
                        "extern Flags Flags__o_rdonly;\n#endif /* A_INCLUDED */\n"),
            std::string::npos);
  EXPECT_FALSE(compiler.phase_run("", Source::c_emit));
  // The variable is initialised from the macro name, so the C compiler supplies the value; the
  // extracted 0 appears just in the trailing comment.
  EXPECT_EQ(directory.read("A.c"),
            "#include \"A.h\"/*cc2*/\n<c_emit:external>\n/* #define values: */\n"
            "Flags Flags__o_rdonly = O_RDONLY;\t/* =0 */\n\n\n");
}

TEST(ModuleOutput, ModulesOfAnotherCollectionGetOnlyTheirCompanion) {
  Scratch_Directory directory;
  // Only Lib.zrc names a collection, so it lies outside the collection being built. It still gets
  // a companion, but no header or C file.
  directory.write("main.zrc", "library Lib\n");
  directory.write("Lib.zrc", "collection Lib 1.0\ndefine Pair\n    record\n        left Integer\n");
  passes_run("main");
  EXPECT_TRUE(std::filesystem::exists("main.h"));
  EXPECT_TRUE(std::filesystem::exists("main.c"));
  EXPECT_TRUE(std::filesystem::exists("Lib.zrg"));
  EXPECT_FALSE(std::filesystem::exists("Lib.h"));
  EXPECT_FALSE(std::filesystem::exists("Lib.c"));
}

TEST(ModuleOutput, AFileThatCannotBeWrittenFailsThePass) {
  Scratch_Directory directory;
  directory.write("A.zrc", "\n");
  // A directory already holding the name A.h makes opening that path for writing fail, whatever
  // the user's permissions.
  std::filesystem::create_directory("A.h");
  Compiler& compiler = core_compiler();
  compiler.source_register("A", nullptr);
  testing::internal::CaptureStderr();
  // The failure comes back as true, and the message goes straight to standard error.
  EXPECT_TRUE(compiler.phase_run("8", Source::h_emit));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can not write \"A.h\" file\n");
}

TEST(ModuleOutput, CompileCommands) {
  Scratch_Directory directory;
  directory.write("main.zrc", "library Lib\n");
  directory.write("Lib.zrc", "collection Lib 1.0\n");
  auto* options = new Options;
  options->debug = true;
  Compiler& compiler = core_compiler(options);
  compiler.source_register("main", nullptr);
  Source* main = compiler.sources[0];
  // Registering main also registered the library it names, which is how a second source exists
  // here.
  Source* member = compiler.sources[1];
  EXPECT_EQ(Source::c_compile_command(main, compiler), "gcc -c -g -I.  main.c");
  // The module from a collection is compiled with -fPIC, which main is not.
  EXPECT_EQ(Source::c_compile_command(member, compiler), "gcc -c -g -fPIC -I.  Lib.c");
  // The compiler works from this same Options object, so changes made after its construction still
  // show in the next command.
  options->optimize = options->profile = true;
  compiler.middlefix = "_t";
  EXPECT_EQ(Source::c_compile_command(main, compiler), "gcc -c -g -O2 -pg -I.  main_t.c");
  compiler.middlefix = " t";
  // The middlefix sits between the base name and ".c". The space in it makes the file name need
  // shell quotes; main_t.c above went without.
  EXPECT_EQ(Source::c_compile_command(main, compiler), "gcc -c -g -O2 -pg -I.  'main t.c'");
  // Modules outside the build are not compiled at all.
  EXPECT_FALSE(member->should_compile(compiler));
}
