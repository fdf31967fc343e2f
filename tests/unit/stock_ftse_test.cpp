// The FTSE diary: day records, the file, the slot scores and the forecasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "markets/stock/ftse.h"
#include "stock_test_drive.h"

namespace {

using namespace markets::stock;
using stock_testing::TempDrive;
namespace fs = std::filesystem;

// Builds day records, tables and data files from short literals and holds the diary code to exact
// numbers. A record starts as nine slot codes and four prices, passes through dayRecord into a
// table, and from there goes to the file and back, or into slotScore and forecast. Codes, fields
// and positions count from 1, so element 0 of these arrays stays unused. Codes left out of a
// literal stay 0. The file tests work on a temporary drive, and their faulty files must leave the
// table empty.
SlotCodes slots(std::initializer_list<int> codes) {
  SlotCodes s{};
  int k = 1;
  for (int c : codes) s[static_cast<std::size_t>(k++)] = static_cast<std::int16_t>(c);
  return s;
}

// A table holding the given days at positions 1, 2, ...
FtseTable tableOf(std::initializer_list<DayRecord> days) {
  FtseTable t = emptyFtseTable();
  int p = 1;
  for (const DayRecord& d : days) t[static_cast<std::size_t>(p++)] = d;
  return t;
}

// Takes distances from a fixed open of 20000, with low counted downwards: high 41, low 11, diff
// -15 become the prices 20041, 19989 and 19985. dayRecord then stores 41, 11 and -15 again, so the
// forecast tests can compare with the arguments they passed.
DayRecord day(const SlotCodes& s, std::int32_t high, std::int32_t low, std::int32_t diff, int p) {
  DayRecord r = dayRecord(s, {20000, 20000 + high, 20000 - low, 20000 + diff}, p);
  return r;
}

// Fixes the record layout: fields 1 to 9 hold the slots, 10 the open, 11 high minus open, 12 open
// minus low, 13 close minus open and 14 the position. Field 12 is therefore positive for a low
// under the open, while field 13 keeps its sign: 19700 - 20000 = -300.
TEST(StockFtse, ADayKeepsItsSlotsAndPricesAsDifferencesFromTheOpen) {
  const SlotCodes s = slots({4, 3, 2, 1, 0, 4, 3, 2, 1});
  const DayRecord r = dayRecord(s, {20000, 20450, 19900, 19700}, 12);
  for (int k = 1; k <= kSlots; ++k) EXPECT_EQ(r[static_cast<std::size_t>(k)], s[static_cast<std::size_t>(k)]);
  EXPECT_EQ(r[10], 20000);
  EXPECT_EQ(r[11], 450);
  EXPECT_EQ(r[12], 100);
  EXPECT_EQ(r[13], -300);
  EXPECT_EQ(r[14], 12);
  const Prices back = pricesOf(r);
  EXPECT_EQ(back.open, 20000);
  EXPECT_EQ(back.high, 20450);
  EXPECT_EQ(back.low, 19900);
  EXPECT_EQ(back.close, 19700);
  // An index above 16 bits and a wide range stay exact.
  const DayRecord big = dayRecord(s, {34000, 999999, 1, 34000}, 1);
  // 999999 - 34000 = 965999 and 34000 - 1 = 33999, both past the 16-bit limit of 32767.
  EXPECT_EQ(big[11], 965999);
  EXPECT_EQ(big[12], 33999);
}

TEST(StockFtse, AnyPriceOf32BitsIsKeptWhileItsDifferenceFromTheOpenFits) {
  // Held in 64 bits so that hi + 1 and hi - lo below can be formed without overflow.
  constexpr std::int64_t lo = INT32_MIN, hi = INT32_MAX;
  struct Case {
    Prices prices;
    int beyond;
  };
  // The expected number names the first price whose difference does not fit 32 bits: 1 high, 2
  // low, 3 close, 0 none. An open of lo with a high of 0 needs 2147483648, one more than hi, hence
  // 1; with a close of -1 the difference is exactly hi and still fits.
  const Case cases[] = {
      {{0, 0, 0, 0}, 0},          {{-5, -2, -9, -7}, 0},      {{hi, hi, 0, hi}, 0},
      {{lo, lo, lo, -1}, 0},      {{lo, 0, lo, lo}, 1},       {{hi, hi, -1, hi}, 2},
      {{0, 0, 0, hi + 1}, 3},     {{lo, lo, lo, hi}, 3},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(priceBeyondReach(k.prices), k.beyond) << k.prices.open << " " << k.prices.close;
    // A price out of reach has no exact record, so only the fitting cases go through the round
    // trip.
    if (k.beyond != 0) continue;
    const Prices back = pricesOf(dayRecord(slots({}), k.prices, 1));
    EXPECT_EQ(back.open, k.prices.open);
    EXPECT_EQ(back.high, k.prices.high);
    EXPECT_EQ(back.low, k.prices.low);
    EXPECT_EQ(back.close, k.prices.close);
  }
  // A record no save writes still gives its prices back without overflow.
  DayRecord far{};
  // The high comes back as open plus field 11, which is 2 * hi, and the low as open minus field
  // 12, which is hi - lo. Both need 64-bit arithmetic.
  far[10] = INT32_MAX;
  far[11] = INT32_MAX;
  far[12] = INT32_MIN;
  EXPECT_EQ(pricesOf(far).high, 2 * hi);
  EXPECT_EQ(pricesOf(far).low, hi - lo);
}

class StockFtseFile : public TempDrive {};

TEST_F(StockFtseFile, TheDiaryRoundTripsWithPricesBeyondSixteenBits) {
  forms::DriveC drive(root);
  fs::create_directories(root / "Quendri");
  const DayRecord d1 = dayRecord(slots({4, 4, 3, 2, 1, 1, 2, 3, 4}), {34000, 34500, 33800, 33900}, 1);
  const FtseTable t = tableOf({});
  // The table itself is empty and const; the day to save is passed beside it with its position and
  // takes that place in the written lines.
  ASSERT_TRUE(ftseLines(t, 1, d1).save(drive, kFtseFile, {}).saved());
  const std::string text = bytes("Quendri/Ftse.dat");
  EXPECT_EQ(text.substr(0, 20), " 4 \r\n 4 \r\n 3 \r\n 2 \r\n");
  // Fields 10 to 14 of day 1, followed by the first 0 of day 2. A minus sign takes the place of
  // the leading blank.
  EXPECT_NE(text.find(" 34000 \r\n 500 \r\n 200 \r\n-100 \r\n 1 \r\n 0 \r\n"), std::string::npos);
  // The file has a fixed length: 5000 positions of 14 fields, one value to a line, however few
  // days are stored.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 70000);

  FtseTable back;
  const Loaded l = readFtse(drive, back);
  ASSERT_EQ(l.file.state, FileState::Ok) << l.message;
  EXPECT_EQ(back[1], d1);
  EXPECT_EQ(back[2], DayRecord{});
  EXPECT_EQ(storedDays(back), 1);
}

TEST_F(StockFtseFile, AFaultyDiaryLeavesAnEmptyTable) {
  forms::DriveC drive(root);
  std::string zeros;
  // Each line is five bytes long, which the replacements and the cut below rely on.
  for (int i = 0; i < kPositions * kFields; ++i) zeros += " 0 \r\n";
  struct Case {
    const char* what;
    std::string file;
    FileState state;
  };
  std::string slotBeyond16 = zeros;
  slotBeyond16.replace(0, 5, " 40000 \r\n");  // a slot code must fit 16 bits
  std::string word = zeros;
  // Byte 100 starts value 21, which is field 7 of day 2, so the fault lies beyond the first
  // record.
  word.replace(5 * 20, 5, "x\r\n");
  const Case cases[] = {
      {"missing", "", FileState::Missing},
      {"short", zeros.substr(0, zeros.size() - 5), FileState::Unreadable},
      {"slot beyond 16 bits", slotBeyond16, FileState::Unreadable},
      {"not a number", word, FileState::Unreadable},
  };
  for (const Case& k : cases) {
    fs::remove_all(root / "Quendri");
    if (!k.file.empty()) put("Quendri/Ftse.dat", k.file);
    // The table starts with a day in it, so storedDays can be 0 only if the failed read cleared
    // it.
    FtseTable t = tableOf({day(slots({1}), 1, 1, 1, 1)});
    const Loaded l = readFtse(drive, t);
    EXPECT_EQ(l.file.state, k.state) << k.what;
    EXPECT_NE(l.message.find(kFtseFile), std::string::npos) << k.what;
    EXPECT_EQ(storedDays(t), 0) << k.what;
    EXPECT_EQ(t.size(), 5001u);
  }
}

TEST(StockFtse, SlotScoresCountAllSlotsOrTheRunFromEitherEnd) {
  const SlotCodes current = slots({4, 3, 2, 1, 4, 3, 2, 1, 4});
  struct Case {
    SlotCodes stored;
    int all, opening, closing;
  };
  // In the fourth case slots 3 and 7 differ: seven agree in all, but the run from either end stops
  // after two.
  const Case cases[] = {
      {current, 9, 9, 9},
      {slots({1, 3, 2, 1, 4, 3, 2, 1, 4}), 8, 0, 8},
      {slots({4, 3, 2, 1, 4, 3, 2, 1, 1}), 8, 8, 0},
      {slots({4, 3, 0, 1, 4, 3, 0, 1, 4}), 7, 2, 2},
      {slots({}), 0, 0, 0},
  };
  for (const Case& k : cases) {
    const DayRecord r = dayRecord(k.stored, {1, 1, 1, 1}, 1);
    EXPECT_EQ(slotScore(Forecast::AllSlots, current, r), k.all);
    EXPECT_EQ(slotScore(Forecast::OpeningSlots, current, r), k.opening);
    EXPECT_EQ(slotScore(Forecast::ClosingSlots, current, r), k.closing);
  }
  // Slots never chosen agree with stored zeros only.
  EXPECT_EQ(slotScore(Forecast::AllSlots, slots({}), dayRecord(slots({}), {1, 1, 1, 1}, 1)), 9);
}

TEST(StockFtse, AForecastShowsTheLatestBestDayAndTheFloorOfTheMean) {
  const SlotCodes c = slots({4, 4, 4, 4, 4, 4, 4, 4, 4});
  // Days 1 and 3 agree on all nine slots; day 2 on none.
  const FtseTable t = tableOf({day(c, 30, 20, -10, 1), day(slots({1}), 99, 99, 99, 2), day(c, 41, 11, -15, 3)});
  const auto r = forecast(Forecast::AllSlots, t, 3, c);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->best, 9);
  EXPECT_EQ(r->bestDay, 3);
  EXPECT_EQ(r->days, 2);
  EXPECT_EQ(r->last, (std::array<std::int32_t, 3>{41, 11, -15}));
  EXPECT_EQ(r->average, (std::array<std::int64_t, 3>{35, 15, -13}));  // 71/2, 31/2, -25/2 floored

  // Nothing agrees: the last position wins, every day is averaged.
  const auto none = forecast(Forecast::OpeningSlots, t, 3, slots({2, 2}));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->best, 0);
  EXPECT_EQ(none->bestDay, 3);
  EXPECT_EQ(none->days, 3);
  EXPECT_EQ(none->average[2], (-10 + 99 - 15) / 3);

  // Positions past the count are not looked at.
  EXPECT_EQ(forecast(Forecast::AllSlots, t, 2, c)->bestDay, 1);
  // With no days to look at there is no forecast, so callers must test the result before reading
  // it.
  EXPECT_FALSE(forecast(Forecast::AllSlots, t, 0, c));
}

TEST(StockFtse, BarsGrowWithTheBestScore) {
  // Each point adds 213 to a base of 135, so a score of 0 still has a visible width and 9 gives
  // 135 + 9 * 213 = 2052.
  const int widths[] = {135, 348, 561, 774, 987, 1200, 1413, 1626, 1839, 2052};
  // The percentage is 100 * s / 9 rounded down: 8 gives 88, and 9 gives exactly 100.
  const int percents[] = {0, 11, 22, 33, 44, 55, 66, 77, 88, 100};
  for (int s = 0; s <= 9; ++s) {
    EXPECT_EQ(barWidth(s), widths[s]);
    EXPECT_EQ(barPercent(s), percents[s]);
  }
}

}  // namespace
