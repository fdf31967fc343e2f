// One press of each column generator that spends its whole budget, headless:
// the time a click holds the window at worst.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "forms/clock.h"
#include "forms/run.h"
#include "windows.h"

namespace {

struct Program {
  forms::Registry registry;
  forms::VirtualClock clock;
  std::unique_ptr<forms::Run> run;
  forms::Form* form = nullptr;

  explicit Program(const char* window) {
    girolandia::registerAllWindows(registry);
    forms::RunServices s;
    s.clock = &clock;
    run = std::make_unique<forms::Run>(registry, std::move(s));
    run->showDirect(window);
    form = &run->form(window);
  }
  void type(const char* box, int index, const char* text) { run->typeText(form->control(box, index), text); }
  void press(const char* button) { run->click(form->control(button)); }
};

// A filter column minimum of 15: every column is refused, 24300 of them.
void TotocalcioFullBudget(benchmark::State& state) {
  Program p("Form24");
  p.type("Text3", 0, "15");
  for (auto _ : state) p.press("Command2");
  if (p.form->control("Label91", 3).caption() != "24300") state.SkipWithError("the budget was not spent");
}
BENCHMARK(TotocalcioFullBudget)->Unit(benchmark::kMillisecond);

// The same with the sign counts refusing, so that all three filters run.
void TotocalcioFullBudgetLastFilter(benchmark::State& state) {
  Program p("Form24");
  p.type("Text4", 1, "5");
  p.type("Text4", 4, "4");
  for (auto _ : state) p.press("Command2");
  if (p.form->control("Label91", 5).caption() != "24300") state.SkipWithError("the budget was not spent");
}
BENCHMARK(TotocalcioFullBudgetLastFilter)->Unit(benchmark::kMillisecond);

// A filter whose min and max are below 0: 24300 columns, none accepted.
void TotogolFullBudget(benchmark::State& state) {
  Program p("Form31");
  p.type("Text1", 7, "-2");
  p.type("Text1", 8, "-1");
  for (auto _ : state) p.press("Command4");
  if (!p.form->control("Label2").visible()) state.SkipWithError("the budget was not spent");
}
BENCHMARK(TotogolFullBudget)->Unit(benchmark::kMillisecond);

// A pair quantity that no column can meet: 39999 candidates reach the last filter.
void TotipFullBudget(benchmark::State& state) {
  Program p("Form5");
  p.type("Text1", 1, "4");
  p.type("Text1", 17, "4");
  for (auto _ : state) p.press("Command3");
  if (p.form->control("Label153", 2).caption() != "39999") state.SkipWithError("the budget was not spent");
}
BENCHMARK(TotipFullBudget)->Unit(benchmark::kMillisecond);

}  // namespace
