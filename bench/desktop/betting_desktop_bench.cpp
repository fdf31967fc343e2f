// One press of each column generator that spends its whole budget, in the
// desktop host: the run, the host's mirroring and the repaint of the
// progress bar at its final length.
#include <benchmark/benchmark.h>

#include "../full_budget.h"
#include "press_desktop.h"

namespace {

void FullBudgetPressOnTheDesktop(benchmark::State& state, const bench::FullBudget& b) {
  bench::pressOnTheDesktop(state, b, bench::budgetSpent, "the budget was not spent");
}
BENCHMARK_CAPTURE(FullBudgetPressOnTheDesktop, Totocalcio, bench::kTotocalcio)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPressOnTheDesktop, Totogol, bench::kTotogol)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPressOnTheDesktop, Totip, bench::kTotip)->Unit(benchmark::kMillisecond);

}  // namespace
