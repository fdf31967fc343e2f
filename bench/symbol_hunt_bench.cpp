// The symbol hunt headless: one "TOGLI" late in a trial, Enter held on it
// through a whole trial, and "Nuova partita" (a restart of the window).
#include <benchmark/benchmark.h>

#include <vector>

#include "program_run.h"

namespace {

// The whole program with the symbol hunt open.
struct Game : testing_program::ProgramRun {
  Game() { open("Form4"); }
  forms::Form& form4() { return form("Form4"); }
  forms::Control& control(const char* name) { return form4().control(name); }
};

// Each click redraws until it meets one of the 76 covered tiles, then
// charges the point; the tile and the point are put back untimed.
void TogliWith75TilesLeft(benchmark::State& state) {
  Game g;
  g.run->click(g.control("Label3"));
  for (int i = 0; i < 499; ++i) g.run->click(g.control("Command5"));
  std::vector<forms::Control*> tiles;
  for (int n = 1; n <= 575; ++n) tiles.push_back(&g.form4().control("Label95", n));
  std::vector<bool> covered(tiles.size());
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < tiles.size(); ++i) covered[i] = tiles[i]->visible();
    state.ResumeTiming();
    g.run->click(g.control("Command5"));
    state.PauseTiming();
    for (std::size_t i = 0; i < tiles.size(); ++i)
      if (covered[i] && !tiles[i]->visible()) tiles[i]->setVisible(true);
    g.control("Label3").setCaption("1");
    state.ResumeTiming();
  }
}
BENCHMARK(TogliWith75TilesLeft);

// Enter held on the focused "TOGLI": 500 presses, the whole of a trial.
void EnterHeldThroughATrial(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    state.PauseTiming();
    g.run->click(g.control("Command3"));
    g.run->click(g.control("Label3"));
    g.run->click(g.control("Command5"));
    state.ResumeTiming();
    for (int i = 0; i < 499; ++i) g.run->pressKey(g.form4(), forms::Key::Enter);
  }
  state.SetItemsProcessed(state.iterations() * 499);
}
BENCHMARK(EnterHeldThroughATrial)->Unit(benchmark::kMillisecond);

// "Nuova partita": unload and load again with all 700-odd controls.
void NewGameRestart(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.run->click(g.control("Command3"));
}
BENCHMARK(NewGameRestart)->Unit(benchmark::kMicrosecond);

}  // namespace
