// The program's renderer: the jobs of pictures to render, who renders them
// (the kept threads, or the GUI thread when it wants one now), and the
// cache they go to.
#include "desktop/picture_renderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "all_pictures.h"
#include "desktop/colours.h"

namespace desktop {

namespace {

using pictures::catalogue;
using pictures::Picture;

PictureRenderer* currentRenderer = nullptr;

// Threads kept at most: beside the renderers, one for each picture file of
// a load decoded side by side.
constexpr std::size_t kMostWorkThreads = 64;

// The picture's size in device pixels; nothing when it is too large to keep.
std::optional<QSize> deviceSize(QSize size, double dpr) {
  const QSize device(std::max(1, static_cast<int>(std::lround(size.width() * dpr))),
                     std::max(1, static_cast<int>(std::lround(size.height() * dpr))));
  if (device.width() > 8192 || device.height() > 8192) return std::nullopt;
  return device;
}

std::string cacheKey(std::string_view id, QSize device) {
  return std::string(id) + '@' + std::to_string(device.width()) + 'x' + std::to_string(device.height());
}

qsizetype imageBytes(QSize device) { return qsizetype{device.width()} * device.height() * 4; }

// The test hook's picture, whose renders fail, and how many have.
std::atomic<const Picture*> failing{nullptr};
std::atomic<std::size_t> failures{0};

QImage renderPicture(const Picture& pic, QSize device, double dpr, const WindowShots* shots) {
  if (&pic == failing.load()) {
    failures.fetch_add(1);
    throw std::runtime_error("guasto voluto da una prova");
  }
  QImage img(device, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    paintPicture(p, pic, QRectF(0, 0, device.width(), device.height()), shots);
  }
  img.setDevicePixelRatio(dpr);
  return img;
}

// What a picture that could not be rendered shows: the plain light grey of
// a window's missing picture.
QImage standIn(QSize device, double dpr) {
  QImage img(device, QImage::Format_ARGB32_Premultiplied);
  img.fill(qColour(0x00E8E8E8));
  img.setDevicePixelRatio(dpr);
  return img;
}

// Said once for each picture, on the error output; nothing more when even
// that fails.
void tellFailed(const Picture& pic, const std::exception_ptr& failure) noexcept {
  try {
    std::string cause = "errore sconosciuto";
    try {
      std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
      cause = "memoria insufficiente";
    } catch (const std::exception& e) {
      cause = e.what();
    } catch (...) {
    }
    static std::mutex mutex;
    static std::unordered_set<std::string> told;
    const std::lock_guard lock(mutex);
    if (!told.insert(pic.id).second) return;
    std::cerr << "girolandia: l'immagine \"" << pic.id << "\" non si può disegnare: " << cause
              << "; al suo posto un riquadro grigio\n";
  } catch (...) {
  }
}

}  // namespace

// One picture to render at one device size; rendered by whichever thread
// claims it first.
struct PictureRenderer::Job {
  std::string key;
  const Picture* picture = nullptr;
  QSize device;
  double dpr = 1;
  const WindowShots* shots = nullptr;  // only for a job of the GUI thread
  std::atomic<bool> claimed{false};
  std::mutex mutex;
  std::condition_variable ready;
  bool done = false;
  QImage image;

  bool claim() { return !claimed.exchange(true); }

  // Renders the picture unless another thread has claimed it. A render
  // that fails leaves the job done all the same, with the stand-in, and
  // passes the failure on.
  void renderUnlessClaimed() {
    if (!claim()) return;
    QImage img;
    std::exception_ptr failure;
    try {
      img = renderPicture(*picture, device, dpr, shots);
    } catch (...) {
      failure = std::current_exception();
      img = standIn(device, dpr);
    }
    {
      const std::lock_guard lock(mutex);
      image = std::move(img);
      done = true;
    }
    ready.notify_all();
    if (failure) std::rethrow_exception(failure);
  }
  // The same, the failure told instead: the stand-in shows.
  void renderUnlessClaimedOrTell() noexcept {
    try {
      renderUnlessClaimed();
    } catch (...) {
      tellFailed(*picture, std::current_exception());
    }
  }
  // Done by the thread that claimed it.
  QImage awaitImage() {
    std::unique_lock lock(mutex);
    ready.wait(lock, [this] { return done; });
    return image;
  }
  // Rendered here unless a thread has it; then, as often as asked, its
  // image.
  QImage renderOrAwait() {
    renderUnlessClaimedOrTell();
    return awaitImage();
  }
};

PictureRenderer::PictureRenderer(std::size_t renderThreads)
    : outer_(currentRenderer),
      owner_(std::this_thread::get_id()),
      threads_(renderThreads, renderThreads == 0 ? 0 : kMostWorkThreads),
      renderThreads_(renderThreads),
      alive_(std::make_shared<bool>(true)) {
  currentRenderer = this;
}

PictureRenderer::~PictureRenderer() {
  currentRenderer = outer_;
  // Those no thread has claimed are dropped; the threads finish theirs.
}

PictureRenderer& PictureRenderer::current() {
  PictureRenderer* r = currentRenderer;
  if (!r || r->owner_ != std::this_thread::get_id()) {
    std::fputs(r ? "girolandia: le immagini si disegnano solo dal filo della finestra\n"
                 : "girolandia: nessun disegnatore di immagini\n",
               stderr);
    std::abort();
  }
  return *r;
}

QImage PictureRenderer::image(std::string_view id, QSize size, double devicePixelRatio) {
  if (id.empty() || size.isEmpty()) return {};
  const Picture* pic = catalogue().find(id);
  if (!pic) return {};
  const double dpr = std::max(1.0, devicePixelRatio);
  const auto device = deviceSize(size, dpr);
  if (!device) return {};
  const std::string key = cacheKey(id, *device);
  if (QImage* hit = cache_.find(key)) return *hit;
  QImage img;
  if (const auto it = coming_.find(key); it != coming_.end()) {
    // The threads take on the others while this one is rendered here.
    releaseHeld();
    img = it->second->renderOrAwait();
    coming_.erase(it);
    cache_.arrived(imageBytes(*device));
  } else {
    img = renderPicture(*pic, *device, dpr, shotsShown_ ? &shots_ : nullptr);
  }
  cache_.put(key, img);
  return img;
}

void PictureRenderer::releaseHeld() {
  releaseAsked_ = false;
  if (held_.empty()) return;
  std::vector<WorkThreads::Task> tasks;
  for (const auto& job : held_) tasks.push_back([job] { job->renderUnlessClaimedOrTell(); });
  threads_.post(std::move(tasks), renderThreads_);
  held_.clear();
}

void PictureRenderer::releaseHeldSoon() {
  if (held_.empty() || releaseAsked_ || !QCoreApplication::instance()) return;
  releaseAsked_ = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) releaseHeld();
  });
}

void PictureRenderer::render(const std::vector<WantedPicture>& wanted, double devicePixelRatio, bool mayWait) {
  std::vector<RenderRequest> now;
  std::vector<RenderRequest>& into = batchOpen_ ? batched_ : now;
  for (const auto& [id, size] : wanted) into.push_back({id, size, devicePixelRatio, mayWait});
  if (!batchOpen_) renderNow(now);
}

std::shared_ptr<PictureRenderer::Job> PictureRenderer::jobFor(const RenderRequest& r) {
  const double dpr = std::max(1.0, r.devicePixelRatio);
  if (r.id.empty() || r.size.isEmpty()) return nullptr;
  const Picture* pic = catalogue().find(r.id);
  const auto device = deviceSize(r.size, dpr);
  if (!pic || !device) return nullptr;
  std::string key = cacheKey(r.id, *device);
  if (cache_.find(key) || coming_.contains(key)) return nullptr;
  auto job = std::make_shared<Job>();
  job->key = std::move(key);
  job->picture = pic;
  job->device = *device;
  job->dpr = dpr;
  return job;
}

void PictureRenderer::renderNow(const std::vector<RenderRequest>& requests) {
  std::vector<std::shared_ptr<Job>> now, later, windows;
  std::unordered_set<std::string> seen;
  const bool threads = threads_.started() > 0;
  for (const RenderRequest& r : requests) {
    std::shared_ptr<Job> job = jobFor(r);
    if (!job || !seen.insert(job->key).second) continue;
    // A miniature is the GUI thread's to read.
    if (!windowsShownBy(*job->picture).empty()) {
      job->shots = shotsShown_ ? &shots_ : nullptr;
      windows.push_back(std::move(job));
    } else {
      (r.mayWait && threads ? later : now).push_back(std::move(job));
    }
  }
  // Those wanted now go to the threads, after any handed to them before;
  // this thread renders its share of them. Those that may wait are held.
  if (threads) {
    std::vector<WorkThreads::Task> tasks;
    for (const auto& job : now) tasks.push_back([job] { job->renderUnlessClaimedOrTell(); });
    threads_.post(std::move(tasks), renderThreads_);
    held_.insert(held_.end(), later.begin(), later.end());
    for (const auto& j : now) j->renderUnlessClaimedOrTell();
  } else {
    // One after the other here; a failure is passed on to the one who
    // asked, and nothing of it is kept.
    for (const auto& j : now) j->renderUnlessClaimed();
  }
  for (const auto& j : later) {
    cache_.expect(imageBytes(j->device));
    coming_.emplace(j->key, j);
  }
  for (const auto& j : windows) j->renderUnlessClaimed();
  for (const auto* list : {&now, &windows})
    for (const auto& j : *list) cache_.put(j->key, j->awaitImage());
}

PictureRenderer::Batch::Batch(PictureRenderer& renderer) : renderer_(&renderer), outer_(!renderer.batchOpen_) {
  renderer.batchOpen_ = true;
}

std::vector<RenderRequest> PictureRenderer::Batch::close() {
  if (!open_ || !outer_) return {};
  open_ = false;
  renderer_->batchOpen_ = false;
  return std::exchange(renderer_->batched_, {});
}

PictureRenderer::Batch::~Batch() {
  if (open_ && outer_) renderer_->renderNow(close());
}

void PictureRenderer::keepWindowShot(const std::string& window, const std::string& via, QImage shot) {
  shots_.insert_or_assign({window, via}, std::move(shot));
}

void PictureRenderer::clear() {
  held_.clear();
  releaseAsked_ = false;
  for (auto& [key, job] : coming_)
    if (!job->claim()) (void)job->awaitImage();
  coming_.clear();
  cache_.clear();
}

void PictureRenderer::failRendersOf(std::string_view id) {
  failing.store(id.empty() ? nullptr : catalogue().find(id));
}

std::size_t PictureRenderer::failedRenders() { return failures.load(); }

QImage pictureImage(std::string_view id, QSize size, double devicePixelRatio) {
  return PictureRenderer::current().image(id, size, devicePixelRatio);
}

}  // namespace desktop
