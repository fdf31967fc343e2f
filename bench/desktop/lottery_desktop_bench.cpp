// The lottery tools' slowest presses in the desktop host: the run, the
// host's mirroring and the repaint of what the user watches.
#include <benchmark/benchmark.h>

#include "../lottery_presses.h"
#include "press_desktop.h"

namespace {

void LotteryPressOnTheDesktop(benchmark::State& state, const bench::FullBudget& b) {
  bench::pressOnTheDesktop(state, b, bench::pressDone, "the press did not end as expected");
}
BENCHMARK_CAPTURE(LotteryPressOnTheDesktop, LottoFullBudget, bench::kLotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPressOnTheDesktop, WinForLifeFullBudget, bench::kWinForLife)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPressOnTheDesktop, WinForLifeChart, bench::kWinForLifeChart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPressOnTheDesktop, CarpeDiem, bench::kCarpeDiem)->Unit(benchmark::kMillisecond);

}  // namespace
