#pragma once
// Picture files on the desktop: the bytes a window read from drive C,
// decoded by Qt's reader for the box that shows them. The run asks the
// decoder as a window loads the files, so that the window hears of one that
// Qt cannot decode; what it decoded then waits here for the window's view.

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "forms/services.h"

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace desktop {

// The file's bytes decoded for a box of that many logical pixels: scaled
// into it when stretched, else as much of its top left at its natural size
// (one file pixel a logical pixel) as the box shows. Decoding only what is
// shown keeps a large photo quick to load. An empty box still decodes (to
// one pixel), so that the answer tells whether the file can be shown. Null
// when Qt's reader refuses the file: a bad table, a size past its allocation
// limit.
QImage decodePictureFile(const std::string& bytes, QSize box, bool stretch, double devicePixelRatio = 1.0);

struct PictureFileJob {
  std::shared_ptr<const std::string> bytes;
  QSize box;
  bool stretch = false;
  double devicePixelRatio = 1.0;
  QImage image;
};
// Decodes them side by side: a quiz pick loads six large photos, and
// decoding is nearly all of its time.
void decodePictureFiles(std::vector<PictureFileJob>& jobs);

// The job for a control's picture file as its box shows it now.
PictureFileJob pictureFileJob(const forms::Control& c, double devicePixelRatio);

class PictureFileDecoder final : public forms::PictureDecoder {
 public:
  // The device pixel ratio a window is painted at.
  explicit PictureFileDecoder(std::function<double(const forms::Form&)> ratioOf) : ratioOf_(std::move(ratioOf)) {}

  void decode(std::vector<Job>& jobs) override;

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
