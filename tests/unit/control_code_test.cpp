// The control code helper: rounding at 5 decimals, halves to even, the
// integer part, the fraction, and the code in plain digits.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "common/control_code.h"

namespace {

struct Case {
  std::int16_t sum;
  double divisor;
  std::int16_t integerPart;
  const char* code;
};

TEST(ControlCode, WorkedCases) {
  const Case cases[] = {
      {7500, 3.17, 2365, "93060"},           // twelve trials at 500, three of them added again
      {4500, 3.17, 1419, "55836"},           // the three added trials at 0, all others at 500
      {0, 3.17, 0, "0"},
      {20, 3.17, 6, "30915"},                // 30914.999999999996 before it is written
      {1, 1 / 0.999996, 1, "0"},             // a fraction of 0.999995 or more rounds up to the next whole
      {5, 5 / 4.9999953, 5, "0"},
      {1, 1 / 0.999994, 0, "99999"},         // just below: the largest code
      {1, 1 / 0.0042, 0, "420"},             // fewer than five digits, no leading zeros
      {1, 1 / 0.00007, 0, "7"},              // 6.999999999999999 before it is written
      {3, 2.5, 1, "20000"},                  // trailing zeros of the fraction stay in the code
  };
  for (const Case& c : cases) {
    const auto code = common::controlCodeOf(c.sum, c.divisor);
    EXPECT_EQ(code.text, c.code) << c.sum << " / " << c.divisor;
    EXPECT_EQ(code.integerPart, c.integerPart) << c.sum << " / " << c.divisor;
    EXPECT_EQ(code.sum, c.sum);
  }
}

TEST(ControlCode, TheRecipeAddsTheChosenScoresToTheTotal) {
  const common::ControlCodeRecipe recipe{3.17, {3, 7, 11}};
  std::array<std::int16_t, 12> scores{};
  scores.fill(500);
  EXPECT_EQ(common::controlCode(recipe, 6000, scores)->text, "93060");
  EXPECT_EQ(common::controlCode(recipe, 6000, scores)->sum, 7500);

  scores = {1, 2, 30, 4, 5, 6, 700, 8, 9, 10, 1100, 12};
  const auto code = common::controlCode(recipe, 100, scores);
  ASSERT_TRUE(code);
  EXPECT_EQ(code->sum, 100 + 30 + 700 + 1100);
  EXPECT_EQ(code->text, common::controlCodeOf(1930, 3.17).text);
}

TEST(ControlCode, ASumBeyond16BitsGivesNoCode) {
  const common::ControlCodeRecipe recipe{1.5, {1, 2}};
  const std::array<std::int16_t, 2> high{32000, 700};
  EXPECT_FALSE(common::controlCode(recipe, 100, high));
  const std::array<std::int16_t, 2> low{-32000, -700};
  EXPECT_FALSE(common::controlCode(recipe, -100, low));
  const std::array<std::int16_t, 2> fits{32000, 667};
  EXPECT_TRUE(common::controlCode(recipe, 100, fits));
}

TEST(ControlCode, AMisdeclaredRecipeIsAProgrammingError) {
  const std::array<std::int16_t, 12> scores{};
  EXPECT_THROW(common::controlCode({3.17, {13}}, 0, scores), std::logic_error);
  EXPECT_THROW(common::controlCode({3.17, {0}}, 0, scores), std::logic_error);
  EXPECT_THROW(common::controlCodeOf(100, 0.5), std::logic_error);
}

}  // namespace
