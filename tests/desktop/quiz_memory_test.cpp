// What one pick of the quiz takes of the machine's memory, whatever sides
// its six files claim: each pick runs in a process of its own whose memory
// is watched and capped, so that a pick that would take it all is stopped
// at the cap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "child_process.h"
#include "desktop/picture_renderer.h"
#include "forms/picture_file.h"
#include "host_fixture.h"
#include "jpeg_files.h"

namespace {

namespace fs = std::filesystem;

// Twice what a pick may take: past it the child gives up.
constexpr std::uint64_t kCap = 2 * forms::kPictureLoadBudget;

std::uint64_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

const char* const kSuffixes[] = {"", "c", "i", "p", "m", "x"};

}  // namespace

namespace desktop_tests {

// The child "quiz-pick": picks number 7 in the quiz over drive C in the
// folder given, and says how far its resident memory rose above what it was
// before the press, what the quiz's message says, and how many of the six
// boxes hold their file's picture. Past kCap it says so and stops.
int runChild(const std::string& what, const std::string& argument) {
  if (what != "quiz-pick") return 2;
  // The files are decoded side by side on the kept threads, as in the
  // program.
  const desktop::PictureRenderer pictures;
  HostFixture fx;
  fx.dataDir = argument;
  fx.program();
  fx.make().start();
  fx.host->open("Form70");
  forms::Form& quiz = fx.form("Form70");
  fx.host->typeText(quiz.control("Text2", 10), "7");
  {
    // Qt's JPEG reader is loaded before the measure starts.
    QImage tiny(8, 8, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    tiny.save(&b, "JPEG");
    (void)QImage::fromData(b.data(), "JPEG");
  }
  const std::uint64_t base = residentBytes();
  std::atomic<std::uint64_t> peak{base};
  std::atomic<bool> done{false};
  std::thread watch([&] {
    while (!done) {
      const std::uint64_t now = residentBytes();
      if (now > peak) peak = now;
      if (now > base + kCap) {
        std::printf("over the cap\n");
        std::fflush(stdout);
        ::_exit(3);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  fx.host->click(quiz.control("Command1"));
  done = true;
  watch.join();
  int shown = 0;
  for (int i = 1; i <= 6; ++i)
    if (forms::isDrivePath(quiz.control("Image" + std::to_string(i)).picture())) ++shown;
  forms::Control& message = quiz.control("Label5");
  std::printf("peak %llu\npictures %d\nmessage %s\n", static_cast<unsigned long long>(peak - base), shown,
              message.visible() ? message.caption().c_str() : "");
  std::fflush(stdout);
  return 0;
}

}  // namespace desktop_tests

// Six files of a few hundred bytes each, whose headers claim sides that
// take from a few MB to many GB to decode, of 40 MB of segments that the
// reader keeps copies of, or photos as cameras take them. A pick decodes
// them at their boxes' sizes, side by side while they fit together, and
// refuses before decoding one that would take more than what is left of
// the pick's budget, or of the time its decoding may take: it is shown and
// named like an unreadable one. A pick takes at most the budget (and, under
// the address sanitizer, an eighth more for its shadow of what is touched).
TEST(QuizPickMemory, AnyFilesStayWithinThePicksBudget) {
  namespace dt = desktop_tests;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> save;
    int shown;  // the first files of the six, decodable within what the others before them left
  };
  const auto sides = [](int side, bool progressive) {
    return [=](const fs::path& file) { dt::saveOversizedJpeg(file, side, side, progressive); };
  };
  const auto photos = [](int width, int height, bool progressive) {
    return [=](const fs::path& file) { dt::savePhotoJpeg(file, width, height, progressive); };
  };
  // 640 segments of 64 KB: 40 MB, the six files 240 MB of the budget.
  const auto segments = [](unsigned char marker, std::string head) {
    return [=](const fs::path& file) { dt::saveJpegAfterSegments(file, marker, 640, head); };
  };
  const Case cases[] = {
      {"progressive, 40000 x 40000: 4.8 GB of coefficients each", sides(40000, true), 0},
      // A third of a second each to decode, one after the other: two in a
      // pick's time.
      {"progressive, 8000 x 8000: 192 MB of coefficients each", sides(8000, true), 2},
      {"baseline, 65500 x 65500: 268 MB at an eighth of its sides", sides(65500, false), 0},
      // A sixth of a second each, all six side by side (on two cores or
      // more).
      {"baseline, 20000 x 20000: 25 MB at an eighth of its sides", sides(20000, false), 6},
      // 18 MB at an eighth, and its 32-bit copy as it is scaled: two at a
      // time, two rounds of 0.3 s.
      {"grey baseline, 33520 x 33520", [](const fs::path& f) { dt::saveOversizedJpeg(f, 33520, 33520, false, true); },
       4},
      {"photos, 12 Mpx baseline: 3.7 MB", photos(4000, 3000, false), 6},
      // Their coefficients kept, 67 MB each at the peak: three at a time,
      // in two rounds of a quarter of a second (on three cores or more).
      {"photos, 20 Mpx progressive: 5.5 MB", photos(5472, 3648, true), 6},
      // 81 MB each at the peak: two at a time, three rounds of 0.3 s, past
      // a pick's time.
      {"photos, 24 Mpx progressive: 6.6 MB", photos(6000, 4000, true), 4},
      {"40 MB of comments, six times over as text", segments(0xFE, ""), 0},
      {"40 MB of APP1 (EXIF) segments", segments(0xE1, std::string("Exif\0\0", 6)), 0},
      {"40 MB of APP2 (ICC profile) segments", segments(0xE2, std::string("ICC_PROFILE\0\1\1", 14)), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString()) / "quendriale" / "Tarmisa";
    fs::create_directories(folder);
    c.save(folder / "7.jpg");
    std::string tooLarge;
    for (int i = 0; i < 6; ++i) {
      const std::string name = "7" + std::string(kSuffixes[i]) + ".jpg";
      if (i > 0) fs::create_hard_link(folder / "7.jpg", folder / name);
      if (i >= c.shown) tooLarge += (tooLarge.empty() ? "" : ", ") + name + " (troppo grande)";
    }

    const auto child = desktop_tests::runInChild("quiz-pick", dir.path().toStdString(), std::chrono::seconds(120));
    ASSERT_TRUE(child.exited) << child.out;
    ASSERT_EQ(child.status, 0) << child.out;
    std::istringstream out(child.out);
    std::string word, message;
    unsigned long long peak = 0;
    int pictures = -1;
    out >> word >> peak >> word >> pictures >> word;
    std::getline(out >> std::ws, message);
    EXPECT_LE(peak, forms::kPictureLoadBudget + forms::kPictureLoadBudget / 8) << child.out;
    EXPECT_EQ(pictures, c.shown);
    EXPECT_EQ(message, tooLarge.empty() ? "" : "Immagini non caricate da c:\\quendriale\\Tarmisa\\: " + tooLarge);
  }
}
