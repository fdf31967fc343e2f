// The word games in the desktop host: the letter game's "VAI" with three
// distinct letters to draw from, ZIRUVU DURIZ's "Nuova partita" (a restart
// of a window of some 140 controls), and how long PAROLE's 40 and 80 ms
// flashes stay painted: from the paint that shows the word to the first
// paint without it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <string>

#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"
#include "modulo1.h"

namespace {

void LetterGameVaiOnTheDesktop(benchmark::State& state) {
  bench::Desktop d{bench::program()};
  d.host->start();
  d.host->open("Form66");
  forms::Form& f = d.run->form("Form66");
  bench::waitExposed(d.host->view("Form66"));
  for (int label = 5; label <= 27; ++label) d.host->click(f.control("Label" + std::to_string(label)));
  d.host->click(f.control("Check1"));
  int rounds = 0;
  for (auto _ : state) {
    d.host->click(f.control("Command1"));
    d.host->view("Form66")->surface()->repaint();
    state.PauseTiming();
    d.host->click(f.control("Command9"));
    if (++rounds % 10 == 0) d.host->click(f.control("Command4"));
    state.ResumeTiming();
  }
}
BENCHMARK(LetterGameVaiOnTheDesktop)->Unit(benchmark::kMillisecond);

void ZiruvuNewGameOnTheDesktop(benchmark::State& state) {
  bench::Desktop d{bench::program()};
  d.host->start();
  d.host->open("Form68");
  bench::waitExposed(d.host->view("Form68"));
  forms::Form& f = d.run->form("Form68");
  for (auto _ : state) {
    d.host->click(f.control("Command93"));
    d.host->view("Form68")->surface()->repaint();
  }
}
BENCHMARK(ZiruvuNewGameOnTheDesktop)->Unit(benchmark::kMillisecond);

// Notes the time of each paint of the game's surface and whether the flash
// label was on show in it.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(forms::Form& game) : game_(game) { clock_.start(); }
  qint64 shownAt = -1, hiddenAt = -1;
  void reset() { shownAt = hiddenAt = -1; }
  bool done() const { return hiddenAt >= 0; }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      const bool shown = game_.control("Label1").visible();
      if (shown && shownAt < 0) shownAt = clock_.nsecsElapsed();
      if (!shown && shownAt >= 0 && hiddenAt < 0) hiddenAt = clock_.nsecsElapsed();
    }
    return false;
  }

 private:
  forms::Form& game_;
  QElapsedTimer clock_;
};

// state.range(0): the stake button, 1 ("10 punti", 40 ms) or 2 ("8 punti", 80 ms).
void ParoleFlashPaintedOnTheDesktop(benchmark::State& state) {
  bench::Desktop d{bench::program()};
  d.host->start();
  d.host->open("Form78");
  bench::waitExposed(d.host->view("Form78"));
  const int button = static_cast<int>(state.range(0));
  PaintWatch watch(d.run->form("Form78"));
  desktop::FormView* view = d.host->view("Form78");
  view->surface()->installEventFilter(&watch);
  int turns = 0;
  for (auto _ : state) {
    forms::Form& f = d.run->form("Form78");
    if (button == 2) {
      d.host->click(f.control("Command1"));
      while (f.control("Label1").visible()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    watch.reset();
    d.host->click(f.control("Command" + std::to_string(button)));
    QElapsedTimer limit;
    limit.start();
    while (!watch.done() && limit.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    state.SetIterationTime(static_cast<double>(watch.hiddenAt - watch.shownAt) / 1e9);
    // The right answer closes the turn; a finished game starts again.
    d.host->typeText(f.control("Text1"), girolandia::modulo1(*d.run).CurrentWord);
    d.host->click(f.control("Command7"));
    if (++turns % 14 == 0) {
      d.host->click(f.control("Command10"));
      d.host->click(d.run->form("Form10").control("Image1"));
      view = d.host->view("Form78");
      view->surface()->installEventFilter(&watch);
    }
  }
}
BENCHMARK(ParoleFlashPaintedOnTheDesktop)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
