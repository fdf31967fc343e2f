#pragma once
// A headless benchmark of one button: its window opened and its settings
// typed once, then the button pressed once per iteration.

#include <benchmark/benchmark.h>

#include "full_budget.h"
#include "program_run.h"

namespace bench {

inline void pressHeadless(benchmark::State& state, const FullBudget& b, PressDone done, const char* failure) {
  testing_program::ProgramRun program;
  forms::Form& f = program.open(b.window);
  for (const Typed& t : b.typed) program.run->typeText(controlOf(f, t.box), t.text);
  forms::Control& button = f.control(b.button);
  for (auto _ : state) program.run->click(button);
  if (!done(f, b)) state.SkipWithError(failure);
}

}  // namespace bench
