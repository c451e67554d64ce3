// Calls, type invocations and element access, and the casts that carry
// typed values through routines declared for type parameters.
#include <gtest/gtest.h>

#include "cg_statement_support.h"

namespace {

// Some routines are declared to fit badly and serve the Problems test: fetch1@Integer takes no
// index, fetch1@Pair returns nothing, and fetch1@Odd takes a Pair as its first argument. Messages
// and the trace use line numbers counted from this text, so lines may be added here without
// changing the tests.
constexpr std::string_view declarations =
    "define Unsigned\n    external\n"
    "define Integer\n    external\n"
    "define String\n    external\n"
    "define Array[Item]\n    external\n"
    "define Bytes\n    external\n"
    "routine fetch1@Array[Item]\n    takes array Array[Item]\n    takes index Unsigned\n    returns Item\n"
    "    external Array__fetch1\n"
    "routine first@Array[Item]\n    takes array Array[Item]\n    returns Item\n    external Array__first\n"
    "routine append@Array[Item]\n    takes array Array[Item]\n    takes item Item\n    returns_nothing\n"
    "    external Array__append\n"
    "routine visit@Array[Item]\n    takes array Array[Item]\n    takes visitor [<= Item]\n    returns_nothing\n"
    "    external Array__visit\n"
    "routine show@String\n    takes text String\n    returns_nothing\n"
    "routine f@Unsigned\n    takes value Unsigned\n    returns String\n    external Unsigned__f\n"
    "routine twice@Unsigned\n    takes value Unsigned\n    returns Unsigned\n"
    "routine sum@Unsigned\n    takes value1 Unsigned\n    takes value2 Unsigned\n    returns Unsigned\n"
    "routine integer@Unsigned\n    takes value Unsigned\n    returns Integer\n    scalar_cast Integer\n"
    "routine fetch1@Bytes\n    takes bytes Bytes\n    takes index Unsigned\n    returns Unsigned\n"
    "    c_array_access\n"
    "routine fetch1@Integer\n    takes value Integer\n    returns Integer\n"
    "define Pair\n    external\n"
    "routine fetch1@Pair\n    takes pair Pair\n    takes index Unsigned\n    returns_nothing\n"
    "define Odd\n    external\n"
    "routine fetch1@Odd\n    takes pair Pair\n    takes index Unsigned\n    returns Unsigned\n"
    "constant hundred@Unsigned Unsigned = 100\n"
    "global counter@Unsigned Unsigned\n";

// There are eight takes lines, so the line a case adds is the ninth of the body. Adding an
// argument here means changing the 9 in at_last and the 10 in TraceLines.
constexpr std::string_view arguments =
    "    takes x Unsigned\n    takes s String\n    takes a Array[String]\n    takes u Array[Unsigned]\n"
    "    takes b Bytes\n    takes n Integer\n    takes p Pair\n    takes o Odd\n";

/// The prefix of a message at the body's last line (the one after the arguments).
std::string at_last() { return at(declarations, 9); }

// The line holds its own indentation and newline, because it is appended to the arguments as it
// stands. In Translations the second field is the expected C, followed by a line for each
// temporary; in Problems it is the first message without its position.
struct Case {
  std::string_view line;
  std::string_view c;
};

TEST(Call, Translations) {
  // Routines on Array[Item] handle an item as a pointer-sized word. A String result needs only a
  // cast, but an Unsigned result is stored in the temporary t__0 and read back through an Unsigned
  // pointer, and an Unsigned argument goes in through the CAST union. A scalar_cast routine
  // becomes a C cast, a c_array_access routine becomes plain indexing, and the constant hundred is
  // replaced by 100.
  const Case cases[] = {
      {"    y :@= f@(x)\n", "    y = Unsigned__f(x);\n"},
      {"    y :@= twice@(x)\n", "    y = Unsigned__twice(x);\n"},
      {"    y :@= twice@Unsigned(hundred)\n", "    y = Unsigned__twice(100);\n"},
      {"    y :@= integer@(x)\n", "    y = ((Integer)(x));\n"},
      {"    y :@= a[x]\n", "    y = ((String)Array__fetch1(a, x));\n"},
      {"    y :@= u[x]\n",
       "    y = (t__0 = (Pointer_Pointer)(Array__fetch1(u, x)), *(Unsigned *)(&t__0));\n"
       "temporary t__0 Pointer_Pointer\n"},
      {"    y :@= fetch1@Array[Unsigned](u, x)\n",
       "    y = ((void *)(t__0 = (Pointer_Pointer)(Array__fetch1(u, x))), *(Unsigned *)(&t__0));\n"
       "temporary t__0 Pointer_Pointer\n"},
      {"    y :@= first@Array[String](a)\n", "    y = ((String)Array__first(a));\n"},
      {"    y :@= b[x]\n", "    y = b[x];\n"},
      {"    call append@Array[Unsigned](u, x)\n", "    (void)Array__append(u, ((CAST)(x)).xpointer);\n"},
      {"    call append@Array[String](a, s)\n", "    (void)Array__append(a, ((void *)(s)));\n"},
      {"    call visit@Array[String](a, show@String)\n",
       "    (void)Array__visit(a, ((void (*)(void *))(String__show)));\n"},
  };
  for (const Case& each : cases) {
    // Each case gets a translation of its own, so temporaries start again at t__0 and a variable y
    // defined by one case does not clash with the next.
    Translated translated = translate(declarations, std::string(arguments) + std::string(each.line));
    EXPECT_EQ(translated.c, each.c) << each.line;
    EXPECT_EQ(translated.messages, "") << each.line;
  }
}

TEST(Call, GenericRoutineKeepsItsParameterAWord) {
  // Item is a parameter of the enclosing routine here, not a known type, so the result stays a
  // void pointer and needs neither a temporary nor a cast to a concrete type.
  Translated translated = translate(declarations, "    takes a Array[Item]\n    takes i Unsigned\n    y :@= a[i]\n",
                                    "routine test@Array[Item]\n");
  EXPECT_EQ(translated.c, "    y = ((void *)Array__fetch1(a, i));\n");
  EXPECT_EQ(translated.messages, "");
}

TEST(Call, Problems) {
  // A failed call yields no value, which the assignment around it reports too.
  const Case cases[] = {
      {"    y :@= (x)@(x)\n", " (x) @(...) is not a routine name"},
      {"    y :@= counter@(x)\n", "counter@Unsigned is not a routine"},
      {"    y :@= integer@(x, x)\n", "Cast routine integer@Unsigned must be called with only 1 argument"},
      {"    y :@= twice@Unsigned(x, x)\n", " twice@Unsigned expects 1 arguments, but got 2 arguments instead"},
      {"    y :@= sum@Unsigned(s, a)\n", "Argument 1 needs Unsigned but got String instead"},
      {"    y :@= x(1)\n", " x is not a routine"},
      {"    y :@= x[x]\n", "Routine/global/external/constant fetch1@Unsigned does not exist"},
      {"    y :@= a[s]\n", "fetch1@Array[String] takes Unsigned as 2nd arg, not String"},
      {"    y :@= n[x]\n", "fetch1@Integer takes 1 arguments instead of 2"},
      {"    y :@= p[x]\n", "fetch1@Pair returns 0 values instead of 1"},
      {"    y :@= o[x]\n", "fetch1@Odd takes Pair as 1st arg, not Odd"},
  };
  for (const Case& each : cases) {
    Translated translated = translate(declarations, std::string(arguments) + std::string(each.line));
    // Cuts the expression out of the line: ten characters for the indentation and "y :@= " go from
    // the front, and the newline from the end. For "    y :@= x(1)" and its newline, 15 characters
    // in all, this takes 4 characters from position 10, which is x(1). Every case therefore has to
    // start with that same prefix.
    std::string_view value = each.line.substr(10, each.line.size() - 11);
    // Both messages carry the same position, the specific one first and then the one from the
    // assignment. The second space after "Expression" belongs to the printed expression, which
    // keeps the blank that stood before it.
    EXPECT_EQ(translated.messages, at_last() + std::string(each.c) + "\n" + at_last() + "Expression  " +
                                       std::string(value) + " evaluates to 0 types\n")
        << each.line;
  }
  // This case stays out of the table because it is a call line: with no assignment around it, only
  // one message is expected.
  Translated translated = translate(declarations, std::string(arguments) + "    call f@()\n");
  EXPECT_EQ(translated.messages, at_last() + "'f@(' must be followed by at least one argument\n");
}

}  // namespace

namespace {

TEST(Call, TraceLines) {
  std::string body = std::string(arguments) + "    y :@= twice@(x)\n";
  // The trace goes to standard error during the translation, so the capture has to start before
  // translate is called and be collected before anything is compared.
  testing::internal::CaptureStderr();
  // The last argument picks the line to trace. After the declarations come the routine header,
  // eight arguments and then the statement, which makes it the tenth line.
  Translated translated = translate(declarations, body, "routine test@Test\n", lines_count(declarations) + 10);
  std::string trace = testing::internal::GetCapturedStderr();
  // Tracing must leave the generated C as it would be without it.
  EXPECT_EQ(translated.c, "    y = Unsigned__twice(x);\n");
  // Each "=>" line has a "<=" partner, closed in reverse order and showing the result where there
  // is one. The indentation follows the nesting of expressions: none for the assignment, one space
  // for twice@(x) and two for its argument x. The text is compared exactly, so a change in the
  // order in which parts are translated shows up here.
  EXPECT_EQ(trace,
            "=>c_emit@Expression(y :@= twice@(x))\n"
            "=>c_emit@Binary_Expression(y :@=  twice@(x))\n"
            "=>define_assign_c_emit@Bin_Expr(y :@=  twice@(x))\n"
            " =>c_emit@Expression( twice@(x))\n"
            " =>type_invoke_c_emit@bracket_expression( twice @( x ))\n"
            "  =>c_emit@Expression(x)\n"
            "  <=c_emit@Expression(x) => { x <[Unsigned]> }\n"
            "  =>replace@Type(t:[Unsigned <= Unsigned], f:Unsigned, a:Unsigned)\n"
            "  <=replace@Type(t:[Unsigned <= Unsigned], f:Unsigned, a:Unsigned) => [Unsigned <= Unsigned]\n"
            " routine=\"Unsigned__twice\"\n"
            "  =>routine_call@Compiler(*,  twice, [Unsigned <= Unsigned], Unsigned__twice, \"@(\", *, *)\n"
            "  <=routine_call@Compiler(*,  twice, [Unsigned <= Unsigned], Unsigned__twice, \"@(\", *, *)\n"
            " <=type_invoke_c_emit@bracket_expression( twice @( x )) => { Unsigned__twice(x) <[Unsigned]> }\n"
            " <=c_emit@Expression( twice@(x)) => { Unsigned__twice(x) <[Unsigned]> }\n"
            "<=define_assign_c_emit@Bin_Expr(y :@=  twice@(x))=>y = Unsigned__twice(x)\n"
            "<=c_emit@Binary_Expression(y :@=  twice@(x))=>y = Unsigned__twice(x)\n"
            "<=c_emit@Expression(y :@= twice@(x)) => { y = Unsigned__twice(x) <[]> }\n");
}

}  // namespace
