#pragma once
// Paints the catalogue's pictures: every element kind, at any size, the
// picture's natural size mapped onto the target. A picture that is not in
// the catalogue paints nothing.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pictures/picture.h"

namespace desktop {

// The picture stretched into target.
void paintPicture(QPainter& p, const pictures::Picture& picture, const QRectF& target);

// The picture of that id at a size in logical pixels, rendered once at the
// device pixel ratio and kept; a null image when the id is not there.
QImage pictureImage(std::string_view id, QSize size, double devicePixelRatio = 1.0);
std::optional<QSize> naturalSize(std::string_view id);
// Renders and keeps those of the pictures (id, size in logical pixels) not
// kept yet, side by side on a few threads: a window's pictures are most of
// the time it takes to open. Those that show a window's miniature are
// rendered on this thread, which must be the GUI thread. Those that mayWait
// (a window behind the one in front) are left to the threads of a
// PictureThreads, if there is one, to be ready when first painted: the
// window in front is not kept waiting for them, nor shares the cores with
// them before it has painted.
void renderPictures(const std::vector<std::pair<std::string, QSize>>& wanted, double devicePixelRatio = 1.0,
                    bool mayWait = false);

// The pictures left to the threads are handed to them only once a window
// has painted, or one of them is wanted: now, or on the next turn of the
// event loop.
void renderHeldPictures();
void renderHeldPicturesSoon();
std::size_t heldPictures();  // how many wait so

// While one lives, renderPictures only takes note; all that was asked is
// rendered together when it goes, so that the pictures of several windows
// opened at once share the threads.
class PictureBatch {
 public:
  PictureBatch();
  ~PictureBatch();
  PictureBatch(const PictureBatch&) = delete;
  PictureBatch& operator=(const PictureBatch&) = delete;

 private:
  bool outer_;
};
void clearPictureCache();

// For tests: from now on every render of the picture of that id fails, as a
// damaged one's would; none when it is empty. How many renders have failed so.
void failRendersOf(std::string_view id);
std::size_t failedRenders();

class RenderThreads;
// While one lives, pictures are rendered on its threads, started once and
// kept for the run. Made and ended on the GUI thread, within the
// application's life.
class PictureThreads {
 public:
  PictureThreads();
  ~PictureThreads();
  PictureThreads(const PictureThreads&) = delete;
  PictureThreads& operator=(const PictureThreads&) = delete;

 private:
  std::unique_ptr<RenderThreads> threads_;
};

// A window of the program as its design shows it right after it opens, at
// its client size; taken in a scratch run and kept. via, when given, names a
// button ("Form55.Command1") clicked first in that run, for a window reached
// only through another. Null when there is no such window.
QImage windowMiniature(const std::string& window, const std::string& via = {});

}  // namespace desktop
