// The roulette instruction windows: the two rules pictures fit inside their
// picture boxes and make the points they explain; the statistics window's
// box stays empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/catalogue.h"
#include "program_run.h"

namespace {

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
    EXPECT_LE(pic->width * 15, box.width() - 2 * box.clientInset()) << s.window;
    EXPECT_LE(pic->height * 15, box.height() - 2 * box.clientInset()) << s.window;
    std::string all;
    for (const auto& t : ::pictures::textsOf(*pic)) all += t + "\n";
    for (const char* m : s.mentions) EXPECT_NE(all.find(m), std::string::npos) << s.window << ": " << m;
  }
  testing_program::ProgramRun p;
  forms::Form& statistics = p.open("Form85");
  EXPECT_EQ(statistics.control("Picture1").kind(), forms::Kind::PictureBox);
  EXPECT_EQ(statistics.control("Picture1").picture(), "");
}

}  // namespace
