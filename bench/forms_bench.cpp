// The run time's own costs, headless: loading and showing a big window, a
// restart of it, one timer tick.
#include <benchmark/benchmark.h>

#include "forms/form.h"
#include "forms/run.h"

namespace {

// restart() unloads and shows this same object again, so references to it taken before the loop
// stay in use and ticks is not reset by it.
class Tiles final : public forms::Form {
 public:
  explicit Tiles(forms::Run& run) : Form(run, "Tiles") {}
  void restart() {
    Unload();
    Show();
  }

 protected:
  void design(forms::Design& d) override {
    d.caption("Tiles").client(14430, 10740).back(0);
    // Lays the labels out 23 to a row, 360 apart but 375 wide, so neighbours overlap by 15. Label
    // 600 has 599 % 23 = 1 and 599 / 23 = 26, which puts it at left 480, top 9600.
    for (int i = 1; i <= 600; ++i)
      d.label("Label95", i).rect(120 + 360 * ((i - 1) % 23), 240 + 360 * ((i - 1) / 23), 375, 375).back(0x00FF00FF);
    d.timer("Timer1").interval(10).onTimerDo([this] { ++ticks; });
    d.button("Command1").rect(0, 0, 100, 100).onClickDo([this] { restart(); });
  }

 public:
  int ticks = 0;
};

// The run keeps a pointer to the clock, so the clock is declared before it and destroyed after it.
struct Fixture {
  forms::Registry registry;
  forms::VirtualClock clock;
  std::unique_ptr<forms::Run> run;
  Fixture() {
    registry.add<Tiles>("Tiles");
    forms::RunServices s;
    s.clock = &clock;
    run = std::make_unique<forms::Run>(registry, std::move(s));
  }
};

void LoadAndShow600Labels(benchmark::State& state) {
  Fixture fx;
  forms::Form& f = fx.run->form("Tiles");
  f.design();
  for (auto _ : state) {
    fx.run->turn([&] {
      f.Show();
      f.Unload();
      f.Show();
    });
  }
}
BENCHMARK(LoadAndShow600Labels);

void Restart600Labels(benchmark::State& state) {
  Fixture fx;
  fx.run->showDirect("Tiles");
  auto& f = static_cast<Tiles&>(fx.run->form("Tiles"));
  for (auto _ : state) fx.run->turn([&] { f.restart(); });
}
BENCHMARK(Restart600Labels);

void OneTimerTick(benchmark::State& state) {
  Fixture fx;
  fx.run->showDirect("Tiles");
  // Advances by exactly Timer1's interval of 10.
  for (auto _ : state) fx.run->elapse(10);
}
BENCHMARK(OneTimerTick);

}  // namespace

BENCHMARK_MAIN();
