// The stock tools without a host: the grid's load with a full file,
// "Aggiorna" with its save, and SALVA of the FTSE diary, which rewrites its
// 70000-line file.
#include <benchmark/benchmark.h>

#include <memory>

#include "all_windows.h"
#include "forms/run.h"
#include "markets/stock/ftse.h"
#include "modulo1.h"
#include "stock_files.h"

namespace {

// A program run over the temporary stock files. The order of the members matters: the files exist
// before the run is built, and destruction goes backwards, so the run goes first, then the clock
// and the registry it was given, and the folder last.
struct StockRun {
  bench::StockDrive drive;
  forms::Registry registry;
  forms::VirtualClock clock;
  std::unique_ptr<forms::Run> run;
  StockRun() {
    girolandia::registerAllWindows(registry);
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = drive.root;
    run = std::make_unique<forms::Run>(registry, std::move(s));
    // Set before a window is opened, because a stock window opened with no mode set uses mib30.dat
    // instead of borsa.dat.
    girolandia::modulo1(*run).PortfolioMode = 2;
  }
};

void GridLoadWithAFullFile(benchmark::State& state) {
  StockRun r;
  forms::Form& grid = r.run->form("Form39");
  for (auto _ : state) {
    r.run->showDirect("Form39");
    state.PauseTiming();
    // Unloading off the clock makes the next showDirect load the grid again instead of finding it
    // already open.
    grid.Unload();
    state.ResumeTiming();
  }
}
BENCHMARK(GridLoadWithAFullFile)->Unit(benchmark::kMillisecond);

void AggiornaWithItsSave(benchmark::State& state) {
  StockRun r;
  r.run->showDirect("Form39");
  forms::Control& aggiorna = r.run->form("Form39").control("Command3");
  for (auto _ : state) r.run->click(aggiorna);
}
BENCHMARK(AggiornaWithItsSave)->Unit(benchmark::kMillisecond);

void FtseSalvaRewritingTheWholeDiary(benchmark::State& state) {
  StockRun r;
  r.run->showDirect("Form72");
  forms::Form& f = r.run->form("Form72");
  forms::Control& salva = f.control("Command1");
  // A correction of day 1 over and over: the file keeps its size.
  for (auto _ : state) {
    // Only the press of SALVA is timed; choosing the day and opening it for correction must be
    // repeated before each press.
    state.PauseTiming();
    r.run->click(f.control("Command8"));
    r.run->typeText(f.control("Text2"), "1");
    r.run->click(f.control("Command9"));
    state.ResumeTiming();
    r.run->click(salva);
  }
  // Looked at once after the loop, so it tells how the last press ended.
  if (f.control("Label41").visible()) state.SkipWithError("SALVA was refused");
}
BENCHMARK(FtseSalvaRewritingTheWholeDiary)->Unit(benchmark::kMillisecond);

// The read of the whole diary that the FTSE window makes as it loads.
void FtseReadOfTheWholeDiary(benchmark::State& state) {
  // No window or run is needed here: the table is read straight from the drive, and the same table
  // object is filled on every pass.
  bench::StockDrive drive;
  forms::DriveC c(drive.root);
  markets::stock::FtseTable table;
  for (auto _ : state) {
    const markets::stock::Loaded loaded = markets::stock::readFtse(c, table);
    if (loaded.file.state != markets::stock::FileState::Ok) state.SkipWithError("the diary could not be read");
  }
}
BENCHMARK(FtseReadOfTheWholeDiary)->Unit(benchmark::kMillisecond);

void FtseFileWrite(benchmark::State& state) {
  bench::StockDrive drive;
  forms::DriveC c(drive.root);
  markets::stock::FtseTable table;
  // This untimed read supplies both the table to write and the first stamp.
  forms::FileStamp stamp = markets::stock::readFtse(c, table).file.stamp;
  for (auto _ : state) {
    const forms::SaveOutcome out = markets::stock::ftseLines(table, 0, {}).save(c, markets::stock::kFtseFile, stamp);
    if (!out.saved()) state.SkipWithError("the diary could not be written");
    // Each save hands its new stamp to the next one, so the stamp passed in always belongs to the
    // file as last written.
    stamp = out.stamp;
  }
}
BENCHMARK(FtseFileWrite)->Unit(benchmark::kMillisecond);

// The diary has 5000 days, but those after 4000 hold only zeros: day 4001 is fourteen lines of 0.
void ForecastOverFourThousandDays(benchmark::State& state) {
  StockRun r;
  r.run->showDirect("Form72");
  forms::Control& totale = r.run->form("Form72").control("Command2");
  for (auto _ : state) r.run->click(totale);
}
BENCHMARK(ForecastOverFourThousandDays)->Unit(benchmark::kMicrosecond);

}  // namespace
