// CARPE DIEM: the clover rule for any difficulty, the gate, the seven plays
// and whole presses of its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "betting/carpe_diem.h"
#include "common/distinct_draw.h"
#include "program_run.h"

namespace {

using namespace betting::carpe_diem;

// These tests cover the play generator at two levels. The first group calls the rule functions and
// drawPlays directly with a forced or seeded random source; the second drives Form58 through typed
// text and button presses. A press draws the clovers first, one per position, and draws the plays
// only when the clover count passes the gate. Forced values are consumed in that order, so a test
// that forces a press must list the position draws before those of the plays.
TEST(CarpeDiem, APositionIsACloverWhenFloorOfRTimesDPlusOneIsOne) {
  struct Case {
    float r;
    double d;
    bool clover;
  };
  // A position is a clover when r times d is at least 0 and below 1. With d 5, 0.19 gives 0.95 and
  // passes, while 0.2 reaches 1 and fails. With d -1 only r 0 passes, since 0.1 gives floor(0.9),
  // which is 0. The huge values of d check that the product is not squeezed into a small integer.
  const Case cases[] = {
      {0.0f, 5, true},      {0.19f, 5, true},     {0.2f, 5, false},    {0.99f, 5, false},
      {0.99f, 1, true},     {0.99f, 0.5, true},   {0.5f, 0, true},     {0.0f, -1, true},
      {0.1f, -1, false},    {0.39f, 2.5, true},   {0.4f, 2.5, false},  {0.0f, 1e300, true},
      {0.5f, 1e300, false}, {0.3f, 70000, false}, {1e-6f, 70000, true}, {0.99f, -1e300, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isClover(c.r, c.d), c.clover) << c.r << " " << c.d;
}

TEST(CarpeDiem, TheGateComparesTheCloversWithTAsNumbers) {
  struct Case {
    int clovers;
    double needed;
    bool passes;
  };
  // The needed count keeps its fraction: 3 clovers do not meet 3.5 but 4 do. Zero or a negative
  // number is met even by no clovers at all.
  const Case cases[] = {{4, 4, true}, {3, 3.5, false}, {4, 3.5, true}, {0, 0, true},
                        {0, -2, true}, {10, 10, true}, {10, 11, false}, {10, 1e300, false}};
  for (const Case& c : cases) EXPECT_EQ(gatePasses(c.clovers, c.needed), c.passes) << c.clovers << " " << c.needed;
}

TEST(CarpeDiem, TotocalcioGivesOneAndXFourTenthsEachAndTwoTheRest) {
  const char* expected = "1111XXXX22";
  // Draws 1 to 4 give "1", 5 to 8 give "X", and 9 and 10 give "2". The string starts at index 0,
  // hence x - 1.
  for (int x = 1; x <= 10; ++x) EXPECT_STREQ(sign(totocalcioSign(x)), std::string(1, expected[x - 1]).c_str()) << x;
  EXPECT_STREQ(wheelName(1), "BARI");
  EXPECT_STREQ(wheelName(11), "NAZIONALE");
}

TEST(CarpeDiem, ASetWithARepeatIsDrawnAgainWholeAfterAReseed) {
  forms::Random random;
  int reseeds = 0;
  // C.1: 1 1 ... repeats, then 46 10 19 28 37 55.
  random.force({0.0f, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f});
  const Plays p = drawPlays(random, [&] { ++reseeds; });
  // A draw r becomes floor(r * 90) + 1, so 0.5 gives 46 and 0.6 gives 55. The second attempt is
  // stored in ascending order, not in the order drawn.
  EXPECT_EQ(p.superC1, (std::array<int, 6>{10, 19, 28, 37, 46, 55}));
  // Two for C.1, at least one for each later set, one each for the signs and the wheel.
  EXPECT_GE(reseeds, 2 + 1 + 1 + 1 + 1 + 1 + 2 + 1 + 1 + 1 + 1);
}

// Draws that give 1, 2, .. n of 1..m in the order of the places, or the
// numbers listed.
void numbers(std::vector<float>& out, int m, const std::vector<int>& values) {
  // The inverse of the draw, aimed at the middle of the interval so that float rounding cannot tip
  // it into a neighbour. For 50 of 90 it gives 0.55, and 0.55 * 90 is 49.5, which becomes 50
  // again.
  for (int v : values) out.push_back((static_cast<float>(v) - 0.5f) / static_cast<float>(m));
}

// The draws of one set of plays, every set standing at its first attempt
// but the TOTIP pairs, drawn three times.
std::vector<float> forcedPlays() {
  // The calls must follow the order in which drawPlays consumes its draws. One value too many or
  // too few shifts every play after it.
  std::vector<float> r;
  numbers(r, 90, {50, 3, 70, 1, 20, 9});                // C.1, sorted when shown
  numbers(r, 90, {9, 8, 7, 6, 5, 4});                   // C.2
  numbers(r, 90, {9});                                  // Super Star, may repeat C.2
  numbers(r, 20, {20, 2, 4, 6, 8, 10, 12, 14, 16, 1});  // WIN FOR LIFE
  numbers(r, 19, {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8});
  numbers(r, 14, {1, 2, 3, 4, 5, 6, 7});
  numbers(r, 14, {14, 13, 12, 11, 10, 9, 8});
  // Twenty-eight draws from 1 to 10, later turned into signs. They are not sign numbers
  // themselves: a draw of 5 is stored as sign 2, and a draw of 10 as sign 3.
  for (int i = 0; i < 28; ++i) numbers(r, 10, {i % 10 + 1});
  for (int i = 0; i < 24; ++i) numbers(r, 3, {i % 3 + 1});
  numbers(r, 16, {5, 5, 1, 2});    // the first pair repeats: all four again
  numbers(r, 16, {1, 2, 16, 16});  // the second pair repeats
  numbers(r, 16, {3, 4, 3, 4});    // the columns may share
  numbers(r, 11, {11});
  std::vector<int> wheel, all;
  // Fifteen numbers running down from 90 to 76, which shows that this play is kept in drawn order.
  for (int i = 1; i <= 15; ++i) wheel.push_back(91 - i);
  for (int i = 1; i <= 14; ++i) all.push_back(i * 6);
  numbers(r, 90, wheel);
  numbers(r, 90, all);
  return r;
}

TEST(CarpeDiem, ForcedDrawsFillThePlacesInOrderAndTheTotipPairsAreDrawnAgainAllFour) {
  forms::Random random;
  random.force(forcedPlays());
  const Plays p = drawPlays(random, [] {});
  // Nothing may be left over: a set accepted too early, such as a TOTIP pair with a repeat, would
  // leave forced values unused.
  EXPECT_EQ(random.forcedLeft(), 0u);
  EXPECT_EQ(p.superC1, (std::array<int, 6>{1, 3, 9, 20, 50, 70}));
  EXPECT_EQ(p.superC2, (std::array<int, 6>{4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(p.superStar, 9);
  EXPECT_EQ(p.winForLife, (std::array<int, 10>{1, 2, 4, 6, 8, 10, 12, 14, 16, 20}));
  EXPECT_EQ(p.tris[0], 19);
  EXPECT_EQ(p.tris[11], 8);
  EXPECT_EQ(p.totogolC1, (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(p.totogolC2[0], 14);
  EXPECT_EQ(p.totocalcio[0], 1);
  EXPECT_EQ(p.totocalcio[4], 2);
  EXPECT_EQ(p.totocalcio[9], 3);
  EXPECT_EQ(p.totip[0], 1);
  EXPECT_EQ(p.totip[2], 3);
  // Only the third attempt survives. The first two each had a repeat in just one pair, yet all
  // four numbers were replaced.
  EXPECT_EQ(p.totipPairs, (std::array<int, 4>{3, 4, 3, 4}));
  EXPECT_STREQ(wheelName(p.wheel), "NAZIONALE");
  EXPECT_EQ(p.wheelPlay[0], 90);
  EXPECT_EQ(p.wheelPlay[14], 76);
  EXPECT_EQ(p.allWheels[13], 84);
}

// Passing false for ascending means the order is not checked, not that the set must be unsorted.
void expectDistinctIn(std::span<const int> set, int range, bool ascending, const char* what) {
  EXPECT_TRUE(common::allDiffer(set)) << what;
  for (int n : set) EXPECT_TRUE(n >= 1 && n <= range) << what << " " << n;
  if (ascending) {
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << what;
  }
}

TEST(CarpeDiem, EveryPlayKeepsItsRangeItsDifferencesAndItsOrder) {
  forms::Random random(7);
  // Signs are numbered 1 to 3 and index this array directly, so slot 0 stays at zero.
  std::array<int, 4> signs{};
  for (int round = 0; round < 300; ++round) {
    random.reseed(static_cast<std::uint64_t>(round));
    // The callback returns to the same seed each time, so drawPlays also has to finish when a
    // reseed brings back numbers it has already seen.
    const Plays p = drawPlays(random, [&] { random.reseed(1); });
    expectDistinctIn(p.superC1, 90, true, "C.1");
    expectDistinctIn(p.superC2, 90, true, "C.2");
    EXPECT_TRUE(p.superStar >= 1 && p.superStar <= 90);
    expectDistinctIn(p.winForLife, 20, true, "WIN FOR LIFE");
    expectDistinctIn(p.tris, 19, false, "CORSA TRIS");
    expectDistinctIn(p.totogolC1, 14, false, "TOTOGOL C1");
    expectDistinctIn(p.totogolC2, 14, false, "TOTOGOL C2");
    EXPECT_NE(p.totipPairs[0], p.totipPairs[1]);
    EXPECT_NE(p.totipPairs[2], p.totipPairs[3]);
    for (int n : p.totipPairs) EXPECT_TRUE(n >= 1 && n <= 16);
    for (int s : p.totip) EXPECT_TRUE(s >= 1 && s <= 3);
    EXPECT_TRUE(p.wheel >= 1 && p.wheel <= 11);
    expectDistinctIn(p.wheelPlay, 90, false, "wheel");
    expectDistinctIn(p.allWheels, 90, false, "all wheels");
    for (int s : p.totocalcio) ++signs[static_cast<std::size_t>(s)];
  }
  // 8400 signs: "2" about half as often as "1" or "X".
  EXPECT_NEAR(signs[1] / 8400.0, 0.4, 0.03);
  EXPECT_NEAR(signs[2] / 8400.0, 0.4, 0.03);
  // The tolerance is 252 signs out of 8400, so between 1428 and 1932 of them may be "2". The seeds
  // are fixed, which makes the outcome the same on every run.
  EXPECT_NEAR(signs[3] / 8400.0, 0.2, 0.03);
}

// Each test gets a new program run with Form58 already open. The form pointer belongs to that run
// and must not outlive it.
struct CarpeDiem58 : ::testing::Test {
  testing_program::ProgramRun p;
  forms::Form* f = nullptr;
  void SetUp() override { f = &p.open("Form58"); }
  void press() { p.click("Form58", "Command1"); }
  int clovers() {
    int n = 0;
    // The wall lies over the clover: a position shows a clover only with its wall hidden.
    for (int k = 0; k < kPositions; ++k)
      if (f->control("Image1", k).visible() && !f->control("Image2", k).visible()) ++n;
    return n;
  }
  // Gathers the captions of all the play labels in a fixed order, so two calls can be compared to
  // see whether a press changed anything. Label3 29, 30, 59 and 60 are left out because they are
  // not results; with their fixed captions blank() could not be true.
  std::vector<std::string> results() {
    std::vector<std::string> out;
    for (int i = 1; i <= 12; ++i) out.push_back(f->control("Label1", i).caption());
    out.push_back(f->control("Label2").caption());
    for (int i = 1; i <= 10; ++i) out.push_back(f->control("Label8", i).caption());
    for (int i = 0; i <= 29; ++i) out.push_back(f->control("Label4", i).caption());
    for (int i = 44; i <= 55; ++i) out.push_back(f->control("Label4", i).caption());
    for (int i = 1; i <= 88; ++i)
      if (i != 29 && i != 30 && i != 59 && i != 60) out.push_back(f->control("Label3", i).caption());
    return out;
  }
  bool blank() {
    const auto r = results();
    return std::all_of(r.begin(), r.end(), [](const std::string& s) { return s.empty(); });
  }
};

TEST_F(CarpeDiem58, TheDifficultyAndTheCloversNeededDecideWhetherThePlaysShow) {
  EXPECT_EQ(clovers(), 0);
  EXPECT_TRUE(blank());
  struct Case {
    const char* d;
    const char* t;
    int clovers;  // -1: any
    bool plays;
  };
  // All rows use the same window, so a refused press must also clear the plays of the row before.
  // D 1 makes all ten positions clovers, as every draw is below 1, and D -1 makes none unless a
  // draw is exactly 0. With D 5 the count is left to chance, but T 0 passes whatever it is.
  const Case cases[] = {
      {"1", "10", 10, true}, {"0,5", "10", 10, true}, {"-1", "1", 0, false}, {"-1", "0", 0, true},
      {"1", "11", 10, false}, {"1", "-3", 10, true}, {"1", "10,5", 10, false}, {"5", "0", -1, true},
  };
  for (const Case& c : cases) {
    p.type("Form58", "Text1", c.d);
    p.type("Form58", "Text2", c.t);
    press();
    if (c.clovers >= 0) {
      EXPECT_EQ(clovers(), c.clovers) << c.d << " " << c.t;
    }
    // The program-wide count must agree with what the window shows, including after a press that
    // fails the gate.
    EXPECT_EQ(p.vars().CloverCount, clovers()) << c.d << " " << c.t;
    EXPECT_EQ(!blank(), c.plays) << c.d << " " << c.t;
    EXPECT_FALSE(f->control("Label9").visible());
  }
  // The column headers keep their captions.
  EXPECT_EQ(f->control("Label3", 29).caption(), "C2");
  EXPECT_EQ(f->control("Label3", 59).caption(), "C1");
  EXPECT_EQ(f->control("Label3", 0).caption(), "C1");
}

TEST_F(CarpeDiem58, ForcedDrawsTurnTheirPositionsAndShowThePlaysInTheirLabels) {
  // D 5: a draw below 0.2 is a clover. Four clovers, then the plays.
  p.force({0.1f, 0.5f, 0.0f, 0.9f, 0.19f, 0.3f, 0.05f, 0.6f, 0.7f, 0.8f,
           // C.1 and C.2
           0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.0f, 0.012f, 0.023f, 0.034f, 0.045f, 0.056f,
           // Super Star
           0.999f});
  press();
  // The draws 0.1, 0, 0.19 and 0.05 are below 0.2. D and T keep the texts the window opened with,
  // and four clovers are enough for the plays to appear.
  EXPECT_EQ(clovers(), 4);
  EXPECT_TRUE(f->control("Image1", 0).visible());
  EXPECT_TRUE(f->control("Image2", 1).visible());
  EXPECT_EQ(f->control("Label1", 1).caption(), "10");
  EXPECT_EQ(f->control("Label1", 6).caption(), "55");
  EXPECT_EQ(f->control("Label1", 7).caption(), "1");
  EXPECT_EQ(f->control("Label1", 12).caption(), "6");
  EXPECT_EQ(f->control("Label2").caption(), "90");
  // The forced draws end with Super Star, so the wheel is random here and can only be checked as
  // one of the known names.
  const std::set<std::string> wheels(std::begin(kWheels), std::end(kWheels));
  EXPECT_TRUE(wheels.count(f->control("Label4", 0).caption()));

  // A failing press wipes them.
  p.type("Form58", "Text2", "11");
  // There are only ten positions, so a T of 11 cannot be met whatever is drawn.
  press();
  EXPECT_TRUE(blank());
}

TEST_F(CarpeDiem58, EachPlayGoesToTheLabelsOfItsPlaces) {
  p.type("Form58", "Text1", "1");
  // With D 1 a draw of 0.5 is a clover, since floor(1.5) is 1. These values use up the position
  // draws, so the forced plays start at the right place.
  std::vector<float> r(kPositions, 0.5f);
  for (float v : forcedPlays()) r.push_back(v);
  p.force(r);
  press();
  // The rows take mostly the first and last label of a play, where a shifted index would show.
  // Label4 holds the wheel name at 0, its fifteen numbers at 1 to 15 and the all-wheels numbers at
  // 16 to 29.
  const std::pair<std::pair<const char*, int>, const char*> cases[] = {
      {{"Label1", 1}, "1"},   {{"Label1", 6}, "70"},  {{"Label1", 7}, "4"},   {{"Label8", 1}, "1"},
      {{"Label8", 10}, "20"}, {{"Label4", 44}, "19"}, {{"Label4", 55}, "8"},  {{"Label3", 52}, "1"},
      {{"Label3", 58}, "7"},  {{"Label3", 38}, "14"}, {{"Label3", 44}, "8"},  {{"Label3", 1}, "1"},
      {{"Label3", 5}, "X"},   {{"Label3", 10}, "2"},  {{"Label3", 65}, "1"},  {{"Label3", 66}, "X"},
      {{"Label3", 67}, "2"},  {{"Label3", 61}, "3"},  {{"Label3", 62}, "4"},  {{"Label3", 64}, "4"},
      {{"Label4", 0}, "NAZIONALE"}, {{"Label4", 1}, "90"}, {{"Label4", 15}, "76"}, {{"Label4", 16}, "6"},
      {{"Label4", 29}, "84"},
  };
  for (const auto& [label, caption] : cases)
    EXPECT_EQ(f->control(label.first, label.second).caption(), caption) << label.first << "(" << label.second << ")";
  EXPECT_EQ(f->control("Label2").caption(), "9");
}

TEST_F(CarpeDiem58, UnderAFixedClockTheRedrawsStillEnd) {
  // The virtual clock never moves here: every reseed sees the same reading.
  p.type("Form58", "Text1", "1");
  p.type("Form58", "Text2", "0");
  // T 0 lets each press through to the plays, so every round includes the redraws. A redraw that
  // kept repeating the same set would hang here.
  for (int i = 0; i < 20; ++i) press();
  EXPECT_FALSE(blank());
}

TEST_F(CarpeDiem58, TextThatIsNoNumberRefusesThePressAndChangesNothing) {
  p.type("Form58", "Text1", "1");
  p.type("Form58", "Text2", "0");
  press();
  // The valid press gives ten clovers and filled labels, so a refused press that cleared or redrew
  // anything would differ from this copy.
  const auto before = results();
  const std::pair<const char*, const char*> cases[] = {
      {"2.5", "4"}, {"", "4"}, {"cinque", "4"}, {"5", "quattro"}, {"5", "4,5,"},
      {"1e999", "4"},
  };
  // Either box alone is enough to refuse the press. A decimal point, an empty box, a trailing
  // comma and a number beyond the range of a double are all rejected.
  for (const auto& [d, t] : cases) {
    p.type("Form58", "Text1", d);
    p.type("Form58", "Text2", t);
    press();
    EXPECT_TRUE(f->control("Label9").visible()) << d << " " << t;
    EXPECT_EQ(results(), before) << d << " " << t;
    EXPECT_EQ(clovers(), 10);
  }
  EXPECT_EQ(f->control("Label9").caption(), "Grado di difficoltà: scrivi un numero (per i decimali usa la virgola).");
  // Four hundred nines are all digits, but the value exceeds the largest double, about 1.8e308, so
  // it is refused like text.
  p.type("Form58", "Text1", std::string(400, '9'));
  press();
  EXPECT_TRUE(f->control("Label9").visible());
  p.type("Form58", "Text1", "2,5");
  p.type("Form58", "Text2", "0");
  press();
  // The next valid press must hide the message again.
  EXPECT_FALSE(f->control("Label9").visible());
}

}  // namespace
