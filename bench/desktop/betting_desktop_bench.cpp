// One press of each column generator that spends its whole budget, in the
// desktop host: the run, the host's mirroring and the repaint of the
// progress bar at its final length.
#include <benchmark/benchmark.h>

#include "../full_budget.h"
#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"

namespace {

struct GeneratorWindow {
  bench::Desktop d{bench::program()};
  forms::Form* form = nullptr;
  desktop::FormView* view = nullptr;

  explicit GeneratorWindow(const char* window) {
    d.host->start();
    d.host->open(window);
    form = &d.run->form(window);
    view = d.host->view(window);
    bench::waitExposed(view);
  }
  // The press, then the repaint of what the user watches grow (or, with no
  // bar, of the give-up panel).
  void press(forms::Control& button, const forms::Control& watched) {
    d.host->click(button);
    bench::repaintUnder(view->surface(), watched);
  }
};

void FullBudgetPressOnTheDesktop(benchmark::State& state, const bench::FullBudget& b) {
  GeneratorWindow w(b.window);
  for (const bench::Typed& t : b.typed) w.d.host->typeText(bench::controlOf(*w.form, t.box), t.text);
  forms::Control& button = w.form->control(b.button);
  const forms::Control& watched = bench::controlOf(*w.form, b.watched);
  for (auto _ : state) w.press(button, watched);
  if (!bench::budgetSpent(*w.form, b)) state.SkipWithError("the budget was not spent");
}
BENCHMARK_CAPTURE(FullBudgetPressOnTheDesktop, Totocalcio, bench::kTotocalcio)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPressOnTheDesktop, Totogol, bench::kTotogol)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullBudgetPressOnTheDesktop, Totip, bench::kTotip)->Unit(benchmark::kMillisecond);

}  // namespace
