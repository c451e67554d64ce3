// Lists of operators of one precedence level: C operators, operator
// routines of objects, calls evaluated in the written order, and the check
// of form@ lists against their format.
#include <gtest/gtest.h>

#include "cg_statement_support.h"

namespace {

// twice@Unsigned has no external line for its C name; the expected texts call it Unsigned__twice,
// the same type-first shape that the external lines below spell out.
constexpr std::string_view scalars =
    "define Unsigned\n    external\n"
    "define Double\n    external\n"
    "define Logical\n    external\n"
    "define String\n    external\n"
    "routine twice@Unsigned\n    takes value Unsigned\n    returns Unsigned\n";

// In a form@ list the % operator becomes remainder@String and the / operator divide@String. Each
// value reaches them as the String that f@ returns. The routine g@ has the same signature as f@,
// so the form check that refuses it can only be going by the name.
constexpr std::string_view formatting =
    "routine form@String\n    takes format String\n    returns String\n    external String__form\n"
    "routine remainder@String\n    takes left String\n    takes right String\n    returns String\n"
    "    external String__remainder\n"
    "routine divide@String\n    takes left String\n    takes right String\n    returns String\n"
    "    external String__divide\n"
    "routine f@Unsigned\n    takes value Unsigned\n    returns String\n    external Unsigned__f\n"
    "routine g@Unsigned\n    takes value Unsigned\n    returns String\n    external Unsigned__g\n";

// The types decide which rule a case meets: a to c are whole numbers, d and e are Double, l and m
// are Logical, and s and t are String, which has no C operators of its own.
constexpr std::string_view arguments =
    "    takes a Unsigned\n    takes b Unsigned\n    takes c Unsigned\n    takes d Double\n    takes e Double\n"
    "    takes l Logical\n    takes m Logical\n    takes s String\n    takes t String\n";

// The nine takes lines above come first, which makes the statement under test the tenth. Adding an
// argument there means raising this number, or the expected message positions no longer match.
constexpr std::uint32_t last_line = 10;  ///< the body line after the arguments

struct Case {
  std::string_view line;
  std::string_view c;  ///< or the message at the line
};

// The extra declarations go last, so they may use the types declared in scalars.
std::string declarations(std::string_view more) {
  return std::string(scalars) + std::string(formatting) + std::string(more);
}

Translated list_translate(std::string_view line, std::string_view more = "") {
  return translate(declarations(more), std::string(arguments) + std::string(line));
}

TEST(Operator_List, Translations) {
  // The octal escape at the front of a String literal is its length in bytes: %d% has 3, %d% %d%
  // has 7, and 100%% %d% has 9, written \011. In the case with two values, form@ goes into t__0
  // and f@(a) into t__1, while f@(b) is the last call and stays in place. The lines after the
  // statement list the temporaries it needs.
  const Case cases[] = {
      {"    y :@= a + b - c\n", "    y = (a+b-c);\n"},
      {"    y :@= l && m || l\n", "    y = ((l&&m)||l);\n"},
      {"    y :@= l && m\n", "    y = (l&&m);\n"},
      {"    call a, s\n", "    (void)(a,s);\n"},
      // C fixes no order among the operands: calls but the last go first.
      {"    y :@= twice@(a) + twice@(b)\n",
       "    y = (t__0 = Unsigned__twice(a), (t__0+Unsigned__twice(b)));\ntemporary t__0 Unsigned\n"},
      {"    y :@= form@(\"%d%\") / f@(a)\n",
       "    y = (t__0 = String__form(((String)\"\\003%d%\")), String__divide((t__0), Unsigned__f(a)));\n"
       "temporary t__0 String\n"},
      {"    y :@= form@(\"%d% %d%\") % f@(a) / f@(b)\n",
       "    y = (t__0 = String__form(((String)\"\\007%d% %d%\")), t__1 = Unsigned__f(a), "
       "String__divide(String__remainder((t__0), t__1), Unsigned__f(b)));\n"
       "temporary t__0 String\ntemporary t__1 String\n"},
      {"    y :@= form@(\"100%% %d%\") / f@(a)\n",
       "    y = (t__0 = String__form(((String)\"\\011100%% %d%\")), String__divide((t__0), Unsigned__f(a)));\n"
       "temporary t__0 String\n"},
  };
  for (const Case& each : cases) {
    Translated translated = list_translate(each.line);
    EXPECT_EQ(translated.c, each.c) << each.line;
    EXPECT_EQ(translated.messages, "") << each.line;
  }
}

// Division, remainder and shifts of whole numbers go through the runtime,
// which defines what C leaves undefined; each nests the text before it,
// and a C operator after one takes it as its first operand.
TEST(Operator_List, WholeNumberRoutines) {
  // The product of two Integer operands is computed as Unsigned and cast back, because signed
  // overflow is undefined in C while unsigned arithmetic wraps. Double division stays a plain C
  // operator. In a * b / c % a the text grows from the inside: (a*b) is the first argument of the
  // divide, and that call is the first argument of the remainder.
  const Case cases[] = {
      {"    y :@= a << b >> c\n", "    y = Zarn_C_C__Unsigned_right_shift(Zarn_C_C__Unsigned_left_shift(a, b), c);\n"},
      {"    y :@= a * b / c % a\n", "    y = Zarn_C_C__Unsigned_remainder(Zarn_C_C__Unsigned_divide((a*b), c), a);\n"},
      {"    y :@= a / b * c\n", "    y = (Zarn_C_C__Unsigned_divide(a, b)*c);\n"},
      {"    y :@= i * j / i\n", "    y = Zarn_C_C__Integer_divide(((Integer)((Unsigned)i*(Unsigned)j)), i);\n"},
      {"    y :@= i / j * i\n", "    y = ((Integer)((Unsigned)Zarn_C_C__Integer_divide(i, j)*(Unsigned)i));\n"},
      {"    y :@= d / e\n", "    y = (d/e);\n"},
      // A zero divisor fails: a call before it is made first.
      {"    y :@= twice@(a) + b / c\n",
       "    y = (t__0 = Unsigned__twice(a), (t__0+Zarn_C_C__Unsigned_divide(b, c)));\ntemporary t__0 Unsigned\n"},
  };
  for (const Case& each : cases) {
    // This calls translate directly because i and j need the Integer type, which the shared
    // declarations lack. Their two takes lines shift the statement down, so last_line would not
    // fit here.
    Translated translated =
        translate(declarations("define Integer\n    external\n"),
                  "    takes i Integer\n    takes j Integer\n" + std::string(arguments) + std::string(each.line));
    EXPECT_EQ(translated.c, each.c) << each.line;
    EXPECT_EQ(translated.messages, "") << each.line;
  }
}

// Between String operands an operator is a call of a routine found by name: + needs add@String and
// - needs minus@String. A chain nests to the left, so s + t + s adds s to the result of s + t.
TEST(Operator_List, OperatorRoutines) {
  constexpr std::string_view add =
      "routine add@String\n    takes left String\n    takes right String\n    returns String\n";
  Translated translated = list_translate("    y :@= s + t + s\n", add);
  EXPECT_EQ(translated.c, "    y = String__add(String__add((s), t), s);\n");
  EXPECT_EQ(translated.messages, "");

  // Each declaration departs from the required shape of two String arguments and one String result
  // in a single point, so exactly one message is due. The last one declares the name as a global.
  const Case misfits[] = {
      {"routine minus@String\n    takes left String\n    returns String\n",
       "minus@String routine has 1 arguments, not 2"},
      {"routine minus@String\n    takes left String\n    takes right String\n    returns_nothing\n",
       "minus@String routine returns 0 values, not 1"},
      {"routine minus@String\n    takes left Unsigned\n    takes right String\n    returns String\n",
       "Argument 1 of minus@String has type Unsigned, not String"},
      {"routine minus@String\n    takes left String\n    takes right Unsigned\n    returns String\n",
       "Argument 2 of minus@String has type Unsigned, not String"},
      {"routine minus@String\n    takes left String\n    takes right String\n    returns Unsigned\n",
       "minus@String returns type Unsigned, not String"},
      {"global minus@String String\n", "minus@String exists, but is not a routine"},
  };
  for (const Case& each : misfits) {
    Translated misfit = list_translate("    y :@= s - t\n", each.line);
    // The position is worked out from the same declarations that were translated, because a case's
    // extra lines stand before the statement.
    EXPECT_EQ(misfit.messages, at(declarations(each.line), last_line) + std::string(each.c) + "\n") << each.line;
  }
}

// No add@String is declared here, so s + t falls back to the rule for C operators and is refused.
// Two Double operands of << are refused for their kind, but a << d mixes Unsigned with Double and
// gets the mismatch message instead.
TEST(Operator_List, Problems) {
  const Case cases[] = {
      {"    y :@= s + t\n", " t isn't Integer/Unsigned/Float/Double"},
      {"    y :@= s * t\n", " t isn't Integer/Unsigned/Float/Double"},
      {"    y :@= d << e\n", " e is neither Integer nor Unsigned"},
      {"    y :@= d % e\n", " e is neither Integer nor Unsigned"},
      {"    y :@= d | e\n", " e is neither Integer nor Unsigned"},
      {"    y :@= d & e\n", " e is neither Integer nor Unsigned"},
      {"    y :@= d ^ e\n", " e is neither Integer nor Unsigned"},
      {"    y :@= a << d\n", " a \"<<\"  d type mismatch (Unsigned != Double)"},
      {"    y :@= a && b\n", " b is an not of type Logical"},
  };
  for (const Case& each : cases) {
    Translated translated = list_translate(each.line);
    // The whole message text is compared, so a second message for the same line would fail the
    // case.
    EXPECT_EQ(translated.messages, at(declarations(""), last_line) + std::string(each.c) + "\n") << each.line;
  }
}

TEST(Operator_List, FormChecks) {
  // A list supplies one value for each field, with % before each value but the last and / before
  // the last. In %d%%d% the two percent signs in the middle close one field and open the next, so
  // it has two fields; the 100%% accepted in the translations above adds none.
  const Case cases[] = {
      {"    y :@= form@(\"%d% %d%\") / f@(a)\n", "form@(\"%d% %d%\") has 2 fields, only 1 fields supplied"},
      {"    y :@= form@(\"%d%\") % f@(a)\n", "Last operator form@(\"%d%\") is '%' not '/'"},
      {"    y :@= form@(\"%d%\") / g@(a)\n", "Expression  g@(a) should be f@(...) instead"},
      {"    y :@= form@(\"%d%%d%\") / f@(a) / f@(b)\n", "Operator 1 after form@(\"%d%%d%\") is '/' not '%'"},
  };
  for (const Case& each : cases) {
    Translated translated = list_translate(each.line);
    EXPECT_EQ(translated.messages, at(declarations(""), last_line) + std::string(each.c) + "\n") << each.line;
  }
}

}  // namespace
