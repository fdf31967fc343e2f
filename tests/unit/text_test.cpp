/*
 * Checks how typed text becomes numbers and how numbers become captions, rounded values and
 * comparisons. Reading gives back an error kind beside the value, and the value counts only when
 * the error is None. Writing goes the other way and hides the noise of binary fractions, so what
 * is shown has no more digits than a double can vouch for. Each test calls plain functions with
 * fixed inputs, so no window, program run or order between the tests is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "forms/text.h"

using forms::NumberError;

// The value is compared only when error is None; the 0 in the failing rows is a filler.
struct Int16Case {
  const char* text;
  NumberError error;
  int value;
};

// Spaces around the number, a plus sign and leading zeros are accepted, but not a space inside. A
// number that is well formed but too large is OutOfRange, not NotANumber, even with twenty digits,
// which would not fit 64 bits either.
TEST(Text, ReadsSixteenBitWholeNumbers) {
  const Int16Case cases[] = {
      {"500", NumberError::None, 500},     {"  -12 ", NumberError::None, -12},
      {"+7", NumberError::None, 7},        {"007", NumberError::None, 7},
      {"32767", NumberError::None, 32767}, {"-32768", NumberError::None, -32768},
      {"32768", NumberError::OutOfRange, 0}, {"-32769", NumberError::OutOfRange, 0},
      {"99999999999999999999", NumberError::OutOfRange, 0},
      {"", NumberError::NotANumber, 0},    {"   ", NumberError::NotANumber, 0},
      {"-", NumberError::NotANumber, 0},   {"XXXXX", NumberError::NotANumber, 0},
      {"3.5", NumberError::NotANumber, 0}, {"1 2", NumberError::NotANumber, 0},
      {"12abc", NumberError::NotANumber, 0},
  };
  for (const auto& c : cases) {
    const auto r = forms::parseInt16(c.text);
    EXPECT_EQ(r.error, c.error) << '"' << c.text << '"';
    if (c.error == NumberError::None) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
}

TEST(Text, ReadsRealNumbersWithTheGivenDecimalMark) {
  EXPECT_DOUBLE_EQ(forms::parseDouble(" 12.5 ").value, 12.5);
  EXPECT_DOUBLE_EQ(forms::parseDouble("-0.25").value, -0.25);
  EXPECT_DOUBLE_EQ(forms::parseDouble(".5").value, 0.5);
  EXPECT_DOUBLE_EQ(forms::parseDouble("3,75", forms::DecimalMark::Comma).value, 3.75);
  // The mark not in use is refused rather than skipped as a thousands separator, so "3,75" cannot
  // turn into 375.
  EXPECT_FALSE(forms::parseDouble("3,75"));
  EXPECT_FALSE(forms::parseDouble("3.75", forms::DecimalMark::Comma));
  EXPECT_FALSE(forms::parseDouble("1.2.3"));
  EXPECT_FALSE(forms::parseDouble("."));
  EXPECT_FALSE(forms::parseDouble("1e5"));
  // 400 nines lie beyond the largest double, about 1.8e308, and must be reported instead of coming
  // back as infinity.
  EXPECT_EQ(forms::parseDouble(std::string(400, '9')).error, NumberError::OutOfRange);
}

TEST(Text, WritesNumbersAsPlainCaptions) {
  EXPECT_EQ(forms::formatInt(-1), "-1");
  EXPECT_EQ(forms::formatInt(6000), "6000");
  // At 15 significant digits this rounds to 12345. 1e15 below needs 16 digits and so switches to
  // the exponent form, with a sign and at least two exponent digits.
  EXPECT_EQ(forms::formatNumber(12344.999999999998), "12345");
  EXPECT_EQ(forms::formatNumber(420.0), "420");
  EXPECT_EQ(forms::formatNumber(0.0), "0");
  EXPECT_EQ(forms::formatNumber(-0.0), "0");
  EXPECT_EQ(forms::formatNumber(2.5), "2.5");
  EXPECT_EQ(forms::formatNumber(2.5, forms::DecimalMark::Comma), "2,5");
  EXPECT_EQ(forms::formatNumber(1e15), "1E+15");
  EXPECT_EQ(forms::formatNumber(1.5e-7), "1.5E-07");
}

// A tie goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The two cases at 5 places are not
// ties, and the second carries all the way up to 1.
TEST(Text, RoundsHalvesToEven) {
  EXPECT_DOUBLE_EQ(forms::roundHalfEven(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(forms::roundHalfEven(3.5, 0), 4.0);
  EXPECT_DOUBLE_EQ(forms::roundHalfEven(-2.5, 0), -2.0);
  EXPECT_DOUBLE_EQ(forms::roundHalfEven(1.234567, 5), 1.23457);
  EXPECT_DOUBLE_EQ(forms::roundHalfEven(0.999996, 5), 1.0);
}

// The precision decides how much difference is forgiven. 285.33f is really about 285.329987, so it
// equals 285.33 as a Single though not as an Exact number. The first two amounts differ by 900000,
// which a single could not tell apart, hence Exact for money.
TEST(Text, NumbersAreTheSameOnlyWithinTheirOwnPrecision) {
  using forms::Precision;
  struct Case {
    double a, b;
    Precision precision;
    bool same;
  };
  const Case cases[] = {
      {900000000000000, 900000000900000, Precision::Exact, false},  // money and whole numbers: every unit counts
      {900000000000000, 900000000000000, Precision::Exact, true},
      {0, 1e-10, Precision::Exact, false},
      {285.33, static_cast<double>(285.33f), Precision::Single, true},  // a single as written in the design
      {285.33, 285.34, Precision::Single, false},
      {5174.9016, static_cast<double>(5174.9016f), Precision::Single, true},
      {0.1 + 0.2, 0.3, Precision::Double, true},  // the 15 digits a double prints
      {0.3, 0.3000000000001, Precision::Double, false},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::sameNumber(c.a, c.b, c.precision), c.same) << c.a << " " << c.b;
}
