#include "desktop/picture_painter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLinearGradient>
#include <QList>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QTimer>
#include <QTextLayout>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <cmath>
#include <exception>
#include <future>
#include <iostream>
#include <list>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "all_pictures.h"
#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/svg_path.h"

namespace desktop {

namespace {

using namespace pictures;

QRectF rectOf(const Box& b) { return QRectF(b.x, b.y, b.w, b.h); }

QBrush brushOf(const Fill& f, const QRectF& box) {
  const QColor from = qColour(f.from);
  if (!f.to || f.direction == Fill::Direction::None) return QBrush(from);
  const QColor to = qColour(*f.to);
  switch (f.direction) {
    case Fill::Direction::Radial: {
      QRadialGradient g(box.center(), std::max(box.width(), box.height()) / 2);
      g.setColorAt(0, from);
      g.setColorAt(1, to);
      return QBrush(g);
    }
    case Fill::Direction::Right: {
      QLinearGradient g(box.topLeft(), box.topRight());
      g.setColorAt(0, from);
      g.setColorAt(1, to);
      return QBrush(g);
    }
    case Fill::Direction::DownRight: {
      QLinearGradient g(box.topLeft(), box.bottomRight());
      g.setColorAt(0, from);
      g.setColorAt(1, to);
      return QBrush(g);
    }
    case Fill::Direction::Down:
    case Fill::Direction::None: break;
  }
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  return QBrush(g);
}

QPen penOf(const std::optional<Stroke>& s) {
  if (!s || s->width <= 0) return Qt::NoPen;
  QPen pen(qColour(s->colour), s->width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// Fill, then stroke, one shape.
template <class DrawFn>
void fillAndStroke(QPainter& p, const std::optional<Fill>& fill, const std::optional<Stroke>& stroke,
                   const QRectF& box, DrawFn draw) {
  if (fill) {
    p.save();
    p.setOpacity(p.opacity() * std::clamp(fill->opacity, 0.0, 1.0));
    p.setPen(Qt::NoPen);
    p.setBrush(brushOf(*fill, box));
    draw();
    p.restore();
  }
  if (stroke && stroke->width > 0) {
    p.save();
    p.setPen(penOf(stroke));
    p.setBrush(Qt::NoBrush);
    draw();
    p.restore();
  }
}

// A pictogram, read once from the resources compiled into the program and
// kept for the run; its renderer draws for one thread at a time.
struct Pictogram {
  std::mutex drawing;
  bool read = false;
  std::unique_ptr<QSvgRenderer> renderer;  // null when there is no such icon
};

// Held while the pictogram is used; the first user reads it.
std::unique_lock<std::mutex> usePictogram(const std::string& name, QSvgRenderer*& renderer) {
  static std::mutex guard;
  static std::unordered_map<std::string, std::unique_ptr<Pictogram>> all;
  Pictogram* icon = nullptr;
  {
    const std::lock_guard lock(guard);
    auto& slot = all[name];
    if (!slot) slot = std::make_unique<Pictogram>();
    icon = slot.get();
  }
  std::unique_lock lock(icon->drawing);
  if (!icon->read) {
    icon->read = true;
    const QString file = QStringLiteral(":/icons/") + QString::fromStdString(name) + QStringLiteral(".svg");
    if (QFile::exists(file)) icon->renderer = std::make_unique<QSvgRenderer>(file);
    if (icon->renderer && !icon->renderer->isValid()) icon->renderer.reset();
    // Read on a rendering thread, kept by the application's.
    if (icon->renderer && QCoreApplication::instance())
      icon->renderer->moveToThread(QCoreApplication::instance()->thread());
  }
  renderer = icon->renderer.get();
  return lock;
}

void paintIcon(QPainter& p, const Icon& icon) {
  if (icon.box.w <= 0 || icon.box.h <= 0) return;
  QSvgRenderer* r = nullptr;
  std::unique_lock inUse = usePictogram(icon.name, r);
  if (!r) return;
  QSizeF natural = r->viewBoxF().size();
  if (natural.isEmpty()) natural = QSizeF(r->defaultSize());
  if (natural.isEmpty()) return;
  const double fit = std::min(icon.box.w / natural.width(), icon.box.h / natural.height());
  const QSizeF size = natural * fit;
  const QRectF target(icon.box.x + (icon.box.w - size.width()) / 2, icon.box.y + (icon.box.h - size.height()) / 2,
                      size.width(), size.height());
  // Rendered at the device's resolution, then tinted: the icons are black
  // on a transparent ground.
  const QTransform& t = p.worldTransform();
  const double sx = std::hypot(t.m11(), t.m12());
  const double sy = std::hypot(t.m21(), t.m22());
  const int w = std::clamp(static_cast<int>(std::ceil(size.width() * sx)), 1, 4096);
  const int h = std::clamp(static_cast<int>(std::ceil(size.height() * sy)), 1, 4096);
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter ip(&img);
    ip.setRenderHint(QPainter::Antialiasing);
    r->render(&ip, QRectF(0, 0, w, h));
    ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
    ip.fillRect(QRect(0, 0, w, h), qColour(icon.colour));
  }
  inUse.unlock();
  p.save();
  p.setOpacity(p.opacity() * std::clamp(icon.opacity, 0.0, 1.0));
  if (icon.rotation != 0) {
    const QPointF c = target.center();
    p.translate(c);
    p.rotate(icon.rotation);
    p.translate(-c);
  }
  p.drawImage(target, img);
  p.restore();
}

void paintPath(QPainter& p, const Path& e) {
  if (e.viewBox.w <= 0 || e.viewBox.h <= 0) return;
  QTransform t;
  t.translate(e.box.x, e.box.y);
  t.scale(e.box.w / e.viewBox.w, e.box.h / e.viewBox.h);
  t.translate(-e.viewBox.x, -e.viewBox.y);
  const QPainterPath path = t.map(parseSvgPath(e.data));
  fillAndStroke(p, e.fill, e.stroke, rectOf(e.box), [&] { p.drawPath(path); });
}

void paintChecker(QPainter& p, const Checker& c) {
  if (c.cell <= 0) return;
  p.save();
  p.setClipRect(rectOf(c.box), Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  const QColor a = qColour(c.a), b = qColour(c.b);
  const int cols = static_cast<int>(std::ceil(c.box.w / c.cell));
  const int rows = static_cast<int>(std::ceil(c.box.h / c.cell));
  for (int row = 0; row < rows && row < 2000; ++row)
    for (int col = 0; col < cols && col < 2000; ++col)
      p.fillRect(QRectF(c.box.x + col * c.cell, c.box.y + row * c.cell, c.cell, c.cell), (row + col) % 2 ? b : a);
  p.restore();
}

// The layout device for picture text: 96 dots per inch, whatever the screen.
QPaintDevice& textDevice() {
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);  // 96 dpi
    img.setDotsPerMeterY(3780);
    return img;
  }();
  return device;
}

// A text block laid out with its fonts at their own sizes.
struct BlockLayout {
  std::vector<std::unique_ptr<QTextLayout>> paragraphs;
  double height = 0;
  double widest = 0;
};

Qt::Alignment qtAlign(HAlign a) {
  switch (a) {
    case HAlign::Centre: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    case HAlign::Left: break;
  }
  return Qt::AlignLeft;
}

// Lines are width long: a block shrunk to fit is laid out on longer lines
// and drawn scaled down, so that its fonts are loaded at one size only.
BlockLayout layoutBlock(const TextBlock& block, double width) {
  BlockLayout out;
  double y = 0;
  for (const Paragraph& para : block.paragraphs) {
    y += para.spaceBefore;
    QString text;
    QList<QTextLayout::FormatRange> formats;
    std::vector<std::pair<int, double>> sizes;  // start of each span, its size
    for (const Span& s : para.spans) {
      QString chunk = QString::fromStdString(s.text);
      chunk.replace(QLatin1Char('\n'), QChar::LineSeparator);
      QTextLayout::FormatRange fr;
      fr.start = static_cast<int>(text.size());
      fr.length = static_cast<int>(chunk.size());
      fr.format.setFont(qtFont(s.style));
      fr.format.setForeground(qColour(s.style.colour));
      formats.append(fr);
      sizes.emplace_back(fr.start, s.style.size);
      text += chunk;
    }
    const QFont base = para.spans.empty() ? qtFont(TextStyle{}) : qtFont(para.spans.front().style);
    auto layout = std::make_unique<QTextLayout>(text, base, &textDevice());
    layout->setFormats(formats);
    QTextOption option(qtAlign(para.align));
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    double emptyLine = para.spans.empty() ? TextStyle{}.size : para.spans.front().style.size;
    bool anyLine = false;
    while (true) {
      QTextLine line = layout->createLine();
      if (!line.isValid()) break;
      anyLine = true;
      line.setLineWidth(width);
      // The line is as tall as its largest letters allow, the natural line
      // centred in it.
      double largest = 0;
      const int from = line.textStart(), to = from + std::max(1, line.textLength());
      for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int start = sizes[i].first;
        const int end = i + 1 < sizes.size() ? sizes[i + 1].first : static_cast<int>(text.size());
        if (start < to && end > from) largest = std::max(largest, sizes[i].second);
      }
      if (largest <= 0) largest = emptyLine;
      const double lineHeight = std::max(line.height(), para.lineHeight * largest);
      line.setPosition(QPointF(0, y + (lineHeight - line.height()) / 2));
      out.widest = std::max(out.widest, line.naturalTextWidth());
      y += lineHeight;
    }
    layout->endLayout();
    if (!anyLine || text.isEmpty()) y += anyLine ? 0 : para.lineHeight * emptyLine;
    out.paragraphs.push_back(std::move(layout));
  }
  out.height = y;
  return out;
}

void paintText(QPainter& p, const TextBlock& block) {
  if (block.box.w <= 0 || block.paragraphs.empty()) return;
  const auto fits = [&](const BlockLayout& l, double scale) {
    return l.height * scale <= block.box.h + 0.5 && l.widest * scale <= block.box.w + 0.5;
  };
  double scale = 1.0;
  BlockLayout layout = layoutBlock(block, block.box.w);
  if (block.shrinkToFit && !fits(layout, 1.0)) {
    // Scaled down evenly: the largest scale at which the text fits.
    double lo = 0.05, hi = 1.0;
    BlockLayout best = layoutBlock(block, block.box.w / lo);
    for (int i = 0; i < 12; ++i) {
      const double mid = (lo + hi) / 2;
      BlockLayout l = layoutBlock(block, block.box.w / mid);
      if (fits(l, mid)) {
        lo = mid;
        best = std::move(l);
      } else {
        hi = mid;
      }
    }
    layout = std::move(best);
    scale = lo;
  }
  double top = block.box.y;
  switch (block.valign) {
    case VAlign::Middle: top += (block.box.h - layout.height * scale) / 2; break;
    case VAlign::Bottom: top += block.box.h - layout.height * scale; break;
    case VAlign::Top: break;
  }
  p.save();
  p.translate(block.box.x, top);
  p.scale(scale, scale);
  for (const auto& l : layout.paragraphs) l->draw(&p, QPointF(0, 0));
  p.restore();
}

int& nesting() {
  thread_local int depth = 0;
  return depth;
}

void paintElement(QPainter& p, const Element& element);

void paintElements(QPainter& p, const Picture& pic) {
  p.fillRect(QRectF(0, 0, pic.width, pic.height), qColour(pic.ground));
  for (const Element& e : pic.elements) paintElement(p, e);
}

void paintElement(QPainter& p, const Element& element) {
  std::visit(
      [&](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, Rectangle>) {
          const QRectF r = rectOf(e.box);
          fillAndStroke(p, e.fill, e.stroke, r, [&] {
            if (e.radius > 0) p.drawRoundedRect(r, e.radius, e.radius);
            else p.drawRect(r);
          });
        } else if constexpr (std::is_same_v<T, Ellipse>) {
          const QRectF r = rectOf(e.box);
          fillAndStroke(p, e.fill, e.stroke, r, [&] { p.drawEllipse(r); });
        } else if constexpr (std::is_same_v<T, Polygon>) {
          QPolygonF poly;
          for (const Point& pt : e.points) poly << QPointF(pt.x, pt.y);
          fillAndStroke(p, e.fill, e.stroke, poly.boundingRect(), [&] { p.drawPolygon(poly); });
        } else if constexpr (std::is_same_v<T, Line>) {
          p.save();
          p.setPen(penOf(e.stroke));
          p.drawLine(QPointF(e.from.x, e.from.y), QPointF(e.to.x, e.to.y));
          p.restore();
        } else if constexpr (std::is_same_v<T, Path>) {
          paintPath(p, e);
        } else if constexpr (std::is_same_v<T, Icon>) {
          paintIcon(p, e);
        } else if constexpr (std::is_same_v<T, Checker>) {
          paintChecker(p, e);
        } else if constexpr (std::is_same_v<T, TextBlock>) {
          paintText(p, e);
        } else if constexpr (std::is_same_v<T, Nested>) {
          // A picture that holds itself, at any depth, stops there.
          if (nesting() >= 8) return;
          if (const Picture* inner = catalogue().find(e.picture)) {
            ++nesting();
            paintPicture(p, *inner, rectOf(e.box));
            --nesting();
          }
        } else if constexpr (std::is_same_v<T, WindowShot>) {
          const QImage shot = windowMiniature(e.window, e.via);
          if (shot.isNull()) return;
          p.save();
          p.setRenderHint(QPainter::SmoothPixmapTransform);
          p.drawImage(rectOf(e.box), shot);
          p.restore();
        }
      },
      element);
}

// Rendered pictures by id and device size, the least recently used dropped
// first once they hold more than the budget.
class ImageCache {
 public:
  QImage* find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }
  void put(const std::string& key, QImage img) {
    bytes_ += img.sizeInBytes();
    order_.emplace_front(key, std::move(img));
    index_[key] = order_.begin();
    while (bytes_ > kBudget && order_.size() > 1) {
      bytes_ -= order_.back().second.sizeInBytes();
      index_.erase(order_.back().first);
      order_.pop_back();
    }
  }
  void clear() {
    order_.clear();
    index_.clear();
    bytes_ = 0;
  }

 private:
  static constexpr qsizetype kBudget = qsizetype{384} * 1024 * 1024;
  std::list<std::pair<std::string, QImage>> order_;
  std::unordered_map<std::string, std::list<std::pair<std::string, QImage>>::iterator> index_;
  qsizetype bytes_ = 0;
};

ImageCache& imageCache() {
  static ImageCache cache;
  return cache;
}

}  // namespace

void paintPicture(QPainter& p, const Picture& picture, const QRectF& target) {
  if (picture.width <= 0 || picture.height <= 0 || target.isEmpty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(target.topLeft());
  p.scale(target.width() / picture.width, target.height() / picture.height);
  p.setClipRect(QRectF(0, 0, picture.width, picture.height), Qt::IntersectClip);
  paintElements(p, picture);
  p.restore();
}

namespace {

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

// The test hook's picture, whose renders fail, and how many have.
std::atomic<const Picture*> failing{nullptr};
std::atomic<std::size_t> failures{0};

QImage render(const Picture& pic, QSize device, double dpr) {
  if (&pic == failing.load()) {
    failures.fetch_add(1);
    throw std::runtime_error("guasto voluto da una prova");
  }
  QImage img(device, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    paintPicture(p, pic, QRectF(0, 0, device.width(), device.height()));
  }
  img.setDevicePixelRatio(dpr);
  return img;
}

// Enough to render a window's pictures side by side on a desktop's cores.
constexpr std::size_t kRenderThreads = 4;

// A miniature is taken by opening a window, which only the GUI thread may.
bool showsAWindow(const Picture& pic, int depth = 0) {
  if (depth >= 8) return false;
  for (const Element& e : pic.elements) {
    if (std::holds_alternative<WindowShot>(e)) return true;
    if (const auto* nested = std::get_if<Nested>(&e)) {
      const Picture* inner = catalogue().find(nested->picture);
      if (inner && showsAWindow(*inner, depth + 1)) return true;
    }
  }
  return false;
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

// One picture to render at one device size; taken by whichever thread
// comes first.
struct Job {
  std::string key;
  const Picture* picture = nullptr;
  QSize device;
  double dpr = 1;
  QImage image;
  std::atomic<bool> taken{false};
  std::mutex mutex;
  std::condition_variable ready;
  bool done = false;

  // Renders the picture unless another thread has taken it. A render that
  // fails leaves the job done all the same, with the stand-in, and passes
  // the failure on.
  void take() {
    if (taken.exchange(true)) return;
    QImage img;
    std::exception_ptr failure;
    try {
      img = render(*picture, device, dpr);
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
  void takeOrTell() noexcept {
    try {
      take();
    } catch (...) {
      tellFailed(*picture, std::current_exception());
    }
  }
  QImage wait() {
    takeOrTell();
    std::unique_lock lock(mutex);
    ready.wait(lock, [this] { return done; });
    return image;
  }
};

}  // namespace

// The threads of a PictureThreads: each renders the next job left, in the
// order asked.
class RenderThreads {
 public:
  explicit RenderThreads(std::size_t count) {
    for (std::size_t t = 0; t < count; ++t) {
      try {
        threads_.emplace_back([this] { serve(); });
      } catch (const std::system_error&) {
        break;  // no thread to spare: fewer, then
      }
    }
  }
  ~RenderThreads() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      queue_.clear();  // whoever wants one of them renders it itself
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  RenderThreads(const RenderThreads&) = delete;
  RenderThreads& operator=(const RenderThreads&) = delete;

  static RenderThreads*& current() {
    static RenderThreads* pool = nullptr;
    return pool;
  }

  void post(const std::vector<std::shared_ptr<Job>>& jobs) {
    {
      const std::lock_guard lock(mutex_);
      queue_.insert(queue_.end(), jobs.begin(), jobs.end());
    }
    wake_.notify_all();
  }

 private:
  void serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      const std::shared_ptr<Job> job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      job->takeOrTell();
      lock.lock();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
};

namespace {

// Pictures asked for without waiting, on the threads or done: the GUI
// thread's, moved into the cache when first wanted.
std::unordered_map<std::string, std::shared_ptr<Job>>& coming() {
  static std::unordered_map<std::string, std::shared_ptr<Job>> all;
  return all;
}

// Those of them not yet handed to the threads: the window in front is
// painted first, with the cores and the font database to itself.
std::vector<std::shared_ptr<Job>>& held() {
  static std::vector<std::shared_ptr<Job>> all;
  return all;
}

bool& releaseAsked() {
  static bool asked = false;
  return asked;
}

}  // namespace

void renderHeldPictures() {
  releaseAsked() = false;
  if (held().empty()) return;
  if (RenderThreads* pool = RenderThreads::current()) pool->post(held());
  held().clear();  // without threads, each is rendered when wanted
}

std::size_t heldPictures() { return held().size(); }

void renderHeldPicturesSoon() {
  if (held().empty() || releaseAsked() || !QCoreApplication::instance()) return;
  releaseAsked() = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] { renderHeldPictures(); });
}

QImage pictureImage(std::string_view id, QSize size, double devicePixelRatio) {
  if (id.empty() || size.isEmpty()) return {};
  const Picture* pic = catalogue().find(id);
  if (!pic) return {};
  const double dpr = std::max(1.0, devicePixelRatio);
  const auto device = deviceSize(size, dpr);
  if (!device) return {};
  const std::string key = cacheKey(id, *device);
  if (QImage* hit = imageCache().find(key)) return *hit;
  QImage img;
  if (const auto it = coming().find(key); it != coming().end()) {
    // The threads take on the others while this one is rendered here.
    renderHeldPictures();
    img = it->second->wait();
    coming().erase(it);
  } else {
    img = render(*pic, *device, dpr);
  }
  imageCache().put(key, img);
  return img;
}

namespace {

struct Wanted {
  std::string id;
  QSize size;
  double dpr;
  bool mayWait;
};

// What an open batch has been asked for.
struct Batch {
  bool open = false;
  std::vector<Wanted> wanted;
};

Batch& batch() {
  static Batch b;
  return b;
}

void renderNow(const std::vector<Wanted>& wanted) {
  std::vector<std::shared_ptr<Job>> jobs, later, here;
  std::unordered_set<std::string> seen;
  RenderThreads* pool = RenderThreads::current();
  for (const auto& [id, size, wantedDpr, mayWait] : wanted) {
    const double dpr = std::max(1.0, wantedDpr);
    if (id.empty() || size.isEmpty()) continue;
    const Picture* pic = catalogue().find(id);
    const auto device = deviceSize(size, dpr);
    if (!pic || !device) continue;
    std::string key = cacheKey(id, *device);
    if (imageCache().find(key) || coming().contains(key) || !seen.insert(key).second) continue;
    auto job = std::make_shared<Job>();
    job->key = std::move(key);
    job->picture = pic;
    job->device = *device;
    job->dpr = dpr;
    (showsAWindow(*pic) ? here : mayWait && pool ? later : jobs).push_back(std::move(job));
  }
  // Those wanted now go first; this thread takes its share of them.
  if (pool) {
    pool->post(jobs);
    held().insert(held().end(), later.begin(), later.end());
    for (auto& j : jobs) j->takeOrTell();
  } else {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
      for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i]->take();
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min({jobs.size(), kRenderThreads, cores});
    std::vector<std::future<void>> apart;
    for (std::size_t t = 1; t < threads; ++t) {
      try {
        apart.push_back(std::async(std::launch::async, work));
      } catch (const std::system_error&) {
        break;  // no thread to spare: fewer, then
      }
    }
    work();
    for (auto& f : apart) f.get();
  }
  for (auto& j : later) coming().emplace(j->key, j);
  for (auto& j : here) j->take();
  for (auto* list : {&jobs, &here})
    for (auto& j : *list) imageCache().put(j->key, j->wait());
}

}  // namespace

void renderPictures(const std::vector<std::pair<std::string, QSize>>& wanted, double devicePixelRatio,
                    bool mayWait) {
  std::vector<Wanted> now;
  std::vector<Wanted>& into = batch().open ? batch().wanted : now;
  for (const auto& [id, size] : wanted) into.push_back({id, size, devicePixelRatio, mayWait});
  if (!batch().open) renderNow(now);
}

PictureBatch::PictureBatch() : outer_(!batch().open) { batch().open = true; }

PictureBatch::~PictureBatch() {
  if (!outer_) return;
  // Closed first: a miniature taken while rendering opens its window here.
  batch().open = false;
  renderNow(std::exchange(batch().wanted, {}));
}

PictureThreads::PictureThreads() : threads_(std::make_unique<RenderThreads>(kRenderThreads - 1)) {
  if (!RenderThreads::current()) RenderThreads::current() = threads_.get();
}

PictureThreads::~PictureThreads() {
  if (RenderThreads::current() != threads_.get()) return;
  RenderThreads::current() = nullptr;
  threads_.reset();
}

void failRendersOf(std::string_view id) { failing.store(id.empty() ? nullptr : catalogue().find(id)); }

std::size_t failedRenders() { return failures.load(); }

std::optional<QSize> naturalSize(std::string_view id) {
  const Picture* pic = catalogue().find(id);
  if (!pic) return std::nullopt;
  return QSize(pic->width, pic->height);
}

void clearPictureCache() {
  // Those no thread has taken yet are dropped unrendered.
  held().clear();
  releaseAsked() = false;
  for (auto& [key, job] : coming())
    if (job->taken.exchange(true)) job->wait();
  coming().clear();
  imageCache().clear();
}

}  // namespace desktop
