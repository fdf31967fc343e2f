// Pictures read from files on drive C: drawn as the control says, read
// afresh at every load, decoded once when loaded and not at each paint,
// and nothing at all when the file is missing or not a picture.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/colours.h"
#include "desktop/picture_files.h"
#include "desktop/surface.h"
#include "forms/picture_file.h"
#include "host_fixture.h"
#include "jpeg_bytes.h"
#include "jpeg_files.h"

using desktop_tests::HostFixture;
using desktop_tests::pixel;
using desktop_tests::saveOversizedJpeg;
using desktop_tests::saveSolidJpeg;
using testing_windows::LambdaForm;

namespace {

namespace fs = std::filesystem;

constexpr forms::Colour kGround = 0x00FFFFFF;  // white

// A JPEG of four quadrants: red, blue on the top row; green, yellow below.
void saveQuadrants(const fs::path& file, int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.fillRect(0, 0, w / 2, h / 2, Qt::red);
  p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::blue);
  p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::green);
  p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
  p.end();
  ASSERT_TRUE(img.save(QString::fromStdString(file.string()), "JPEG", 95));
}

// Near enough for JPEG's losses.
::testing::AssertionResult near(QColor got, QColor want) {
  const int d = std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                std::abs(got.blue() - want.blue());
  if (d <= 60) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got.name().toStdString() << " is not " << want.name().toStdString();
}

// A window with one image or picture box at 20,20 pixels on a white ground,
// over drive C in a scratch folder.
struct PictureWindow {
  QTemporaryDir dir;
  HostFixture fx;
  fs::path folder;

  PictureWindow() {
    fx.dataDir = dir.path().toStdString();
    folder = fx.dataDir / "quendriale" / "Tarmisa";
    fs::create_directories(folder);
  }
  void make(forms::Kind kind, int widthPx, int heightPx, bool stretch, bool border = false, bool hidden = false) {
    fx.window("Form1", [=](LambdaForm&, forms::Design& d) {
      d.caption("Foto").client(3000, 3000).back(kGround);
      forms::ControlSpec& c =
          d.add(kind, kind == forms::Kind::Image ? "Image1" : "Picture1").rect(300, 300, widthPx * 15, heightPx * 15);
      c.back(kGround).stretch(stretch).visible(!hidden);
      if (border) c.border();
      else c.noBorder();
    });
    fx.make().start();
  }
  forms::Control& control() {
    forms::Form& f = fx.form("Form1");
    forms::Control* c = f.find("Image1");
    return c ? *c : f.control("Picture1");
  }
  forms::PictureFile load(const std::string& path) {
    forms::PictureFile out;
    fx.run->turn([&] { out = forms::loadPictureFile(control(), path); });
    fx.host->sync();
    return out;
  }
  void set(const std::string& picture) {
    fx.run->turn([&] { control().setPicture(picture); });
    fx.host->sync();
  }
  QColor at(int x, int y) { return pixel(fx.view("Form1").renderClient(), {x, y}); }
};

}  // namespace

TEST(PictureFiles, DrawnAsTheControlSays) {
  struct Case {
    const char* what;
    forms::Kind kind;
    int w, h;  // the control, in pixels
    bool stretch, border;
    QPoint point;  // in the client
    QColor want;
  };
  const QColor white(255, 255, 255);
  const QColor edge = desktop::qColour(forms::sys::ButtonDarkShadow);
  // The file is 60 x 40: quadrants of 30 x 20.
  const Case cases[] = {
      {"stretched into the box", forms::Kind::Image, 120, 80, true, false, {50, 40}, Qt::red},
      {"stretched into the box", forms::Kind::Image, 120, 80, true, false, {130, 40}, Qt::blue},
      {"stretched into the box", forms::Kind::Image, 120, 80, true, false, {130, 90}, Qt::yellow},
      {"stretched inside the border", forms::Kind::Image, 120, 80, true, true, {134, 94}, Qt::yellow},
      {"stretched inside the border", forms::Kind::Image, 120, 80, true, true, {21, 21}, edge},
      {"natural size from the top left", forms::Kind::Image, 120, 80, false, false, {35, 35}, Qt::red},
      {"natural size from the top left", forms::Kind::Image, 120, 80, false, false, {75, 55}, Qt::yellow},
      {"natural size: ground beyond it", forms::Kind::Image, 120, 80, false, false, {100, 50}, white},
      {"natural size, clipped to the box", forms::Kind::Image, 40, 30, false, false, {55, 45}, Qt::yellow},
      {"natural size, clipped to the box", forms::Kind::Image, 40, 30, false, false, {65, 45}, white},
      {"picture box: natural size", forms::Kind::PictureBox, 120, 80, false, false, {75, 55}, Qt::yellow},
      {"picture box: natural size", forms::Kind::PictureBox, 120, 80, false, false, {100, 50}, white},
      {"picture box: clipped", forms::Kind::PictureBox, 40, 30, false, false, {65, 45}, white},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PictureWindow fresh;
    saveQuadrants(fresh.folder / "7c.jpg", 60, 40);
    fresh.make(c.kind, c.w, c.h, c.stretch, c.border);
    // The window's path in another case than the file's name.
    ASSERT_TRUE(fresh.load("c:\\QUENDRIALE\\tarmisa\\7C.JPG").readable());
    EXPECT_TRUE(near(fresh.at(c.point.x(), c.point.y()), c.want)) << c.point.x() << "," << c.point.y();
  }
}

TEST(PictureFiles, EveryLoadReadsTheFileAfreshEvenUnderTheSameName) {
  PictureWindow w;
  w.make(forms::Kind::Image, 60, 60, true);
  const fs::path file = w.folder / "12.jpg";
  saveSolidJpeg(file, Qt::red);
  ASSERT_TRUE(w.load("c:\\quendriale\\Tarmisa\\12.jpg").readable());
  EXPECT_TRUE(near(w.at(50, 50), Qt::red));
  saveSolidJpeg(file, Qt::blue);
  ASSERT_TRUE(w.load("c:\\quendriale\\Tarmisa\\12.jpg").readable());
  EXPECT_TRUE(near(w.at(50, 50), Qt::blue));
}

TEST(PictureFiles, DecodedWhenLoadedEvenHiddenNotWhenPainted) {
  PictureWindow w;
  w.make(forms::Kind::Image, 60, 60, true, false, /*hidden=*/true);
  const fs::path file = w.folder / "12m.jpg";
  saveSolidJpeg(file, Qt::green);
  ASSERT_TRUE(w.load("c:\\quendriale\\Tarmisa\\12m.jpg").readable());
  // Gone from the disk before the picture is ever painted: it still shows.
  fs::remove(file);
  w.fx.run->turn([&] { w.control().setVisible(true); });
  w.fx.host->sync();
  EXPECT_TRUE(near(w.at(50, 50), Qt::green));
  w.fx.view("Form1").surface()->repaint();
  EXPECT_TRUE(near(w.at(50, 50), Qt::green));
}

// A file that is missing, unreadable, that Qt cannot decode though its
// header reads, or whose decoding would take more than a load may (sides
// whose blocks take more than a load's time, and whose eighths Qt's reader
// would not allocate) paints nothing, and the load names it; so does a
// drive path that no load read.
TEST(PictureFiles, AFileThatDoesNotDecodeIsNamedAndPaintsNothing) {
  PictureWindow w;
  w.make(forms::Kind::Image, 60, 60, true);
  { std::ofstream(w.folder / "5.jpg") << "not a picture"; }
  // A header a probe reads, then no picture data at all.
  {
    std::ofstream out(w.folder / "6.jpg", std::ios::binary);
    const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01,
                                   0x01, 0x11, 0x00, 0xFF, 0xDA, 0x00, 0x02};
    out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  saveSolidJpeg(w.folder / "ok.jpg", Qt::red);
  saveOversizedJpeg(w.folder / "huge.jpg", 65500, 65500);
  saveOversizedJpeg(w.folder / "wide.jpg", 65500, 50000);

  using State = forms::PictureFileState;
  const QColor white(255, 255, 255);
  const std::pair<const char*, State> cases[] = {
      {"c:\\quendriale\\Tarmisa\\none.jpg", State::Missing},
      {"c:\\quendriale\\Tarmisa\\5.jpg", State::Unreadable},
      {"c:\\quendriale\\Tarmisa\\6.jpg", State::Unreadable},
      {"c:\\quendriale\\Tarmisa\\huge.jpg", State::TooLarge},
      {"c:\\quendriale\\Tarmisa\\wide.jpg", State::TooLarge},
      {"c:\\..\\outside.jpg", State::Missing},
  };
  for (const auto& [path, state] : cases) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(w.load("c:\\quendriale\\Tarmisa\\ok.jpg").readable());
    ASSERT_TRUE(near(w.at(50, 50), Qt::red));
    EXPECT_EQ(w.load(path).state, state);
    EXPECT_EQ(w.control().picture(), "");
    EXPECT_EQ(w.at(50, 50), white);
  }
  w.set("c:\\quendriale\\Tarmisa\\ok.jpg");
  EXPECT_EQ(w.at(50, 50), white);
}

// A long strip stretched into a box about its height is decoded at its
// full sides: 65500 x 600 would pass the 128 MB that Qt's reader allocates
// at most, and the reader would refuse it; it is too large, not unreadable,
// though its header reads and its blocks are few. A strip of 20000 x 600
// decodes.
TEST(PictureFiles, APictureQtsReaderWouldNotAllocateIsTooLarge) {
  QTemporaryDir dir;
  const fs::path file = fs::path(dir.path().toStdString()) / "strip.jpg";
  for (const int width : {65500, 20000}) {
    SCOPED_TRACE(width);
    saveOversizedJpeg(file, width, 600);
    desktop::PictureFileJob job;
    {
      std::ifstream in(file, std::ios::binary);
      job.bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    job.box = QSize(593, 719);
    job.stretch = true;
    desktop::decodePictureFile(job);
    EXPECT_EQ(job.tooLarge, width == 65500);
    EXPECT_EQ(job.image.isNull(), width == 65500);
  }
  const forms::DriveC drive(dir.path().toStdString());
  EXPECT_TRUE(forms::probePictureFile(drive, "c:\\strip.jpg").readable());
}

// What Qt's reader takes to decode a frame for a stretched box: beyond the
// pictures and the coefficients, its copies of the comments (six times their
// bytes, as text) and of the APP1 and APP2 segments (four times) that it
// keeps; and nothing it would decode at all when the picture at the eighths
// passes its allocation limit, which it refuses before decoding.
TEST(PictureFiles, TheEstimateCountsKeptSegmentsAndTheReadersLimit) {
  const auto frame = [](int width, int height, bool grey = false) {
    forms::JpegFrame f;
    f.width = width;
    f.height = height;
    f.components = {{1, 2, 2}};
    if (!grey) f.components.insert(f.components.end(), {{2, 1, 1}, {3, 1, 1}});
    return f;
  };
  const QSize box(593, 719);
  const std::uint64_t plain = desktop::decodingBytes(frame(2400, 2900), box, true);
  forms::JpegFrame kept = frame(2400, 2900);
  kept.commentBytes = 1000;
  kept.applicationBytes = 100;
  EXPECT_EQ(desktop::decodingBytes(kept, box, true), plain + 6000 + 400);

  ASSERT_EQ(QImageReader::allocationLimit(), 128);
  struct Case {
    const char* what;
    forms::JpegFrame frame;
    bool refused;
  };
  const Case cases[] = {
      {"40000 x 40000: an eighth of 100 MB", frame(40000, 40000), false},
      {"46500 x 46500: an eighth of 135 MB", frame(46500, 46500), true},
      {"65500 x 50000: an eighth of 205 MB", frame(65500, 50000), true},
      {"grey, 65500 x 65500: an eighth of a byte a pixel, 67 MB", frame(65500, 65500, true), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(desktop::decodingBytes(c.frame, box, true) == desktop::kRefusedBySize, c.refused) << c.what;
  // Nor when the box is empty: the reader decodes it to one pixel, through
  // the eighth all the same.
  EXPECT_EQ(desktop::decodingBytes(frame(46500, 46500), QSize(1, 1), true), desktop::kRefusedBySize);
  // Without a limit, the reader allocates what the frame needs.
  QImageReader::setAllocationLimit(0);
  EXPECT_NE(desktop::decodingBytes(frame(65500, 50000), box, true), desktop::kRefusedBySize);
  QImageReader::setAllocationLimit(128);
}

// Qt's reader makes a text of each comment it keeps, one for each key, and
// the decoded picture holds them: while the files after it decode, they
// count with its pixels against what is left. Here a second file fits what
// the first one's pixels leave, not what its texts leave too.
TEST(PictureFiles, TheTextsADecodedPictureKeepsCountWhileTheOthersDecode) {
  std::string comments;
  for (int i = 0; i < 100; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "k%03d: ", i);
    comments += jpeg_bytes::segment(0xFE, key + std::string(65000, 'x'));
  }
  const auto job = [](std::string bytes) {
    desktop::PictureFileJob j;
    j.bytes = std::make_shared<const std::string>(std::move(bytes));
    j.box = QSize(593, 719);
    j.stretch = true;
    return j;
  };
  std::vector<desktop::PictureFileJob> jobs = {
      job(jpeg_bytes::jpeg(0xC0, 16, 16, {0x11}, {{{0}}}, comments)),
      job(jpeg_bytes::jpeg(0xC2, 4800, 4800, {0x11}, {{{0}, 0, 0, 0, 0}})),  // 46 MB of coefficients
  };
  const auto peak = [&](std::size_t i) {
    return desktop::decodingBytes(*forms::readJpegFrame(*jobs[i].bytes), jobs[i].box, true);
  };
  const std::uint64_t pixels = 593 * 719 * 4, texts = 100 * 65006 * 2;
  // Too much for both at once; enough for the second beside the first's
  // pixels, not beside its texts as well.
  const std::uint64_t allowance = pixels + peak(1) + texts / 2;
  ASSERT_LE(peak(0), allowance);
  ASSERT_GT(peak(0) + peak(1), allowance);
  desktop::decodePictureFiles(jobs, allowance);
  ASSERT_FALSE(jobs[0].image.isNull());
  EXPECT_EQ(jobs[0].image.textKeys().size(), 100);
  EXPECT_TRUE(jobs[1].tooLarge);
}

// A load's decoding is held to its time as the desktop goes through the
// files: side by side they take as long as the longest of them, once for
// every round of as many files as the cores the program may run on; one
// after the other (when their peaks do not fit together) they add up. A
// file that would take the load past the time left is too large, and a
// lighter one after it may still fit.
TEST(PictureFiles, TheFilesOfALoadAreHeldToItsTimeAsTheyAreDecoded) {
  const std::string light = jpeg_bytes::jpeg(0xC0, 256, 256, {0x11}, {{{0}}});
  const std::string heavy = jpeg_bytes::jpeg(0xC0, 512, 512, {0x11}, {{{0}}});
  const QSize box(64, 64);
  const auto costOf = [&](const std::string& bytes) {
    const auto frame = forms::readJpegFrame(bytes);
    return std::pair(desktop::decodingBytes(*frame, box, true), forms::jpegDecodingWork(*frame));
  };
  const auto [lightPeak, lightWork] = costOf(light);
  const auto [heavyPeak, heavyWork] = costOf(heavy);
  ASSERT_GT(heavyWork, lightWork);
  // Room for one file at a time: the largest peak beside a picture decoded.
  const std::uint64_t oneAtATime = std::max(lightPeak, heavyPeak) + 64 * 64 * 4;
  const auto cores = static_cast<std::size_t>(std::max(1, QThread::idealThreadCount()));
  struct Case {
    const char* what;
    std::vector<const std::string*> files;
    std::uint64_t allowance, work;
    std::vector<bool> tooLarge;
  };
  const std::vector<const std::string*> rounds(cores + 1, &light);
  std::vector<bool> lastTooLarge(cores + 1, false);
  lastTooLarge.back() = true;
  const Case cases[] = {
      {"side by side: the longest", {&light, &heavy}, forms::kPictureLoadBudget, heavyWork, {false, false}},
      {"one after the other: both", {&light, &heavy}, oneAtATime, lightWork + heavyWork, {false, false}},
      {"one after the other: past the time", {&light, &heavy}, oneAtATime, lightWork + heavyWork - 1, {false, true}},
      {"a lighter one after it", {&heavy, &heavy, &light}, oneAtATime, heavyWork + lightWork, {false, true, false}},
      {"two rounds", rounds, forms::kPictureLoadBudget, 2 * lightWork, std::vector<bool>(cores + 1, false)},
      {"past one round", rounds, forms::kPictureLoadBudget, 2 * lightWork - 1, lastTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<desktop::PictureFileJob> jobs;
    for (const std::string* bytes : c.files) {
      desktop::PictureFileJob j;
      j.bytes = std::make_shared<const std::string>(*bytes);
      j.box = box;
      j.stretch = true;
      jobs.push_back(std::move(j));
    }
    desktop::decodePictureFiles(jobs, c.allowance, c.work);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      EXPECT_EQ(jobs[i].tooLarge, c.tooLarge[i]) << i;
      EXPECT_EQ(jobs[i].image.isNull(), c.tooLarge[i]) << i;
    }
  }
}
