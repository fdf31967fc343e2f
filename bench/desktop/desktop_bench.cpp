// What the user waits for on the desktop: start-up to the first painted
// frame of the championship page, a window opened later with none of its
// pictures rendered yet, the symbol hunt uncovered right after start-up,
// the main menu shown again from hidden, and one repaint of a 600-label
// window after one label changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>

#include "../stock_files.h"
#include "desktop/form_view.h"
#include "desktop/picture_renderer.h"
#include "desktop/surface.h"
#include "desktop_harness.h"
#include "forms/form.h"

namespace {

using bench::Desktop;
using bench::program;

// From nothing to the championship page painted in front, pictures
// rendered afresh.
void StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    desktop::PictureRenderer::current().clear();
    Desktop d(program());
    d.host->start();
    bench::frontFrameThenClose(state, d);
  }
}
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// Start-up with a heavy window opened over the page, as --open does: built
// and painted in front of the windows behind it, whose pictures the threads
// render meanwhile, pictures rendered afresh. The stock windows read full
// files.
void StartUpWithAWindowOpened(benchmark::State& state, const char* window) {
  const bench::StockDrive drive;
  for (auto _ : state) {
    desktop::PictureRenderer::current().clear();
    Desktop d(program(), drive.root);
    d.host->start("Form1", window);
    QCoreApplication::processEvents();
    bench::frontFrameThenClose(state, d);
  }
}
BENCHMARK_CAPTURE(StartUpWithAWindowOpened, Form24, "Form24")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpWithAWindowOpened, Form39, "Form39")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpWithAWindowOpened, Form41, "Form41")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpWithAWindowOpened, Form48, "Form48")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpWithAWindowOpened, Form70, "Form70")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpWithAWindowOpened, Form72, "Form72")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpWithAWindowOpened, Form82, "Form82")->Unit(benchmark::kMillisecond);

// A window opened by a click once the program has started, none of its
// pictures rendered yet: from the click to its first frame.
void FirstOpenWithPicturesNotRendered(benchmark::State& state, const char* window) {
  for (auto _ : state) {
    state.PauseTiming();
    Desktop d(program());
    d.host->start();
    QCoreApplication::processEvents();
    desktop::PictureRenderer::current().clear();
    state.ResumeTiming();
    d.host->open(window);
    QCoreApplication::processEvents();
    bench::frontFrameThenClose(state, d);
  }
}
BENCHMARK_CAPTURE(FirstOpenWithPicturesNotRendered, Form61, "Form61")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpenWithPicturesNotRendered, Form48, "Form48")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpenWithPicturesNotRendered, Form12, "Form12")->Unit(benchmark::kMillisecond);

// Sunday's button clicked as soon as the championship page has painted:
// from the click to the first frame of the symbol hunt uncovered behind it,
// whose pictures the threads have only just been given.
void SymbolHuntUncoveredRightAfterStartUp(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    desktop::PictureRenderer::current().clear();
    Desktop d(program());
    d.host->start();
    (void)d.host->front()->renderClient();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    d.host->click(d.run->form("Form1").control("Command1"));
    bench::frontFrameThenClose(state, d);
  }
}
BENCHMARK(SymbolHuntUncoveredRightAfterStartUp)->Unit(benchmark::kMillisecond);

// The main menu, hidden by a picture button, shown again and painted.
void ShowMainMenuFromHidden(benchmark::State& state) {
  Desktop d(program());
  d.host->start();
  d.host->open("Form61");
  forms::Form& menu = d.run->form("Form61");
  desktop::FormView* view = d.host->view("Form61");
  const auto hide = [&] {
    d.run->turn([&] { menu.Hide(); });
    d.host->sync();
  };
  hide();
  for (auto _ : state) {
    d.host->open("Form61");
    const QImage frame = view->renderClient();
    benchmark::DoNotOptimize(frame.constBits());
    state.PauseTiming();
    hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(ShowMainMenuFromHidden)->Unit(benchmark::kMicrosecond);

class Tiles final : public forms::Form {
 public:
  explicit Tiles(forms::Run& run) : Form(run, "Form1") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("Tiles").client(14430, 10740).back(0);
    for (int i = 1; i <= 600; ++i)
      d.label("Label95", i).rect(120 + 360 * ((i - 1) % 25), 240 + 360 * ((i - 1) / 25), 345, 345)
          .back(0x00FF00FF).caption(std::to_string(i));
    d.button("Command1").rect(9240, 9600, 1500, 495).caption("Cambia").onClickDo([this] {
      ++turn_;
      control("Label95", 1 + turn_ % 600).setBackColor(turn_ % 2 ? 0x0000FF00 : 0x00FF00FF);
    });
  }

 private:
  int turn_ = 0;
};

// Counts the paints a widget receives.
struct PaintCounter final : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A click that changes one label of 600, the host's mirroring, and the
// repaint of what changed.
void RepaintAfterOneLabelOf600(benchmark::State& state) {
  forms::Registry registry;
  registry.add<Tiles>("Form1");
  Desktop d(registry);
  d.host->start();
  desktop::FormView* view = d.host->front();
  bench::waitExposed(view);
  QWidget* surface = view->surface();
  PaintCounter counter;
  surface->installEventFilter(&counter);
  forms::Form& form = d.run->form("Form1");
  forms::Control& button = form.control("Command1");
  int turn = 0;
  for (auto _ : state) {
    d.host->click(button);
    ++turn;
    bench::repaintUnder(surface, form.control("Label95", 1 + turn % 600));
  }
  state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RepaintAfterOneLabelOf600)->Unit(benchmark::kMicrosecond);

// For comparison: painting the whole 600-label window.
void FullPaintOf600Labels(benchmark::State& state) {
  forms::Registry registry;
  registry.add<Tiles>("Form1");
  Desktop d(registry);
  d.host->start();
  desktop::FormView* view = d.host->front();
  for (auto _ : state) {
    const QImage frame = view->renderClient();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(FullPaintOf600Labels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  // As the program renders its pictures.
  const desktop::PictureRenderer pictures;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
