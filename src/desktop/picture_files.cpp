// Decoding the picture files the windows load, within the memory and time a
// load may take.
#include "desktop/picture_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "desktop/control_paint.h"
#include "desktop/picture_renderer.h"
#include "desktop/work_threads.h"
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
  // The reader allocates the picture at the eighths only within its limit:
  // grey at a byte a pixel, anything else at four, each row in whole words.
  if (const int limitMb = QImageReader::allocationLimit(); limitMb > 0) {
    const std::uint64_t depth = components == 1 ? 1 : 4;
    if ((outWidth * depth + 3) / 4 * 4 * outHeight > static_cast<std::uint64_t>(limitMb) << 20) return kRefusedBySize;
  }
  // Rows: the decoder's sample rows of every component, with room to spare.
  const std::uint64_t rows = w * std::max<std::uint64_t>(components, 4) * 64;
  // The segments kept, beyond the file's own bytes (the load counts those):
  // the decoder's copy of each, then a comment turned into text twice over,
  // an APP1 or APP2 segment gathered into one growing array. Measured, a
  // file of 4 to 60 MB of 64 KB segments took at its peak, its own bytes
  // included, 6.0 times its size (comments; 6.1 split into keys and texts)
  // or 3.0 to 4.6 times (APP1, APP2, with where the array's growth fell).
  const std::uint64_t kept = frame.commentBytes * 6 + frame.applicationBytes * 4;
  // The picture at the eighths: four bytes a pixel, or for a grey one
  // scaled to its box its byte and the 32-bit copy that Qt's smooth scaling
  // makes (measured, 5.2 bytes a pixel at 4190 x 4190, its other buffers
  // included).
  const std::uint64_t picture = outWidth * outHeight * (components == 1 && stretch ? 6 : 4);
  return forms::jpegCoefficientBytes(frame) + picture + rows + scaled + kept;
}

namespace {

// What decoding the job takes at its peak and of a core; nothing when its
// header does not read.
struct Cost {
  std::uint64_t peak = 0, work = 0;
};
std::optional<Cost> costOf(const PictureFileJob& job) {
  if (!job.bytes) return std::nullopt;
  const std::optional<forms::JpegFrame> frame = job.frame ? job.frame : forms::readJpegFrame(*job.bytes);
  if (!frame) return std::nullopt;
  const QSize box = job.box;
  const bool stretch = job.stretch && !box.isEmpty();
  const QSize device = box.isEmpty() ? QSize(1, 1) : stretch ? deviceSize(box, job.devicePixelRatio) : box;
  return Cost{decodingBytes(*frame, device, stretch || box.isEmpty()), forms::jpegDecodingWork(*frame)};
}

// What a decoded picture holds: its pixels, and the texts the reader made
// of the file's comments (one for each key).
std::uint64_t heldBytes(const QImage& image) {
  auto bytes = static_cast<std::uint64_t>(image.sizeInBytes());
  for (const QString& key : image.textKeys())
    bytes += static_cast<std::uint64_t>(key.size() + image.text(key).size()) * sizeof(QChar);
  return bytes;
}

// Decodes the job, what it takes known: nothing when its header did not
// read, too large when its peak passes the allowance or it takes more time
// than there is.
void decodeWithin(PictureFileJob& job, std::optional<Cost> cost, std::uint64_t allowance, std::uint64_t work) {
  job.image = QImage();
  job.tooLarge = false;
  if (!cost) return;
  if (cost->peak > allowance || cost->work > work) {
    job.tooLarge = true;
    return;
  }
  const std::string& bytes = *job.bytes;
  const QSize box = job.box;
  const bool stretch = job.stretch && !box.isEmpty();
  const QSize device = stretch ? deviceSize(box, job.devicePixelRatio) : box;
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

}  // namespace

void decodePictureFile(PictureFileJob& job, std::uint64_t allowance) {
  decodeWithin(job, costOf(job), allowance, UINT64_MAX);
}

void decodePictureFiles(std::vector<PictureFileJob>& jobs, std::uint64_t allowance, std::uint64_t work) {
  std::vector<std::optional<Cost>> costs;
  for (const PictureFileJob& j : jobs) costs.push_back(costOf(j));
  // The cores this process may run on, not all the machine's.
  const auto cores = static_cast<std::uint64_t>(std::max(1, QThread::idealThreadCount()));
  WorkThreads& threads = PictureRenderer::current().threads();
  std::uint64_t left = allowance, workLeft = work;
  std::size_t next = 0;
  while (next < jobs.size()) {
    // The next jobs whose peaks fit together in what is left; one that
    // alone would not, or that would take the group past the time left, is
    // refused as it comes.
    std::vector<std::size_t> group;
    std::uint64_t together = 0, longest = 0, groupWork = 0;
    for (; next < jobs.size(); ++next) {
      const std::optional<Cost>& cost = costs[next];
      if (!cost || (cost->peak > left && group.empty())) {
        decodeWithin(jobs[next], cost, left, workLeft);  // nothing to decode, or too large
        continue;
      }
      if (cost->peak > left - together) break;
      const std::uint64_t rounds = (group.size() + cores) / cores;
      const std::uint64_t most = std::max(longest, cost->work);
      const std::uint64_t took = most > workLeft / rounds ? UINT64_MAX : most * rounds;
      if (took > workLeft) {
        decodeWithin(jobs[next], cost, left, 0);
        continue;
      }
      together += cost->peak;
      longest = most;
      groupWork = took;
      group.push_back(next);
    }
    std::vector<WorkThreads::Task> decodes;
    for (const std::size_t k : group)
      decodes.push_back([&job = jobs[k], cost = costs[k], left] { decodeWithin(job, cost, left, UINT64_MAX); });
    threads.run(decodes);
    // What they decoded stays while the rest decode, and the time they took
    // is gone.
    for (const std::size_t k : group) left -= std::min(left, heldBytes(jobs[k].image));
    workLeft -= groupWork;
  }
}

PictureFileJob pictureFileJob(const forms::Control& c, double devicePixelRatio) {
  PictureFileJob job;
  job.bytes = c.pictureBytes();
  job.box = pictureBox(c, surfaceRect(c)).size();
  job.stretch = c.kind() == forms::Kind::Image && c.stretch();
  job.devicePixelRatio = devicePixelRatio;
  return job;
}

void PictureFileDecoder::decode(std::vector<Job>& jobs, std::uint64_t allowance, std::uint64_t work) {
  std::vector<PictureFileJob> files;
  files.reserve(jobs.size());
  for (const Job& j : jobs) {
    PictureFileJob f = pictureFileJob(*j.control, ratioOf_(j.control->form()));
    f.bytes = j.bytes;  // not yet the control's
    if (j.frame) f.frame = *j.frame;
    files.push_back(std::move(f));
  }
  decodePictureFiles(files, allowance, work);
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    jobs[i].outcome = files[i].tooLarge         ? Outcome::TooLarge
                      : files[i].image.isNull() ? Outcome::Refused
                                                : Outcome::Decoded;
    if (jobs[i].outcome == Outcome::Decoded) decoded_[jobs[i].control] = std::move(files[i]);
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
