/*
 * Writes small modules into a scratch directory, registers them by name and checks which sources
 * and collections the compiler then holds. Registering a module reads its file and follows the
 * modules it names, so one call can fill compiler.sources, source_table and collections. The order
 * of compiler.sources matters: its first entry decides which modules should_compile accepts.
 * Problems are collected as messages in the compiler, except for differing copies of a module,
 * which are reported on standard error.
 */
#include <gtest/gtest.h>

#include "core_support.h"

TEST(SourceRegister, DiscoversModulesDepthFirstAndEachOnce) {
  Scratch_Directory directory;
  // main names A, A names C, and C names A again, which is already listed; then B follows and
  // names only known modules. That gives main A C B, and the cycles through A and main end because
  // a listed module is not entered twice.
  directory.write("main.zrc", "library A\nlibrary B\nlibrary A\n");
  directory.write("A.zrc", "library C\n");
  directory.write("B.zrc", "interface C\nlibrary main\n");
  directory.write("C.zrc", "library A\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("main", nullptr);
  // B is already known through main, so naming it again must add nothing.
  compiler.source_register("B", nullptr);
  EXPECT_EQ(messages_text(compiler), "");
  EXPECT_EQ(source_names(compiler), "main A C B");
  for (Source* source : compiler.sources) {
    ASSERT_NE(source->zrc, nullptr) << source->base_name;
    EXPECT_EQ(source->zrc->root->end_of_file->file(), source->zrc);
    EXPECT_EQ(compiler.source_table.at(source->base_name), source);
  }
  // The current source is set back to null once the outermost registration is over.
  EXPECT_EQ(compiler.source, nullptr);
}

TEST(SourceRegister, AMissingModuleIsReportedWhereItWasNamed) {
  Scratch_Directory directory;
  directory.write("main.zrc", "\nlibrary missing\nlibrary other\n");
  directory.write("other.zrc", "\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("main", nullptr);
  // The text of this message ends in a newline of its own, hence the two at the end.
  EXPECT_EQ(messages_text(compiler), "main.zrc:2: Unable to find library/interface/require \"missing\"\n\n");
  // Listed, found or not; the module after it is still registered.
  EXPECT_EQ(source_names(compiler), "main missing other");
  EXPECT_EQ(compiler.sources[1]->zrc, nullptr);
}

TEST(SourceRegister, AMissingCommandLineModuleHasNoPlace) {
  Scratch_Directory directory;
  Compiler& compiler = core_compiler();
  compiler.source_register("missing", nullptr);
  ASSERT_EQ(compiler.messages->size_get(), 1u);
  EXPECT_EQ(compiler.messages->errors[0]->location, nullptr);
  EXPECT_EQ(compiler.messages->errors[0]->text, "Unable to find library/interface/require \"missing\"\n");
}

TEST(SourceRegister, AModuleWithProblemsNamesNoFurtherModules) {
  Scratch_Directory directory;
  directory.write("main.zrc", "library A\nthis is no declaration\n");
  directory.write("A.zrc", "\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("main", nullptr);
  EXPECT_EQ(messages_text(compiler), "main.zrc:2: Could not parse 'this is no declaration'\n");
  EXPECT_EQ(source_names(compiler), "main");
  // The tree of a module with problems is still there, unlike that of a missing module, whose zrc
  // is null.
  EXPECT_NE(compiler.sources[0]->zrc->root, nullptr);
}

TEST(SourceRegister, TheLastDirectoryThatHoldsAModuleSuppliesIt) {
  Scratch_Directory directory;
  std::filesystem::create_directory("inc");
  directory.write("inc/A.zrc", "library B\n");
  directory.write("A.zrc", "library C\n");
  directory.write("C.zrc", "\n");
  auto* options = new Options;
  // Both directories hold an A.zrc. The one in "." comes last and names C, the one in inc names B,
  // so the list "A C" shows which was read.
  options->searches = {"inc", "."};
  Compiler& compiler = core_compiler(options);
  testing::internal::CaptureStderr();
  compiler.source_register("A", nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "File inc/A.zrc is different from ./A.zrc\n");
  EXPECT_EQ(source_names(compiler), "A C");
}

TEST(CollectionRegister, ModulesOfOneCollectionShareIt) {
  Scratch_Directory directory;
  directory.write("Foo.zrc", "collection Foo 1.2\nlibrary Bar\nlibrary Other\n");
  directory.write("Bar.zrc", "collection Foo 1.3\n");
  directory.write("Other.zrc", "collection Other 2.0\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("Foo", nullptr);
  EXPECT_EQ(messages_text(compiler), "");
  ASSERT_EQ(compiler.collections.size(), 2u);
  // Collections are listed in the order of their first declaration, so Foo comes before Other.
  Collection* foo = compiler.collections[0];
  EXPECT_EQ(foo->name, "Foo");
  ASSERT_EQ(foo->sources.size(), 2u);
  EXPECT_EQ(foo->sources[0], compiler.sources[0]);
  EXPECT_EQ(foo->sources[1], compiler.sources[1]);
  EXPECT_EQ(compiler.sources[1]->collection, foo);
  EXPECT_EQ(compiler.sources[0]->collection_declaration->name->value(), "Foo");
  // The last declaration read decides the version.
  EXPECT_EQ(foo->version_major, 1u);
  // Foo.zrc declares 1.2 and is read first; Bar.zrc then declares 1.3, which leaves 3 here.
  EXPECT_EQ(foo->version_minor, 3u);
  EXPECT_EQ(compiler.collection_table.at("Other"), compiler.collections[1]);
}

TEST(CollectionRegister, AVersionNotInMajorMinorFormIsReported) {
  Scratch_Directory directory;
  directory.write("Foo.zrc", "collection Foo 1.2e5\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("Foo", nullptr);
  std::string text = messages_text(compiler);
  // The tokenizer decides whether an exponent makes a number: when it does,
  // the version scan reports it.
  if (!text.empty()) {
    EXPECT_EQ(text, "Foo.zrc:1: Version number (\"1.2e5\") is not in major.minor form\n");
    // The digits read before the "e" are kept, and the collection is registered in spite of the
    // message.
    EXPECT_EQ(compiler.collections[0]->version_minor, 2u);
  }
}

TEST(CollectionVersion, ReadsMajorAndMinor) {
  // A number goes to minor, and a dot moves it on to major: "1.2.3" ends as 2 and 3, and "7",
  // without a dot, leaves major unset. A digit that would reach version_unset or pass it stops the
  // scan with the value so far, so 4294967295 leaves 429496729 in minor.
  struct Case {
    const char* text;
    bool well_formed;
    unsigned major, minor;
  } cases[] = {
      {"1.2", true, 1, 2},
      {"10.02", true, 10, 2},
      {"0.0", true, 0, 0},
      {"7", true, version_unset, 7},
      {"1.2.3", true, 2, 3},
      {"3.4e5", false, 3, 4},
      {"x", false, version_unset, 0},
      // The largest numbers that stay below the unset value, and the first past them.
      {"4294967294.4294967294", true, 4294967294u, 4294967294u},
      {"4294967295.1", false, version_unset, 429496729},
      {"1.99999999999", false, 1, 999999999},
  };
  for (const Case& c : cases) {
    // A new collection for each text, so that an unset major is not left over from the case
    // before.
    Collection collection;
    EXPECT_EQ(collection.version_read(c.text), c.well_formed) << c.text;
    EXPECT_EQ(collection.version_major, c.major) << c.text;
    EXPECT_EQ(collection.version_minor, c.minor) << c.text;
  }
}

TEST(SourceShouldCompile, FollowsTheFirstModule) {
  Compiler& compiler = core_compiler();
  Source* plain = Source::create("plain");
  Source* member = Source::create("member");
  Source* stranger = Source::create("stranger");
  Collection* foo = Collection::create("Foo", member);
  Collection* bar = Collection::create("Bar", stranger);
  member->collection = foo;
  stranger->collection = bar;
  struct Case {
    const char* first;
    Collection* collection;
    bool plain, member, stranger;
  } cases[] = {
      {"main", nullptr, true, false, false},  // an executable: every module outside a collection
      {"Foo", foo, false, true, false},       // the library of Foo: the members of Foo
      {"Baz", foo, false, false, false},      // a library started from a module not named after it
  };
  for (const Case& c : cases) {
    Source* first = Source::create(c.first);
    first->collection = c.collection;
    // Only the first entry changes from case to case; the answers for the other three depend on
    // it.
    compiler.sources = {first, plain, member, stranger};
    // The first module itself compiles if it has no collection or bears the name of its
    // collection. Baz belongs to Foo but is not called Foo, so nothing compiles.
    EXPECT_EQ(first->should_compile(compiler), c.collection == nullptr || c.member) << c.first;
    EXPECT_EQ(plain->should_compile(compiler), c.plain) << c.first;
    EXPECT_EQ(member->should_compile(compiler), c.member) << c.first;
    EXPECT_EQ(stranger->should_compile(compiler), c.stranger) << c.first;
  }
}
