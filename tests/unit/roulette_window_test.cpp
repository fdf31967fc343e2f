// The roulette window as a user drives it: every key's indicators, the grid
// refill and scrolling, the paint buttons, the arrow mode, the rankings in
// the result row, the reload and the full record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "program_run.h"
#include "roulette_keys.h"

namespace {

// The background of the grid cells after a spin, until a paint button colours the numbered ones;
// cells showing 0 and empty cells keep it.
constexpr forms::Colour kPlain = 0x8000000E;
constexpr forms::Colour kLightGreen = 0x0080FF80;

using testing_roulette::kKeyOf;

// Indexed by grid number minus one. Grid k is a square of side k + 2 with one cell left out: 3 * 3
// - 1 = 8 for grid 1, 9 * 9 - 1 = 80 for grid 7. The sizes add up to 273, the total the counting
// checks below rely on.
const std::array<int, 7> kCells = {8, 15, 24, 35, 48, 63, 80};

// gtest builds a new fixture for each test, so a test starts with its own program run and a newly
// opened window, and spin counts begin at zero. f points into that run and is not owned here; a
// test that closes the window has to take the reference again from p.open before using it.
struct Roulette : ::testing::Test {
  testing_program::ProgramRun p;
  forms::Form* f = nullptr;
  void SetUp() override { f = &p.open("Form82"); }

  // The number picks the control name by position and is not range checked, so n must stay within
  // 0 to 36.
  void spin(int n) { p.click("Form82", kKeyOf[static_cast<std::size_t>(n)]); }
  void spins(const std::vector<int>& ns) {
    for (int n : ns) spin(n);
  }
  // Grid k is the control array "Label" + k. Cells count from 1 because element 0 is the grid's
  // heading. In grid 1 the indices 9 and 10 are valid controls but not cells, so a loop must stop
  // at kCells.
  forms::Control& cell(int grid, int i) { return f->control("Label" + std::to_string(grid), i); }
  forms::Control& indicator(int k) { return f->control("Label11", k); }
  // Joins the twelve captions with single spaces, empty ones included, so a cleared row reads as
  // eleven spaces and not as an empty string.
  std::string row() {
    std::string out;
    for (int i = 1; i <= 12; ++i) out += (i > 1 ? " " : "") + f->control("Label10", i).caption();
    return out;
  }
  // Indices are joined without a gap. The text stays unambiguous because they rise: "10" can stand
  // only at the end, as in "012345678910".
  std::string visibleSeparators() {
    std::string out;
    for (int j = 0; j <= 10; ++j)
      if (f->control("Line1", j).visible()) out += std::to_string(j);
    return out;
  }
  // Each Label12 index is followed by a space but the closing 13 is not, so expected texts read "0
  // 1 " with a trailing space and "8 9 13" without one.
  std::string visibleMarkers() {
    std::string out;
    for (int m = 0; m <= 11; ++m)
      if (f->control("Label12", m).visible()) out += std::to_string(m) + " ";
    if (f->control("Label13").visible()) out += "13";
    return out;
  }
  // Runs the test over the 273 cells and skips the headings at index 0, so a count of 273 means
  // that the condition holds everywhere.
  int countCells(const std::function<bool(const forms::Control&)>& test) {
    int n = 0;
    for (int k = 1; k <= 7; ++k)
      for (int i = 1; i <= kCells[static_cast<std::size_t>(k - 1)]; ++i)
        if (test(cell(k, i))) ++n;
    return n;
  }
};

TEST_F(Roulette, EveryKeyShowsItsNumberAndItsFiveProperties) {
  struct Case {
    int n;
    const char *colour, *parity, *half, *dozen, *column;
  };
  // The 0 has to come last: it turns the indicator text white for good, and the rows before it
  // expect the design colours.
  const Case cases[] = {
      {1, "Rosso", "Disp.", "1-18", "1-12", "1A"},    {2, "Nero", "Pari", "1-18", "1-12", "2A"},
      {3, "Rosso", "Disp.", "1-18", "1-12", "3A"},    {4, "Nero", "Pari", "1-18", "1-12", "1A"},
      {5, "Rosso", "Disp.", "1-18", "1-12", "2A"},    {6, "Nero", "Pari", "1-18", "1-12", "3A"},
      {7, "Rosso", "Disp.", "1-18", "1-12", "1A"},    {8, "Nero", "Pari", "1-18", "1-12", "2A"},
      {9, "Rosso", "Disp.", "1-18", "1-12", "3A"},    {10, "Nero", "Pari", "1-18", "1-12", "1A"},
      {11, "Nero", "Disp.", "1-18", "1-12", "2A"},    {12, "Rosso", "Pari", "1-18", "1-12", "3A"},
      {13, "Nero", "Disp.", "1-18", "13-24", "1A"},   {14, "Rosso", "Pari", "1-18", "13-24", "2A"},
      {15, "Nero", "Disp.", "1-18", "13-24", "3A"},   {16, "Rosso", "Pari", "1-18", "13-24", "1A"},
      {17, "Nero", "Disp.", "1-18", "13-24", "2A"},   {18, "Rosso", "Pari", "1-18", "13-24", "3A"},
      {19, "Rosso", "Disp.", "19-36", "13-24", "1A"}, {20, "Nero", "Pari", "19-36", "13-24", "2A"},
      {21, "Rosso", "Disp.", "19-36", "13-24", "3A"}, {22, "Nero", "Pari", "19-36", "13-24", "1A"},
      {23, "Rosso", "Disp.", "19-36", "13-24", "2A"}, {24, "Nero", "Pari", "19-36", "13-24", "3A"},
      {25, "Rosso", "Disp.", "19-36", "25-36", "1A"}, {26, "Nero", "Pari", "19-36", "25-36", "2A"},
      {27, "Rosso", "Disp.", "19-36", "25-36", "3A"}, {28, "Nero", "Pari", "19-36", "25-36", "1A"},
      {29, "Nero", "Disp.", "19-36", "25-36", "2A"},  {30, "Rosso", "Pari", "19-36", "25-36", "3A"},
      {31, "Nero", "Disp.", "19-36", "25-36", "1A"},  {32, "Rosso", "Pari", "19-36", "25-36", "2A"},
      {33, "Nero", "Disp.", "19-36", "25-36", "3A"},  {34, "Rosso", "Pari", "19-36", "25-36", "1A"},
      {35, "Nero", "Disp.", "19-36", "25-36", "2A"},  {36, "Rosso", "Pari", "19-36", "25-36", "3A"},
      {0, "0", "0", "0", "0", "0"},
  };
  // Backgrounds by caption, with red in the low byte. The lookup uses at(), so a caption without
  // an entry throws instead of comparing against a default colour. The "0" shares its green with
  // "1-12".
  const std::map<std::string, forms::Colour> back = {
      {"Rosso", 0x000000FF}, {"Nero", 0x00000000}, {"Disp.", 0x00FF00FF}, {"Pari", 0x0000FFFF},
      {"1-18", 0x000080FF},  {"19-36", 0x00FF8080}, {"1-12", 0x0000C000}, {"13-24", 0x00C00000},
      {"25-36", 0x00800080}, {"1A", 0x000040C0},   {"2A", 0x00008080},   {"3A", 0x00400000},
      {"0", 0x0000C000}};
  // The spins add up within one run, so count is both the expected total on display and the index
  // of the newest entry in SpinHistory, whose first spin is at 1.
  int count = 0;
  for (const Case& c : cases) {
    spin(c.n);
    ++count;
    EXPECT_EQ(f->control(kKeyOf[static_cast<std::size_t>(c.n)]).caption(), std::to_string(c.n));
    EXPECT_EQ(f->control("Label9", 0).caption(), std::to_string(c.n));
    EXPECT_EQ(f->control("Label9", 1).caption(), std::to_string(count));
    EXPECT_EQ(p.vars().SpinHistory[static_cast<std::size_t>(count)], c.n);
    const std::array<const char*, 5> want = {c.colour, c.parity, c.half, c.dozen, c.column};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(indicator(k).caption(), want[static_cast<std::size_t>(k)]) << c.n << " " << k;
      EXPECT_EQ(indicator(k).backColor(), back.at(want[static_cast<std::size_t>(k)])) << c.n << " " << k;
      // The text keeps its design colours until the first zero.
      EXPECT_EQ(indicator(k).foreColor(), c.n == 0 ? 0x00FFFFFF : k == 1 ? 0x80000017 : 0x8000000E) << c.n;
    }
  }
  // After a zero the text stays white.
  spin(10);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(indicator(k).foreColor(), 0x00FFFFFFu);
  EXPECT_EQ(indicator(0).caption(), "Nero");
}

TEST_F(Roulette, FocusRunsThroughTheKeysInNumberOrderThenTheRankings) {
  // Compares a stretch of the tab order, not all of it. The stretch starts at Command52, so that
  // must be the key of 0, and it runs for 33 + 4 + 7 = 44 controls without a gap. The last four
  // keys are expected backwards, 36 down to 33.
  std::vector<std::string> order;
  for (forms::Control* c : f->tabOrder()) order.push_back(c->fullName());
  std::vector<std::string> want;
  for (int n = 0; n <= 32; ++n) want.push_back(kKeyOf[static_cast<std::size_t>(n)]);
  for (int n = 36; n >= 33; --n) want.push_back(kKeyOf[static_cast<std::size_t>(n)]);
  for (const char* b : {"Command43", "Command44", "Command45", "Command46", "Command47", "Command48", "Command49"})
    want.push_back(b);
  const auto first = std::find(order.begin(), order.end(), "Command52");
  ASSERT_NE(first, order.end());
  EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(want.size())), want);
}

TEST_F(Roulette, GridsFillFromTheirFirstCellThenScrollOldestOut) {
  // Before any spin the arrow cells are light green.
  EXPECT_EQ(countCells([](const forms::Control& c) { return c.backColor() == kLightGreen; }), 105);
  spin(17);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(cell(k, 1).caption(), "17");
  EXPECT_EQ(countCells([](const forms::Control& c) { return !c.caption().empty(); }), 7);
  // One spin repaints whole grids, not just the cell it fills: the 105 green cells are gone and
  // all 273 have the plain background with black text.
  EXPECT_EQ(countCells([](const forms::Control& c) { return c.backColor() == kPlain && c.foreColor() == 0; }), 273);

  // Spin s (1-based) is the number s % 37.
  for (int s = 2; s <= 81; ++s) {
    spin(s % 37);
    for (int k = 1; k <= 7; ++k) {
      const int cells = kCells[static_cast<std::size_t>(k - 1)];
      // Spin shown in the first cell. Grid 1 holds 8: at s = 8 it is still spin 1, at s = 9 it is
      // 9 - 8 + 1 = 2, and from then on it moves up by one per spin.
      const int first = s > cells ? s - cells + 1 : 1;
      const int newest = std::min(s, cells);
      // Spin 1 was the 17 above and does not follow the s % 37 rule, hence the special case. The
      // assertions stop at the first mismatch, which keeps one scrolling error from being reported
      // hundreds of times.
      ASSERT_EQ(cell(k, 1).caption(), std::to_string(first == 1 ? 17 : first % 37)) << s << " grid " << k;
      ASSERT_EQ(cell(k, newest).caption(), std::to_string(s % 37)) << s << " grid " << k;
      // A full grid has no next cell; in grid 1 the index after the last cell belongs to the
      // caption "ultimo uscito".
      if (newest < cells) {
        ASSERT_EQ(cell(k, newest + 1).caption(), "") << s << " grid " << k;
      }
    }
  }
  EXPECT_EQ(cell(7, 1).caption(), "2");  // spin 2 of 81
  // The last 8 of 81 spins begin at spin 81 - 8 + 1 = 74, and 74 % 37 is 0.
  EXPECT_EQ(cell(1, 1).caption(), std::to_string(74 % 37));
  // The captions that share the first grid's array never change.
  EXPECT_EQ(f->control("Label1", 9).caption(), "ultimo uscito");
  EXPECT_EQ(f->control("Label1", 10).caption(), "n. giri");
  EXPECT_EQ(f->control("Label1", 10).backColor(), 0x00404040u);
  EXPECT_EQ(f->control("Label7", 0).caption(), "80 numeri");
}

TEST_F(Roulette, PaintButtonsColourNumberedCellsUntilTheNextSpin) {
  // Before any spin no button changes a cell.
  p.click("Form82", "Command4");
  EXPECT_EQ(countCells([](const forms::Control& c) { return c.backColor() == kLightGreen; }), 105);

  // Four spins fit in the smallest grid without scrolling, so in all seven grids cells 1 to 4 hold
  // 36, 0, 13 and 1, and cell 5 is the first empty one.
  spins({36, 0, 13, 1});
  struct Case {
    const char* button;
    std::array<forms::Colour, 3> backs;  // of 36, 13 and 1
  };
  // One button per property, with the same colours as the indicators: 36 is red, even, 19-36,
  // 25-36 and third column, so its cell goes through 0x000000FF, 0x0000FFFF, 0x00FF8080,
  // 0x00800080 and 0x00400000.
  const Case cases[] = {
      {"Command1", {0x000000FF, 0x00000000, 0x000000FF}},
      {"Command2", {0x0000FFFF, 0x00FF00FF, 0x00FF00FF}},
      {"Command3", {0x00FF8080, 0x000080FF, 0x000080FF}},
      {"Command4", {0x00800080, 0x00C00000, 0x0000C000}},
      {"Command5", {0x00400000, 0x000040C0, 0x000040C0}},
  };
  // Nothing is reset between the buttons, so each has to replace the paint of the one before it.
  for (const Case& c : cases) {
    p.click("Form82", c.button);
    for (int k = 1; k <= 7; ++k) {
      EXPECT_EQ(cell(k, 1).backColor(), c.backs[0]) << c.button;
      EXPECT_EQ(cell(k, 3).backColor(), c.backs[1]) << c.button;
      EXPECT_EQ(cell(k, 4).backColor(), c.backs[2]) << c.button;
      // The 0 and the empty cells keep the plain colours.
      EXPECT_EQ(cell(k, 2).backColor(), kPlain) << c.button;
      EXPECT_EQ(cell(k, 5).backColor(), kPlain) << c.button;
    }
  }
  EXPECT_EQ(cell(1, 1).foreColor(), 0x00FFFFFFu);  // 36 in the third column
  // The new spin takes the paint and the white text off all cells, including those whose number
  // does not change.
  spin(5);
  EXPECT_EQ(countCells([](const forms::Control& c) { return c.backColor() == kPlain && c.foreColor() == 0; }), 273);
}

TEST_F(Roulette, ArrowModeHidesTheCellsOffTheArrowWhileSpinsAndPaintGoOn) {
  p.click("Form82", "Command53");
  EXPECT_FALSE(f->control("Command53").visible());
  EXPECT_TRUE(f->control("Command54").visible());
  // The hidden cells and the 105 green arrow cells make up the whole: 168 + 105 = 273.
  EXPECT_EQ(countCells([](const forms::Control& c) { return !c.visible(); }), 168);
  // Grid 1 is three cells wide, so 2 is the top middle, 4 the middle left and 5 the centre.
  EXPECT_FALSE(cell(1, 2).visible());
  EXPECT_FALSE(cell(1, 4).visible());
  EXPECT_TRUE(cell(1, 5).visible());
  EXPECT_TRUE(f->control("Label1", 0).visible());

  spins({7, 8});
  EXPECT_EQ(cell(1, 2).caption(), "8");  // hidden, yet refilled
  EXPECT_FALSE(cell(1, 2).visible());
  p.click("Form82", "Command2");
  EXPECT_EQ(cell(1, 2).backColor(), 0x0000FFFFu);  // hidden, yet painted

  p.click("Form82", "Command54");
  EXPECT_TRUE(f->control("Command53").visible());
  EXPECT_FALSE(f->control("Command54").visible());
  EXPECT_EQ(countCells([](const forms::Control& c) { return !c.visible(); }), 0);
  // Leaving the arrow mode only shows the cells again; paint applied while they were hidden is
  // still there.
  EXPECT_EQ(cell(1, 2).backColor(), 0x0000FFFFu);
}

TEST_F(Roulette, RankingsFillTheRowWithTheirSeparatorsAndMarkers) {
  EXPECT_EQ(visibleSeparators(), "");  // hidden by the load
  // Leaves 5, 17 and 33 as the numbers from 1 to 36 that came out. The groups at the top of the
  // rankings avoid all three and tie, and ties run from the lowest number up.
  spins({5, 17, 0, 33, 5});
  struct Case {
    const char *button, *row, *separators, *markers;
  };
  // Separator j stands after cell j + 1, so "258" cuts the row into four groups of three and "37"
  // into three groups of four. Command48 shows one run of twelve: runs starting at 1 to 5 contain
  // the 5, those starting at 6 to 17 contain the 17, so the first without a drawn number is 18 to
  // 29.
  const Case cases[] = {
      {"Command43", "1 2 3 4 6 7 8 9 10 11 12 13", "012345678910", "0 1 "},
      {"Command44", "1 2 2 3 3 4 6 7 7 8 8 9", "13579", "2 3 "},
      {"Command45", "1 2 3 2 3 4 6 7 8 7 8 9", "258", "4 5 "},
      {"Command46", "1 2 3 4 6 7 8 9 7 8 9 10", "37", "6 7 "},
      {"Command47", "6 7 8 9 10 11 7 8 9 10 11 12", "5", "8 9 13"},
      {"Command48", "18 19 20 21 22 23 24 25 26 27 28 29", "", "10 11 "},
  };
  for (const Case& c : cases) {
    p.click("Form82", c.button);
    EXPECT_EQ(row(), c.row) << c.button;
    EXPECT_EQ(visibleSeparators(), c.separators) << c.button;
    EXPECT_EQ(visibleMarkers(), c.markers) << c.button;
  }
  // A spin leaves the row alone.
  spin(18);
  EXPECT_EQ(row(), "18 19 20 21 22 23 24 25 26 27 28 29");

  // The sixline marker writes cells 1 to 6 only and leaves the markers;
  // it ranks the delays after the 18 too.
  p.click("Form82", "Command47");
  p.click("Form82", "Label13");
  // Six groups of six, named by their first number, longest delay first. After the 18, the groups
  // from 7, 19 and 25 have waited all six spins, 31 two (the 33), 1 one (the 5) and 13 none. Cells
  // 7 to 12 still hold the second group written by Command47.
  EXPECT_EQ(row(), "7 19 25 31 1 13 7 8 9 10 11 12");
  EXPECT_EQ(visibleSeparators(), "5");
  EXPECT_EQ(visibleMarkers(), "8 9 13");
  p.click("Form82", "Label12", 8);
  // The same order for groups of three: nine have never come out, then 31 (delay 2), 4 (delay 1)
  // and 16, which holds the 18 just drawn. This ranking fills all twelve cells.
  EXPECT_EQ(row(), "1 7 10 13 19 22 25 28 34 31 4 16");
  EXPECT_EQ(visibleSeparators(), "258");
  EXPECT_EQ(visibleMarkers(), "8 9 13");
  EXPECT_TRUE(f->control("Label14").visible());
  // Label14 lies under Command48: a click there is the button's, which
  // ranks the delays after the 18.
  p.click("Form82", "Label14");
  // The run moves on from 18-29 to 19-30 because the 18 has come out since, which shows that the
  // row was ranked again and not just left standing.
  EXPECT_EQ(row(), "19 20 21 22 23 24 25 26 27 28 29 30");
  EXPECT_EQ(visibleMarkers(), "10 11 ");
}

// Each ranking button shows its markers; a click on any of the twelve
// street markers gives the same street ranking.
TEST_F(Roulette, EveryStreetMarkerGivesTheStreetRanking) {
  spins({5, 17, 0, 33, 5});
  std::string clicked;
  for (const char* button : {"Command43", "Command44", "Command45", "Command46", "Command47", "Command48"}) {
    for (int m = 0; m <= 11; ++m) {
      // The button is pressed again for every marker because the marker click before it overwrote
      // the row; without this the later markers would be clicked on a street ranking.
      p.click("Form82", button);
      if (!f->control("Label12", m).visible()) continue;
      p.click("Form82", "Label12", m);
      clicked += std::to_string(m) + " ";
      // Here the 18 has not been drawn, so 16 is ahead of 31 and 4: their groups last came out at
      // spins 2, 4 and 5 of 5.
      EXPECT_EQ(row(), "1 7 10 13 19 22 25 28 34 16 31 4") << button << " marker " << m;
      EXPECT_EQ(visibleSeparators(), "258") << m;
    }
  }
  // Hidden markers are skipped above, so this list is what proves that all twelve were shown by
  // some button and clicked.
  EXPECT_EQ(clicked, "0 1 2 3 4 5 6 7 8 9 10 11 ");
}

TEST_F(Roulette, LeavingAndOpeningAgainStartsAfresh) {
  // The 0 turns the indicator text white, and the clicks after it switch to arrow mode, fill the
  // row and paint the cells. Each leaves a trace that the reopened window must not show.
  spins({0, 4, 9});
  p.click("Form82", "Command53");
  p.click("Form82", "Command43");
  p.click("Form82", "Command1");
  p.click("Form82", "Command51");
  EXPECT_FALSE(f->isLoaded());
  EXPECT_TRUE(p.form("Form61").isVisible());

  // The form was unloaded by Command51, so the reference is taken again from the new opening.
  f = &p.open("Form82");
  EXPECT_EQ(p.vars().SpinCount, 0);
  for (int n = 0; n <= 36; ++n) {
    EXPECT_EQ(p.vars().HitCount[static_cast<std::size_t>(n)], 0);
    EXPECT_EQ(p.vars().NumberDelay[static_cast<std::size_t>(n)], 0);
  }
  EXPECT_EQ(p.vars().SpinHistory[1], 0);
  EXPECT_EQ(f->control("Label9", 1).caption(), "0");
  EXPECT_EQ(f->control("Label9", 0).caption(), "");
  EXPECT_EQ(countCells([](const forms::Control& c) { return c.caption().empty() && c.visible(); }), 273);
  EXPECT_EQ(countCells([](const forms::Control& c) { return c.backColor() == kLightGreen; }), 105);
  EXPECT_TRUE(f->control("Command53").visible());
  EXPECT_FALSE(f->control("Command54").visible());
  EXPECT_EQ(visibleSeparators(), "");
  EXPECT_EQ(visibleMarkers(), "");
  EXPECT_EQ(row(), "           ");
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(indicator(k).caption(), "");
    EXPECT_EQ(indicator(k).backColor(), 0x8000000Eu);
    // Back to the design colours, although the 0 before closing had turned the text white.
    EXPECT_EQ(indicator(k).foreColor(), k == 1 ? 0x80000017u : 0x8000000Eu);
  }
}

// 10999 zeros and a 36 fill the record; every key then refuses its spin,
// says why, and changes nothing.
TEST_F(Roulette, TheFullRecordRefusesEveryKeyAndChangesNothing) {
  // The loop stops at 10999 so that the last free place goes to the 36. Being different from the
  // zeros, it makes any later change to the grids or indicators visible.
  for (int s = 1; s < 11000; ++s) spin(0);
  p.click("Form82", "Command5");
  spin(36);
  EXPECT_EQ(p.vars().SpinCount, 11000);
  EXPECT_EQ(f->control("Label9", 1).caption(), "11000");
  EXPECT_EQ(cell(7, 80).caption(), "36");
  // Filling the last place does not bring up the notice; it is visible once keys have been
  // refused.
  EXPECT_FALSE(f->control("Label15").visible());
  // Paint and a ranking are applied before the refused keys because an accepted spin would wipe
  // the paint. The row lists groups from 1 upwards, as none of their numbers has come out.
  p.click("Form82", "Command1");
  p.click("Form82", "Command45");
  EXPECT_EQ(row(), "1 2 3 2 3 4 3 4 5 4 5 6");

  // A copy, not a reference, so the counters can be compared with their state before the 37
  // refused keys.
  const girolandia::Modulo1 before = p.vars();
  for (int n = 0; n <= 36; ++n) {
    spin(n);
    EXPECT_EQ(p.vars().SpinCount, 11000) << n;
    EXPECT_EQ(f->control("Label9", 0).caption(), "36") << n;
    EXPECT_EQ(f->control("Label9", 1).caption(), "11000") << n;
    EXPECT_EQ(indicator(3).caption(), "25-36") << n;
    EXPECT_EQ(cell(7, 80).caption(), "36") << n;
    EXPECT_EQ(cell(7, 80).backColor(), 0x000000FFu) << n;  // the red paint stays
  }
  EXPECT_EQ(p.vars().HitCount, before.HitCount);
  EXPECT_EQ(p.vars().NumberDelay, before.NumberDelay);
  EXPECT_EQ(p.vars().SpinHistory, before.SpinHistory);
  EXPECT_TRUE(f->control("Label15").visible());
  EXPECT_EQ(f->control("Label15").caption(),
            "Registro pieno: 11000 giri. I numeri che seguono non vengono registrati.");

  p.click("Form82", "Command51");
  f = &p.open("Form82");
  EXPECT_FALSE(f->control("Label15").visible());
  // Opening the window again empties the record, so keys are accepted once more.
  spin(3);
  EXPECT_EQ(p.vars().SpinCount, 1);
}

}  // namespace

namespace {

// The member order matters: the tables below fill it by position as left, top, width, height.
struct Placed {
  double left, top, width, height;
};
// Compares doubles exactly, which works because the expected positions and sizes are whole
// numbers. The control's full name in the message tells which one is misplaced, since the callers
// loop over many.
void expectAt(const forms::Control& c, Placed want) {
  EXPECT_EQ(c.left(), want.left) << c.fullName();
  EXPECT_EQ(c.top(), want.top) << c.fullName();
  EXPECT_EQ(c.width(), want.width) << c.fullName();
  EXPECT_EQ(c.height(), want.height) << c.fullName();
}

// The design places the keys and the grid cells by their rules; the table
// of names is written out by hand, so each row is checked against them.
TEST_F(Roulette, TheKeysAndCellsStandWhereTheirRulesPutThem) {
  for (int n = 0; n <= 36; ++n) {
    const forms::Control& key = f->control(kKeyOf[static_cast<std::size_t>(n)]);
    // The 0 stands apart to the left; the rest form rows of six at a pitch of 360. Key 8 is in
    // column 7 % 6 = 1 and row 7 / 6 = 1, so it is at 9600, 5280. The divisions are integer ones
    // and must stay in their brackets.
    const Placed want = n == 0 ? Placed{8760, 4920, 375, 375}
                               : Placed{9240.0 + 360 * ((n - 1) % 6), 4920.0 + 360 * ((n - 1) / 6), 375, 375};
    expectAt(key, want);
    EXPECT_EQ(key.caption(), std::to_string(n));
    EXPECT_EQ(key.font().name, "News701 BT") << n;
    EXPECT_EQ(key.font().size, 11.25) << n;
    EXPECT_EQ(key.font().weight, 400) << n;
    EXPECT_TRUE(key.font().italic) << n;
  }
  const std::array<double, 7> lefts = {360, 1320, 2520, 3960, 5640, 7560, 9720};
  for (int k = 1; k <= 7; ++k) {
    const int n = k + 2;
    const double x0 = lefts[static_cast<std::size_t>(k - 1)];
    // The heading is as wide as the grid below it: for grid 1, two steps of 240 plus a cell of 255
    // give 735, equal to 240 * 3 + 15.
    expectAt(cell(k, 0), {x0, 240, 240.0 * n + 15, 255});
    EXPECT_EQ(cell(k, 0).caption(), std::to_string(n * n - 1) + " numeri");
    for (int i = 1; i <= n * n - 1; ++i) {
      // Cells run row by row, n to a row, and the bottom right corner stays empty. Cell 5 of grid
      // 1 is in column 1 and row 1, at 600, 720. The step of 240 is less than the cell size of
      // 255, so neighbours overlap by 15.
      expectAt(cell(k, i), {x0 + 240 * ((i - 1) % n), 480.0 + 240 * ((i - 1) / n), 255, 255});
      EXPECT_EQ(cell(k, i).borderStyle(), 1) << k << " " << i;
    }
  }
}

// The grey section's boxes: the last number, the five indicators, the count.
TEST_F(Roulette, TheGreySectionKeepsItsDesignLook) {
  struct Case {
    const char* name;
    int index;
    Placed at;
    forms::Colour back, fore;
    const char* face;
    double size;
    int weight;
  };
  // Checked before any spin. Indicators 0, 1 and 4 stand for the row: its two ends and the one
  // whose text colour differs. Indicators 0 and 4 start with text and background in the same
  // colour.
  const Case cases[] = {
      {"Label1", 9, {9840, 3600, 975, 255}, 0x00404040, 0x8000000E, "MS Sans Serif", 8.25, 400},
      {"Label9", 0, {9840, 3840, 975, 495}, 0x80000009, 0x00FFFFFF, "News701 BT", 21.75, 700},
      {"Label11", 0, {8880, 4440, 495, 255}, 0x8000000E, 0x8000000E, "Arial Black", 6.75, 900},
      {"Label11", 1, {9480, 4440, 495, 255}, 0x8000000E, 0x80000017, "Arial Black", 6.75, 900},
      {"Label11", 4, {11280, 4440, 495, 255}, 0x8000000E, 0x8000000E, "Arial Black", 6.75, 900},
      {"Label9", 1, {9840, 7200, 975, 375}, 0x80000009, 0x00FFFFFF, "Arial", 14.25, 400},
      {"Label1", 10, {9960, 7560, 735, 255}, 0x00404040, 0x8000000E, "MS Sans Serif", 8.25, 400},
  };
  for (const Case& c : cases) {
    const forms::Control& l = f->control(c.name, c.index);
    expectAt(l, c.at);
    EXPECT_EQ(l.backColor(), c.back) << l.fullName();
    EXPECT_EQ(l.foreColor(), c.fore) << l.fullName();
    EXPECT_EQ(l.font().name, c.face) << l.fullName();
    EXPECT_EQ(l.font().size, c.size) << l.fullName();
    EXPECT_EQ(l.font().weight, c.weight) << l.fullName();
  }
}

}  // namespace
