// The letter game headless: one "VAI" with only three letters allowed and
// "Lettere diverse" ticked, about 2,900 redraws a press.
#include <benchmark/benchmark.h>

#include <string>

#include "program_run.h"

namespace {

struct LetterGame : testing_program::ProgramRun {
  LetterGame() {
    open("Form66");
    // Only "A", "B" and "C" (Label2..Label4) stay allowed.
    for (int label = 5; label <= 27; ++label) click("Form66", "Label" + std::to_string(label));
    click("Form66", "Check1");
  }
};

void VaiWithThreeDistinctLettersAllowed(benchmark::State& state) {
  LetterGame g;
  int rounds = 0;
  for (auto _ : state) {
    g.click("Form66", "Command1");
    state.PauseTiming();
    g.click("Form66", "Command9");
    if (++rounds % 10 == 0) g.click("Form66", "Command4");
    state.ResumeTiming();
  }
}
BENCHMARK(VaiWithThreeDistinctLettersAllowed)->Unit(benchmark::kMicrosecond);

}  // namespace
