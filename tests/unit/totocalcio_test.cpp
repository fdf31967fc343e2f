// TOTOCALCIO: the weights and sign thresholds of a match, the filters in
// their order, and whole presses of "Colonna da giocare".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/totocalcio.h"
#include "common/generate_and_test.h"
#include "program_run.h"

namespace {

using namespace betting::totocalcio;

// Checks the football pools calculation first through its plain functions and then through the
// window that calls them. weightsFor turns a match's two values into three weights and a total,
// signFor turns one random draw into a sign by comparing it with those weights, and
// firstRefusingFilter judges the whole column. The fixture tests open Form24, type into its boxes,
// force the random draws and press the button, then read results, counters and messages back from
// the labels. Forced draws must be queued before the press that consumes them, one for each of the
// fourteen matches of a column.
TEST(Totocalcio, WeightsGiveTheHomeTeamATenthMorePlusOne) {
  struct Case {
    std::int16_t home, away, h, x, t;
  };
  // Fractions round down, also below zero. For 25 and 8 the home weight is 27.5 + 1 = 28.5, so 28;
  // the draw is 33 / 2, so 16; the total is 28 + 16 + 8 = 52. For -15 and 0 they are -15.5, so
  // -16, and -7.5, so -8, which tells flooring from truncation.
  const Case cases[] = {
      {10, 10, 12, 10, 32}, {999, 999, 1099, 999, 3097}, {0, 0, 1, 0, 1},     {0, 10, 1, 5, 16},
      {1, 1, 2, 1, 4},      {25, 8, 28, 16, 52},         {-5, 5, -5, 0, 0}, {-15, 0, -16, -8, -24},
  };
  for (const Case& k : cases) {
    const auto w = weightsFor(k.home, k.away);
    ASSERT_TRUE(w) << k.home << " " << k.away;
    EXPECT_EQ(w->home, k.h) << k.home << " " << k.away;
    EXPECT_EQ(w->draw, k.x) << k.home << " " << k.away;
    EXPECT_EQ(w->away, k.away);
    EXPECT_EQ(w->total, k.t) << k.home << " " << k.away;
  }
}

TEST(Totocalcio, WeightsThatWouldLeaveSixteenBitsAreRefused) {
  // Intermediate values must fit as well as the final ones. With 25000 and -10000 the total is
  // only 27501 + 7500 - 10000 = 25001, yet home plus draw is 35001, beyond 32767, so the pair is
  // refused.
  const std::pair<std::int16_t, std::int16_t> cases[] = {
      {20000, 20000},   // the sum of the values
      {30000, 0},       // the home weight
      {20000, 10000},   // away plus home weight
      {16000, 10000},   // the total
      {25000, -10000},  // the threshold home plus draw
      {-32768, 0},
  };
  for (const auto& [home, away] : cases) EXPECT_FALSE(weightsFor(home, away)) << home << " " << away;
  // Large values that still fit are accepted: 11001 + 10000 + 10000 = 31001.
  EXPECT_TRUE(weightsFor(10000, 10000));
}

TEST(Totocalcio, TheDrawFallsOnHomeUpToHDrawUpToHPlusXAwayBeyond) {
  const Weights w = *weightsFor(10, 10);  // H 12, X 10, T 32: r = floor(32 u) + 1
  // Each pair sits at or near a threshold: 0.34375 * 32 is exactly 11, so r is 12 and still home,
  // while 0.375 * 32 is 12, so r is 13 and the draw begins. 0.6875 gives r 23, one past 12 + 10.
  // The last value is the largest float below 1 and must still yield a valid sign.
  const std::pair<float, int> cases[] = {
      {0.0f, kHome},      {0.34375f, kHome},  // r 12
      {0.375f, kDraw},                        // r 13
      {0.6562f, kDraw},                       // r 21
      {0.6875f, kAway},                       // r 23
      {0.99999994f, kAway},
  };
  for (const auto& [u, sign] : cases) EXPECT_EQ(signFor(w, u), sign) << u;
  EXPECT_EQ(signFor(*weightsFor(0, 0), 0.99f), kHome);  // T 1: always "1"
}

TEST(Totocalcio, FiltersRefuseInOrderAndCountSignsWithinTheirLimits) {
  betting::BettingVars v;
  Column allHome{};
  // Matches count from 1, so element 0 of a column stays unused.
  for (int m = 1; m <= kMatches; ++m) allHome[static_cast<std::size_t>(m)] = kHome;
  Limits design;
  EXPECT_EQ(firstRefusingFilter(allHome, v.FilterColumn1, v.FilterColumn2, design), common::kPass);

  Limits fifteen = design;
  // Only fourteen matches exist, so a minimum of 15 can't be met. The result is the index of the
  // first filter that refuses: 0 for column 1, 1 for column 2, 2 for the sign limits.
  fifteen.column1Min = 15;
  fifteen.signMax[kHome] = 3;  // would refuse too, but comes later
  EXPECT_EQ(firstRefusingFilter(allHome, v.FilterColumn1, v.FilterColumn2, fifteen), 0);

  // Marks are indexed by sign, then match. Four home marks agree with the column and the draw mark
  // on match 5 does not, so the count is 4; both limits are inclusive, so 4 to 4 passes and a
  // maximum of 3 refuses.
  for (int m = 1; m <= 4; ++m) v.FilterColumn2[kHome][static_cast<std::size_t>(m)] = 1;
  v.FilterColumn2[kDraw][5] = 1;
  EXPECT_EQ(filterMatchCount(allHome, v.FilterColumn2), 4);
  Limits fixed = design;
  fixed.column2Min = 4;
  fixed.column2Max = 4;
  EXPECT_EQ(firstRefusingFilter(allHome, v.FilterColumn1, v.FilterColumn2, fixed), common::kPass);
  fixed.column2Max = 3;
  EXPECT_EQ(firstRefusingFilter(allHome, v.FilterColumn1, v.FilterColumn2, fixed), 1);

  // The marks set above stay in place and still pass the design limits, so the refusal can come
  // only from the signs: fourteen homes are allowed, but the one draw required is absent.
  Limits signs = design;
  signs.signMax[kHome] = 14;
  signs.signMin[kDraw] = 1;
  EXPECT_EQ(firstRefusingFilter(allHome, v.FilterColumn1, v.FilterColumn2, signs), 2);
}

struct Totocalcio24 : ::testing::Test {
  testing_program::ProgramRun p;
  forms::Form* f = nullptr;
  void SetUp() override { f = &p.open("Form24"); }
  std::string result(int m) { return f->control("Label4", m).caption(); }
  std::string counter(int i) { return f->control("Label91", i).caption(); }
  void press() { p.click("Form24", "Command2"); }
};

TEST_F(Totocalcio24, ForcedDrawsGiveTheirSignsMatchByMatch) {
  // H 12, X 10, T 32 with the design values: 0 "1", 0.4 "X", 0.9 "2".
  std::vector<float> draws;
  // With T 32, 0.4 gives r = floor(12.8) + 1 = 13, just past the home weight, and 0.9 gives r =
  // 29, past 22. The repeating draws therefore spell 1, X, 2.
  for (int m = 1; m <= kMatches; ++m) draws.push_back(m % 3 == 1 ? 0.0f : m % 3 == 2 ? 0.4f : 0.9f);
  p.force(draws);
  press();
  const char* expected = "1X21X21X21X21X";
  for (int m = 1; m <= kMatches; ++m) EXPECT_EQ(result(m), std::string(1, expected[m - 1])) << m;
  // One attempt adds 0.33 to a base of 285. The exhausted press in the next test ends at 285 +
  // 24301 * 0.33 = 8304.33.
  EXPECT_FLOAT_EQ(static_cast<float>(f->control("Label5").height()), 285.33f);
  EXPECT_FALSE(f->control("Frame4").visible());
}

TEST_F(Totocalcio24, ImpossibleLimitsSpendTheBudgetExactlyOnTheFilterThatRefuses) {
  struct Case {
    std::vector<std::pair<int, const char*>> text3, text4;
    bool markMatch1;
    std::string first, second, third;  // empty: any, the three adding up to 24300
  };
  // The first three cases each make one filter impossible: at least 15 hits, a minimum of 5 with a
  // maximum of 4, or the same contradiction for the X signs. Every attempt is then charged to that
  // filter. The fourth lets some columns through column 2 and stops them at the sign limits, so
  // the split depends on the draws and only its sum is fixed.
  const Case cases[] = {
      {{{0, "15"}}, {}, false, "24300", "0", "0"},
      {{{2, "5"}, {3, "4"}}, {}, false, "0", "24300", "0"},
      {{}, {{1, "5"}, {4, "4"}}, false, "0", "0", "24300"},
      {{{2, "1"}}, {{1, "5"}, {4, "4"}}, true, "0", "", ""},
  };
  for (const Case& k : cases) {
    // A new program for each case keeps limits, marks and counters from carrying over.
    testing_program::ProgramRun run;
    forms::Form& w = run.open("Form24");
    for (const auto& [i, t] : k.text3) run.type("Form24", "Text3", i, t);
    for (const auto& [i, t] : k.text4) run.type("Form24", "Text4", i, t);
    if (k.markMatch1) run.click("Form24", "Label49");  // column 2, match 1, "1"
    // In the marked case this first column hits the mark on match 1, passes column 2 and
    // guarantees at least one refusal by the signs. Later columns are drawn freely, and those
    // without a "1" there are refused by column 2.
    run.force(std::vector<float>(14, 0.0f));           // the first column: fourteen "1"
    run.click("Form24", "Command2");
    const long long a = std::stoll(w.control("Label91", 3).caption());
    const long long b = std::stoll(w.control("Label91", 4).caption());
    const long long c = std::stoll(w.control("Label91", 5).caption());
    EXPECT_EQ(a + b + c, 24300);
    if (!k.first.empty()) {
      EXPECT_EQ(w.control("Label91", 3).caption(), k.first);
    }
    if (!k.second.empty()) {
      EXPECT_EQ(w.control("Label91", 4).caption(), k.second);
    }
    if (!k.third.empty()) {
      EXPECT_EQ(w.control("Label91", 5).caption(), k.third);
    }
    if (k.markMatch1) {
      EXPECT_GT(b, 0);
      EXPECT_GT(c, 0);
    }
    EXPECT_TRUE(w.control("Frame4").visible());
    EXPECT_FLOAT_EQ(static_cast<float>(w.control("Label5").height()), 8304.33f);
    for (int m = 1; m <= kMatches; ++m) EXPECT_EQ(w.control("Label4", m).caption(), "");
  }
}

TEST_F(Totocalcio24, APressWithAnUnreadableBoxChangesNothingAndSaysWhichBox) {
  // A successful press first leaves a result and a bar height, so that the refused presses below
  // have something to preserve.
  p.force(std::vector<float>(14, 0.0f));
  press();
  ASSERT_EQ(result(1), "1");
  const double bar = f->control("Label5").height();

  struct Case {
    const char* box;
    int index;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Text1", 3, "abc", "Partita 3, in casa: scrivi un numero intero (per esempio da 1 a 999)."},
      {"Text2", 14, "7,5", "Partita 14, fuori casa: scrivi un numero intero (per esempio da 1 a 999)."},
      {"Text1", 1, "40000", "Partita 1, in casa: scrivi un numero intero (per esempio da 1 a 999)."},
      {"Text2", 2, "20000",
       "Partita 2: valori troppo grandi per il calcolo. Scrivi numeri interi più piccoli (per esempio da 1 a 999)."},
      {"Text3", 1, "", "Colonna filtro 1, max: scrivi un numero intero."},
      {"Text4", 4, "1.5", "Segni X, massimo: scrivi un numero intero."},
  };
  for (const Case& k : cases) {
    const std::string before = f->control(k.box, k.index).text();
    // An away value of 20000 alone would be accepted: 12 + 10005 + 20000 = 30017. Raising the home
    // box too makes the sum 40000, so both boxes are readable and only the calculation refuses
    // them.
    if (std::string(k.box) == "Text2" && k.index == 2) p.type("Form24", "Text1", 2, "20000");
    p.type("Form24", k.box, k.index, k.text);
    press();
    EXPECT_TRUE(f->control("Frame5").visible()) << k.message;
    EXPECT_EQ(f->control("Label92").caption(), k.message);
    EXPECT_EQ(result(1), "1");
    EXPECT_EQ(f->control("Label5").height(), bar);
    EXPECT_FALSE(f->control("Frame4").visible());
    // Both boxes go back to their earlier values, otherwise the next case could be refused for
    // this one's text.
    p.type("Form24", k.box, k.index, before);
    p.type("Form24", "Text1", 2, "10");
  }
  press();
  EXPECT_FALSE(f->control("Frame5").visible());
}

TEST_F(Totocalcio24, CellsToggleTheirOwnElementOfTheirOwnColumn) {
  // Column 1 "X" of match 2 is Label11; column 2 "X" of match 2 is Label53.
  p.click("Form24", "Label11");
  EXPECT_EQ(p.vars().FilterColumn1[kDraw][2], 1);
  EXPECT_EQ(p.vars().FilterColumn2[kDraw][2], 0);
  EXPECT_EQ(f->control("Label11").backColor(), 0x0000C000u);
  EXPECT_EQ(f->control("Label53").backColor(), forms::sys::ButtonFace);
  p.click("Form24", "Label6");  // column 1 "1" of match 2
  p.click("Form24", "Label12");
  EXPECT_EQ(p.vars().FilterColumn1[kHome][2], 1);
  EXPECT_EQ(p.vars().FilterColumn1[kAway][2], 1);
  p.click("Form24", "Label11");
  EXPECT_EQ(p.vars().FilterColumn1[kDraw][2], 0);
  // A cell that was marked and then cleared takes this grey, not the ButtonFace colour of a cell
  // never clicked.
  EXPECT_EQ(f->control("Label11").backColor(), 0x00E0E0E0u);
  p.click("Form24", "Label90");  // column 2 "2" of match 14
  EXPECT_EQ(p.vars().FilterColumn2[kAway][14], 1);
}

TEST(TotocalcioCells, EveryCellStandsWhereItsMatchAndSignAreAndBindsThatElement) {
  testing_program::ProgramRun p;
  forms::Form& f = p.open("Form24");
  // The first three positions are the signs 1, X, 2 of column 1 and the last three those of column
  // 2. A cell at left 3240 has k = 4, so it is sign 4 % 3 + 1 = 2 of column 2; with a top of 840
  // its match is 360 / 360 + 1 = 2.
  const std::array<double, 6> lefts = {600, 1080, 1560, 2760, 3240, 3720};
  int cells = 0;
  for (int n = 6; n <= 90; ++n) {
    if (n == 7) continue;  // Label7 is the sign limits' array
    forms::Control& c = f.control("Label" + std::to_string(n));
    const int match = static_cast<int>((c.top() - 480) / 360) + 1;
    int k = 0;
    while (lefts[static_cast<std::size_t>(k)] != c.left()) ++k;
    const int sign = k % 3 + 1;
    EXPECT_EQ(c.caption(), signCaption(sign)) << n;
    p.run->click(c);
    const auto& table = k < 3 ? p.vars().FilterColumn1 : p.vars().FilterColumn2;
    EXPECT_EQ(table[static_cast<std::size_t>(sign)][static_cast<std::size_t>(match)], 1) << n;
    ++cells;
  }
  // Fourteen matches, three signs and two columns make 84, so no cell was skipped.
  EXPECT_EQ(cells, 84);
}

}  // namespace
