/*
 * Drives one search in a single blocking loop: count the attempt, move the bar, check the budget,
 * then call the tool's attempt function and sort its verdict. A pass returns at once, leaving the
 * panel hidden and the result labels alone; only a spent budget reaches the code after the loop,
 * which reports the rejects.
 */
#include "common/generate_and_test.h"

#include <cstddef>

#include "forms/text.h"

namespace common {

SearchOutcome runSearch(forms::Run& run, const SearchSettings& s, const std::function<int()>& attempt) {
  SearchOutcome out;
  out.rejects.assign(static_cast<std::size_t>(s.counters), 0);
  if (s.panel) s.panel->setVisible(false);
  double progress = s.bar.start;
  if (s.bar.label && s.bar.writeAtStart) s.bar.label->setHeight(progress);
  if (s.reseed == Reseed::OncePerRun) run.reseedFromClock();

  for (;;) {
    ++out.attempts;
    if (s.bar.label) {
      if (s.bar.write == BarWrite::AfterStep) progress += s.bar.step;
      s.bar.label->setHeight(progress);
      if (s.bar.write == BarWrite::BeforeStep) progress += s.bar.step;
      if (s.bar.countCaption) s.bar.label->setCaption(forms::formatInt(out.attempts));
    }
    // The test comes after the bar, so the bar grows once more at the
    // attempt that finds the budget spent.
    const bool spent = s.test == BudgetTest::GreaterThan ? out.attempts > s.budget : out.attempts == s.budget;
    // With budget 3, GreaterThan tests three candidates and ends with attempts at 4; Equal tests
    // two and ends at 3.
    if (spent) break;
    if (s.reseed == Reseed::EveryAttempt) run.reseedFromClock();
    const int verdict = attempt();
    if (verdict == kPass) {
      out.found = true;
      return out;
    }
    // kUncounted, or an index past the counters, adds to no counter but has still used up an
    // attempt.
    if (verdict >= 0 && verdict < s.counters) ++out.rejects[static_cast<std::size_t>(verdict)];
  }

  for (forms::Control* c : s.clearedOnGiveUp) c->setCaption("");
  if (s.panel) s.panel->setVisible(true);
  for (std::size_t i = 0; i < s.counterLabels.size() && i < out.rejects.size(); ++i)
    s.counterLabels[i]->setCaption(forms::formatInt(out.rejects[i]));
  return out;
}

}  // namespace common
