// FormView's pictures: the picture files its images and boxes show, and the catalogue pictures it renders.
#include "desktop/form_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "desktop/control_paint.h"
#include "desktop/host.h"
#include "desktop/picture_files.h"
#include "desktop/picture_painter.h"
#include "desktop/picture_renderer.h"
#include "forms/picture_file.h"

namespace desktop {

using forms::Control;
using forms::Kind;

const QImage* FormView::pictureFileOf(const Control& c) const {
  const auto it = files_.find(&c);
  return it == files_.end() || it->second.isNull() ? nullptr : &it->second;
}

// A picture file is read and decoded when it is loaded (every load reads it
// afresh, even under the same name) or when its box changes size, hidden or
// not, never while the window paints.
void FormView::readPictureFile(const Control& c) {
  if (c.kind() != Kind::Image && c.kind() != Kind::PictureBox) return;
  if (!forms::isDrivePath(c.picture())) {
    files_.erase(&c);
    return;
  }
  if (std::find(toRead_.begin(), toRead_.end(), &c) == toRead_.end()) toRead_.push_back(&c);
}

// The files loaded in one turn were decoded as they were loaded, side by
// side; those whose box or pixel ratio changed since, or whose window was
// built afresh, are decoded here again from the bytes the window read.
void FormView::readPictureFiles() {
  std::vector<std::pair<const Control*, PictureFileJob>> jobs;
  const double dpr = devicePixelRatioF();
  for (const Control* c : std::exchange(toRead_, {})) {
    if (!c->alive() || !forms::isDrivePath(c->picture())) continue;
    PictureFileJob job = pictureFileJob(*c, dpr);
    if (host_ && host_->pictureFiles().take(*c, job)) files_[c] = std::move(job.image);
    else jobs.emplace_back(c, std::move(job));
  }
  if (jobs.empty()) return;
  std::vector<PictureFileJob> work;
  for (auto& [c, job] : jobs) work.push_back(std::move(job));
  decodePictureFiles(work);
  for (std::size_t i = 0; i < jobs.size(); ++i) files_[jobs[i].first] = std::move(work[i].image);
}

// Pictures are queued while the window is mirrored and rendered once it is
// done, all those of one mirroring together, never while it paints: the
// host takes the miniatures of windows they show before they are rendered.
void FormView::wantPicture(const Control& c) {
  if (c.picture().empty() || !c.shown() || forms::isDrivePath(c.picture())) return;
  if (c.kind() == Kind::Image && c.stretch()) {
    toRender_.emplace_back(c.picture(), pictureBox(c, surfaceRect(c)).size());
    return;
  }
  if (const auto natural = naturalSize(c.picture())) toRender_.emplace_back(c.picture(), *natural);
}

void FormView::renderWantedPictures() {
  if (toRender_.empty()) return;
  // The window in front is painted first; those behind it find theirs
  // rendered by the time they are.
  PictureRenderer::current().render(toRender_, devicePixelRatioF(), attached_ && host_ && host_->front() != this);
  toRender_.clear();
}

void FormView::wantWindowPicture() {
  if (picture_.empty()) return;
  if (const auto natural = naturalSize(picture_)) toRender_.emplace_back(picture_, *natural);
}

}  // namespace desktop
