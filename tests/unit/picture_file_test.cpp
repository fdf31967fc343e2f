// Pictures read from drive C while the program runs: found without regard
// to case, and told apart as missing, unreadable or readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "forms/picture_file.h"
#include "forms/run.h"
#include "test_windows.h"

namespace fs = std::filesystem;

namespace {

// The markers of a small baseline JPEG up to its scan: start of image, JFIF,
// a frame of width x height, start of scan, a few bytes of data, end.
std::vector<unsigned char> jpegBytes(int width, int height) {
  return {0xFF, 0xD8,                                                              // start of image
          0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,
          0xFF, 0xC0, 0x00, 0x0B, 0x08, static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
          static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width), 0x01, 0x01, 0x11, 0x00,
          0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00,                // start of scan
          0x12, 0x34, 0xFF, 0xD9};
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
      {"c:\\..\\12c.jpg", forms::PictureFileState::Missing},
      {"d:\\12c.jpg", forms::PictureFileState::Missing},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::probePictureFile(drive, c.path).state, c.state) << c.path;
  const auto found = forms::probePictureFile(drive, "C:\\QUENDRIALE\\tarmisa\\12c.jpg");
  EXPECT_EQ(found.path, folder() / "12C.JPG");
  EXPECT_EQ(found.width, 2400);
  EXPECT_EQ(found.height, 2900);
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
