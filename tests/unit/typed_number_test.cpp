// Numbers typed into boxes, read the Italian way, in 16 and 32 bits.
#include <gtest/gtest.h>

#include <string>

#include "common/typed_number.h"

namespace {

using common::parseTypedInt16;
using common::parseTypedInt32;

// Checks how typed text becomes a whole number: a comma marks decimals, dots between digits are
// dropped, and the rounded result must fit the width asked for. Both widths share the same reading
// rules, and failures are told apart as text that is no number and numbers out of range. Halves go
// to the even neighbour, so 2,5 gives 2 and 3,5 gives 4.
TEST(TypedNumber, ReadsWholeNumbersWithItalianSeparatorsRoundingHalvesToEven) {
  const std::pair<const char*, int> cases[] = {
      {"7", 7},          {" 7 ", 7},     {"-3", -3},       {"+4", 4},       {"2,5", 2},   {"3,5", 4},
      {"-2,5", -2},      {"2,51", 3},    {"2,4999", 2},    {"0,5", 0},      {"1,5", 2},   {"34.000", 34000},
      {"1.234.567", 1234567}, {"32767", 32767}, {"-32768", -32768}, {"12,", 12},
      // The thousands dots are dropped wherever they stand between digits.
      {"3.5", 35},       {"1.23", 123},  {"12.3456", 123456},
      {"999999", 999999}, {"2147483647", 2147483647}, {"-2147483648", -2147483648LL},
  };
  for (const auto& [text, v] : cases) {
    const auto r = parseTypedInt32(text);
    ASSERT_TRUE(r) << text;
    EXPECT_EQ(r.value, v) << text;
  }
}

TEST(TypedNumber, RefusesTextThatIsNoNumberAndNumbersBeyondTheirBits) {
  // A dot needs digits on both sides, so "5." is refused, while the trailing comma of "12," is
  // accepted above.
  const char* notNumbers[] = {"", "  ", "abc", "1a", ".5", "5.", "1..2", ",", "-", "1,2,3", "1 2", "- 5"};
  for (const char* text : notNumbers) {
    EXPECT_EQ(parseTypedInt32(text).error, forms::NumberError::NotANumber) << text;
    EXPECT_EQ(parseTypedInt16(text).error, forms::NumberError::NotANumber) << text;
  }
  // The range is checked after rounding: 32767,5 goes to the even 32768, which no longer fits 16
  // bits but does fit 32.
  const char* beyond16[] = {"32768", "32767,5", "-32769", "34.000"};
  for (const char* text : beyond16) {
    EXPECT_EQ(parseTypedInt16(text).error, forms::NumberError::OutOfRange) << text;
    EXPECT_TRUE(parseTypedInt32(text)) << text;
  }
  EXPECT_EQ(parseTypedInt32("99999999999999999999").error, forms::NumberError::OutOfRange);
  EXPECT_EQ(parseTypedInt32("2147483648").error, forms::NumberError::OutOfRange);
  EXPECT_EQ(parseTypedInt32("2147483647,5").error, forms::NumberError::OutOfRange);  // rounds past the top
  EXPECT_EQ(parseTypedInt32("-2147483649").error, forms::NumberError::OutOfRange);
}

}  // namespace
