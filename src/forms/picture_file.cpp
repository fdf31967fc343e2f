#include "forms/picture_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "forms/form.h"
#include "forms/run.h"

namespace forms {

namespace fs = std::filesystem;

bool isDrivePath(std::string_view picture) {
  return picture.size() >= 3 && (picture[0] == 'c' || picture[0] == 'C') && picture[1] == ':' &&
         (picture[2] == '\\' || picture[2] == '/');
}

namespace {

// Walks the JPEG markers up to the start of the scan; false at any marker
// that does not fit the file.
bool readJpegHeader(std::istream& in, std::uintmax_t fileSize, int& width, int& height) {
  const auto byte = [&in]() -> int {
    const int c = in.get();
    return c == std::char_traits<char>::eof() ? -1 : c;
  };
  if (byte() != 0xFF || byte() != 0xD8) return false;
  bool frame = false;
  for (;;) {
    int c = byte();
    if (c != 0xFF) return false;
    while (c == 0xFF) c = byte();  // fill bytes
    if (c < 0) return false;
    const int marker = c;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9) return false;                                   // end before any scan
    const int hi = byte(), lo = byte();
    if (hi < 0 || lo < 0) return false;
    const int length = hi << 8 | lo;
    if (length < 2) return false;
    const auto at = static_cast<std::uintmax_t>(in.tellg());
    if (at + static_cast<std::uintmax_t>(length) - 2 > fileSize) return false;
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      std::array<int, 5> v{};
      if (length < 8) return false;
      for (int& x : v) x = byte();
      height = v[1] << 8 | v[2];
      width = v[3] << 8 | v[4];
      if (width <= 0 || height <= 0) return false;
      frame = true;
      in.seekg(length - 2 - 5, std::ios::cur);
    } else if (marker == 0xDA) {
      return frame;
    } else {
      in.seekg(length - 2, std::ios::cur);
    }
    if (!in) return false;
  }
}

}  // namespace

PictureFile probePictureFile(const DriveC& drive, std::string_view drivePath) {
  PictureFile out;
  const auto p = drive.map(drivePath);
  std::error_code ec;
  if (!p || !fs::is_regular_file(*p, ec)) return out;
  out.path = *p;
  out.state = PictureFileState::Unreadable;
  const auto size = fs::file_size(*p, ec);
  if (ec) return out;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return out;
  if (readJpegHeader(in, size, out.width, out.height)) out.state = PictureFileState::Readable;
  return out;
}

PictureFile loadPictureFile(Control& control, std::string_view drivePath) {
  PictureFile file = probePictureFile(control.form().run().driveC(), drivePath);
  control.setPicture(file.readable() ? std::string(drivePath) : std::string());
  // The file is read afresh at every load, even under the same name.
  control.markDirty(bit(Prop::Picture));
  return file;
}

}  // namespace forms
