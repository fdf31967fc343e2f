#pragma once
// What pictures are rendered when, and where they are kept: the running
// program's one renderer, with its kept threads and its cache. Made in
// main, and used on the GUI thread only.

#include <QImage>
#include <QSize>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "desktop/image_cache.h"
#include "desktop/picture_painter.h"
#include "desktop/work_threads.h"

namespace desktop {

// A picture wanted: its id and its size in logical pixels.
using WantedPicture = std::pair<std::string, QSize>;

// A picture asked to be rendered, at a device pixel ratio; it may wait when
// it is for a window behind the one in front.
struct RenderRequest {
  std::string id;
  QSize size;
  double devicePixelRatio = 1.0;
  bool mayWait = false;
};

// How many kept threads render beside the GUI thread: enough to render a
// window's pictures side by side on a desktop's cores.
inline constexpr std::size_t kRenderThreads = 3;

class PictureRenderer {
 public:
  // Renders on renderThreads kept threads beside this one; more are
  // started for other work (the quiz's picture files, each on a thread of
  // its own). With none, everything is done on this thread. Made and ended on the
  // GUI thread, within the application's life; the newest one alive is
  // the current one.
  explicit PictureRenderer(std::size_t renderThreads = kRenderThreads);
  ~PictureRenderer();
  PictureRenderer(const PictureRenderer&) = delete;
  PictureRenderer& operator=(const PictureRenderer&) = delete;

  // The running program's; the program stops when there is none or this is
  // not its thread.
  static PictureRenderer& current();

  // The picture of that id at a size in logical pixels, rendered once at
  // the device pixel ratio and kept; a null image when the id is not there.
  QImage image(std::string_view id, QSize size, double devicePixelRatio = 1.0);

  // Renders and keeps those of the pictures not kept yet, side by side on
  // the kept threads: a window's pictures are most of the time it takes to
  // open. Those that show a window's miniature are rendered on this thread.
  // Those that mayWait (a window behind the one in front) are held for the
  // threads, to be ready when first painted: the window in front is not
  // kept waiting for them, nor shares the cores with them before it has
  // painted. Without threads, all are rendered here at once.
  void render(const std::vector<WantedPicture>& wanted, double devicePixelRatio = 1.0, bool mayWait = false);
  // The same for what a batch asked, at once.
  void renderNow(const std::vector<RenderRequest>& requests);

  // The pictures held are handed to the threads only once a window has
  // painted, or one of them is wanted: now, or on the next turn of the
  // event loop.
  void releaseHeld();
  void releaseHeldSoon();
  std::size_t held() const { return held_.size(); }

  // While one lives, render only takes note; all that was asked is rendered
  // together when it is closed or goes, so that the pictures of several
  // windows mirrored at once share the threads.
  class Batch {
   public:
    explicit Batch(PictureRenderer& renderer);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Takes no more note and hands what was asked to the caller, to render
    // with renderNow; nothing for a batch opened within another.
    std::vector<RenderRequest> close();

   private:
    PictureRenderer* renderer_;
    bool outer_;
    bool open_ = true;
  };

  // The miniatures of windows the pictures show, kept for the run.
  const WindowShots& windowShots() const { return shots_; }
  void keepWindowShot(const std::string& window, const std::string& via, QImage shot);
  // Pictures rendered meanwhile show none of them (a miniature being taken
  // holds no miniatures of its own).
  void showWindowShots(bool shown) { shotsShown_ = shown; }

  // Drops every picture kept and held; those no thread has taken yet are
  // dropped unrendered. The miniatures stay.
  void clear();

  WorkThreads& threads() { return threads_; }

  // For tests: from now on every render of the picture of that id fails, as
  // a damaged one's would; none when it is empty. How many renders have
  // failed so.
  static void failRendersOf(std::string_view id);
  static std::size_t failedRenders();

  struct Job;

 private:
  std::shared_ptr<Job> jobFor(const RenderRequest& r);

  PictureRenderer* outer_;
  std::thread::id owner_;
  WorkThreads threads_;
  std::size_t renderThreads_;
  ImageCache cache_;
  // Pictures asked for without waiting, on the threads or done, moved into
  // the cache when first wanted.
  std::unordered_map<std::string, std::shared_ptr<Job>> coming_;
  // Those of them not yet handed to the threads: the window in front is
  // painted first, with the cores and the font database to itself.
  std::vector<std::shared_ptr<Job>> held_;
  bool releaseAsked_ = false;
  bool batchOpen_ = false;
  std::vector<RenderRequest> batched_;
  WindowShots shots_;
  bool shotsShown_ = true;
  std::shared_ptr<bool> alive_;
};

// The current renderer's picture (PictureRenderer::image).
QImage pictureImage(std::string_view id, QSize size, double devicePixelRatio = 1.0);

}  // namespace desktop
