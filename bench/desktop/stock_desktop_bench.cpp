// The stock grid in the desktop host: opened with a full file to its first
// painted frame (1050 cells and 60 boxes mirrored), a cell's first focus
// (its editor made then), and "Aggiorna" with its save and the repaint of
// the recoloured grid.
#include <benchmark/benchmark.h>

#include "../stock_files.h"
#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"
#include "modulo1.h"

namespace {

void GridFirstFrameOnTheDesktop(benchmark::State& state) {
  bench::StockDrive drive;
  bench::Desktop d(bench::program(), drive.root);
  d.host->start();
  girolandia::modulo1(*d.run).PortfolioMode = 2;
  for (auto _ : state) {
    d.host->open("Form39");
    const QImage frame = d.host->front()->renderClient();
    benchmark::DoNotOptimize(frame.constBits());
    state.PauseTiming();
    d.host->click(d.run->form("Form39").control("Command6"));  // "Torna al menu" unloads it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(GridFirstFrameOnTheDesktop)->Unit(benchmark::kMillisecond);

void CellFirstFocusOnTheDesktop(benchmark::State& state) {
  bench::StockDrive drive;
  bench::Desktop d(bench::program(), drive.root);
  d.host->start();
  girolandia::modulo1(*d.run).PortfolioMode = 2;
  d.host->open("Form39");
  int cell = 1;
  for (auto _ : state) {
    if (cell > 1050) {
      // Every cell has its editor: the grid again as it opens.
      state.PauseTiming();
      d.host->click(d.run->form("Form39").control("Command6"));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      d.host->open("Form39");
      cell = 1;
      state.ResumeTiming();
    }
    forms::Form& grid = d.run->form("Form39");
    forms::Control& box = grid.control("Text2", cell++);
    d.run->focus(box);
    d.host->sync();
    d.host->front()->surface()->repaint();
    if (d.host->front()->idle(box)) state.SkipWithError("the cell got no editor");
  }
}
BENCHMARK(CellFirstFocusOnTheDesktop)->Unit(benchmark::kMicrosecond);

void AggiornaOnTheDesktop(benchmark::State& state) {
  bench::StockDrive drive;
  bench::Desktop d(bench::program(), drive.root);
  d.host->start();
  girolandia::modulo1(*d.run).PortfolioMode = 2;
  d.host->open("Form39");
  desktop::FormView* view = d.host->view("Form39");
  bench::waitExposed(view);
  forms::Form& grid = d.run->form("Form39");
  forms::Control& aggiorna = grid.control("Command3");
  int day = 0;
  for (auto _ : state) {
    // A different code each press, so every cell of day 35 changes colour.
    state.PauseTiming();
    for (int s = 1; s <= 30; ++s) d.host->typeText(grid.control("Text3", s), std::to_string((s + day) % 10));
    ++day;
    state.ResumeTiming();
    d.host->click(aggiorna);
    view->surface()->repaint();
  }
  if (grid.control("Label2").visible()) state.SkipWithError("Aggiorna was refused");
}
BENCHMARK(AggiornaOnTheDesktop)->Unit(benchmark::kMillisecond);

}  // namespace

// The correction window's 1080 boxes, all still painted by its surface,
// painted whole.
void CorrectionFullPaintOnTheDesktop(benchmark::State& state) {
  bench::StockDrive drive;
  bench::Desktop d(bench::program(), drive.root);
  d.host->start();
  girolandia::modulo1(*d.run).PortfolioMode = 2;
  d.host->open("Form41");
  desktop::FormView* view = d.host->view("Form41");
  for (auto _ : state) {
    const QImage frame = view->renderClient();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(CorrectionFullPaintOnTheDesktop)->Unit(benchmark::kMillisecond);

void CorrectionFirstFrameOnTheDesktop(benchmark::State& state) {
  bench::StockDrive drive;
  bench::Desktop d(bench::program(), drive.root);
  d.host->start();
  girolandia::modulo1(*d.run).PortfolioMode = 2;
  bench::openPaintAndUnload(state, d, "Form41");
}
BENCHMARK(CorrectionFirstFrameOnTheDesktop)->Unit(benchmark::kMillisecond);
