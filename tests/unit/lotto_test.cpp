// LOTTO single wheel: decade classes, the five filters in their order, and
// whole presses of "NUMERI DA GIOCARE".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "betting/lotto.h"
#include "common/generate_and_test.h"
#include "program_run.h"

namespace {

using namespace betting::lotto;

// 90 shares class 0 with 1 to 9, so the classes run from 0 to 8 and there is no class 9. The pairs
// 9 and 10, 59 and 60, 89 and 90 stand on both sides of a change of class.
TEST(Lotto, DecadeClassesPutNinetyWithOneToNineAndCadencesTakeTheLastDigit) {
  const std::vector<std::array<int, 3>> cases = {
      {1, 0, 1}, {9, 0, 9}, {10, 1, 0}, {59, 5, 9}, {60, 6, 0}, {89, 8, 9}, {90, 0, 0}};
  for (const auto& [n, decade, last] : cases) {
    EXPECT_EQ(decadeClass(n), decade) << n;
    EXPECT_EQ(cadence(n), last) << n;
  }
}

TEST(Lotto, EachFilterRefusesWithItsOwnCounterAndTheFirstRefusalCounts) {
  struct Case {
    const char* what;
    Play play;
    // A lambda without captures converts to this plain function pointer. Each row edits default
    // settings, so it states only what differs from the design values.
    void (*set)(Settings&);
    int expected;
    int presence;  // -1: the presence filter is not reached
  };
  // Rows are worked by hand. With 5 and 90 both in class 0, a maximum of 1 refuses the play. With
  // {3, 1} no count can satisfy both limits. Divisor index 3 is 5, so 10, 25, 35, 45 and 55 give
  // five multiples against a maximum of 4. Index 11 is 14, which divides only 14 and 28, one short
  // of the minimum of 3. Group 2 takes its numbers from index 5 on: 7 twice and 8 once make the 3
  // it wants.
  const Case cases[] = {
      {"design values", {5, 90, 17, 33, 64}, [](Settings&) {}, common::kPass, 0},
      {"5 and 90 make two in class 0", {5, 90, 17, 33, 64}, [](Settings& s) { s.decades[0].max = 1; },
       kDecadesAndCadences, -1},
      {"no class 9 for 90", {5, 90, 17, 33, 64}, [](Settings& s) { s.decades[8].min = 1; }, kDecadesAndCadences, -1},
      {"cadence 0 shares the counter", {10, 20, 30, 41, 52}, [](Settings& s) { s.cadences[0].max = 2; },
       kDecadesAndCadences, -1},
      {"a maximum below its minimum", {10, 20, 30, 41, 52},
       [](Settings& s) { s.cadences[5] = {3, 1}; }, kDecadesAndCadences, -1},
      {"10 typed twice counts twice", {10, 21, 32, 43, 54},
       [](Settings& s) { s.presence[0] = s.presence[1] = 10; s.presenceBounds = {2, 5}; }, common::kPass, 2},
      {"a play without 10 counts none", {11, 21, 32, 43, 54},
       [](Settings& s) { s.presence[0] = s.presence[1] = 10; s.presenceBounds = {2, 5}; }, kPresence, 0},
      {"a box beyond 90 is an empty place", {11, 21, 32, 43, 54},
       [](Settings& s) { s.presence[0] = 111; s.presence[1] = -11; s.presenceBounds = {0, 0}; }, common::kPass, 0},
      {"five multiples of 5", {10, 25, 35, 45, 55}, [](Settings& s) { s.divisors[3].max = 4; }, kDivisibility, 0},
      {"divisor 14, the last", {14, 28, 1, 2, 3}, [](Settings& s) { s.divisors[11].min = 3; }, kDivisibility, 0},
      {"group 2 holds 7 twice and 8", {7, 8, 30, 41, 52},
       [](Settings& s) { s.groupNumbers[5] = s.groupNumbers[6] = 7; s.groupNumbers[9] = 8; s.groups[1] = {3, 3}; },
       common::kPass, 0},
      {"group 9 wants one number", {7, 8, 30, 41, 52}, [](Settings& s) { s.groups[8].min = 1; }, kGroupCounter, 0},
      {"decades come before groups", {5, 90, 17, 33, 64},
       [](Settings& s) { s.groups[0].min = 1; s.decades[0].max = 0; }, kDecadesAndCadences, -1},
  };
  // The settings are built anew for each row, so no row inherits another's limits. Presence starts
  // at -1, a value no count can have, which shows whether the filter wrote to it. It stays -1 when
  // decades or cadences refuse and holds a count when a later filter does, and that fixes the
  // order.
  for (const Case& c : cases) {
    Settings s;
    c.set(s);
    std::int16_t presence = -1;
    EXPECT_EQ(firstRefusingFilter(c.play, s, presence), c.expected) << c.what;
    EXPECT_EQ(presence, c.presence) << c.what;
  }
  // Twelve divisors, and none of them 10.
  EXPECT_EQ(std::count(kDivisorValues.begin(), kDivisorValues.end(), 10), 0);
}

struct Lotto7 : ::testing::Test {
  testing_program::ProgramRun p;
  forms::Form* f = nullptr;
  void SetUp() override { f = &p.open("Form7"); }
  std::string result(int i) { return f->control("Text8", i).text(); }
  forms::Control& bar() { return f->control("Label2"); }
  void press() { p.click("Form7", "Command4"); }
  // The captions are listed in filter order: decades and cadences, presence, divisibility, groups.
  // The indices are not consecutive, so keep this order when comparing with expected lists.
  std::vector<std::string> counters() {
    return {f->control("Label157", 0).caption(), f->control("Label155", 1).caption(),
            f->control("Label153", 2).caption(), f->control("Label153", 1).caption()};
  }
};

TEST_F(Lotto7, DesignValuesTakeTheFirstPlayInDrawnOrderAndARepeatRedrawsTheWholeSet) {
  EXPECT_EQ(bar().caption(), "00000");
  // 46 46: the whole set again, then 82 10 46 28 64.
  p.force({0.5f, 0.5f, 0.1f, 0.2f, 0.3f, 0.905f, 0.1f, 0.5f, 0.3f, 0.705f});
  // A forced value v gives the number floor(90 v) + 1: 0.5 gives 46 and 0.905 gives 82. The first
  // five values make 46 46 10 19 28, which is thrown away whole, and the next five make the play
  // shown.
  press();
  const char* expected[] = {"82", "10", "46", "28", "64"};
  for (int i = 0; i < kNumbers; ++i) EXPECT_EQ(result(i), expected[i]) << i;
  // The redraw after a repeat is not counted as another play, so the bar says 1 and its height is
  // 285 + 0.1008 x 1.
  EXPECT_EQ(bar().caption(), "1");
  EXPECT_FLOAT_EQ(static_cast<float>(bar().height()), 285.1008f);
  EXPECT_FALSE(f->control("Frame6").visible());
  // All ten values must be used. Stopping at the repeated 46 would spend two and then five,
  // leaving three.
  EXPECT_EQ(p.run->random().forcedLeft(), 0u);
}

TEST_F(Lotto7, ImpossibleLimitsSpendFiftyThousandPlaysAndKeepTheEarlierResult) {
  press();
  std::vector<std::string> earlier;
  for (int i = 0; i < kNumbers; ++i) earlier.push_back(result(i));
  // Were the first result blank, the later check that it is kept would prove nothing.
  ASSERT_NE(earlier[0], "");
  struct Case {
    std::vector<std::pair<std::pair<const char*, int>, const char*>> typed;
    std::vector<std::string> counters;  // empty: any, adding up to 50000
  };
  // Each row can never pass, or is very unlikely to fill one counter alone. Three numbers in class
  // 2 and three in class 5 need six of the five drawn; a presence minimum of 1 fails with no
  // number typed; six multiples cannot come from five numbers. In the last row the draw decides
  // whether class 0 or group 9 refuses, so only the sum is fixed.
  const Case cases[] = {
      {{{{"Text1", 2}, "3"}, {{"Text1", 5}, "3"}}, {"50000", "0", "0", "0"}},
      {{{{"Text4", 16}, "1"}}, {"0", "50000", "0", "0"}},
      {{{{"Text6", 11}, "6"}}, {"0", "0", "50000", "0"}},
      {{{{"Text6", 20}, "1"}, {{"Text1", 0}, "1"}}, {}},
  };
  for (const Case& c : cases) {
    // A program of its own for each row gives empty result boxes, so the check below shows that
    // giving up writes nothing into them.
    testing_program::ProgramRun fresh;
    forms::Form& g = fresh.open("Form7");
    for (const auto& [box, text] : c.typed) fresh.type("Form7", box.first, box.second, text);
    fresh.click("Form7", "Command4");
    EXPECT_TRUE(g.control("Frame6").visible());
    // The bar ends one past the 50000 refused plays, and its height follows the same rule as after
    // a success: 285 + 0.1008 x 50001 = 5325.1008.
    EXPECT_EQ(g.control("Label2").caption(), "50001");
    EXPECT_FLOAT_EQ(static_cast<float>(g.control("Label2").height()), static_cast<float>(285 + 0.1008 * 50001));
    const std::vector<std::string> got = {g.control("Label157", 0).caption(), g.control("Label155", 1).caption(),
                                          g.control("Label153", 2).caption(), g.control("Label153", 1).caption()};
    if (!c.counters.empty()) {
      EXPECT_EQ(got, c.counters);
    }
    long long sum = 0;
    // Each refused play raises one counter only, so the four add up to the plays spent. A caption
    // that is not a number makes stoll throw, which also fails the test.
    for (const auto& s : got) sum += std::stoll(s);
    EXPECT_EQ(sum, 50000);
    for (int i = 0; i < kNumbers; ++i) EXPECT_EQ(g.control("Text8", i).text(), "");
  }
  // A give-up after a success: the panel shows the counts, the boxes the earlier play.
  p.type("Form7", "Text4", 16, "1");
  press();
  EXPECT_EQ(counters()[1], "50000");
  for (int i = 0; i < kNumbers; ++i) EXPECT_EQ(result(i), earlier[static_cast<std::size_t>(i)]) << i;
  // A passing press after a give-up hides the panel, which keeps its counts.
  p.type("Form7", "Text4", 16, "0");
  press();
  EXPECT_FALSE(f->control("Frame6").visible());
  EXPECT_NE(result(0), "");
  EXPECT_EQ(counters()[1], "50000");
}

TEST_F(Lotto7, ABoxThatIsNoWholeNumberRefusesThePressAndChangesNothing) {
  press();
  // Taken after a good press, so there is a real result, caption and height for a refused press to
  // leave alone.
  const std::string before = result(0), caption = bar().caption();
  const double height = bar().height();
  // Messages count places from 1 where the indices count from 0: Text4 index 15 is box 16, and
  // Text9 index 44 is 8 x 5 + 4, the fifth number of group 9. Decades and cadences keep their own
  // digit. 40000 is a whole number but lies outside the 16-bit range its message quotes.
  const std::pair<std::pair<const char*, int>, const char*> cases[] = {
      {{"Text1", 0}, "uno"},   {{"Text11", 9}, ""},      {{"Text4", 15}, "40000"},
      {{"Text4", 17}, "2,5"}, {{"Text7", 20}, "cinque"}, {{"Text9", 44}, "-"},
  };
  const char* messages[] = {
      "Decina 0, min.: scrivi un numero intero.",        "Cadenza 9, max: scrivi un numero intero.",
      "Presenza numeri, casella 16: scrivi un numero intero da -32768 a 32767.",
      "Presenza numeri, max: scrivi un numero intero.",
      "Gruppo 9, max: scrivi un numero intero.",         "Gruppo 9, numero 5: scrivi un numero intero.",
  };
  int i = 0;
  for (const auto& [box, text] : cases) {
    const std::string old = f->control(box.first, box.second).text();
    p.type("Form7", box.first, box.second, text);
    press();
    EXPECT_TRUE(f->control("Frame7").visible());
    // The messages are matched by position, so a row added to cases needs its message at the same
    // place.
    EXPECT_EQ(f->control("Label159").caption(), messages[i++]);
    EXPECT_EQ(result(0), before);
    EXPECT_EQ(bar().caption(), caption);
    EXPECT_EQ(bar().height(), height);
    // The old text goes back so that the next row has a single wrong box and its message can only
    // be about that one.
    p.type("Form7", box.first, box.second, old);
  }
  press();
  EXPECT_FALSE(f->control("Frame7").visible());
}

}  // namespace
