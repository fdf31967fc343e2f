// The faces of the graphical controls and of frames and picture boxes, drawn
// as the classic desktop drew them.
#include "desktop/control_paint.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "desktop/colours.h"
#include "desktop/fonts.h"
#include "desktop/geometry.h"
#include "desktop/picture_painter.h"
#include "desktop/picture_renderer.h"
#include "forms/picture_file.h"

namespace desktop {

namespace {

// paintSunkenEdge draws its two rings at fixed offsets, so a change here alone would let contents
// cover the edge or leave a gap beside it.
constexpr int kSunken = 2;  // pixels of a sunken edge

// Gives the horizontal part only; labelCaptionPlace adds the vertical one.
Qt::Alignment qtAlign(forms::Align a) {
  switch (a) {
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Center: return Qt::AlignHCenter;
    case forms::Align::Left: break;
  }
  return Qt::AlignLeft;
}

// Style 0, no border, is dealt with by the callers before the pen matters; 1 and unlisted values
// give a solid line.
Qt::PenStyle penStyle(int borderStyle) {
  switch (borderStyle) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// A picture at its natural size from the top left of box, clipped to it;
// or stretched to the box.
void paintPictureIn(QPainter& p, const std::string& id, const QRect& box, bool stretch, double dpr,
                    const QImage* file = nullptr) {
  if (id.empty() || box.isEmpty()) return;
  if (forms::isDrivePath(id)) {
    // Decoded when it was loaded, already at the size it is drawn.
    if (!file || file->isNull()) return;
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    // The size is in logical pixels: an image 200 pixels wide at a ratio of 2 covers 100.
    p.drawImage(QRectF(box.topLeft(), file->deviceIndependentSize()), *file);
    p.restore();
    return;
  }
  QSize size = box.size();
  if (!stretch) {
    const auto natural = naturalSize(id);
    // Without a natural size there is nothing to place, so the box stays as it was.
    if (!natural) return;
    size = *natural;
  }
  const QImage img = pictureImage(id, size, dpr);
  if (img.isNull()) return;
  p.save();
  // An unstretched picture may be larger than its box. Intersecting keeps the painter's earlier
  // clip in force too.
  p.setClipRect(box, Qt::IntersectClip);
  p.drawImage(QRect(box.topLeft(), size), img);
  p.restore();
}

void paintLabel(QPainter& p, const forms::Control& c, const QRect& r, double dpr) {
  if (c.opaque()) p.fillRect(r, qColour(c.backColor()));
  QRect inner = r;
  if (c.borderStyle() != 0) {
    paintSunkenEdge(p, r);
    inner = r.adjusted(kSunken, kSunken, -kSunken, -kSunken);
  }
  if (c.caption().empty() || inner.isEmpty()) return;
  p.save();
  p.setClipRect(inner, Qt::IntersectClip);
  const QFont font = qtFont(c.font());
  p.setFont(font);
  p.setPen(qColour(c.enabled() ? c.foreColor() : forms::sys::GrayText));
  const QString text = displayText(c.caption());
  const CaptionPlace place = labelCaptionPlace(font, c.alignment(), text, inner, dpr);
  p.drawText(place.box, place.flags, text);
  p.restore();
}

void paintImage(QPainter& p, const forms::Control& c, const QRect& r, double dpr, const QImage* file) {
  if (c.borderStyle() != 0) paintSunkenEdge(p, r);
  paintPictureIn(p, c.picture(), pictureBox(c, r), c.stretch(), dpr, file);
}

void paintShape(QPainter& p, const forms::Control& c, const QRect& r) {
  using forms::ShapeKind;
  QRectF box = r;
  const ShapeKind kind = c.shape();
  // These kinds use the shorter side, centred: a box of 100 by 60 gives a side of 60, from x 20 to
  // x 80.
  if (kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare) {
    const double side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  }
  // A border that is present is at least one pixel wide. The pen straddles its path, so a width of
  // 4 moves the path in by 2.
  const int bw = c.borderStyle() == 0 ? 0 : std::max(1, c.borderWidth());
  // The border lies inside the box.
  const QRectF inner = box.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
  const bool round = kind == ShapeKind::Oval || kind == ShapeKind::Circle;
  const bool rounded = kind == ShapeKind::RoundedRectangle || kind == ShapeKind::RoundedSquare;
  const double radius = std::min(box.width(), box.height()) / 6;
  const auto draw = [&] {
    if (round) p.drawEllipse(inner);
    else if (rounded) p.drawRoundedRect(inner, radius, radius);
    else p.drawRect(inner);
  };
  p.save();
  // Only curves are smoothed; straight edges stay sharp.
  p.setRenderHint(QPainter::Antialiasing, round || rounded);
  p.setPen(Qt::NoPen);
  // Back colour, fill and border go down in this order over the same outline, so a fill hides the
  // back colour and the border stays on top.
  if (c.opaque()) {
    p.setBrush(qColour(c.backColor()));
    draw();
  }
  if (c.filled()) {
    p.setBrush(qColour(c.fillColor()));
    draw();
  }
  if (bw > 0) {
    QPen pen(qColour(c.borderColor()), bw, penStyle(c.borderStyle()));
    // Qt's default bevel join would cut the corners off a wide border.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    draw();
  }
  p.restore();
}

// Works from the line's own ends, not its box, since the box no longer tells which way the line
// slopes.
void paintLine(QPainter& p, const forms::Control& c) {
  if (c.borderStyle() == 0) return;
  QPen pen(qColour(c.borderColor()), std::max(1, c.borderWidth()), penStyle(c.borderStyle()));
  // Qt's default square cap would carry the stroke half its width past each end.
  pen.setCapStyle(Qt::FlatCap);
  p.save();
  p.setPen(pen);
  // The same shift as in surfaceRect; the two must agree, or the line is drawn outside the area
  // that gets repainted.
  const double inset = c.container() ? c.container()->clientInset() : 0;
  p.drawLine(QPointF(px(c.x1() + inset), px(c.y1() + inset)), QPointF(px(c.x2() + inset), px(c.y2() + inset)));
  p.restore();
}

}  // namespace

CaptionPlace labelCaptionPlace(const QFont& font, forms::Align align, const QString& text, const QRect& inner,
                               double devicePixelRatio) {
  // Labels wrap at word boundaries within their width, from the top. The
  // desktop they were laid out for rounds each glyph's advance to whole
  // pixels; unrounded, a line may come out a pixel wider than its label,
  // and it stays one line rather than lose its last word below the edge.
  const QFontMetricsF fm(font);
  int flags = static_cast<int>(qtAlign(align) | Qt::AlignTop);
  const QRectF fromTop(inner);
  if (text.contains(QLatin1Char('\n')) || fm.horizontalAdvance(text) > inner.width() + 1) {
    flags |= Qt::TextWordWrap;
    return {fromTop, flags};
  }
  // A stand-in face may reach deeper below its top than the face a box was
  // made for (a tall serif's digits in a box sized to the designer's). A
  // line that would lose below the foot a pixel its glyphs cover half or
  // more is moved up by the whole pixels that bring them inside, but no
  // higher than the room above them. It is judged together with an O, whose
  // foot is the lowest any caption standing on the baseline reaches: all
  // the captions a box shows then share one baseline, whatever their
  // glyphs. A fainter edge is let go, so that a glyph that only grazes the
  // foot (a large Q's tail) keeps to the line its neighbours stand on.
  if (fm.ascent() + fm.descent() <= inner.height()) return {fromTop, flags};
  const QString judged = text + QLatin1Char('O');
  if (fm.ascent() + fm.tightBoundingRect(judged).bottom() <= inner.height()) return {fromTop, flags};
  QPainterPath outline;
  outline.addText(0, 0, font, judged);
  const QRectF ink = outline.boundingRect();
  // In device pixels, on whole ones of which the painter sets the baseline.
  const double scale = std::max(1.0, devicePixelRatio);
  const double baseline = std::round((inner.top() + fm.ascent()) * scale);
  const double below = baseline + ink.bottom() * scale - (inner.top() + inner.height()) * scale;
  if (below < 0.5) return {fromTop, flags};
  const double room = std::floor(baseline + ink.top() * scale - inner.top() * scale);
  const double lift = std::clamp(std::ceil(below), 0.0, std::max(0.0, room));
  // Onto a whole device pixel, not half one the painter might round either way.
  return {fromTop.adjusted(0, (baseline - lift) / scale - fm.ascent() - inner.top(), 0, 0), flags};
}

QString displayText(const std::string& s) {
  QString q = QString::fromStdString(s);
  // Pairs go first; otherwise each CR LF would turn into two line feeds.
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

QRect surfaceRect(const forms::Control& c) {
  const double inset = c.container() ? c.container()->clientInset() : 0;
  if (c.kind() == forms::Kind::Line) {
    const int w = std::max(1, c.borderWidth());
    // Normalized because a line may run leftwards or upwards, which would give a negative size.
    const QRect r = QRect(QPoint(px(c.x1() + inset), px(c.y1() + inset)), QPoint(px(c.x2() + inset), px(c.y2() + inset)))
                        .normalized();
    // Half the width lies on either side of the path; a whole one leaves room at any slope.
    return r.adjusted(-w, -w, w, w);
  }
  return pxRect(c.left() + inset, c.top() + inset, c.width(), c.height());
}

void paintSunkenEdge(QPainter& p, const QRect& r) {
  // Too small to hold two rings.
  if (r.width() < 2 || r.height() < 2) return;
  const QColor shadow = qColour(forms::sys::ButtonShadow);
  const QColor dark = qColour(forms::sys::ButtonDarkShadow);
  const QColor light = qColour(forms::sys::ButtonLight);
  const QColor highlight = qColour(forms::sys::ButtonHighlight);
  const int l = r.left(), t = r.top(), ri = r.right(), b = r.bottom();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // The top and left strips stop a pixel short, leaving those corners to the highlight: at a width
  // of 10, shadow fills columns 0 to 8 and highlight column 9.
  p.fillRect(QRect(l, t, r.width() - 1, 1), shadow);
  p.fillRect(QRect(l, t, 1, r.height() - 1), shadow);
  p.fillRect(QRect(l, b, r.width(), 1), highlight);
  p.fillRect(QRect(ri, t, 1, r.height()), highlight);
  // The inner ring repeats the pattern one pixel in.
  p.fillRect(QRect(l + 1, t + 1, r.width() - 3, 1), dark);
  p.fillRect(QRect(l + 1, t + 1, 1, r.height() - 3), dark);
  p.fillRect(QRect(l + 1, b - 1, r.width() - 2, 1), light);
  p.fillRect(QRect(ri - 1, t + 1, 1, r.height() - 2), light);
  p.restore();
}

// FormView also sizes its renders of stretched pictures with this, so both ask for the same size.
// A bordered box of four pixels or fewer comes out empty and paints no picture.
QRect pictureBox(const forms::Control& c, const QRect& r) {
  return c.borderStyle() != 0 ? r.adjusted(kSunken, kSunken, -kSunken, -kSunken) : r;
}

void paintGraphical(QPainter& p, const forms::Control& c, const QRect& r, double dpr, const QImage* file) {
  switch (c.kind()) {
    case forms::Kind::Label: paintLabel(p, c, r, dpr); break;
    case forms::Kind::Image: paintImage(p, c, r, dpr, file); break;
    case forms::Kind::Shape: paintShape(p, c, r); break;
    case forms::Kind::Line: paintLine(p, c); break;
    default: break;
  }
}

void paintFrameFace(QPainter& p, const forms::Control& frame, const QRect& r) {
  p.fillRect(r, qColour(frame.backColor()));
  // Without a border the caption is left out as well.
  if (frame.borderStyle() == 0) return;
  const QFont font = qtFont(frame.font());
  const QFontMetrics fm(font);
  const QString caption = displayText(frame.caption());
  // The etched line drops to the middle of the caption: a text height of 14 lowers it by 7.
  const int top = caption.isEmpty() ? 0 : fm.height() / 2;
  const QColor shadow = qColour(forms::sys::ButtonShadow);
  const QColor highlight = qColour(forms::sys::ButtonHighlight);
  // The etched line: shadow, then highlight one pixel in.
  const QRect outer(r.left(), r.top() + top, r.width() - 1, r.height() - top - 1);
  p.save();
  p.setPen(highlight);
  // Drawn before the shadow, which wins where the two rectangles cross.
  p.drawRect(outer.translated(1, 1));
  p.setPen(shadow);
  p.drawRect(outer);
  if (!caption.isEmpty()) {
    const int textWidth = fm.horizontalAdvance(caption);
    // Two pixels of padding on each side, capped for narrow frames: a text of 120 in a frame of
    // 100 gets 88, not 124.
    const QRect textBox(r.left() + 8, r.top(), std::min(textWidth + 4, std::max(0, r.width() - 12)), fm.height());
    // Cuts the gap in the etched line, so it must follow the rectangles and precede the text.
    p.fillRect(textBox, qColour(frame.backColor()));
    p.setFont(font);
    p.setPen(qColour(frame.enabled() ? frame.foreColor() : forms::sys::GrayText));
    p.drawText(textBox.adjusted(2, 0, 0, 0), static_cast<int>(Qt::AlignLeft | Qt::AlignTop), caption);
  }
  p.restore();
}

void paintPictureBoxFace(QPainter& p, const forms::Control& box, const QRect& r, double dpr, const QImage* file) {
  p.fillRect(r, qColour(box.backColor()));
  if (box.borderStyle() != 0) paintSunkenEdge(p, r);
  paintPictureIn(p, box.picture(), pictureBox(box, r), false, dpr, file);
}

void paintWindowGround(QPainter& p, forms::Colour back, const std::string& picture, const QRect& client,
                       const QRect& dirty, double dpr) {
  p.fillRect(dirty, qColour(back));
  if (picture.empty()) return;
  const auto natural = naturalSize(picture);
  // Skips fetching the picture when the dirty part misses it: one 100 tall is not drawn for a
  // repaint that starts at 300.
  if (!natural || !QRect(client.topLeft(), *natural).intersects(dirty)) return;
  paintPictureIn(p, picture, client, false, dpr);
}

}  // namespace desktop
