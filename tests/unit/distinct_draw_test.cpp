// Sets of different numbers: one generator value per place, the whole set
// drawn again until it differs and the caller's test takes it.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "common/distinct_draw.h"

namespace {

// Checks the drawing of number sets whose members differ, with generator values forced so that the
// course of each attempt is known. A forced value f becomes the whole part of f * range, plus 1,
// so 0.5 in a range of 10 gives 6. The call answers how many sets it drew, or 0 when its bound
// runs out.
struct Case {
  const char* what;
  std::vector<float> forced;
  int range;
  bool acceptOnlyEvenFirst;
  long long attempts;
  std::array<int, 3> result;
};

}  // namespace

TEST(DistinctDraw, RedrawsTheWholeSetUntilItsMembersDifferAndTheTestTakesIt) {
  // In the second row 0.1, 0.2 and 0.15 give 2, 3 and 2; the repeat discards all three, and the
  // next three values give 4, 5 and 6 at attempt 2.
  const Case cases[] = {
      {"distinct at once", {0.0f, 0.5f, 0.99f}, 10, false, 1, {1, 6, 10}},
      {"a repeat in the last place", {0.1f, 0.2f, 0.15f, 0.3f, 0.4f, 0.5f}, 10, false, 2, {4, 5, 6}},
      {"a repeat redraws the first places too", {0.0f, 0.0f, 0.9f, 0.0f, 0.1f, 0.2f}, 10, false, 2, {1, 2, 3}},
      {"the test refuses an odd first", {0.0f, 0.1f, 0.2f, 0.1f, 0.2f, 0.3f}, 10, true, 2, {2, 3, 4}},
      {"the largest value still lies in range", {0.999999f, 0.0f, 0.5f}, 90, false, 1, {90, 1, 46}},
  };
  for (const Case& c : cases) {
    forms::Random random(1);
    random.force(c.forced);
    std::array<int, 3> out{};
    common::DistinctDrawOptions options;
    if (c.acceptOnlyEvenFirst) options.accept = [](std::span<const int> s) { return s[0] % 2 == 0; };
    EXPECT_EQ(common::drawDistinct(random, out, c.range, options), c.attempts) << c.what;
    EXPECT_EQ(out, c.result) << c.what;
    EXPECT_EQ(random.forcedLeft(), 0u) << c.what << ": one value per number drawn";
  }
}

TEST(DistinctDraw, ReseedsBeforeEveryAttemptWhenAsked) {
  forms::Random random(1);
  // Two values per attempt: 2 and 2 are refused, then 2 and 3 differ. The reseed runs before the
  // first attempt as well, hence two calls.
  random.force({0.1f, 0.1f, 0.1f, 0.2f});
  std::array<int, 2> out{};
  int reseeds = 0;
  EXPECT_EQ(common::drawDistinct(random, out, 10, {.reseed = [&] { ++reseeds; }}), 2);
  EXPECT_EQ(reseeds, 2);
}

TEST(DistinctDraw, GivesUpAfterItsBoundAndRefusesASetThatCanNeverDiffer) {
  forms::Random random(1);
  std::array<int, 2> out{};
  EXPECT_EQ(common::drawDistinct(random, out, 10, {.accept = [](std::span<const int>) { return false; },
                                                   .maxAttempts = 50}),
            0);
  std::array<int, 4> four{};
  // Four places cannot differ within 1 to 3, so the call throws instead of drawing up to its
  // bound.
  EXPECT_THROW(common::drawDistinct(random, four, 3), std::invalid_argument);
  // A range of 90 is drawn from in the table above; 91 is already refused.
  EXPECT_THROW(common::drawDistinct(random, out, 91), std::invalid_argument);
  EXPECT_THROW(common::drawDistinct(random, out, 0), std::invalid_argument);
}

TEST(DistinctDraw, TellsWhetherMembersDiffer) {
  EXPECT_TRUE(common::allDiffer(std::vector<int>{1, 2, 90}));
  EXPECT_FALSE(common::allDiffer(std::vector<int>{5, 7, 5}));
  EXPECT_FALSE(common::allDiffer(std::vector<int>{-4, 200, -4}));  // outside 0..90 too
  EXPECT_TRUE(common::allDiffer(std::vector<int>{}));
}
