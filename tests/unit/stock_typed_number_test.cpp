// Numbers typed into the market tools' boxes, read the Italian way.
#include <gtest/gtest.h>

#include <string>

#include "markets/stock/typed_number.h"

namespace {

using markets::stock::typedInt16;
using markets::stock::typedInt32;

// The comma marks decimals and the point groups thousands. Only an exact half goes to the even
// neighbour: 2,5 gives 2 and 3,5 gives 4, but 2,51 gives 3.
TEST(StockTypedNumber, ReadsWholeNumbersWithItalianSeparatorsRoundingHalvesToEven) {
  const std::pair<const char*, int> cases[] = {
      {"7", 7},          {" 7 ", 7},     {"-3", -3},       {"+4", 4},       {"2,5", 2},   {"3,5", 4},
      {"-2,5", -2},      {"2,51", 3},    {"2,4999", 2},    {"0,5", 0},      {"1,5", 2},   {"34.000", 34000},
      {"1.234.567", 1234567}, {"32767", 32767}, {"-32768", -32768}, {"12,", 12},
  };
  for (const auto& [text, v] : cases) {
    // The result tests true only on success, so it is asserted before its value is read.
    const auto r = typedInt32(text);
    ASSERT_TRUE(r) << text;
    EXPECT_EQ(r.value, v) << text;
  }
}

TEST(StockTypedNumber, RefusesTextThatIsNoNumberAndNumbersBeyondTheirBits) {
  // A point must be followed by groups of exactly three digits, which is why 3.5, 1.23 and 12.3456
  // are no numbers here.
  const char* notNumbers[] = {"", "  ", "abc", "1a", "3.5", "1.23", "12.3456", ",", "-", "1,2,3", "1 2"};
  for (const char* text : notNumbers) {
    EXPECT_EQ(typedInt32(text).error, forms::NumberError::NotANumber) << text;
    EXPECT_FALSE(typedInt16(text)) << text;
  }
  EXPECT_EQ(typedInt16("32768").error, forms::NumberError::OutOfRange);
  EXPECT_EQ(typedInt16("32767,5").error, forms::NumberError::OutOfRange);  // rounds to 32768
  EXPECT_EQ(typedInt16("-32769").error, forms::NumberError::OutOfRange);
  // Well formed, and 34000 is fine for typedInt32, but it is past 32767.
  EXPECT_EQ(typedInt16("34.000").error, forms::NumberError::OutOfRange);
  // Twenty digits exceed even 64 bits, and must still come back as out of range.
  EXPECT_EQ(typedInt32("99999999999999999999").error, forms::NumberError::OutOfRange);
  EXPECT_EQ(typedInt32("2147483648").error, forms::NumberError::OutOfRange);
}

}  // namespace
