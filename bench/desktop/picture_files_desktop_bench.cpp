// Six pictures read from drive C into six stretched images and painted, as
// one pick of the quiz does while the quizmaster waits: large photos, and
// the costliest files within the limits on what a pick may take.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "desktop/form_view.h"
#include "desktop/picture_files.h"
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

// The picture as Qt's writer makes a JPEG of it, at that quality.
std::string jpegOf(const QImage& img, int quality, bool progressive, bool optimised = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(progressive);
  writer.setOptimizedWrite(optimised);
  return writer.write(img) ? bytes.toStdString() : std::string();
}

// Noise of that amplitude about mid grey in every channel of every pixel:
// at quality 100, the densest entropy-coded data there is (amplitude 256),
// or the data whose bytes are the costliest to decode (a few levels).
QImage noise(int w, int h, int amplitude) {
  QImage img(w, h, QImage::Format_RGB32);
  QRandomGenerator rng(1);
  const int low = 128 - std::min(amplitude, 256) / 2;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const quint32 r = rng.generate();
      const auto channel = [&](int shift) { return low + static_cast<int>((r >> shift) & 0xFF) % amplitude; };
      line[x] = qRgb(channel(0), channel(8), channel(16));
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

// The quiz's window over drive C in a scratch folder, where a pick reads
// its six files.
class Pick {
 public:
  Pick() {
    fs::create_directories(folder());
    registry_.add("Form1", [](forms::Run& r) { return std::make_unique<Pictures>(r); });
    forms::RunServices s;
    s.clock = &clock_;
    s.dataDir = root();
    run_ = std::make_unique<forms::Run>(registry_, std::move(s));
    host_ = std::make_unique<desktop::Host>(*run_);
    host_->start("Form1");
    bench::waitExposed(host_->view("Form1"));
  }
  // The i-th file of bytesOf(i); false when one cannot be written.
  bool write(const std::function<std::string(int)>& bytesOf) {
    for (int i = 0; i < 6; ++i) {
      const std::string bytes = bytesOf(i);
      if (i == 0) firstBytes = bytes.size();
      std::ofstream out(folder() / name(i), std::ios::binary);
      if (bytes.empty() || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    return true;
  }
  // One pick: the six files loaded into the six boxes, as the quiz does, and
  // painted. How many show.
  int load() {
    forms::Form& form = run_->form("Form1");
    std::vector<forms::PictureFile> files;
    run_->turn([&] {
      std::vector<forms::PictureLoad> loads;
      for (int i = 0; i < 6; ++i)
        loads.push_back({&form.control("Image" + std::to_string(i + 1)), "c:\\quendriale\\Tarmisa\\" + name(i)});
      files = forms::loadPictureFiles(loads);
    });
    host_->sync();
    host_->view("Form1")->surface()->repaint();
    return static_cast<int>(std::count_if(files.begin(), files.end(), [](const auto& f) { return f.readable(); }));
  }
  std::size_t firstBytes = 0;

 private:
  static std::string name(int i) {
    const char* suffixes[] = {"", "c", "i", "p", "m", "x"};
    return "12" + std::string(suffixes[i]) + ".jpg";
  }
  fs::path root() const { return dir_.path().toStdString(); }
  fs::path folder() const { return root() / "quendriale" / "Tarmisa"; }

  QTemporaryDir dir_;
  forms::Registry registry_;
  forms::SteadyClock clock_;
  std::unique_ptr<forms::Run> run_;
  std::unique_ptr<desktop::Host> host_;
};

// Six files, the i-th of bytesOf(i); each iteration is one pick. All six
// must show, unless told how many may; the counter says how many did.
void pickOfSix(benchmark::State& state, const std::function<std::string(int)>& bytesOf, bool allShow = true) {
  Pick pick;
  if (!pick.write(bytesOf)) {
    state.SkipWithError("cannot write the pictures");
    return;
  }
  int shown = 0;
  for (auto _ : state) {
    shown = pick.load();
    if (allShow && shown < 6) state.SkipWithError("a picture does not show");
  }
  state.counters["shown"] = shown;
  state.counters["MB"] = static_cast<double>(pick.firstBytes) / 1e6;
}

void SixPhotosLoadedAndPainted(benchmark::State& state) {
  pickOfSix(state, [](int i) { return jpegOf(photo(2400, 2900, i), 90, false); });
}
BENCHMARK(SixPhotosLoadedAndPainted)->Unit(benchmark::kMillisecond);

// Photos as cameras make them: 12 Mpx baseline of about 3.6 MB, all six
// shown; 20 Mpx progressive of 5.5 MB, three decoding at a time, all six
// on three cores or more; 24 Mpx progressive of 6.6 MB, whose coefficients
// let only two decode at a time: four shown, in two rounds, the third past
// the pick's time.
void SixCameraPhotosOf12MpxBaseline(benchmark::State& state) {
  pickOfSix(state, [](int i) { return jpegOf(photo(4000, 3000, i), 90, false); });
}
BENCHMARK(SixCameraPhotosOf12MpxBaseline)->Unit(benchmark::kMillisecond);

void SixCameraPhotosOf20MpxProgressive(benchmark::State& state) {
  pickOfSix(state, [](int i) { return jpegOf(photo(5472, 3648, i), 90, true); }, false);
}
BENCHMARK(SixCameraPhotosOf20MpxProgressive)->Unit(benchmark::kMillisecond);

void SixCameraPhotosOf24MpxProgressive(benchmark::State& state) {
  pickOfSix(state, [](int i) { return jpegOf(photo(6000, 4000, i), 90, true); }, false);
}
BENCHMARK(SixCameraPhotosOf24MpxProgressive)->Unit(benchmark::kMillisecond);

// The costliest files within the limits, six to a pick: each as large as
// the limits let all six show, or at the most segments kept; and dense
// files as large as a load's memory lets all six be read. A pick of any six
// files the limits let through answers within about a second, so these do,
// on the cores the benchmark is given (taskset -c N-M) or on one.
using jpeg_bytes::Scan;

// The largest square frame that picture(side) makes of which a pick shows
// all six, to within a hundredth of its side.
std::string largestAllShown(const std::function<std::string(int)>& picture, int most = forms::kMaxJpegSide) {
  Pick pick;
  int fits = 8, over = most + 1;
  while (over - fits > std::max(8, fits / 100)) {
    const int side = (fits + over) / 2;
    const std::string file = picture(side);
    (pick.write([&](int) { return file; }) && pick.load() == 6 ? fits : over) = side;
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
  const std::string file = largestAllShown([](int side) {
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
  const std::string file = largestAllShown(
      [](int side) { return jpeg_bytes::jpeg(0xC2, side, side, {0x11}, {{{0}, 0, 0, 0, 0}}); });
  pickOfSix(state, [&](int) { return file; });
}
BENCHMARK(SixProgressiveFramesOfTheLargestSides)->Unit(benchmark::kMillisecond);

// Baseline, grey, the costliest a block.
void SixBaselineFramesOfTheLargestSides(benchmark::State& state) {
  const std::string file =
      largestAllShown([](int side) { return jpeg_bytes::jpeg(0xC0, side, side, {0x11}, {{{0}}}); });
  pickOfSix(state, [&](int) { return file; });
}
BENCHMARK(SixBaselineFramesOfTheLargestSides)->Unit(benchmark::kMillisecond);

// Dense files of noise at quality 100, of which the pick shows all six: the
// data whose bytes are the costliest to decode for its kind, baseline with
// optimised tables and progressive.
void SixDenseBaselineFilesWithinTheTime(benchmark::State& state) {
  const QImage img = noise(8000, 8000, 16);
  const std::string file = largestAllShown(
      [&](int side) { return jpegOf(img.copy(0, 0, side, side), 100, false, true); }, img.width());
  pickOfSix(state, [&](int) { return file; });
}
BENCHMARK(SixDenseBaselineFilesWithinTheTime)->Unit(benchmark::kMillisecond);

void SixDenseProgressiveFilesWithinTheTime(benchmark::State& state) {
  const QImage img = noise(6000, 6000, 16);
  const std::string file =
      largestAllShown([&](int side) { return jpegOf(img.copy(0, 0, side, side), 100, true); }, img.width());
  pickOfSix(state, [&](int) { return file; });
}
BENCHMARK(SixDenseProgressiveFilesWithinTheTime)->Unit(benchmark::kMillisecond);

// The densest noise, in files as large as a load's memory lets all six be
// read and decoded one after the other (their bytes, one file's peak and the
// pictures of the other five); the pick shows as many as its time lets.
std::string largestReadTogether(const QImage& img, bool progressive) {
  const QSize box(593, 719);
  const std::uint64_t pictures = 5ull * 593 * 719 * 4;
  const auto fits = [&](const std::string& file) {
    const auto frame = forms::readJpegFrame(file);
    return frame && file.size() <= forms::kMaxPictureFileBytes &&
           6 * file.size() + desktop::decodingBytes(*frame, box, true) + pictures <= forms::kPictureLoadBudget;
  };
  int fit = 8, over = img.width() + 1;
  while (over - fit > std::max(8, fit / 100)) {
    const int side = (fit + over) / 2;
    (fits(jpegOf(img.copy(0, 0, side, side), 100, progressive)) ? fit : over) = side;
  }
  return jpegOf(img.copy(0, 0, fit, fit), 100, progressive);
}

void SixDenseBaselineFilesAtTheByteLimit(benchmark::State& state) {
  const std::string file = largestReadTogether(noise(6000, 6000, 256), false);
  pickOfSix(state, [&](int) { return file; }, false);
}
BENCHMARK(SixDenseBaselineFilesAtTheByteLimit)->Unit(benchmark::kMillisecond);

void SixDenseProgressiveFilesAtTheByteLimit(benchmark::State& state) {
  const std::string file = largestReadTogether(noise(6000, 6000, 256), true);
  pickOfSix(state, [&](int) { return file; }, false);
}
BENCHMARK(SixDenseProgressiveFilesAtTheByteLimit)->Unit(benchmark::kMillisecond);

}  // namespace
