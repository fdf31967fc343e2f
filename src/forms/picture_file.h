#pragma once
// Pictures read from drive C while the program runs (the quiz's JPEGs). A
// control's Picture then holds the drive path ("c:\quendriale\Tarmisa\7c.jpg")
// instead of a catalogue id, and the control keeps the file's bytes as read
// at the load: the host decodes those, never the path again. The windows
// learn here, headless too, whether the file is there and readable.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/drive_c.h"

namespace forms {

// True for a Picture value that names a file on drive C.
bool isDrivePath(std::string_view picture);

// Far above any photo the quiz shows: a file of another kind put in a
// picture's place is refused, not read whole.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64u << 20;
// The longest side a JPEG decoder takes.
inline constexpr int kMaxJpegSide = 65500;

enum class PictureFileState {
  Missing,     // no such file, a folder, or not a path on drive C
  Unreadable,  // there, but no JPEG that can be decoded (a pipe, a device, too large, a bad header)
  Readable,
};

struct PictureFile {
  PictureFileState state = PictureFileState::Missing;
  std::filesystem::path path;  // the file found, names matched without regard to case
  int width = 0, height = 0;   // pixels, from the JPEG's frame header
  std::shared_ptr<const std::string> bytes;  // the whole file, when readable
  bool readable() const { return state == PictureFileState::Readable; }
};

// Reads the file a drive path names, once: opened without waiting (a pipe
// put in its place cannot hold the program), judged by what was opened, and
// read whole when it is a regular file of at most kMaxPictureFileBytes. A
// JPEG is readable when its markers lead, within the file, from the start
// of image to a frame header of sides 1..65500, through sound quantisation
// and Huffman tables, to the start of the scan.
PictureFile probePictureFile(const DriveC& drive, std::string_view drivePath);

// Loads picture files into image or picture boxes, the files read in order:
// a readable file becomes its box's Picture (the drive path, with the bytes
// read), anything else leaves the box empty. The run's picture decoder, when
// it has one (the desktop), then decodes all those read, side by side, and
// a file it cannot decode counts as unreadable. The answers, in order, tell
// the window what happened, so that it can name a missing or unreadable file.
struct PictureLoad {
  Control* control;
  std::string drivePath;
};
std::vector<PictureFile> loadPictureFiles(const std::vector<PictureLoad>& loads);
PictureFile loadPictureFile(Control& control, std::string_view drivePath);

}  // namespace forms
