// TOTIP: pair codes and their signs, the draw of pairs and horses, the three
// filters, and whole presses of the column button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/totip.h"
#include "common/generate_and_test.h"
#include "program_run.h"

namespace {

using namespace betting::totip;

// The draw that gives pair code c (1..9) or horse h (1..16).
float pair(int c) { return (static_cast<float>(c) - 0.5f) / 9.0f; }
// Aims at the middle of the slice of 0 to 1 that belongs to the horse, away from rounding at its
// edges: horse 16 gives 15.5 / 16 = 0.96875.
float horse(int h) { return (static_cast<float>(h) - 0.5f) / 16.0f; }

// With c - 1 split by 3, the quotient picks the first sign and the remainder the second, in the
// order 1, X, 2. Code 7 gives 6, so quotient 2 and remainder 0: "2 1".
TEST(Totip, PairCodesChangeTheFirstSignEveryThreeAndCycleTheSecond) {
  const char* captions[] = {"1 1", "1 X", "1 2", "X 1", "X X", "X 2", "2 1", "2 X", "2 2"};
  for (int c = 1; c <= kPairCodes; ++c) {
    EXPECT_EQ(pairCaption(c), std::string(captions[c - 1]));
    EXPECT_EQ(std::string(firstSign(c)) + " " + secondSign(c), captions[c - 1]);
  }
  EXPECT_EQ(std::string(firstSign(5)), "X");
  EXPECT_EQ(std::string(secondSign(5)), "X");
  EXPECT_EQ(std::string(firstSign(7)), "2");
  EXPECT_EQ(std::string(secondSign(7)), "1");
}

// Equal horses are thrown away as a couple, not just the second one: 4 4 and 16 16 are dropped and
// 16 1 is kept. Pairs may repeat, as 5 does here. That makes 6 + 3 * 2 = 12 draws, and forcedLeft
// shows that all are used.
TEST(Totip, SixPairsThenTwoHorsesDrawnAgainTogetherWhileEqual) {
  forms::Random r;
  r.force({pair(7), pair(1), pair(5), pair(9), pair(2), pair(5), horse(4), horse(4), horse(16), horse(16),
           horse(16), horse(1)});
  const Column c = drawColumn(r);
  EXPECT_EQ(c.pairs, (std::array<int, 7>{0, 7, 1, 5, 9, 2, 5}));
  EXPECT_EQ(c.horseA, 16);
  EXPECT_EQ(c.horseB, 1);
  EXPECT_EQ(r.forcedLeft(), 0u);
  // The ends of the range: 0 must give the first value, and 0.99999994, the largest float below 1,
  // must give 16 and not 17.
  r.force({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.99999994f, 0.0f});
  const Column edges = drawColumn(r);
  EXPECT_EQ(edges.pairs[1], 1);
  EXPECT_EQ(edges.horseA, 16);
  EXPECT_EQ(edges.horseB, 1);
}

// pairs is indexed by race from 1 to 6; entry 0 is a filler.
Column column(std::array<int, 7> pairs, int a, int b) {
  Column c;
  c.pairs = pairs;
  c.horseA = a;
  c.horseB = b;
  return c;
}

// A code can turn up at most six times in six races, so a greatest of 6 refuses nothing. Tests
// tighten single limits from here.
Limits designLimits() {
  Limits l;
  l.quantityMax.fill(6);
  return l;
}

// An exclusion entry holds the code or horse itself, and refuses when that equals what was drawn
// in the same race. The column has pair 3 in race 3, so a 3 stored for race 2, which drew 2, lets
// it pass. The result is the place of the first filter that refuses: 0 exclusions, 1 coincidences,
// 2 quantities, or kPass.
TEST(Totip, TheExclusionGridComparesStoredValuesWithWhatWasDrawn) {
  const Column c = column({0, 1, 2, 3, 4, 5, 6}, 3, 12);
  const Limits l = designLimits();
  struct Case {
    const char* what;
    void (*mark)(betting::BettingVars&);
    int refused;
  };
  const Case cases[] = {
      {"nothing marked", [](betting::BettingVars&) {}, common::kPass},
      {"race 3 excludes its own pair", [](betting::BettingVars& v) { v.TotipExcludedPairs[3][3] = 3; }, 0},
      {"another race excludes it", [](betting::BettingVars& v) { v.TotipExcludedPairs[2][3] = 3; }, common::kPass},
      {"horse B excluded", [](betting::BettingVars& v) { v.TotipExcludedHorses[12] = 12; }, 0},
      {"horse A excluded", [](betting::BettingVars& v) { v.TotipExcludedHorses[3] = 3; }, 0},
      {"a compared pair counts", [](betting::BettingVars& v) { v.TotipComparePairs[1][1] = 1; }, common::kPass},
  };
  // New variables for each case, so one mark cannot refuse the next column.
  for (const Case& k : cases) {
    betting::BettingVars v;
    k.mark(v);
    EXPECT_EQ(firstRefusingFilter(c, v, l), k.refused) << k.what;
  }
}

// Comparison entries are plain flags of 1, unlike the exclusion entries. The count is 3: race 3
// with its pair 5, horse 7 and horse 9. Race 4 is marked for 5 but drew 1.
TEST(Totip, CoincidencesCountComparedPairsInTheirOwnRaceAndBothHorses) {
  betting::BettingVars v;
  const Column c = column({0, 5, 5, 5, 1, 1, 1}, 7, 9);
  v.TotipComparePairs[3][5] = 1;  // race 3 drew 5
  v.TotipComparePairs[4][5] = 1;  // race 4 drew 1: no count
  v.TotipCompareHorses[7] = 1;
  v.TotipCompareHorses[9] = 1;
  EXPECT_EQ(coincidences(c, v), 3);
  EXPECT_EQ(quantity(c, 5), 3);
  EXPECT_EQ(quantity(c, 1), 3);
  EXPECT_EQ(quantity(c, 9), 0);

  // The same column with its 3 coincidences is held against one limit at a time: a least of 4
  // refuses at filter 1, exactly 3 passes, and then at most two of code 5, which was drawn three
  // times, refuses at filter 2.
  Limits l = designLimits();
  l.coincidencesMin = 4;
  EXPECT_EQ(firstRefusingFilter(c, v, l), 1);
  l.coincidencesMin = 3;
  l.coincidencesMax = 3;
  EXPECT_EQ(firstRefusingFilter(c, v, l), common::kPass);
  l.quantityMax[5] = 2;
  EXPECT_EQ(firstRefusingFilter(c, v, l), 2);
  l = designLimits();
  l.quantityMin[9] = -4;
  l.quantityMax[9] = 0;  // least 0 greatest 0 excludes code 9 everywhere; a negative least refuses nothing
  EXPECT_EQ(firstRefusingFilter(c, v, l), common::kPass);
}

struct Totip5 : ::testing::Test {
  testing_program::ProgramRun p;
  forms::Form* f = nullptr;
  void SetUp() override { f = &p.open("Form5"); }
  std::string result(int i) { return f->control("Label131", i).caption(); }
  // Candidates refused by the exclusions, the coincidences and the quantities, in the order the
  // filters are tried. The three labels sit in different control arrays, each with its own index.
  std::vector<long long> counters() {
    return {std::stoll(f->control("Label157", 0).caption()), std::stoll(f->control("Label155", 1).caption()),
            std::stoll(f->control("Label153", 2).caption())};
  }
  void press() { p.click("Form5", "Command3"); }
};

// Labels 1 to 12 hold two signs for each race and 13 and 14 the horses. Pair 7 in race 1 fills the
// first two with "2" and "1". Frame5 is the panel shown on a give-up, so it stays hidden.
TEST_F(Totip5, AForcedColumnShowsItsSignsRaceByRaceAndItsHorses) {
  p.force({pair(7), pair(1), pair(5), pair(9), pair(2), pair(6), horse(12), horse(7)});
  press();
  const char* shown[] = {"2", "1", "1", "1", "X", "X", "2", "2", "1", "X", "X", "2", "12", "7"};
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(result(i), shown[i - 1]) << i;
  EXPECT_FALSE(f->control("Frame5").visible());
}

// Each case leaves no column that can pass. With fifteen horses excluded one is left, yet a column
// needs two different ones. Two least limits of 4 ask for 8 pairs out of six races. In the last
// case the split between the first two filters depends on the draws, so only the third count and
// the total are fixed.
TEST_F(Totip5, ImpossibleFiltersGiveUpAfter39999CandidatesOnTheFilterThatRefuses) {
  struct Case {
    const char* what;
    std::vector<const char*> cells;
    std::vector<std::pair<const char*, const char*>> boxes;
    std::vector<long long> expected;  // -1: any
  };
  const Case cases[] = {
      {"all nine pairs of race 1 excluded",
       {"Label140", "Label3", "Label4", "Label5", "Label6", "Label7", "Label45", "Label8", "Label9"}, {},
       {39999, 0, 0}},
      {"fifteen horses excluded",
       {"Label51", "Label52", "Label53", "Label54", "Label55", "Label56", "Label57", "Label58", "Label59",
        "Label60", "Label61", "Label62", "Label63", "Label64", "Label65"},
       {},
       {39999, 0, 0}},
      {"least coincidences above the greatest", {}, {{"Text2", "5"}, {"Text3", "4"}}, {0, 39999, 0}},
      {"least limits adding up beyond six", {}, {{"Text1(1)", "4"}, {"Text1(17)", "4"}}, {0, 0, 39999}},
      {"one race excluded in part", {"Label140"}, {{"Text2", "9"}}, {-1, -1, 0}},
  };
  // Each case gets a program of its own, because marks and limits would otherwise add up from case
  // to case.
  for (const Case& k : cases) {
    testing_program::ProgramRun run;
    forms::Form& w = run.open("Form5");
    for (const char* cell : k.cells) run.click("Form5", cell);
    // "Text1(17)" is taken apart into the control array name and index 17; a name without a
    // bracket is a single box.
    for (const auto& [box, text] : k.boxes) {
      const std::string b = box;
      const auto open = b.find('(');
      if (open == std::string::npos) run.type("Form5", b, text);
      else run.type("Form5", b.substr(0, open), std::stoi(b.substr(open + 1)), text);
    }
    run.click("Form5", "Command3");
    ASSERT_TRUE(w.control("Frame5").visible()) << k.what;
    const std::vector<long long> got = {std::stoll(w.control("Label157", 0).caption()),
                                        std::stoll(w.control("Label155", 1).caption()),
                                        std::stoll(w.control("Label153", 2).caption())};
    // A candidate is counted once, at the first filter that refuses it, so the three counts add up
    // to the number of candidates tried.
    EXPECT_EQ(got[0] + got[1] + got[2], 39999) << k.what;
    for (std::size_t i = 0; i < 3; ++i)
      if (k.expected[i] >= 0) {
        EXPECT_EQ(got[i], k.expected[i]) << k.what << " " << i;
      }
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(w.control("Label131", i).caption(), "") << k.what;
  }
}

// No cell is marked for comparison, so a column has 0 coincidences and a least of 9 refuses all of
// them at the second filter. The signs of the earlier column must be gone by then.
TEST_F(Totip5, AGiveUpAfterAFoundColumnEmptiesItSoThatItIsNotTakenForThisRunsResult) {
  press();
  ASSERT_NE(result(1), "");
  p.type("Form5", "Text2", "9");
  press();
  EXPECT_TRUE(f->control("Frame5").visible());
  EXPECT_EQ(counters(), (std::vector<long long>{0, 39999, 0}));
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(result(i), "");
  p.type("Form5", "Text2", "0");
  press();
  EXPECT_FALSE(f->control("Frame5").visible());
  EXPECT_NE(result(13), "");
  // The press that succeeds hides the panel but leaves the counts of the last give-up in its
  // labels.
  EXPECT_EQ(f->control("Label155", 1).caption(), "39999");
}

// An excluding cell stores its own code or horse and turns 0x000000FF; a comparing cell stores 1
// and turns 0x0000C000. The rows take the first and last places of the grids, where a wrong index
// would show. The pointers reach into the variables of the run, which outlive the clicks.
TEST_F(Totip5, CellsStoreTheirOwnOnValueAndPaintRedOrGreen) {
  struct Case {
    const char* cell;
    std::int16_t* element;
    std::int16_t on;
    forms::Colour colour;
  };
  auto& v = p.vars();
  const Case cases[] = {
      {"Label7", &v.TotipExcludedPairs[1][6], 6, 0x000000FF},
      {"Label44", &v.TotipExcludedPairs[6][9], 9, 0x000000FF},
      {"Label66", &v.TotipExcludedHorses[16], 16, 0x000000FF},
      {"Label51", &v.TotipExcludedHorses[1], 1, 0x000000FF},
      {"Label146", &v.TotipComparePairs[1][1], 1, 0x0000C000},
      {"Label83", &v.TotipComparePairs[6][7], 1, 0x0000C000},
      {"Label67", &v.TotipCompareHorses[16], 1, 0x0000C000},
      {"Label82", &v.TotipCompareHorses[1], 1, 0x0000C000},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(f->control(k.cell).backColor(), 0x00E0E0E0u) << k.cell;
    p.click("Form5", k.cell);
    EXPECT_EQ(*k.element, k.on) << k.cell;
    EXPECT_EQ(f->control(k.cell).backColor(), k.colour) << k.cell;
    // The second click must free the element again and bring back the colour the cell had at the
    // start.
    p.click("Form5", k.cell);
    EXPECT_EQ(*k.element, 0) << k.cell;
    EXPECT_EQ(f->control(k.cell).backColor(), 0x00E0E0E0u) << k.cell;
  }
}

// The marks live in the program's variables, not in the window, so loading has to paint them.
// Otherwise a cell would look free while its exclusion still refused columns.
TEST_F(Totip5, AWindowLoadedAgainShowsTheMarksTheGeneratorStillApplies) {
  p.click("Form5", "Label7");
  p.click("Form5", "Label67");
  p.click("Form5", "Label5");
  p.click("Form5", "Label5");  // marked and unmarked again
  p.click("Form5", "Command5");
  EXPECT_FALSE(f->isLoaded());
  f = &p.open("Form5");
  EXPECT_EQ(f->control("Label7").backColor(), 0x000000FFu);
  EXPECT_EQ(f->control("Label67").backColor(), 0x0000C000u);
  EXPECT_EQ(f->control("Label5").backColor(), 0x00E0E0E0u);
  // The first click after loading unmarks, which shows that colour and element agree again.
  p.click("Form5", "Label7");
  EXPECT_EQ(p.vars().TotipExcludedPairs[1][6], 0);
  EXPECT_EQ(f->control("Label7").backColor(), 0x00E0E0E0u);
}

// The limits are read before anything is drawn or emptied, so the earlier column stays on show and
// no give-up appears. 99999 is a whole number but does not fit 16 bits, and gets the same message
// as text would.
TEST_F(Totip5, AnUnreadableLimitRefusesThePressAndSaysWhichBox) {
  press();
  const std::string first = result(1);
  const std::pair<std::pair<const char*, int>, const char*> cases[] = {
      {{"Text1", 4}, "Massimo di 1 X: scrivi un numero intero da -32768 a 32767."},
      {{"Text1", 17}, "Minimo di 2 2: scrivi un numero intero da -32768 a 32767."},
      {{"Text3", -1}, "RISULTATO, Massimo: scrivi un numero intero."},
  };
  // An index of -1 marks a box that is not part of a control array.
  for (const auto& [box, message] : cases) {
    const auto& [name, index] = box;
    if (index < 0) p.type("Form5", name, "molti");
    else p.type("Form5", name, index, "99999");
    press();
    EXPECT_TRUE(f->control("Frame6").visible());
    EXPECT_EQ(f->control("Label159").caption(), message);
    EXPECT_EQ(result(1), first);
    EXPECT_FALSE(f->control("Frame5").visible());
    // The box is made readable again so that the next case reports its own box and not this one.
    // In Text1 the odd indices are least limits, put back to 0, and the even ones greatest, put
    // back to 6. The 8 is six pairs plus two horses.
    if (index < 0) p.type("Form5", name, "8");
    else p.type("Form5", name, index, index % 2 ? "0" : "6");
  }
  press();
  EXPECT_FALSE(f->control("Frame6").visible());
}

// Works out from a label's position what it should be bound to, then clicks it, so a cell wired to
// a neighbour's entry is caught even where its caption is right.
TEST(TotipCells, EveryCellBindsTheEntryOfItsPlaceWithItsOwnOnValue) {
  testing_program::ProgramRun p;
  forms::Form& f = p.open("Form5");
  auto& v = p.vars();
  int cells = 0;
  for (int n = 3; n <= 151; ++n) {
    if (n > 130 && n < 140) continue;  // the result, the headers and the panels
    forms::Control& c = f.control("Label" + std::to_string(n));
    // Both grids have the same layout, so the container tells an excluding cell from a comparing
    // one.
    const bool exclusion = c.container() == &f.control("Frame1", 0);
    // Columns are 360 apart starting at 1320: a left of 2040 gives 720 / 360 + 1 = column 3.
    const int column = static_cast<int>((c.left() - 1320) / 360) + 1;
    std::int16_t* element = nullptr;
    std::int16_t on = 1;
    // Above 5040 lie the six races, each 720 high with race 1 starting at 720; a top of 2160 gives
    // race 3. The column is then the pair code.
    if (c.top() < 5040) {
      const auto race = static_cast<std::size_t>(c.top() / 720);
      const auto code = static_cast<std::size_t>(column);
      EXPECT_EQ(c.caption(), pairCaption(column)) << n;
      element = exclusion ? &v.TotipExcludedPairs[race][code] : &v.TotipComparePairs[race][code];
      if (exclusion) on = static_cast<std::int16_t>(code);
    } else {
      // Horses take two rows of eight. The row at 5400 holds 9 to 16, so its column 4 is horse 12.
      const int h = column + (c.top() == 5400 ? 8 : 0);
      EXPECT_EQ(c.caption(), std::to_string(h)) << n;
      const auto hi = static_cast<std::size_t>(h);
      element = exclusion ? &v.TotipExcludedHorses[hi] : &v.TotipCompareHorses[hi];
      if (exclusion) on = static_cast<std::int16_t>(h);
    }
    p.run->click(c);
    EXPECT_EQ(*element, on) << n;
    EXPECT_EQ(c.backColor(), exclusion ? 0x000000FFu : 0x0000C000u) << n;
    ++cells;
  }
  // Two grids of 6 * 9 pairs and 16 horses make 2 * 70 cells. The count guards against the skipped
  // range swallowing a cell.
  EXPECT_EQ(cells, 140);
}

}  // namespace
