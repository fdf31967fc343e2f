// The budgeted search skeleton on a small window of its own: the budget and
// its two tests, the bar and its two ways of writing, the reject counters and
// the give-up panel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/generate_and_test.h"
#include "test_windows.h"

namespace {

using common::BarWrite;
using common::BudgetTest;

// Runs the budgeted search on a small window of its own, inside a handler as a tool would. Each
// attempt answers a verdict: kPass ends the run, a number from 0 counts a refusal under that
// counter, and kUncounted refuses without counting. A run that spends its budget shows the panel,
// writes the counters into their labels and clears the result labels; a run that passes leaves the
// results to its caller.
struct SearchWindow {
  testing_windows::Harness h;
  forms::Form* form = nullptr;

  SearchWindow() {
    h.window("Form1", [](testing_windows::LambdaForm&, forms::Design& d) {
      d.client(6000, 6000);
      d.label("Bar").rect(100, 100, 200, 135);
      d.label("Result", 1).rect(400, 100, 300, 300).caption("old");
      d.label("Result", 2).rect(400, 500, 300, 300).caption("old");
      d.frame("Panel").rect(1000, 1000, 3000, 2000).hidden();
      auto in = d.inside("Panel");
      for (int i = 0; i < 3; ++i) d.label("Counter", i).rect(100, 300 + 400 * i, 900, 255).caption("was");
    });
    h.start();
    form = &h.form("Form1");
  }

  forms::Control& c(const char* name) { return form->control(name); }
  forms::Control& c(const char* name, int i) { return form->control(name, i); }

  // The bar stands at 285 and grows by 0.33 per attempt. The settings hold pointers to controls of
  // this window, so they must not outlive it.
  common::SearchSettings settings(long long budget) {
    common::SearchSettings s;
    s.budget = budget;
    s.bar = {&c("Bar"), 285, 0.33};
    s.counters = 3;
    s.panel = &c("Panel");
    s.counterLabels = {&c("Counter", 0), &c("Counter", 1), &c("Counter", 2)};
    s.clearedOnGiveUp = {&c("Result", 1), &c("Result", 2)};
    return s;
  }

  // The outcome is carried out through the captured variable, since the search runs within the
  // handler call.
  common::SearchOutcome run(const common::SearchSettings& s, const std::function<int()>& attempt) {
    common::SearchOutcome out;
    h.handler([&] { out = common::runSearch(*h.run, s, attempt); });
    return out;
  }
};

TEST(GenerateAndTest, AFirstCandidateThatPassesEndsTheRunAtOneAttempt) {
  SearchWindow w;
  int calls = 0;
  const auto out = w.run(w.settings(24300), [&] {
    ++calls;
    return common::kPass;
  });
  EXPECT_TRUE(out.found);
  EXPECT_EQ(out.attempts, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(w.c("Bar").height()), 285.33f);
  EXPECT_FALSE(w.c("Panel").visible());
  EXPECT_EQ(w.c("Result", 1).caption(), "old");  // the tool writes a passing candidate itself
}

struct GiveUpCase {
  BudgetTest test;
  long long budget;
  long long tested;
  std::vector<int> verdicts;  // cycled through, one per attempt
  std::vector<long long> counters;
};

TEST(GenerateAndTest, AGiveUpTestsTheBudgetAndCountsEachRefusalOnceByItsFirstFilter) {
  // With Equal the run ends when the count reaches the budget, before that attempt is tested:
  // 40000 gives 39999 tests. GreaterThan tests the full budget. In the third row the verdicts 0,
  // 2, 2 repeat over 300 attempts, giving 100 and 200; in the fourth every second refusal goes
  // uncounted, leaving 5 of 10.
  const GiveUpCase cases[] = {
      {BudgetTest::GreaterThan, 24300, 24300, {0}, {24300, 0, 0}},
      {BudgetTest::Equal, 40000, 39999, {0}, {39999, 0, 0}},
      {BudgetTest::GreaterThan, 300, 300, {0, 2, 2}, {100, 0, 200}},
      {BudgetTest::GreaterThan, 10, 10, {1, common::kUncounted}, {0, 5, 0}},
  };
  for (const GiveUpCase& k : cases) {
    SearchWindow w;
    auto s = w.settings(k.budget);
    s.test = k.test;
    long long calls = 0;
    // The count before the increment picks the verdict, so the first attempt gets the first one in
    // the list.
    const auto out = w.run(s, [&] { return k.verdicts[static_cast<std::size_t>(calls++) % k.verdicts.size()]; });
    EXPECT_FALSE(out.found);
    EXPECT_EQ(calls, k.tested) << k.budget;
    EXPECT_EQ(out.rejects, k.counters) << k.budget;
    // The bar grows once more at the attempt that finds the budget spent.
    EXPECT_FLOAT_EQ(static_cast<float>(w.c("Bar").height()), static_cast<float>(285 + 0.33 * double(k.tested + 1)));
    EXPECT_TRUE(w.c("Panel").visible());
    EXPECT_EQ(w.c("Counter", 0).caption(), std::to_string(k.counters[0]));
    EXPECT_EQ(w.c("Counter", 2).caption(), std::to_string(k.counters[2]));
    EXPECT_EQ(w.c("Result", 1).caption(), "");
    EXPECT_EQ(w.c("Result", 2).caption(), "");
  }
}

TEST(GenerateAndTest, TheBarWrittenBeforeTheStepShowsTheAttemptBeforeAndTheCountAsCaption) {
  SearchWindow w;
  auto s = w.settings(50000);
  s.bar = {&w.c("Bar"), 255, 0.0984, BarWrite::BeforeStep, false, true};
  int calls = 0;
  const auto out = w.run(s, [&] { return ++calls == 15 ? common::kPass : common::kUncounted; });
  EXPECT_EQ(out.attempts, 15);
  // Written before the step, the bar at attempt 15 shows only 14 steps, 255 + 0.0984 * 14, while
  // the caption already says 15.
  EXPECT_FLOAT_EQ(static_cast<float>(w.c("Bar").height()), static_cast<float>(255 + 0.0984 * 14));
  EXPECT_EQ(w.c("Bar").caption(), "15");
}

TEST(GenerateAndTest, ABarWrittenAtTheStartDropsBeforeTheFirstAttempt) {
  SearchWindow w;
  auto s = w.settings(5);
  s.bar.writeAtStart = true;
  // A height left over from a longer run, far above the start value, makes the drop visible.
  w.c("Bar").setHeight(9000);
  double seen = 0;
  w.run(s, [&] {
    seen = w.c("Bar").height();
    return common::kPass;
  });
  // Within the first attempt the bar has already taken one step from 285.
  EXPECT_FLOAT_EQ(static_cast<float>(seen), 285.33f);
}

TEST(GenerateAndTest, ANewRunHidesAnEarlierPanelWhoseCountersKeepTheirCaptions) {
  SearchWindow w;
  // Each of the ten attempts is refused under counter 1, whose label then reads 10 and must still
  // do so after the second run.
  w.run(w.settings(10), [] { return 1; });
  EXPECT_TRUE(w.c("Panel").visible());
  const auto out = w.run(w.settings(10), [] { return common::kPass; });
  EXPECT_TRUE(out.found);
  EXPECT_FALSE(w.c("Panel").visible());
  EXPECT_EQ(w.c("Counter", 1).caption(), "10");
  EXPECT_FLOAT_EQ(static_cast<float>(w.c("Bar").height()), 285.33f);
}

TEST(GenerateAndTest, AToolWithoutBarCountersOrPanelStillStopsAtItsBudget) {
  SearchWindow w;
  common::SearchSettings s;
  s.budget = 24300;
  long long calls = 0;
  const auto out = w.run(s, [&] {
    ++calls;
    return common::kUncounted;
  });
  EXPECT_FALSE(out.found);
  EXPECT_EQ(calls, 24300);
  EXPECT_TRUE(out.rejects.empty());
  // The height from the design: without a bar in the settings nothing touches the label.
  EXPECT_FLOAT_EQ(static_cast<float>(w.c("Bar").height()), 135.0f);
}

TEST(GenerateAndTest, ReseedingBeforeEveryAttemptNeverRepeatsTheAttemptBefore) {
  SearchWindow w;
  auto s = w.settings(50);
  s.reseed = common::Reseed::EveryAttempt;
  std::vector<float> draws;
  w.run(s, [&] {
    draws.push_back(w.h.run->random().next());
    return common::kUncounted;
  });
  ASSERT_EQ(draws.size(), 50u);
  // Only neighbours are compared; a reseed that restored the same state each time would make them
  // equal.
  for (std::size_t i = 1; i < draws.size(); ++i) EXPECT_NE(draws[i], draws[i - 1]);
}

}  // namespace
