// Statements to C: blocks, loops and their jumps, switches, returns and
// asserts, with the messages of each.
#include <gtest/gtest.h>

#include "cg_statement_support.h"

namespace {

// These ten lines stand before every body and count in the line numbers of the messages, so the
// expected positions have to be worked out with the same declarations that were translated.
constexpr std::string_view scalars =
    "define Unsigned\n    external\n"
    "define Integer\n    external\n"
    "define Double\n    external\n"
    "define Logical\n    external\n"
    "define String\n    external\n";

// The externals declare names of the form value@Type. That is what sets purple apart from violet
// in the tests below: purple is declared but not a value, violet is neither, and the two get
// different messages.
constexpr std::string_view colours =
    "define Colour\n    enumeration\n        red\n        green\n        blue\n"
    "external red@Colour Colour\nexternal green@Colour Colour\nexternal blue@Colour Colour\n"
    "external purple@Colour Colour\n";  // declared for the type, but no value of the enumeration

// Whatever is passed as `more` here must also be passed to `at`, because it moves the body down.
// The nine lines of colours, for example, put a message nine lines lower than the scalars alone
// do.
std::string declarations(std::string_view more = "") { return std::string(scalars) + std::string(more); }

/// The message prefix of body line `line`.
std::string at(std::uint32_t line, std::string_view more = "") { return ::at(declarations(more), line); }

// The views point at string literals, which live as long as the program, so nothing has to be
// copied.
struct Case {
  // May open with the takes or returns lines of the routine. They count as body lines but leave
  // nothing in the expected C.
  std::string_view body;
  // The statements only, indented as they stand in the C function, without its head or braces.
  std::string_view c;
};

// A jump becomes a plain C break or continue where C would reach the same loop, and a goto where
// it would not. In the nested loops `break 1` stays a break, while `break 2` has to leave both and
// becomes `goto break__1`. A break label stands behind the closing brace of its loop, a continue
// label just inside it, so that the condition is tested again. The empty statement after each
// label is there because C before C23 wants a statement to follow one.
TEST(Statement, LoopsAndJumps) {
  // Break and continue labels share one count: in the last case the continue takes 1, so the break
  // gets 2.
  const Case cases[] = {
      {"    takes i Unsigned\n    while i < 10\n        break\n", "    while ((i < 10)) {\n        break;\n    }\n"},
      {"    takes i Unsigned\n    while i < 10\n        continue\n",
       "    while ((i < 10)) {\n        continue;\n    }\n"},
      // A C break inside a switch would only leave the switch.
      {"    takes i Unsigned\n    while i < 10\n        switch i\n            case 1\n                break\n",
       "    while ((i < 10)) {\n"
       "        switch (i) {\n"
       "            case 1:\n"
       "                goto break__1;\n"
       "                break;\n"
       "        }\n"
       "    }\n"
       "    break__1:;\n"},
      {"    takes i Unsigned\n    while i < 10\n        switch i\n            case 1\n                continue\n",
       "    while ((i < 10)) {\n"
       "        switch (i) {\n"
       "            case 1:\n"
       "                goto continue__1;\n"
       "                break;\n"
       "        }\n"
       "        continue__1:;\n"
       "    }\n"},
      // Each loop's label stands after its own closing brace; labels are
      // numbered in order of first need.
      {"    takes i Unsigned\n    while i < 10\n        while i < 5\n            break 2\n            break 1\n"
       "        continue 1\n        break\n",
       "    while ((i < 10)) {\n"
       "        while ((i < 5)) {\n"
       "            goto break__1;\n"
       "            break;\n"
       "        }\n"
       "        continue;\n"
       "        break;\n"
       "    }\n"
       "    break__1:;\n"},
      {"    takes i Unsigned\n    while i < 10\n        while i < 5\n            continue 2\n            break 2\n",
       "    while ((i < 10)) {\n"
       "        while ((i < 5)) {\n"
       "            goto continue__1;\n"
       "            goto break__2;\n"
       "        }\n"
       "        continue__1:;\n"
       "    }\n"
       "    break__2:;\n"},
  };
  // Label numbers start at 1 again in each translation, so the cases do not depend on their order.
  for (const Case& each : cases) {
    Translated translated = translate(declarations(), each.body);
    EXPECT_EQ(translated.c, each.c) << each.body;
    EXPECT_EQ(translated.messages, "") << each.body;
  }
}

TEST(Statement, JumpProblems) {
  struct Problem {
    std::string_view body;
    // Counted within the body, from 1: the takes line is 1 and the outer while or if is 2.
    std::uint32_t line;
    std::string_view message;
  };
  // 4294967297 is 2 to the power 32 plus 1. Cut to 32 bits it would be 1, a valid count inside one
  // loop, and the mistake would pass unnoticed. A jump written without a count is reported without
  // one.
  const Problem problems[] = {
      {"    takes i Unsigned\n    while i < 10\n        break 0\n", 3,
       "break must be followed by a positive number, not \"0\""},
      {"    takes i Unsigned\n    while i < 10\n        while i < 5\n            break 3\n", 4,
       "Currently nested in 2 loops, break 3 will not work"},
      {"    takes i Unsigned\n    while i < 10\n        continue 0\n", 3,
       "continue must be followed by a positive number, not \"0\""},
      {"    takes i Unsigned\n    while i < 10\n        continue 2\n", 3,
       "Currently nested in 1 loops, continue 2 will not work"},
      // A count beyond 32 bits is not taken for what it wraps round to.
      {"    takes i Unsigned\n    while i < 10\n        break 4294967297\n", 3,
       "Currently nested in 1 loops, break 4294967297 will not work"},
      // Outside any loop a jump has nowhere to go.
      {"    takes i Unsigned\n    if i < 10\n        break\n", 3, "Currently nested in 0 loops, break will not work"},
      {"    takes i Unsigned\n    if i < 10\n        continue\n", 3,
       "Currently nested in 0 loops, continue will not work"},
  };
  for (const Problem& each : problems) {
    Translated translated = translate(declarations(), each.body);
    // The whole text is compared, so a second message caused by the first problem would fail the
    // test as well.
    EXPECT_EQ(translated.messages, at(each.line) + std::string(each.message) + "\n") << each.body;
  }
}

TEST(Statement, BlocksAndSimpleStatements) {
  // In the comment case the source text holds the two characters that end a C comment. They are
  // written apart in the output, since otherwise the rest of the line would be read as C code.
  const Case cases[] = {
      {"    takes i Unsigned\n    if i < 1\n        i := 1\n    else_if i < 2\n        i := 2\n"
       "    else\n        do_nothing\n",
       "    if ((i < 1)) {\n        i = 1;\n    } else if ((i < 2)) {\n        i = 2;\n    } else {\n"
       "        /* do_nothing */\n    }\n"},
      {"    takes i Unsigned\n    if i < 1\n        i := 1\n\n        # a */ comment\n",
       "    if ((i < 1)) {\n        i = 1;\n        /* # a * / comment */\n    }\n"},
      {"    takes b Logical\n    assert b\n",
       "    if (!(b)) {\n        System__assert_fail((String)\"\\010test.zrc\", 16);\n    }\n"},
      {"    call f@Test()\n", "    (void)Test__f();\n"},
  };
  for (const Case& each : cases) {
    Translated translated =
        translate(declarations("routine f@Test\n    takes_nothing\n    returns_nothing\n"), each.body);
    EXPECT_EQ(translated.c, each.c) << each.body;
    EXPECT_EQ(translated.messages, "") << each.body;
  }
}

TEST(Statement, AssertNeedsLogical) {
  Translated translated = translate(declarations(), "    takes i Unsigned\n    assert i\n");
  // An assert with a wrong type leaves no C behind, not even a part of the test.
  EXPECT_EQ(translated.c, "");
  // The text of the expression keeps the blank before it, which makes two blanks after the word
  // "expression". Other messages that quote an expression show the same.
  EXPECT_EQ(translated.messages, at(2) + "assert expression  i is type Unsigned, not Logical\n");
}

TEST(Statement, ConditionsHaveValues) {
  // A routine that returns nothing has zero types, so its call cannot serve as a condition.
  constexpr std::string_view f_routine = "routine f@Test\n    takes_nothing\n    returns_nothing\n";
  Translated translated = translate(declarations(f_routine),
                                    "    if f@Test()\n        do_nothing\n"
                                    "    while f@Test()\n        do_nothing\n");
  EXPECT_EQ(translated.messages, at(1, f_routine) + "Expression  f@Test() evaluates to 0 types\n" + at(3, f_routine) +
                                     "Expression  f@Test() evaluates to 0 types\n");
}

TEST(Statement, Returns) {
  constexpr std::string_view f_routine = "routine f@Test\n    takes_nothing\n    returns_nothing\n";
  // The returns line is kept apart from the statement because it decides whether a value is
  // wanted, and of which type.
  struct Return_Case {
    std::string_view routine;
    std::string_view body;
    std::string_view c;
    // A string and not a view, since the last case builds its text at run time and a view of that
    // would dangle.
    std::string message;  ///< at the body's last line
  };
  // A rejected value still leaves a return in the C. It reads `return ;` when the value was
  // dropped and `return;` when the routine returns nothing. The last case yields two messages, so
  // it carries the prefix of the second one itself.
  const Return_Case cases[] = {
      {"    returns Unsigned\n", "    return 5\n", "    return 5;\n", ""},
      {"    returns Unsigned\n", "    return 5i\n", "    return ;\n",
       "Returning ' 5i' (type Integer) instead of type Unsigned"},
      {"    returns_nothing\n", "    return 5\n", "    return;\n",
       "Returning a value from a routine that returns nothing"},
      {"    returns Unsigned\n", "    return f@Test()\n", "    return ;\n",
       "Expression  f@Test() evaluates to 0 types\n" + at(2, f_routine) + "Expression  f@Test() does not have a type"},
  };
  for (const Return_Case& each : cases) {
    std::string body = std::string(each.routine) + std::string(each.body);
    Translated translated = translate(declarations(f_routine), body);
    EXPECT_EQ(translated.c, each.c) << body;
    // The prefix and the final newline are added only if a message is expected; otherwise the text
    // must be empty, not a bare prefix.
    std::string expected = each.message.empty() ? "" : at(2, f_routine) + each.message + "\n";
    EXPECT_EQ(translated.messages, expected) << body;
  }
}

TEST(Statement, EmptyReturn) {
  Translated translated = translate(declarations(), "    returns Unsigned\n    return\n");
  // The return is written out although the missing value has been reported.
  EXPECT_EQ(translated.c, "    return;\n");
  EXPECT_EQ(translated.messages, at(2) + "Routine needs to return a value of type Unsigned\n");
}

TEST(Statement, EnumerationSwitch) {
  // All three colours are named, so all_cases_required has nothing to report, and it leaves no
  // trace in the C. The default is allowed beside it.
  std::string body =
      "    takes c Colour\n"
      "    switch c\n"
      "        case red\n"
      "            do_nothing\n"
      "        # the cold ones\n"
      "        case green, blue\n"
      "            do_nothing\n"
      "        default\n"
      "            do_nothing\n"
      "        all_cases_required\n";
  Translated translated = translate(declarations(colours), body);
  // Names listed in one case become labels stacked on the same statements, and each group ends in
  // its own break, so control does not fall into the next one. The source comment keeps its place
  // between the groups.
  EXPECT_EQ(translated.c,
            "    switch (c) {\n"
            "        case Colour___red:\n"
            "            /* do_nothing */\n"
            "            break;\n"
            "        /* # the cold ones*/\n"
            "        case Colour___green:\n"
            "        case Colour___blue:\n"
            "            /* do_nothing */\n"
            "            break;\n"
            "        default:\n"
            "            /* do_nothing */\n"
            "            break;\n"
            "    }\n");
  EXPECT_EQ(translated.messages, "");
}

TEST(Statement, EnumerationSwitchProblems) {
  struct Problem {
    std::string_view cases;
    std::string_view messages;  ///< "~N: " stands for the prefix of body line N
  };
  const Problem problems[] = {
      {"        case red, green\n            do_nothing\n        all_cases_required\n",
       "~2: Missing case \"blue\" in switch statement\n"},
      {"        case red, green, red\n            do_nothing\n",
       "~3: Duplicate case name \"red\" in switch\n~3: Previous case name \"red\" is here\n"},
      {"        case red, green, blue\n            do_nothing\n        case violet\n            do_nothing\n",
       "~5: Case violet is not valid for Colour\n"},
      {"        case red, green, blue, 5\n            do_nothing\n", "~3:  5 is not symbol\n"},
      {"        case 5\n            do_nothing\n", "~3: Case  5 is not valid\n"},
      {"        case red, green, blue, purple\n            do_nothing\n        all_cases_required\n",
       "~3: Illegal case \"purple\" in switch statement\n"},
      {"        case red, purple\n            do_nothing\n", "~3: Illegal case \"purple\" in switch statement\n"},
      {"        case red, green, purple\n            do_nothing\n        all_cases_required\n",
       "~2: Missing case \"blue\" in switch statement\n~3: Illegal case \"purple\" in switch statement\n"},
      {"        case red, f@(c)\n            do_nothing\n", "~3:  f@(c) is not symbol\n"},
  };
  for (const Problem& each : problems) {
    std::string body = "    takes c Colour\n    switch c\n" + std::string(each.cases);
    Translated translated = translate(declarations(colours), body);
    std::string expected(each.messages);
    // The search starts from the front each time and ends when no tilde is left, so the prefix put
    // in must not contain one.
    for (std::size_t place; (place = expected.find('~')) != std::string::npos;) {
      expected.replace(place, 4, at(expected[place + 1] - '0', colours));
    }
    EXPECT_EQ(translated.messages, expected) << body;
  }
}

// The number values go into the C labels as they are, and `1, 2` stacks two labels as names do. No
// default is needed for a scalar.
TEST(Statement, ScalarSwitch) {
  Translated translated = translate(declarations(),
                                    "    takes i Unsigned\n    switch i\n        case 1, 2\n"
                                    "            do_nothing\n        case 3\n            do_nothing\n");
  EXPECT_EQ(translated.c,
            "    switch (i) {\n        case 1:\n        case 2:\n            /* do_nothing */\n            break;\n"
            "        case 3:\n            /* do_nothing */\n            break;\n    }\n");
  EXPECT_EQ(translated.messages, "");
}

TEST(Statement, SwitchProblems) {
  struct Problem {
    std::string_view body;
    std::uint32_t line;
    // Built at run time when a case expects two messages: the text then holds the prefix of the
    // second, while the loop adds that of the first.
    std::string message;
  };
  const Problem problems[] = {
      {"    takes i Unsigned\n    switch i\n        case 1i\n            do_nothing\n", 3,
       " 1i has type Integer, not Unsigned"},
      {"    takes i Unsigned\n    switch i\n        case 1, 2i\n            do_nothing\n", 3, "Type of  2i is wrong"},
      {"    takes i Unsigned\n    switch i\n        case 1, i\n            do_nothing\n", 3,
       "Unable to evaluate  i as a constant (reason: \"symbol\")\n" + at(3) + " i is not a constant"},
      {"    takes i Unsigned\n    switch i\n        case 1 = 1\n            do_nothing\n", 3,
       "case value  1 = 1 is not a const."},
      {"    takes i Unsigned\n    switch i\n        all_cases_required\n", 3,
       "all_cases_required not allowed for scalar switch"},
      {"    takes d Double\n    switch d\n        case 1\n            do_nothing\n", 2,
       "Type Double is not an enumeration or non-float scalar"},
      {"    takes t Test\n    switch t\n        case 1\n            do_nothing\n", 2, "Type Test is not declared"},
  };
  for (const Problem& each : problems) {
    Translated translated = translate(declarations(), each.body);
    EXPECT_EQ(translated.messages, at(each.line) + std::string(each.message) + "\n") << each.body;
  }
  // C rejects two equal case values.
  Translated duplicate = translate(declarations(),
                                   "    takes i Unsigned\n    switch i\n        case 1\n"
                                   "            do_nothing\n        case 2, 1\n            do_nothing\n");
  EXPECT_EQ(duplicate.messages,
            at(3) + "Previous case value \"1\" is here\n" + at(5) + "Duplicate case value \"1\" in switch\n");
  // So does it when the integers are written differently.
  Translated hexadecimal = translate(declarations(),
                                     "    takes i Unsigned\n    switch i\n        case 17\n"
                                     "            do_nothing\n        case 0x11\n            do_nothing\n");
  // 0x11 is 16 + 1 = 17. Values are compared as numbers, but each message quotes the value as it
  // was written.
  EXPECT_EQ(hexadecimal.messages,
            at(3) + "Previous case value \"17\" is here\n" + at(5) + "Duplicate case value \"0x11\" in switch\n");
  // Or as expressions of equal value.
  Translated expression = translate(declarations(),
                                    "    takes i Unsigned\n    switch i\n        case 2 << 3\n"
                                    "            do_nothing\n        case 20 - 4\n            do_nothing\n");
  // 2 << 3 and 20 - 4 are both 16. The messages show the expressions in parentheses, not the value
  // they share.
  EXPECT_EQ(expression.messages, at(3) + "Previous case value \"(2 << 3)\" is here\n" + at(5) +
                                     "Duplicate case value \"(20 - 4)\" in switch\n");
  // C reads `!` as a logical not: !3 is 0.
  Translated negation = translate(declarations(),
                                  "    takes i Unsigned\n    switch i\n        case 0\n"
                                  "            do_nothing\n        case !3\n            do_nothing\n");
  // The case value has to be worked out as the C compiler will do it; taken as a bitwise not, !3
  // would differ from 0 and the clash would only show up in the C.
  EXPECT_EQ(negation.messages,
            at(3) + "Previous case value \"0\" is here\n" + at(5) + "Duplicate case value \"(!3)\" in switch\n");
}

}  // namespace
