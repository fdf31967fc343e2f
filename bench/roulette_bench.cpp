// The roulette window headless: a whole record of 11000 spins entered key by
// key, and one key or paint press with every grid full.
#include <benchmark/benchmark.h>

#include "program_run.h"
#include "roulette_keys.h"

namespace {

struct Roulette : testing_program::ProgramRun {
  forms::Form* f = nullptr;
  Roulette() { f = &open("Form82"); }
  // Spins of 0 to 36 in turn, enough to fill every grid.
  void fill(int spins) {
    for (int s = 0; s < spins; ++s) run->click(key(s % 37));
  }
  forms::Control& key(int n) {
    return f->control(testing_roulette::kKeyOf[static_cast<std::size_t>(n)]);
  }
};

void ElevenThousandSpins(benchmark::State& state) {
  Roulette r;
  for (auto _ : state) {
    state.PauseTiming();
    r.f->Unload();
    r.f = &r.open("Form82");
    state.ResumeTiming();
    r.fill(11000);
  }
  if (r.vars().SpinCount != 11000) state.SkipWithError("the record is not full");
}
BENCHMARK(ElevenThousandSpins)->Unit(benchmark::kMillisecond);

void KeyWithFullGrids(benchmark::State& state) {
  Roulette r;
  r.fill(100);
  int n = 0;
  for (auto _ : state) {
    // Far from the 11000 of a full record within any run of the benchmark.
    if (r.vars().SpinCount >= 10000) {
      state.PauseTiming();
      r.f->Unload();
      r.f = &r.open("Form82");
      r.fill(100);
      state.ResumeTiming();
    }
    r.run->click(r.key(n++ % 37));
  }
}
BENCHMARK(KeyWithFullGrids)->Unit(benchmark::kMicrosecond);

void PaintWithFullGrids(benchmark::State& state) {
  Roulette r;
  r.fill(100);
  forms::Control& dozens = r.f->control("Command4");
  for (auto _ : state) r.run->click(dozens);
}
BENCHMARK(PaintWithFullGrids)->Unit(benchmark::kMicrosecond);

}  // namespace
