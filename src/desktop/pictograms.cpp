// The pictograms of pictures: the vendored SVG icons compiled into the
// program, read once and drawn tinted at the device's resolution.
#include "desktop/pictograms.h"

#include <QCoreApplication>
#include <QFile>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "desktop/colours.h"

namespace desktop {

namespace {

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

}  // namespace

void paintIcon(QPainter& p, const pictures::Icon& icon) {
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

}  // namespace desktop
