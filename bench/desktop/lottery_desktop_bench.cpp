// The lottery tools' slowest presses in the desktop host: the run, the
// host's mirroring and the repaint of what the user watches.
#include <benchmark/benchmark.h>

#include "../lottery_presses.h"
#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"

namespace {

void LotteryPressOnTheDesktop(benchmark::State& state, const bench::FullBudget& b) {
  bench::Desktop d{bench::program()};
  d.host->start();
  d.host->open(b.window);
  forms::Form& f = d.run->form(b.window);
  desktop::FormView* view = d.host->view(b.window);
  bench::waitExposed(view);
  for (const bench::Typed& t : b.typed) d.host->typeText(bench::controlOf(f, t.box), t.text);
  forms::Control& button = f.control(b.button);
  const forms::Control& watched = bench::controlOf(f, b.watched);
  for (auto _ : state) {
    d.host->click(button);
    bench::repaintUnder(view->surface(), watched);
  }
  if (!bench::pressDone(f, b)) state.SkipWithError("the press did not end as expected");
}
BENCHMARK_CAPTURE(LotteryPressOnTheDesktop, LottoFullBudget, bench::kLotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPressOnTheDesktop, WinForLifeFullBudget, bench::kWinForLife)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPressOnTheDesktop, WinForLifeChart, bench::kWinForLifeChart)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LotteryPressOnTheDesktop, CarpeDiem, bench::kCarpeDiem)->Unit(benchmark::kMillisecond);

}  // namespace
