// Six large photos read from drive C into six stretched images and painted,
// as one pick of the quiz does while the quizmaster waits.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <filesystem>
#include <vector>

#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"
#include "forms/picture_file.h"

namespace {

namespace fs = std::filesystem;

// A photo-like picture: soft shading and fine grain, so that the JPEG holds
// as much detail as a camera's.
QImage photo(int w, int h, int seed) {
  QImage img(w, h, QImage::Format_RGB32);
  QRandomGenerator rng(static_cast<quint32>(seed));
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int grain = static_cast<int>(rng.bounded(16));
      line[x] = qRgb((x * 255 / w + grain) & 0xFF, (y * 255 / h + grain) & 0xFF, ((x + y + seed * 40) / 20 + grain) & 0xFF);
    }
  }
  return img;
}

class Pictures final : public forms::Form {
 public:
  explicit Pictures(forms::Run& run) : Form(run, "Form1") {}

 protected:
  // The quiz's picture area: the main card and five hidden side pictures.
  void design(forms::Design& d) override {
    d.caption("Foto").client(14805, 10845).back(0x00008000);
    d.image("Image1").rect(360, 0, 8895, 10785).stretch().border();
    for (int i = 2; i <= 6; ++i)
      d.image("Image" + std::to_string(i)).rect(360, 840, 8895, 8265).stretch().border().hidden();
  }
};

void SixPhotosLoadedAndPainted(benchmark::State& state) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "quendriale" / "Tarmisa");
  const char* suffixes[] = {"", "c", "i", "p", "m", "x"};
  for (int i = 0; i < 6; ++i) {
    const fs::path file = root / "quendriale" / "Tarmisa" / ("12" + std::string(suffixes[i]) + ".jpg");
    if (!photo(2400, 2900, i).save(QString::fromStdString(file.string()), "JPEG", 90)) {
      state.SkipWithError("cannot write the photos");
      return;
    }
  }
  forms::Registry registry;
  registry.add("Form1", [](forms::Run& r) { return std::make_unique<Pictures>(r); });
  forms::SteadyClock clock;
  forms::RunServices s;
  s.clock = &clock;
  s.dataDir = root;
  forms::Run run(registry, std::move(s));
  desktop::Host host(run);
  host.start("Form1");
  forms::Form& form = run.form("Form1");
  desktop::FormView* view = host.view("Form1");
  bench::waitExposed(view);
  for (auto _ : state) {
    run.turn([&] {
      std::vector<forms::PictureLoad> loads;
      for (int i = 0; i < 6; ++i)
        loads.push_back({&form.control("Image" + std::to_string(i + 1)),
                         "c:\\quendriale\\Tarmisa\\12" + std::string(suffixes[i]) + ".jpg"});
      (void)forms::loadPictureFiles(loads);
    });
    host.sync();
    view->surface()->repaint();
  }
}
BENCHMARK(SixPhotosLoadedAndPainted)->Unit(benchmark::kMillisecond);

}  // namespace
