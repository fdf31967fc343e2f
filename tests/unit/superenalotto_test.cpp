// SUPERENALOTTO weights: a store takes all ninety boxes or none, and Form37
// shows the weights kept for the run.
#include <gtest/gtest.h>

#include <string>

#include "betting/superenalotto.h"
#include "program_run.h"

namespace {

using namespace betting::superenalotto;

// A store succeeds only when all boxes can be read, so the tests start from readable zeros and
// change just the boxes they are about.
WeightTexts allZero() {
  WeightTexts t;
  for (auto& s : t) s = "0";
  return t;
}

TEST(Superenalotto, AStoreTakesEverySixteenBitValueOrNothing) {
  Weights w{};
  // A weight left over from before: the store must overwrite it with the "0" of box 3, which shows
  // that boxes holding zero are written too.
  w[3] = 17;
  WeightTexts t = allZero();
  t[7] = "250";
  t[8] = "-3";
  t[9] = " 32767 ";
  t[90] = "-32768";
  // 0 means stored. Any other result is the number of the box that stopped the store.
  EXPECT_EQ(storeWeights(t, w), 0);
  EXPECT_EQ(w[7], 250);
  EXPECT_EQ(w[8], -3);
  EXPECT_EQ(w[9], 32767);
  EXPECT_EQ(w[90], -32768);
  EXPECT_EQ(w[3], 0);

  // Empty text, a word, one above the 16-bit maximum, a decimal and an exponent are all refused.
  // Box 60 is bad as well, so the expected 45 also proves that the first bad box is the one
  // reported.
  for (const char* bad : {"", "tre", "32768", "2,5", "1e3"}) {
    const Weights before = w;
    WeightTexts u = allZero();
    u[1] = "40";
    u[45] = bad;
    u[60] = "x";
    EXPECT_EQ(storeWeights(u, w), 45) << bad;
    EXPECT_EQ(w, before) << bad;  // not even box 1, read before the bad one
  }
}

struct Superenalotto37 : ::testing::Test {
  testing_program::ProgramRun p;
  forms::Form* f = nullptr;
  void SetUp() override { f = &p.open("Form37"); }
};

TEST_F(Superenalotto37, StoredWeightsComeBackAtTheNextOpeningAndAClosedWindowDiscardsItsEdits) {
  for (int n = 1; n <= kNumbers; ++n) ASSERT_EQ(f->control("Text1", n).text(), "0") << n;
  p.type("Form37", "Text1", 7, "250");
  p.type("Form37", "Text1", 8, "-3");
  p.click("Form37", "Command2");
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(p.vars().NumberWeights[7], 250);
  EXPECT_EQ(p.vars().NumberWeights[8], -3);

  // The store closed the window, so the pointer is taken again from the new opening before any
  // control is read.
  f = &p.open("Form37");
  EXPECT_EQ(f->control("Text1", 7).text(), "250");
  EXPECT_EQ(f->control("Text1", 8).text(), "-3");
  p.type("Form37", "Text1", 7, "1");
  p.run->closeBox(*f);
  EXPECT_EQ(p.vars().NumberWeights[7], 250);
}

TEST_F(Superenalotto37, ABoxThatIsNoWholeNumberKeepsTheWindowOpenWithWhatWasTyped) {
  p.type("Form37", "Text1", 1, "40");
  p.type("Form37", "Text1", 33, "99999");
  p.click("Form37", "Command2");
  EXPECT_TRUE(f->isLoaded());
  EXPECT_TRUE(f->control("Label2").visible());
  EXPECT_EQ(f->control("Label2").caption(), "Peso del numero 33: scrivi un numero intero.");
  EXPECT_EQ(f->control("Text1", 33).text(), "99999");
  EXPECT_EQ(p.vars().NumberWeights[1], 0);

  // Only box 33 is typed again. The 40 in box 1 survived the refused store and is saved now.
  p.type("Form37", "Text1", 33, "9999");
  p.click("Form37", "Command2");
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(p.vars().NumberWeights[1], 40);
  EXPECT_EQ(p.vars().NumberWeights[33], 9999);
}

}  // namespace
