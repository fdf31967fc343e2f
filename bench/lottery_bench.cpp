// The lottery tools' slowest presses, headless.
#include <benchmark/benchmark.h>

#include "lottery_presses.h"
#include "press.h"

namespace {

// Settings are typed before the timed loop, and the end check runs once, on what the last press
// left.
void LotteryPress(benchmark::State& state, const bench::FullBudget& b) {
  bench::pressHeadless(state, b, bench::pressDone, "the press did not end as expected");
}
BENCHMARK_CAPTURE(LotteryPress, LottoFullBudget, bench::kLotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPress, WinForLifeFullBudget, bench::kWinForLife)->Unit(benchmark::kMillisecond);
// Types nothing and has no count, so it passes once Label7(1) holds a caption.
BENCHMARK_CAPTURE(LotteryPress, WinForLifeChart, bench::kWinForLifeChart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPress, CarpeDiem, bench::kCarpeDiem)->Unit(benchmark::kMillisecond);

}  // namespace
