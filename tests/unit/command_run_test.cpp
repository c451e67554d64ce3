/*
 * Tests how a command text is split into words and how a list of commands is run. `command_words`
 * tells whether a command can be started without a shell and, if so, gives its words.
 * `commands_run` starts the jobs, up to a given number at once, prints their texts and outputs in
 * job order and marks which succeeded. The tests that run jobs build them with `jobs_of` and pass
 * a private directory, which they remove at the end.
 */
#include "driver/command_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/private_directory.h"
#include "core_support.h"

TEST(CommandWords, PlainQuotedAndEscapedWordsAreSplitAsTheShellWould) {
  struct Case {
    const char* command;
    bool plain;
    // Left empty where `plain` is false, since the words are compared only for plain commands.
    std::vector<std::string> words;
  } cases[] = {
      {"gcc -c -g -I/usr/x -I.  hello.c", true, {"gcc", "-c", "-g", "-I/usr/x", "-I.", "hello.c"}},
      {"ccache gcc -O2", true, {"ccache", "gcc", "-O2"}},
      {"gcc -o 'a b.o' 'it'\\''s.c'", true, {"gcc", "-o", "a b.o", "it's.c"}},
      {"gcc -DX=1 \\$HOME", true, {"gcc", "-DX=1", "$HOME"}},
      {"env CC=gcc make", true, {"env", "CC=gcc", "make"}},
      {"''", true, {""}},
      // What only a shell can run.
      {"CCACHE_DISABLE=1 gcc -c x.c", false, {}},
      {"gcc $CFLAGS -c x.c", false, {}},
      {"gcc -c x.c 2>/dev/null", false, {}},
      {"gcc -c *.c", false, {}},
      {"gcc -c x.c; rm x.o", false, {}},
      {"gcc \"-DX=a b\"", false, {}},
      {"gcc 'unclosed", false, {}},
      {"gcc ~/x.c", false, {}},
  };
  for (const Case& test : cases) {
    std::vector<std::string> words;
    EXPECT_EQ(command_words(test.command, words), test.plain) << test.command;
    if (test.plain) {
      EXPECT_EQ(words, test.words) << test.command;
    }
  }
}

namespace {

/// The jobs `texts`, each shown as "shown N".
std::vector<Command_Job> jobs_of(const std::vector<std::string>& texts) {
  std::vector<Command_Job> jobs;
  for (const std::string& text : texts) {
    Command_Job job;
    // The size before the push is the index of the new job, so the numbers start at 0.
    job.shown = form("shown %d%", jobs.size());
    job.text = text;
    jobs.push_back(job);
  }
  return jobs;
}

}  // namespace

TEST(CommandsRun, OutputsAreShownWholeInTheOrderOfTheJobsWhateverFinishesFirst) {
  Scratch_Directory directory;
  Private_Directory scratch;
  // The first job finishes last; each writes to both of its outputs.
  std::vector<std::string> texts = {
      "sh -c 'sleep 0.3; echo out0; echo err0 >&2'",
      "sh -c 'echo out1; echo err1 >&2; exit 3'",
      "sh -c 'echo out2; echo err2 >&2'",
  };
  // One job at a time and all three at once must print the same text, although job 0 sleeps and
  // ends last when they overlap.
  for (unsigned parallel : {1u, 3u}) {
    std::vector<Command_Job> jobs = jobs_of(texts);
    jobs[2].note = "note 2";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    commands_run(jobs, parallel, scratch);
    std::string out = testing::internal::GetCapturedStdout();
    // For each job the shown text comes first, then its note, then its error output. The exit
    // status 3 of job 1 marks that job alone and does not stop job 2.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown 0\nerr0\nshown 1\nerr1\nshown 2\nnote 2\nerr2\n")
        << parallel;
    EXPECT_EQ(out, "out0\nout1\nout2\n") << parallel;
    EXPECT_TRUE(jobs[0].succeeded);
    EXPECT_FALSE(jobs[1].succeeded);
    EXPECT_TRUE(jobs[2].succeeded);
  }
  scratch.remove();
}

TEST(CommandsRun, ACommandThatCannotStartIsReportedWithTheReason) {
  Scratch_Directory directory;
  Private_Directory scratch;
  for (unsigned parallel : {1u, 2u}) {
    // The second job, `true`, shows that the run goes on after a command that could not start.
    std::vector<Command_Job> jobs = jobs_of({"./no-such-compiler -c x.c", "true"});
    testing::internal::CaptureStderr();
    commands_run(jobs, parallel, scratch);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "shown 0\nCan not run \"./no-such-compiler\": No such file or directory\nshown 1\n");
    EXPECT_FALSE(jobs[0].succeeded);
    EXPECT_TRUE(jobs[1].succeeded);
  }
  scratch.remove();
}

TEST(CommandsRun, ACommandTooLongToStartAsItIsStillRuns) {
  Scratch_Directory directory;
  Private_Directory scratch;
  // A stand-in compiler driver that reads its arguments from a response
  // file, as gcc and clang do, and counts them.
  directory.write("count.sh",
                  "out=\"$1\"; shift\n"
                  "case \"$1\" in @*) set -- $(cat \"${1#@}\") ;; esac\n"
                  "echo $# \"$1\" >\"$out\"\n");
  // Past the kernel's bound on all arguments together (a response file
  // carries them), and a shell command past its bound on one argument (a
  // script file carries it).
  std::string arguments;
  unsigned count = 0;
  auto bound = static_cast<std::size_t>(::sysconf(_SC_ARG_MAX));
  // The size is tested before each append, so the text ends up longer than the bound, and `count`
  // is the number of arguments, numbered from 0.
  for (; arguments.size() <= bound; count++) arguments += form(" -L/zrcc/long/argument/%d%", count);
  std::string shell_arguments = arguments.substr(0, 200000);
  // The cut at 200000 characters may fall inside an argument; going back to the last blank drops
  // the broken one. Each argument starts with a blank, so counting blanks later gives the number
  // of arguments.
  shell_arguments = shell_arguments.substr(0, shell_arguments.rfind(' '));
  // The leading `X=1` is an assignment that only a shell understands, so the second job takes the
  // shell path while the first is started directly.
  std::vector<Command_Job> jobs =
      jobs_of({"sh count.sh direct" + arguments, "X=1 sh count.sh shell" + shell_arguments});
  commands_run(jobs, 2, scratch);
  EXPECT_TRUE(jobs[0].succeeded);
  EXPECT_TRUE(jobs[1].succeeded);
  // The script shifts its output name away before counting, so only the long arguments count. A
  // lost or split argument would change the number.
  EXPECT_EQ(directory.read("direct"), form("%d% -L/zrcc/long/argument/0\n", count));
  auto shell_count = std::count(shell_arguments.begin(), shell_arguments.end(), ' ');
  EXPECT_EQ(directory.read("shell"), form("%d% -L/zrcc/long/argument/0\n", shell_count));
  scratch.remove();
}
