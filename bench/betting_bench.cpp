// One press of each column generator that spends its whole budget, headless:
// the time a click holds the window at worst.
#include <benchmark/benchmark.h>

#include "full_budget.h"
#include "program_run.h"

namespace {

void FullBudgetPress(benchmark::State& state, const bench::FullBudget& b) {
  testing_program::ProgramRun program;
  forms::Form& f = program.open(b.window);
  for (const bench::Typed& t : b.typed) program.run->typeText(bench::controlOf(f, t.box), t.text);
  forms::Control& button = f.control(b.button);
  for (auto _ : state) program.run->click(button);
  if (!bench::budgetSpent(f, b)) state.SkipWithError("the budget was not spent");
}
BENCHMARK_CAPTURE(FullBudgetPress, Totocalcio, bench::kTotocalcio)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPress, TotocalcioLastFilter, bench::kTotocalcioLastFilter)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPress, Totogol, bench::kTotogol)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPress, Totip, bench::kTotip)->Unit(benchmark::kMillisecond);

}  // namespace
