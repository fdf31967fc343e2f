// Pictures read from drive C while the program runs: found without regard
// to case, and told apart as missing, unreadable or readable.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "forms/picture_file.h"
#include "forms/run.h"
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
  write(folder() / "25.jpg", jpegBytes(65500, 65500));  // the widest a decoder takes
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
// never read whole.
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
  EXPECT_EQ(states[2], forms::PictureFileState::Unreadable);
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
