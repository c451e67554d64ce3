/*
 * Checks the compiler object and the passes it drives, with recording visits in place of the real
 * ones. Tests get their compiler from core_compiler, which builds a fresh one, and most register a
 * small module or set the source list directly before running one operation. Results are read back
 * from the compiler's fields, from the buffer a pass appends to, or from standard error. The death
 * tests check what fail prints from the state the compiler has gathered by then.
 */
#include <gtest/gtest.h>

#include "base/fail.h"
#include "core_support.h"

TEST(CompilerCreate, StartsEveryRunAlike) {
  // The compiler keeps this very pointer as its settings, so the options must live as long as the
  // compiler does.
  auto* options = new Options;
  options->suffix = "_t";
  options->trace_line = 12;
  // Both search fields are filled in because core_compiler replaces empty ones with its defaults.
  options->searches = {"inc", "."};
  options->search_options = "-Iinc -I. ";
  Compiler& compiler = core_compiler(options);
  EXPECT_EQ(Compiler::one_and_only(), &compiler);
  EXPECT_EQ(compiler.settings, options);
  EXPECT_EQ(compiler.middlefix, "_t");
  EXPECT_EQ(compiler.trace_line, 12u);
  EXPECT_EQ(compiler.searches, options->searches);
  EXPECT_EQ(compiler.search_options, "-Iinc -I. ");
  // A new compiler starts in c_emit, which is value 6 of the enumeration, not in the phase with
  // value 0.
  EXPECT_EQ(compiler.phase, Phase::c_emit);
  EXPECT_FALSE(compiler.tracing);
  // The messages hold a pointer to the compiler's flag, not a copy, so a later switch of tracing
  // is seen by both.
  EXPECT_EQ(compiler.messages->tracing, &compiler.tracing);
  struct Built_In {
    Type* type;
    const char* name;
  } built_ins[] = {
      {compiler.type_byte, "Byte"},
      {compiler.type_character, "Character"},
      {compiler.type_double, "Double"},
      {compiler.type_zarn_c, "Zarn_C"},
      {compiler.type_float, "Float"},
      {compiler.type_integer, "Integer"},
      {compiler.type_long_integer, "Long_Integer"},
      {compiler.type_long_unsigned, "Long_Unsigned"},
      {compiler.type_logical, "Logical"},
      {compiler.type_quad, "Quad"},
      {compiler.type_pointer_pointer, "Pointer_Pointer"},
      {compiler.type_short, "Short"},
      {compiler.type_string, "String"},
      {compiler.type_unsigned, "Unsigned"},
  };
  for (const Built_In& built_in : built_ins) {
    // Stops the test at a null type, before base_name is called on it.
    ASSERT_NE(built_in.type, nullptr) << built_in.name;
    EXPECT_EQ(Type::base_name(built_in.type), built_in.name);
  }
}

TEST(PhaseNames, FollowTheirValues) {
  const char* names[] = {"prefix_scan",    "zrh_emit",      "h_includes_emit", "h_typedefs_emit", "h_structs_emit",
                         "h_externs_emit", "c_emit",        "c_defines_emit",  "link_emit",       "link_scan",
                         "zrh_scan",       "generate_emit", "source_find"};
  for (unsigned value = 0; value < 13; ++value) EXPECT_EQ(string_convert(static_cast<Phase>(value)), names[value]);
  // 13 is one past the last phase; such a value yields an empty name instead of reading beyond the
  // names.
  EXPECT_EQ(string_convert(static_cast<Phase>(13)), "");
  EXPECT_EQ(form("(%s%)", Phase::h_structs_emit), "(h_structs_emit)");
  EXPECT_EQ(string_convert(Compile_Phase::zrc_read_library_type_find), "zrc_read_library_type_find");
  EXPECT_EQ(string_convert(Compile_Phase::link), "link");
  EXPECT_EQ(string_convert(static_cast<Compile_Phase>(7)), "");
}

namespace {

/// A pass routine that adds a module while the pass runs and logs once.
std::uint32_t growing_pass(Source* source, Compiler& compiler) {
  // Adding here can invalidate iterators into the list, so the pass must not hold one across the
  // call.
  if (source->base_name == "a") compiler.sources.push_back(Source::create("late"));
  if (source->base_name == "late") compiler.log(nullptr, "seen late");
  return 0;
}

std::uint32_t failing_pass(Source* source, Compiler&) { return source->base_name == "b" ? 2 : 0; }

std::uint32_t quiet_pass(Source*, Compiler&) { return 0; }

}  // namespace

TEST(CompilerPhaseRun, VisitsModulesAddedDuringThePass) {
  Compiler& compiler = core_compiler();
  compiler.sources = {Source::create("a"), Source::create("b")};
  testing::internal::CaptureStderr();
  // True means the pass failed: growing_pass returns 0 for each module, so the message logged for
  // "late" alone causes it.
  EXPECT_TRUE(compiler.phase_run("x", growing_pass));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), ":1: seen late\n");
  // The run has printed its messages and emptied the list, so they cannot make the next pass fail
  // too.
  EXPECT_EQ(compiler.messages->size_get(), 0u);
  EXPECT_EQ(source_names(compiler), "a b late");
}

TEST(CompilerPhaseRun, FailsOnAnErrorCountOrAMessage) {
  Compiler& compiler = core_compiler();
  compiler.sources = {Source::create("a"), Source::create("b")};
  // No message is logged here; the 2 returned for "b" is enough to fail the pass.
  EXPECT_TRUE(compiler.phase_run("x", failing_pass));
  EXPECT_FALSE(compiler.phase_run("x", quiet_pass));
}

TEST(RootVisit, VisitsEveryDeclarationInThePhaseAndRestoresIt) {
  Scratch_Directory directory;
  directory.write("m.zrc", "load \"-lm\"\n\nrequire helper\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("m", nullptr);
  std::string buffer;
  // Set to a phase other than the one visited, so that the restoring can be seen.
  compiler.phase = Phase::zrh_emit;
  Root_visit(compiler.sources[0]->zrc->root, buffer, compiler, Phase::link_scan);
  // The blank line between the two is a declaration as well, but recording_visit writes nothing
  // for it.
  EXPECT_EQ(buffer, "<link_scan:load><link_scan:require>");
  EXPECT_EQ(compiler.phase, Phase::zrh_emit);
}

TEST(CompilerUndefs, OncePerFile) {
  Compiler& compiler = core_compiler();
  std::string buffer;
  compiler.undefs_append(buffer);
  compiler.undefs_append(buffer);
  EXPECT_EQ(buffer,
            "/* #undef lower case macros */\n#undef i386\n#undef linux\n#undef unix\n#undef errno\n"
            "#undef makedev\n#undef major\n#undef minor\n#undef alloca\n\n");
  // Clearing the flag is what lets the next file receive the block again.
  compiler.undefs_generated = false;
  std::string next;
  compiler.undefs_append(next);
  EXPECT_EQ(next, buffer);
}

TEST(CompilerTrace, SwitchesOnAtTheTraceLine) {
  Scratch_Directory directory;
  directory.write("m.zrc", "load \"a\"\nload \"b\"\n");
  auto* options = new Options;
  options->trace_line = 2;
  Compiler& compiler = core_compiler(options);
  compiler.source_register("m", nullptr);
  const auto& declarations = compiler.sources[0]->zrc->root->declarations;
  compiler.trace(declarations[1]->load->end_of_line);
  EXPECT_TRUE(compiler.tracing);
  testing::internal::CaptureStderr();
  compiler.log(declarations[1]->load->end_of_line, "echoed");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "file:\"m.zrc\" line:2 echoed\nechoed\n");
  compiler.trace(declarations[0]->load->end_of_line);
  EXPECT_FALSE(compiler.tracing);
}

TEST(CompilerFailDeathTest, NamesWhatWasProcessedAndThePhase) {
  Scratch_Directory directory;
  directory.write("m.zrc", "\nload \"a\"\n");
  Compiler& compiler = core_compiler();
  compiler.source_register("m", nullptr);
  Token* where = compiler.sources[0]->zrc->root->declarations[1]->load->end_of_line;
  compiler.log(where, "pending");
  compiler.phase = Phase::h_structs_emit;
  compiler.location_push("Statement", nullptr);
  compiler.location_push("Declaration", where);
  // fail is given no compiler, yet must report this one's pending messages first, then the
  // location pushed last with the phase, then the failure itself. The anchors reject any further
  // output.
  EXPECT_DEATH(fail("Assertion", "declaration.cpp", 12),
               "^m\\.zrc:2: pending\n"
               "m\\.zrc:2: Processing a Declaration caused a Assertion failure in \"declaration\\.cpp\" at line 12 "
               "\\(phase h_structs_emit\\)\n"
               "Assertion failure in \"declaration\\.cpp\" at line 12\n$");
}

TEST(CompilerFailDeathTest, WithoutALocationOnlyThePendingMessages) {
  Compiler& compiler = core_compiler();
  compiler.log(nullptr, "pending");
  EXPECT_DEATH(fail("Variant", "x.cpp", 3), "^:1: pending\nVariant failure in \"x\\.cpp\" at line 3\n$");
}
