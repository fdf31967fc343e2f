// One press of each column generator that spends its whole budget, headless:
// the time a click holds the window at worst.
#include <benchmark/benchmark.h>

#include "full_budget.h"
#include "press.h"

namespace {

void FullBudgetPress(benchmark::State& state, const bench::FullBudget& b) {
  bench::pressHeadless(state, b, bench::budgetSpent, "the budget was not spent");
}
BENCHMARK_CAPTURE(FullBudgetPress, Totocalcio, bench::kTotocalcio)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPress, TotocalcioLastFilter, bench::kTotocalcioLastFilter)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPress, Totogol, bench::kTotogol)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPress, Totip, bench::kTotip)->Unit(benchmark::kMillisecond);

}  // namespace
