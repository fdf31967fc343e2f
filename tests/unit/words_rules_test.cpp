// The rules of the word games without their windows: ZIRUVU DURIZ's
// expression and control code, the letter draw, PAROLE's stakes and answer
// check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "forms/random.h"
#include "games/words/letters.h"
#include "games/words/parole.h"
#include "games/words/scores.h"
#include "games/words/ziruvu.h"

using namespace games::words;

namespace {

// Letters are indexed by their distance from 'A', so `which` may hold only capitals: a character
// before 'A' would wrap to a huge index. An empty string leaves every letter excluded.
letters::Allowed only(const std::string& which) {
  letters::Allowed a{};
  for (char c : which) a[static_cast<std::size_t>(c - 'A')] = true;
  return a;
}

}  // namespace

TEST(Ziruvu, AnExpressionOfNoPositiveValueIsDrawnAgainWholeAfterAReseed) {
  forms::Random r;
  // 0 x 5 + 3 - 7 = -4, then 9 x 9 + 9 - 0 = 90.
  r.force({0.0f, 0.55f, 0.35f, 0.75f, 0.99f, 0.95f, 0.95f, 0.0f});
  int reseeds = 0;
  const auto e = ziruvu::drawExpression(r, [&] { ++reseeds; });
  EXPECT_EQ(e.value(), 90);
  EXPECT_EQ(e.a, 9);
  EXPECT_EQ(e.d, 0);
  // One reseed for each attempt, the accepted one included.
  EXPECT_EQ(reseeds, 2);
  // The rejected attempt used up all four of its values, so the second one starts cleanly at 0.99.
  EXPECT_EQ(r.forcedLeft(), 0u);
}

TEST(Ziruvu, EveryDrawLiesBetweenOneAndNinety) {
  forms::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    const int v = ziruvu::drawExpression(r, {}).value();
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 90);
    seen.insert(v);
  }
  // The values are already known to lie in 1 to 90, so 90 distinct ones mean that each turned up.
  // The fixed seed keeps this repeatable.
  EXPECT_EQ(seen.size(), 90u);
}

TEST(Ziruvu, ControlCodeIsTheWholeRoundedQuotientWithADecimalComma) {
  struct Case {
    std::int16_t total;
    std::int16_t chosen;  // the score of every round
    const char* code;
  };
  // Every round at 20: 600 + 3 x 20 = 660; every round timed out: 0.
  for (const Case& c : {Case{600, 20, "90,28728"}, Case{0, 0, "0"}, Case{1, 0, "0,1368"}, Case{179, 0, "24,487"}}) {
    std::array<std::int16_t, ziruvu::kRounds> scores{};
    scores.fill(c.chosen);
    // The total is taken as passed, not summed again from the scores: 1 with all scores at zero
    // gives "0,1368", not "0". The rows fit five decimals with trailing zeros dropped.
    EXPECT_EQ(ziruvu::controlCodeText(c.total, scores), c.code) << c.total;
  }
}

TEST(Scores, TheTotalAddsTheBoxesInOrder) {
  std::array<std::int16_t, ziruvu::kRounds> scores{};
  scores.fill(20);
  EXPECT_EQ(totalOf(scores), 600);
  scores.fill(0);
  // Index 29 is the last of the thirty boxes; a sum that stopped one short would give 0.
  scores[29] = 7;
  EXPECT_EQ(totalOf(scores), 7);
}

TEST(Letters, ADrawThatCouldNeverSucceedIsNotAttempted) {
  struct Case {
    const char* allowed;
    bool distinct;
    letters::Feasibility expected;
  };
  for (const Case& c : {Case{"", false, letters::Feasibility::NoLetter}, Case{"", true, letters::Feasibility::NoLetter},
                        Case{"AB", true, letters::Feasibility::TooFewForDistinct},
                        Case{"A", false, letters::Feasibility::Ok}, Case{"ABC", true, letters::Feasibility::Ok}}) {
    forms::Random r;
    // Three zeros spell "AAA", which passes for "A" but not for "ABC" with distinct letters, so
    // that case goes on with the generator's own values.
    r.force({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(letters::feasibility(only(c.allowed), c.distinct), c.expected) << c.allowed;
    const auto drawn = letters::drawLetters(r, only(c.allowed), c.distinct, {});
    EXPECT_EQ(drawn.has_value(), c.expected == letters::Feasibility::Ok) << c.allowed;
    if (!drawn) {
      // The refusal must come before any value is taken, because a redraw loop over these letters
      // would never end.
      EXPECT_EQ(r.forcedLeft(), 3u) << "nothing drawn";
      EXPECT_FALSE(letters::refusalText(c.expected).empty());
    }
  }
}

TEST(Letters, AnExcludedLetterSendsTheWholeDrawBackWithTheBoxesAfterIt) {
  forms::Random r;
  // "A" "B" "Z": Z excluded; then "C" "A" "B", all allowed.
  r.force({0.0f, 0.04f, 0.99f, 0.08f, 0.0f, 0.04f});
  int reseeds = 0;
  const auto d = letters::drawLetters(r, only("ABC"), false, [&] { ++reseeds; });
  ASSERT_TRUE(d);
  // A value picks letter 26 x value, rounded down: 0.04 gives 1, "B". Redrawing just the excluded
  // third box would have left "ABC".
  EXPECT_EQ(std::string(d->letters.begin(), d->letters.end()), "CAB");
  EXPECT_EQ(d->attempts, 2);
  EXPECT_EQ(reseeds, 2);
}

TEST(Letters, RepeatsAreRedrawnOnlyWhenTheLettersMustDiffer) {
  forms::Random r;
  // Both calls feed from this one queue: the first accepts "AAB", the second rejects the same
  // "AAB" and takes "CBA".
  r.force({0.0f, 0.0f, 0.04f, 0.0f, 0.0f, 0.04f, 0.08f, 0.04f, 0.0f});
  const auto same = letters::drawLetters(r, only("ABC"), false, {});
  ASSERT_TRUE(same);
  EXPECT_EQ(std::string(same->letters.begin(), same->letters.end()), "AAB");
  const auto differ = letters::drawLetters(r, only("ABC"), true, {});
  ASSERT_TRUE(differ);
  EXPECT_EQ(std::string(differ->letters.begin(), differ->letters.end()), "CBA");
  EXPECT_EQ(differ->attempts, 2);
}

// Three allowed letters that must differ: about one attempt in 2,900 fits,
// and every accepted draw shows the three of them.
TEST(Letters, ThreeAllowedAndDistinctAlwaysGivesThoseThree) {
  forms::Random r(11);
  long long attempts = 0;
  for (int i = 0; i < 200; ++i) {
    const auto d = letters::drawLetters(r, only("KWZ"), true, {});
    ASSERT_TRUE(d);
    std::string s(d->letters.begin(), d->letters.end());
    // The three letters may come in any of six orders, so they are sorted before comparing.
    std::sort(s.begin(), s.end());
    ASSERT_EQ(s, "KWZ");
    attempts += d->attempts;
  }
  // The bound sits well below the expected average to leave room for chance, yet picking straight
  // from the three allowed letters would take about 4.5 attempts and fail.
  EXPECT_GT(attempts / 200, 1000);
}

TEST(Parole, FlashesDoubleFromFortyMillisecondsAsTheStakeFalls) {
  const auto& s = parole::stakes();
  const std::array<int, 6> points = {10, 8, 6, 4, 2, 1};
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].command, static_cast<int>(i) + 1);
    EXPECT_EQ(s[i].points, points[i]);
    EXPECT_EQ(s[i].flashMs, 40 << i);
    // `next` holds a command number counted from 1: the first stake leads to 2, and the last holds
    // 0 because none follows.
    EXPECT_EQ(s[i].next, i + 1 < s.size() ? static_cast<int>(i) + 2 : 0);
  }
}

TEST(Parole, TheBuiltInListRunsInBlocksOfAbcd) {
  const auto& w = parole::builtInWords();
  EXPECT_STREQ(w.front(), "AMOREGGIARE");
  EXPECT_STREQ(w[43], "DUECENTOMETRISTA");
  EXPECT_STREQ(w.back(), "DUODINAMISMO");
  for (std::size_t i = 0; i < w.size(); ++i) EXPECT_EQ(w[i][0], "ABCD"[i % 4]) << i;
}

TEST(Parole, ADrawPicksOneOfTheFiftyTwoWithEqualChances) {
  EXPECT_EQ(parole::wordIndex(0.0f), 1);
  EXPECT_EQ(parole::wordIndex(0.5f), 27);
  // This is the largest float below 1: 52 times it stays just under 52, so rounding down and
  // adding 1 gives 52, not 53.
  EXPECT_EQ(parole::wordIndex(0.99999994f), 52);
}

TEST(Parole, AnswersMatchOnlyWithTheSameCaseAndBlanks) {
  struct Case {
    const char* answer;
    const char* word;
    bool same;
  };
  // The comparison trims and folds nothing, and two empty strings count as equal.
  for (const Case& c : {Case{"AMOREGGIARE", "AMOREGGIARE", true}, Case{"amoreggiare", "AMOREGGIARE", false},
                        Case{"AMOREGGIARE ", "AMOREGGIARE", false}, Case{" AMOREGGIARE", "AMOREGGIARE", false},
                        Case{"AMOREGGIAR", "AMOREGGIARE", false}, Case{"", "", true}, Case{"", "PAROLA", false}})
    EXPECT_EQ(parole::sameWord(c.answer, c.word), c.same) << '"' << c.answer << '"';
}
