// The sudoku generator in the desktop host: a generation to a solution (the
// patience picture painted mid-click, then the board built and painted) and
// the give-up worst case, repainted at its end.
#include <benchmark/benchmark.h>

#include <vector>

#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"

namespace {

struct Generator {
  bench::Desktop d{bench::program()};
  forms::Form* form = nullptr;

  Generator() {
    d.host->start();
    open();
  }
  void open() {
    d.host->open("Form55");
    form = &d.run->form("Form55");
    bench::waitExposed(d.host->view("Form55"));
  }
};

void GenerationToASolutionOnTheDesktop(benchmark::State& state) {
  Generator g;
  g.d.run->reseedFromClock();
  for (auto _ : state) {
    g.d.host->click(g.form->control("Command1"));
    desktop::FormView* board = g.d.host->view("Form56");
    if (!board) {
      state.SkipWithError("no board");
      break;
    }
    board->surface()->repaint();
    state.PauseTiming();
    g.d.host->click(g.d.run->form("Form56").control("Command11"));
    g.open();
    state.ResumeTiming();
  }
}
BENCHMARK(GenerationToASolutionOnTheDesktop)->Unit(benchmark::kMillisecond);

void GiveUpAfter9999AttemptsOnTheDesktop(benchmark::State& state) {
  Generator g;
  const std::vector<float> ones(9999 * 799, 0.05f);
  for (auto _ : state) {
    state.PauseTiming();
    g.d.run->random().force(ones);
    state.ResumeTiming();
    g.d.host->click(g.form->control("Command1"));
    g.d.host->view("Form55")->surface()->repaint();
  }
  if (g.form->control("Label1", 0).caption() != "9999") state.SkipWithError("no give-up");
}
BENCHMARK(GiveUpAfter9999AttemptsOnTheDesktop)->Unit(benchmark::kMillisecond);

}  // namespace
