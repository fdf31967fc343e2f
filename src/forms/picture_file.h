#pragma once
// Pictures read from drive C while the program runs (the quiz's JPEGs). A
// control's Picture then holds the drive path ("c:\quendriale\Tarmisa\7c.jpg")
// instead of a catalogue id, and the control keeps the file's bytes as read
// at the load: the host decodes those, never the path again. The windows
// learn here, headless too, whether the file is there and readable.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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
// What one load of picture files may take, all of them together: their
// bytes, what decoding each takes at its peak and the pictures decoded. A
// header may claim sides whose decoding would take all the machine's
// memory; such a file is refused before anything is decoded.
inline constexpr std::uint64_t kPictureLoadBudget = 256u << 20;

enum class PictureFileState {
  Missing,     // no such file, a folder, or not a path on drive C
  Unreadable,  // there, but no JPEG that can be decoded (a pipe, a device, a bad header)
  TooLarge,    // a JPEG, but its bytes or its decoding would pass kPictureLoadBudget
  Readable,
};

// A JPEG's frame as its header gives it: what a decoder's memory depends on.
struct JpegFrame {
  struct Component {
    int h = 1, v = 1;  // sampling factors, 1..4
  };
  int width = 0, height = 0;
  std::vector<Component> components;
  // Progressive, or a first scan without every component: a decoder keeps
  // the whole frame's coefficients until the last scan, instead of one row
  // of blocks at a time.
  bool multiScan = false;
};

// The frame of a JPEG whose markers lead soundly to its first scan (see
// probePictureFile), or nothing.
std::optional<JpegFrame> readJpegFrame(std::string_view bytes);

// The bytes a decoder holds for a multi-scan frame's coefficients: 64 of two
// bytes for every 8 x 8 block of every component, counted in whole units of
// its sampling factors; 0 for a frame of one scan.
std::uint64_t jpegCoefficientBytes(const JpegFrame& frame);

struct PictureFile {
  PictureFileState state = PictureFileState::Missing;
  std::filesystem::path path;  // the file found, names matched without regard to case
  int width = 0, height = 0;   // pixels, from the JPEG's frame header
  std::shared_ptr<const std::string> bytes;  // the whole file, when readable
  bool readable() const { return state == PictureFileState::Readable; }
};

// Reads the file a drive path names, once: opened without waiting (a pipe
// put in its place cannot hold the program), judged by what was opened, and
// read whole when it is a regular file of at most kMaxPictureFileBytes and
// maxBytes (a larger one is too large). A JPEG is readable when its markers
// lead, within the file, from the start of image to a frame header of sides
// 1..65500 and sampling factors 1..4, through sound quantisation and
// Huffman tables, to the start of the scan; and when the file and its
// coefficients fit in maxBytes.
PictureFile probePictureFile(const DriveC& drive, std::string_view drivePath,
                             std::uint64_t maxBytes = kPictureLoadBudget);

// Loads picture files into image or picture boxes, within kPictureLoadBudget
// for them all: the files are read in order, each within what those before
// it left of the budget; a readable file becomes its box's Picture (the
// drive path, with the bytes read), anything else leaves the box empty. The
// run's picture decoder, when it has one (the desktop), then decodes those
// read within what their bytes left of the budget: a file it cannot decode
// counts as unreadable, one whose decoding would pass the budget as too
// large. The answers, in order, tell the window what happened, so that it
// can name a missing, unreadable or too large file.
struct PictureLoad {
  Control* control;
  std::string drivePath;
};
std::vector<PictureFile> loadPictureFiles(const std::vector<PictureLoad>& loads);
PictureFile loadPictureFile(Control& control, std::string_view drivePath);

}  // namespace forms
