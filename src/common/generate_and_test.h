#pragma once
// The budgeted search behind the generator buttons of the betting tools: one
// click draws random candidates, tests each against the user's filters in a
// fixed order, and stops at the first that passes every filter or when the
// attempt budget is spent. A label grows as a progress bar, and the filter
// that refuses a candidate first counts it, so that a give-up panel can show
// which filter is too tight.
//
// The tool supplies its own draw and filters as one attempt function and sets
// the parameters below; the skeleton keeps the attempt counter, the bar, the
// reject counters and the panel. The run never yields: a click made meanwhile
// is handled after it, and the budget is what bounds the time it holds the
// window.
//
// Use, as the TOTOCALCIO column button does:
//
//   common::SearchSettings s;
//   s.budget = 24300;                              // give up past 24300 attempts
//   s.bar = {&*Label5, 285, 0.33};                 // first attempt shows 285.33
//   s.counters = 3;                                // one per filter
//   s.panel = &*Frame4;
//   s.counterLabels = {&Label91(3), &Label91(4), &Label91(5)};
//   s.clearedOnGiveUp = {...result labels...};
//   const auto outcome = common::runSearch(run(), s, [&] {
//     drawColumn();
//     if (!filterColumnPasses(1)) return 0;        // counted by the first counter
//     if (!filterColumnPasses(2)) return 1;
//     if (!signCountsPass()) return 2;
//     return common::kPass;
//   });
//   if (outcome.found) showColumn();
//
// Other tools change the budget test (TOTIP gives up when the counter equals
// its budget), reseed before every attempt, write the bar before the step and
// the attempt count as its caption (LOTTO, WIN FOR LIFE), share one counter
// between two filters, refuse candidates that no counter records, or have no
// bar, no counters or no panel at all.

#include <functional>
#include <vector>

#include "forms/control.h"
#include "forms/run.h"

namespace common {

// What an attempt function returns besides the index of a reject counter.
inline constexpr int kPass = -1;
// Refused without counting: a candidate that no filter saw (a repeat).
inline constexpr int kUncounted = -2;

enum class BudgetTest {
  GreaterThan,  // give up when the counter passes the budget: the budget's number of candidates is tested
  Equal,        // give up when the counter reaches the budget: one fewer is tested
};

enum class Reseed { OncePerRun, EveryAttempt };

enum class BarWrite {
  AfterStep,   // attempt n shows start + n x step
  BeforeStep,  // attempt n shows start + (n - 1) x step
};

struct ProgressBar {
  forms::Control* label = nullptr;  // null: the tool has no bar
  double start = 0;
  double step = 0;
  BarWrite write = BarWrite::AfterStep;
  bool writeAtStart = false;  // the bar drops to its start before the first attempt
  bool countCaption = false;  // the attempt count is written as the bar's caption too
};

struct SearchSettings {
  long long budget = 0;
  BudgetTest test = BudgetTest::GreaterThan;
  Reseed reseed = Reseed::OncePerRun;
  ProgressBar bar;
  int counters = 0;                                // reject counters
  forms::Control* panel = nullptr;                 // give-up panel, hidden at every start; null: none
  std::vector<forms::Control*> counterLabels;      // receive the counters on a give-up, in order
  std::vector<forms::Control*> clearedOnGiveUp;    // result labels emptied on a give-up
};

struct SearchOutcome {
  bool found = false;
  long long attempts = 0;           // the attempt counter when the run ended
  std::vector<long long> rejects;   // one per counter; on a give-up they add up to the candidates tested
};

// One run. The attempt function draws a candidate and returns kPass, kUncounted
// or the index of the counter of the first filter that refused it (later
// filters are not to be evaluated). The tool writes a passing candidate itself.
SearchOutcome runSearch(forms::Run& run, const SearchSettings& settings, const std::function<int()>& attempt);

}  // namespace common
