// Pictures read from drive C while the program runs: found without regard
// to case, and told apart as missing, unreadable or readable.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "forms/picture_file.h"
#include "forms/run.h"
#include "jpeg_bytes.h"
#include "test_windows.h"

namespace fs = std::filesystem;

namespace {

// The markers of a small baseline JPEG up to its scan: start of image, JFIF,
// the segments given (tables), a frame of width x height, start of scan, a
// few bytes of data, end.
using Bytes = std::vector<unsigned char>;
Bytes jpegBytes(int width, int height, const Bytes& tables = {}) {
  Bytes out = {0xFF, 0xD8,                                                           // start of image
               0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
  out.insert(out.end(), tables.begin(), tables.end());
  const Bytes rest = {0xFF, 0xC0, 0x00, 0x0B, 0x08, static_cast<unsigned char>(height >> 8),
                      static_cast<unsigned char>(height), static_cast<unsigned char>(width >> 8),
                      static_cast<unsigned char>(width), 0x01, 0x01, 0x11, 0x00,
                      0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00,  // start of scan
                      0x12, 0x34, 0xFF, 0xD9};
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

// A Huffman table segment: class and id, the count of codes of each length
// 1..16, then the symbols (as many as given).
Bytes huffmanTable(unsigned char classAndId, const std::array<unsigned char, 16>& counts, const Bytes& symbols) {
  const std::size_t length = 2 + 1 + 16 + symbols.size();
  Bytes out = {0xFF, 0xC4, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length), classAndId};
  // Appended one by one: GCC 12 reports a false overflow for insert here.
  for (const unsigned char c : counts) out.push_back(c);
  for (const unsigned char c : symbols) out.push_back(c);
  return out;
}

// A JPEG up to a little past its first scan: a frame of that marker (0xC0
// baseline, 0xC2 progressive) whose components have the sampling factors
// given (h << 4 | v), and a first scan of the first inScan of them.
Bytes frameJpeg(unsigned char sof, int width, int height, const Bytes& sampling, std::size_t inScan) {
  const std::size_t frameLength = 8 + 3 * sampling.size(), scanLength = 6 + 2 * inScan;
  Bytes out = {0xFF, 0xD8, 0xFF, sof, static_cast<unsigned char>(frameLength >> 8),
               static_cast<unsigned char>(frameLength), 0x08, static_cast<unsigned char>(height >> 8),
               static_cast<unsigned char>(height), static_cast<unsigned char>(width >> 8),
               static_cast<unsigned char>(width), static_cast<unsigned char>(sampling.size())};
  for (std::size_t i = 0; i < sampling.size(); ++i)
    for (const unsigned char b : {static_cast<unsigned char>(i + 1), sampling[i], static_cast<unsigned char>(0)})
      out.push_back(b);
  for (const unsigned char b : {static_cast<unsigned char>(0xFF), static_cast<unsigned char>(0xDA),
                                static_cast<unsigned char>(scanLength >> 8), static_cast<unsigned char>(scanLength),
                                static_cast<unsigned char>(inScan)})
    out.push_back(b);
  for (std::size_t i = 0; i < inScan; ++i)
    for (const unsigned char b : {static_cast<unsigned char>(i + 1), static_cast<unsigned char>(0)}) out.push_back(b);
  const Bytes tail = {0x00, 0x3F, 0x00, 0x12, 0x34, 0xFF, 0xD9};
  for (const unsigned char b : tail) out.push_back(b);
  return out;
}
const Bytes k420 = {0x22, 0x11, 0x11}, k444 = {0x11, 0x11, 0x11};

void write(const fs::path& p, const std::vector<unsigned char>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("girolandia-pictures-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Quendriale" / "Tarmisa");
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path folder() const { return root / "Quendriale" / "Tarmisa"; }
  // A run over this drive C whose Form1 holds five image boxes, not started.
  void makeFiveImageRun(testing_windows::Harness& h) const {
    h.window("Form1", [](testing_windows::LambdaForm&, forms::Design& d) {
      for (int i = 1; i <= 5; ++i) d.image("Image" + std::to_string(i)).rect(0, 0, 300, 150);
    });
    forms::RunServices s;
    s.clock = &h.clock;
    s.dataDir = root;
    h.run = std::make_unique<forms::Run>(h.registry, std::move(s));
  }
  fs::path root;
};

}  // namespace

TEST_F(PictureFileTest, TellsMissingUnreadableAndReadableFilesApart) {
  write(folder() / "12C.JPG", jpegBytes(2400, 2900));
  write(folder() / "13.jpg", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
  auto cut = jpegBytes(32, 16);
  cut.resize(24);  // the frame header runs past the end of the file
  write(folder() / "14.jpg", cut);
  write(folder() / "15.jpg", {});
  fs::create_directories(folder() / "16.jpg");
  // Huffman tables: a sound one; three codes of one bit; 257 codes; a DC
  // symbol past 15; a table longer than its segment.
  write(folder() / "20.jpg", jpegBytes(16, 16, huffmanTable(0x00, {1, 1}, {0, 1})));
  write(folder() / "21.jpg", jpegBytes(16, 16, huffmanTable(0x00, {3}, {0, 1, 2})));
  {
    std::array<unsigned char, 16> counts{};
    counts[14] = 2;
    counts[15] = 255;
    write(folder() / "22.jpg", jpegBytes(16, 16, huffmanTable(0x10, counts, Bytes(257, 1))));
  }
  write(folder() / "23.jpg", jpegBytes(16, 16, huffmanTable(0x00, {1}, {16})));
  {
    auto table = huffmanTable(0x00, {0, 4}, {0, 1, 2, 3});
    table[3] -= 2;  // the segment ends before its last two symbols
    table.resize(table.size() - 2);
    write(folder() / "24.jpg", jpegBytes(16, 16, table));
  }
  write(folder() / "25.jpg", jpegBytes(65500, 16));  // the widest a decoder takes
  write(folder() / "26.jpg", jpegBytes(65535, 16));
  write(folder() / "27.jpg", jpegBytes(16, 65501));

  const forms::DriveC drive(root);
  struct Case {
    const char* path;
    forms::PictureFileState state;
  };
  const Case cases[] = {
      {"c:\\quendriale\\Tarmisa\\12c.jpg", forms::PictureFileState::Readable},  // names in another case
      {"c:\\quendriale\\Tarmisa\\12.jpg", forms::PictureFileState::Missing},
      {"c:\\quendriale\\Tarmisa\\13.jpg", forms::PictureFileState::Unreadable},
      {"c:\\quendriale\\Tarmisa\\14.jpg", forms::PictureFileState::Unreadable},
      {"c:\\quendriale\\Tarmisa\\15.jpg", forms::PictureFileState::Unreadable},
      {"c:\\quendriale\\Tarmisa\\16.jpg", forms::PictureFileState::Missing},  // a folder
      {"c:\\quendriale\\Tarmisa\\20.jpg", forms::PictureFileState::Readable},
      {"c:\\quendriale\\Tarmisa\\21.jpg", forms::PictureFileState::Unreadable},
      {"c:\\quendriale\\Tarmisa\\22.jpg", forms::PictureFileState::Unreadable},
      {"c:\\quendriale\\Tarmisa\\23.jpg", forms::PictureFileState::Unreadable},
      {"c:\\quendriale\\Tarmisa\\24.jpg", forms::PictureFileState::Unreadable},
      {"c:\\quendriale\\Tarmisa\\25.jpg", forms::PictureFileState::Readable},
      {"c:\\quendriale\\Tarmisa\\26.jpg", forms::PictureFileState::Unreadable},
      {"c:\\quendriale\\Tarmisa\\27.jpg", forms::PictureFileState::Unreadable},
      {"c:\\..\\12c.jpg", forms::PictureFileState::Missing},
      {"d:\\12c.jpg", forms::PictureFileState::Missing},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::probePictureFile(drive, c.path).state, c.state) << c.path;
  const auto found = forms::probePictureFile(drive, "C:\\QUENDRIALE\\tarmisa\\12c.jpg");
  EXPECT_EQ(found.path, folder() / "12C.JPG");
  EXPECT_EQ(found.width, 2400);
  EXPECT_EQ(found.height, 2900);
}

// What the path names is opened without waiting and judged as opened: a pipe
// or a device is no picture, and a file past the size a picture may have is
// too large, never read whole.
TEST_F(PictureFileTest, APipeADeviceOrAHugeFileIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((folder() / "30.jpg").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder() / "31.jpg");
  write(folder() / "32.jpg", jpegBytes(16, 16));
  fs::resize_file(folder() / "32.jpg", 100u << 20);  // sparse: 100 MB after a sound header
  write(folder() / "33.jpg", jpegBytes(16, 16));
  fs::create_symlink(folder() / "33.jpg", folder() / "34.jpg");

  const forms::DriveC drive(root);
  auto probe = std::async(std::launch::async, [&] {
    std::vector<forms::PictureFileState> states;
    for (const char* name : {"30.jpg", "31.jpg", "32.jpg", "34.jpg"})
      states.push_back(forms::probePictureFile(drive, std::string("c:\\quendriale\\Tarmisa\\") + name).state);
    return states;
  });
  if (probe.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Stuck in the open of the pipe: a writer lets it go, then fail.
    const int w = ::open((folder() / "30.jpg").c_str(), O_WRONLY | O_NONBLOCK);
    if (w >= 0) ::close(w);
    probe.wait();
    FAIL() << "the probe waited for a writer on the pipe";
  }
  const auto states = probe.get();
  EXPECT_EQ(states[0], forms::PictureFileState::Unreadable);
  EXPECT_EQ(states[1], forms::PictureFileState::Unreadable);
  EXPECT_EQ(states[2], forms::PictureFileState::TooLarge);
  EXPECT_EQ(states[3], forms::PictureFileState::Readable);  // a link to a picture is read through
}

// The file swapped for a pipe after it was looked at: what was opened is
// judged, so the probe never waits in the open, whenever the swap falls.
TEST_F(PictureFileTest, AFileSwappedForAPipeNeverHoldsTheProbe) {
  const fs::path picture = folder() / "40.jpg", plain = folder() / "plain", pipe = folder() / "pipe";
  write(plain, jpegBytes(16, 16));
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::copy_file(plain, picture);
  std::atomic<bool> stop = false;
  std::thread swapper([&] {
    for (int i = 0; !stop; ++i) {
      const fs::path next = folder() / "next";
      if (::link((i % 2 ? pipe : plain).c_str(), next.c_str()) == 0) ::rename(next.c_str(), picture.c_str());
    }
  });
  const forms::DriveC drive(root);
  auto probes = std::async(std::launch::async, [&] {
    int done = 0;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
         std::chrono::steady_clock::now() < until; ++done)
      (void)forms::probePictureFile(drive, "c:\\quendriale\\Tarmisa\\40.jpg");
    return done;
  });
  const bool held = probes.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
  stop = true;
  swapper.join();
  while (probes.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    const int w = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (w >= 0) ::close(w);
  }
  EXPECT_FALSE(held) << "a probe waited in the open of the pipe";
  EXPECT_GT(probes.get(), 0);
}

TEST_F(PictureFileTest, AControlHoldsTheDrivePathOfAReadableFileAndNothingOtherwise) {
  write(folder() / "7.jpg", jpegBytes(20, 10));
  testing_windows::Harness h;
  h.window("Form1", [](testing_windows::LambdaForm&, forms::Design& d) { d.image("Image1").rect(0, 0, 300, 150); });
  forms::RunServices s;
  s.clock = &h.clock;
  s.dataDir = root;
  h.run = std::make_unique<forms::Run>(h.registry, std::move(s));
  h.run->start();
  forms::Control& image = h.form("Form1").control("Image1");

  h.handler([&] { EXPECT_TRUE(forms::loadPictureFile(image, "c:\\quendriale\\tarmisa\\7.jpg").readable()); });
  EXPECT_EQ(image.picture(), "c:\\quendriale\\tarmisa\\7.jpg");
  EXPECT_TRUE(forms::isDrivePath(image.picture()));
  (void)image.takeDirty();
  // The same name again is read afresh: the host is told to decode it anew.
  h.handler([&] { forms::loadPictureFile(image, "c:\\quendriale\\tarmisa\\7.jpg"); });
  EXPECT_TRUE(image.dirty() & forms::bit(forms::Prop::Picture));

  h.handler([&] {
    EXPECT_EQ(forms::loadPictureFile(image, "c:\\quendriale\\tarmisa\\8.jpg").state, forms::PictureFileState::Missing);
  });
  EXPECT_EQ(image.picture(), "");
  EXPECT_FALSE(forms::isDrivePath("symbol-hunt/rules"));
}

// What decoding a frame takes depends on what its header says: a
// progressive frame, or one whose first scan lacks a component, is decoded
// from the coefficients of the whole frame at once, two bytes for each of
// the 64 of every block of every component, chroma halved or not.
TEST(JpegFrames, TheirCoefficientsAreCountedFromTheHeader) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool multiScan;
    std::uint64_t coefficients;
  };
  const Case cases[] = {
      {"baseline, one scan", frameJpeg(0xC0, 8000, 8000, k420, 3), false, 0},
      {"progressive, chroma halved", frameJpeg(0xC2, 8000, 8000, k420, 3), true, (1000000 + 2 * 250000) * 128ull},
      {"progressive, chroma whole", frameJpeg(0xC2, 8000, 8000, k444, 3), true, 3 * 1000000 * 128ull},
      {"progressive, grey", frameJpeg(0xC2, 40000, 40000, {0x11}, 1), true, 5000ull * 5000 * 128},
      {"progressive, 40000 x 40000", frameJpeg(0xC2, 40000, 40000, k420, 3), true, (25000000 + 2 * 6250000) * 128ull},
      {"progressive with arithmetic coding", frameJpeg(0xCA, 800, 800, k444, 3), true, 3 * 10000 * 128ull},
      // Blocks are counted in whole units of the sampling factors: 17 x 9
      // is 4 x 2 blocks of luma and 2 x 1 of each chroma.
      {"progressive, sides not of whole blocks", frameJpeg(0xC2, 17, 9, k420, 3), true, 12 * 128},
      {"baseline, a first scan of luma alone", frameJpeg(0xC0, 8000, 8000, k444, 1), true, 3 * 1000000 * 128ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes(c.bytes.begin(), c.bytes.end());
    const auto frame = forms::readJpegFrame(bytes);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->multiScan, c.multiScan);
    EXPECT_EQ(forms::jpegCoefficientBytes(*frame), c.coefficients);
  }
  // Sampling factors are 1 to 4.
  for (const Bytes& sampling : {Bytes{0x01, 0x11, 0x11}, Bytes{0x51, 0x11, 0x11}, Bytes{0x22, 0x10, 0x11}}) {
    const Bytes b = frameJpeg(0xC2, 64, 64, sampling, 3);
    EXPECT_FALSE(forms::readJpegFrame(std::string(b.begin(), b.end()))) << int(sampling[0]) << " " << int(sampling[1]);
  }
}

// The walk goes on past the first scan to the end of the image, over the
// entropy-coded data (stuffed bytes, restart markers and fill bytes in it),
// and counts the scans with what decoding their blocks and the bytes of
// their data take, and the segments a decoder keeps: comments, APP1 and
// APP2, wherever they lie. Bytes a decoder skips after other segments are
// no scan's data.
TEST(JpegFrames, TheWholeFileIsCountedToTheEndOfTheImage) {
  using jpeg_bytes::Scan;
  using jpeg_bytes::segment;
  const std::string kept = segment(0xFE, "a comment") + segment(0xE1, "Exif") + segment(0xE2, "ICC_PROFILE");
  const std::string skipped = segment(0xE0, "JFIF") + segment(0xE3, "x") + segment(0xED, "IPTC");
  // Grey progressive 64 x 64: 64 blocks, 8 bytes of data a scan; the DC,
  // the AC coefficients, then two refinements of them, one over the band
  // 1..63 and one over 1..6.
  const std::vector<Scan> progression = {
      {{0}, 0, 0, 0, 1}, {{0}, 1, 63, 0, 1}, {{0}, 1, 63, 1, 0}, {{0}, 1, 6, 1, 0}};
  std::string progressive = jpeg_bytes::jpeg(0xC2, 64, 64, {0x11}, progression, kept);
  // Past the first scan: a comment, bytes that hold no marker, the APP1 and
  // APP2 segments, and after the end of image nothing counts.
  const std::size_t secondScan = progressive.find("\xFF\xDA", progressive.find("\xFF\xDA") + 2);
  progressive.insert(secondScan, segment(0xFE, "between") + std::string("\x12\xFF\x00\x34\xFF\xD3\x56\xFF\xFF\xFF", 10) +
                                     segment(0xE1, "") + skipped + segment(0xE2, ""));
  progressive += segment(0xFE, "after the end") + "\xFF\xD9";
  // A byte of data, then a stuffed 0xFF, a restart marker, a byte, and fill
  // bytes before the end of image: six bytes of data.
  std::string restarts = jpeg_bytes::jpeg(0xC0, 8, 8, {0x11}, {{{0}}});
  restarts.insert(restarts.size() - 2, std::string("\xFF\x00\xFF\xD0\x12\xFF\xFF", 7));
  struct Case {
    const char* what;
    std::string bytes;
    int scans, keptSegments;
    std::uint64_t commentBytes, applicationBytes, entropyBytes, work;
  };
  const Case cases[] = {
      {"baseline 4:2:0, 32 x 32: 4 units of 4 + 1 + 1 blocks",
       jpeg_bytes::jpeg(0xC0, 32, 32, {0x22, 0x11, 0x11}, {{{0, 1, 2}}}), 1, 0, 0, 0, 6, 24 * 17 + 6 * 11},
      {"baseline, its segments kept and skipped", jpeg_bytes::jpeg(0xC0, 8, 8, {0x11}, {{{0}}}, kept + skipped), 1, 3,
       9, 15, 1, 17 + 11},
      {"baseline, stuffed bytes and restart markers in its data", restarts, 1, 0, 0, 0, 6, 17 + 6 * 11},
      {"progressive: refinements by their bands, the coefficients kept", progressive, 4, 6, 9 + 7, 15, 32,
       64 * (17 + 17 + 28 + 18 + 105) + 16 * 20 + 16 * 38},
      {"arithmetic coding", jpeg_bytes::jpeg(0xC9, 16, 8, {0x11}, {{{0}}}), 1, 0, 0, 0, 1, 2 * 24 + 105},
      // Components in separate scans: their coefficients kept as well.
      {"baseline, a scan for each component",
       jpeg_bytes::jpeg(0xC0, 16, 16, {0x11, 0x11, 0x11}, {{{0}}, {{1}}, {{2}}}), 3, 0, 0, 0, 3,
       12 * 17 + 12 * 105 + 3 * 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto frame = forms::readJpegFrame(c.bytes);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->scans, c.scans);
    EXPECT_EQ(frame->keptSegments, c.keptSegments);
    EXPECT_EQ(frame->commentBytes, c.commentBytes);
    EXPECT_EQ(frame->applicationBytes, c.applicationBytes);
    EXPECT_EQ(frame->entropyBytes, c.entropyBytes);
    EXPECT_EQ(forms::jpegDecodingWork(*frame), c.work);
  }
}

// Dense data takes a decoder longer than its blocks alone do: each byte of
// a scan's data counts by what its kind of scan costs to decode, the
// refinement of AC coefficients and arithmetic coding the costliest.
TEST(JpegFrames, TheBytesOfAScansDataCountByItsKind) {
  using jpeg_bytes::Scan;
  struct Case {
    const char* what;
    unsigned char sof;
    Scan scan;
    std::uint64_t perByte;
  };
  const Case cases[] = {
      {"baseline", 0xC0, {{0}}, 11},
      {"progressive, the DC", 0xC2, {{0}, 0, 0, 0, 1}, 20},
      {"progressive, the first bits of AC coefficients", 0xC2, {{0}, 1, 63, 0, 1}, 20},
      {"progressive, the DC refined", 0xC2, {{0}, 0, 0, 1, 0}, 20},
      {"progressive, AC coefficients refined", 0xC2, {{0}, 1, 63, 1, 0}, 38},
      {"arithmetic, sequential", 0xC9, {{0}}, 105},
      {"arithmetic, progressive, AC coefficients refined", 0xCA, {{0}, 1, 63, 1, 0}, 105},
  };
  constexpr std::size_t kDense = 1 << 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string plain = jpeg_bytes::jpeg(c.sof, 64, 64, {0x11}, {c.scan});
    std::string dense = plain;
    dense.insert(dense.size() - 2, std::string(kDense, '\x5A'));
    const auto a = forms::readJpegFrame(plain), b = forms::readJpegFrame(dense);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->entropyBytes - a->entropyBytes, kDense);
    EXPECT_EQ(forms::jpegDecodingWork(*b) - forms::jpegDecodingWork(*a), kDense * c.perByte);
  }
}

// Floods of segments that a decoder keeps, or of scans, are refused from
// the walk, before any decoding, however few their bytes: a file within
// the limits reads; segments a decoder skips are not counted.
TEST_F(PictureFileTest, FloodsOfKeptSegmentsOrOfScansAreTooLarge) {
  using jpeg_bytes::segment;
  const auto repeated = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  const auto small = [](const std::string& first) {
    return jpeg_bytes::jpeg(0xC0, 16, 16, {0x22, 0x11, 0x11}, {{{0, 1, 2}}}, first);
  };
  const auto scans = [](int n) {
    std::vector<jpeg_bytes::Scan> s = {{{0}, 0, 0, 0, 1}, {{0}, 1, 63, 0, 1}};
    while (static_cast<int>(s.size()) < n) s.push_back({{0}, 1, 63, 1, 0});
    return jpeg_bytes::jpeg(0xC2, 16, 16, {0x11}, s);
  };
  const std::string empty = segment(0xFE, "");
  using State = forms::PictureFileState;
  struct Case {
    const char* name;
    std::string bytes;
    State state;
  };
  const Case cases[] = {
      {"comments.jpg", small(repeated(empty, 125000)), State::TooLarge},
      {"exif.jpg", small(repeated(segment(0xE1, ""), 100000)), State::TooLarge},
      {"icc.jpg", small(repeated(segment(0xE2, "ICC_PROFILE"), 1001)), State::TooLarge},
      {"mixed.jpg", small(repeated(segment(0xFE, "") + segment(0xE1, ""), 500) + segment(0xE2, "")), State::TooLarge},
      {"fewer.jpg", small(repeated(empty, forms::kMaxKeptJpegSegments)), State::Readable},
      {"skipped.jpg", small(repeated(segment(0xE3, ""), 100000)), State::Readable},
      {"scans.jpg", scans(20000), State::TooLarge},
      {"more.jpg", scans(forms::kMaxJpegScans + 1), State::TooLarge},
      {"most.jpg", scans(forms::kMaxJpegScans), State::Readable},
  };
  for (const Case& c : cases) write(folder() / c.name, Bytes(c.bytes.begin(), c.bytes.end()));
  // Comments past the first scan count as well.
  {
    std::string late = small("");
    late.insert(late.size() - 2, repeated(empty, forms::kMaxKeptJpegSegments + 1));
    write(folder() / "late.jpg", Bytes(late.begin(), late.end()));
  }
  const forms::DriveC drive(root);
  const auto started = std::chrono::steady_clock::now();
  for (const Case& c : cases)
    EXPECT_EQ(forms::probePictureFile(drive, std::string("c:\\quendriale\\Tarmisa\\") + c.name).state, c.state)
        << c.name;
  EXPECT_EQ(forms::probePictureFile(drive, "c:\\quendriale\\Tarmisa\\late.jpg").state, State::TooLarge);
  // The walk is linear: the floods take a moment, not seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// A file whose decoding would take more than a load of pictures may take is
// too large: told from its header, before anything is decoded.
TEST_F(PictureFileTest, AFileWhoseCoefficientsPassTheBudgetIsTooLarge) {
  write(folder() / "1.jpg", frameJpeg(0xC2, 40000, 40000, k420, 3));
  write(folder() / "2.jpg", frameJpeg(0xC2, 8000, 8000, k444, 3));  // 384 MB
  write(folder() / "3.jpg", frameJpeg(0xC2, 8000, 8000, k420, 3));  // 192 MB
  write(folder() / "4.jpg", frameJpeg(0xC0, 12000, 12000, k444, 3));  // 864 MB if it were progressive
  write(folder() / "5.jpg", jpegBytes(16, 16));
  fs::resize_file(folder() / "5.jpg", 2u << 20);  // 2 MB after a sound header
  write(folder() / "6.jpg", frameJpeg(0xC2, 1000, 1000, k444, 3));  // 3 MB
  const forms::DriveC drive(root);
  using State = forms::PictureFileState;
  struct Case {
    const char* name;
    std::uint64_t maxBytes;
    State state;
  };
  const Case cases[] = {
      {"1.jpg", forms::kPictureLoadBudget, State::TooLarge},
      {"2.jpg", forms::kPictureLoadBudget, State::TooLarge},
      {"3.jpg", forms::kPictureLoadBudget, State::Readable},
      {"3.jpg", 100u << 20, State::TooLarge},
      {"4.jpg", forms::kPictureLoadBudget, State::Readable},  // one row of blocks at a time
      {"5.jpg", 3u << 20, State::Readable},
      {"5.jpg", 1u << 20, State::TooLarge},
      {"6.jpg", 3u << 20, State::TooLarge},
  };
  for (const Case& c : cases) {
    const auto file = forms::probePictureFile(drive, std::string("c:\\quendriale\\Tarmisa\\") + c.name, c.maxBytes);
    EXPECT_EQ(file.state, c.state) << c.name << " within " << c.maxBytes;
    EXPECT_EQ(file.bytes != nullptr, c.state == State::Readable) << c.name;
  }
  EXPECT_EQ(forms::probePictureFile(drive, "c:\\quendriale\\Tarmisa\\1.jpg").width, 40000);
}

namespace {

// A decoder that tells what it was given, and answers each job in turn as
// told.
struct ScriptedDecoder final : forms::PictureDecoder {
  std::vector<Outcome> answers;
  std::size_t jobs = 0;
  std::uint64_t allowance = 0, work = 0;
  void decode(std::vector<Job>& given, std::uint64_t left, std::uint64_t time) override {
    jobs = given.size();
    allowance = left;
    work = time;
    for (std::size_t i = 0; i < given.size() && i < answers.size(); ++i) given[i].outcome = answers[i];
  }
};

}  // namespace

// The files of one load are read in order, each within what the bytes of
// those before it left of the budget; the decoder then has what is left for
// all it decodes, and its answers name the files that could not be decoded
// or would take too much.
TEST_F(PictureFileTest, TheDecoderHasWhatTheBytesReadLeaveOfTheBudget) {
  const Bytes small = jpegBytes(16, 16);
  for (const char* name : {"7.jpg", "7c.jpg", "7p.jpg", "7m.jpg"}) write(folder() / name, small);
  write(folder() / "7i.jpg", {0x89, 'P', 'N', 'G'});
  testing_windows::Harness h;
  makeFiveImageRun(h);
  using Outcome = forms::PictureDecoder::Outcome;
  ScriptedDecoder decoder;
  decoder.answers = {Outcome::Decoded, Outcome::TooLarge, Outcome::Refused, Outcome::Decoded};
  h.run->setPictureDecoder(&decoder);
  h.run->start();
  forms::Form& f = h.form("Form1");
  std::vector<forms::PictureFile> files;
  h.handler([&] {
    files = forms::loadPictureFiles({{&f.control("Image1"), "c:\\quendriale\\Tarmisa\\7.jpg"},
                                     {&f.control("Image2"), "c:\\quendriale\\Tarmisa\\7c.jpg"},
                                     {&f.control("Image3"), "c:\\quendriale\\Tarmisa\\7i.jpg"},
                                     {&f.control("Image4"), "c:\\quendriale\\Tarmisa\\7p.jpg"},
                                     {&f.control("Image5"), "c:\\quendriale\\Tarmisa\\7m.jpg"}});
  });
  h.run->setPictureDecoder(nullptr);
  EXPECT_EQ(decoder.jobs, 4u);  // not the file that did not read
  EXPECT_EQ(decoder.allowance, forms::kPictureLoadBudget - 4 * small.size());
  using State = forms::PictureFileState;
  ASSERT_EQ(files.size(), 5u);
  const State want[] = {State::Readable, State::TooLarge, State::Unreadable, State::Unreadable, State::Readable};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(files[i].state, want[i]) << i;
  EXPECT_EQ(f.control("Image1").picture(), "c:\\quendriale\\Tarmisa\\7.jpg");
  EXPECT_EQ(f.control("Image2").picture(), "");
  EXPECT_EQ(f.control("Image5").picture(), "c:\\quendriale\\Tarmisa\\7m.jpg");
}

// What decoding a file takes is held to kPictureLoadWork by itself: one
// past it (a frame of 65500 x 65500, decoded block by block) is too large
// and never reaches the decoder. What the files take together is the
// decoder's to judge, as it goes through them; it has all of that time.
// Without one, each file is judged alone.
TEST_F(PictureFileTest, AFileWhoseDecodingAlonePassesTheLoadsTimeIsTooLarge) {
  write(folder() / "9.jpg", jpegBytes(38800, 38800));  // 4850 x 4850 blocks: 0.4 s
  for (const char* name : {"9c.jpg", "9i.jpg"}) fs::copy_file(folder() / "9.jpg", folder() / name);
  write(folder() / "9p.jpg", jpegBytes(16, 16));
  write(folder() / "9m.jpg", jpegBytes(65500, 65500));
  testing_windows::Harness h;
  makeFiveImageRun(h);
  using Outcome = forms::PictureDecoder::Outcome;
  ScriptedDecoder decoder;
  decoder.answers = {Outcome::Decoded, Outcome::Decoded, Outcome::Decoded, Outcome::Decoded};
  h.run->start();
  forms::Form& f = h.form("Form1");
  using State = forms::PictureFileState;
  const State want[] = {State::Readable, State::Readable, State::Readable, State::Readable, State::TooLarge};
  for (const bool withDecoder : {true, false}) {
    SCOPED_TRACE(withDecoder ? "a decoder" : "headless");
    h.run->setPictureDecoder(withDecoder ? &decoder : nullptr);
    std::vector<forms::PictureFile> files;
    h.handler([&] {
      std::vector<forms::PictureLoad> loads;
      const char* names[] = {"9.jpg", "9c.jpg", "9i.jpg", "9p.jpg", "9m.jpg"};
      for (int i = 0; i < 5; ++i)
        loads.push_back(
            {&f.control("Image" + std::to_string(i + 1)), std::string("c:\\quendriale\\Tarmisa\\") + names[i]});
      files = forms::loadPictureFiles(loads);
    });
    h.run->setPictureDecoder(nullptr);
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files[0].work, 4850ull * 4850 * 17 + 2 * 11);  // its blocks, and its two bytes of data
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(files[i].state, want[i]) << i;
    EXPECT_EQ(f.control("Image3").picture(), "c:\\quendriale\\Tarmisa\\9i.jpg");
    EXPECT_EQ(f.control("Image5").picture(), "");
  }
  EXPECT_EQ(decoder.jobs, 4u);
  EXPECT_EQ(decoder.work, forms::kPictureLoadWork);
}
