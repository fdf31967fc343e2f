// The roulette instruction windows: the two rules pictures fit inside their
// picture boxes and make the points they explain; the statistics window's
// box stays empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "all_pictures.h"
#include "program_run.h"

namespace {

// Follows the name held by Picture1 into the picture catalogue, then checks the size and the texts
// of what it finds there. Phrases are matched with their exact letter case.
TEST(RoulettePictures, EachRulesPictureFitsItsBoxAndMakesItsPoints) {
  struct Shown {
    const char* window;
    std::vector<const char*> mentions;
  };
  const Shown shown[] = {
      {"Form83",
       {"ROULETTE", "online", "verde", "azzurra", "grigia", "freccia tridimensionale", "bidimensionale dei bordi",
        "statistica", "sale di uno", "sette griglie", "denaro finto", "dopo 40", "20", "80"}},
      {"Form84",
       {"FRECCIA TRIDIMENSIONALE", "cinque per cinque", "sei per sei", "soggettivo", "\"on\"", "ritardo", "presenza",
        "sette griglie", "Dopo 35 numeri", "pari/dispari", "dispari"}},
  };
  for (const Shown& s : shown) {
    testing_program::ProgramRun p;
    forms::Control& box = p.open(s.window).control("Picture1");
    EXPECT_EQ(box.kind(), forms::Kind::PictureBox);
    const ::pictures::Picture* pic = ::pictures::catalogue().find(box.picture());
    ASSERT_NE(pic, nullptr) << s.window;
    // The picture's size times 15 is in the units of the box, and the inset is lost on both sides.
    // With an inset of 30, a box 11895 wide would leave 11835, room for a picture 789 wide.
    EXPECT_LE(pic->width * 15, box.width() - 2 * box.clientInset()) << s.window;
    EXPECT_LE(pic->height * 15, box.height() - 2 * box.clientInset()) << s.window;
    std::string all;
    // Each text ends in a line break, so a phrase counts only when it lies within one text; words
    // split over two texts would not match.
    for (const auto& t : ::pictures::textsOf(*pic)) all += t + "\n";
    for (const char* m : s.mentions) EXPECT_NE(all.find(m), std::string::npos) << s.window << ": " << m;
  }
  testing_program::ProgramRun p;
  forms::Form& statistics = p.open("Form85");
  EXPECT_EQ(statistics.control("Picture1").kind(), forms::Kind::PictureBox);
  EXPECT_EQ(statistics.control("Picture1").picture(), "");
}

TEST(RoulettePictures, EachInstructionWindowKeepsItsDesign) {
  struct Case {
    const char* window;
    const char* caption;
    double width, height;
    double box[4];
    double button[4];
    double points;
    // Rows that leave these out expect 0, 0; only Form85 gives a position of its own.
    double left = 0, top = 0;  // 0, 0: centred
  };
  // Captions are compared exactly, the space at the end of Form85's included. In the first two
  // windows the button stands right of the box (Form83: 120 + 11895 = 12015, button at 12120); in
  // Form85 it stands below (120 + 7215 = 7335, button at 7560).
  const Case cases[] = {
      {"Form83", "Istruzioni Roulette", 14025, 7620, {120, 120, 11895, 7455}, {12120, 6720, 1815, 735}, 13.5},
      {"Form84", "Istruzioni griglie", 14355, 8115, {120, 120, 11775, 7935}, {12000, 7320, 2295, 735}, 12},
      {"Form85", "Istruzioni Roulette ", 12045, 8205, {120, 120, 11775, 7215}, {4440, 7560, 3255, 495}, 12, 150, 480},
  };
  for (const Case& c : cases) {
    testing_program::ProgramRun p;
    forms::Form& f = p.open(c.window);
    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(f.clientWidth(), c.width) << c.window;
    EXPECT_EQ(f.clientHeight(), c.height) << c.window;
    EXPECT_EQ(f.backColor(), forms::sys::MenuText) << c.window;
    EXPECT_EQ(f.designLeft(), c.left) << c.window;
    EXPECT_EQ(f.designTop(), c.top) << c.window;
    const forms::Control& box = f.control("Picture1");
    const forms::Control& button = f.control("Command1");
    // Same order as the arrays in the table: left, top, width, height.
    const double gotBox[4] = {box.left(), box.top(), box.width(), box.height()};
    const double gotButton[4] = {button.left(), button.top(), button.width(), button.height()};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(gotBox[i], c.box[i]) << c.window << " " << i;
      EXPECT_EQ(gotButton[i], c.button[i]) << c.window << " " << i;
    }
    EXPECT_EQ(button.caption(), "Nascondi istruzioni");
    EXPECT_EQ(button.font().name, "MS Sans Serif");
    EXPECT_EQ(button.font().size, c.points) << c.window;
    EXPECT_TRUE(button.font().bold()) << c.window;
  }
}

}  // namespace
