// Money of four decimals: Italian typing, exact percentages, range checks.
#include <gtest/gtest.h>

#include <string>

#include "common/currency.h"

using common::Currency;
using common::formatCurrency;
using common::parseCurrency;
using forms::NumberError;

namespace {

// Checks money held as a signed 64-bit count of ten-thousandths: reading typed text, writing it
// back, taking a floored percentage and subtracting. Amounts enter as text or as raw units, and
// results are compared as units or as written text. The percentage test states its cases through
// the parser and the writer, so a fault in either shows there too.
Currency units(std::int64_t u) { return Currency::fromUnits(u); }
// The negative end reaches one unit further than the positive one, so kMin negated has no value in
// range.
const Currency kMax = units(INT64_MAX), kMin = units(INT64_MIN);

TEST(Currency, ReadsTypedAmountsTheItalianWay) {
  struct Case {
    const char* typed;
    std::int64_t units;
  };
  // One whole is 10000 units, so 12,5 gives 12 * 10000 + 5000 = 125000. The digits before the
  // comma or those after it may be left out, though not both.
  const Case cases[] = {
      {"50", 500000},          {"  50 ", 500000},       {"+7", 70000},           {"-3", -30000},
      {"12,5", 125000},        {",5", 5000},            {"12,", 120000},         {"0,0001", 1},
      {"1.250,75", 12507500},  {"1.000.000", 10000000000}, {"007", 70000},       {"-0", 0},
      {"12,50000", 125000},    {"0,000100", 1},  // zeros past the fourth decimal change nothing
      {"922337203685477,5807", INT64_MAX},              {"-922337203685477,5808", INT64_MIN},
  };
  for (const Case& c : cases) {
    const auto p = parseCurrency(c.typed);
    // Stops here on a refusal, before the value of a failed parse is compared.
    ASSERT_TRUE(p.ok()) << c.typed;
    EXPECT_EQ(p.value.units(), c.units) << c.typed;
  }
}

TEST(Currency, RefusesWhatIsNoAmount) {
  // Points only group thousands in threes, so 12.5 and 1.50 are refused rather than taken for
  // decimals.
  for (const char* typed : {"", "   ", "-", "abc", "12.5", "1.50", "1,2,3", "12a", "1 000", "1e3", ",", "1..000",
                            ".100", "1.000,5.0",
                            // a fifth decimal that counts would be lost
                            "0,00005", "100,00005", "-0,00015", "0,000051"})
    EXPECT_EQ(parseCurrency(typed).error, NumberError::NotANumber) << '"' << typed << '"';
  // The first two lie one unit past each end. They are well formed, hence the separate error.
  for (const char* typed : {"922337203685477,5808", "-922337203685477,5809", "99999999999999999999999999999"})
    EXPECT_EQ(parseCurrency(typed).error, NumberError::OutOfRange) << typed;
}

TEST(Currency, WritesAmountsAsPlainText) {
  struct Case {
    std::int64_t units;
    const char* shown;
  };
  // Written text has no thousands points and no trailing zeros: 12345678 units become 1234,5678.
  const Case cases[] = {{0, "0"},          {450000, "45"},       {-30000, "-3"},
                        {125000, "12,5"},  {1, "0,0001"},        {-5000, "-0,5"},
                        {12345678, "1234,5678"}, {INT64_MAX, "922337203685477,5807"},
                        {INT64_MIN, "-922337203685477,5808"}};
  for (const Case& c : cases) EXPECT_EQ(formatCurrency(units(c.units)), c.shown);
}

TEST(Currency, TakesWholePercentagesWithTheFloorAfterTheDivision) {
  struct Case {
    const char *amount, *percent, *taken;
  };
  // The floor goes towards minus infinity: -25% of 10 is -2,5 and gives -3, while 15% of 45 is
  // 6,75 and gives 6. In the last row the product of the two unit counts is far beyond 64 bits
  // although the result fits.
  const Case cases[] = {
      {"50", "10", "5"},  {"45", "15", "6"},   {"30", "25", "7"},    {"23", "20", "4"},
      {"0,5", "100", "0"}, {"1000", "33,3", "333"},  // exact where binary fractions would give 332
      {"10", "-25", "-3"}, {"-10", "25", "-3"}, {"29", "10", "2"},  {"0", "50", "0"},
      {"100", "0,01", "0"}, {"922337203685477", "100", "922337203685477"},
  };
  for (const Case& c : cases) {
    const auto taken = common::floorPercentOf(parseCurrency(c.amount).value, parseCurrency(c.percent).value);
    // An empty answer means out of range and must not be dereferenced below.
    ASSERT_TRUE(taken) << c.amount << " x " << c.percent;
    EXPECT_EQ(formatCurrency(*taken), c.taken) << c.amount << " x " << c.percent;
    EXPECT_EQ(taken->units() % Currency::kScale, 0);
  }
  EXPECT_FALSE(common::floorPercentOf(kMax, parseCurrency("101").value));
  EXPECT_FALSE(common::floorPercentOf(kMin, parseCurrency("-101").value));
  // The floor brings the lowest amount taken whole, negated, back into range.
  EXPECT_EQ(formatCurrency(*common::floorPercentOf(kMin, parseCurrency("-100").value)), "922337203685477");
}

TEST(Currency, DifferencesStayInRange) {
  EXPECT_EQ(common::subtract(units(5), units(7))->units(), -2);
  EXPECT_EQ(common::subtract(kMax, units(1))->units(), INT64_MAX - 1);
  EXPECT_FALSE(common::subtract(kMax, units(-1)));
  EXPECT_FALSE(common::subtract(kMin, units(1)));
  // Zero minus the lowest amount would be INT64_MAX + 1 units.
  EXPECT_FALSE(common::subtract(units(0), kMin));
  EXPECT_LT(units(9999), units(Currency::kScale));
}

}  // namespace
