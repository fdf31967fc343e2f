#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "forms/random.h"
#include "forms/registry.h"
#include "forms/run.h"
#include "test_windows.h"

TEST(Random, ValuesLieInTheUnitIntervalAndWholeNumbersInRange) {
  forms::Random r(7);
  std::vector<int> seen(49, 0);
  for (int i = 0; i < 48000; ++i) {
    const float v = r.next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    const long long n = forms::wholeNumberFrom(v, 48);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 48);
    ++seen[static_cast<std::size_t>(n)];
  }
  for (int n = 1; n <= 48; ++n) EXPECT_GT(seen[static_cast<std::size_t>(n)], 800) << n;  // about 1000 each
}

TEST(Random, TheLargestValueBelowOneStillGivesN) {
  const float largest = std::nextafter(1.0f, 0.0f);
  EXPECT_EQ(forms::wholeNumberFrom(largest, 48), 48);
  EXPECT_EQ(forms::wholeNumberFrom(largest, 575), 575);
  EXPECT_EQ(forms::wholeNumberFrom(0.0f, 48), 1);
}

TEST(Random, ReseedingMixesTheClockInAndNeverRestartsASequence) {
  forms::Random a(1), b(1);
  a.reseed(1000);
  b.reseed(1000);
  EXPECT_EQ(a.next(), b.next());  // same state, same clock: same values

  // The same clock reading twice in a row still moves on.
  forms::Random r(1);
  r.reseed(42);
  const float first = r.next();
  r.reseed(42);
  const float second = r.next();
  EXPECT_NE(first, second);

  // A reseed changes what comes next.
  forms::Random c(3), d(3);
  d.reseed(5);
  EXPECT_NE(c.next(), d.next());
}

TEST(Random, ForcedValuesComeFirstWhateverTheReseeding) {
  forms::Random r(1);
  r.force({0.61f, 0.0f});
  r.reseed(99);
  EXPECT_FLOAT_EQ(r.next(), 0.61f);
  EXPECT_EQ(r.wholeNumber(48), 1);
  EXPECT_EQ(r.forcedLeft(), 0u);
}

namespace {

// A real clock that counts how often it is read for a seed, and moves on at
// every reading.
struct CountingClock final : forms::Clock {
  mutable int readings = 0;
  std::int64_t nowMs() const override { return 0; }
  std::uint64_t seedValue() const override { return static_cast<std::uint64_t>(++readings); }
};

}  // namespace

TEST(Random, AHandlerReseedingBeforeEveryDrawReadsTheClockOncePer64Reseeds) {
  forms::Registry registry;
  registry.add("Form1", [](forms::Run& r) {
    return std::make_unique<testing_windows::LambdaForm>(r, "Form1", nullptr, nullptr);
  });
  CountingClock clock;
  forms::RunServices services;
  services.clock = &clock;
  forms::Run run(registry, std::move(services));
  run.start();  // a window on the screen keeps the run going
  clock.readings = 0;
  std::set<float> draws;
  run.turn([&] {
    for (int i = 0; i < 6400; ++i) {
      run.reseedFromClock();
      draws.insert(run.random().next());
    }
  });
  EXPECT_EQ(clock.readings, 100);
  // Reseeds between readings mix the same reading in, and still move on.
  EXPECT_GT(draws.size(), 6300u);

  // Every turn, and every reseed outside one, starts from a fresh reading.
  run.turn([&] { run.reseedFromClock(); });
  EXPECT_EQ(clock.readings, 101);
  run.reseedFromClock();
  run.reseedFromClock();
  EXPECT_EQ(clock.readings, 103);
}
