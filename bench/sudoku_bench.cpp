// The sudoku headless: a generation to a solution, the give-up worst case
// (9999 attempts of 799 draws, each reseeded) and a hint that must find the
// one empty cell left.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "games/sudoku/rules.h"
#include "program_run.h"

namespace {

using games::sudoku::kCells;

struct Sudoku : testing_program::ProgramRun {
  Sudoku() { run->reseedFromClock(); }
  forms::Control& button() { return form("Form55").control("Command1"); }
};

void GenerationToASolution(benchmark::State& state) {
  Sudoku s;
  s.open("Form55");
  for (auto _ : state) {
    s.run->click(s.button());
    state.PauseTiming();
    if (!s.form("Form56").isVisible()) state.SkipWithError("no solution");
    s.click("Form56", "Command11");
    state.ResumeTiming();
  }
}
BENCHMARK(GenerationToASolution)->Unit(benchmark::kMillisecond);

void GiveUpAfter9999Attempts(benchmark::State& state) {
  Sudoku s;
  s.open("Form55");
  // All ones: cell 1 takes its digit, cell 2 refuses every other draw.
  const std::vector<float> ones(9999 * 799, 0.05f);
  for (auto _ : state) {
    state.PauseTiming();
    s.force(ones);
    state.ResumeTiming();
    s.run->click(s.button());
  }
  if (s.form("Form55").control("Label1", 0).caption() != "9999") state.SkipWithError("no give-up");
}
BENCHMARK(GiveUpAfter9999Attempts)->Unit(benchmark::kMillisecond);

void HintWithOneEmptyCellLeft(benchmark::State& state) {
  Sudoku s;
  s.open("Form55");
  s.run->click(s.button());
  forms::Form& b = s.form("Form56");
  const auto& solution = s.vars().SudokuSolution;
  for (int k = 1; k < kCells; ++k)
    b.control("Label" + std::to_string(k)).setCaption(std::to_string(solution[static_cast<std::size_t>(k)]));
  forms::Control& last = b.control("Label81");
  forms::Control& hint = b.control("Command1");
  for (auto _ : state) {
    state.PauseTiming();
    last.setCaption("");
    s.vars().HintCount = 0;
    hint.setEnabled(true);
    state.ResumeTiming();
    s.run->click(hint);
  }
  if (last.caption().empty()) state.SkipWithError("the cell stayed empty");
}
BENCHMARK(HintWithOneEmptyCellLeft)->Unit(benchmark::kMicrosecond);

}  // namespace
