// Six pictures read from drive C into six stretched images and painted, as
// one pick of the quiz does while the quizmaster waits: large photos, and
// the costliest files within the limits on what a pick may take.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"
#include "forms/picture_file.h"
#include "jpeg_bytes.h"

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

// Six files written where a pick reads them, the i-th of bytesOf(i); each
// iteration loads them into the six boxes, as a pick does, and paints. All
// six must show.
void pickOfSix(benchmark::State& state, const std::function<std::string(int)>& bytesOf) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "quendriale" / "Tarmisa");
  const char* suffixes[] = {"", "c", "i", "p", "m", "x"};
  for (int i = 0; i < 6; ++i) {
    const std::string bytes = bytesOf(i);
    std::ofstream out(root / "quendriale" / "Tarmisa" / ("12" + std::string(suffixes[i]) + ".jpg"), std::ios::binary);
    if (bytes.empty() || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      state.SkipWithError("cannot write the pictures");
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
    std::vector<forms::PictureFile> files;
    run.turn([&] {
      std::vector<forms::PictureLoad> loads;
      for (int i = 0; i < 6; ++i)
        loads.push_back({&form.control("Image" + std::to_string(i + 1)),
                         "c:\\quendriale\\Tarmisa\\12" + std::string(suffixes[i]) + ".jpg"});
      files = forms::loadPictureFiles(loads);
    });
    host.sync();
    view->surface()->repaint();
    for (const forms::PictureFile& f : files)
      if (!f.readable()) state.SkipWithError("a picture does not show");
  }
}

void SixPhotosLoadedAndPainted(benchmark::State& state) {
  pickOfSix(state, [](int i) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return photo(2400, 2900, i).save(&buffer, "JPEG", 90) ? bytes.toStdString() : std::string();
  });
}
BENCHMARK(SixPhotosLoadedAndPainted)->Unit(benchmark::kMillisecond);

// The costliest files within the limits, six to a pick: each at a sixth of
// what a load's decoding may take, or at the most segments kept. A pick of
// any six files the limits let through answers within about a second, so
// these do, even on one core (taskset -c N).
using jpeg_bytes::Scan;

// The largest square frame that picture(side) makes within a sixth of the
// load's decoding.
std::string largestWithinASixth(const std::function<std::string(int)>& picture) {
  int fits = 8, over = forms::kMaxJpegSide + 1;
  while (over - fits > 8) {
    const int side = (fits + over) / 2;
    const auto frame = forms::readJpegFrame(picture(side));
    (frame && forms::jpegDecodingWork(*frame) <= forms::kPictureLoadWork / 6 ? fits : over) = side;
  }
  return picture(fits);
}

// Comments as many as a file may keep, before a picture of 16 x 16.
void SixFilesOfTheMostKeptSegments(benchmark::State& state) {
  std::string comments;
  for (int i = 0; i < forms::kMaxKeptJpegSegments; ++i) comments += jpeg_bytes::segment(0xFE, "");
  const std::string file = jpeg_bytes::jpeg(0xC0, 16, 16, {0x22, 0x11, 0x11}, {{{0, 1, 2}}}, comments);
  pickOfSix(state, [&](int) { return file; });
}
BENCHMARK(SixFilesOfTheMostKeptSegments)->Unit(benchmark::kMillisecond);

// Progressive, grey, of as many scans as a file may have: the DC, then the
// AC coefficients and refinements of all of them, the costliest scans.
void SixFilesOfTheMostScans(benchmark::State& state) {
  const std::string file = largestWithinASixth([](int side) {
    std::vector<Scan> scans = {{{0}, 0, 0, 0, 1}, {{0}, 1, 63, 0, 1}};
    while (static_cast<int>(scans.size()) < forms::kMaxJpegScans) scans.push_back({{0}, 1, 63, 1, 0});
    return jpeg_bytes::jpeg(0xC2, side, side, {0x11}, scans);
  });
  pickOfSix(state, [&](int) { return file; });
}
BENCHMARK(SixFilesOfTheMostScans)->Unit(benchmark::kMillisecond);

// Progressive, grey, of the DC alone, the costliest for its decoding: the
// largest frame's coefficients, cleared, smoothed and read back, one file
// after the other (two do not fit the memory of a load together).
void SixProgressiveFramesOfTheLargestSides(benchmark::State& state) {
  const std::string file = largestWithinASixth(
      [](int side) { return jpeg_bytes::jpeg(0xC2, side, side, {0x11}, {{{0}, 0, 0, 0, 0}}); });
  pickOfSix(state, [&](int) { return file; });
}
BENCHMARK(SixProgressiveFramesOfTheLargestSides)->Unit(benchmark::kMillisecond);

// Baseline, grey, the costliest a block.
void SixBaselineFramesOfTheLargestSides(benchmark::State& state) {
  const std::string file =
      largestWithinASixth([](int side) { return jpeg_bytes::jpeg(0xC0, side, side, {0x11}, {{{0}}}); });
  pickOfSix(state, [&](int) { return file; });
}
BENCHMARK(SixBaselineFramesOfTheLargestSides)->Unit(benchmark::kMillisecond);

}  // namespace
