// WIN FOR LIFE: the number groups and their panels, the give-up shading,
// the chart's clamping and weighted draw, and whole presses of both buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/win_for_life.h"
#include "common/generate_and_test.h"
#include "program_run.h"

namespace {

using namespace betting::win_for_life;

// Group indexes are gathered in ascending order over every filter, so each expected list must be
// ascending and complete: a missing group fails as surely as an extra one. Groups overlap, which
// is why 12 alone counts in six of them.
TEST(WinForLife, ANumberCountsInEveryGroupThatHoldsIt) {
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {12, {1, 4, 6, 7, 8, 10}}, {1, {0, 2}}, {20, {1, 5, 6, 8, 9}}, {6, {0, 3, 6, 7, 10}}, {17, {1, 5}}};
  for (const auto& [n, groups] : cases) {
    std::vector<int> got;
    for (int k = 0; k < kFilters; ++k)
      if (inGroup(k, n)) got.push_back(k);
    EXPECT_EQ(got, groups) << n;
  }
  // The design maxima are the largest count each group can reach.
  const Play all = {1, 2, 3, 4, 5, 6, 12, 18, 20, 15};
  // This play is mixed from several groups. The check only bounds its counts from above; it does
  // not show that each maximum is reached.
  const Limits design = designLimits();
  for (int k = 0; k < kFilters; ++k) EXPECT_LE(groupCount(all, k), design.max[static_cast<std::size_t>(k)]) << k;
}

// Each case starts from fresh design limits and alters one filter, so a refusal can only come from
// that filter. With the play 1 to 10, group 0 counts 10: a minimum of 11 refuses it on panel 0.
// Group 10 counts only the 6, so a minimum of 4 refuses on panel 2, while limits 0 to 3 let the
// play through.
TEST(WinForLife, TheFirstRefusingFilterNamesItsPanel) {
  const Play play = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    int filter;
    std::int16_t min, max;
    int panel;
  };
  const Case cases[] = {
      {0, 11, 10, 0}, {1, 1, 10, 0}, {2, 0, 4, 1}, {5, 1, 5, 1}, {6, 6, 10, 2}, {10, 4, 3, 2}, {10, 0, 3, -1},
  };
  for (const Case& c : cases) {
    Limits l = designLimits();
    l.min[static_cast<std::size_t>(c.filter)] = c.min;
    l.max[static_cast<std::size_t>(c.filter)] = c.max;
    // A panel of -1 in the table stands for common::kPass, the result when no filter refuses.
    EXPECT_EQ(firstRefusingPanel(play, l), c.panel < 0 ? common::kPass : c.panel) << c.filter;
  }
}

// The result is an optional that stays empty when the top value is shared: {1, 5, 5} names no
// panel although 5 is the largest, and three zeros are a tie as well. The -1 in the table is that
// empty result.
TEST(WinForLife, OnlyAStrictlyLargestCounterTurnsItsPanelRed) {
  using C = std::array<long long, kPanels>;
  const std::pair<C, int> cases[] = {{{5, 3, 1}, 0}, {{0, 0, 7}, 2}, {{1, 9, 8}, 1},
                                     {{1, 5, 5}, -1}, {{4, 4, 1}, -1}, {{0, 0, 0}, -1}};
  for (const auto& [c, panel] : cases) {
    const auto most = mostRefusing(c);
    EXPECT_EQ(most.value_or(-1), panel) << c[0] << " " << c[1] << " " << c[2];
  }
}

// Clamping comes before rounding, and only a clamped value gets new text: "750,5" becomes "500",
// while "499,6" keeps its text yet counts 500 balls. Halves go to the even neighbour, so 12,5
// counts 12 and 13,5 counts 14. The decimal mark is the comma; "12.5" is no number here.
TEST(WinForLife, WeightsAreClampedAsRealNumbersThenCountedAsWholeOnes) {
  struct Case {
    const char* typed;
    const char* text;  // null: no number, refused
    int balls;
  };
  const Case cases[] = {
      {"100", "100", 100},    {"750", "500", 500},    {"99999", "500", 500}, {"750,5", "500", 500},
      {"500,4", "500", 500},  {"-3", "0", 0},         {"-0,5", "0", 0},      {"0", "0", 0},
      {"12,5", "12,5", 12},   {"13,5", "13,5", 14},   {"0,4", "0,4", 0},     {"499,6", "499,6", 500},
      {" 7 ", " 7 ", 7},      {"12.5", nullptr, 0},   {"", nullptr, 0},      {"tanti", nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto got = clampWeight(c.typed);
    if (c.text) {
      // An assertion rather than an expectation, because the next two lines dereference the
      // optional and must not run when it is empty.
      ASSERT_TRUE(got) << c.typed;
      EXPECT_EQ(got->text, c.text) << c.typed;
      EXPECT_EQ(got->balls, c.balls) << c.typed;
    } else {
      EXPECT_FALSE(got) << c.typed;
    }
  }
}

// The expected values fit r = floor(u * total) + 1. With 100 balls for each number, 0.0495 gives r
// = 100, which number 1 still reaches, while 0.05 gives 101 and moves on to number 2. Since r
// starts at 1, a leading weight of 0 cannot satisfy it.
TEST(WinForLife, ADrawPicksTheFirstNumberWhoseRunningSumReachesR) {
  Weights w{};
  // Slot n belongs to number n, so the loop starts at 1 and slot 0 keeps its zero.
  for (int i = 1; i <= kRange; ++i) w[static_cast<std::size_t>(i)] = 100;
  const std::pair<float, int> cases[] = {{0.0f, 1}, {0.0495f, 1}, {0.05f, 2}, {0.5f, 11}, {0.99999994f, 20}};
  for (const auto& [u, n] : cases) EXPECT_EQ(weightedPick(w, 2000, u), n) << u;
  w[1] = 0;
  EXPECT_EQ(weightedPick(w, 1900, 0.0f), 2);  // weight 0 is never drawn
  EXPECT_EQ(weightedPick(Weights{}, 0, 0.7f), 0);  // total 0: nothing at all

  forms::Random random(3);
  Weights one{};
  // With every ball on number 5 the outcome does not depend on the seed: all kChartDraws draws
  // must land there.
  one[5] = 500;
  const auto draws = simulateDraws(random, one, 500);
  EXPECT_EQ(draws[5], kChartDraws);
  EXPECT_EQ(simulateDraws(random, Weights{}, 0), (std::array<int, kRange + 1>{}));
}

// Every TEST_F gets its own program run with Form63 open. The pointer f refers to a form owned by
// that run, so it must not outlive p. Command1 generates a set of numbers, Command5 redraws the
// chart, and Label5 is the bar whose caption and height report the count of tries.
struct WinForLife63 : ::testing::Test {
  testing_program::ProgramRun p;
  forms::Form* f = nullptr;
  void SetUp() override { f = &p.open("Form63"); }
  forms::Control& bar() { return f->control("Label5"); }
  void press() { p.click("Form63", "Command1"); }
  void start() { p.click("Form63", "Command5"); }
  forms::Colour panel(int i) { return f->control("Shape1", i).backColor(); }
};

TEST_F(WinForLife63, ThePanelsLieBeneathEveryControlPlacedOnThem) {
  const auto& all = f->controls();
  int covered = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const forms::Control& shape = *all[i];
    if (shape.kind() != forms::Kind::Shape) continue;
    for (std::size_t j = 0; j < all.size(); ++j) {
      const forms::Control& c = *all[j];
      if (c.kind() == forms::Kind::Shape) continue;
      // Only controls lying wholly inside a shape are compared; one that merely overlaps its edge
      // is left out. The order of controls() stands for stacking, so the shape must have the lower
      // position.
      const bool on = c.left() >= shape.left() && c.top() >= shape.top() &&
                      c.left() + c.width() <= shape.left() + shape.width() &&
                      c.top() + c.height() <= shape.top() + shape.height();
      if (!on) continue;
      ++covered;
      EXPECT_LT(i, j) << c.name() << c.index().value_or(-1) << " under " << shape.name()
                      << shape.index().value_or(-1);
    }
  }
  EXPECT_GT(covered, 100);  // the rows, the results, the chart
}

// A candidate uses up all ten draws even when the second already repeats. Stopping early would
// leave zeros over for further repeats, and the bar would show more than 2.
TEST_F(WinForLife63, DesignLimitsTakeTheFirstSetWithoutARepeatSorted) {
  std::vector<float> draws(10, 0.0f);  // ten ones: a repeat, refused uncounted
  // Each value is the middle of its number's slot, away from rounding at the edges: 20 becomes
  // 19.5 / 20 = 0.975.
  for (int n : {20, 3, 7, 1, 15, 9, 11, 13, 5, 17}) draws.push_back((static_cast<float>(n) - 0.5f) / 20);
  p.force(draws);
  press();
  const char* expected[] = {"1", "3", "5", "7", "9", "11", "13", "15", "17", "20"};
  for (int i = 0; i < kNumbers; ++i) EXPECT_EQ(f->control("Label4", i).caption(), expected[i]) << i;
  EXPECT_EQ(bar().caption(), "2");
  // The height fits 255 + 0.0984 * (count - 1): 255.0984 for a count of 2, and 5174.9016 for 50000
  // in the next test.
  EXPECT_FLOAT_EQ(static_cast<float>(bar().height()), 255.0984f);
}

TEST_F(WinForLife63, ImpossibleLimitsGiveUpAtFiftyThousandAndRedTheLargestPanel) {
  // Box 2k holds the minimum of group k and box 2k + 1 its maximum, so box 20 is the minimum of
  // group 10. Each minimum is one more than the group can supply: only 6, 12 and 18 divide by 6,
  // so four can never be met.
  const std::pair<int, int> cases[] = {{20, 2}, {0, 0}, {4, 1}};  // "div. 6" min 4, "1 - 10" min 11, "1 - 5" min 6
  const char* mins[] = {"4", "11", "6"};
  int i = 0;
  for (const auto& [box, red] : cases) {
    // A separate run for each case keeps the limit typed and the panel reddened by one case out of
    // the next.
    testing_program::ProgramRun fresh;
    forms::Form& g = fresh.open("Form63");
    fresh.type("Form63", "Text1", box, mins[i++]);
    fresh.click("Form63", "Command1");
    EXPECT_EQ(g.control("Label5").caption(), "50000");
    EXPECT_FLOAT_EQ(static_cast<float>(g.control("Label5").height()), 5174.9016f);
    for (int s = 0; s < kPanels; ++s)
      EXPECT_EQ(g.control("Shape1", s).backColor(), s == red ? 0x000000FFu : 0x00C0FFC0u) << box << " " << s;
    for (int k = 0; k < kNumbers; ++k) EXPECT_EQ(g.control("Label4", k).caption(), "");
  }
}

TEST_F(WinForLife63, WhenTheCountersTieNoPanelTurnsRedAndNothingElseIsShown) {
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& c : f->controls())
      if (c->visible()) names.push_back(c->name() + "(" + std::to_string(c->index().value_or(-1)) + ")");
    return names;
  };
  const std::vector<std::string> before = shown();
  // Every candidate repeats a number: no filter sees one, all three counters stay 0.
  p.force(std::vector<float>(10 * 49999, 0.0f));
  press();
  EXPECT_EQ(bar().caption(), "50000");
  for (int s = 0; s < kPanels; ++s) EXPECT_EQ(panel(s), 0x00C0FFC0u);
  for (int k = 0; k < kNumbers; ++k) EXPECT_EQ(f->control("Label4", k).caption(), "");
  EXPECT_EQ(shown(), before);
}

TEST_F(WinForLife63, ALimitThatIsNoWholeNumberRefusesThePressAndChangesNothing) {
  p.type("Form63", "Text1", 20, "4");
  press();
  // The red panel and the full bar are the traces a refused press has to leave alone. Without them
  // the checks further down could pass on an untouched form.
  ASSERT_EQ(panel(2), 0x000000FFu);
  // Box 20 is made possible again first, so the word in box 9, the maximum of group 4, is the only
  // reason for the refusal and the last press can succeed.
  p.type("Form63", "Text1", 20, "0");
  p.type("Form63", "Text1", 9, "cinque");
  press();
  EXPECT_TRUE(f->control("Label8").visible());
  EXPECT_EQ(f->control("Label8").caption(), "Gruppo 11 - 15, max: scrivi un numero intero.");
  EXPECT_EQ(panel(2), 0x000000FFu);
  EXPECT_EQ(bar().caption(), "50000");
  p.type("Form63", "Text1", 9, "5");
  press();
  EXPECT_FALSE(f->control("Label8").visible());
  EXPECT_EQ(panel(2), 0x00C0FFC0u);
}

TEST_F(WinForLife63, TheChartDrawsFiveThousandBallsAndClampsItsWeights) {
  start();
  long long sum = 0;
  for (int i = 1; i <= kRange; ++i) {
    const forms::Control& b = f->control("Label7", i);
    EXPECT_EQ(std::to_string(static_cast<int>(b.width())), b.caption()) << i;
    EXPECT_NEAR(b.width(), 2005, 400) << i;
    sum += std::stoll(b.caption());
  }
  // A bar starts at 255 and grows by 7 for each ball, so twenty bars and 5000 balls add up to
  // 40100. The expected single bar is 255 + 7 * 250 = 2005.
  EXPECT_EQ(sum, 255 * 20 + 7 * 5000);
  EXPECT_EQ(p.vars().WeightTotal, 2000);

  // A number of weight 0 is not drawn and its bar keeps its look; 750 and -3
  // are clamped, and "12,5" counts as 12.
  const forms::Control& five = f->control("Label7", 5);
  // The look is copied before the next start because five is a reference to the live control;
  // comparing it later with itself would prove nothing.
  const double width = five.width();
  const std::string caption = five.caption();
  p.type("Form63", "Text2", 5, "0");
  p.type("Form63", "Text2", 6, "750");
  p.type("Form63", "Text2", 7, "-3");
  p.type("Form63", "Text2", 8, "12,5");
  start();
  EXPECT_FALSE(f->control("Label9").visible());
  EXPECT_EQ(f->control("Text2", 6).text(), "500");
  EXPECT_EQ(f->control("Text2", 7).text(), "0");
  EXPECT_EQ(f->control("Text2", 8).text(), "12,5");
  EXPECT_EQ(p.vars().WeightTotal, 100 * 16 + 500 + 12);
  EXPECT_EQ(five.width(), width);
  EXPECT_EQ(five.caption(), caption);
}

TEST_F(WinForLife63, OneNumberHoldingEveryBallRunsPastThirtyTwoThousandTwips) {
  for (int i = 1; i <= kRange; ++i) p.type("Form63", "Text2", i, i == 3 ? "500" : "0");
  start();
  EXPECT_EQ(f->control("Label7", 3).caption(), "35255");
  // The width stops at 32767, but the caption keeps the full 255 + 7 * 5000 = 35255, so the two
  // agree only below that limit.
  EXPECT_EQ(f->control("Label7", 3).width(), 32767);
  EXPECT_EQ(p.vars().WeightTotal, 500);

  // All weights 0: START changes nothing on screen.
  p.type("Form63", "Text2", 3, "0");
  const auto screen = [&] {
    std::vector<std::string> look;
    for (const auto& c : f->controls())
      look.push_back(c->name() + std::to_string(c->index().value_or(-1)) + " " + c->caption() + "|" + c->text() +
                     "|" + std::to_string(c->width()) + "|" + std::to_string(c->visible()));
    return look;
  };
  const std::vector<std::string> before = screen();
  start();
  // The stored total does change, from 500 to 0; only the screen has to stay as it was.
  EXPECT_EQ(p.vars().WeightTotal, 0);
  EXPECT_EQ(screen(), before);
}

TEST_F(WinForLife63, AWeightThatCannotBeReadRefusesStartBeforeAnyBoxIsClamped) {
  start();
  const std::string bar1 = f->control("Label7", 1).caption();
  // Box 2 comes before the unreadable box 20, so code that clamped while reading would already
  // have turned 750 into 500. All the boxes must be read before any is rewritten.
  p.type("Form63", "Text2", 2, "750");
  for (const char* bad : {"molte", "12.5", ""}) {
    p.type("Form63", "Text2", 20, bad);
    start();
    // Said in the chart itself, not beside the generator.
    EXPECT_TRUE(f->control("Label9").visible()) << bad;
    EXPECT_FALSE(f->control("Label8").visible()) << bad;
    EXPECT_EQ(f->control("Label9").caption(), "Palline del numero 20: scrivi un numero da 0 a 500.");
    EXPECT_EQ(f->control("Text2", 2).text(), "750");
    EXPECT_EQ(f->control("Label7", 1).caption(), bar1);
  }
}

}  // namespace
