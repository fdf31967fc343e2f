// The word games' windows driven as a user would, where a scenario would
// need thousands of lines.
#include <gtest/gtest.h>

#include "program_run.h"

using testing_program::ProgramRun;

// The round counter stops one past the tenth round: however often the pair
// "VAI" "STOP" is pressed afterwards, nothing is drawn and "STOP" says "fine".
TEST(LetterGame, PressesPastTheLastRoundNeverWrapTheRoundCounter) {
  ProgramRun p;
  p.open("Form66");
  for (int k = 0; k < 10; ++k) {
    p.click("Form66", "Command1");
    p.click("Form66", "Command9");
  }
  p.force({0.98f, 0.98f, 0.98f});
  for (int k = 0; k < 40000; ++k) {
    p.click("Form66", "Command1");
    p.click("Form66", "Command9");
  }
  EXPECT_EQ(p.run->random().forcedLeft(), 3u);
  EXPECT_EQ(p.form("Form66").control("Label122").caption(), "fine");
  EXPECT_NE(p.form("Form66").control("Label1", 0).caption(), "Z");
  p.click("Form66", "Command10");
  EXPECT_EQ(p.form("Form66").control("Label29", 10).backColor(), 0x00008000u);
}

// Whatever the rounds scored, the code is the rounded quotient of the total
// and three fixed rounds: a game that always timed out gives "0".
TEST(Ziruvu, AGameThatAlwaysTimedOutEndsWithCodeZero) {
  ProgramRun p;
  p.open("Form68");
  for (int k = 0; k < 30; ++k) {
    p.force({0.15f, 0.15f, 0.15f, 0.05f});  // 1 x 1 + 1 - 0
    p.click("Form68", "Command1");
    p.run->elapse(20000);
    p.click("Form68", "Command3");
  }
  EXPECT_EQ(p.run->beepCount(), 150u);
  p.click("Form68", "Command1");
  EXPECT_EQ(p.form("Form68").control("Label6", 11).caption(), "0");
  EXPECT_EQ(p.form("Form68").control("Label6", 2).caption(), "0");
  EXPECT_TRUE(p.form("Form68").control("Label6", 2).visible());
  EXPECT_EQ(p.form("Form68").control("Label7").caption(), "fine");
}

// A flash may be shorter than a frame: the click asks the host to paint
// once, with the word already showing, before it returns.
TEST(FlashWords, AFlashAsksForOnePaintWithTheWordShowing) {
  ProgramRun p;
  p.open("Form78");
  int repaints = 0;
  bool wordShown = false;
  p.run->setRepainter([&] {
    ++repaints;
    wordShown = p.form("Form78").control("Label1").visible();
  });
  p.click("Form78", "Command1");
  EXPECT_EQ(repaints, 1);
  EXPECT_TRUE(wordShown);
}
