// The eight rankings over a span of days and the placing of the stocks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "markets/stock/ranking.h"

namespace {

using namespace markets::stock;

// A grid with every code `fill` and the given codes of stock s from day
// `from` on.
Grid gridWith(int fill, std::initializer_list<std::tuple<int, int, std::vector<int>>> rows = {}) {
  // Value-initialised, so element 0, which no cell uses, stays 0; the fill starts at 1 because
  // cells count from 1.
  Grid g{};
  for (int c = 1; c <= kCells; ++c) g[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(fill);
  // Codes run on from day `from` over the fill, and a later row overwrites an earlier one. Nothing
  // checks that they end by day 35, so a caller must keep from + size - 1 within the days.
  for (const auto& [s, from, codes] : rows)
    for (std::size_t i = 0; i < codes.size(); ++i)
      g[static_cast<std::size_t>(cellOf(s, from + static_cast<int>(i)))] = static_cast<std::int16_t>(codes[i]);
  return g;
}

TEST(StockRanking, EachStatisticOverTheSpan) {
  struct Case {
    const char* what;
    Ranking ranking;
    int fill;
    std::vector<int> codes;  // stock 1 from day 1
    int first, last, chosen;
    std::int32_t score;
  };
  // Worked on these seven codes: 9+5+0+1+6+4+7 = 32. Three are in 6..9 (9, 6, 7) and two in 1..4
  // (1, 4). The balance adds the 5 to the rises, 4 - 2 = 2, and 0 counts on neither side.
  const std::vector<int> mixed = {9, 5, 0, 1, 6, 4, 7};
  const Case cases[] = {
      {"sum", Ranking::Sum, 0, mixed, 1, 35, 0, 32},
      {"sum over 2..4", Ranking::Sum, 0, mixed, 2, 4, 0, 6},
      {"all nines", Ranking::Sum, 9, {}, 1, 35, 0, 315},
      {"positives: 6..9 only", Ranking::Positives, 0, mixed, 1, 35, 0, 3},
      {"negatives: 1..4 only", Ranking::Negatives, 0, mixed, 1, 35, 0, 2},
      {"balance: 5 counts as a rise", Ranking::Balance, 0, mixed, 1, 35, 0, 2},
      {"balance 20 falls 15 rises", Ranking::Balance, 2, {7, 7, 7, 7, 7, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9}, 1, 35, 0, -5},
      {"chosen code 5", Ranking::ChosenCode, 5, {}, 1, 35, 5, 35},
      {"chosen code 9", Ranking::ChosenCode, 0, mixed, 1, 35, 9, 1},
      {"passages 7-3 and 0-8", Ranking::Passages, 5, {7, 3, 5, 0, 8}, 1, 35, 0, 2},
      {"7 5 3 gives none", Ranking::Passages, 5, {7, 5, 3}, 1, 35, 0, 0},
      {"pair reaching past the span", Ranking::Passages, 5, {5, 5, 5, 5, 5, 5, 5, 5, 5, 7, 2}, 1, 10, 0, 1},
      {"day 35 starts no pair", Ranking::Passages, 5, {}, 35, 35, 0, 0},
      {"positive run 6 0 9", Ranking::PositiveRun, 0, {6, 0, 9}, 1, 35, 0, 1},
      {"positive run to the end", Ranking::PositiveRun, 0, {6, 7, 0, 9, 9, 9}, 1, 6, 0, 3},
      {"negative run 2 0 3", Ranking::NegativeRun, 0, {2, 0, 3}, 1, 35, 0, 2},
      {"negative run 2 5 3", Ranking::NegativeRun, 0, {2, 5, 3}, 1, 35, 0, 1},
      {"last above 35 counts as 35", Ranking::Sum, 1, {}, 1, 50, 0, 35},
      {"first above last: empty span", Ranking::Sum, 9, {}, 20, 10, 0, 0},
      {"first above 35: empty span", Ranking::Sum, 9, {}, 36, 50, 0, 0},
  };
  // In the run cases a 0 is passed over by a negative run, so 2 0 3 gives 2, while it ends a
  // positive one, so 6 0 9 gives 1. A 5 ends a negative run.
  for (const Case& k : cases) {
    // With empty codes this row writes nothing, and the whole grid keeps the fill.
    const Grid g = gridWith(k.fill, {{1, 1, k.codes}});
    EXPECT_EQ(scoreStocks(g, k.ranking, k.first, k.last, k.chosen)[1], k.score) << k.what;
  }
}

TEST(StockRanking, AllFivesGiveTheirScoresAndStockOrder) {
  const Grid g = gridWith(5);
  // 35 days of 5 sum to 175 and balance to 35, since 5 counts as a rise there, yet 5 is outside
  // both 6..9 and 1..4.
  const std::pair<Ranking, std::int32_t> cases[] = {
      {Ranking::Sum, 175},     {Ranking::Balance, 35},     {Ranking::Positives, 0},   {Ranking::Negatives, 0},
      {Ranking::Passages, 0},  {Ranking::PositiveRun, 0},  {Ranking::NegativeRun, 0},
  };
  for (const auto& [r, score] : cases) {
    const auto placed = rankStocks(scoreStocks(g, r, 1, 35), sentinelOf(r));
    // Stops the test before the loop indexes rows that may not exist.
    ASSERT_EQ(placed.size(), 30u);
    for (int row = 0; row < 30; ++row) {
      EXPECT_EQ(placed[static_cast<std::size_t>(row)].stock, row + 1);
      EXPECT_EQ(placed[static_cast<std::size_t>(row)].score, score);
    }
  }
}

TEST(StockRanking, HighestFirstTiesToTheLowerStock) {
  // Stocks 3 and 7 reach 33 + 18 = 51, stock 20 reaches 34 + 9 = 43, and the others stay at 35.
  // Stock 7 is given before 3, so the expected order cannot come from the order of the rows.
  const Grid g = gridWith(1, {{7, 1, {9, 9}}, {3, 1, {9, 9}}, {20, 1, {9}}});
  const auto placed = rankStocks(scoreStocks(g, Ranking::Sum, 1, 35), -1);
  ASSERT_EQ(placed.size(), 30u);
  EXPECT_EQ(placed[0].stock, 3);
  EXPECT_EQ(placed[0].score, 51);
  EXPECT_EQ(placed[1].stock, 7);
  EXPECT_EQ(placed[2].stock, 20);
  EXPECT_EQ(placed[2].score, 43);
  EXPECT_EQ(placed[3].stock, 1);
  EXPECT_EQ(placed[29].stock, 30);
}

TEST(StockRanking, ScoresAtOrBelowTheSentinelAreNeverPlaced) {
  // Stored codes may be any 16-bit value; sums no longer fit 16 bits.
  Grid g = gridWith(0, {{2, 1, {-1}}, {4, 1, {-5}}});
  // 35 * 32767 = 1146845, which needs the 32-bit score.
  for (int d = 1; d <= kDays; ++d) g[static_cast<std::size_t>(cellOf(9, d))] = 32767;
  const auto scores = scoreStocks(g, Ranking::Sum, 1, 35);
  EXPECT_EQ(scores[9], 35 * 32767);
  const auto placed = rankStocks(scores, -1);
  // Stock 2 sums to -1, equal to the sentinel, and stock 4 to -5, below it: both drop out and 30 -
  // 2 = 28 are left.
  ASSERT_EQ(placed.size(), 28u);
  EXPECT_EQ(placed[0].stock, 9);
  for (const Placed& p : placed) EXPECT_TRUE(p.stock != 2 && p.stock != 4);
  // A balance goes down to -35 when all 35 days fall, so a sentinel of -1 would drop stocks that
  // this one keeps.
  EXPECT_EQ(sentinelOf(Ranking::Balance), -1000);
}

}  // namespace
