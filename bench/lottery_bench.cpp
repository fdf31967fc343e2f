// The lottery tools' slowest presses, headless.
#include <benchmark/benchmark.h>

#include "lottery_presses.h"
#include "program_run.h"

namespace {

void LotteryPress(benchmark::State& state, const bench::FullBudget& b) {
  testing_program::ProgramRun program;
  forms::Form& f = program.open(b.window);
  for (const bench::Typed& t : b.typed) program.run->typeText(bench::controlOf(f, t.box), t.text);
  forms::Control& button = f.control(b.button);
  for (auto _ : state) program.run->click(button);
  if (!bench::pressDone(f, b)) state.SkipWithError("the press did not end as expected");
}
BENCHMARK_CAPTURE(LotteryPress, LottoFullBudget, bench::kLotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPress, WinForLifeFullBudget, bench::kWinForLife)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPress, WinForLifeChart, bench::kWinForLifeChart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPress, CarpeDiem, bench::kCarpeDiem)->Unit(benchmark::kMillisecond);

}  // namespace
