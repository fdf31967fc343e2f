#include "desktop/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>

#include "desktop/control_paint.h"
#include "forms/control.h"
#include "forms/picture_file.h"

namespace desktop {

QImage decodePictureFile(const std::string& bytes, QSize box, bool stretch, double devicePixelRatio) {
  const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  // Qt's reader checks the size against its allocation limit before it
  // allocates anything.
  QImageReader reader(&buffer, "jpeg");
  const QSize natural = reader.size();
  if (natural.isEmpty() || natural.width() > forms::kMaxJpegSide || natural.height() > forms::kMaxJpegSide) return {};
  if (box.isEmpty()) {
    reader.setScaledSize(QSize(1, 1));
    return reader.read();
  }
  const double dpr = std::max(1.0, devicePixelRatio);
  if (stretch) {
    const QSize device(std::max(1, static_cast<int>(std::lround(box.width() * dpr))),
                       std::max(1, static_cast<int>(std::lround(box.height() * dpr))));
    if (device.width() > 8192 || device.height() > 8192) return {};
    reader.setScaledSize(device);
    QImage img = reader.read();
    if (img.isNull()) return {};
    img.setDevicePixelRatio(dpr);
    return img;
  }
  reader.setClipRect(QRect(QPoint(0, 0), natural).intersected(QRect(QPoint(0, 0), box)));
  return reader.read();
}

void decodePictureFiles(std::vector<PictureFileJob>& jobs) {
  const auto decode = [](PictureFileJob& j) {
    j.image = j.bytes ? decodePictureFile(*j.bytes, j.box, j.stretch, j.devicePixelRatio) : QImage();
  };
  std::vector<std::future<void>> apart;
  for (std::size_t i = 1; i < jobs.size(); ++i) {
    try {
      apart.push_back(std::async(std::launch::async, decode, std::ref(jobs[i])));
    } catch (const std::system_error&) {
      decode(jobs[i]);  // no thread to spare: here, then
    }
  }
  if (!jobs.empty()) decode(jobs.front());
  for (auto& f : apart) f.get();
}

PictureFileJob pictureFileJob(const forms::Control& c, double devicePixelRatio) {
  return {c.pictureBytes(), pictureBox(c, surfaceRect(c)).size(),
          c.kind() == forms::Kind::Image && c.stretch(), devicePixelRatio, {}};
}

void PictureFileDecoder::decode(std::vector<Job>& jobs) {
  std::vector<PictureFileJob> work;
  work.reserve(jobs.size());
  for (const Job& j : jobs) {
    PictureFileJob w = pictureFileJob(*j.control, ratioOf_(j.control->form()));
    w.bytes = j.bytes;  // not yet the control's
    work.push_back(std::move(w));
  }
  decodePictureFiles(work);
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    jobs[i].decoded = !work[i].image.isNull();
    if (jobs[i].decoded) decoded_[jobs[i].control] = std::move(work[i]);
    else decoded_.erase(jobs[i].control);
  }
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
