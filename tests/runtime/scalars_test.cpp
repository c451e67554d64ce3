// Scalar constants, characters, comparisons and hashes.
#include "runtime_test.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

using namespace runtime_test;

namespace {

// Checks the runtime's scalar primitives against values worked out by hand or by a simple model in
// the test, mostly at the ends of each type's range. Calls that return are compared directly.
// Calls that must fail abort the process, so they run in a child, and the report they leave on
// standard error is checked for its kind.
TEST(Scalar_Constants, Values) {
  EXPECT_EQ(Logical__true, 1);
  EXPECT_EQ(Logical__false, 0);
  EXPECT_EQ(Logical__null, 0);
  EXPECT_EQ(Integer__minimum, INT32_MIN);
  EXPECT_EQ(Integer__maximum, INT32_MAX);
  EXPECT_EQ(Integer__negative_one, -1);
  EXPECT_EQ(Unsigned__maximum, 4294967295u);
  EXPECT_EQ(Long_Integer__minimum, INT64_MIN);
  EXPECT_EQ(Long_Integer__maximum, INT64_MAX);
  EXPECT_EQ(Long_Unsigned__maximum, UINT64_MAX);
  EXPECT_EQ(Long_Unsigned__minimum, 0u);
  EXPECT_EQ(sizeof(Character), 4u);
  EXPECT_EQ(sizeof(Long_Integer), 8u);
  EXPECT_EQ(sizeof(CAST), sizeof(void*)) << "CAST is one pointer-sized word";
}

TEST(Character_Predicates, ExactlyTheirAsciiRanges) {
  using Ranges = std::vector<std::pair<Character, Character>>;
  struct Case {
    const char* name;
    Logical (*predicate)(Character);
    Ranges ranges;
  };
  // Both ends of a range belong to it. White space is 0 to 9 and the space, so line feed (10) and
  // carriage return (13) are not part of it.
  const Case cases[] = {
      {"is_decimal_digit", Character__is_decimal_digit, {{'0', '9'}}},
      {"is_hex_digit", Character__is_hex_digit, {{'0', '9'}, {'a', 'f'}, {'A', 'F'}}},
      {"is_letter", Character__is_letter, {{'a', 'z'}, {'A', 'Z'}}},
      {"is_alpha_numeric", Character__is_alpha_numeric, {{'0', '9'}, {'a', 'z'}, {'A', 'Z'}}},
      {"is_lower_case", Character__is_lower_case, {{'a', 'z'}}},
      {"is_upper_case", Character__is_upper_case, {{'A', 'Z'}}},
      {"is_printing", Character__is_printing, {{32, 126}}},
      {"is_white_space", Character__is_white_space, {{0, 9}, {' ', ' '}}},
  };
  std::vector<Character> codes;
  // Going past 255 catches a predicate that looks only at the low byte: 288 is 256 + 32 and would
  // pass for a space.
  for (Character code = 0; code < 300; code++) {
    codes.push_back(code);
  }
  codes.push_back(0xFFFFFFFFu);
  for (const Case& c : cases) {
    for (Character code : codes) {
      bool expected = false;
      for (auto [low, high] : c.ranges) {
        expected = expected || (code >= low && code <= high);
      }
      EXPECT_EQ(c.predicate(code) != 0, expected) << c.name << " of " << code;
    }
  }
}

TEST(Character_Conversion, CaseChangesOnlyAsciiLetters) {
  // Codes from 128 up must stay as they are: 192 is not turned into 224, though Latin-1 pairs them
  // as upper and lower case.
  for (Character code = 0; code < 256; code++) {
    Character lower = code >= 'A' && code <= 'Z' ? code + 32 : code;
    Character upper = code >= 'a' && code <= 'z' ? code - 32 : code;
    EXPECT_EQ(Character__lower_case(code), lower) << code;
    EXPECT_EQ(Character__upper_case(code), upper) << code;
  }
}

TEST(Character_Conversion, DigitValues) {
  for (Character digit = '0'; digit <= '9'; digit++) {
    EXPECT_EQ(Character__decimal_convert(digit), digit - '0');
    EXPECT_EQ(Character__hexadecimal_convert(digit), digit - '0');
  }
  // A character that is no decimal digit gives the largest Unsigned instead of a failure, so
  // callers must test for it. '/' and ':' are the direct neighbours of '0' and '9'.
  for (Character other : {Character{'x'}, Character{'/'}, Character{':'}, Character{0}}) {
    EXPECT_EQ(Character__decimal_convert(other), 4294967295u) << other;
  }
  EXPECT_EQ(Character__hexadecimal_convert('a'), 10u);
  EXPECT_EQ(Character__hexadecimal_convert('F'), 15u);
  EXPECT_EQ(Character__hexadecimal_convert('f'), 15u);
  // Unlike the decimal conversion, this one ends the process for a character outside its ranges.
  for (Character other : {Character{'g'}, Character{'G'}, Character{'/'}, Character{'@'}}) {
    SCOPED_TRACE(other);
    expect_runtime_failure("Assertion", [other] { Character__hexadecimal_convert(other); });
  }
}

// Requires low < high. The results must be exactly -1, 0 and 1, not merely of the right sign. T is
// deduced from the function and from both values, so the callers spell out the exact type of each
// value.
template <typename T>
void expect_three_way(Integer (*compare)(T, T), T low, T high) {
  EXPECT_EQ(compare(low, high), -1);
  EXPECT_EQ(compare(high, low), 1);
  EXPECT_EQ(compare(low, low), 0);
  EXPECT_EQ(compare(high, high), 0);
}

TEST(Scalar_Compare, ThreeWay) {
  expect_three_way(Character__compare, Character{0}, Character{255});
  // Comparing by subtraction would fail here: INT32_MIN - INT32_MAX wraps to 1, which has the
  // wrong sign.
  expect_three_way(Integer__compare, Integer{INT32_MIN}, Integer{INT32_MAX});
  expect_three_way(Unsigned__compare, Unsigned{1}, Unsigned{UINT32_MAX});
  expect_three_way(Long_Integer__compare, Long_Integer{INT64_MIN}, Long_Integer{-1});
  expect_three_way(Long_Unsigned__compare, Long_Unsigned{0}, Long_Unsigned{UINT64_MAX});
  // The difference, -0.75, would become 0 if it were cut to an integer.
  expect_three_way(Float__compare, Float{-0.5f}, Float{0.25f});
  expect_three_way(Double__compare, Double{1.0}, Double{2.0});
}

// A NaN is neither less nor greater than any number, so the result is 0. Such equality is not
// transitive: 1.0 and 2.0 both equal NaN yet differ, so values that include NaN have no consistent
// sort order.
TEST(Scalar_Compare, UnorderedFloatingValuesCompareEqual) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Double__compare(nan, 1.0), 0);
  EXPECT_EQ(Double__compare(1.0, nan), 0);
  EXPECT_EQ(Float__compare(static_cast<float>(nan), 1.0f), 0);
}

TEST(Scalar_Hash, ValueAndBitPattern) {
  EXPECT_EQ(Unsigned__hash(0), 0u);
  EXPECT_EQ(Unsigned__hash(4000000000u), 4000000000u);
  EXPECT_EQ(Float__hash(1.0f), 0x3F800000u);
  // Negative zero hashes to its sign bit alone, although C's == finds it equal to 0.0f.
  EXPECT_EQ(Float__hash(-0.0f), 0x80000000u);
}

TEST(Scalar_Text, DecimalDigits) {
  String buffer = String__new();
  for (Unsigned number : {0u, 7u, 1234567u, 4294967295u}) {
    Unsigned__buffer_append(number, buffer);
    Character__buffer_append(' ', buffer);
  }
  EXPECT_EQ(text(buffer), "0 7 1234567 4294967295 ");
  Child_Outcome outcome = run_in_child([] {
    Unsigned__decimal_put(4294967295u, stdout);
    // Only the low byte is written: 0x141 is 0x100 + 0x41, and 0x41 is 'A'.
    Character__put(0x141, stdout);
  });
  EXPECT_EQ(outcome.out, "4294967295A");
}

// Division, remainder and shifts of whole numbers where C leaves the result
// undefined: the wrapped value, or a failure.
TEST(Whole_Operators, WrapWhereTheValueHasNoRoom) {
  // The true quotient, 2147483648, is one more than an Integer holds and wraps back to INT32_MIN.
  EXPECT_EQ(Zarn_C_C__Integer_divide(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(Zarn_C_C__Integer_remainder(INT32_MIN, -1), 0);
  EXPECT_EQ(Zarn_C_C__Long_Integer_divide(INT64_MIN, -1), INT64_MIN);
  EXPECT_EQ(Zarn_C_C__Short_divide(INT16_MIN, -1), INT16_MIN);
  EXPECT_EQ(Zarn_C_C__Integer_divide(-7, 2), -3);
  EXPECT_EQ(Zarn_C_C__Integer_remainder(-7, 2), -1);
  EXPECT_EQ(Zarn_C_C__Unsigned_divide(4294967295u, 4294967295u), 1u);
  EXPECT_EQ(Zarn_C_C__Integer_left_shift(-1, 31), INT32_MIN);
  // 32767 * 2 is 65534, or 0xFFFE, which reads as -2 in 16 bits.
  EXPECT_EQ(Zarn_C_C__Short_left_shift(INT16_MAX, 1), -2);
  // 200 * 8 is 1600, and 1600 - 6 * 256 leaves 64.
  EXPECT_EQ(Zarn_C_C__Byte_left_shift(200, 3), 64);
  EXPECT_EQ(Zarn_C_C__Integer_right_shift(INT32_MIN, 31), -1);
  EXPECT_EQ(Zarn_C_C__Long_Unsigned_left_shift(1, 63), 1ull << 63);
  EXPECT_EQ(Zarn_C_C__Long_Integer_right_shift(INT64_MIN, 63), -1);
}

TEST(Whole_Operators, ZeroDivisorsAndCountsOutsideTheWidthFail) {
  // A count must be from 0 to the operand's own width less one, so 8 already fails for a Byte,
  // although C would shift the promoted int without complaint.
  const std::function<void()> failing[] = {
      [] { (void)Zarn_C_C__Byte_divide(1, 0); },
      [] { (void)Zarn_C_C__Logical_remainder(1, 0); },
      [] { (void)Zarn_C_C__Long_Unsigned_remainder(1, 0); },
      [] { (void)Zarn_C_C__Integer_divide(INT32_MIN, 0); },
      [] { (void)Zarn_C_C__Byte_left_shift(1, 8); },
      [] { (void)Zarn_C_C__Short_right_shift(1, 16); },
      [] { (void)Zarn_C_C__Character_left_shift(1, 32); },
      [] { (void)Zarn_C_C__Integer_left_shift(1, -1); },
      [] { (void)Zarn_C_C__Long_Integer_right_shift(1, 64); },
      [] { (void)Zarn_C_C__Long_Unsigned_left_shift(1, 64); },
  };
  for (const std::function<void()>& body : failing) {
    expect_runtime_failure("Arithmetic", body);
  }
}

}  // namespace
