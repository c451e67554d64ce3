// The System object, its fail routine and the process services.
#include "runtime_test.h"

#include <sys/stat.h>

using namespace runtime_test;

namespace {

// The "routine" prefix keeps this output apart from the runtime's own report, so a test can tell
// which of the two wrote a line and in what order.
void routine_report(String kind, String file_name, Unsigned line_number) {
  std::fprintf(stderr, "routine %s %s %u\n", text(kind).c_str(), text(file_name).c_str(), line_number);
}

// Ignores its arguments and fetches from the null String, which is itself a runtime failure, so
// the fail path is entered again while it is still running the installed routine.
void routine_that_fails(String, String, Unsigned) { String__fetch1(String__null, 0); }

TEST(System_Fail, InstalledRoutineRunsBeforeTheReport) {
  Child_Outcome outcome = run_in_child([] {
    System__fail_routine_set(routine_report);
    System__assert_fail(literal("Parse.zrc"), 3602);
  });
  // The routine receives the bare kind, file name and line, while the sentence around them comes
  // from the report. Both lines carry 3602, and the routine's line has to come first.
  EXPECT_EQ(outcome.err,
            "routine Assertion Parse.zrc 3602\n"
            "Assertion failure in 'Parse.zrc' at line 3602\n");
  // The installed routine returns normally here, and the process must abort all the same: a fail
  // routine can add output but does not cancel the failure.
  EXPECT_EQ(outcome.signal, SIGABRT);
}

TEST(System_Fail, ReportOfEachKind) {
  struct Case {
    std::function<void()> body;
    std::string report;
  };
  // The last case has a zero byte in the file name, so both strings are built with explicit
  // lengths; without them they would end at the x. The report's 34 bytes are 19 up to the opening
  // quote, 3 for the name and 12 for the rest.
  const Case cases[] = {
      {[] { System__assert_fail(literal("a.zrc"), 1); }, "Assertion failure in 'a.zrc' at line 1\n"},
      {[] { System__variant_scalar_fail(literal("b.zrc"), 22); }, "Variant failure in 'b.zrc' at line 22\n"},
      {[] { System__variant_object_fail(buffered("c.zrc"), 333); }, "Variant failure in 'c.zrc' at line 333\n"},
      {[] { System__fail(buffered("Custom"), buffered(std::string("x\0y", 3)), 0); },
       std::string("Custom failure in 'x\0y' at line 0\n", 34)},
  };
  for (const Case& c : cases) {
    Child_Outcome outcome = run_in_child(c.body);
    EXPECT_EQ(outcome.err, c.report);
    EXPECT_EQ(outcome.signal, SIGABRT);
  }
}

TEST(System_Fail, OutputWrittenBeforeTheFailureIsKept) {
  Child_Outcome outcome = run_in_child([] {
    // With no newline the text can still sit in the stdio buffer when the failure comes. An abort
    // need not flush that buffer, so the text arrives only if the fail path writes it out first.
    std::fputs("partial line", stdout);
    String__fetch1(String__null, 0);
  });
  EXPECT_EQ(outcome.out, "partial line");
  EXPECT_TRUE(is_runtime_failure(outcome.err, "String")) << outcome.err;
}

TEST(System_Fail, FailureInsideTheFailRoutineIsReportedOnce) {
  Child_Outcome outcome = run_in_child([] {
    // The assertion below calls this routine, which then fails with a String failure. Calling the
    // routine again for that second failure would recurse without end, so the report expected is
    // the inner one, of kind String.
    System__fail_routine_set(routine_that_fails);
    System__assert_fail(literal("a.zrc"), 5);
  });
  EXPECT_TRUE(is_runtime_failure(outcome.err, "String")) << outcome.err;
  EXPECT_EQ(outcome.signal, SIGABRT);
}

TEST(System_Fail, ServicesOfTheUnixLibraryAreAssertionFailures) {
  // These calls must end the process with an Assertion report instead of returning an error value
  // to the caller.
  const std::function<void()> cases[] = {
      [] { System__current_working_directory(String__new()); },
      [] { System__executable_directory(String__new()); },
      [] { System__file_real_path(literal("a"), String__new()); },
  };
  for (const auto& body : cases) {
    expect_runtime_failure("Assertion", body);
  }
}

TEST(Zarn_C_Fail, FileNameInTheLanguagesNotation) {
  struct Case {
    std::string file_name;
    std::string report;
  };
  const Case cases[] = {
      {"main.zrc", "File:\"main.zrc\", Line:7: boom\n"},
      {"a\tb.zrc", "File:\"a\\t\\b.zrc\", Line:7: boom\n"},
      {"x\n", "File:\"x\\n\\\", Line:7: boom\n"},
  };
  for (const Case& c : cases) {
    Child_Outcome outcome = run_in_child([&] { Zarn_C__fail(literal(c.file_name), 7, buffered("boom")); });
    EXPECT_EQ(outcome.err, c.report);
    EXPECT_EQ(outcome.signal, SIGABRT);
  }
}

TEST(System_Process, ExitAndAbort) {
  Child_Outcome exited = run_in_child([] {
    std::fputs("bye", stdout);
    System__exit(5);
  });
  EXPECT_EQ(exited.exit_status, 5);
  EXPECT_EQ(exited.out, "bye");
  // Both names must have the same function type, since the loop variable is deduced from the
  // braced list.
  for (auto abort_routine : {System__abort, Zarn_C__abort}) {
    Child_Outcome aborted = run_in_child([abort_routine] {
      std::fputs("kept", stdout);
      abort_routine();
    });
    EXPECT_EQ(aborted.signal, SIGABRT);
    EXPECT_EQ(aborted.out, "kept") << "output written before the abort reaches its pipe";
    // A plain abort prints no report, unlike the failures above, which end with the same signal.
    EXPECT_EQ(aborted.err, "");
  }
}

TEST(System_Process, ExecuteRunsTheShellInOrder) {
  // The result is a wait status as system() gives it, not the exit code itself, so it has to be
  // decoded before it is compared with 3.
  EXPECT_EQ(WEXITSTATUS(System__execute(literal("exit 3"))), 3);
  Child_Outcome outcome = run_in_child([] {
    // This text is still buffered when the shell starts, and the shell writes straight to the same
    // pipe. Unless the buffer is flushed first, "after" would come out ahead of "before".
    std::fputs("before ", stdout);
    System__execute(literal("echo after"));
  });
  EXPECT_EQ(outcome.out, "before after\n");
}

TEST(System_Process, ExecuteRefusesATruncatedCommand) {
  const std::string file = temporary_directory() + "/ran";
  // Taken as a C string, the command would end at the zero byte and leave a complete touch
  // command. The call must return -1 without running that shortened part, and the missing file
  // proves it.
  EXPECT_EQ(System__execute(buffered("touch '" + file + "'" + std::string(1, '\0') + "x")), -1);
  struct stat status;
  EXPECT_NE(stat(file.c_str(), &status), 0) << "the command before the zero byte ran";
}

TEST(System_Object, StartUpSetsTheStreams) {
  Zarn_C__Initialize();
  // The null streams, which failed opens return too, are a stream of
  // their own: reading or writing it is a failure, not standard input or
  // error.
  EXPECT_EQ(In_Stream__Null, In_Stream__null);
  EXPECT_EQ(Out_Stream__Null, Out_Stream__null);
  EXPECT_EQ(Out_Stream__null, In_Stream__null);
  for (FILE* standard : {stdin, stdout, stderr}) EXPECT_NE(In_Stream__null, standard);
  EXPECT_EQ(In_Stream__standard, stdin);
  EXPECT_EQ(Out_Stream__error, stderr);
  EXPECT_EQ(Out_Stream__standard, stdout);
  // The single System object and the null System are the same object, stored in System__Initial,
  // so streams set through one name are seen through the other.
  EXPECT_EQ(System__one_and_only(), System__null);
  EXPECT_EQ(System__null, &System__Initial);
  EXPECT_EQ(System__null->error_out_stream, stderr);
  EXPECT_EQ(System__null->standard_out_stream, stdout);
  EXPECT_EQ(System__null->standard_in_stream, stdin);
}

TEST(System_Object, EmptiedObjectsHoldTheNullStreams) {
  System fresh = System__new();
  // Installed only so that the check below can show that System__Initialize removes it again.
  System__fail_routine_set(routine_report);
  System__Initialize();
  for (System system : {fresh, System__null}) {
    EXPECT_EQ(system->error_out_stream, Out_Stream__null);
    EXPECT_EQ(system->standard_out_stream, Out_Stream__null);
    EXPECT_EQ(system->standard_in_stream, In_Stream__null);
    EXPECT_FALSE(system->fail_routine_present);
  }
  // Resetting returns the same object and gives it the standard streams, whereas a new or freshly
  // initialized object holds the null streams.
  EXPECT_EQ(System__reset(fresh), fresh);
  EXPECT_EQ(fresh->standard_out_stream, stdout);
  // The test emptied the shared System object in its own process, so the standard streams are put
  // back for the tests that run after it.
  Zarn_C__Initialize();
}

}  // namespace
