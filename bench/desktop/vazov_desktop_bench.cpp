// VAZOV and the quiz in the desktop host: "Scegli" with six 2400 x 2900
// JPEGs to the painted frame, one VAZOV press to its labels repainted, and
// the VAZOV window's first paint.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/form_view.h"
#include "desktop/picture_renderer.h"
#include "desktop/surface.h"
#include "desktop_harness.h"
#include "forms/form.h"

namespace {

namespace fs = std::filesystem;

// Six photographs' worth of pixels: a gradient with some detail, so the
// files are not trivially small.
fs::path writeQuizSet(int number) {
  // The process id in the folder name keeps two runs at the same time from writing to, or
  // deleting, each other's pictures.
  const fs::path root = fs::temp_directory_path() / ("girolandia-quiz-desktop-bench-" + std::to_string(::getpid()));
  const fs::path folder = root / "quendriale" / "Tarmisa";
  fs::create_directories(folder);
  QImage img(2400, 2900, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 2400, 2900);
  g.setColorAt(0, QColor(240, 240, 220));
  g.setColorAt(1, QColor(40, 120, 60));
  p.fillRect(img.rect(), g);
  for (int i = 0; i < 200; ++i) p.drawLine(i * 12, 0, 2400 - i * 12, 2900);
  // The painter has to let go of the image before it is saved, so that all drawing is finished
  // when the six copies are encoded.
  p.end();
  // One image is written under six names: for number 12 they are 12.jpg, 12c.jpg, 12i.jpg,
  // 12p.jpg, 12m.jpg and 12x.jpg.
  for (const char* s : {"", "c", "i", "p", "m", "x"})
    img.save(QString::fromStdString((folder / (std::to_string(number) + s + ".jpg")).string()), "JPG", 85);
  return root;
}

void QuizPickToPaintedFrame(benchmark::State& state) {
  const fs::path root = writeQuizSet(12);
  {
    // The inner block ends the desktop's life before remove_all deletes the folder it was given as
    // its root.
    bench::Desktop d(bench::program(), root);
    d.host->start();
    d.host->open("Form70");
    desktop::FormView* view = d.host->view("Form70");
    bench::waitExposed(view);
    forms::Form& w = d.run->form("Form70");
    forms::Control& entry = w.control("Text2", 10);
    forms::Control& button = w.control("Command1");
    forms::Control& seen = w.control("Label2", 7);
    // Uncovered, so that the frame shows the decoded main card.
    d.host->typeText(entry, "12");
    d.host->click(button);
    d.host->click(w.control("Command2"));
    d.host->click(w.control("Command3"));
    d.host->click(w.control("Command4"));
    for (auto _ : state) {
      // The clearing is timed along with the typing, the click and the rendering, and stops a pass
      // from starting with what the previous one left in the renderer.
      desktop::PictureRenderer::current().clear();
      d.host->typeText(entry, "12");
      d.host->click(button);
      const QImage frame = view->renderClient();
      benchmark::DoNotOptimize(frame.constBits());
      state.PauseTiming();
      // Putting the caption back to "0" off the clock keeps repeated picks from ever reaching the
      // quiz's limit.
      d.run->turn([&] { seen.setCaption("0"); });
      state.ResumeTiming();
    }
  }
  fs::remove_all(root);
}
BENCHMARK(QuizPickToPaintedFrame)->Unit(benchmark::kMillisecond);

void VazovPressRepaintingItsLabels(benchmark::State& state) {
  bench::Desktop d(bench::program());
  d.host->start();
  d.host->open("Form48");
  desktop::FormView* view = d.host->view("Form48");
  bench::waitExposed(view);
  forms::Form& w = d.run->form("Form48");
  const char* prices[] = {"3445", "3485", "3439", "3446"};
  // The boxes count from 1: "3445" goes into Text1(1) and "3446" into Text1(4).
  for (int i = 0; i < 4; ++i) d.host->typeText(w.control("Text1", i + 1), prices[i]);
  forms::Control& button = w.control("Command3");
  const char* alternate[] = {"3446", "3470"};
  int turn = 0;
  for (auto _ : state) {
    // A new close each time, so every label changes.
    state.PauseTiming();
    // The first pass has turn 1 and types "3470", which differs from the "3446" typed above; the
    // second has turn 2 and types "3446" again.
    d.host->typeText(w.control("Text1", 4), alternate[++turn % 2]);
    state.ResumeTiming();
    d.host->click(button);
    // Only the areas under these 24 labels and the two below are repainted, not the whole window,
    // and that is part of the measured time.
    for (int i = 0; i < 24; ++i) bench::repaintUnder(view->surface(), w.control("Label2", i));
    bench::repaintUnder(view->surface(), w.control("Label3", 0));
    bench::repaintUnder(view->surface(), w.control("Label3", 1));
  }
}
BENCHMARK(VazovPressRepaintingItsLabels)->Unit(benchmark::kMicrosecond);

void VazovFirstPaint(benchmark::State& state) {
  bench::Desktop d(bench::program());
  d.host->start();
  // The timing loop is in the helper, which receives the state; only the host's start is done
  // here, untimed.
  bench::openPaintAndUnload(state, d, "Form48");
}
BENCHMARK(VazovFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
