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
  TooLarge,    // a JPEG, but its bytes or its decoding would pass kPictureLoadBudget or kPictureLoadWork
  Readable,
};

// A JPEG's frame as its header gives it, and what the rest of the file asks
// of a decoder: what a decoder's memory and time depend on.
struct JpegFrame {
  struct Component {
    int id = 0;
    int h = 1, v = 1;  // sampling factors, 1..4
  };
  int width = 0, height = 0;
  std::vector<Component> components;
  // Progressive, or a first scan without every component: a decoder keeps
  // the whole frame's coefficients until the last scan, instead of one row
  // of blocks at a time.
  bool multiScan = false;
  bool arithmetic = false;  // arithmetic coding, not Huffman's
  // The scans up to the end of the image, the bytes of their entropy-coded
  // data, and what decoding them takes of a core (see jpegDecodingWork).
  int scans = 0;
  std::uint64_t entropyBytes = 0;
  std::uint64_t scanWork = 0;
  // The segments a decoder keeps a copy of, as the desktop's reader asks it
  // to: comments (COM), and APP1 (EXIF, XMP) and APP2 (ICC profile)
  // segments. How many, and the bytes of each kind.
  int keptSegments = 0;
  std::uint64_t commentBytes = 0, applicationBytes = 0;
};

// The frame of a JPEG whose markers lead soundly to its first scan (see
// probePictureFile), or nothing; with what the whole file holds past it,
// the entropy-coded data of every scan passed over, up to the end of the
// image or of the file.
std::optional<JpegFrame> readJpegFrame(std::string_view bytes);

// The bytes a decoder holds for a multi-scan frame's coefficients: 64 of two
// bytes for every 8 x 8 block of every component, counted in whole units of
// its sampling factors; 0 for a frame of one scan.
std::uint64_t jpegCoefficientBytes(const JpegFrame& frame);

// Limits that no camera or editor comes near; a file past one is too large,
// refused before decoding. A progressive JPEG from any common encoder has
// about ten scans (libjpeg's fullest progression, for four components, 18).
inline constexpr int kMaxJpegScans = 100;
// An ICC profile split over APP2 segments has a few of them, 255 at most
// (they are numbered in a byte); EXIF and XMP take a few dozen. A decoder
// walks the list of the segments it keeps at every one it adds: 125,000
// empty comments took it 16 s.
inline constexpr int kMaxKeptJpegSegments = 1000;

// What decoding the file takes of one core, in nanoseconds, as timed on the
// desktop's decoder (libjpeg-turbo through Qt). For its blocks, timed with
// every block of the frame coded in the fewest bits, the costliest a byte
// can be: 17 for every 8 x 8 block that a scan holds of each of its
// components (at most 16.4 measured: a grey baseline frame, its decoding to
// an eighth included), 24 when arithmetic coding (22.8: a DC refinement),
// one more for every 6 coefficients of the band of a scan that refines AC
// coefficients (its decoder passes each of them in every block: 26.7 for a
// whole band), and 105 more for every block of a multi-scan frame (104: its
// coefficient buffer is taken fresh from the system, cleared, smoothed and
// read back). For the bytes of each scan's entropy-coded data, on top,
// timed with the densest data an encoder makes (noise at quality 100, of
// every amplitude, with optimised tables or not), three files decoding at
// once on a busy machine: 11 for a sequential scan (at most 10.0
// measured), 20 for a progressive scan of DC or first AC bits (17.8), 38
// for one that refines AC coefficients (36.7: a correction bit for every
// coefficient already coded), and 105 for any scan when arithmetic coding
// (102).
std::uint64_t jpegDecodingWork(const JpegFrame& frame);
// What decoding one load of picture files may take: 0.85 s, so that a
// pick of the quiz answers within a second, the rest of the second left to
// reading them, to painting, and to a busy machine. One file alone takes
// at most that of one core; the desktop's decoder judges the load's files
// as it decodes them, side by side or one after the other.
inline constexpr std::uint64_t kPictureLoadWork = 850'000'000;

struct PictureFile {
  PictureFileState state = PictureFileState::Missing;
  std::filesystem::path path;  // the file found, names matched without regard to case
  int width = 0, height = 0;   // pixels, from the JPEG's frame header
  std::uint64_t work = 0;      // what decoding it takes (jpegDecodingWork)
  std::shared_ptr<const std::string> bytes;  // the whole file, when readable
  std::optional<JpegFrame> frame;            // what its walk found, when readable
  bool readable() const { return state == PictureFileState::Readable; }
};

// Reads the file a drive path names, once: opened without waiting (a pipe
// put in its place cannot hold the program), judged by what was opened, and
// read whole when it is a regular file of at most kMaxPictureFileBytes and
// maxBytes (a larger one is too large). A JPEG is readable when its markers
// lead, within the file, from the start of image to a frame header of sides
// 1..65500 and sampling factors 1..4, through sound quantisation and
// Huffman tables, to the start of the scan; when the file and its
// coefficients fit in maxBytes; and when it is within the limits on scans
// and kept segments and its decoding takes at most maxWork (else it is too
// large).
PictureFile probePictureFile(const DriveC& drive, std::string_view drivePath,
                             std::uint64_t maxBytes = kPictureLoadBudget, std::uint64_t maxWork = kPictureLoadWork);

// Loads picture files into image or picture boxes, within kPictureLoadBudget
// for them all: the files are read in order, each within what the bytes of
// those before it left, and each within kPictureLoadWork by itself; a
// readable file becomes its box's Picture (the drive path, with the bytes
// read), anything else leaves the box empty. The run's picture decoder,
// when it has one (the desktop), then decodes those read within what their
// bytes left of the budget and within kPictureLoadWork for them all: a file
// it cannot decode counts as unreadable, one whose decoding would pass
// either as too large. The answers, in order, tell the window what
// happened, so that it can name a missing, unreadable or too large file.
struct PictureLoad {
  Control* control;
  std::string drivePath;
};
std::vector<PictureFile> loadPictureFiles(const std::vector<PictureLoad>& loads);
PictureFile loadPictureFile(Control& control, std::string_view drivePath);

}  // namespace forms
