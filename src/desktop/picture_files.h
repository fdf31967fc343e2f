#pragma once
// Picture files on the desktop: the bytes a window read from drive C,
// decoded by Qt's reader for the box that shows them. The run asks the
// decoder as a window loads the files, so that the window hears of one that
// Qt cannot decode; what it decoded then waits here for the window's view.

#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "forms/picture_file.h"
#include "forms/services.h"

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace desktop {

// What Qt's reader takes at its peak to decode the frame for a box of that
// many device pixels, stretched into it or clipped to it: a multi-scan
// frame's coefficients, the picture at the eighths the decoder scales to
// (and, grey, its 32-bit copy for the scaling), its rows of samples, the
// picture scaled to the box, and its copies of the segments it keeps.
// kRefusedBySize when the reader would refuse to allocate the picture (past
// QImageReader::allocationLimit()).
inline constexpr std::uint64_t kRefusedBySize = UINT64_MAX;
std::uint64_t decodingBytes(const forms::JpegFrame& frame, QSize device, bool stretch);

struct PictureFileJob {
  std::shared_ptr<const std::string> bytes;
  std::optional<forms::JpegFrame> frame;  // the bytes' frame, when already walked
  QSize box;
  bool stretch = false;
  double devicePixelRatio = 1.0;
  QImage image;
  bool tooLarge = false;  // refused from its header, before decoding
};

// The file's bytes decoded for a box of that many logical pixels: scaled
// into it when stretched, else as much of its top left at its natural size
// (one file pixel a logical pixel) as the box shows. Decoding only what is
// shown keeps a large photo quick to load. An empty box still decodes (to
// one pixel), so that the answer tells whether the file can be shown. Null
// when Qt's reader refuses the file (a bad table), or, with tooLarge, when
// its decoding would take more than allowance bytes at its peak.
void decodePictureFile(PictureFileJob& job, std::uint64_t allowance = forms::kPictureLoadBudget);
// Decodes them within allowance bytes for all at the peak, the pictures
// decoded included: side by side while what they take at their peak fits
// together in what is left (a quiz pick loads six large photos, and decoding
// is nearly all of its time), else one after the other; one that alone
// would take more than is left is too large. And within work nanoseconds
// (see jpegDecodingWork) until the last is decoded: files side by side take
// as long as the longest of them, once for every round of as many as the
// cores the program may run on, and one after the other they add up; one
// that would take the files past the time left is too large.
void decodePictureFiles(std::vector<PictureFileJob>& jobs, std::uint64_t allowance = forms::kPictureLoadBudget,
                        std::uint64_t work = forms::kPictureLoadWork);

// The job for a control's picture file as its box shows it now.
PictureFileJob pictureFileJob(const forms::Control& c, double devicePixelRatio);

class PictureFileDecoder final : public forms::PictureDecoder {
 public:
  // The device pixel ratio a window is painted at.
  explicit PictureFileDecoder(std::function<double(const forms::Form&)> ratioOf) : ratioOf_(std::move(ratioOf)) {}

  void decode(std::vector<Job>& jobs, std::uint64_t allowance, std::uint64_t work) override;

  // The picture decoded at the load for this job's control, bytes and box;
  // false when there is none, and the view decodes it itself.
  bool take(const forms::Control& c, PictureFileJob& job);
  // What no view took is dropped: its control changed or went.
  void clear() { decoded_.clear(); }

 private:
  std::function<double(const forms::Form&)> ratioOf_;
  std::unordered_map<const forms::Control*, PictureFileJob> decoded_;
};

}  // namespace desktop
