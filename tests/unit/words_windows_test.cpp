// The word games' windows driven as a user would, where a scenario would
// need thousands of lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/colour.h"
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

// Every design value of the ZIRUVU DURIZ window, control by control: the
// expression, "VAI", the keypad, the score boxes, the headings, the countdown,
// the feedback, the control code and the squad box.
TEST(Ziruvu, TheWindowOpensWithEveryDesignValue) {
  ProgramRun p;
  forms::Form& f = p.open("Form68");
  EXPECT_EQ(f.caption(), "ZIRUVU DURIZ");
  EXPECT_EQ(f.backColor(), 0x00C00000u);
  EXPECT_EQ(f.clientWidth(), 15045);
  EXPECT_EQ(f.clientHeight(), 9120);

  constexpr forms::Colour kDark = 0x00400000, kHighlightText = 0x8000000E, kWhite = 0x00FFFFFF;
  constexpr forms::Colour kFace = forms::sys::ButtonFace, kButtonText = forms::sys::ButtonText;
  struct Row {
    std::string control;
    std::string caption;  // the text of a text box
    double left, top, width, height;
    std::string font;
    double size;
    bool bold;
    forms::Colour back, fore;
    int border;
    bool visible;
  };
  std::vector<Row> rows = {
      {"Label1", "0", 120, 120, 1695, 2175, "Arial", 99.75, false, kDark, kHighlightText, 0, true},
      {"Label3", "0", 3360, 120, 1695, 2175, "Arial", 99.75, false, kDark, kHighlightText, 0, true},
      {"Label4", "0", 6720, 120, 1695, 2175, "Arial", 99.75, false, kDark, kHighlightText, 0, true},
      {"Label5", "0", 10080, 120, 1695, 2175, "Arial", 99.75, false, kDark, kHighlightText, 0, true},
      {"Label2(0)", "x", 1680, 360, 1695, 1935, "Arial", 72, false, kDark, kHighlightText, 0, true},
      {"Label2(1)", "+", 5040, 480, 1695, 1935, "Arial", 72, false, kDark, kHighlightText, 0, true},
      {"Label2(2)", "-", 8400, 360, 1695, 1935, "Arial", 72, false, kDark, kHighlightText, 0, true},
      {"Command1", "VAI", 480, 2280, 10935, 975, "Arial Black", 18, true, kFace, kButtonText, 0, true},
      {"Label8(0)", "0", 1920, 3480, 495, 375, "Arial", 14.25, true, kDark, kWhite, 1, false},
      {"Label6(11)", "0", 7200, 6960, 1695, 975, "Arial", 36, true, kDark, kHighlightText, 1, true},
      {"Label6(21)", "totale", 7200, 6480, 1695, 375, "Arial", 15.75, true, kDark, kHighlightText, 0, true},
      {"Label7", "20", 9480, 6960, 1815, 975, "Arial", 36, true, 0x00FF0000, kWhite, 1, true},
      {"Label6(42)", "tempo", 9480, 6480, 1815, 375, "Arial", 15.75, true, kDark, kHighlightText, 0, true},
      {"Label9", "", 4680, 3360, 2535, 495, "MS Sans Serif", 18, true, kDark, 0x0000FFFF, 0, true},
      {"Label6(1)", "Codice di controllo", 11880, 7560, 3015, 495, "Arial", 15.75, true, kDark, kHighlightText, 0,
       false},
      {"Label6(2)", "0", 11880, 8040, 3015, 855, "Arial", 36, true, kDark, kHighlightText, 0, false},
      {"Label6(0)", "Nome squadra", 240, 8400, 3015, 495, "Arial", 15.75, true, kDark, kHighlightText, 0, true},
      {"Text1", "", 3240, 8280, 8535, 615, "Arial", 24, true, forms::sys::WindowBackground, forms::sys::WindowText,
       1, true},
  };
  for (int k = 1; k <= 30; ++k)
    rows.push_back({"Label8(" + std::to_string(k) + ")", "0", 600.0 + 600 * ((k - 1) % 10),
                    6600.0 + 480 * ((k - 1) / 10), 495, 375, "Arial", 14.25, true, kDark, kWhite, 1, true});
  for (int n = 1; n <= 90; ++n)
    rows.push_back({"Command" + std::to_string(n + 1), std::to_string(n), 600.0 + 600 * ((n - 1) % 18),
                    3960.0 + 480 * ((n - 1) / 18), 495, 375, "Arial", 12, true, kFace, kButtonText, 0, true});

  for (const Row& r : rows) {
    const forms::Control* found = nullptr;
    for (const auto& c : f.controls())
      if (c->fullName() == r.control) found = c.get();
    ASSERT_NE(found, nullptr) << r.control;
    const forms::Control& c = *found;
    const bool box = c.kind() == forms::Kind::TextBox;
    EXPECT_EQ(box ? c.text() : c.caption(), r.caption) << r.control;
    EXPECT_EQ(c.left(), r.left) << r.control;
    EXPECT_EQ(c.top(), r.top) << r.control;
    EXPECT_EQ(c.width(), r.width) << r.control;
    EXPECT_EQ(c.height(), r.height) << r.control;
    EXPECT_EQ(c.font().name, r.font) << r.control;
    EXPECT_EQ(c.font().size, r.size) << r.control;
    EXPECT_EQ(c.font().bold(), r.bold) << r.control;
    EXPECT_EQ(c.backColor(), r.back) << r.control;
    EXPECT_EQ(c.foreColor(), r.fore) << r.control;
    EXPECT_EQ(c.borderStyle(), r.border) << r.control;
    EXPECT_EQ(c.visible(), r.visible) << r.control;
    EXPECT_TRUE(c.enabled()) << r.control;
    if (c.kind() != forms::Kind::CommandButton) {
      EXPECT_EQ(c.alignment(), forms::Align::Center) << r.control;
    }
  }

  // The game area's rectangle, and the two timers enabled with no interval.
  const forms::Control& shape = f.control("Shape1");
  EXPECT_EQ(shape.fillColor(), kDark);
  EXPECT_TRUE(shape.filled());
  EXPECT_EQ(std::vector<double>({shape.left(), shape.top(), shape.width(), shape.height()}),
            std::vector<double>({120, 120, 11655, 8055}));
  for (const char* t : {"Timer1", "Timer2"}) {
    EXPECT_TRUE(f.control(t).enabled()) << t;
    EXPECT_EQ(f.control(t).interval(), 0) << t;
  }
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
