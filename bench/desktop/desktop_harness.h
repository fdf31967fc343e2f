#pragma once
// A run in the desktop host on steady time, and the waits and repaints the
// desktop benchmarks time around it.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <memory>

#include "all_windows.h"
#include "desktop/form_view.h"
#include "desktop/geometry.h"
#include "desktop/host.h"
#include "forms/control.h"
#include "forms/run.h"

namespace bench {

// Every window of the program.
inline const forms::Registry& program() {
  static const forms::Registry r = [] {
    forms::Registry reg;
    girolandia::registerAllWindows(reg);
    return reg;
  }();
  return r;
}

struct Desktop {
  forms::SteadyClock clock;
  std::unique_ptr<forms::Run> run;
  std::unique_ptr<desktop::Host> host;
  // dataDir: the folder that stands for drive C, for windows that read files.
  explicit Desktop(const forms::Registry& registry, std::filesystem::path dataDir = {}) {
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = std::move(dataDir);
    run = std::make_unique<forms::Run>(registry, std::move(s));
    host = std::make_unique<desktop::Host>(*run);
  }
  ~Desktop() { close(); }
  void close() {
    host.reset();
    run.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// The window in front painted, the end of what is timed; then the run is
// closed out of the timing.
inline void frontFrameThenClose(benchmark::State& state, Desktop& d) {
  const QImage frame = d.host->front()->renderClient();
  benchmark::DoNotOptimize(frame.constBits());
  state.PauseTiming();
  d.close();
  state.ResumeTiming();
}

// Until the window system shows w, two seconds at most.
inline void waitExposed(QWidget* w) {
  QElapsedTimer t;
  t.start();
  while (!(w->windowHandle() && w->windowHandle()->isExposed()) && t.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A window opened and painted whole, then unloaded out of the timing, each
// iteration.
inline void openPaintAndUnload(benchmark::State& state, Desktop& d, const char* window) {
  forms::Form& w = d.run->form(window);
  for (auto _ : state) {
    d.host->open(window);
    const QImage frame = d.host->view(window)->renderClient();
    benchmark::DoNotOptimize(frame.constBits());
    state.PauseTiming();
    d.run->turn([&] { w.Unload(); });
    d.host->sync();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

// The repaint of the part of a window's surface a control covers.
inline void repaintUnder(QWidget* surface, const forms::Control& c) {
  const forms::Rect r = c.absoluteRect();
  surface->repaint(desktop::pxRect(r.left, r.top, r.width, r.height));
}

}  // namespace bench
