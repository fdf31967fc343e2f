// The symbol hunt in the desktop host: "Nuova partita" (a restart of the
// 640-control window, mirrored and painted) and one Enter on "TOGLI" late in
// a trial, which must keep up with the key repeat.
#include <benchmark/benchmark.h>

#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"

namespace {

struct SymbolHunt {
  bench::Desktop d{bench::program()};
  forms::Form* form = nullptr;
  desktop::FormView* view = nullptr;

  SymbolHunt() {
    d.host->start();
    d.host->open("Form4");
    form = &d.run->form("Form4");
    view = d.host->view("Form4");
    bench::waitExposed(view);
  }
};

void NewGameOnTheDesktop(benchmark::State& state) {
  SymbolHunt s;
  for (auto _ : state) {
    s.d.host->click(s.form->control("Command3"));
    s.view = s.d.host->view("Form4");
    s.view->surface()->repaint();
  }
}
BENCHMARK(NewGameOnTheDesktop)->Unit(benchmark::kMillisecond);

void EnterOnTogliLateInATrialOnTheDesktop(benchmark::State& state) {
  SymbolHunt s;
  forms::Form& f = *s.form;
  s.d.host->click(f.control("Label3"));
  s.d.host->click(f.control("Command5"));
  // 425 removals leave 75 + 75 tiles: each press then redraws several times.
  for (int i = 0; i < 424; ++i) s.d.host->pressKey(f, forms::Key::Enter);
  int presses = 0;
  for (auto _ : state) {
    // The trial runs out after 500 removals: start a fresh one off screen.
    if (++presses % 70 == 0) {
      state.PauseTiming();
      s.d.host->click(f.control("Command3"));
      s.d.host->click(f.control("Label3"));
      s.d.host->click(f.control("Command5"));
      for (int i = 0; i < 424; ++i) s.d.host->pressKey(f, forms::Key::Enter);
      state.ResumeTiming();
    }
    s.d.host->pressKey(f, forms::Key::Enter);
    s.d.host->view("Form4")->surface()->repaint();
  }
}
BENCHMARK(EnterOnTogliLateInATrialOnTheDesktop)->Unit(benchmark::kMicrosecond);

}  // namespace
