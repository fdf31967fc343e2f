// The elements of a picture, in order: shapes, paths, pictograms, text,
// nested pictures and the miniatures of windows.
#include "desktop/picture_painter.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>
#include <vector>

#include "all_pictures.h"
#include "desktop/colours.h"
#include "desktop/pictograms.h"
#include "desktop/picture_text.h"
#include "desktop/svg_path.h"

namespace desktop {

namespace {

using namespace pictures;

// Draws a catalogue picture by walking its elements. paintPicture enters through paintInto, which
// maps the picture's own units onto the target; paintElements then fills the ground and hands the
// elements in order to paintElement, which picks the drawing code by kind. A nested picture goes
// back through paintInto, so the walk is recursive, and a depth count kept per thread ends it. The
// miniatures travel down as a pointer that may be null. windowsShownBy walks the same tree without
// painting, to list miniatures.
QRectF rectOf(const Box& b) { return QRectF(b.x, b.y, b.w, b.h); }

QBrush brushOf(const Fill& f, const QRectF& box) {
  const QColor from = qColour(f.from);
  // Without a second colour or a direction the fill is plain, so None never reaches the gradient
  // at the end; only Down does.
  if (!f.to || f.direction == Fill::Direction::None) return QBrush(from);
  const QColor to = qColour(*f.to);
  switch (f.direction) {
    case Fill::Direction::Radial: {
      // The radius is half the longer side: in a 100 by 40 box it is 50, so the middle of the top
      // edge, 20 from the centre, is 40% of the way to the second colour.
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
  // Qt draws a pen of width 0 as a hairline one pixel wide, so no width has to mean no pen.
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
    // Multiplied into the painter's opacity, so that one set by the caller still counts. The
    // restore below ends it before the stroke, which the fill's opacity does not fade.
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

void paintPath(QPainter& p, const Path& e) {
  // Guards the divisions by the view box's sides below.
  if (e.viewBox.w <= 0 || e.viewBox.h <= 0) return;
  QTransform t;
  t.translate(e.box.x, e.box.y);
  t.scale(e.box.w / e.viewBox.w, e.box.h / e.viewBox.h);
  // The last transform added acts first on a point. With a view box of 24 by 24 from (4, 4) and a
  // box of 48 by 48 at (10, 10), the point (16, 16) becomes (12, 12), then (24, 24), then (34,
  // 34).
  t.translate(-e.viewBox.x, -e.viewBox.y);
  // The path is mapped, not the painter, so the stroke's width stays in picture units however much
  // the view box is stretched.
  const QPainterPath path = t.map(parseSvgPath(e.data));
  fillAndStroke(p, e.fill, e.stroke, rectOf(e.box), [&] { p.drawPath(path); });
}

void paintChecker(QPainter& p, const Checker& c) {
  if (c.cell <= 0) return;
  p.save();
  // The last column and row may reach past the box: 50 wide with cells of 8 gives 7 columns, 56 in
  // all, and the clip cuts the 6 left over.
  p.setClipRect(rectOf(c.box), Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  const QColor a = qColour(c.a), b = qColour(c.b);
  const int cols = static_cast<int>(std::ceil(c.box.w / c.cell));
  const int rows = static_cast<int>(std::ceil(c.box.h / c.cell));
  // The caps bound the work when cells are tiny; the top left cell takes colour a.
  for (int row = 0; row < rows && row < 2000; ++row)
    for (int col = 0; col < cols && col < 2000; ++col)
      p.fillRect(QRectF(c.box.x + col * c.cell, c.box.y + row * c.cell, c.cell, c.cell), (row + col) % 2 ? b : a);
  p.restore();
}

// Counts the nested pictures open on this thread. It is per thread because pictures can be painted
// on several at once.
int& nesting() {
  thread_local int depth = 0;
  return depth;
}

// Pictures that hold themselves, at any depth, stop there.
constexpr int kDeepest = 8;

void paintElements(QPainter& p, const Picture& pic, const WindowShots* shots);

void paintInto(QPainter& p, const Picture& picture, const QRectF& target, const WindowShots* shots) {
  // Also keeps the divisions for the scale from meeting a zero.
  if (picture.width <= 0 || picture.height <= 0 || target.isEmpty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(target.topLeft());
  // Each axis has its own scale: a 200 by 100 picture in a 400 by 300 target is drawn twice as
  // wide and three times as high. The clip that follows is therefore given in picture units.
  p.scale(target.width() / picture.width, target.height() / picture.height);
  p.setClipRect(QRectF(0, 0, picture.width, picture.height), Qt::IntersectClip);
  paintElements(p, picture, shots);
  p.restore();
}

void paintNested(QPainter& p, const Nested& e, const WindowShots* shots) {
  // The outermost picture is not counted, since only this function raises the depth.
  if (nesting() >= kDeepest) return;
  if (const Picture* inner = catalogue().find(e.picture)) {
    ++nesting();
    paintInto(p, *inner, rectOf(e.box), shots);
    --nesting();
  }
}

void paintWindowShot(QPainter& p, const WindowShot& e, const WindowShots* shots) {
  if (!shots) return;
  const auto it = shots->find({e.window, e.via});
  if (it == shots->end() || it->second.isNull()) return;
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rectOf(e.box), it->second);
  p.restore();
}

// The chain has no final else: an element kind without a branch here compiles and paints nothing.
void paintElement(QPainter& p, const Element& element, const WindowShots* shots) {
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
          // A polygon has no box of its own, so a gradient spans the bounds of its points.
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
          paintNested(p, e, shots);
        } else if constexpr (std::is_same_v<T, WindowShot>) {
          paintWindowShot(p, e, shots);
        }
      },
      element);
}

void paintElements(QPainter& p, const Picture& pic, const WindowShots* shots) {
  // The ground goes first, or it would cover the elements; later elements lie over earlier ones.
  p.fillRect(QRectF(0, 0, pic.width, pic.height), qColour(pic.ground));
  for (const Element& e : pic.elements) paintElement(p, e, shots);
}

// Adds to out in the order the elements are met, going into a nested picture where it stands.
// Repeats are kept: a picture nested twice lists its windows twice.
void addWindowsShown(const Picture& pic, int depth, std::vector<std::pair<std::string, std::string>>& out) {
  if (depth >= kDeepest) return;
  for (const Element& e : pic.elements) {
    if (const auto* shot = std::get_if<WindowShot>(&e)) out.emplace_back(shot->window, shot->via);
    if (const auto* nested = std::get_if<Nested>(&e))
      if (const Picture* inner = catalogue().find(nested->picture)) addWindowsShown(*inner, depth + 1, out);
  }
}

}  // namespace

void paintPicture(QPainter& p, const Picture& picture, const QRectF& target, const WindowShots* shots) {
  paintInto(p, picture, target, shots);
}

// An unknown id gives no size, not an empty one, so a caller can tell the two apart.
std::optional<QSize> naturalSize(std::string_view id) {
  const Picture* pic = catalogue().find(id);
  if (!pic) return std::nullopt;
  return QSize(pic->width, pic->height);
}

// An empty list tells the renderer that the picture needs no miniature and may be rendered off the
// GUI thread.
std::vector<std::pair<std::string, std::string>> windowsShownBy(const Picture& picture) {
  std::vector<std::pair<std::string, std::string>> out;
  addWindowsShown(picture, 0, out);
  return out;
}

}  // namespace desktop
