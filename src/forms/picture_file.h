#pragma once
// Pictures read from drive C while the program runs (the quiz's JPEGs). A
// control's Picture then holds the drive path ("c:\quendriale\Tarmisa\7c.jpg")
// instead of a catalogue id; the host decodes the file once at each load. The
// windows learn here, headless too, whether the file is there and readable.

#include <filesystem>
#include <string_view>

#include "forms/control.h"
#include "forms/drive_c.h"

namespace forms {

// True for a Picture value that names a file on drive C.
bool isDrivePath(std::string_view picture);

enum class PictureFileState {
  Missing,     // no such file (or not a path on drive C)
  Unreadable,  // there, but not a JPEG whose header can be read
  Readable,
};

struct PictureFile {
  PictureFileState state = PictureFileState::Missing;
  std::filesystem::path path;  // the file found, names matched without regard to case
  int width = 0, height = 0;   // pixels, from the JPEG's frame header
  bool readable() const { return state == PictureFileState::Readable; }
};

// Looks at the file a drive path names: a JPEG is readable when its markers
// lead, within the file, from the start of image to a frame header with a
// size and on to the start of the scan.
PictureFile probePictureFile(const DriveC& drive, std::string_view drivePath);

// Loads a picture file into an image or picture box: a readable file becomes
// its Picture (the drive path), anything else leaves it empty. The answer
// tells the window what happened, so that it can name a missing file.
PictureFile loadPictureFile(Control& control, std::string_view drivePath);

}  // namespace forms
