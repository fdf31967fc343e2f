#include "desktop/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/control_paint.h"
#include "forms/control.h"
#include "forms/picture_file.h"

namespace desktop {

namespace {

// The device pixels a stretched picture is decoded to.
QSize deviceSize(QSize box, double devicePixelRatio) {
  const double dpr = std::max(1.0, devicePixelRatio);
  return {std::max(1, static_cast<int>(std::lround(box.width() * dpr))),
          std::max(1, static_cast<int>(std::lround(box.height() * dpr)))};
}

}  // namespace

std::uint64_t decodingBytes(const forms::JpegFrame& frame, QSize device, bool stretch) {
  const auto w = static_cast<std::uint64_t>(frame.width), h = static_cast<std::uint64_t>(frame.height);
  const auto components = static_cast<std::uint64_t>(frame.components.size());
  std::uint64_t outWidth = w, outHeight = h, scaled = 0;
  if (stretch) {
    // Qt's reader lets the decoder scale by n/8, the least n that is not
    // below the box, then scales the rest of the way.
    const double f = std::min(static_cast<double>(w) / device.width(), static_cast<double>(h) / device.height());
    const auto n = static_cast<std::uint64_t>(std::clamp(static_cast<int>(std::ceil(8 / f)), 1, 8));
    outWidth = (w * n + 7) / 8;
    outHeight = (h * n + 7) / 8;
    scaled = static_cast<std::uint64_t>(device.width()) * static_cast<std::uint64_t>(device.height()) * 4;
  } else {
    outWidth = std::min<std::uint64_t>(w, static_cast<std::uint64_t>(std::max(0, device.width())));
    outHeight = std::min<std::uint64_t>(h, static_cast<std::uint64_t>(std::max(0, device.height())));
  }
  // Rows: the decoder's sample rows of every component, with room to spare.
  const std::uint64_t rows = w * std::max<std::uint64_t>(components, 4) * 64;
  return forms::jpegCoefficientBytes(frame) + outWidth * outHeight * 4 + rows + scaled;
}

void decodePictureFile(PictureFileJob& job) {
  job.image = QImage();
  job.tooLarge = false;
  if (!job.bytes) return;
  const std::string& bytes = *job.bytes;
  const std::optional<forms::JpegFrame> frame = forms::readJpegFrame(bytes);
  if (!frame) return;
  const QSize box = job.box;
  const bool stretch = job.stretch && !box.isEmpty();
  const QSize device = box.isEmpty() ? QSize(1, 1) : stretch ? deviceSize(box, job.devicePixelRatio) : box;
  if (decodingBytes(*frame, device, stretch || box.isEmpty()) > job.allowance) {
    job.tooLarge = true;
    return;
  }
  const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return;
  // Qt's reader checks the size against its allocation limit before it
  // allocates anything.
  QImageReader reader(&buffer, "jpeg");
  const QSize natural = reader.size();
  if (natural.isEmpty() || natural.width() > forms::kMaxJpegSide || natural.height() > forms::kMaxJpegSide) return;
  if (box.isEmpty()) {
    reader.setScaledSize(QSize(1, 1));
    job.image = reader.read();
    return;
  }
  if (stretch) {
    if (device.width() > 8192 || device.height() > 8192) return;
    reader.setScaledSize(device);
    QImage img = reader.read();
    if (img.isNull()) return;
    img.setDevicePixelRatio(std::max(1.0, job.devicePixelRatio));
    job.image = std::move(img);
    return;
  }
  reader.setClipRect(QRect(QPoint(0, 0), natural).intersected(QRect(QPoint(0, 0), box)));
  job.image = reader.read();
}

void decodePictureFiles(std::vector<PictureFileJob>& jobs) {
  for (PictureFileJob& j : jobs) decodePictureFile(j);
}

PictureFileJob pictureFileJob(const forms::Control& c, double devicePixelRatio) {
  PictureFileJob job;
  job.bytes = c.pictureBytes();
  job.box = pictureBox(c, surfaceRect(c)).size();
  job.stretch = c.kind() == forms::Kind::Image && c.stretch();
  job.devicePixelRatio = devicePixelRatio;
  return job;
}

void PictureFileDecoder::decode(Job& job) {
  PictureFileJob w = pictureFileJob(*job.control, ratioOf_(job.control->form()));
  w.bytes = job.bytes;  // not yet the control's
  w.allowance = job.allowance;
  decodePictureFile(w);
  job.outcome = w.tooLarge           ? Outcome::TooLarge
                : w.image.isNull()   ? Outcome::Refused
                                     : Outcome::Decoded;
  job.kept = job.outcome == Outcome::Decoded ? static_cast<std::uint64_t>(w.image.sizeInBytes()) : 0;
  if (job.outcome == Outcome::Decoded) decoded_[job.control] = std::move(w);
  else decoded_.erase(job.control);
}

bool PictureFileDecoder::take(const forms::Control& c, PictureFileJob& job) {
  const auto it = decoded_.find(&c);
  if (it == decoded_.end()) return false;
  const PictureFileJob& d = it->second;
  const bool same = d.bytes == job.bytes && d.box == job.box && d.stretch == job.stretch &&
                    d.devicePixelRatio == job.devicePixelRatio;
  if (same) job.image = d.image;
  decoded_.erase(it);
  return same;
}

}  // namespace desktop
