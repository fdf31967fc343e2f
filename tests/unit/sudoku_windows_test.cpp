// The sudoku's windows driven as a user would: the generator's give-up and
// its draws, the board's score at the 16-bit end, hints on a nearly full
// grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/sudoku/rules.h"
#include "program_run.h"

namespace {

using games::sudoku::cellAt;
using games::sudoku::kCells;
using games::sudoku::placeOf;

int patternDigit(int k) {
  const auto p = placeOf(k);
  return ((p.row - 1) * 3 + (p.row - 1) / 3 + (p.column - 1)) % 9 + 1;
}
// The draw that gives digit d (or cell d of 81).
float drawFor(int d, int n = 9) { return (static_cast<float>(d) - 0.5f) / static_cast<float>(n); }

std::vector<float> patternDraws() {
  std::vector<float> v;
  for (int k = 1; k <= kCells; ++k) v.push_back(drawFor(patternDigit(k)));
  return v;
}

std::string cell(int k) { return "Label" + std::to_string(k); }
std::string key(int d) { return "Label" + std::to_string(111 + d); }

struct Sudoku : testing_program::ProgramRun {
  // The board on the pattern solution.
  forms::Form& board() {
    open("Form55");
    force(patternDraws());
    click("Form55", "Command1");
    return form("Form56");
  }
  void placeDigit(int k, int d) {
    click("Form56", key(d));
    click("Form56", cell(k));
  }
};

TEST(SudokuWindows, EachGeneratorDrawTakesOneValueAndTheBoardFollows) {
  Sudoku s;
  s.open("Form55");
  std::vector<float> draws(799, drawFor(1));  // an attempt of ones: a dead end at cell 2
  const auto pattern = patternDraws();
  draws.insert(draws.end(), pattern.begin(), pattern.end());
  s.force(draws);
  int repaints = 0;
  bool patienceShown = false;
  s.run->setRepainter([&] {
    ++repaints;
    patienceShown = s.form("Form55").control("Image1").visible();
  });
  s.click("Form55", "Command1");
  EXPECT_EQ(s.run->random().forcedLeft(), 0u);
  EXPECT_EQ(repaints, 1);
  EXPECT_TRUE(patienceShown);
  EXPECT_FALSE(s.form("Form55").isLoaded());
  EXPECT_TRUE(s.form("Form56").isVisible());
  for (int k = 1; k <= kCells; ++k) {
    EXPECT_EQ(s.vars().SudokuSolution[static_cast<std::size_t>(k)], patternDigit(k)) << k;
    const auto p = placeOf(k);
    EXPECT_EQ(s.vars().GeneratorGrid[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.column)],
              patternDigit(k));
  }
  EXPECT_EQ(s.vars().BoxColumnStart, 7);
}

TEST(SudokuWindows, AGiveUpEndsSilentlyWithTheLastAttemptShownAndTheButtonEnabled) {
  Sudoku s;
  forms::Form& board = s.board();
  s.click("Form56", "Command11");  // back to the generator, a solution in hand
  ASSERT_FALSE(board.isLoaded());
  s.force(std::vector<float>(9999 * 799, drawFor(1)));
  s.click("Form55", "Command1");
  forms::Form& g = s.form("Form55");
  ASSERT_TRUE(g.isVisible());
  EXPECT_FALSE(board.isLoaded());
  EXPECT_EQ(s.run->random().forcedLeft(), 0u);
  EXPECT_TRUE(g.control("Image1").visible());
  EXPECT_TRUE(g.control("Label2").visible());
  EXPECT_EQ(g.control("Label1", 0).caption(), "9999");
  EXPECT_EQ(g.control("Label1", 1).caption(), "1");
  EXPECT_EQ(g.control("Label1", 2).caption(), "");
  EXPECT_EQ(g.control("Label3").height(), 1000);
  EXPECT_TRUE(g.control("Command1").enabled());
  for (int k = 1; k <= kCells; ++k)
    EXPECT_EQ(s.vars().SudokuSolution[static_cast<std::size_t>(k)], patternDigit(k)) << k;

  // The next click counts from 1 again.
  s.force(patternDraws());
  s.click("Form55", "Command1");
  EXPECT_TRUE(s.form("Form56").isVisible());
}

TEST(SudokuWindows, TheScoreHoldsAtTheLowerEndWhileTheLossStillShows) {
  Sudoku s;
  forms::Form& b = s.board();
  for (int k = 1; k < kCells; ++k) s.placeDigit(k, patternDigit(k));
  const int wrong = patternDigit(81) % 9 + 1;
  int score = std::stoi(b.control("Label83").caption());
  // Every peer of cell 81 is filled: each wrong digit costs 24.
  while (score - 24 >= -32768) {
    s.placeDigit(81, wrong);
    score -= 24;
  }
  EXPECT_EQ(b.control("Label83").caption(), std::to_string(score));
  for (int i = 0; i < 3; ++i) {
    s.placeDigit(81, wrong);
    EXPECT_EQ(b.control("Label83").caption(), "-32768");
    EXPECT_EQ(s.vars().PlayerScores[1], -32768);
    EXPECT_TRUE(b.control("Image1").visible());
    EXPECT_EQ(b.control("Label109").caption(), "24");
    EXPECT_EQ(b.control(cell(81)).caption(), "");
  }
  // A right digit still counts up from there, and the code takes it.
  s.placeDigit(81, patternDigit(81));
  EXPECT_EQ(b.control("Label83").caption(), "-32767");
  s.click("Form56", "Command2");
  EXPECT_EQ(b.control("Label103").caption(), games::sudoku::controlCodeText(-32767));
}

TEST(SudokuWindows, AHintWithOneEmptyCellLeftFillsThatCell) {
  Sudoku s;
  forms::Form& b = s.board();
  for (int k = 1; k <= kCells; ++k)
    if (k != 44) s.placeDigit(k, patternDigit(k));
  const std::string score = b.control("Label83").caption();
  s.click("Form56", key(2));
  s.force({drawFor(1, 81), drawFor(81, 81), drawFor(44, 81)});
  s.click("Form56", "Command1");
  EXPECT_EQ(s.run->random().forcedLeft(), 0u);
  EXPECT_EQ(b.control(cell(44)).caption(), std::to_string(patternDigit(44)));
  EXPECT_EQ(b.control("Label83").caption(), score);
  EXPECT_EQ(s.vars().SelectedDigit, 2);
  EXPECT_EQ(b.control(key(2)).backColor(), 0x008080FFu);

  // Full now: a further hint draws nothing and changes nothing.
  s.force({drawFor(5, 81)});
  s.click("Form56", "Command1");
  EXPECT_EQ(s.run->random().forcedLeft(), 1u);
  EXPECT_EQ(s.vars().HintCount, 1);
  EXPECT_TRUE(b.control("Command1").enabled());
}

}  // namespace
