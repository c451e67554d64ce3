// Programs that the compiler would once have turned into C that no C
// compiler accepts: each must end in the stage's messages instead. The
// stages run in memory, as the fuzz target runs them, with the runtime
// found in the source tree.
#include <gtest/gtest.h>

#include <string>

#include "base/arena.h"
#include "compiler/compiler.h"
#include "declarations/declaration.h"
#include "declarations/typed_name_object.h"
#include "driver/driver.h"
#include "driver/options.h"
#include "driver/stage_clock.h"

namespace {

/// What the stages print for the module `robust.zrc` with `text`, and
/// whether they stopped with messages.
std::string stages_messages(const std::string& text, bool& stopped) {
  auto* options = arena_new<Options>();
  // Lets `library Zarn_C` in the test programs find the runtime's modules.
  options->searches = {std::string(ZRCC_SOURCE_DIR) + "/runtime"};
  options->source_bases = {"robust"};
  Compiler& compiler = *Compiler::create(options, Messages::create());
  compiler.declarations = {Declaration_visit, Typed_Name_Object_equal};
  Text_Table<std::string> files;
  // The compiler keeps a pointer to this local table, so the table has to outlive the call to
  // `translate`.
  compiler.files_kept = &files;
  File* file = File::create("robust.zrc", text);
  compiler.tokenizer->tokenize(file);
  // Enters the tokenized text under its file name before the stages start, since no robust.zrc is
  // written to disk.
  compiler.file_table.emplace(file->name, file);
  Stage_Clock clock;
  // Capturing starts only here, so the returned text holds what the stages print and nothing from
  // the setup.
  testing::internal::CaptureStderr();
  stopped = Zarn_C::translate(compiler, *options, clock);
  return testing::internal::GetCapturedStderr();
}

/// Runs the stages on `text`: whether they stop with messages, and what
/// they print.
void stages_expect(const std::string& text, bool stops, const std::string& messages) {
  // Starts as the opposite of the expected answer, so the second check can pass only if the call
  // really sets it.
  bool stopped = !stops;
  EXPECT_EQ(stages_messages(text, stopped), messages);
  EXPECT_EQ(stopped, stops);
}

// Goes after the declarations under test, so that it never shifts the line numbers in their
// messages.
const std::string main_routine =
    "\nroutine main@Zarn_C\n    takes arguments Array[String]\n    returns Integer\n    return 0i\n";

struct Empty_Text_Case {
  const char* declaration;  ///< the declaration at line 3
  const char* message;      ///< what is printed for it
};

}  // namespace

TEST(Robust, EmptyCTextIsReportedWhereItIsWritten) {
  // Blanks count as empty, whether typed as a space or written as a tab escape. Both registers are
  // reported, so the first message does not end the check. The `takes_import` message appears
  // three times because a message about a routine's clause is also echoed at once, with its
  // position and bare, before the final listing.
  const Empty_Text_Case cases[] = {
      {"define Handle\n    base_type \"\"\n", "robust.zrc:4: base_type requires C text, not an empty string\n"},
      {"define Stat\n    record_import \" \"\n        st_size = size Unsigned\n",
       "robust.zrc:4: record_import requires C text, not an empty string\n"},
      {"define Port\n    registers\n        byte data = \"\"\n        bit ready = \"\\t\"\n",
       "robust.zrc:5: byte requires C text, not an empty string\n"
       "robust.zrc:6: bit requires C text, not an empty string\n"},
      {"external error@Robust = \"\"\n", "robust.zrc:3: external requires C text, not an empty string\n"},
      {"routine open@Robust\n    takes_import flags Unsigned = \"\"\n    returns_nothing\n",
       "file:\"robust.zrc\" line:4 takes_import requires C text, not an empty string\n"
       "takes_import requires C text, not an empty string\n"
       "robust.zrc:4: takes_import requires C text, not an empty string\n"},
  };
  for (const Empty_Text_Case& example : cases) {
    // Names the failing declaration in the test output, since all cases share one expectation.
    SCOPED_TRACE(example.declaration);
    stages_expect("library Zarn_C\n\n" + std::string(example.declaration) + main_routine, true, example.message);
  }
}

TEST(Robust, CTextThatNamesNoCObjectOrTypeIsReportedWhereItIsWritten) {
  const Empty_Text_Case cases[] = {
      {"define Size\n    base_type \"\\n\\\"\n", "robust.zrc:4: base_type requires a C type name, not \"\\n\\\"\n"},
      {"define Stat\n    record_import \"struct stat */\"\n        st_size = size Unsigned\n",
       "robust.zrc:4: record_import requires a C type name, not \"struct stat */\"\n"},
      {"external total@Robust Unsigned\nexternal shared@Robust = \"%d%%v%\"\n",
       "robust.zrc:4: external requires a C name, not \"%d%%v%\"\n"},
      {"external shared@Robust = \"9lives\"\n", "robust.zrc:3: external requires a C name, not \"9lives\"\n"},
      // Keywords and the headers' macros name no C object.
      {"external shared@Robust = \"int\"\n", "robust.zrc:3: external requires a C name, not \"int\"\n"},
      {"external shared@Robust = \"EOF\"\n", "robust.zrc:3: external requires a C name, not \"EOF\"\n"},
      // The names are judged by the bytes C gets: 377 gives y, 0x2e a point.
      {"external shared@Robust = \"\\377\\\"\n", "robust.zrc:3: external requires a C name, not \"\\377\\\"\n"},
      {"external shared@Robust = \"a\\0x2e\\b\"\n", "robust.zrc:3: external requires a C name, not \"a.b\"\n"},
      {"define Size\n    base_type \"long\\256\\\"\n",
       "robust.zrc:4: base_type requires a C type name, not \"long\\256\\\"\n"},
  };
  for (const Empty_Text_Case& example : cases) {
    SCOPED_TRACE(example.declaration);
    stages_expect("library Zarn_C\n\n" + std::string(example.declaration) + main_routine, true, example.message);
  }
}

TEST(Robust, CNamesAndTypeNamesAreTaken) {
  // Type names may be several words and end in a pointer star. The escape 101 is the letter e, so
  // the last external reads "stderr" and is accepted as that name.
  stages_expect(
      "library Zarn_C\n\ndefine Handle\n    base_type \"unsigned long *\"\ndefine Stat\n    record_import \"struct "
      "stat *\"\n        st_size = size Unsigned\nexternal out@Out_Stream = \"stdout\"\nexternal err@Out_Stream = "
      "\"std\\101\\rr\"\n" +
          main_routine,
      false, "");
}

TEST(Robust, ACastRoutineIsCalledButNotTakenAsAValue) {
  stages_expect(
      "library Zarn_C\n\ndefine Meters\n    simple_numeric Unsigned\n\n"
      "routine meters@Unsigned\n    takes value Unsigned\n    returns Meters\n    scalar_cast Meters\n\n"
      "routine main@Zarn_C\n    takes arguments Array[String]\n    returns Integer\n"
      "    length :@= meters@Unsigned(3)\n    also :@= meters@(4)\n    convert :@= meters@Unsigned\n"
      "    return 0i\n",
      true,
      "robust.zrc:16: meters@Unsigned is a C cast or C indexing, which can only be called, not taken as a "
      "value\n");
}

TEST(Robust, ACastToAnUndefinedTypeIsReportedAtTheType) {
  stages_expect(
      "library Zarn_C\n\nroutine meters@Unsigned\n    takes value Unsigned\n    returns Unsigned\n"
      "    scalar_cast Nowhere\n" +
          main_routine,
      true, "robust.zrc:6: Type Nowhere is not defined\n");
}

TEST(Robust, ACastOfAFloatingValueToAPointerOrBackIsReportedAtTheClause) {
  // The check looks through simple types to what they stand for: Name counts as a String, so a
  // pointer, and Meters as a Double. Records count as pointers too. The last three routines pass,
  // since Double to Integer, String to Name and Unsigned to Point never pair a floating value with
  // a pointer.
  stages_expect(
      "library Zarn_C\n\ndefine Name\n    simple String\ndefine Meters\n    simple Double\n"
      "define Point\n    record\n        x Integer\n\n"
      "routine name@Double\n    takes value Double\n    returns Name\n    scalar_cast Name\n"
      "routine meters@Point\n    takes value Point\n    returns Meters\n    scalar_cast Meters\n"
      "routine text@Float\n    takes value Float\n    returns String\n    scalar_cast String\n"
      "routine whole@Meters\n    takes value Meters\n    returns Integer\n    scalar_cast Integer\n"
      "routine name@String\n    takes value String\n    returns Name\n    scalar_cast Name\n"
      "routine point@Unsigned\n    takes value Unsigned\n    returns Point\n    scalar_cast Point\n" +
          main_routine,
      true,
      "robust.zrc:14: scalar_cast can not make Name of Double: C casts no floating value to a pointer or back\n"
      "robust.zrc:18: scalar_cast can not make Meters of Point: C casts no floating value to a pointer or back\n"
      "robust.zrc:22: scalar_cast can not make String of Float: C casts no floating value to a pointer or back\n");
}

TEST(Robust, ASimpleNumericTypeOfNoScalarIsReported) {
  stages_expect(
      "library Zarn_C\n\ndefine Meters\n    simple_numeric Double\ndefine Feet\n    simple_numeric Meters\n"
      "define Heap\n    simple_numeric Array\n" +
          main_routine,
      true, "robust.zrc:8: simple_numeric requires a scalar type, not Array\n");
}

TEST(Robust, AConstantOfATypedNameThatDoesNotExistIsReported) {
  stages_expect(
      "library Zarn_C\n\nconstant base@Robust Unsigned = 10\nconstant derived@Robust Unsigned = basis@Robust * 2\n"
      "constant twice@Robust Unsigned = base@Robust * 2\n" +
          main_routine,
      true, "robust.zrc:4: Routine/global/external/constant basis@Robust does not exist\n");
}

TEST(Robust, ASignBeforeAPointerBaseTypeIsReported) {
  stages_expect(
      "library Zarn_C\n\ndefine Text\n    base_type \"char *\"\ndefine Count\n    base_type \"unsigned long\"\n\n"
      "routine main@Zarn_C\n    takes arguments Array[String]\n    returns Integer\n"
      "    text :@= null@Text\n    count :@= null@Count\n    same :@= + text\n    other :@= - count\n    return 0i\n",
      true,
      "robust.zrc:13:  text isn't Integer/Unsigned/Float/Double\n"
      "robust.zrc:13: Expression  + text evaluates to 0 types\n");
}

TEST(Robust, CTextOfBlanksAroundAWordIsTaken) {
  // Blanks around a word do not matter, unlike text made of blanks alone, which is reported as
  // empty.
  stages_expect("library Zarn_C\n\ndefine Handle\n    base_type \" int \"\n" + main_routine, false, "");
}

TEST(Robust, ASimpleTypeThatLeadsBackToItselfIsReported) {
  // First and Second form a ring and each gets a message at its own `simple` line, as does Self.
  // Outside only leads into the ring, and the global only uses it, so neither is reported. The
  // stages also have to end here instead of following the ring forever.
  stages_expect(
      "library Zarn_C\n\ndefine Self\n    simple Self\ndefine First\n    simple Second\ndefine Second\n    simple "
      "First\ndefine Outside\n    simple First\n\nglobal handle@Robust First\n" +
          main_routine,
      true,
      "robust.zrc:4: Simple type Self stands for itself\n"
      "robust.zrc:6: Simple type First stands for itself\n"
      "robust.zrc:8: Simple type Second stands for itself\n");
}
