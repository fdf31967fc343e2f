#include "forms/picture_file.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include "forms/form.h"
#include "forms/run.h"
#include "forms/services.h"
#include "forms/whole_file.h"

namespace forms {

bool isDrivePath(std::string_view picture) {
  return picture.size() >= 3 && (picture[0] == 'c' || picture[0] == 'C') && picture[1] == ':' &&
         (picture[2] == '\\' || picture[2] == '/');
}

namespace {

// Quantisation tables: each a precision and id byte, then 64 values of one
// or two bytes.
bool soundQuantisation(std::string_view s) {
  while (!s.empty()) {
    const int precision = static_cast<unsigned char>(s[0]) >> 4, id = s[0] & 0x0F;
    const std::size_t size = 1 + 64 * static_cast<std::size_t>(precision + 1);
    if (precision > 1 || id > 3 || s.size() < size) return false;
    s.remove_prefix(size);
  }
  return true;
}

// Huffman tables: each a class and id byte, the counts of codes of 1 to 16
// bits, then their symbols. The counts must leave room for every code (a
// decoder stops at a set of codes that overflows its length), and a DC
// table's symbols are bit counts of at most 15.
bool soundHuffman(std::string_view s) {
  while (!s.empty()) {
    if (s.size() < 17) return false;
    const int tableClass = static_cast<unsigned char>(s[0]) >> 4, id = s[0] & 0x0F;
    if (tableClass > 1 || id > 3) return false;
    std::size_t symbols = 0;
    std::uint32_t code = 0;
    for (int bits = 1; bits <= 16; ++bits) {
      const auto count = static_cast<unsigned char>(s[static_cast<std::size_t>(bits)]);
      symbols += count;
      code += count;
      if (code >= (std::uint32_t{1} << bits)) return false;
      code <<= 1;
    }
    if (symbols > 256 || s.size() < 17 + symbols) return false;
    if (tableClass == 0)
      for (std::size_t i = 0; i < symbols; ++i)
        if (static_cast<unsigned char>(s[17 + i]) > 15) return false;
    s.remove_prefix(17 + symbols);
  }
  return true;
}

// Blocks along one side of a component, in whole units of its factor.
std::uint64_t sideBlocks(int side, int factor, int most) {
  const auto f = static_cast<std::uint64_t>(factor), m = static_cast<std::uint64_t>(most);
  const std::uint64_t samples = (static_cast<std::uint64_t>(side) * f + m - 1) / m;
  return ((samples + 7) / 8 + f - 1) / f * f;
}

// The 8 x 8 blocks of one component of the frame.
std::uint64_t componentBlocks(const JpegFrame& frame, const JpegFrame::Component& k) {
  int hMax = 1, vMax = 1;
  for (const JpegFrame::Component& c : frame.components) {
    hMax = std::max(hMax, c.h);
    vMax = std::max(vMax, c.v);
  }
  return sideBlocks(frame.width, k.h, hMax) * sideBlocks(frame.height, k.v, vMax);
}

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) {
  return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Nanoseconds of one core, as jpegDecodingWork gives them: for a block,
// and for a byte of entropy-coded data.
constexpr std::uint64_t kScanBlockNs = 17, kArithmeticScanBlockNs = 24, kMultiScanBlockNs = 105;
constexpr int kRefinedCoefficientsPerNs = 6;
constexpr std::uint64_t kSequentialByteNs = 11, kProgressiveByteNs = 20, kRefiningByteNs = 38, kArithmeticByteNs = 105;

// What a decoder keeps of a segment.
struct KeptSegments {
  int segments = 0;
  std::uint64_t commentBytes = 0, applicationBytes = 0;
  void count(int marker, std::size_t bytes) {
    if (marker != 0xFE && marker != 0xE1 && marker != 0xE2) return;
    ++segments;
    (marker == 0xFE ? commentBytes : applicationBytes) += bytes;
  }
};

// Counts a scan whose header segment is given, with what decoding its
// blocks take; gives what each byte of its entropy-coded data takes.
std::uint64_t countScan(JpegFrame& frame, std::string_view segment) {
  ++frame.scans;
  const auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(segment[i]); };
  const std::size_t components = segment.empty() ? 0 : u8(0);
  if (components < 1 || components > 4 || segment.size() != 4 + 2 * components) return 0;  // the decoder stops here
  const int ss = u8(1 + 2 * components), se = std::min<int>(u8(2 + 2 * components), 63),
            ah = u8(3 + 2 * components) >> 4;
  std::uint64_t perBlock = frame.arithmetic ? kArithmeticScanBlockNs : kScanBlockNs;
  if (ss > 0 && ah > 0 && se >= ss)
    perBlock += static_cast<std::uint64_t>(se - ss + kRefinedCoefficientsPerNs) / kRefinedCoefficientsPerNs;
  for (std::size_t i = 0; i < components; ++i)
    for (const JpegFrame::Component& k : frame.components)
      if (k.id == u8(1 + 2 * i)) {
        frame.scanWork = saturatingAdd(frame.scanWork, componentBlocks(frame, k) * perBlock);
        break;
      }
  // A sequential scan is the cheapest a byte whatever the frame says, and
  // the refinement of AC coefficients the costliest of Huffman's.
  if (frame.arithmetic) return kArithmeticByteNs;
  if (ss == 0 && se == 63) return kSequentialByteNs;
  return ss > 0 && ah > 0 ? kRefiningByteNs : kProgressiveByteNs;
}

// Counts, from the end of the first scan's header (whose data takes byteNs
// a byte) to the end of the image or of the file, the scans with their
// entropy-coded data, and the segments kept. A scan's data, and any bytes a
// decoder skips between segments, run to the next 0xFF (after fill bytes
// 0xFF) that is neither a stuffed 0x00 nor a restart marker.
void countToEnd(std::string_view data, std::size_t at, std::uint64_t byteNs, JpegFrame& frame, KeptSegments& kept) {
  const auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
  for (;;) {
    int marker = -1;
    const std::size_t from = at;
    while (marker < 0) {
      while (at < data.size() && u8(at) != 0xFF) ++at;
      while (at < data.size() && u8(at) == 0xFF) ++at;
      if (at == data.size()) break;
      const int c = u8(at++);
      if (c != 0x00 && (c < 0xD0 || c > 0xD7)) marker = c;
    }
    if (byteNs > 0) {
      // Up to the marker and its fill bytes, or to the end of the file.
      std::size_t end = marker < 0 ? at : at - 1;
      while (end > from && u8(end - 1) == 0xFF) --end;
      frame.entropyBytes += end - from;
      frame.scanWork = saturatingAdd(frame.scanWork, (end - from) * byteNs);
    }
    if (marker < 0) return;
    byteNs = 0;
    if (marker == 0xD9) return;
    if (marker == 0x01 || marker == 0xD8) continue;  // no length
    if (data.size() - at < 2) return;
    const std::size_t length = static_cast<std::size_t>(u8(at) << 8 | u8(at + 1));
    if (length < 2 || length - 2 > data.size() - at - 2) return;
    const std::string_view segment = data.substr(at + 2, length - 2);
    at += length;
    if (marker == 0xDA) byteNs = countScan(frame, segment);
    else kept.count(marker, segment.size());
  }
}

}  // namespace

// Walks the JPEG markers up to the start of the first scan; nothing at any
// marker or table that does not fit the file. From there it counts what the
// rest of the file holds.
std::optional<JpegFrame> readJpegFrame(std::string_view data) {
  std::size_t at = 0;
  const auto byte = [&]() -> int { return at < data.size() ? static_cast<unsigned char>(data[at++]) : -1; };
  if (byte() != 0xFF || byte() != 0xD8) return std::nullopt;
  std::optional<JpegFrame> frame;
  KeptSegments kept;
  for (;;) {
    int c = byte();
    if (c != 0xFF) return std::nullopt;
    while (c == 0xFF) c = byte();  // fill bytes
    if (c < 0) return std::nullopt;
    const int marker = c;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9) return std::nullopt;                            // end before any scan
    const int hi = byte(), lo = byte();
    if (hi < 0 || lo < 0) return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(hi << 8 | lo);
    if (length < 2 || length - 2 > data.size() - at) return std::nullopt;
    const std::string_view segment = data.substr(at, length - 2);
    at += length - 2;
    const auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(segment[i]); };
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      if (segment.size() < 6) return std::nullopt;
      JpegFrame f;
      f.height = u8(1) << 8 | u8(2);
      f.width = u8(3) << 8 | u8(4);
      const std::size_t components = u8(5);
      if (f.width <= 0 || f.height <= 0 || f.width > kMaxJpegSide || f.height > kMaxJpegSide) return std::nullopt;
      if (components == 0 || segment.size() != 6 + 3 * components) return std::nullopt;
      for (std::size_t i = 0; i < components; ++i) {
        const int sampling = u8(7 + 3 * i);
        const JpegFrame::Component k{u8(6 + 3 * i), sampling >> 4, sampling & 0x0F};
        if (k.h < 1 || k.h > 4 || k.v < 1 || k.v > 4) return std::nullopt;
        f.components.push_back(k);
      }
      // Progressive, with Huffman or arithmetic coding, of one or several frames.
      f.multiScan = (marker & 0x03) == 0x02;
      f.arithmetic = marker >= 0xC9;
      frame = std::move(f);
    } else if (marker == 0xDB) {
      if (!soundQuantisation(segment)) return std::nullopt;
    } else if (marker == 0xC4) {
      if (!soundHuffman(segment)) return std::nullopt;
    } else if (marker == 0xDA) {
      if (segment.empty() || !frame) return std::nullopt;
      const std::size_t components = u8(0);
      if (components < 1 || components > 4 || segment.size() != 4 + 2 * components) return std::nullopt;
      if (components < frame->components.size()) frame->multiScan = true;
      countToEnd(data, at, countScan(*frame, segment), *frame, kept);
      frame->keptSegments = kept.segments;
      frame->commentBytes = kept.commentBytes;
      frame->applicationBytes = kept.applicationBytes;
      return frame;
    } else {
      kept.count(marker, segment.size());
    }
  }
}

std::uint64_t jpegCoefficientBytes(const JpegFrame& frame) {
  if (!frame.multiScan) return 0;
  std::uint64_t total = 0;
  for (const JpegFrame::Component& k : frame.components) total += componentBlocks(frame, k) * 64 * 2;
  return total;
}

std::uint64_t jpegDecodingWork(const JpegFrame& frame) {
  return saturatingAdd(frame.scanWork, jpegCoefficientBytes(frame) / 128 * kMultiScanBlockNs);
}

PictureFile probePictureFile(const DriveC& drive, std::string_view drivePath, std::uint64_t maxBytes,
                             std::uint64_t maxWork) {
  PictureFile out;
  const auto p = drive.map(drivePath);
  if (!p) return out;
  WholeFile file = readWholeFile(*p, std::min<std::uint64_t>(maxBytes, kMaxPictureFileBytes));
  // A folder, or a file on the way where a folder should be: no picture there.
  if (file.state == WholeFileState::Missing || file.state == WholeFileState::Folder ||
      (file.state == WholeFileState::Failed && file.error == ENOTDIR))
    return out;
  out.path = *p;
  out.state = PictureFileState::Unreadable;
  if (file.state == WholeFileState::TooLarge) out.state = PictureFileState::TooLarge;
  if (file.state != WholeFileState::Read) return out;
  std::optional<JpegFrame> frame = readJpegFrame(file.bytes);
  if (!frame) return out;
  out.width = frame->width;
  out.height = frame->height;
  out.work = jpegDecodingWork(*frame);
  if (jpegCoefficientBytes(*frame) > maxBytes - file.bytes.size() || frame->scans > kMaxJpegScans ||
      frame->keptSegments > kMaxKeptJpegSegments || out.work > maxWork) {
    out.state = PictureFileState::TooLarge;
    return out;
  }
  out.state = PictureFileState::Readable;
  out.bytes = std::make_shared<const std::string>(std::move(file.bytes));
  out.frame = std::move(frame);
  return out;
}

std::vector<PictureFile> loadPictureFiles(const std::vector<PictureLoad>& loads) {
  std::vector<PictureFile> files;
  files.reserve(loads.size());
  // The bytes read are held until the load ends; what they leave of the
  // budget is the decoder's. What their decoding takes together depends on
  // how the decoder goes through them, so here each file is judged by
  // itself, as any decoder would; without one, nothing is decoded.
  std::uint64_t left = kPictureLoadBudget;
  for (const PictureLoad& l : loads) {
    files.push_back(probePictureFile(l.control->form().run().driveC(), l.drivePath, left, kPictureLoadWork));
    if (files.back().readable()) left -= files.back().bytes->size();
  }
  if (!loads.empty()) {
    if (PictureDecoder* decoder = loads.front().control->form().run().pictureDecoder()) {
      std::vector<PictureDecoder::Job> jobs;
      std::vector<std::size_t> of;
      for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].readable()) continue;
        jobs.push_back({loads[i].control, files[i].bytes, &*files[i].frame});
        of.push_back(i);
      }
      if (!jobs.empty()) decoder->decode(jobs, left, kPictureLoadWork);
      for (std::size_t j = 0; j < jobs.size(); ++j) {
        if (jobs[j].outcome == PictureDecoder::Outcome::Decoded) continue;
        PictureFile& file = files[of[j]];
        file.state = jobs[j].outcome == PictureDecoder::Outcome::TooLarge ? PictureFileState::TooLarge
                                                                          : PictureFileState::Unreadable;
        file.bytes.reset();
      }
    }
  }
  for (std::size_t i = 0; i < loads.size(); ++i) {
    Control& c = *loads[i].control;
    if (files[i].readable()) c.setPicture(loads[i].drivePath, files[i].bytes);
    else c.setPicture(std::string());
    // The file is read afresh at every load, even under the same name.
    c.markDirty(bit(Prop::Picture));
  }
  return files;
}

PictureFile loadPictureFile(Control& control, std::string_view drivePath) {
  return loadPictureFiles({{&control, std::string(drivePath)}}).front();
}

}  // namespace forms
