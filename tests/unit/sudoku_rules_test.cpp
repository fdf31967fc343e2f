// The sudoku's rules: cell places, the peer tests, the points of a
// placement, the hint draw, the generator and the control code.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "games/sudoku/rules.h"

namespace {

using namespace games::sudoku;

// Cells are numbered 1 to 81 along the rows, and rows, columns and boxes from 1. Cell 14, for
// example, is row 2, column 5, since 9 + 5 = 14, and lies in box 2. Each peer list is ascending
// and leaves out the cell itself, which is why it has eight entries.
struct PeerRow {
  int cell, row, column, box;
  std::array<int, 8> rowPeers, columnPeers, boxPeers;
};

// Board cells as the game's cell handlers were listed, one row each.
const PeerRow kPeerTable[] = {
    {1, 1, 1, 1, {2, 3, 4, 5, 6, 7, 8, 9}, {10, 19, 28, 37, 46, 55, 64, 73}, {2, 3, 10, 11, 12, 19, 20, 21}},
    {2, 1, 2, 1, {1, 3, 4, 5, 6, 7, 8, 9}, {11, 20, 29, 38, 47, 56, 65, 74}, {1, 3, 10, 11, 12, 19, 20, 21}},
    {3, 1, 3, 1, {1, 2, 4, 5, 6, 7, 8, 9}, {12, 21, 30, 39, 48, 57, 66, 75}, {1, 2, 10, 11, 12, 19, 20, 21}},
    {6, 1, 6, 2, {1, 2, 3, 4, 5, 7, 8, 9}, {15, 24, 33, 42, 51, 60, 69, 78}, {4, 5, 13, 14, 15, 22, 23, 24}},
    {10, 2, 1, 1, {11, 12, 13, 14, 15, 16, 17, 18}, {1, 19, 28, 37, 46, 55, 64, 73}, {1, 2, 3, 11, 12, 19, 20, 21}},
    {11, 2, 2, 1, {10, 12, 13, 14, 15, 16, 17, 18}, {2, 20, 29, 38, 47, 56, 65, 74}, {1, 2, 3, 10, 12, 19, 20, 21}},
    {12, 2, 3, 1, {10, 11, 13, 14, 15, 16, 17, 18}, {3, 21, 30, 39, 48, 57, 66, 75}, {1, 2, 3, 10, 11, 19, 20, 21}},
    {13, 2, 4, 2, {10, 11, 12, 14, 15, 16, 17, 18}, {4, 22, 31, 40, 49, 58, 67, 76}, {4, 5, 6, 14, 15, 22, 23, 24}},
    {14, 2, 5, 2, {10, 11, 12, 13, 15, 16, 17, 18}, {5, 23, 32, 41, 50, 59, 68, 77}, {4, 5, 6, 13, 15, 22, 23, 24}},
    {15, 2, 6, 2, {10, 11, 12, 13, 14, 16, 17, 18}, {6, 24, 33, 42, 51, 60, 69, 78}, {4, 5, 6, 13, 14, 22, 23, 24}},
    {16, 2, 7, 3, {10, 11, 12, 13, 14, 15, 17, 18}, {7, 25, 34, 43, 52, 61, 70, 79}, {7, 8, 9, 17, 18, 25, 26, 27}},
    {17, 2, 8, 3, {10, 11, 12, 13, 14, 15, 16, 18}, {8, 26, 35, 44, 53, 62, 71, 80}, {7, 8, 9, 16, 18, 25, 26, 27}},
    {18, 2, 9, 3, {10, 11, 12, 13, 14, 15, 16, 17}, {9, 27, 36, 45, 54, 63, 72, 81}, {7, 8, 9, 16, 17, 25, 26, 27}},
    {19, 3, 1, 1, {20, 21, 22, 23, 24, 25, 26, 27}, {1, 10, 28, 37, 46, 55, 64, 73}, {1, 2, 3, 10, 11, 12, 20, 21}},
    {20, 3, 2, 1, {19, 21, 22, 23, 24, 25, 26, 27}, {2, 11, 29, 38, 47, 56, 65, 74}, {1, 2, 3, 10, 11, 12, 19, 21}},
    {21, 3, 3, 1, {19, 20, 22, 23, 24, 25, 26, 27}, {3, 12, 30, 39, 48, 57, 66, 75}, {1, 2, 3, 10, 11, 12, 19, 20}},
    {22, 3, 4, 2, {19, 20, 21, 23, 24, 25, 26, 27}, {4, 13, 31, 40, 49, 58, 67, 76}, {4, 5, 6, 13, 14, 15, 23, 24}},
    {23, 3, 5, 2, {19, 20, 21, 22, 24, 25, 26, 27}, {5, 14, 32, 41, 50, 59, 68, 77}, {4, 5, 6, 13, 14, 15, 22, 24}},
    {24, 3, 6, 2, {19, 20, 21, 22, 23, 25, 26, 27}, {6, 15, 33, 42, 51, 60, 69, 78}, {4, 5, 6, 13, 14, 15, 22, 23}},
    {25, 3, 7, 3, {19, 20, 21, 22, 23, 24, 26, 27}, {7, 16, 34, 43, 52, 61, 70, 79}, {7, 8, 9, 16, 17, 18, 26, 27}},
    {26, 3, 8, 3, {19, 20, 21, 22, 23, 24, 25, 27}, {8, 17, 35, 44, 53, 62, 71, 80}, {7, 8, 9, 16, 17, 18, 25, 27}},
    {27, 3, 9, 3, {19, 20, 21, 22, 23, 24, 25, 26}, {9, 18, 36, 45, 54, 63, 72, 81}, {7, 8, 9, 16, 17, 18, 25, 26}},
    {28, 4, 1, 4, {29, 30, 31, 32, 33, 34, 35, 36}, {1, 10, 19, 37, 46, 55, 64, 73}, {29, 30, 37, 38, 39, 46, 47, 48}},
    {29, 4, 2, 4, {28, 30, 31, 32, 33, 34, 35, 36}, {2, 11, 20, 38, 47, 56, 65, 74}, {28, 30, 37, 38, 39, 46, 47, 48}},
    {54, 6, 9, 6, {46, 47, 48, 49, 50, 51, 52, 53}, {9, 18, 27, 36, 45, 63, 72, 81}, {34, 35, 36, 43, 44, 45, 52, 53}},
    {55, 7, 1, 7, {56, 57, 58, 59, 60, 61, 62, 63}, {1, 10, 19, 28, 37, 46, 64, 73}, {56, 57, 64, 65, 66, 73, 74, 75}},
    {56, 7, 2, 7, {55, 57, 58, 59, 60, 61, 62, 63}, {2, 11, 20, 29, 38, 47, 65, 74}, {55, 57, 64, 65, 66, 73, 74, 75}},
    {57, 7, 3, 7, {55, 56, 58, 59, 60, 61, 62, 63}, {3, 12, 21, 30, 39, 48, 66, 75}, {55, 56, 64, 65, 66, 73, 74, 75}},
    {58, 7, 4, 8, {55, 56, 57, 59, 60, 61, 62, 63}, {4, 13, 22, 31, 40, 49, 67, 76}, {59, 60, 67, 68, 69, 76, 77, 78}},
    {59, 7, 5, 8, {55, 56, 57, 58, 60, 61, 62, 63}, {5, 14, 23, 32, 41, 50, 68, 77}, {58, 60, 67, 68, 69, 76, 77, 78}},
    {60, 7, 6, 8, {55, 56, 57, 58, 59, 61, 62, 63}, {6, 15, 24, 33, 42, 51, 69, 78}, {58, 59, 67, 68, 69, 76, 77, 78}},
    {61, 7, 7, 9, {55, 56, 57, 58, 59, 60, 62, 63}, {7, 16, 25, 34, 43, 52, 70, 79}, {62, 63, 70, 71, 72, 79, 80, 81}},
    {77, 9, 5, 8, {73, 74, 75, 76, 78, 79, 80, 81}, {5, 14, 23, 32, 41, 50, 59, 68}, {58, 59, 60, 67, 68, 69, 76, 78}},
};

TEST(SudokuRules, PeerListsFollowRowColumnAndBoxInTheirOrder) {
  for (const PeerRow& r : kPeerTable) {
    const CellPlace p = placeOf(r.cell);
    EXPECT_EQ(p.row, r.row) << r.cell;
    EXPECT_EQ(p.column, r.column) << r.cell;
    EXPECT_EQ(p.box, r.box) << r.cell;
    // The expected list is three runs of eight: row peers at 0 to 7, column peers at 8 to 15, box
    // peers at 16 to 23. Whole arrays are compared, so a change of order fails even when the same
    // cells are present.
    std::array<int, 24> want{};
    std::copy(r.rowPeers.begin(), r.rowPeers.end(), want.begin());
    std::copy(r.columnPeers.begin(), r.columnPeers.end(), want.begin() + 8);
    std::copy(r.boxPeers.begin(), r.boxPeers.end(), want.begin() + 16);
    EXPECT_EQ(peersOf(r.cell), want) << r.cell;
  }
  // The top row's column run reaches the bottom row.
  const PeerList nine = peersOf(9);
  EXPECT_EQ(std::vector<int>(nine.begin() + 8, nine.begin() + 16), (std::vector<int>{18, 27, 36, 45, 54, 63, 72, 81}));
}

// The three runs give 24 entries, but the two box mates in the cell's row and the two in its
// column also stand in those runs: 24 - 4 = 20 distinct cells. The inner loop then shows that each
// peer shares at least one unit with the cell.
TEST(SudokuRules, EveryCellTestsTwentyDistinctPeersFourOfThemTwice) {
  for (int k = 1; k <= kCells; ++k) {
    const PeerList peers = peersOf(k);
    const std::set<int> distinct(peers.begin(), peers.end());
    EXPECT_EQ(distinct.size(), 20u) << k;
    EXPECT_FALSE(distinct.contains(k)) << k;
    for (int peer : peers) {
      const CellPlace a = placeOf(k), b = placeOf(peer);
      EXPECT_TRUE(a.row == b.row || a.column == b.column || a.box == b.box) << k << " " << peer;
    }
  }
}

// A filled peer counts once per run it appears in, and empty plus filled is 24 in each row. For
// cell 20, cell 19 shares row and box and counts 2, cell 47 shares only the column and counts 1,
// giving 3 filled and 21 empty.
TEST(SudokuRules, PeerCountsCountBoxOverlapsTwice) {
  struct Case {
    int cell;
    std::vector<int> filled;
    int empty, full;
  };
  // The eight other cells of the box around cell 41. They count 8 as box peers, then 40 and 42
  // again by row and 32 and 50 again by column, hence 12 filled.
  std::vector<int> box5;
  for (int k : {31, 32, 33, 40, 42, 49, 50, 51}) box5.push_back(k);
  std::vector<int> all;
  for (int k = 1; k <= kCells; ++k) all.push_back(k);
  const Case cases[] = {
      {1, {}, 24, 0},          {1, {2, 10}, 20, 4},      {20, {19, 47}, 21, 3},   {11, {74}, 23, 1},
      {25, {16}, 22, 2},       {25, {19}, 23, 1},        {26, {16, 17}, 21, 3},   {3, {1}, 22, 2},
      {41, box5, 12, 12},      {6, {4, 5}, 20, 4},       {54, {45}, 22, 2},       {55, {64}, 22, 2},
      {56, {64}, 23, 1},       {58, {64}, 24, 0},        {77, {5, 76}, 21, 3},    {77, {58}, 23, 1},
      {77, {5}, 23, 1},        {7, {8}, 22, 2},          {28, {19, 21}, 23, 1},   {40, all, 0, 24},
  };
  for (const Case& c : cases) {
    // The cell under test reads as empty even if the filled list names it, as the list of all
    // cells does for cell 40.
    const auto isEmpty = [&](int k) { return k == c.cell || std::find(c.filled.begin(), c.filled.end(), k) == c.filled.end(); };
    const PeerCounts n = countPeers(c.cell, isEmpty);
    EXPECT_EQ(n.empty, c.empty) << c.cell;
    EXPECT_EQ(n.filled, c.full) << c.cell;
  }
}

// A right digit earns the empty count and a wrong one loses the filled count, with 0 raised to 1.
// The raise is also stored in the count: a right digit with 0 empty peers earns 1, takes 100 to
// 101 and leaves the empty count at 1. The count that is not used stays as it was.
TEST(SudokuRules, RightDigitsWinEmptyTestsWrongOnesLoseFilledTestsNeverLessThanOne) {
  struct Case {
    std::int16_t selected, solution, empty, filled, score;
    bool right;
    std::int16_t points, after, storedEmpty, storedFilled;
  };
  // The score is held at the 16-bit minimum while the points still report the full loss: -32760 -
  // 24 would be -32784, so the score stops at -32768 and the points stay 24.
  const Case cases[] = {
      {5, 5, 24, 0, 100, true, 24, 124, 24, 0},
      {5, 4, 24, 0, 100, false, 1, 99, 24, 1},       // nothing filled: still one point lost
      {5, 5, 0, 24, 100, true, 1, 101, 1, 24},       // the last cell of its row, column and box
      {3, 4, 0, 24, 100, false, 24, 76, 0, 24},
      {2, 2, 2, 22, 50, true, 2, 52, 2, 22},
      {1, 9, 20, 4, 10, false, 4, 6, 20, 4},
      {1, 9, 0, 24, 10, false, 24, -14, 0, 24},      // below zero with a minus sign
      {1, 9, 0, 24, -32760, false, 24, -32768, 0, 24},  // the loss past the 16-bit end holds the score
      {1, 9, 21, 3, -32768, false, 3, -32768, 21, 3},
  };
  for (const Case& c : cases) {
    // Built afresh for each row because place() writes the raised count back into it, which the
    // last two checks read.
    PeerCounts n{c.empty, c.filled};
    const Placement p = place(c.selected, c.solution, n, c.score);
    EXPECT_EQ(p.right, c.right) << c.score;
    EXPECT_EQ(p.points, c.points) << c.score;
    EXPECT_EQ(p.score, c.after) << c.score;
    EXPECT_EQ(n.empty, c.storedEmpty) << c.score;
    EXPECT_EQ(n.filled, c.storedFilled) << c.score;
  }
}

// The lowest empty cell number wins, whatever else is empty: 3 out of 3, 44 and 80. As cells start
// at 1, 0 is free to mean that none is empty.
TEST(SudokuRules, TheFirstEmptyCellInCellOrderOrNoneOnAFullGrid) {
  const struct {
    std::set<int> empty;
    int first;
  } cases[] = {{{}, 0}, {{81}, 81}, {{44, 3, 80}, 3}, {{1}, 1}};
  for (const auto& c : cases) EXPECT_EQ(firstEmptyCell([&](int k) { return c.empty.contains(k); }), c.first);
}

TEST(SudokuRules, AHintDrawsUntilAnEmptyCellAndNeverOnAFullGrid) {
  std::set<int> filled;
  // Both lambdas capture by reference, so the later changes to the filled set, the draw list and
  // the position take effect without rebuilding them.
  const auto isEmpty = [&](int k) { return !filled.contains(k); };
  std::vector<int> draws{7, 7, 30};
  std::size_t used = 0;
  // at() throws when the list runs out, so a draw too many fails the test instead of reading past
  // the end.
  const auto draw = [&] { return draws.at(used++); };
  filled.insert(7);
  // Cell 7 is filled, so both of its draws are refused and the third, 30, is taken. A refused cell
  // may be drawn again; each try uses up one draw.
  EXPECT_EQ(hintCell(isEmpty, draw), 30);
  EXPECT_EQ(used, 3u);

  for (int k = 1; k <= kCells; ++k) filled.insert(k);
  used = 0;
  // A full grid must be noticed before the first draw, since no draw could ever be accepted and
  // the loop would not end.
  EXPECT_EQ(hintCell(isEmpty, draw), 0);
  EXPECT_EQ(used, 0u);

  filled.erase(81);
  draws = {1, 40, 81};
  used = 0;
  EXPECT_EQ(hintCell(isEmpty, draw), 81);
}

// The code is the part of score / divisor above its floor, times a million and rounded. Score 1
// gives 0.136577; score -1 gives -0.136577, whose floor is -1, leaving 0.863423. The text has no
// leading zeros, so 0.087928 becomes 87928.
TEST(SudokuRules, ControlCodeIsTheFractionOfScoreOverTheDivisorToSixDecimals) {
  const std::pair<std::int16_t, const char*> cases[] = {
      {0, "0"},         {100, "657657"},   {124, "935495"}, {1, "136577"},
      {-1, "863423"},   // a negative score works through the floor
      {-14, "87928"},   // a fraction below 0.1: fewer than six digits
      {8, "92613"},     {-32768, "658900"}, {32767, "204523"},
  };
  for (const auto& [score, code] : cases) EXPECT_EQ(controlCodeText(score), code) << score;
  // A fraction that rounds up to 1 gives the seventh digit.
  EXPECT_EQ(controlCodeText(1, 1 / 0.9999996), "1000000");
  // The other side of the rounding edge: 0.9999994 rounds down to 999999, while 0.9999996 above
  // reaches 1000000 and is not wrapped to 0.
  EXPECT_EQ(controlCodeValue(1, 1 / 0.9999994), 999999);
}

// A solution of the usual shifted pattern, and the draw that gives digit d.
int patternDigit(int k) {
  const CellPlace p = placeOf(k);
  // Each row moves the digits on by 3, which keeps a box free of repeats, and each band of three
  // rows adds 1 more, which does the same for the columns. Rows 1, 2 and 4 start with 1, 4 and 2.
  return ((p.row - 1) * 3 + (p.row - 1) / 3 + (p.column - 1)) % 9 + 1;
}

// Keeps the generator's reports in call order and never clears them, so entries of several
// attempts follow one another. The accepted cell is at index cell - 1 only within the first
// attempt.
struct Recorder final : GenerationView {
  std::vector<int> attempts, levels;
  std::vector<std::pair<int, int>> placed;
  void attemptStarts(int a) override { attempts.push_back(a); }
  void drawLevel(int l) override { levels.push_back(l); }
  void accepted(int cell, int digit, int) override { placed.emplace_back(cell, digit); }
};

TEST(SudokuRules, GeneratorAcceptsAFittingDigitPerCellInCellOrder) {
  // Checked first, because the one-draw-per-cell reasoning below holds only if the pattern is a
  // valid solution.
  ASSERT_TRUE(isSolution(patternDigit));
  Grid grid{};
  std::int16_t boxStart = 0;
  int draws = 0;
  Recorder view;
  // Since each digit fits at once, the nth draw is for cell n, and counting draws is enough to
  // supply the right digit. The levels therefore run from 201 for the first draw to 281 for the
  // 81st.
  const Generation g = generate(grid, boxStart, [&] { return patternDigit(++draws); }, view);
  EXPECT_TRUE(g.solved);
  EXPECT_EQ(g.attempts, 1);
  EXPECT_EQ(draws, 81);
  EXPECT_EQ(view.levels.front(), 201);
  EXPECT_EQ(view.levels.back(), 281);
  // The value left after the last cell; box 9 begins at row 7 and column 7.
  EXPECT_EQ(boxStart, 7);
  ASSERT_EQ(view.placed.size(), 81u);
  for (int k = 1; k <= kCells; ++k) {
    const CellPlace p = placeOf(k);
    // The grid is indexed by the 1-based row and column directly, so it needs an index 9, and
    // index 0 is not looked at here.
    EXPECT_EQ(grid[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.column)], patternDigit(k));
    EXPECT_EQ(view.placed[static_cast<std::size_t>(k - 1)], std::make_pair(k, patternDigit(k)));
  }
}

TEST(SudokuRules, GeneratorRedrawsConflictsAndStartsOverAfter799Draws) {
  // Cell 1 takes 1; cell 2 refuses 1 (row) then takes 2; cell 10 refuses 1
  // (column) and 2 (box) then takes 4. After that only 1s: the attempt ends
  // on its 799th draw.
  std::vector<int> seq{1, 1, 2};
  for (int c = 3; c <= 9; ++c) seq.push_back(c);
  seq.insert(seq.end(), {1, 2, 4});
  std::size_t used = 0;
  Grid grid{};
  std::int16_t boxStart = 0;
  Recorder view;
  int secondAttemptAt = -1;
  struct Stop {};
  try {
    generate(grid, boxStart, [&] {
      // The generator has no stop of its own here, so the first draw of the second attempt throws
      // to leave it. That draw is not counted, so the position equals the draws made by the first
      // attempt.
      if (view.attempts.size() == 2) {
        secondAttemptAt = static_cast<int>(used);
        throw Stop{};
      }
      // Past the script the counter still goes up, so it counts draws and not just script entries.
      return used < seq.size() ? seq[used++] : (++used, 1);
    }, view);
  } catch (Stop) {
  }
  EXPECT_EQ(secondAttemptAt, 799);
  // Guards the indexing below, which would otherwise read past the end if fewer cells had been
  // accepted.
  ASSERT_GE(view.placed.size(), 10u);
  EXPECT_EQ(view.placed[1], std::make_pair(2, 2));
  EXPECT_EQ(view.placed[9], std::make_pair(10, 4));
  // Index 798 is the 799th draw, at level 201 + 798 = 999. Index 800 exists although the second
  // attempt's first draw throws, because the level is reported before the draw is made.
  EXPECT_EQ(view.levels[798], 999);
  EXPECT_EQ(view.levels[799], 1000);  // the abandon writes 1000 and draws nothing
  EXPECT_EQ(view.levels[800], 201);
}

// With nothing but 1s, cell 1 is filled and cell 2 refuses for the rest of each attempt, so all
// attempts run to their limit. That makes 9999 x 799 = 7,989,201 draws, and the last level
// reported is the 1000 of the final abandon.
TEST(SudokuRules, GeneratorGivesUpAfter9999Attempts) {
  Grid grid{};
  std::int16_t boxStart = 0;
  long long draws = 0;
  struct Counter final : GenerationView {
    int lastAttempt = 0, lastLevel = 0;
    void attemptStarts(int a) override { lastAttempt = a; }
    void drawLevel(int l) override { lastLevel = l; }
    void accepted(int, int, int) override {}
  } view;
  const Generation g = generate(grid, boxStart, [&] {
    ++draws;
    return 1;
  }, view);
  EXPECT_FALSE(g.solved);
  EXPECT_EQ(g.attempts, 9999);
  EXPECT_EQ(view.lastAttempt, 9999);
  EXPECT_EQ(view.lastLevel, 1000);
  EXPECT_EQ(draws, 9999LL * 799);
}

TEST(SudokuRules, IsSolutionRefusesZerosAndRepeats) {
  EXPECT_TRUE(isSolution(patternDigit));
  EXPECT_FALSE(isSolution([](int) { return 0; }));
  // Cell 81 repeats the 7 of cell 80 in place of its own 8, so a single wrong cell in an otherwise
  // valid grid must be enough for a refusal.
  EXPECT_FALSE(isSolution([](int k) { return k == 81 ? patternDigit(80) : patternDigit(k); }));
}

}  // namespace
