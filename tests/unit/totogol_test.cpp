// TOTOGOL: normalisation of the boxes, the draw of seven different numbers,
// the two kinds of filter, and whole presses of "Colonna da giocare".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "betting/totogol.h"
#include "program_run.h"

namespace {

using namespace betting::totogol;

// Checks the drawing of seven different numbers from 1 to 14 and the filters that accept or refuse
// them. The box texts first pass through normalise, which either returns corrected texts or names
// an unreadable box; drawColumn then makes a column, matchCount counts a filter's hits, and
// accepted compares the number of filters passed with the valid range. The form tests drive the
// same steps through Form31 and read the outcome from its boxes, labels and bar. The design texts
// built here hold zeros everywhere, and a valid range of 5 to 5 that requires all five filters to
// pass.
Texts designTexts() {
  Texts t;
  t.fill("0");
  t[kValidMin] = "5";
  t[kValidMax] = "5";
  return t;
}

TEST(Totogol, NormalisationBringsEveryBoxIntoRangeAsTheUserThenSeesIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> typed;
    std::vector<std::pair<int, const char*>> shown;
  };
  // Maxima are lowered first, to 7 hits or 5 valid filters, and a minimum is then lowered to its
  // maximum. For 12 and 9 the maximum becomes 7 and the minimum follows; for 7 and 3 the minimum
  // becomes 3. There is no lower bound, so negative limits survive.
  const Case cases[] = {
      {"a number above 14", {{numberBox(1, 3), "15"}}, {{numberBox(1, 3), "14"}}},
      {"fractions count as typed", {{numberBox(0, 0), "14.5"}}, {{numberBox(0, 0), "14"}}},
      {"far above 14", {{numberBox(4, 6), "99999"}}, {{numberBox(4, 6), "14"}}},
      {"a max above 7", {{maxBox(2), "9"}}, {{maxBox(2), "7"}}},
      {"min 12 max 9", {{minBox(0), "12"}, {maxBox(0), "9"}}, {{minBox(0), "7"}, {maxBox(0), "7"}}},
      {"min 10 max 7", {{minBox(3), "10"}, {maxBox(3), "7"}}, {{minBox(3), "7"}, {maxBox(3), "7"}}},
      {"min 3 max 2", {{minBox(4), "3"}, {maxBox(4), "2"}}, {{minBox(4), "2"}, {maxBox(4), "2"}}},
      {"valid range 7 and 3", {{kValidMin, "7"}, {kValidMax, "3"}}, {{kValidMin, "3"}, {kValidMax, "3"}}},
      // The min is clamped again after its max, so no range is left that can never be met.
      {"valid range 6 and 9", {{kValidMin, "6"}, {kValidMax, "9"}}, {{kValidMin, "5"}, {kValidMax, "5"}}},
      {"valid range 3 and 4", {{kValidMin, "3"}, {kValidMax, "4"}}, {{kValidMin, "3"}, {kValidMax, "4"}}},
      {"negative limits stay", {{minBox(1), "-2"}, {maxBox(1), "-1"}}, {{minBox(1), "-2"}, {maxBox(1), "-1"}}},
  };
  for (const Case& k : cases) {
    Texts t = designTexts();
    for (const auto& [i, s] : k.typed) t[static_cast<std::size_t>(i)] = s;
    const Normalised n = normalise(t);
    EXPECT_EQ(n.badBox, -1) << k.what;
    for (const auto& [i, s] : k.shown) EXPECT_EQ(n.texts[static_cast<std::size_t>(i)], s) << k.what;
    // Boxes that were not expected to change must come back with the very text they had.
    for (int i = 0; i < kBoxes; ++i) {
      bool touched = false;
      for (const auto& [j, s] : k.shown) touched = touched || i == j;
      if (!touched) {
        EXPECT_EQ(n.texts[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(i)]) << k.what;
      }
    }
  }
}

TEST(Totogol, ABoxThatCannotBeReadAsAWholeNumberIsNamedAndNothingChanges) {
  // Texts within the upper limit get no repair: 3.5 is refused here, although 14.5 above is
  // lowered to 14. A value too far below zero is refused as well, since only large values are
  // brought down.
  const std::pair<int, const char*> cases[] = {
      {numberBox(2, 1), "abc"}, {minBox(0), ""},          {numberBox(0, 4), "3.5"},
      {maxBox(4), "-40000"},   {kValidMax, "1e3"},       {kValidMin, "2,5"},
  };
  for (const auto& [box, text] : cases) {
    Texts t = designTexts();
    t[numberBox(0, 0)] = "20";  // would be lowered, but the press is refused
    t[static_cast<std::size_t>(box)] = text;
    const Normalised n = normalise(t);
    EXPECT_EQ(n.badBox, box) << text;
    // Refusal is all or nothing: even the 20, which could have been lowered, must come back
    // untouched.
    EXPECT_EQ(n.texts, t) << text;
  }
}

TEST(Totogol, TheSevenNumbersAreDrawnAgainWholeUntilAllDiffer) {
  forms::Random r;
  // 1, 2, 3, 4, 5, 6, 6: a repeat; then 14, 13, .., 8.
  std::vector<float> draws = {0.0f, 0.08f, 0.15f, 0.22f, 0.3f, 0.36f, 0.36f};
  // Half a step below k lands in the middle of its interval, away from rounding trouble: for 14,
  // 13.5 / 14 * 14 floors to 13 and gives 14.
  for (int k = 14; k >= 8; --k) draws.push_back((static_cast<float>(k) - 0.5f) / 14.0f);
  r.force(draws);
  const Column c = drawColumn(r);
  EXPECT_EQ(c, (Column{14, 13, 12, 11, 10, 9, 8}));
  // All fourteen draws are used: the repeat discards the whole first set of seven, not just its
  // last number.
  EXPECT_EQ(r.forcedLeft(), 0u);
}

TEST(Totogol, RowFiltersCountPlacesAndPresenceFiltersCountNumbers) {
  Settings s;
  // Filters 0 to 2 compare each row with the number drawn at that place; filters 3 and 4 ask only
  // whether the number occurs in the column.
  for (int f = 0; f < kFilters; ++f) s.numbers[static_cast<std::size_t>(f)] = {1, 2, 3, 4, 5, 6, 7};
  s.numbers[2] = {9, 9, 9, 9, 9, 9, 9};
  s.numbers[4] = {9, 9, 9, 9, 9, 9, 9};
  const Column inOrder{1, 2, 3, 4, 5, 6, 7};
  const Column shuffled{7, 1, 6, 2, 4, 3, 5};
  const Column withNine{9, 10, 11, 12, 13, 14, 1};
  struct Case {
    const Column* column;
    int filter, count;
  };
  // The shuffled column has no number in its own place, so it scores 0 by rows and 7 by presence.
  // Presence counts boxes, not distinct numbers: seven boxes holding 9 give 7 when 9 is drawn, but
  // the row filter with the same boxes gives 1.
  const Case cases[] = {
      {&inOrder, 0, 7},  {&shuffled, 0, 0},  {&shuffled, 3, 7}, {&inOrder, 3, 7},
      {&withNine, 4, 7}, {&inOrder, 4, 0},   {&withNine, 2, 1}, {&withNine, 3, 1},
  };
  for (const Case& k : cases) EXPECT_EQ(matchCount(*k.column, s, k.filter), k.count) << k.filter;

  // Filter 1 now holds zeros and counts 0, which its range 0 to 0 accepts. The column in order
  // passes all five filters; the shuffled one fails only filter 0, which needs 7 hits by place.
  s.numbers[1] = {};
  s.min = {7, 0, 0, 7, 0};
  s.max = {7, 0, 0, 7, 0};
  s.validMin = 5;
  s.validMax = 5;
  EXPECT_TRUE(accepted(inOrder, s));
  EXPECT_FALSE(accepted(shuffled, s));  // only four pass: the row filter refuses
  EXPECT_EQ(passedFilters(shuffled, s), 4);
  s.validMin = 3;
  s.validMax = 4;
  EXPECT_TRUE(accepted(shuffled, s));
  EXPECT_FALSE(accepted(inOrder, s));  // all five pass, one too many
}

TEST(Totogol, BoxesHoldingZeroOrOutOfRangeNumbersNeverMatch) {
  Settings s;
  s.numbers[0] = {0, -3, 15, 0, 0, 0, 0};
  s.numbers[3] = {0, -3, 15, 0, 0, 0, 0};
  // Drawn numbers run from 1 to 14, so 0, -3 and 15 can't be hit by either kind of filter.
  const Column c{1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(matchCount(c, s, 0), 0);
  EXPECT_EQ(matchCount(c, s, 3), 0);
}

struct Totogol31 : ::testing::Test {
  testing_program::ProgramRun p;
  forms::Form* f = nullptr;
  void SetUp() override { f = &p.open("Form31"); }
  std::string box(int i) { return f->control("Text1", i).text(); }
  std::string result(int k) { return f->control("Label141", k).caption(); }
  float bar() { return static_cast<float>(f->control("Label114", 0).height()); }
  void press() { p.click("Form31", "Command4"); }
};

TEST_F(Totogol31, DesignValuesAcceptTheFirstColumnInDrawOrder) {
  EXPECT_EQ(bar(), 255.0f);
  std::vector<float> draws;
  for (int k : {7, 12, 1, 3, 14, 9, 5}) draws.push_back((static_cast<float>(k) - 0.5f) / 14.0f);
  p.force(draws);
  press();
  const char* shown[] = {"7", "12", "1", "3", "14", "9", "5"};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(result(k), shown[k - 1]);
  // The bar grows by 0.3358 per attempt, and the first column was accepted. A spent budget ends
  // one step past 24300 attempts: 24301 * 0.3358 = 8160.2758, as the next test expects.
  EXPECT_FLOAT_EQ(bar(), 0.3358f);
  EXPECT_FALSE(f->control("Label2").visible());
}

TEST_F(Totogol31, ARangeNoColumnMeetsSpendsTheBudgetAndSaysSo) {
  press();
  ASSERT_NE(result(1), "");
  // A hit count is never negative, so -2 to -1 fails for every column; with all five filters
  // required, no column can be accepted.
  p.type("Form31", "Text1", minBox(1), "-2");
  p.type("Form31", "Text1", maxBox(1), "-1");
  press();
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(result(k), "");
  EXPECT_FLOAT_EQ(bar(), 8160.2758f);
  EXPECT_TRUE(f->control("Label2").visible());
  EXPECT_EQ(f->control("Label2").caption(), "Nessuna colonna valida in 24300 tentativi: allarga i filtri.");
  p.type("Form31", "Text1", minBox(1), "0");
  p.type("Form31", "Text1", maxBox(1), "0");
  press();
  EXPECT_FALSE(f->control("Label2").visible());
  EXPECT_NE(result(1), "");
}

TEST_F(Totogol31, APressNormalisesTheBoxesItReads) {
  p.type("Form31", "Text1", numberBox(0, 0), "15");
  p.type("Form31", "Text1", maxBox(1), "9");
  p.type("Form31", "Text1", kValidMin, "6");
  p.type("Form31", "Text1", kValidMax, "9");
  press();
  EXPECT_EQ(box(numberBox(0, 0)), "14");
  EXPECT_EQ(box(maxBox(1)), "7");
  EXPECT_EQ(box(kValidMin), "5");
  EXPECT_EQ(box(kValidMax), "5");
  // Filter 0 allows 0 hits and now holds 14 in its first row, so only columns starting with 14 are
  // refused.
  EXPECT_NE(result(1), "");  // the first column whose first number is not 14
}

TEST_F(Totogol31, AnUnreadableBoxRefusesThePressAndLeavesEverythingAsItWas) {
  press();
  const std::string first = result(1);
  const float height = bar();
  p.type("Form31", "Text1", numberBox(0, 0), "20");
  p.type("Form31", "Text1", numberBox(2, 1), "tre");
  press();
  EXPECT_EQ(result(1), first);
  EXPECT_EQ(bar(), height);
  // The 20 is left as typed because the press stopped at the other box. The message counts filters
  // and rows from 1, so numberBox(2, 1) is named as filter 3, row 2.
  EXPECT_EQ(box(numberBox(0, 0)), "20");
  EXPECT_TRUE(f->control("Label2").visible());
  EXPECT_EQ(f->control("Label2").caption(), "Filtro 3, riga 2: scrivi un numero intero.");
}

TEST_F(Totogol31, TabIndexesAreUniqueAndTheColumnButtonComesFirst) {
  std::set<int> seen;
  // insert reports false for a value already present, so a repeated index fails with the control's
  // name.
  for (const auto& c : f->controls()) EXPECT_TRUE(seen.insert(c->tabIndex()).second) << c->name();
  EXPECT_EQ(f->control("Command4").tabIndex(), 0);
  // From the column button the focus goes through the filters' boxes frame
  // by frame, the "0" buttons, the valid-filter range and the two buttons at
  // the bottom.
  const auto order = f->tabOrder();
  ASSERT_EQ(order.size(), 1u + 45u + 5u + 2u + 2u);
  EXPECT_EQ(order[0], &f->control("Command4"));
  // Each filter has nine boxes, seven numbers and two limits, so boxes 0 to 8 fill positions 1 to
  // 9, the filter's own button takes 10, and box 9 opens the next filter.
  EXPECT_EQ(order[1], &f->control("Text1", 0));
  EXPECT_EQ(order[10], &f->control("Command1"));
  EXPECT_EQ(order[11], &f->control("Text1", 9));
  EXPECT_EQ(order.back(), &f->control("Command6"));
}

TEST_F(Totogol31, EachZeroButtonClearsOnlyTheNumbersOfItsOwnFilter) {
  const std::pair<const char*, int> buttons[] = {
      {"Command1", 0}, {"Command2", 1}, {"Command3", 2}, {"Command7", 3}, {"Command8", 4}};
  for (const auto& [button, filter] : buttons) {
    // All filter boxes are filled again for each button, because the previous one left zeros
    // behind.
    for (int i = 0; i < kValidMin; ++i) p.type("Form31", "Text1", i, "3");
    p.click("Form31", button);
    for (int g = 0; g < kFilters; ++g) {
      for (int r = 0; r < kRows; ++r) EXPECT_EQ(box(numberBox(g, r)), g == filter ? "0" : "3") << button;
      EXPECT_EQ(box(minBox(g)), "3") << button;
      EXPECT_EQ(box(maxBox(g)), "3") << button;
    }
  }
}

}  // namespace
