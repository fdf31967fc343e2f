// The roulette window's rules: the spin record, the grid cells, the paint
// by property and the overdue rankings, with no window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/roulette/rankings.h"
#include "games/roulette/wheel.h"

namespace {

using namespace games::roulette;

// Plays the spins, oldest first, on a freshly emptied record. Each must be accepted, so a list
// longer than kMaxSpins fails the calling test. The check is an EXPECT because an ASSERT cannot be
// used in a function that returns a value.
RouletteVars afterSpins(const std::vector<int>& spins) {
  RouletteVars v;
  emptyRecord(v);
  for (int n : spins) EXPECT_TRUE(recordSpin(v, n));
  return v;
}

// The numbers written by a ranking of runs, pass after pass.
std::vector<int> runRow(const RouletteVars& v, int m) {
  // Spells each ranked start out as its m consecutive numbers. Asking for 12 / m runs keeps the
  // row at twelve numbers for the sizes used here: m = 3 gives 4 runs of 3. Runs may overlap, so a
  // number can appear more than once.
  std::vector<int> row;
  for (const auto& start : rankRuns(v, m, 12 / m))
    for (int i = 0; i < m; ++i) row.push_back(start.value() + i);
  return row;
}

TEST(RouletteRecord, EmptyingSetsTheBlackNumbersAndLeavesTheUnusedEntries) {
  RouletteVars v;
  // The 9s go into entries the record does not use: entry 0 of the history, and entries past 36 of
  // the arrays kept by number. They must survive the emptying.
  v.SpinHistory[0] = 9;
  v.HitCount[40] = 9;
  v.NumberDelay[90] = 9;
  v.SpinCount = 12;
  // The last slot of the history, far beyond the 12 spins counted above: emptying must clear the
  // whole history and not stop at SpinCount.
  v.SpinHistory[11000] = 4;
  emptyRecord(v);
  EXPECT_EQ(v.SpinCount, 0);
  EXPECT_EQ(v.SpinHistory[11000], 0);
  EXPECT_EQ(v.SpinHistory[0], 9);
  EXPECT_EQ(v.HitCount[40], 9);
  EXPECT_EQ(v.NumberDelay[90], 9);
  const std::vector<int> black = {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};
  // The list is held from entry 1, so the 18 black numbers fill entries 1 to 18.
  for (std::size_t k = 0; k < black.size(); ++k) EXPECT_EQ(v.BlackNumbers[k + 1], black[k]);
  EXPECT_EQ(v.BlackNumbers[19], 0);
  // Entry 19 holds 0, so a lookup that ran past the 18 black numbers would take zero for black.
  EXPECT_FALSE(isBlack(v, 0));
}

// A delay is the number of spins since a number last came out. In 7, 8, 7 the last spin puts 7
// back to 0 and moves 8 on to 1.
TEST(RouletteRecord, HitsAndDelaysFollowTheSpins) {
  const RouletteVars v = afterSpins({7, 8, 7});
  EXPECT_EQ(v.SpinCount, 3);
  EXPECT_EQ(v.SpinHistory[1], 7);
  EXPECT_EQ(v.SpinHistory[2], 8);
  EXPECT_EQ(v.SpinHistory[3], 7);
  EXPECT_EQ(v.HitCount[7], 2);
  EXPECT_EQ(v.HitCount[8], 1);
  EXPECT_EQ(v.NumberDelay[7], 0);
  EXPECT_EQ(v.NumberDelay[8], 1);
  // A number never drawn has a delay equal to the spin count, here 3.
  for (int n : {0, 1, 9, 36}) {
    EXPECT_EQ(v.NumberDelay[static_cast<std::size_t>(n)], 3) << n;
    EXPECT_EQ(v.HitCount[static_cast<std::size_t>(n)], 0) << n;
  }
  // The record treats zero like the other numbers: it has its own hits and delay, and its spins
  // age the rest.
  const RouletteVars zeros = afterSpins({0, 0});
  EXPECT_EQ(zeros.HitCount[0], 2);
  EXPECT_EQ(zeros.NumberDelay[0], 0);
  EXPECT_EQ(zeros.NumberDelay[1], 2);
}

TEST(RouletteRecord, TheFullRecordRefusesTheNextSpinAndChangesNothing) {
  RouletteVars v;
  emptyRecord(v);
  // i % 37 keeps the spins within 0 to 36.
  for (int i = 1; i <= kMaxSpins; ++i) ASSERT_TRUE(recordSpin(v, i % 37));
  EXPECT_EQ(v.SpinCount, 11000);
  // 37 x 297 = 10989, so the last spin is an 11.
  EXPECT_EQ(v.SpinHistory[11000], 11000 % 37);
  int hits = 0;
  for (int n = 0; n <= 36; ++n) hits += v.HitCount[static_cast<std::size_t>(n)];
  EXPECT_EQ(hits, 11000);
  EXPECT_TRUE(recordIsFull(v));
  // A copy to compare with, as a refused spin must leave the count, hits, delays and history as
  // they were.
  const RouletteVars before = v;
  for (int n = 0; n <= 36; ++n) EXPECT_FALSE(recordSpin(v, n)) << n;
  EXPECT_EQ(v.SpinCount, before.SpinCount);
  EXPECT_EQ(v.HitCount, before.HitCount);
  EXPECT_EQ(v.NumberDelay, before.NumberDelay);
  EXPECT_EQ(v.SpinHistory, before.SpinHistory);
}

// The five looks come in a fixed order: colour, even or odd, half, dozen, column. The cases sit on
// both sides of each change, 12/13, 18/19 and 24/25, and on 10 and 11, which are both black. The
// column follows the remainder by 3: 10 gives 1A, 11 gives 2A, 12 gives 3A. Zero is even in
// arithmetic, yet shows "0" five times.
TEST(RouletteIndicators, EachNumberShowsItsFiveValuesAndZeroItsOwnLook) {
  const RouletteVars v = afterSpins({});
  struct Case {
    int n;
    std::array<const char*, 5> captions;
    std::array<forms::Colour, 5> backs;
  };
  const Case cases[] = {
      {1, {"Rosso", "Disp.", "1-18", "1-12", "1A"}, {0x000000FF, 0x00FF00FF, 0x000080FF, 0x0000C000, 0x000040C0}},
      {10, {"Nero", "Pari", "1-18", "1-12", "1A"}, {0x00000000, 0x0000FFFF, 0x000080FF, 0x0000C000, 0x000040C0}},
      {11, {"Nero", "Disp.", "1-18", "1-12", "2A"}, {0x00000000, 0x00FF00FF, 0x000080FF, 0x0000C000, 0x00008080}},
      {12, {"Rosso", "Pari", "1-18", "1-12", "3A"}, {0x000000FF, 0x0000FFFF, 0x000080FF, 0x0000C000, 0x00400000}},
      {13, {"Nero", "Disp.", "1-18", "13-24", "1A"}, {0x00000000, 0x00FF00FF, 0x000080FF, 0x00C00000, 0x000040C0}},
      {18, {"Rosso", "Pari", "1-18", "13-24", "3A"}, {0x000000FF, 0x0000FFFF, 0x000080FF, 0x00C00000, 0x00400000}},
      {19, {"Rosso", "Disp.", "19-36", "13-24", "1A"}, {0x000000FF, 0x00FF00FF, 0x00FF8080, 0x00C00000, 0x000040C0}},
      {24, {"Nero", "Pari", "19-36", "13-24", "3A"}, {0x00000000, 0x0000FFFF, 0x00FF8080, 0x00C00000, 0x00400000}},
      {25, {"Rosso", "Disp.", "19-36", "25-36", "1A"}, {0x000000FF, 0x00FF00FF, 0x00FF8080, 0x00800080, 0x000040C0}},
      {29, {"Nero", "Disp.", "19-36", "25-36", "2A"}, {0x00000000, 0x00FF00FF, 0x00FF8080, 0x00800080, 0x00008080}},
      {36, {"Rosso", "Pari", "19-36", "25-36", "3A"}, {0x000000FF, 0x0000FFFF, 0x00FF8080, 0x00800080, 0x00400000}},
      {0, {"0", "0", "0", "0", "0"}, {0x0000C000, 0x0000C000, 0x0000C000, 0x0000C000, 0x0000C000}},
  };
  for (const Case& c : cases) {
    const auto looks = indicatorsFor(v, c.n);
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_STREQ(looks[k].caption, c.captions[k]) << c.n << " " << k;
      EXPECT_EQ(looks[k].back, c.backs[k]) << c.n << " " << k;
    }
  }
}

TEST(RouletteGrids, EachCellShowsTheLastSpinsOldestFirst) {
  struct Case {
    int count, cells, cell, spin;
  };
  // Until the grid is full, cell i shows spin i, and 0 means nothing to show. After that the grid
  // slides along: the spin is count - cells + cell, so 9 spins in 8 cells put 9 - 8 + 1 = 2 in the
  // first cell. Cells 0 and 9 of an 8-cell grid lie outside it and give 0.
  const Case cases[] = {
      {1, 8, 1, 1},   {1, 8, 2, 0},   {5, 8, 5, 5},   {5, 8, 6, 0},   {8, 8, 8, 8},    {9, 8, 1, 2},
      {9, 8, 8, 9},   {9, 15, 9, 9},  {9, 15, 10, 0}, {80, 80, 80, 80}, {81, 80, 1, 2}, {81, 80, 80, 81},
      {80, 8, 1, 73}, {11000, 80, 80, 11000}, {11000, 8, 1, 10993}, {3, 8, 0, 0},   {3, 8, 9, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(spinShownIn(c.count, c.cells, c.cell), c.spin) << c.count << " " << c.cells << " " << c.cell;
}

TEST(RouletteGrids, TheArrowIsTheDiagonalTheLastColumnAndTheLastRow) {
  // The sides run from 3 to 9, and each grid lacks its bottom right corner, where the three lines
  // would meet. With side 3 the cells are 1 to 8: the diagonal gives 1 and 5, the last column 3
  // and 6, the last row 7 and 8.
  const std::vector<std::vector<int>> arrows = {
      {1, 3, 5, 6, 7, 8},
      {1, 4, 6, 8, 11, 12, 13, 14, 15},
      {1, 5, 7, 10, 13, 15, 19, 20, 21, 22, 23, 24},
      {1, 6, 8, 12, 15, 18, 22, 24, 29, 30, 31, 32, 33, 34, 35},
      {1, 7, 9, 14, 17, 21, 25, 28, 33, 35, 41, 42, 43, 44, 45, 46, 47, 48},
      {1, 8, 10, 16, 19, 24, 28, 32, 37, 40, 46, 48, 55, 56, 57, 58, 59, 60, 61, 62, 63},
      {1, 9, 11, 18, 21, 27, 31, 36, 41, 45, 51, 54, 61, 63, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80},
  };
  int off = 0;
  for (int k = 1; k <= kGrids; ++k) {
    std::vector<int> got;
    for (int i = 1; i <= gridCells(k); ++i) {
      if (isArrowCell(gridSide(k), i)) got.push_back(i);
      else ++off;
    }
    EXPECT_EQ(got, arrows[static_cast<std::size_t>(k - 1)]) << "grid " << k;
  }
  // The grids have 8 + 15 + 24 + 35 + 48 + 63 + 80 = 273 cells, of which 105 are in the arrows,
  // leaving 168.
  EXPECT_EQ(off, 168);
}

TEST(RoulettePaint, EachButtonColoursByItsPropertyAndSkipsEmptyAndZero) {
  RouletteVars v;
  emptyRecord(v);
  // The text colour expected for both red and black and for the second and third dozens; the first
  // dozen keeps 0.
  constexpr forms::Colour hl = 0x8000000E;
  struct Case {
    Paint paint;
    const char* caption;
    forms::Colour back, fore;
  };
  const Case cases[] = {
      {Paint::RedBlack, "1", 0x000000FF, hl},   {Paint::RedBlack, "10", 0x00000000, hl},
      {Paint::RedBlack, "11", 0x00000000, hl},  {Paint::RedBlack, "18", 0x000000FF, hl},
      {Paint::RedBlack, "19", 0x000000FF, hl},  {Paint::RedBlack, "29", 0x00000000, hl},
      {Paint::RedBlack, "36", 0x000000FF, hl},  {Paint::EvenOdd, "36", 0x0000FFFF, 0},
      {Paint::EvenOdd, "35", 0x00FF00FF, 0},    {Paint::Half, "18", 0x000080FF, 0},
      {Paint::Half, "19", 0x00FF8080, 0},       {Paint::Dozen, "12", 0x0000C000, 0},
      {Paint::Dozen, "13", 0x00C00000, hl},     {Paint::Dozen, "24", 0x00C00000, hl},
      {Paint::Dozen, "25", 0x00800080, hl},     {Paint::Column, "34", 0x000040C0, 0},
      {Paint::Column, "35", 0x00008080, 0x00FFFFFF}, {Paint::Column, "36", 0x00400000, 0x00FFFFFF},
      {Paint::Column, "1", 0x000040C0, 0},
  };
  for (const Case& c : cases) {
    const auto got = paintFor(v, c.paint, c.caption);
    ASSERT_TRUE(got) << c.caption;
    EXPECT_EQ(got->back, c.back) << c.caption;
    EXPECT_EQ(got->fore, c.fore) << c.caption;
  }
  // An empty cell and a zero give no paint at all, whichever property is asked for.
  for (Paint p : {Paint::RedBlack, Paint::EvenOdd, Paint::Half, Paint::Dozen, Paint::Column}) {
    EXPECT_FALSE(paintFor(v, p, ""));
    EXPECT_FALSE(paintFor(v, p, "0"));
  }
}

// A number scores 1000 plus its delay less its hits, and a run scores the sum of its numbers.
// After 5, 17, 0, 33, 5 the number 5 has delay 0 and 2 hits, so 998; 17 has delay 3 and 1 hit, so
// 1002; a number never drawn has 1005. Equal sums go to the lower start: for m = 12 the runs from
// 18 to 21 all miss the drawn numbers, and 18 wins.
TEST(RouletteRankings, RunsRankByOverdueScoreWithTiesToTheLowerStart) {
  struct Case {
    int m;
    std::vector<int> none, after;  // no spin; after 5, 17, 0, 33, 5
  };
  const Case cases[] = {
      {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}},
      {2, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}, {1, 2, 2, 3, 3, 4, 6, 7, 7, 8, 8, 9}},
      {3, {0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5}, {1, 2, 3, 2, 3, 4, 6, 7, 8, 7, 8, 9}},
      {4, {0, 1, 2, 3, 1, 2, 3, 4, 2, 3, 4, 5}, {1, 2, 3, 4, 6, 7, 8, 9, 7, 8, 9, 10}},
      {6, {0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6}, {6, 7, 8, 9, 10, 11, 7, 8, 9, 10, 11, 12}},
      {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
  };
  const RouletteVars none = afterSpins({});
  const RouletteVars five = afterSpins({5, 17, 0, 33, 5});
  const auto scores = overdueScores(five);
  EXPECT_EQ(scores[5], 998);
  EXPECT_EQ(scores[33], 1000);
  EXPECT_EQ(scores[0], 1001);
  EXPECT_EQ(scores[17], 1002);
  EXPECT_EQ(scores[36], 1005);
  for (const Case& c : cases) {
    EXPECT_EQ(runRow(none, c.m), c.none) << "m " << c.m;
    EXPECT_EQ(runRow(five, c.m), c.after) << "m " << c.m;
  }
  // Hits weigh: 8 ranks above 7 although 7 has been absent longer.
  const auto row = runRow(afterSpins({7, 7, 7, 8}), 1);
  // After these four spins 8 scores 999 and 7 scores 998, while each number not drawn scores 1004,
  // so neither is among the first ten.
  EXPECT_EQ(std::vector<int>(row.begin(), row.begin() + 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9, 10, 11}));
  EXPECT_EQ(overdueScores(afterSpins({7, 7, 7, 8}))[8], 999);
}

TEST(RouletteRankings, AScoreOfZeroOrLessNeverRanks) {
  std::vector<int> spins(1001, 0);
  const auto row = runRow(afterSpins(spins), 1);
  // 1000 + 0 - 1001 = -1, while the numbers never drawn stand at 2001.
  EXPECT_EQ(overdueScores(afterSpins(spins))[0], -1);
  EXPECT_EQ(row, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Streets are the twelve rows of three from 1 and sixlines the six blocks of six from 1, without
// overlap; zero belongs to none, so a lone zero leaves them all tied in table order. After 5, 17,
// 0, 33, 5 the delays of street 4 sum to 5 + 0 + 5 = 10, of street 31 to 11 and of street 16 to
// 13, against 15 for the others, which puts 16, 31 and 4 last.
TEST(RouletteRankings, StreetsAndSixlinesRankByDelayAlone) {
  struct Case {
    std::vector<int> spins;
    std::array<int, 12> streets;
    std::array<int, 6> sixlines;
  };
  const Case cases[] = {
      {{}, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}, {1, 7, 13, 19, 25, 31}},
      {{5}, {1, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 4}, {7, 13, 19, 25, 31, 1}},
      {{1, 1, 1}, {4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 1}, {7, 13, 19, 25, 31, 1}},
      {{0}, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}, {1, 7, 13, 19, 25, 31}},
      {{5, 17, 0, 33, 5}, {1, 7, 10, 13, 19, 22, 25, 28, 34, 16, 31, 4}, {7, 19, 25, 13, 31, 1}},
  };
  for (const Case& c : cases) {
    const RouletteVars v = afterSpins(c.spins);
    EXPECT_EQ(rankStreets(v), c.streets) << c.spins.size();
    EXPECT_EQ(rankSixlines(v), c.sixlines) << c.spins.size();
  }
}

// 10999 zeros and a 36 fill the record: the runs of 1..35 sum far past
// 32767 and still rank first.
TEST(RouletteRankings, SumsPastSixteenBitsStayExactUpToTheFullRecord) {
  std::vector<int> spins(10999, 0);
  spins.push_back(36);
  const RouletteVars v = afterSpins(spins);
  EXPECT_EQ(v.SpinCount, kMaxSpins);
  // Absent for all 11000 spins and never hit: 1000 + 11000 - 0.
  EXPECT_EQ(overdueScores(v)[1], 12000);
  // The run 1, 2, 3 sums 36000, which would wrap to -29536 in 16 bits and so drop out of the
  // ranking. Zero scores 1000 + 1 - 10999 = -9998, which is why no run starts from it.
  EXPECT_EQ(runRow(v, 3), (std::vector<int>{1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6}));
  EXPECT_EQ(runRow(v, 6), (std::vector<int>{1, 2, 3, 4, 5, 6, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(runRow(v, 12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(rankStreets(v), (std::array<int, 12>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}));
  EXPECT_EQ(rankSixlines(v), (std::array<int, 6>{1, 7, 13, 19, 25, 31}));
  // Absent all along but for the last spin, 1..35 weigh 12000 each: the
  // street of 34, 35, 36 sums 25000 and the rest 36000.
  std::vector<int> late(10999, 0);
  late.push_back(1);
  // Here the expected order differs from table order: the street holding the last spin must move
  // from first place to last.
  EXPECT_EQ(rankStreets(afterSpins(late)), (std::array<int, 12>{4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 1}));
}

}  // namespace
