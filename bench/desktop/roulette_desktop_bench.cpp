// The roulette window in the desktop host with every grid full: one key
// (273 cells recoloured and refilled, the last number, the count and the
// indicators) and one paint press, each mirrored and repainted.
#include <benchmark/benchmark.h>

#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"
#include "modulo1.h"

namespace {

struct Roulette {
  bench::Desktop d{bench::program()};
  forms::Form* form = nullptr;
  desktop::FormView* view = nullptr;

  Roulette() {
    d.host->start();
    open();
  }
  // Afresh, with 100 spins of 1 and 36 in every grid.
  void open() {
    d.host->open("Form82");
    form = &d.run->form("Form82");
    view = d.host->view("Form82");
    bench::waitExposed(view);
    for (int s = 0; s < 100; ++s) d.host->click(form->control(s % 2 ? "Command7" : "Command38"));
  }
  void reopenWhenNearlyFull() {
    if (girolandia::modulo1(*d.run).SpinCount < 10000) return;
    form->Unload();
    open();
  }
  // The repaint of the grids and of the number entry, where the labels that
  // a key changes lie.
  void repaintChanged() {
    bench::repaintUnder(view->surface(), form->control("Shape1"));
    bench::repaintUnder(view->surface(), form->control("Shape3"));
  }
};

void KeyWithFullGridsOnTheDesktop(benchmark::State& state) {
  Roulette r;
  for (auto _ : state) {
    state.PauseTiming();
    r.reopenWhenNearlyFull();
    forms::Control& key = r.form->control("Command29");
    state.ResumeTiming();
    r.d.host->click(key);
    r.repaintChanged();
  }
}
BENCHMARK(KeyWithFullGridsOnTheDesktop)->Unit(benchmark::kMillisecond);

void PaintWithFullGridsOnTheDesktop(benchmark::State& state) {
  Roulette r;
  forms::Control& column = r.form->control("Command5");
  forms::Control& parity = r.form->control("Command2");
  bool which = false;
  for (auto _ : state) {
    // Alternate buttons, so that every press changes every numbered cell.
    r.d.host->click((which = !which) ? column : parity);
    bench::repaintUnder(r.view->surface(), r.form->control("Shape1"));
  }
}
BENCHMARK(PaintWithFullGridsOnTheDesktop)->Unit(benchmark::kMillisecond);

}  // namespace
