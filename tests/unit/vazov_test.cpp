// VAZOV: typed prices, the 24 indicators, the five rule filters, and the
// rule rows and price refusals of the window itself.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/typed_number.h"
#include "markets/vazov/forecast.h"
#include "program_run.h"

namespace {

using namespace markets::vazov;

// Checks the path from four typed prices to LONG and SHORT points. readPrices parses the boxes,
// computeIndicators derives 24 values from the prices, and evaluateRules compares chosen
// indicators in five filters and adds the weights of each outcome. The window tests go through
// Form48, whose combos and toggles write into a rule table held by the program, while the
// comparison words are read from the captions on the window. Indicators and rule entries are
// numbered from 1, so element 0 of their arrays is unused.
TEST(VazovTypedNumber, ReadsAsTheDesktopDoesUnderItalianSettings) {
  struct Case {
    const char* text;
    forms::NumberError error;
    std::int16_t value;
  };
  using E = forms::NumberError;
  // Only an exact half goes to the even neighbour: 2,5 gives 2, but 2,500001 gives 3. Range is
  // judged after rounding, so 32767,4 still fits and 32767,5 does not.
  const Case cases[] = {
      {"3445", E::None, 3445},    {" 12 ", E::None, 12},       {"2,5", E::None, 2},       {"3,5", E::None, 4},
      {"-2,5", E::None, -2},      {"-3,5", E::None, -4},       {"2,51", E::None, 3},      {"2,49", E::None, 2},
      {"2,500001", E::None, 3},   {"1.234", E::None, 1234},    {"+7", E::None, 7},        {"32767", E::None, 32767},
      {"-32768", E::None, -32768}, {"32767,4", E::None, 32767}, {"32767,5", E::OutOfRange, 0},
      {"32768", E::OutOfRange, 0}, {"-32769", E::OutOfRange, 0}, {"99999999999999999999", E::OutOfRange, 0},
      {"", E::NotANumber, 0},     {"   ", E::NotANumber, 0},   {"abc", E::NotANumber, 0}, {"1x", E::NotANumber, 0},
      {"-", E::NotANumber, 0},    {",", E::NotANumber, 0},     {"2.5.", E::NotANumber, 0}, {"1,2,3", E::NotANumber, 0},
  };
  for (const Case& c : cases) {
    const auto p = common::parseTypedInt16(c.text);
    EXPECT_EQ(p.error, c.error) << '"' << c.text << '"';
    if (c.error == E::None) {
      EXPECT_EQ(p.value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(VazovIndicators, TableOfPriceSetsCheckedByHand) {
  struct Case {
    Prices p;
    Indicators want;
  };
  // Element 0 is a filler, then come the prices in the order open, high, low, close, and the
  // derived values. Results may need 32 bits: in the fourth set open times high over low is 32767
  // * 32767 / 1 = 1073676289.
  const Case cases[] = {
      {{3445, 3485, 3439, 3446}, {0,    3445, 3485, 3439, 3446, 3453, 3462, 3445, 3456, 3456, 3443, 3458, 17, 23,
                                  3491, 3399, 3492, 3400, 3478, 3477, 46,   -1,   40,   39,   7}},
      // Means of negative sums round down: -0.25 gives -1.
      {{-3, 2, -1, 1}, {0, -3, 2, -1, 1, -1, 0, -1, 0, -1, -1, 0, 1, -1, 6, 1, -2, -1, 0, -2, 3, -4, 5, 1, 2}},
      {{100, 100, 100, 100}, {0,   100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 0, 0,
                              100, 100, 100, 100, 100, 100, 0,   0,   0,   0,   0}},
      {{32767, 32767, 1, 1}, {0,          32767, 32767, 1,     1,     16384, 16384, 16384, 10923, 21845, 10923,
                              21845,      0,     32766, 1073676289,  1,     32767, 0,     1,     32767, 32766,
                              32766,      0,     32766, 0}},
      // The 16-bit floor everywhere: products of two -32768 and negative divisors.
      {{-32768, -32768, -32768, -32768}, {0,      -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768,
                                          -32768, -32768, -32768, 0,      0,      -32768, -32768, -32768, -32768,
                                          -32768, -32768, 0,      0,      0,      0,      0}},
      {{7, -2, 3, -5}, {0, 7, -2, 3, -5, 0, 0, 1, -2, 2, 1, 0, -1, 3, -5, -11, 3, 7, -1, 1, -5, 12, -9, 3, -8}},
  };
  for (const Case& c : cases) {
    const Indicators got = computeIndicators(c.p);
    for (int n = 1; n <= kIndicators; ++n)
      EXPECT_EQ(got[static_cast<std::size_t>(n)], c.want[static_cast<std::size_t>(n)])
          << letterOf(n) << " for " << c.p.open << " " << c.p.high << " " << c.p.low << " " << c.p.close;
  }
}

TEST(VazovIndicators, FloorDivisionRoundsTowardMinusInfinity) {
  // Built-in division truncates toward zero and would give 0 here. The two differ only when the
  // signs are opposite and a remainder is left, which is why -4 / 4 and -5 / -4 are tried as well.
  EXPECT_EQ(floorDiv(-1, 4), -1);
  EXPECT_EQ(floorDiv(1, -4), -1);
  EXPECT_EQ(floorDiv(-4, 4), -1);
  EXPECT_EQ(floorDiv(-5, -4), 1);
  EXPECT_EQ(floorDiv(7, 2), 3);
  EXPECT_EQ(floorDiv(0, -3), 0);
}

TEST(VazovPrices, EmptyFirstThenEachBoxInOrder) {
  struct Case {
    std::array<std::string, 4> boxes;
    PriceProblem problem;
    int box;
  };
  // All boxes are searched for an empty one before any is parsed; only then does the first bad box
  // in order decide. A box holding just a space is not empty but is no number. Zero is refused
  // because some indicators divide by a price, and the test comes after rounding.
  const Case cases[] = {
      {{"1", "2", "3", "4"}, PriceProblem::None, 0},
      {{"x", "2", "", "4"}, PriceProblem::Empty, 3},  // an empty box wins over an earlier bad one
      {{" ", "2", "3", "4"}, PriceProblem::NotANumber, 1},
      {{"1", "due", "3", "4"}, PriceProblem::NotANumber, 2},
      {{"1", "2", "40000", "4"}, PriceProblem::OutOfRange, 3},
      {{"1", "2", "3", "0"}, PriceProblem::Zero, 4},
      {{"0,4", "2", "3", "4"}, PriceProblem::Zero, 1},  // rounds to 0
  };
  for (const Case& c : cases) {
    const PriceReading r = readPrices(c.boxes);
    EXPECT_EQ(r.problem, c.problem) << c.boxes[0] << "|" << c.boxes[1] << "|" << c.boxes[2] << "|" << c.boxes[3];
    EXPECT_EQ(r.box, c.box);
  }
  const PriceReading r = readPrices({"2,5", "3,5", "-7", " 9 "});
  EXPECT_EQ(r.prices.open, 2);
  EXPECT_EQ(r.prices.high, 4);
  EXPECT_EQ(r.prices.low, -7);
  EXPECT_EQ(r.prices.close, 9);
}

// Rule 1 of a table: operands a, b, c, d and the four weights.
RuleTable ruleOne(int a, int b, int c, int d, std::array<int, 4> w) {
  // Each rule takes 11 entries: operands at places 1, 3, 5 and 7, toggle counters at 2, 4 and 6,
  // weights at 8 to 11. Rule k, counted from 0, starts after k * 11, so the first operand of the
  // second rule is entry 12. The operands of the other rules are set to 1, a valid indicator
  // compared with itself, so those rules don't hold.
  RuleTable t{};
  for (int k = 0; k < kRules; ++k)
    for (int place : {1, 3, 5, 7}) t[static_cast<std::size_t>(k * 11 + place)] = 1;
  t[1] = static_cast<std::int16_t>(a);
  t[3] = static_cast<std::int16_t>(b);
  t[5] = static_cast<std::int16_t>(c);
  t[7] = static_cast<std::int16_t>(d);
  for (int i = 0; i < 4; ++i) t[static_cast<std::size_t>(8 + i)] = static_cast<std::int16_t>(w[static_cast<std::size_t>(i)]);
  return t;
}

TEST(VazovRules, EachComparisonAndConnector) {
  // Indicators where 1 < 2 and 3 > 4 (first below second, third above fourth).
  Indicators ind{};
  ind[1] = 10;
  ind[2] = 20;
  ind[3] = 30;
  ind[4] = 25;
  // Operands 1 and 2 form the first comparison, 3 and 4 the second: 10 against 20, then 30 against
  // 25.
  const RuleTable t = ruleOne(1, 2, 3, 4, {1, 0, 0, 1});
  struct Case {
    const char *first, *connector, *second;
    bool holds;
  };
  // "E" needs both comparisons and "O" either one. With "maggiore" first, 10 > 20 is false, so "E"
  // fails whatever follows, while "O" depends on 30 against 25.
  const Case cases[] = {
      {"maggiore", "E", "maggiore", false}, {"maggiore", "E", "minore", false}, {"maggiore", "O", "maggiore", true},
      {"maggiore", "O", "minore", false},   {"minore", "E", "maggiore", true},  {"minore", "E", "minore", false},
      {"minore", "O", "maggiore", true},    {"minore", "O", "minore", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ruleHolds(ind, t, 1, {c.first, c.connector, c.second}), c.holds)
        << c.first << " " << c.connector << " " << c.second;
  }
  // Equal values satisfy neither comparison.
  const RuleTable self = ruleOne(1, 1, 2, 2, {0, 0, 0, 0});
  // "O" is the easier connector to satisfy, so failing with it shows that both comparisons are
  // strict.
  for (const char* cmp : {"maggiore", "minore"}) EXPECT_FALSE(ruleHolds(ind, self, 1, {cmp, "O", cmp}));
}

TEST(VazovRules, TotalsAddOnePairPerFilter) {
  // The close is 3470 and F is (3485 + 3439) / 2 = 3462. T is 3485 - 3439 = 46 and W is 3485 -
  // 3470 = 15, so both comparisons hold.
  const Indicators ind = computeIndicators({3445, 3485, 3439, 3470});
  // D > F and T > W, LONG 3 if it holds.
  RuleTable t = ruleOne(4, 6, 20, 23, {3, 0, 0, 0});
  // Captions left at their defaults act as "maggiore", "E", "maggiore".
  std::array<RuleCaptions, kRules> captions{};
  Totals got = evaluateRules(ind, t, captions);
  EXPECT_EQ(got.longPoints, 3);
  EXPECT_EQ(got.shortPoints, 0);
  // Every filter holding with 10 LONG points; each not holding with 10 SHORT.
  RuleTable all{};
  for (int k = 0; k < kRules; ++k) {
    const std::size_t b = static_cast<std::size_t>(k * 11);
    all[b + 1] = 4, all[b + 3] = 3, all[b + 5] = 2, all[b + 7] = 1;  // D > C, B > A
    // Place 8 holds the LONG points given when the rule holds, and place 11 the SHORT points given
    // when it doesn't. Five rules at 10 points make 50 on one side.
    all[b + 8] = 10, all[b + 11] = 10;
  }
  got = evaluateRules(ind, all, captions);
  EXPECT_EQ(got.longPoints, 50);
  EXPECT_EQ(got.shortPoints, 0);
  // With "E" in between, reversing the first comparison is enough to fail each rule: D < C is 3470
  // < 3439.
  for (auto& c : captions) c.firstComparison = "minore";
  got = evaluateRules(ind, all, captions);
  EXPECT_EQ(got.longPoints, 0);
  EXPECT_EQ(got.shortPoints, 50);
  // Only its own captions decide a filter.
  captions = {};
  // Both comparisons are now false for the fifth rule, so even "O" fails. The other four keep
  // their 40 LONG points and this one gives 10 SHORT.
  captions[4] = {"minore", "O", "minore"};
  got = evaluateRules(ind, all, captions);
  EXPECT_EQ(got.longPoints, 40);
  EXPECT_EQ(got.shortPoints, 10);
}

TEST(VazovRules, LettersAndWeightsTakeOnlyWholeListEntries) {
  EXPECT_EQ(indicatorOfLetter("A"), 1);
  EXPECT_EQ(indicatorOfLetter("X"), 24);
  // Matching is exact on the whole text, without trimming or change of case. Y is refused because
  // the letters end at X, the 24th.
  for (const char* no : {"", "c", "CC", " C", "Y", "AB"}) EXPECT_FALSE(indicatorOfLetter(no)) << no;
  EXPECT_EQ(weightOfText("0"), 0);
  EXPECT_EQ(weightOfText("10"), 10);
  // Weights are the texts 0 to 10 as listed, so "05" and " 5" fail although a number parser might
  // read them.
  for (const char* no : {"", "11", "-1", " 5", "05", "5,0", "x"}) EXPECT_FALSE(weightOfText(no)) << no;
}

// ---- the window ----

struct VazovWindow : ::testing::Test {
  testing_program::ProgramRun p;
  // Opened by the member initialiser, which works because p is declared before w and so already
  // exists.
  forms::Form& w = p.open("Form48");
  // Reads the program's table rather than the window, so it still works once the window is
  // unloaded.
  std::int16_t entry(int i) { return p.vars().VazovRuleTable[static_cast<std::size_t>(i)]; }
  forms::Control& c(const std::string& name) { return w.control(name); }
  void prices(const char* o, const char* h, const char* l, const char* cl) {
    p.type("Form48", "Text1", 1, o);
    p.type("Form48", "Text1", 2, h);
    p.type("Form48", "Text1", 3, l);
    p.type("Form48", "Text1", 4, cl);
  }
  // The position counts from 0. A letter combo stores position + 1, a weight combo the position
  // itself.
  void pick(const std::string& combo, int at) { p.run->pick(c(combo), at); }
  void press() { p.click("Form48", "Command3"); }
};

TEST_F(VazovWindow, LoadSetsLettersAndWeightsButNoToggle) {
  for (int k = 0; k < kRules; ++k) {
    for (int place : {1, 3, 5, 7}) EXPECT_EQ(entry(k * 11 + place), 1);
    for (int place : {8, 9, 10, 11}) EXPECT_EQ(entry(k * 11 + place), 0);
    // The counters begin at 0, a state that is neither 1 nor 2, although the captions already read
    // "maggiore" and "E".
    for (int place : {2, 4, 6}) EXPECT_EQ(entry(k * 11 + place), 0);
  }
  EXPECT_EQ(c("Combo1").text(), "A");
  EXPECT_EQ(c("Combo5").text(), "0");
  EXPECT_EQ(c("Label7").caption(), "maggiore");
  EXPECT_EQ(c("Label9").caption(), "E");
}

TEST_F(VazovWindow, TogglesSwitchFromTheSecondClick) {
  const char* want[] = {"maggiore", "minore", "maggiore", "minore"};
  // The counter runs 0, 1, 2, 1, 2, and the caption follows it: 1 is "maggiore", 2 is "minore".
  // The first click therefore only moves 0 to 1 and leaves the word as it was.
  const std::int16_t counters[] = {1, 2, 1, 2};
  for (int i = 0; i < 4; ++i) {
    p.click("Form48", "Label7");
    EXPECT_EQ(c("Label7").caption(), want[i]);
    EXPECT_EQ(entry(2), counters[i]);
  }
  p.click("Form48", "Label9");
  EXPECT_EQ(c("Label9").caption(), "E");
  p.click("Form48", "Label9");
  EXPECT_EQ(c("Label9").caption(), "O");
  EXPECT_EQ(entry(4), 2);
}

TEST_F(VazovWindow, PicksStoreTheirEntryAndTouchOnlyTheirRow) {
  // Picks the last letter, X, and then the first, so both ends of the list are stored correctly.
  pick("Combo1", 23);
  EXPECT_EQ(entry(1), 24);
  pick("Combo1", 0);
  EXPECT_EQ(entry(1), 1);
  pick("Combo5", 7);
  EXPECT_EQ(entry(8), 7);
  const auto before = p.vars().VazovRuleTable;
  pick("Combo20", 9);  // FILTRO 3, LONG if it holds
  const auto after = p.vars().VazovRuleTable;
  // Every other entry is compared with the copy taken before, to catch a combo wired to the wrong
  // place. The third rule starts after 22, so its first weight is entry 22 + 8 = 30.
  for (std::size_t i = 0; i < after.size(); ++i)
    if (i != 30) {
      EXPECT_EQ(after[i], before[i]) << i;
    }
  EXPECT_EQ(after[30], 9);
}

// Only the first operand of FILTRO 2 takes typed text, and only a letter;
// every other combo takes a pick alone, and shows again the entry in use
// once the focus has left it.
TEST_F(VazovWindow, TypedTextIsTakenOnlyByTheFirstOperandOfTheSecondRule) {
  struct Case {
    const char* combo;
    int entry;
    const char* typed;
    std::int16_t stored;
    const char* shownAfterLeaving;
  };
  // Entry 12 is the first operand of the second rule. A lone "C" is stored there as 3, while the
  // same text in Combo2 leaves 1. Refused text keeps the value set at load: 1, shown as "A", for
  // operands and 0 for weights.
  const Case cases[] = {
      {"Combo16", 12, "C", 3, "C"}, {"Combo16", 12, "c", 1, "A"},  {"Combo16", 12, "CC", 1, "A"},
      {"Combo16", 12, " C", 1, "A"}, {"Combo16", 12, "", 1, "A"},  {"Combo2", 3, "C", 1, "A"},
      {"Combo40", 45, "X", 1, "A"},  {"Combo15", 14, "B", 1, "A"},  {"Combo5", 8, "7", 0, "0"},
      {"Combo5", 8, "11", 0, "0"},   {"Combo5", 8, "07", 0, "0"},  {"Combo33", 55, "10", 0, "0"},
  };
  for (const Case& k : cases) {
    // Each case starts with a newly loaded table, so a value stored by one can't hide a failure in
    // the next.
    testing_program::ProgramRun fresh;
    fresh.open("Form48");
    fresh.type("Form48", k.combo, k.typed);
    EXPECT_EQ(fresh.vars().VazovRuleTable[static_cast<std::size_t>(k.entry)], k.stored) << k.combo << " " << k.typed;
    fresh.click("Form48", "Text1", 1);  // the focus leaves the combo
    EXPECT_EQ(fresh.form("Form48").control(k.combo).text(), k.shownAfterLeaving) << k.combo << " " << k.typed;
  }
  // "C" then a second "C": the first keystroke stored 3, and the box goes back to "C".
  p.type("Form48", "Combo16", "C");
  // "CC" matches no letter, so the stored 3 stays. The press takes the focus away and the box
  // shows the letter of that entry again.
  p.type("Form48", "Combo16", "CC");
  EXPECT_EQ(entry(12), 3);
  press();
  EXPECT_EQ(c("Combo16").text(), "C");
}

TEST_F(VazovWindow, PressShowsIndicatorsAndTotals) {
  // These are the prices and operands worked through in the totals test, so the first rule holds
  // and gives 3 LONG points.
  prices("3445", "3485", "3439", "3470");
  pick("Combo1", 3);   // D
  pick("Combo2", 5);   // F
  pick("Combo3", 19);  // T
  pick("Combo4", 22);  // W
  pick("Combo5", 3);
  press();
  // The labels count from 0 and the indicators from 1: label 13 shows N, label 19 shows T.
  EXPECT_EQ(w.control("Label2", 13).caption(), "3491");
  EXPECT_EQ(w.control("Label2", 19).caption(), "46");
  EXPECT_EQ(w.control("Label3", 0).caption(), "3");
  EXPECT_EQ(w.control("Label3", 1).caption(), "0");
  // The captions decide, whatever the counters hold.
  for (int counter : {2, 4, 6}) p.vars().VazovRuleTable[static_cast<std::size_t>(counter)] = 2;
  press();
  EXPECT_EQ(w.control("Label3", 0).caption(), "3");
  // With a close of 3446, D no longer exceeds F at 3462, so "E" fails. T is still 46 and W becomes
  // 3485 - 3446 = 39, so the second comparison holds and "O" brings the 3 points back.
  p.type("Form48", "Text1", 4, "3446");
  press();
  EXPECT_EQ(w.control("Label3", 0).caption(), "0");
  // Switched to "O": T > W holds.
  p.click("Form48", "Label9");
  p.click("Form48", "Label9");
  press();
  EXPECT_EQ(w.control("Label3", 0).caption(), "3");
}

TEST_F(VazovWindow, RefusedPricesComputeNothingAndKeepTheBoxes) {
  prices("3445", "3485", "3439", "3446");
  press();
  // Label 4 shows E, the mean of the four prices: 13815 / 4 = 3453.75, rounded down. It must
  // remain through each refusal below.
  ASSERT_EQ(w.control("Label2", 4).caption(), "3453");
  struct Case {
    int box;
    const char* text;
    bool emptyNotice;
    const char* message;
  };
  const Case cases[] = {
      {2, "", true, ""},
      {1, "  ", false, "Open: scrivi un numero intero."},
      {3, "tre", false, "Low: scrivi un numero intero."},
      {4, "40000", false, "Close: scrivi un numero da -32768 a 32767."},
      {3, "0", false, "Low: il valore non può essere 0."},
  };
  for (const Case& k : cases) {
    const std::string kept = w.control("Text1", k.box).text();
    p.type("Form48", "Text1", k.box, k.text);
    press();
    // An empty box has its own notice, and the other problems share the second label. Exactly one
    // of the two shows after a refusal, and spaces alone count as unreadable text, not as empty.
    EXPECT_EQ(w.control("Label20").visible(), k.emptyNotice) << k.text;
    EXPECT_EQ(w.control("Label21").visible(), !k.emptyNotice) << k.text;
    if (!k.emptyNotice) {
      EXPECT_EQ(w.control("Label21").caption(), k.message);
    }
    EXPECT_EQ(w.control("Text1", k.box).text(), k.text);
    EXPECT_EQ(w.control("Label2", 4).caption(), "3453");
    EXPECT_EQ(w.control("Label3", 0).caption(), "0");
    // Puts the good price back, so the next case has a single bad box and the final press
    // succeeds.
    p.type("Form48", "Text1", k.box, kept);
  }
  press();
  EXPECT_FALSE(w.control("Label20").visible());
  EXPECT_FALSE(w.control("Label21").visible());
}

TEST_F(VazovWindow, TableOutlivesTheWindowButCaptionsDoNot) {
  p.click("Form48", "Label7");
  p.click("Form48", "Label7");
  pick("Combo1", 5);
  // Closes the window, but the rule table belongs to the program and stays.
  p.click("Form48", "Command2");
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(entry(2), 2);
  w.Show();
  // Loading writes the operands afresh, so the 6 stored by the pick is lost, while the toggle
  // counter keeps its 2.
  EXPECT_EQ(entry(1), 1);
  EXPECT_EQ(entry(2), 2);
  // The new window starts with its design caption, which no longer agrees with the counter of 2.
  EXPECT_EQ(c("Label7").caption(), "maggiore");
  p.click("Form48", "Label7");  // the counter goes round to 1: still "maggiore"
  EXPECT_EQ(c("Label7").caption(), "maggiore");
}

}  // namespace
