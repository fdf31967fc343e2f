// One press of each column generator that spends its whole budget, in the
// desktop host: the run, the host's mirroring and the repaint of the
// progress bar at its final length.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "desktop/form_view.h"
#include "desktop/host.h"
#include "desktop/surface.h"
#include "forms/run.h"
#include "windows.h"

namespace {

struct GeneratorWindow {
  forms::Registry registry;
  forms::SteadyClock clock;
  std::unique_ptr<forms::Run> run;
  std::unique_ptr<desktop::Host> host;
  forms::Form* form = nullptr;
  desktop::FormView* view = nullptr;

  explicit GeneratorWindow(const char* window) {
    girolandia::registerAllWindows(registry);
    forms::RunServices s;
    s.clock = &clock;
    run = std::make_unique<forms::Run>(registry, std::move(s));
    host = std::make_unique<desktop::Host>(*run);
    host->start();
    host->open(window);
    form = &run->form(window);
    view = host->view(window);
    QElapsedTimer t;
    t.start();
    while (!(view->windowHandle() && view->windowHandle()->isExposed()) && t.elapsed() < 2000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  ~GeneratorWindow() {
    host.reset();
    run.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void type(const char* box, int index, const char* text) { host->typeText(form->control(box, index), text); }
  // The press, then the repaint of what the user watches grow (or, with no
  // bar, of the give-up panel).
  void press(forms::Control& button, forms::Control& watched) {
    host->click(button);
    const forms::Rect r = watched.absoluteRect();
    view->surface()->repaint(QRect(static_cast<int>(r.left / 15), static_cast<int>(r.top / 15),
                                   static_cast<int>(r.width / 15) + 1, static_cast<int>(r.height / 15) + 1));
  }
};

void TotocalcioFullBudgetOnTheDesktop(benchmark::State& state) {
  GeneratorWindow w("Form24");
  w.type("Text3", 0, "15");
  forms::Control& button = w.form->control("Command2");
  forms::Control& bar = w.form->control("Label5");
  for (auto _ : state) w.press(button, bar);
  if (w.form->control("Label91", 3).caption() != "24300") state.SkipWithError("the budget was not spent");
}
BENCHMARK(TotocalcioFullBudgetOnTheDesktop)->Unit(benchmark::kMillisecond);

void TotogolFullBudgetOnTheDesktop(benchmark::State& state) {
  GeneratorWindow w("Form31");
  w.type("Text1", 7, "-2");
  w.type("Text1", 8, "-1");
  forms::Control& button = w.form->control("Command4");
  forms::Control& bar = w.form->control("Label114", 0);
  for (auto _ : state) w.press(button, bar);
  if (!w.form->control("Label2").visible()) state.SkipWithError("the budget was not spent");
}
BENCHMARK(TotogolFullBudgetOnTheDesktop)->Unit(benchmark::kMillisecond);

void TotipFullBudgetOnTheDesktop(benchmark::State& state) {
  GeneratorWindow w("Form5");
  w.type("Text1", 1, "4");
  w.type("Text1", 17, "4");
  forms::Control& button = w.form->control("Command3");
  forms::Control& panel = w.form->control("Frame5");
  for (auto _ : state) w.press(button, panel);
  if (w.form->control("Label153", 2).caption() != "39999") state.SkipWithError("the budget was not spent");
}
BENCHMARK(TotipFullBudgetOnTheDesktop)->Unit(benchmark::kMillisecond);

}  // namespace
